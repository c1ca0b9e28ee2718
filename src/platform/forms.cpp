/*
 * Builds windows and their controls, and acts for a user on them. Each control's constructor adds
 * a pointer to itself to its owning Window, in creation order, and find searches that list. Free
 * functions select, pick, type and click. Every handler runs through runHandler, which reports a
 * thrown std::exception on the Application and does not let it escape. Window::refresh and
 * Application::end reach the front end only when one is set. A PictureBox's image takes its pixels
 * from the application's spares.
 */
#include "platform/forms.h"

#include <exception>

#include "platform/files.h"

namespace gp::forms {

Control::Control(Window& owner, std::string name, Kind kind, Rect r)
    : rect(r), owner_(&owner), name_(std::move(name)), kind_(kind) {
  // find returns the first control with a name, so a later control with the same name is never
  // found.
  owner.controls_.push_back(this);
}

Button::Button(Window& owner, std::string name, Rect r, std::string caption)
    : Control(owner, std::move(name), Kind::Button, r) {
  text = std::move(caption);
}

Label::Label(Window& owner, std::string name, Rect r, std::string caption)
    : Control(owner, std::move(name), Kind::Label, r) {
  text = std::move(caption);
}

TextBox::TextBox(Window& owner, std::string name, Rect r, std::string t)
    : Control(owner, std::move(name), Kind::TextBox, r) {
  text = std::move(t);
}

ListControl::ListControl(Window& owner, std::string name, Kind kind, Rect r)
    : Control(owner, std::move(name), kind, r) {}

std::string ListControl::selected() const {
  // An index of -1, which refresh sets, or any index past the items gives an empty string.
  if (listIndex < 0 || listIndex >= static_cast<int>(items.size())) return {};
  return items[static_cast<std::size_t>(listIndex)];
}

bool ListControl::select(std::string_view item) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // When an item appears more than once, the first one is selected. When there is no match, the
    // current selection is kept.
    if (items[i] == item) {
      listIndex = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

ListBox::ListBox(Window& owner, std::string name, Rect r)
    : ListControl(owner, std::move(name), Kind::ListBox, r) {}

ComboBox::ComboBox(Window& owner, std::string name, Rect r, bool editable_)
    : ListControl(owner, std::move(name), Kind::ComboBox, r), editable(editable_) {}

FileList::FileList(Window& owner, std::string name, Rect r)
    : ListControl(owner, std::move(name), Kind::FileList, r) {}

void FileList::refresh() {
  items = listRegularFiles(folder);
  // The selection is cleared because the new listing may order or contain different names.
  listIndex = -1;
}

PictureBox::PictureBox(Window& owner, std::string name, Rect r, int widthPx, int heightPx)
    : Control(owner, std::move(name), Kind::PictureBox, r),
      image(widthPx, heightPx, rgb(255, 255, 255), owner.app().spares) {
  tee_.image = &image;
}

LineShape::LineShape(Window& owner, std::string name, int x1_, int y1_, int x2_, int y2_,
                     Colour colour, int width)
    : Control(owner, std::move(name), Kind::Line, Rect{}),
      x1(x1_), y1(y1_), x2(x2_), y2(y2_), widthPx(width) {
  foreColour = colour;
}

FrameShape::FrameShape(Window& owner, std::string name, Rect r, Colour border, Colour fill_)
    : Control(owner, std::move(name), Kind::Frame, r), fill(fill_) {
  foreColour = border;
}

Window::Window(Application& app, std::string name, std::string caption_, Rect client_)
    : caption(std::move(caption_)), client(client_), app_(&app), name_(std::move(name)) {}

Window::~Window() = default;

void Window::show() {
  visible_ = true;
  // The count grows on every call, including one made while the window is already shown.
  ++showCount_;
}
void Window::hide() { visible_ = false; }

void Window::refresh() {
  if (app_->frontEnd) app_->frontEnd->refresh(*this);
}

Control* Window::find(std::string_view n) const {
  for (Control* c : controls_) {
    if (c->name() == n) return c;
  }
  return nullptr;
}

void Application::end() {
  // After the first call, end does nothing, so the front end is asked to quit at most once.
  if (ended_) return;
  ended_ = true;
  if (frontEnd) frontEnd->quit();
}

void runHandler(Application& app, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    app.report.error(e.what());
  }
}

bool userCanAct(const Control& control) {
  return control.window().visible() && control.visible && control.enabled;
}

bool takesTyping(const Control& control) {
  switch (control.kind()) {
    // These casts rely on kind() matching the concrete class, which each constructor passes to
    // Control.
    case Kind::TextBox: return !static_cast<const TextBox&>(control).readOnly;
    case Kind::ComboBox: return static_cast<const ComboBox&>(control).editable;
    default: return false;
  }
}

void selectItem(ListControl& list, int index) {
  list.listIndex = index;
  // The index is stored as given. Only a combo box with an index in range copies that item into
  // its text, so -1 leaves the text unchanged.
  if (list.kind() == Kind::ComboBox && index >= 0 &&
      index < static_cast<int>(list.items.size())) {
    list.text = list.items[static_cast<std::size_t>(index)];
  }
}

void pickItem(ListControl& list, int index) {
  selectItem(list, index);
  // Selecting first lets the click handler read the new selection.
  runClick(list);
}

// Typing only sets the text. It neither checks takesTyping nor runs a handler.
void typeText(Control& control, std::string text) { control.text = std::move(text); }

void runClick(Control& control) {
  if (!control.onClick) return;
  // Copied: a handler may replace the control's handler while it runs.
  std::function<void()> handler = control.onClick;
  runHandler(control.window().app(), handler);
}

}  // namespace gp::forms
