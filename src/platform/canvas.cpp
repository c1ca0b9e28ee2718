#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gp {

namespace {

// The low 24 bits with the low and the third byte exchanged: r + 256 g + 65536 b to
// 0xRRGGBB, and back.
std::uint32_t swapRedBlue(std::uint32_t c) {
  return ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}

// What a framebuffer keeps of a colour: its 24 bits of red, green and blue, as an opaque
// 0xffRRGGBB value.
std::uint32_t stored(Colour colour) {
  return 0xff000000u | swapRedBlue(static_cast<std::uint32_t>(colour));
}

Colour colourOf(std::uint32_t pixel) { return static_cast<Colour>(swapRedBlue(pixel)); }

}  // namespace

Framebuffer::Framebuffer(int width, int height, Colour fill) { resize(width, height, fill); }

Framebuffer::Framebuffer(int width, int height, Colour fill, pages::Spares* spares)
    : pixels_(pages::PreparedAllocator<std::uint32_t>(spares)) {
  resize(width, height, fill);
}

void Framebuffer::resize(int width, int height, Colour fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, stored(fill));
  last_.kind = LastLine::Kind::None;
  ++revision_;
}

Colour Framebuffer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return colourOf(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Framebuffer::setPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = stored(colour);
  last_.kind = LastLine::Kind::None;
  ++revision_;
}

void Framebuffer::fillRect(int x, int y, int w, int h, Colour colour) {
  const long long x0 = std::max(0, x), y0 = std::max(0, y);
  const long long x1 = std::min<long long>(width_, 0LL + x + w);
  const long long y1 = std::min<long long>(height_, 0LL + y + h);
  for (long long yy = y0; yy < y1; ++yy) {
    std::fill_n(pixels_.begin() + yy * width_ + x0, std::max(0LL, x1 - x0), stored(colour));
  }
  last_.kind = LastLine::Kind::None;
  ++revision_;
}

