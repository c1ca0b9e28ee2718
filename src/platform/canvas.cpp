#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gp {

Framebuffer::Framebuffer(int width, int height, Colour fill) { resize(width, height, fill); }

void Framebuffer::resize(int width, int height, Colour fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, static_cast<std::uint32_t>(fill));
  ++revision_;
}

Colour Framebuffer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return static_cast<Colour>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Framebuffer::setPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint32_t>(colour);
  ++revision_;
}

void Framebuffer::fillRect(int x, int y, int w, int h, Colour colour) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(yy) * width_ + x0,
                std::max(0, x1 - x0), static_cast<std::uint32_t>(colour));
  }
  ++revision_;
}

void Framebuffer::drawPicture(const Framebuffer& picture) {
  int w = std::min(width_, picture.width_), h = std::min(height_, picture.height_);
  for (int y = 0; y < h; ++y) {
    std::copy_n(picture.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * picture.width_, w,
                pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
  }
  ++revision_;
}

namespace {

// Largest coordinate handled in integers; a line reaching further is first cut in floating
// point to a box this far around the area, which leaves its visible pixels as they were to
// within the rounding of its slope.
constexpr double kFar = 1 << 20;

// Cuts the segment to the box [lo, hi] in both axes (Liang-Barsky); false when it misses.
bool cutToBox(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else {
      double t = q[i] / p[i];
      if (p[i] < 0.0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return false;
    }
  }
  double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

// floor(a / b) for b > 0.
long long floorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

}  // namespace

void Framebuffer::line(float fx1, float fy1, float fx2, float fy2, Colour colour) {
  if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) {
    return;
  }
  if (width_ <= 0 || height_ <= 0) return;
  double x1 = fx1, y1 = fy1, x2 = fx2, y2 = fy2;
  if (std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}) > kFar) {
    if (!cutToBox(x1, y1, x2, y2, -kFar / 2, width_ + kFar / 2, height_ + kFar / 2)) return;
  }
  long long ax = std::llround(x1), ay = std::llround(y1);
  long long bx = std::llround(x2), by = std::llround(y2);
  const long long W = width_, H = height_;
  const auto c = static_cast<std::uint32_t>(colour);
  bool drew = false;

  // Walk the major axis; the minor coordinate at step i is a + floor((2 i d + D) / (2 D)),
  // the Bresenham sequence, so any clipped part is the same pixels as the whole line.
  long long dx = bx - ax, dy = by - ay;
  bool steep = std::llabs(dy) > std::llabs(dx);
  long long major0 = steep ? ay : ax, major1 = steep ? by : bx;
  long long minor0 = steep ? ax : ay, minor1 = steep ? bx : by;
  long long majorLimit = steep ? H : W, minorLimit = steep ? W : H;
  long long D = std::llabs(major1 - major0);
  long long sMajor = major1 >= major0 ? 1 : -1;
  long long d = minor1 - minor0;  // signed minor change
  auto minorAt = [&](long long i) -> long long {
    if (D == 0) return minor0;
    // Round half away from the start so that the line is symmetric.
    long long num = 2 * i * d + (d >= 0 ? D : -D);
    return minor0 + (d >= 0 ? floorDiv(num, 2 * D) : -floorDiv(-num, 2 * D));
  };
  // Steps whose major coordinate lies inside the area.
  long long iLo, iHi;
  if (sMajor > 0) {
    iLo = std::max(0LL, -major0);
    iHi = std::min(D, majorLimit - 1 - major0);
  } else {
    iLo = std::max(0LL, major0 - (majorLimit - 1));
    iHi = std::min(D, major0);
  }
  if (iLo > iHi) return;
  // Narrow to the steps whose minor coordinate lies inside too (it is monotone in i).
  auto inside = [&](long long m) { return m >= 0 && m < minorLimit; };
  auto firstWhere = [&](long long lo, long long hi, auto pred) {
    // smallest i in [lo, hi] with pred(i), hi + 1 when none; pred is monotone false->true
    while (lo <= hi) {
      long long mid = lo + (hi - lo) / 2;
      if (pred(mid)) {
        hi = mid - 1;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  if (d >= 0) {
    iLo = firstWhere(iLo, iHi, [&](long long i) { return minorAt(i) >= 0; });
    iHi = firstWhere(iLo, iHi, [&](long long i) { return minorAt(i) >= minorLimit; }) - 1;
  } else {
    iLo = firstWhere(iLo, iHi, [&](long long i) { return minorAt(i) < minorLimit; });
    iHi = firstWhere(iLo, iHi, [&](long long i) { return minorAt(i) < 0; }) - 1;
  }
  for (long long i = iLo; i <= iHi; ++i) {
    long long mj = major0 + sMajor * i, mn = minorAt(i);
    if (!inside(mn)) continue;
    long long px = steep ? mn : mj, py = steep ? mj : mn;
    pixels_[static_cast<std::size_t>(py * W + px)] = c;
    drew = true;
  }
  if (drew) ++revision_;
}

}  // namespace gp
