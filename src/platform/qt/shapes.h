// Lines and frames: drawn by their window under its controls, with no widget of their own.
#pragma once

#include <QPainter>

#include "platform/forms.h"

namespace gp::qtview {

// What a line or frame shows; a change of it repaints the window.
struct ShapeLooks {
  bool visible = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
  Colour border = 0, fill = -1;
  bool operator==(const ShapeLooks&) const = default;
};

bool isShape(const forms::Control& c);
ShapeLooks shapeLooksOf(const forms::Control& c);
void drawShape(QPainter& p, const forms::Control& c);

}  // namespace gp::qtview
