// Building blocks of the layout windows: placement buttons and fixed decorations made from
// small tables.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "layout/families.h"
#include "platform/forms.h"

namespace gp {

// The two axis arrows of a layout window in twips, both starting at (x, y): `Line2` for +y
// to the right as far as `yTip`, `Line1` for +x down as far as `xTip`; each tip has two barbs
// 240 back and 120 to either side (`Line5` and `Line6`, `Line3` and `Line4`).
struct AxisArrows {
  int x, y, yTip, xTip;
};

struct BoxSpec {
  std::string_view name;
  forms::Rect rect;
};

void addAxisArrows(forms::Window& window, AxisArrows arrows, Colour colour, int widthPx);
// Bold labels of `points` in `fore` (-1: the front end's text colour) on `back`.
void styleLabels(std::initializer_list<forms::Label*> labels, double points, Colour fore,
                 Colour back, bool centred = false);
// Rectangle outlines, filled with `fill` unless it is -1.
void addBoxes(forms::Window& window, std::span<const BoxSpec> boxes, Colour border,
              Colour fill = -1);
// The placement buttons of `kind` on `window`, each running the placement handler; the specs
// are kept in `buttons`, which must not change afterwards.
void addPlacementButtons(forms::Window& window, LayoutKind kind,
                         std::vector<PlacementButton>& buttons);

}  // namespace gp
