// The line, quad-hatch and ruled-surface tools: an open button each, and a panel of boxes
// whose enter button draws and whose cancel button closes it. Both empty the panel's boxes
// and hide it; the line tool keeps its colour for the next line. A box the tool refuses keeps
// the panel open with what was typed, and nothing is drawn.
#include "windows/desktop.h"
#include "render/drawtools.h"
#include "toolbox/groups.h"
#include "toolbox/typed.h"

namespace gp {

namespace {

const ToolPanel kLinePanel{{"linep1", "linep2", "linecol"}, {"enterlinebox", "escapelinebox"}};
const ToolPanel kQuadPanel{{"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol"},
                           {"enterquadbox", "escapequadbox"}};
const ToolPanel kShadePanel{{"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol"},
                            {"entershadebox", "escapeshadebox"}};

constexpr const char* kNothingDrawn = "nothing is drawn";
const TypedRule kQuadSteps{quadStepsAccepted, "lies outside 0..100000"};
const TypedRule kRuledLines{ruledCountAccepted, "lies above 100"};

void openlinebox(Desktop& p) { openPanel(p, kLinePanel); }
void escapelinebox(Desktop& p) { closePanel(p, kLinePanel, "linecol"); }
void enterlinebox(Desktop& p) {
  TypedBoxes in(p, "Line", kNothingDrawn);
  const double point1 = in.number("linep1", kPointNumber);
  const double point2 = in.number("linep2", kPointNumber);
  const double colour = in.number("linecol", kToolColour);
  if (!in.ok()) return;
  closePanel(p, kLinePanel, "linecol");
  drawToolLine(p.engine(), point1, point2, colour);
}

void openquadbox(Desktop& p) { openPanel(p, kQuadPanel); }
void escapequadbox(Desktop& p) { closePanel(p, kQuadPanel); }
void enterquadbox(Desktop& p) {
  TypedBoxes in(p, "Quad hatch", kNothingDrawn);
  const double point1 = in.number("quadp1", kPointNumber);
  const double point2 = in.number("quadp2", kPointNumber);
  const double point3 = in.number("quadp3", kPointNumber);
  const double point4 = in.number("quadp4", kPointNumber);
  const double steps = in.number("quadn", kQuadSteps);
  const double colour = in.number("quadcol", kToolColour);
  if (!in.ok()) return;
  closePanel(p, kQuadPanel);
  drawQuadHatch(p.engine(), point1, point2, point3, point4, steps, colour);
}

void openshadebox(Desktop& p) { openPanel(p, kShadePanel); }
void escapeshadebox(Desktop& p) { closePanel(p, kShadePanel); }
void entershadebox(Desktop& p) {
  TypedBoxes in(p, "Ruled surface", kNothingDrawn);
  const double point1 = in.number("shadep1", kPointNumber);
  const double point2 = in.number("shadep2", kPointNumber);
  const double point3 = in.number("shadep3", kPointNumber);
  const double point4 = in.number("shadep4", kPointNumber);
  const double count = in.number("shaden", kRuledLines);
  const double colour = in.number("shadecol", kToolColour);
  if (!in.ok()) return;
  closePanel(p, kShadePanel);
  drawRuledSurface(p.engine(), point1, point2, point3, point4, count, colour);
}

}  // namespace

const ToolGroup& lineToolGroup() {
  static const ToolGroup group{
      "linetool",
      "Line between two points",
      "Line between two points",
      {
          toolButton("openlinebox", "Draw a line", openlinebox),
          panelBox("linep1", "Point 1"),
          panelBox("linep2", "Point 2"),
          panelBox("linecol", "Colour 1..236"),
          panelButton("enterlinebox", "Draw", enterlinebox).half().row(),
          panelButton("escapelinebox", "Cancel", escapelinebox).half(),
      }};
  return group;
}

const ToolGroup& quadToolGroup() {
  static const ToolGroup group{
      "quadtool",
      "Hatch a quad",
      "Hatch from edge 1-2 to edge 3-4 on the screen",
      {
          toolButton("openquadbox", "Hatch a quad", openquadbox),
          panelBox("quadp1", "Point 1"),
          panelBox("quadp2", "Point 2"),
          panelBox("quadp3", "Point 3"),
          panelBox("quadp4", "Point 4"),
          panelBox("quadn", "Steps"),
          panelBox("quadcol", "Colour 1..236"),
          panelButton("enterquadbox", "Draw", enterquadbox).half(),
          panelButton("escapequadbox", "Cancel", escapequadbox).half(),
      }};
  return group;
}

const ToolGroup& shadeToolGroup() {
  static const ToolGroup group{
      "shadetool",
      "Ruled surface",
      "Ruled surface from edge 1-2 to edge 3-4 in space",
      {
          toolButton("openshadebox", "Draw a ruled surface", openshadebox),
          panelBox("shadep1", "Point 1"),
          panelBox("shadep2", "Point 2"),
          panelBox("shadep3", "Point 3"),
          panelBox("shadep4", "Point 4"),
          panelBox("shaden", "Lines 0..100"),
          panelBox("shadecol", "Colour 1..236"),
          panelButton("entershadebox", "Draw", entershadebox).half(),
          panelButton("escapeshadebox", "Cancel", escapeshadebox).half(),
      }};
  return group;
}

}  // namespace gp
