// The line, quad-hatch and ruled-surface tools: an open button each, and a panel of boxes
// whose enter button draws and whose cancel button closes it. Both empty the panel's boxes
// and hide it; the line tool keeps its colour for the next line.
#include "windows/desktop.h"
#include "render/drawtools.h"
#include "toolbox/groups.h"

namespace gp {

namespace {

const ToolPanel kLinePanel{{"linep1", "linep2", "linecol"}, {"enterlinebox", "escapelinebox"}};
const ToolPanel kQuadPanel{{"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol"},
                           {"enterquadbox", "escapequadbox"}};
const ToolPanel kShadePanel{{"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol"},
                            {"entershadebox", "escapeshadebox"}};

void openlinebox(Desktop& p) { openPanel(p, kLinePanel); }
void escapelinebox(Desktop& p) { closePanel(p, kLinePanel, "linecol"); }
void enterlinebox(Desktop& p) {
  const auto v = panelNumbers(p, kLinePanel);  // point 1, point 2, colour
  closePanel(p, kLinePanel, "linecol");
  drawToolLine(p.engine(), v[0], v[1], v[2]);
}

void openquadbox(Desktop& p) { openPanel(p, kQuadPanel); }
void escapequadbox(Desktop& p) { closePanel(p, kQuadPanel); }
void enterquadbox(Desktop& p) {
  const auto v = panelNumbers(p, kQuadPanel);  // points 1 to 4, steps, colour
  closePanel(p, kQuadPanel);
  drawQuadHatch(p.engine(), v[0], v[1], v[2], v[3], v[4], v[5]);
}

void openshadebox(Desktop& p) { openPanel(p, kShadePanel); }
void escapeshadebox(Desktop& p) { closePanel(p, kShadePanel); }
void entershadebox(Desktop& p) {
  const auto v = panelNumbers(p, kShadePanel);  // points 1 to 4, count, colour
  closePanel(p, kShadePanel);
  drawRuledSurface(p.engine(), v[0], v[1], v[2], v[3], v[4], v[5]);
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
