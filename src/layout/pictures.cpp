/*
 * Draws the small pixel pictures for buttons into Framebuffers and hands each one out as a shared,
 * read-only image. Element buttons get a panel front, a door front, a post and beam, or a roof
 * plate, chosen by button name. Cut buttons get grey pictures with brown bands, and the rotate
 * buttons get a curved arrow, the right one a mirror image of the left. Every shape is built from
 * filled convex polygons, rectangles, one-pixel outlines and lines. Each call draws a new picture.
 */
#include "layout/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gp {

namespace {

// Colours of the pictures; the element colours match the shipped palette's faces.
constexpr Colour kButtonFace = rgb(212, 212, 212);
constexpr Colour kFrameBrown = rgb(132, 82, 40);
constexpr Colour kFrameDark = rgb(79, 49, 24);
constexpr Colour kOrange = rgb(244, 142, 46);
constexpr Colour kYellow = rgb(242, 208, 70);
constexpr Colour kGlazing = rgb(170, 196, 214);
constexpr Colour kGlint = rgb(232, 240, 246);
constexpr Colour kLeaf = rgb(146, 150, 156);
constexpr Colour kLeafDark = rgb(88, 90, 94);
constexpr Colour kWall = rgb(224, 212, 184);
constexpr Colour kPostFront = rgb(136, 26, 24);
constexpr Colour kPostTop = rgb(184, 50, 42);
constexpr Colour kPostSide = rgb(92, 16, 14);
constexpr Colour kRoofTop = rgb(124, 74, 160);
constexpr Colour kRoofEdge = rgb(74, 44, 96);
constexpr Colour kRoofSeam = rgb(99, 59, 128);
constexpr Colour kCutGrey = rgb(224, 224, 224);
constexpr Colour kCutBrown = rgb(81, 44, 0);
constexpr Colour kArrow = rgb(36, 56, 150);
constexpr Colour kArrowFace = rgb(224, 224, 224);

// Every element picture has this width. The heights come from kButtons at the same 15 twips per
// pixel that 105 and 1575 give.
constexpr int kElementButtonWidth = 105;  // 1575 twips

struct Point {
  double x, y;
};

// Fills a convex polygon: every pixel whose centre lies inside.
void fillConvex(Framebuffer& fb, const std::vector<Point>& poly, Colour colour) {
  // The vertical extent starts from the first vertex, so poly must not be empty. Only rows between
  // the lowest and highest vertex, clipped to the framebuffer's height, are scanned.
  double top = poly[0].y, bottom = poly[0].y;
  for (const Point& p : poly) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = std::max(0, static_cast<int>(std::floor(top)));
       y <= std::min(fb.height() - 1, static_cast<int>(std::ceil(bottom))); ++y) {
    // Each row is sampled at its pixel centre. lo and hi start past any real edge, so a row that
    // no edge crosses leaves lo above hi and draws nothing.
    double yc = y + 0.5, lo = 1e9, hi = -1e9;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      Point a = poly[i], b = poly[(i + 1) % poly.size()];
      // Half-open test: a vertex lying exactly on yc counts for only one of its two edges, and
      // horizontal edges never count, so the division below never divides by zero.
      if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y)) {
        double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    // Fills the pixels whose centre x + 0.5 lies in [lo, hi). For example, lo 2.3 and hi 5.0 fill
    // x 2, 3 and 4.
    for (int x = static_cast<int>(std::ceil(lo - 0.5)); x + 0.5 < hi; ++x) fb.setPixel(x, y, colour);
  }
}

// A one-pixel border drawn just inside the rectangle (x, y, w, h).
void outline(Framebuffer& fb, int x, int y, int w, int h, Colour colour) {
  fb.fillRect(x, y, w, 1, colour);
  fb.fillRect(x, y + h - 1, w, 1, colour);
  fb.fillRect(x, y, 1, h, colour);
  fb.fillRect(x + w - 1, y, 1, h, colour);
}

