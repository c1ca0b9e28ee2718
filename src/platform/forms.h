// Windows and controls as plain objects. A front end (or the script driver) shows them and
// forwards the user's actions; the program only reads and writes these objects.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/report.h"

namespace gp {
namespace forms {

constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

// Position and size in twips, inside the window's client area.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

enum class Kind {
  Button,      // command button: caption or picture, background colour
  TextBox,     // text, optionally read-only or multi-line
  Label,       // static caption
  ListBox,     // list of items with one selection
  ComboBox,    // editable or not, with a drop-down list
  FileList,    // list of the regular files of one folder
  PictureBox,  // a framebuffer shown at one pixel per pixel
  Line,        // a straight line drawn on the window
  Frame,       // a rectangle outline drawn on the window
};

class Window;

class Control {
 public:
  Control(Window& owner, std::string name, Kind kind, Rect rect);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return *owner_; }

  Rect rect;
  std::string text;          // caption of a button or label, text of a box
  bool visible = true;
  bool enabled = true;
  Colour backColour = -1;    // -1: the front end's default
  Colour foreColour = -1;
  // Font of the text: size in points (0: the front end's default), bold; a label's text
  // may be centred.
  double fontPoints = 0;
  bool fontBold = false;
  bool centred = false;
  std::function<void()> onClick;  // click on a button, label or picture; pick in a list

 private:
  Window* owner_;
  std::string name_;
  Kind kind_;
};

class Button : public Control {
 public:
  Button(Window& owner, std::string name, Rect rect, std::string caption = {});
  // Drawn picture shown instead of a caption (null: none).
  std::shared_ptr<const Framebuffer> picture;
};

class Label : public Control {
 public:
  Label(Window& owner, std::string name, Rect rect, std::string caption = {});
};

class TextBox : public Control {
 public:
  TextBox(Window& owner, std::string name, Rect rect, std::string text = {});
  bool readOnly = false;   // cannot be typed into
  bool multiLine = false;
};

// List box, combo box and file list share items and selection.
class ListControl : public Control {
 public:
  ListControl(Window& owner, std::string name, Kind kind, Rect rect);
  std::vector<std::string> items;
  int listIndex = -1;  // selected item, -1 none
  void addItem(std::string item) { items.push_back(std::move(item)); }
  void clear() {
    items.clear();
    listIndex = -1;
  }
  // The selected item's text, empty when nothing is selected.
  std::string selected() const;
  // Selects the item equal to `item`; false when there is none.
  bool select(std::string_view item);
};

class ListBox : public ListControl {
 public:
  ListBox(Window& owner, std::string name, Rect rect);
};

class ComboBox : public ListControl {
 public:
  ComboBox(Window& owner, std::string name, Rect rect, bool editable = true);
  bool editable;  // text can be typed; else only picked from the list
};

// Lists the regular files of `folder`, sorted; re-read on refresh().
class FileList : public ListControl {
 public:
  FileList(Window& owner, std::string name, Rect rect);
  std::filesystem::path folder;
  void refresh();
  // The picked file name (no folder), empty when none.
  std::string fileName() const { return selected(); }
};

class PictureBox : public Control {
 public:
  PictureBox(Window& owner, std::string name, Rect rect, int widthPx, int heightPx);
  Framebuffer image;
  // Where drawing goes: the image, and a tap that sees every line too (tests).
  Canvas& canvas() { return tee_; }
  void setTap(Canvas* tap) { tee_.tap = tap; }

 private:
  struct Tee : Canvas {
    Framebuffer* image = nullptr;
    Canvas* tap = nullptr;
    void line(float x1, float y1, float x2, float y2, Colour colour) override {
      image->line(x1, y1, x2, y2, colour);
      if (tap) tap->line(x1, y1, x2, y2, colour);
    }
  } tee_;
};

// A line on the window from (x1, y1) to (x2, y2) in twips.
class LineShape : public Control {
 public:
  LineShape(Window& owner, std::string name, int x1, int y1, int x2, int y2, Colour colour = 0,
            int widthPx = 1);
  int x1, y1, x2, y2;
  int widthPx;
};

// A rectangle outline (optionally filled) on the window.
class FrameShape : public Control {
 public:
  FrameShape(Window& owner, std::string name, Rect rect, Colour border = 0, Colour fill = -1);
  Colour fill;      // -1: not filled
  int widthPx = 1;  // width of the outline
};

class Application;

class Window {
 public:
  Window(Application& app, std::string name, std::string caption, Rect client);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  Application& app() const { return *app_; }

