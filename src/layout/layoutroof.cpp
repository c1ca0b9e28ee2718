/*
 * Builds the roof layout window on light red. It has 18-point bold dark red axis labels, axis
 * arrows three pixels wide and the 35 roof placement buttons. Their specs are kept in placements,
 * which their click handlers point into.
 */
#include "layout/layoutroof.h"
#include "windows/desktop.h"

#include "layout/decorations.h"

namespace gp {

namespace {

constexpr Colour kDarkRed = rgb(128, 0, 0);
constexpr Colour kLightRed = rgb(255, 128, 128);

}  // namespace

Layoutroof::Layoutroof(Desktop& program)
    : forms::Window(program, "layoutroof", "Roof Layout", kSize),
      Label1(*this, "Label1", {2160, 120, 375, 375}, "Y"),
      Label2(*this, "Label2", {120, 2280, 375, 375}, "X") {
  backColour = kLightRed;
  styleLabels({&Label1, &Label2}, 18, kDarkRed, kLightRed);
  addAxisArrows(*this, {240, 360, 1920, 2160}, kDarkRed, 3);
  addPlacementButtons(*this, LayoutKind::Roof, placements);
}

}  // namespace gp
