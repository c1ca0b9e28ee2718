// What the windows' handlers work on: the program's state, the engine that reads and paints
// it, and the windows, each created the first time something refers to it. The program
// provides it; the windows see the program only through it.
#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/itemstream.h"
#include "platform/pages.h"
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

class Desktop : public forms::Application {
 public:
  // With `kept`, the large blocks of the state and the pictures are taken from those spares
  // and given back to them (`spares`).
  explicit Desktop(std::filesystem::path workFolder, pages::Spares* kept = nullptr);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  WorkFolder work;

  SceneStore scene;
  PlacementState place;
  ViewState view;
  PainterScratch paint;
  ToolValues tool;
  CurveTable curves;  // the curved-element readers' record table
  PlacementModes modes;
  // The design file reader's record table, run values and file names.
  FileReaderState reader;
  CaptureNames capture;
  // The text file the scene readers and the transformation script share.
  ItemReader file1;

  // The state and services the readers and painters work on.
  Engine& engine() { return engine_; }

  // The windows, each created the first time something refers to it.
  virtual Tarvel& tarvel() = 0;
  virtual Easyviews& easyviews() = 0;
  virtual Instructions& instructions() = 0;
  virtual Startform& startform() = 0;
  virtual Layoutgirder& layoutgirder() = 0;
  virtual Layoutpanels& layoutpanels() = 0;
  virtual Layoutroof& layoutroof() = 0;
  // The Tools window; only a program started with --tools has it.
  virtual bool hasToolbox() const = 0;
  virtual Toolbox& toolbox() = 0;

  // The drawing area of the main window.
  Canvas& viewport();
  // Shows `control`'s current picture at once during a long handler.
  void flush(forms::Control& control);

 private:
  class MainWindowLink;
  std::unique_ptr<MainWindowLink> link_;
  Engine engine_;
};

// The desktop a window belongs to.
Desktop& desktopOf(const forms::Window& window);

// Makes `handler` the control's click handler, run on the desktop of its window.
void bindClick(forms::Control& control, void (*handler)(Desktop&));

}  // namespace gp
