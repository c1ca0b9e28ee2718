#include "layout/decorations.h"

#include <string>

#include "layout/placement.h"

namespace gp {

void addLines(forms::Window& window, std::span<const LineSpec> lines, Colour colour,
              int widthPx) {
  for (const LineSpec& l : lines) {
    window.make<forms::LineShape>(std::string(l.name), l.x1, l.y1, l.x2, l.y2, colour, widthPx);
  }
}

void addBoxes(forms::Window& window, std::span<const BoxSpec> boxes, Colour border,
              Colour fill) {
  for (const BoxSpec& b : boxes) {
    window.make<forms::FrameShape>(std::string(b.name), b.rect, border, fill);
  }
}

void addPlacementButtons(forms::Window& window, LayoutKind kind,
                         std::vector<PlacementButton>& buttons) {
  buttons = placementButtons(kind);
  Program& p = window.program();
  for (const PlacementButton& spec : buttons) {
    forms::Button& b = window.make<forms::Button>(spec.name, spec.rect);
    b.backColour = spec.family->colour;
    const PlacementButton* s = &spec;
    b.onClick = [&p, s] { placeElement(p, *s); };
  }
}

}  // namespace gp