void Framebuffer::drawPicture(const Framebuffer& picture) {
  int w = std::min(width_, picture.width_), h = std::min(height_, picture.height_);
  for (int y = 0; y < h; ++y) {
    std::copy_n(picture.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * picture.width_, w,
                pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
  }
  last_.kind = LastLine::Kind::None;
  ++revision_;
}

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Rounded endpoints up to kExact pixels out are drawn exactly. A line reaching further
// (floats go up to 3.4e38) is first cut in floating point to a box kCutBox around the area,
// measured from its nearer end; only such lines may differ from the exact one.
constexpr double kExact = 1329227995784915872903807060280344576.0;  // 2^120
constexpr double kCutBox = 332306998946228968225951765070086144.0;  // 2^118

// floor((a * b + c) / e) for e > 0, and the remainder (a * b + c) - floor * e, for operands
// whose products fit in the type.
struct Ops64 {
  using I = long long;
  static I floorMulDiv(I a, I b, I c, I e, I* rem) {
    const I v = a * b + c;
    I q = v / e;
    if (v % e != 0 && v < 0) --q;
    if (rem) *rem = v - q * e;
    return q;
  }
};

struct Ops128 {
  using I = Wide;
  static I floorMulDiv(I a, I b, I c, I e, I* rem) {
    const I v = a * b + c;
    I q = v / e;
    if (v % e != 0 && v < 0) --q;
    if (rem) *rem = v - q * e;
    return q;
  }
};

// The same with a 256-bit intermediate, for operands below 2^126 in magnitude and e below
// 2^126. A quotient beyond +-2^125 is given as +-2^125 (callers only compare it with
// bounds that are smaller), its remainder then being meaningless.
struct OpsBig {
  using I = Wide;
  struct U256 {
    std::uint64_t w[4] = {0, 0, 0, 0};  // least significant first
  };
  static UWide magnitude(Wide v) { return v < 0 ? UWide(0) - UWide(v) : UWide(v); }
  static U256 mul(UWide a, UWide b) {
    const std::uint64_t x[2] = {std::uint64_t(a), std::uint64_t(a >> 64)};
    const std::uint64_t y[2] = {std::uint64_t(b), std::uint64_t(b >> 64)};
    U256 r;
    for (int i = 0; i < 2; ++i) {
      UWide carry = 0;
      for (int j = 0; j < 2; ++j) {
        UWide t = UWide(x[i]) * y[j] + r.w[i + j] + carry;
        r.w[i + j] = std::uint64_t(t);
        carry = t >> 64;
      }
      r.w[i + 2] = std::uint64_t(carry);
    }
    return r;
  }
  static U256 add(U256 a, UWide b) {
    UWide t = UWide(a.w[0]) + std::uint64_t(b);
    a.w[0] = std::uint64_t(t);
    t = (t >> 64) + a.w[1] + std::uint64_t(b >> 64);
    a.w[1] = std::uint64_t(t);
    for (int i = 2; i < 4; ++i) {
      t = (t >> 64) + a.w[i];
      a.w[i] = std::uint64_t(t);
    }
    return a;
  }
  static bool less(U256 a, UWide b) {  // a < b
    if (a.w[3] || a.w[2]) return false;
    return ((UWide(a.w[1]) << 64) | a.w[0]) < b;
  }
  static U256 sub(U256 a, UWide b) {  // a - b, a >= b
    U256 r;
    UWide borrow = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint64_t bi = i < 2 ? std::uint64_t(b >> (64 * i)) : 0;
      const UWide t = UWide(a.w[i]) - bi - borrow;
      r.w[i] = std::uint64_t(t);
      borrow = (t >> 64) ? 1 : 0;
    }
    return r;
  }
  static I floorMulDiv(I a, I b, I c, I e, I* rem) {
    // v = a * b + c as a sign and a magnitude.
    const bool productNegative = (a < 0) != (b < 0);
    U256 m = mul(magnitude(a), magnitude(b));
    bool negative = productNegative;
    const UWide cm = magnitude(c);
    if ((c < 0) == productNegative || c == 0) {
      m = add(m, cm);
    } else if (less(m, cm)) {
      m = add(U256{}, cm - ((UWide(m.w[1]) << 64) | m.w[0]));
      negative = !productNegative;
    } else {
      m = sub(m, cm);
    }
    // Long division of the magnitude by e, one bit at a time.
    const UWide divisor = UWide(e);
    U256 q;
    UWide r = 0;
    for (int bit = 255; bit >= 0; --bit) {
      r = (r << 1) | ((m.w[bit / 64] >> (bit % 64)) & 1u);
      if (r >= divisor) {
        r -= divisor;
        q.w[bit / 64] |= std::uint64_t(1) << (bit % 64);
      }
    }
    const UWide limit = UWide(1) << 125;
    const bool big = q.w[3] || q.w[2] || ((UWide(q.w[1]) << 64) | q.w[0]) > limit;
    Wide quotient = big ? Wide(limit) : Wide((UWide(q.w[1]) << 64) | q.w[0]);
    Wide remainder = Wide(r);
    if (negative) {
      quotient = -quotient;
      if (remainder != 0) {
        if (!big) --quotient;
        remainder = Wide(divisor) - remainder;
      }
    }
    if (rem) *rem = remainder;
    return quotient;
  }
};

// Cuts the segment to the box [-m, w + m] x [-m, h + m] (Liang-Barsky), measuring from the
// end nearer the area so that its coordinates keep their precision; false when it misses.
bool cutToBox(double& x1, double& y1, double& x2, double& y2, double w, double h, double m) {
  bool swap = std::max(std::fabs(x1), std::fabs(y1)) > std::max(std::fabs(x2), std::fabs(y2));
  if (swap) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + m, w + m - x1, y1 + m, h + m - y1};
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
  auto keep = [&](double v, double hi) { return std::clamp(v, -m, hi + m); };
  double nx1 = keep(x1 + t0 * dx, w), ny1 = keep(y1 + t0 * dy, h);
  double nx2 = keep(x1 + t1 * dx, w), ny2 = keep(y1 + t1 * dy, h);
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

// A line walked along its major axis from m0 (step 0) to m0 + len (len >= 0). At step i its
// minor coordinate is n0 + floor((2 i d + len) / (2 len)), the exact position rounded half
// up (|d| <= len). The major axis has `majorSize` pixels, the minor one `minorSize`.
template <typename I>
struct Walk {
  I m0, n0, len, d;
  long long majorSize, minorSize;
};

// The first and last step inside the area, the minor coordinate at the first, and the
// remainder (2 i d + len) mod (2 len) there, from which the walk goes on incrementally.
template <typename I>
struct Steps {
  I first, last, minor, rest;
};