// A panel front of four bays and three rows in a brown frame: the lowest `solidRows` rows in
// `infill`, the rest glazed.
Framebuffer panelFront(int height, int solidRows, Colour infill) {
  Framebuffer fb(kElementButtonWidth, height, kButtonFace);
  // The frame is inset 6 pixels at the sides and 5 at the top and bottom, which makes it 93 pixels
  // wide with an inner area of 85.
  const int x0 = 6, y0 = 5, w = kElementButtonWidth - 12, h = height - 10;
  const int border = 4, bar = 2;
  fb.fillRect(x0, y0, w, h, kFrameBrown);
  outline(fb, x0, y0, w, h, kFrameDark);
  const int innerW = w - 2 * border, innerH = h - 2 * border;
  for (int row = 0; row < 3; ++row) {
    // Rows counted from the bottom.
    int top = y0 + border + innerH * (2 - row) / 3 + (row == 2 ? 0 : bar / 2);
    int bottom = y0 + border + innerH * (3 - row) / 3 - (row == 0 ? 0 : bar / 2);
    for (int col = 0; col < 4; ++col) {
      // Quarters of the inner width, split the same way: column 0 runs from x 10 to 30 and column
      // 1 starts at 32.
      int left = x0 + border + innerW * col / 4 + (col == 0 ? 0 : bar / 2);
      int right = x0 + border + innerW * (col + 1) / 4 - (col == 3 ? 0 : bar / 2);
      if (row < solidRows) {
        fb.fillRect(left, top, right - left, bottom - top, infill);
      } else {
        fb.fillRect(left, top, right - left, bottom - top, kGlazing);
        // A glint across the pane.
        fb.line(static_cast<float>(left + 3), static_cast<float>(bottom - 3),
                static_cast<float>(left + 3 + (bottom - top) / 2), static_cast<float>(top + 2),
                kGlint);
      }
    }
  }
  return fb;
}

// A brown frame with `leaves` grey door leaves over the wall.
Framebuffer doorFront(int height, int leaves) {
  Framebuffer fb(kElementButtonWidth, height, kButtonFace);
  const int x0 = 6, y0 = 5, w = kElementButtonWidth - 12, h = height - 10, border = 4;
  fb.fillRect(x0, y0, w, h, kFrameBrown);
  outline(fb, x0, y0, w, h, kFrameDark);
  // The wall reaches down to the frame's bottom edge, so there is no lower border under the door.
  fb.fillRect(x0 + border, y0 + border, w - 2 * border, h - border, kWall);
  // Two leaves of 22 pixels or four of 17 give doors 44 or 68 pixels wide, centred so that the
  // left edge lands at x 30 or 18.
  const int leafW = leaves == 2 ? 22 : 17;
  const int doorW = leaves * leafW;
  const int left = x0 + (w - doorW) / 2;
  // The door starts a fifth of the way down the wall and runs to the frame's bottom.
  const int top = y0 + border + (h - border) / 5;
  const int bottom = y0 + h;
  for (int k = 0; k < leaves; ++k) {
    int lx = left + k * leafW;
    fb.fillRect(lx, top, leafW, bottom - top, kLeaf);
    outline(fb, lx, top, leafW, bottom - top, kLeafDark);
    // Two panels on each leaf and a handle by the meeting edge.
    outline(fb, lx + 3, top + 3, leafW - 6, (bottom - top) / 2 - 4, kLeafDark);
    outline(fb, lx + 3, top + (bottom - top) / 2 + 1, leafW - 6, (bottom - top) / 2 - 4,
            kLeafDark);
    // Even leaves have the handle near their right edge and odd leaves near their left, so in each
    // pair the handles face the edge where the leaves meet.
    int hx = (k % 2 == 0) ? lx + leafW - 3 : lx + 2;
    fb.fillRect(hx, top + (bottom - top) / 2 - 1, 1, 3, kFrameDark);
  }
  return fb;
}

