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

// All three groups name their panel with this one string; each call to openPanel or closePanel
// also passes the group, so the shared name does not mix the panels up.
constexpr const char* kPanel = "panel";  // each group's one panel

// The consequence that TypedBoxes reports along with a refused box; all three enter operations
// share it.
constexpr const char* kNothingDrawn = "nothing is drawn";
// A steps box is accepted only when quadStepsAccepted passes its number; the text says why a
// refused one failed.
const TypedRule kQuadSteps{quadStepsAccepted, "lies outside 0..100000"};
// The same for the ruled-surface line count, checked by ruledCountAccepted.
const TypedRule kRuledLines{ruledCountAccepted, "lies above 100"};

// The open and cancel operations of each tool differ only in the group they pass with kPanel.
void openlinebox(Desktop& p) { openPanel(p, lineToolGroup(), kPanel); }
void escapelinebox(Desktop& p) { closePanel(p, lineToolGroup(), kPanel); }
// Reads every box before checking, so a single refusal leaves everything as typed. The values go
// into locals before the panel closes because closing empties the boxes. linecol is the exception:
// it is marked keptOnClose, so the next line starts with the same colour.
void enterlinebox(Desktop& p) {
  TypedBoxes in(p, "Line", kNothingDrawn);
  const double point1 = in.number("linep1", kPointNumber);
  const double point2 = in.number("linep2", kPointNumber);
  const double colour = in.number("linecol", kToolColour);
  // Any refused box stops here: the panel stays open and nothing is drawn.
  if (!in.ok()) return;
  closePanel(p, lineToolGroup(), kPanel);
  drawToolLine(p.engine(), point1, point2, colour);
}

void openquadbox(Desktop& p) { openPanel(p, quadToolGroup(), kPanel); }
void escapequadbox(Desktop& p) { closePanel(p, quadToolGroup(), kPanel); }
// Same pattern with six boxes: four point numbers, a step count held to kQuadSteps, and a colour.
// None is kept on close, so each box starts empty the next time the panel opens.
void enterquadbox(Desktop& p) {
  TypedBoxes in(p, "Quad hatch", kNothingDrawn);
  const double point1 = in.number("quadp1", kPointNumber);
  const double point2 = in.number("quadp2", kPointNumber);
  const double point3 = in.number("quadp3", kPointNumber);
  const double point4 = in.number("quadp4", kPointNumber);
  const double steps = in.number("quadn", kQuadSteps);
  const double colour = in.number("quadcol", kToolColour);
  if (!in.ok()) return;
  closePanel(p, quadToolGroup(), kPanel);
  drawQuadHatch(p.engine(), point1, point2, point3, point4, steps, colour);
}

void openshadebox(Desktop& p) { openPanel(p, shadeToolGroup(), kPanel); }
void escapeshadebox(Desktop& p) { closePanel(p, shadeToolGroup(), kPanel); }
// Like the quad tool, but the count box uses kRuledLines and the result is a ruled surface between
// the edges in space rather than a hatch on the screen.
void entershadebox(Desktop& p) {
  TypedBoxes in(p, "Ruled surface", kNothingDrawn);
  const double point1 = in.number("shadep1", kPointNumber);
  const double point2 = in.number("shadep2", kPointNumber);
  const double point3 = in.number("shadep3", kPointNumber);
  const double point4 = in.number("shadep4", kPointNumber);
  const double count = in.number("shaden", kRuledLines);
  const double colour = in.number("shadecol", kToolColour);
  if (!in.ok()) return;
  closePanel(p, shadeToolGroup(), kPanel);
  drawRuledSurface(p.engine(), point1, point2, point3, point4, count, colour);
}

}  // namespace

// Static and built once. The open button shows the panel; the boxes and the Draw and Cancel
// buttons all belong to kPanel.
const ToolGroup& lineToolGroup() {
  static const ToolGroup group{
      "linetool",
      "Line between two points",
      "Line between two points",
      {
          toolButton("openlinebox", "Draw a line", openlinebox),
          panelBox(kPanel, "linep1", "Point 1"),
          panelBox(kPanel, "linep2", "Point 2"),
          panelBox(kPanel, "linecol", "Colour 1..236").keptOnClose(),
          panelButton(kPanel, "enterlinebox", "Draw", enterlinebox).half().row(),
          panelButton(kPanel, "escapelinebox", "Cancel", escapelinebox).half(),
      }};
  return group;
}

// The four point boxes give edge 1-2 and edge 3-4; quadn is the box checked against kQuadSteps.
const ToolGroup& quadToolGroup() {
  static const ToolGroup group{
      "quadtool",
      "Hatch a quad",
      "Hatch from edge 1-2 to edge 3-4 on the screen",
      {
          toolButton("openquadbox", "Hatch a quad", openquadbox),
          panelBox(kPanel, "quadp1", "Point 1"),
          panelBox(kPanel, "quadp2", "Point 2"),
          panelBox(kPanel, "quadp3", "Point 3"),
          panelBox(kPanel, "quadp4", "Point 4"),
          panelBox(kPanel, "quadn", "Steps"),
          panelBox(kPanel, "quadcol", "Colour 1..236"),
          panelButton(kPanel, "enterquadbox", "Draw", enterquadbox).half(),
          panelButton(kPanel, "escapequadbox", "Cancel", escapequadbox).half(),
      }};
  return group;
}

// shaden is the box checked against kRuledLines; its label gives that range.
const ToolGroup& shadeToolGroup() {
  static const ToolGroup group{
      "shadetool",
      "Ruled surface",
      "Ruled surface from edge 1-2 to edge 3-4 in space",
      {
          toolButton("openshadebox", "Draw a ruled surface", openshadebox),
          panelBox(kPanel, "shadep1", "Point 1"),
          panelBox(kPanel, "shadep2", "Point 2"),
          panelBox(kPanel, "shadep3", "Point 3"),
          panelBox(kPanel, "shadep4", "Point 4"),
          panelBox(kPanel, "shaden", "Lines 0..100"),
          panelBox(kPanel, "shadecol", "Colour 1..236"),
          panelButton(kPanel, "entershadebox", "Draw", entershadebox).half(),
          panelButton(kPanel, "escapeshadebox", "Cancel", escapeshadebox).half(),
      }};
  return group;
}

}  // namespace gp
