// The line, quad-hatch and ruled-surface tools: an open button each, and a panel of boxes
// whose enter button draws and whose cancel button closes it. Both empty the panel's boxes
// and hide it; the line tool keeps its colour for the next line.
#include "render/drawtools.h"
#include "toolbox/groups.h"

namespace gp {

namespace {

void openlinebox(Program& p) {
  openPanel(p, {"linep1", "linep2", "linecol", "enterlinebox", "escapelinebox"}, "linep1");
}

void closelinebox(Program& p) {
  emptyBoxes(p, {"linep1", "linep2"});
  hidePanel(p, {"linep1", "linep2", "linecol", "enterlinebox", "escapelinebox"});
}

void escapelinebox(Program& p) { closelinebox(p); }

void enterlinebox(Program& p) {
  const double point1 = boxNumber(p, "linep1"), point2 = boxNumber(p, "linep2");
  const double colour = boxNumber(p, "linecol");
  closelinebox(p);
  drawToolLine(p, point1, point2, colour);
}

void openquadbox(Program& p) {
  openPanel(p,
            {"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol", "enterquadbox",
             "escapequadbox"},
            "quadp1");
}

void closequadbox(Program& p) {
  emptyBoxes(p, {"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol"});
  hidePanel(p, {"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol", "enterquadbox",
                "escapequadbox"});
}

void escapequadbox(Program& p) { closequadbox(p); }

void enterquadbox(Program& p) {
  const double point1 = boxNumber(p, "quadp1"), point2 = boxNumber(p, "quadp2");
  const double point3 = boxNumber(p, "quadp3"), point4 = boxNumber(p, "quadp4");
  const double steps = boxNumber(p, "quadn"), colour = boxNumber(p, "quadcol");
  closequadbox(p);
  drawQuadHatch(p, point1, point2, point3, point4, steps, colour);
}

void openshadebox(Program& p) {
  openPanel(p,
            {"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol", "entershadebox",
             "escapeshadebox"},
            "shadep1");
}

void closeshadebox(Program& p) {
  emptyBoxes(p, {"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol"});
  hidePanel(p, {"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol",
                "entershadebox", "escapeshadebox"});
}

void escapeshadebox(Program& p) { closeshadebox(p); }

void entershadebox(Program& p) {
  const double point1 = boxNumber(p, "shadep1"), point2 = boxNumber(p, "shadep2");
  const double point3 = boxNumber(p, "shadep3"), point4 = boxNumber(p, "shadep4");
  const double count = boxNumber(p, "shaden"), colour = boxNumber(p, "shadecol");
  closeshadebox(p);
  drawRuledSurface(p, point1, point2, point3, point4, count, colour);
}

}  // namespace

const ToolGroup& lineToolGroup() {
  static const ToolGroup group{
      "linetool",
      "Line between two points",
      {
          toolButton("openlinebox", "Draw a line", openlinebox),
          panelBox("linep1", "Point 1").row(),
          panelBox("linep2", "Point 2"),
          panelBox("linecol", "Colour 1..236"),
          panelButton("enterlinebox", "Draw", enterlinebox).row(),
          panelButton("escapelinebox", "Cancel", escapelinebox),
      }};
  return group;
}

const ToolGroup& quadToolGroup() {
  static const ToolGroup group{
      "quadtool",
      "Hatch from edge 1-2 to edge 3-4 on the screen",
      {
          toolButton("openquadbox", "Hatch a quad", openquadbox),
          panelBox("quadp1", "Point 1").row(),
          panelBox("quadp2", "Point 2"),
          panelBox("quadp3", "Point 3"),
          panelBox("quadp4", "Point 4"),
          panelBox("quadn", "Steps"),
          panelBox("quadcol", "Colour 1..236"),
          panelButton("enterquadbox", "Draw", enterquadbox),
          panelButton("escapequadbox", "Cancel", escapequadbox),
      }};
  return group;
}

const ToolGroup& shadeToolGroup() {
  static const ToolGroup group{
      "shadetool",
      "Ruled surface from edge 1-2 to edge 3-4 in space",
      {
          toolButton("openshadebox", "Draw a ruled surface", openshadebox),
          panelBox("shadep1", "Point 1").row(),
          panelBox("shadep2", "Point 2"),
          panelBox("shadep3", "Point 3"),
          panelBox("shadep4", "Point 4"),
          panelBox("shaden", "Lines 0..100"),
          panelBox("shadecol", "Colour 1..236"),
          panelButton("entershadebox", "Draw", entershadebox),
          panelButton("escapeshadebox", "Cancel", escapeshadebox),
      }};
  return group;
}

}  // namespace gp
