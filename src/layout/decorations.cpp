/*
 * Builds the fixed parts of the layout windows from small tables. Axis arrows become six line
 * shapes, labels are restyled as a group, and boxes become frame shapes. Placement buttons are
 * made from the specs of one LayoutKind, and each button's click calls placeElement with its own
 * spec.
 */
#include "layout/decorations.h"
#include "windows/desktop.h"

#include <string>

#include "layout/placement.h"

namespace gp {

void addAxisArrows(forms::Window& window, AxisArrows a, Colour colour, int widthPx) {
  // Barb offsets in twips. With the girder window's {240, 240, 1920, 2040}, Line3 runs from (240,
  // 2040) back to (360, 1800).
  constexpr int kBack = 240, kAside = 120;
  struct {
    const char* name;
    int x1, y1, x2, y2;
  } const lines[] = {
      {"Line1", a.x, a.y, a.x, a.xTip},
      {"Line2", a.x, a.y, a.yTip, a.y},
      {"Line3", a.x, a.xTip, a.x + kAside, a.xTip - kBack},
      {"Line4", a.x, a.xTip, a.x - kAside, a.xTip - kBack},
      {"Line5", a.yTip, a.y, a.yTip - kBack, a.y + kAside},
      {"Line6", a.yTip, a.y, a.yTip - kBack, a.y - kAside},
  };
  for (const auto& l : lines) {
    window.make<forms::LineShape>(l.name, l.x1, l.y1, l.x2, l.y2, colour, widthPx);
  }
}

void styleLabels(std::initializer_list<forms::Label*> labels, double points, Colour fore,
                 Colour back, bool centred) {
  for (forms::Label* l : labels) {
    l->fontPoints = points;
    l->fontBold = true;
    l->foreColour = fore;
    l->backColour = back;
    l->centred = centred;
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
  Desktop& p = desktopOf(window);
  for (const PlacementButton& spec : buttons) {
    forms::Button& b = window.make<forms::Button>(spec.name, spec.rect);
    b.backColour = spec.family->colour;
    // The handler keeps a pointer into `buttons`. Resizing or reassigning that vector afterwards
    // would leave every click pointing at freed specs.
    const PlacementButton* s = &spec;
    b.onClick = [&p, s] { placeElement(p, *s); };
  }
}

}  // namespace gp
