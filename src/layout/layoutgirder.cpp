/*
 * Builds the girder layout window on pale yellow. It holds Y and X axis labels, axis arrows
 * starting at (240, 240) and eighteen outlined squares in a checkerboard between the posts. Below
 * them are the 130 post, beam and vertical-beam placement buttons made from the Girder families.
 */
#include "layout/layoutgirder.h"
#include "windows/desktop.h"

#include <array>

#include "layout/decorations.h"

namespace gp {

namespace {

constexpr Colour kDarkRed = rgb(128, 0, 0);
constexpr Colour kPaleYellow = rgb(255, 255, 192);

// One square in every cell between the posts whose row and column add up to an even number.
constexpr int kSquare = 375;
// Kept in reading order: rows at y 960, 2280 (2160 for Shape7), 3360, 4560 and 5760 hold four,
// three, four, three and four squares.
constexpr std::array<BoxSpec, 18> kSquares{{
    {"Shape1", {1080, 960, kSquare, kSquare}},  {"Shape2", {3480, 960, kSquare, kSquare}},
    {"Shape3", {5760, 960, kSquare, kSquare}},  {"Shape4", {8160, 960, kSquare, kSquare}},
    {"Shape5", {2160, 2280, kSquare, kSquare}}, {"Shape6", {4680, 2280, kSquare, kSquare}},
    {"Shape7", {7080, 2160, kSquare, kSquare}}, {"Shape8", {960, 3360, kSquare, kSquare}},
    {"Shape9", {3480, 3360, kSquare, kSquare}}, {"Shape10", {5880, 3360, kSquare, kSquare}},
    {"Shape11", {8280, 3360, kSquare, kSquare}}, {"Shape12", {2280, 4560, kSquare, kSquare}},
    {"Shape13", {4680, 4560, kSquare, kSquare}}, {"Shape14", {7080, 4560, kSquare, kSquare}},
    {"Shape15", {960, 5760, kSquare, kSquare}},  {"Shape16", {3480, 5760, kSquare, kSquare}},
    {"Shape17", {5880, 5760, kSquare, kSquare}}, {"Shape18", {8280, 5760, kSquare, kSquare}},
}};

}  // namespace

Layoutgirder::Layoutgirder(Desktop& program)
    : forms::Window(program, "layoutgirder", "Layout Girders", kSize),
      Label1(*this, "Label1", {2160, 120, 375, 375}, "Y"),
      Label2(*this, "Label2", {120, 2160, 375, 375}, "X") {
  backColour = kPaleYellow;
  // Both labels are set in 13.5-point bold dark red on the same yellow as the window.
  styleLabels({&Label1, &Label2}, 13.5, kDarkRed, kPaleYellow);
  // +y along the top edge, +x down the left edge.
  addAxisArrows(*this, {240, 240, 1920, 2040}, kDarkRed, 2);
  // No fill is passed, so the squares take addBoxes' default and are drawn as outlines only.
  addBoxes(*this, kSquares, kDarkRed);
  // This fills placements, which must stay unchanged from now on because each button's click
  // handler points into it.
  addPlacementButtons(*this, LayoutKind::Girder, placements);
}

}  // namespace gp
