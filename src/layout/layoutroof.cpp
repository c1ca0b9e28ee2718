#include "layout/layoutroof.h"

#include <array>

#include "layout/decorations.h"

namespace gp {

namespace {

constexpr Colour kDarkRed = rgb(128, 0, 0);
constexpr Colour kLightRed = rgb(255, 128, 128);

constexpr std::array<LineSpec, 6> kArrows{{
    {"Line2", 240, 360, 1920, 360},
    {"Line6", 1920, 360, 1680, 240},
    {"Line5", 1920, 360, 1680, 480},
    {"Line1", 240, 360, 240, 2160},
    {"Line4", 240, 2160, 120, 1920},
    {"Line3", 240, 2160, 360, 1920},
}};

}  // namespace

Layoutroof::Layoutroof(Program& program)
    : forms::Window(program, "layoutroof", "Roof Layout", {15600, 7635, 6645, 4935}),
      Label1(*this, "Label1", {2160, 120, 375, 375}, "Y"),
      Label2(*this, "Label2", {120, 2280, 375, 375}, "X") {
  backColour = kLightRed;
  for (forms::Label* l : {&Label1, &Label2}) {
    l->foreColour = kDarkRed;
    l->backColour = kLightRed;
    l->fontPoints = 18;
    l->fontBold = true;
  }
  addLines(*this, kArrows, kDarkRed, 3);
  addPlacementButtons(*this, LayoutKind::Roof, placements);
}

}  // namespace gp
