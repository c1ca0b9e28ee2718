// What the engine (the scene readers and the painters) works on: the program's state, the
// text file the readers share, the working folder, the report channel, and the few things the
// main window does for it. The program owns all of these and hands the engine this view.
#pragma once

#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/itemstream.h"
#include "platform/report.h"
#include "scene/elementcache.h"
#include "state/curves.h"
#include "state/readerstate.h"
#include "state/store.h"
#include "state/view.h"

namespace gp {

// What the main window does for the engine.
class EngineWindow {
 public:
  virtual ~EngineWindow() = default;
  // The drawing area.
  virtual Canvas& drawingArea() = 0;
  // A full paint has computed the view: the main window shows it in its view boxes.
  virtual void viewPainted() = 0;
  // The main window's no-argument refresh operation.
  virtual void refresh() = 0;
};

struct Engine {
  SceneStore& scene;
  PlacementState& place;
  ViewState& view;
  PainterScratch& paint;
  ToolValues& tool;
  CurveTable& curves;
  // The design file reader's file names, which the solid painter reads.
  const FileReaderState& reader;
  // Text file number 1: a file that a caller opens for a reader with a caller-opened load
  // mode and for the transformation script that reads on from it.
  ItemReader& file1;
  Reporter& report;
  const WorkFolder& work;
  EngineWindow& window;
  // What the engine keeps for itself: the element files it parsed.
  ElementCache elements{};

  Canvas& viewport() { return window.drawingArea(); }
};

}  // namespace gp