template <typename Ops>
bool visibleSteps(const Walk<typename Ops::I>& w, Steps<typename Ops::I>& out) {
  using I = typename Ops::I;
  const I L = w.len, D = w.d, N = w.n0, S = w.minorSize;
  I lo = std::max<I>(0, -w.m0);
  I hi = std::min<I>(L, I(w.majorSize) - 1 - w.m0);
  if (D == 0) {
    if (N < 0 || N >= S) return false;
  } else {
    // minor >= 0 and minor <= S - 1, solved for i.
    const I twoD = D > 0 ? 2 * D : -2 * D;
    const I f1 = Ops::floorMulDiv(L, 2 * N + 1, 0, twoD, nullptr);
    const I f2 = Ops::floorMulDiv(L, 2 * N + 1 - 2 * S, 0, twoD, nullptr);
    if (D > 0) {
      lo = std::max(lo, -f1);
      hi = std::min(hi, -f2 - 1);
    } else {
      hi = std::min(hi, f1);
      lo = std::max(lo, f2 + 1);
    }
  }
  if (lo > hi) return false;
  if (L == 0) {
    out = {0, 0, N, 0};
    return true;
  }
  I rest = 0;
  const I q = Ops::floorMulDiv(2 * lo, D, L, 2 * L, &rest);
  out = {lo, hi, N + q, rest};
  return true;
}

// Sets `n` pixels from offset `at`, one major step each, the minor offset changing when the
// remainder wraps. Offsets are plain numbers: the step after the last pixel may lead outside.
template <typename R>
void walkPixels(std::uint32_t* px, std::ptrdiff_t at, long long n, std::ptrdiff_t majorStep,
                std::ptrdiff_t minorStep, R rest, R twoLen, R d, std::uint32_t c) {
  if (d == 0) {  // a row or a column
    if (majorStep == 1) {
      std::fill_n(px + at, n, c);
    } else {
      for (; n > 0; --n, at += majorStep) px[at] = c;
    }
    return;
  }
  if (d > 0) {
    const R inc = 2 * d;
    for (; n > 0; --n) {
      px[at] = c;
      rest += inc;
      const bool wrap = rest >= twoLen;
      rest -= wrap ? twoLen : R(0);
      at += majorStep + (wrap ? minorStep : 0);
    }
  } else {
    const R dec = -2 * d;
    for (; n > 0; --n) {
      px[at] = c;
      rest -= dec;
      const bool wrap = rest < 0;
      rest += wrap ? twoLen : R(0);
      at += majorStep - (wrap ? minorStep : 0);
    }
  }
}

}  // namespace

namespace {

constexpr float kNear = 536870912.0f;  // 2^29: set-up products stay within 64 bits

// floor(double(f) + 0.5) for |f| < 2^29, in integers.
long long nearestPixel(float f) {
  const double v = double(f) + 0.5;
  const auto t = static_cast<long long>(v);
  return t - (static_cast<double>(t) > v ? 1 : 0);
}

}  // namespace

void Framebuffer::lineNear(long long x1, long long y1, long long x2, long long y2,
                           std::uint32_t c) {
  // The major axis is the longer one; it is walked upwards, so that a line is the same
  // pixels whichever end it is drawn from.
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  long long m0 = steep ? y1 : x1, n0 = steep ? x1 : y1, m1 = steep ? y2 : x2, n1 = steep ? x2 : y2;
  if (m1 < m0) {
    std::swap(m0, m1);
    std::swap(n0, n1);
  }
  const std::ptrdiff_t majorStep = steep ? width_ : 1, minorStep = steep ? 1 : width_;
  std::uint32_t* const px = pixels_.data();
  const long long len = m1 - m0, d = n1 - n0;
  const long long W = width_, H = height_;
  if (x1 >= 0 && x1 < W && x2 >= 0 && x2 < W && y1 >= 0 && y1 < H && y2 >= 0 && y2 < H) {
    // Wholly inside: no clipping.
    walkPixels<long long>(px, m0 * majorStep + n0 * minorStep, len + 1, majorStep, minorStep,
                          len, 2 * len, d, c);
  } else {
    const Walk<long long> w{m0, n0, len, d, steep ? H : W, steep ? W : H};
    Steps<long long> st;
    if (!visibleSteps<Ops64>(w, st)) return;
    walkPixels<long long>(px, (w.m0 + st.first) * majorStep + st.minor * minorStep,
                          st.last - st.first + 1, majorStep, minorStep, st.rest, 2 * w.len, w.d,
                          c);
  }
  ++revision_;
}

