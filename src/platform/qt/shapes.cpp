/*
 * Reads the drawable state of line and frame controls and paints them with QPainter in pixels.
 * ShapeLooks holds that state so a window can compare it between syncs and repaint only on change,
 * while drawShape paints one shape from its control.
 */
#include "platform/qt/shapes.h"

#include <algorithm>

#include "platform/qt/convert.h"

namespace gp::qtview {

using forms::Kind;

bool isShape(const forms::Control& c) { return c.kind() == Kind::Line || c.kind() == Kind::Frame; }

ShapeLooks shapeLooksOf(const forms::Control& c) {
  ShapeLooks s;
  s.visible = c.visible;
  s.border = c.foreColour;
  if (c.kind() == Kind::Line) {
    const auto& l = static_cast<const forms::LineShape&>(c);
    s.x1 = l.x1;
    s.y1 = l.y1;
    s.x2 = l.x2;
    s.y2 = l.y2;
    s.width = l.widthPx;
  } else {
    const auto& f = static_cast<const forms::FrameShape&>(c);
    s.x1 = f.rect.left;
    s.y1 = f.rect.top;
    // For a frame, x2 and y2 hold the rectangle's width and height rather than a corner; drawShape
    // takes the rectangle from the control itself.
    s.x2 = f.rect.width;
    s.y2 = f.rect.height;
    s.width = f.widthPx;
    s.fill = f.fill;
  }
  return s;
}

void drawShape(QPainter& p, const forms::Control& c) {
  ShapeLooks s = shapeLooksOf(c);
  if (!s.visible) return;
  // A negative border colour is drawn as colour 0, and a width below 1 as 1.
  QColor ink = toQColor(s.border < 0 ? 0 : s.border);
  int width = std::max(1, s.width);
  if (c.kind() == Kind::Line) {
    // FlatCap ends the line at its endpoints instead of extending it by half the pen width.
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPoint(forms::pixels(s.x1), forms::pixels(s.y1)),
               QPoint(forms::pixels(s.x2), forms::pixels(s.y2)));
    return;
  }
  QRect r = toPixels(static_cast<const forms::FrameShape&>(c).rect);
  if (s.fill >= 0) p.fillRect(r, toQColor(s.fill));
  // The outline lies inside the frame's rectangle.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Four filled bands, each `width` pixels thick, along the inner edges; with top 0, height 50 and
  // width 3 the bottom band covers rows 47 to 49, since bottom() is top + height - 1.
  p.drawRect(QRect(r.left(), r.top(), r.width(), width));
  p.drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
  p.drawRect(QRect(r.left(), r.top(), width, r.height()));
  p.drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
  p.setBrush(Qt::NoBrush);
}

}  // namespace gp::qtview