  std::string caption;
  Rect client;              // position on the screen and size of the client area, in twips
  Colour backColour = -1;
  bool visible() const { return visible_; }
  // Shows the window; a window already shown is brought to the front.
  void show();
  // Counts the calls of show(), so a front end can tell when to bring the window forward.
  std::uint64_t showCount() const { return showCount_; }
  void hide();
  // Unloads: hides; the object stays for the life of the program.
  void unload() { hide(); }

  // Closing by the frame, as a user can: by default hides the window.
  virtual void closeByFrame() { hide(); }

  // The window's no-argument refresh operation: the front end repaints it at once.
  void refresh();

  // Asks for the keyboard focus in `control`; the front end takes the request when it next
  // shows the window's controls.
  void setFocus(Control& control) { focusRequest_ = &control; }
  Control* takeFocusRequest() {
    Control* c = focusRequest_;
    focusRequest_ = nullptr;
    return c;
  }

  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view name) const;

  // Controls created at run time (generated button sets) are owned here.
  template <class C, class... Args>
  C& make(Args&&... args) {
    auto c = std::make_unique<C>(*this, std::forward<Args>(args)...);
    C& ref = *c;
    owned_.push_back(std::move(c));
    return ref;
  }

 private:
  friend class Control;
  Application* app_;
  std::string name_;
  bool visible_ = false;
  std::uint64_t showCount_ = 0;
  Control* focusRequest_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
};

// The screen a window is placed on when the front end cannot tell: 1280 x 800 pixels, in twips.
constexpr Rect kDefaultScreenArea{0, 0, 1280 * kTwipsPerPixel, 800 * kTwipsPerPixel};

// What a front end does for a program: repaint a window at once, show a drawing surface's
// progress during a long handler, end the run, and tell how much of the screen windows may
// take.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual void refresh(Window& window) = 0;
  virtual void flush(Control& control) = 0;
  virtual void quit() = 0;
  // The part of the screen that windows may take, in twips.
  virtual Rect screenArea() const { return kDefaultScreenArea; }
};

// A program's windows, where its failures are reported and the front end that shows it: what
// the forms model and a front end need of a program.
class Application {
 public:
  virtual ~Application() = default;

  Reporter report;
  FrontEnd* frontEnd = nullptr;
  // Where the picture boxes' pixels are kept for a program made again (pages::Spares).
  pages::Spares* spares = nullptr;

  // The main window: the one that ends the run when closed.
  virtual Window& mainWindow() = 0;
  // A window by name, created on first reference; null for a name the program has not.
  virtual Window* window(std::string_view name) = 0;
  // The windows created so far, in the order they were created.
  const std::vector<Window*>& windows() const { return windows_; }

  // Starts as the program starts.
  virtual void start() = 0;
  // Ends the run (Exit): the front end quits; nothing is written.
  void end();
  bool ended() const { return ended_; }

 protected:
  // Called by the program for each window it creates.
  void created(Window& window) { windows_.push_back(&window); }

 private:
  std::vector<Window*> windows_;
  bool ended_ = false;
};

// Runs a handler as the user's action does: a failure that escapes it is reported through the
// application's report, never thrown on to the front end.
void runHandler(Application& app, const std::function<void()>& handler);
// Runs `control`'s click handler as a user's click or pick does: nothing when it has none.
void runClick(Control& control);

// What a user can do, the same in every front end and in the script driver.
// A user acts only on a shown, enabled control of a shown window.
bool userCanAct(const Control& control);
// A user types only into a text box that is not read-only or an editable combo box.
bool takesTyping(const Control& control);
// A user's choice of item `index` of a list: it becomes the selected item, and a combo box
// shows it as its text. Nothing runs.
void selectItem(ListControl& list, int index);
// A user's pick: the item selected, then the list's click handler run.
void pickItem(ListControl& list, int index);
// A user's typing: the box's text, and nothing runs.
void typeText(Control& control, std::string text);

}  // namespace forms
}  // namespace gp