void Framebuffer::line(float fx1, float fy1, float fx2, float fy2, Colour colour) {
  if (width_ <= 0 || height_ <= 0) return;
  const std::uint32_t c = stored(colour);
  // Most lines: ends within 2^29 (a coordinate that is not a number fails the test too).
  if (std::fabs(fx1) < kNear && std::fabs(fy1) < kNear && std::fabs(fx2) < kNear &&
      std::fabs(fy2) < kNear) {
    const Ends<long long> e{nearestPixel(fx1), nearestPixel(fy1), nearestPixel(fx2),
                            nearestPixel(fy2)};
    // A repeat of the line drawn last, either way round (drawn exactly, a line sets the
    // same pixels from either end), has nothing left to set.
    if (last_.kind == LastLine::Kind::Near && c == last_.colour &&
        (e == last_.near || e.reversed() == last_.near)) {
      return;
    }
    last_.near = e;
    last_.colour = c;
    last_.kind = LastLine::Kind::Near;
    lineNear(e.x1, e.y1, e.x2, e.y2, c);
    return;
  }
  if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) {
    return;
  }
  // Endpoints to the nearest pixel, a half going up (exact for every float).
  const Ends<double> e{std::floor(double(fx1) + 0.5), std::floor(double(fy1) + 0.5),
                       std::floor(double(fx2) + 0.5), std::floor(double(fy2) + 0.5)};
  const bool exact =
      std::max({std::fabs(e.x1), std::fabs(e.y1), std::fabs(e.x2), std::fabs(e.y2)}) <= kExact;
  if (last_.kind == LastLine::Kind::Far && c == last_.colour &&
      (e == last_.far || (exact && e.reversed() == last_.far))) {
    return;
  }
  last_.far = e;
  last_.colour = c;
  last_.kind = LastLine::Kind::Far;
  lineFar(e.x1, e.y1, e.x2, e.y2, c);
}

void Framebuffer::lineFar(double x1, double y1, double x2, double y2, std::uint32_t c) {
  double far = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
  if (far > kExact) {
    if (!cutToBox(x1, y1, x2, y2, width_, height_, kCutBox)) return;
    x1 = std::floor(x1 + 0.5);
    y1 = std::floor(y1 + 0.5);
    x2 = std::floor(x2 + 0.5);
    y2 = std::floor(y2 + 0.5);
    far = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
  }
  if (far <= double(kNear)) {
    lineNear(static_cast<long long>(x1), static_cast<long long>(y1), static_cast<long long>(x2),
             static_cast<long long>(y2), c);
    return;
  }

  // Coordinates to 2^120 in 128 bits; set-up products need 256 bits beyond 2^60.
  bool steep;
  if (far <= 4503599627370496.0) {  // 2^52: differences exact in doubles
    steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
  } else {
    const Wide dx = Wide(x2) - Wide(x1), dy = Wide(y2) - Wide(y1);
    steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
  }
  double m0 = steep ? y1 : x1, n0 = steep ? x1 : y1, m1 = steep ? y2 : x2, n1 = steep ? x2 : y2;
  if (m1 < m0) {
    std::swap(m0, m1);
    std::swap(n0, n1);
  }
  const long long majorSize = steep ? height_ : width_, minorSize = steep ? width_ : height_;
  const std::ptrdiff_t majorStep = steep ? width_ : 1, minorStep = steep ? 1 : width_;
  Walk<Wide> w{static_cast<Wide>(m0), static_cast<Wide>(n0), 0, 0, majorSize, minorSize};
  w.len = static_cast<Wide>(m1) - w.m0;
  w.d = static_cast<Wide>(n1) - w.n0;
  Steps<Wide> st;
  const bool medium = far <= 1152921504606846976.0;  // 2^60
  if (!(medium ? visibleSteps<Ops128>(w, st) : visibleSteps<OpsBig>(w, st))) return;
  const auto at = static_cast<std::ptrdiff_t>((w.m0 + st.first) * majorStep +
                                              st.minor * minorStep);
  const auto n = static_cast<long long>(st.last - st.first + 1);
  std::uint32_t* const px = pixels_.data();
  if (medium) {
    walkPixels<long long>(px, at, n, majorStep, minorStep, static_cast<long long>(st.rest),
                          static_cast<long long>(2 * w.len), static_cast<long long>(w.d), c);
  } else {
    walkPixels<Wide>(px, at, n, majorStep, minorStep, st.rest, 2 * w.len, w.d, c);
  }
  ++revision_;
}

}  // namespace gp