// A box drawn with its front, top and right side, the depth going up and to the right.
void solidBox(Framebuffer& fb, double x, double y, double w, double h, double dx, double dy,
              Colour front, Colour top, Colour side) {
  // Top and side are filled first and the front last, so the front covers their shared edges.
  fillConvex(fb, {{x, y}, {x + w, y}, {x + w + dx, y - dy}, {x + dx, y - dy}}, top);
  fillConvex(fb, {{x + w, y}, {x + w + dx, y - dy}, {x + w + dx, y + h - dy}, {x + w, y + h}},
             side);
  fillConvex(fb, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, front);
}

// The post is 12 pixels wide, from y 22 down to height - 6. The beam is 80 by 10 and sits on it
// from y 12. Both have a 6-pixel depth.
Framebuffer postAndBeam(int height) {
  Framebuffer fb(kElementButtonWidth, height, kButtonFace);
  const double d = 6;  // depth offset
  // The post, and the beam resting on it and running to the right.
  solidBox(fb, 16, 22, 12, height - 28, d, d, kPostFront, kPostTop, kPostSide);
  solidBox(fb, 16, 12, 80, 10, d, d, kPostFront, kPostTop, kPostSide);
  // Draws the beam's lower edge, which the post's top face would otherwise run into.
  fb.line(16, 22, 96, 22, kPostSide);
  return fb;
}

Framebuffer roofPlate(int height) {
  Framebuffer fb(kElementButtonWidth, height, kButtonFace);
  // The plate seen from above and in front: near edge low left, far edge high right.
  const Point a{8, 38}, b{70, 46}, c{97, 18}, dd{35, 10};
  const double t = 5;  // thickness
  // The two thickness strips hang 5 pixels below the near edges a–b and b–c. The top face is
  // filled after them and covers their upper boundary.
  fillConvex(fb, {a, b, {b.x, b.y + t}, {a.x, a.y + t}}, kRoofEdge);
  fillConvex(fb, {b, c, {c.x, c.y + t}, {b.x, b.y + t}}, kRoofSeam);
  fillConvex(fb, {a, b, c, dd}, kRoofTop);
  // Seven seams split the plate into eight strips. Each joins the point k/8 of the way along a–b
  // to the point k/8 along dd–c.
  for (int k = 1; k < 8; ++k) {
    double f = k / 8.0;
    fb.line(static_cast<float>(a.x + f * (b.x - a.x)), static_cast<float>(a.y + f * (b.y - a.y)),
            static_cast<float>(dd.x + f * (c.x - dd.x)),
            static_cast<float>(dd.y + f * (c.y - dd.y)), kRoofSeam);
  }
  return fb;
}

// Moves the finished picture into a shared owner that allows only const access.
std::shared_ptr<const Framebuffer> share(Framebuffer fb) {
  return std::make_shared<const Framebuffer>(std::move(fb));
}

// A cut selector: light grey with brown bands six pixels deep or wide.
std::shared_ptr<const Framebuffer> cutPicture(int width, bool bandLeft, bool bandRight) {
  // Every cut picture has the brown band along its top; the side bands appear only where asked, on
  // a picture 21 pixels tall.
  constexpr int kBand = 6;
  Framebuffer fb(width, 21, kCutGrey);
  fb.fillRect(0, 0, width, kBand, kCutBrown);
  if (bandLeft) fb.fillRect(0, 0, kBand, 21, kCutBrown);
  if (bandRight) fb.fillRect(width - kBand, 0, kBand, 21, kCutBrown);
  return share(std::move(fb));
}

