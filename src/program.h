// The one state object: everything the program keeps, and its windows.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/itemstream.h"
#include "platform/report.h"
#include "state/curves.h"
#include "state/readerstate.h"
#include "state/store.h"
#include "state/view.h"

namespace gp {

class Tarvel;
class Easyviews;
class Instructions;
class Startform;
class Layoutgirder;
class Layoutpanels;
class Layoutroof;
class Toolbox;

// The screen a window is placed on when the front end cannot tell: 1280 x 800 pixels, in twips.
constexpr forms::Rect kDefaultScreenArea{0, 0, 1280 * forms::kTwipsPerPixel,
                                         800 * forms::kTwipsPerPixel};

// What a front end does for the program: repaint a window at once, show a drawing surface's
// progress during a long handler, and end the run.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual void refresh(forms::Window& window) = 0;
  virtual void flush(forms::Control& control) = 0;
  virtual void quit() = 0;
  // The part of the screen that windows may take, in twips.
  virtual forms::Rect screenArea() const { return kDefaultScreenArea; }
};

class Program {
 public:
  explicit Program(std::filesystem::path workFolder = std::filesystem::current_path());
  // The program started with --tools: it has the Tools window, shown beside the main window.
  struct Options {
    bool tools = false;
  };
  Program(std::filesystem::path workFolder, Options options);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  WorkFolder work;
  Reporter report;
  FrontEnd* frontEnd = nullptr;

  SceneStore scene;
  PlacementState place;
  ViewState view;
  PainterScratch paint;
  ToolValues tool;
  CurveTable curves;  // the curved-element readers' record table

  PlacementModes modes;
  // The design file reader's record table and run values.
  FileReaderState reader;
  // The text file the scene readers and the transformation script share.
  ItemReader file1;

  // The state and services the readers and painters work on.
  Engine& engine() { return engine_; }

  // Names kept by the capture commands: the name typed at the last capture and its view file;
  // the name last picked in the image list and what Display image worked out from it.
  struct CaptureNames {
    std::string capname, capviewfile;
    std::string imagefile, imagebase, imageext, imageviewfile, imagebmpfile;
  } capture;

  // The windows, each created the first time something refers to it.
  Tarvel& tarvel();
  Easyviews& easyviews();
  Instructions& instructions();
  Startform& startform();
  Layoutgirder& layoutgirder();
  Layoutpanels& layoutpanels();
  Layoutroof& layoutroof();
  // The Tools window; only a program started with --tools has it.
  bool hasToolbox() const { return options_.tools; }
  Toolbox& toolbox();

  // The main window (tarvel) as a plain window: the one that ends the run when closed.
  forms::Window& mainWindow();
  // A window by name, created on first reference; null for a name the program has not.
  forms::Window* window(std::string_view name);
  // The windows created so far, in the order they were created.
  const std::vector<forms::Window*>& windows() const { return created_; }

  // Starts as the program starts: the main window's load handler, then the window shown
  // (and the Tools window beside it, with --tools).
  void start();
  // Ends the run (Exit); nothing is written.
  void end();
  bool ended() const { return ended_; }

  // The drawing area of the main window.
  Canvas& viewport();
  // Shows `control`'s current picture at once during a long handler.
  void flush(forms::Control& control);

 private:
  template <class W>
  W& get(std::unique_ptr<W>& slot);

  std::unique_ptr<Tarvel> tarvel_;
  std::unique_ptr<Easyviews> easyviews_;
  std::unique_ptr<Instructions> instructions_;
  std::unique_ptr<Startform> startform_;
  std::unique_ptr<Layoutgirder> layoutgirder_;
  std::unique_ptr<Layoutpanels> layoutpanels_;
  std::unique_ptr<Layoutroof> layoutroof_;
  std::unique_ptr<Toolbox> toolbox_;
  Options options_;
  std::vector<forms::Window*> created_;
  bool ended_ = false;
  class MainWindowLink;
  std::unique_ptr<MainWindowLink> link_;
  Engine engine_;
};

}  // namespace gp
