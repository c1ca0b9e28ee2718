// Building blocks of the layout windows: placement buttons and fixed decorations made from
// small tables.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "layout/families.h"
#include "platform/forms.h"

namespace gp {

struct LineSpec {
  std::string_view name;
  int x1, y1, x2, y2;
};

struct BoxSpec {
  std::string_view name;
  forms::Rect rect;
};

// Lines of one colour and width.
void addLines(forms::Window& window, std::span<const LineSpec> lines, Colour colour, int widthPx);
// Rectangle outlines, filled with `fill` unless it is -1.
void addBoxes(forms::Window& window, std::span<const BoxSpec> boxes, Colour border,
              Colour fill = -1);
// The placement buttons of `kind` on `window`, each running the placement handler; the specs
// are kept in `buttons`, which must not change afterwards.
void addPlacementButtons(forms::Window& window, LayoutKind kind,
                         std::vector<PlacementButton>& buttons);

}  // namespace gp