// A curved arrow pointing down, bowed to the left.
Framebuffer leftArrow() {
  constexpr int kW = 41, kH = 65;  // 615 x 975 twips
  Framebuffer fb(kW, kH, kArrowFace);
  // Quarter and a bit of an ellipse: from the top, leftward, then down.
  const double cx = 30, cy = 34, rx = 19, ry = 26, end = 1.9;
  const int steps = 60;
  const double band = 2.5;  // half the stroke
  auto on = [&](double t, double r) {
    return Point{cx - (rx + r) * std::sin(t), cy - (ry + r) * std::cos(t)};
  };
  for (int i = 0; i < steps; ++i) {
    double t0 = end * i / steps, t1 = end * (i + 1) / steps;
    // Each of the 60 steps fills a quadrilateral between the ellipses 2.5 inside and 2.5 outside
    // the arc, giving a 5-pixel stroke.
    fillConvex(fb, {on(t0, -band), on(t0, band), on(t1, band), on(t1, -band)}, kArrow);
  }
  // The head along the curve's direction at its end.
  double ex = cx - rx * std::sin(end), ey = cy - ry * std::cos(end);
  // (tx, ty) is the derivative of the arc at t = end, which is the direction of travel; it is
  // normalised to unit length just below.
  double tx = -rx * std::cos(end), ty = ry * std::sin(end);
  double len = std::hypot(tx, ty);
  tx /= len;
  ty /= len;
  const double head = 13, half = 8;
  // The tip lies 13 pixels ahead of the arc's end. The two base corners lie 8 pixels to either
  // side along the normals (-ty, tx) and (ty, -tx).
  Point tip{ex + head * tx, ey + head * ty};
  Point l{ex - half * ty, ey + half * tx};
  Point r{ex + half * ty, ey - half * tx};
  fillConvex(fb, {tip, l, r}, kArrow);
  return fb;
}

}  // namespace

// Unknown names return nullptr. The switch goes by position in kButtons, so the table and the
// cases must keep the same order; the last entry falls to default and becomes the roof plate.
std::shared_ptr<const Framebuffer> elementButtonPicture(std::string_view button) {
  struct Entry {
    std::string_view name;
    int height;  // pixels: 855 or 975 twips
  };
  static constexpr std::array<Entry, 10> kButtons{{{"orange1btn", 57},
                                                   {"orange2btn", 57},
                                                   {"orange3btn", 65},
                                                   {"yellow1btn", 57},
                                                   {"yellow2btn", 57},
                                                   {"yellow3btn", 57},
                                                   {"door2btn", 65},
                                                   {"door4btn", 65},
                                                   {"postbeambtn", 65},
                                                   {"roofbtn", 57}}};
  auto it = std::find_if(kButtons.begin(), kButtons.end(),
                         [button](const Entry& e) { return e.name == button; });
  if (it == kButtons.end()) return nullptr;
  const int h = it->height;
  switch (it - kButtons.begin()) {
    case 0: return share(panelFront(h, 1, kOrange));
    case 1: return share(panelFront(h, 2, kOrange));
    case 2: return share(panelFront(h, 3, kOrange));
    case 3: return share(panelFront(h, 1, kYellow));
    case 4: return share(panelFront(h, 2, kYellow));
    case 5: return share(panelFront(h, 3, kYellow));
    case 6: return share(doorFront(h, 2));
    case 7: return share(doorFront(h, 4));
    case 8: return share(postAndBeam(h));
    default: return share(roofPlate(h));
  }
}

// Each call draws a new picture: 32 pixels wide for the single-side cuts and 26 for both.
std::shared_ptr<const Framebuffer> snipleftPicture() { return cutPicture(32, false, true); }
std::shared_ptr<const Framebuffer> sniprighPicture() { return cutPicture(32, true, false); }
std::shared_ptr<const Framebuffer> snipbothPicture() { return cutPicture(26, false, false); }

std::shared_ptr<const Framebuffer> rotleftPicture() { return share(leftArrow()); }

// Mirrors the left arrow column by column: pixel x moves to width - 1 - x and rows stay as they
// are. Every pixel is copied, so the background colour comes along too.
std::shared_ptr<const Framebuffer> rotrightPicture() {
  Framebuffer left = leftArrow();
  Framebuffer right(left.width(), left.height());
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) right.setPixel(left.width() - 1 - x, y, left.pixel(x, y));
  }
  return share(std::move(right));
}

}  // namespace gp
