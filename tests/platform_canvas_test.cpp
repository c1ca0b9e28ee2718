#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace {

using gp::Colour;
using gp::Framebuffer;
using Pixels = std::set<std::pair<int, int>>;

constexpr Colour kInk = gp::rgb(200, 10, 30);
constexpr Colour kPaper = gp::rgb(255, 255, 255);

// The pixels of `fb` that differ from the paper colour.
Pixels inked(const Framebuffer& fb) {
  Pixels p;
  for (int y = 0; y < fb.height(); ++y) {
    for (int x = 0; x < fb.width(); ++x) {
      if (fb.pixel(x, y) != kPaper) p.insert({x, y});
    }
  }
  return p;
}

Pixels drawn(int w, int h, float x1, float y1, float x2, float y2) {
  Framebuffer fb(w, h, kPaper);
  fb.line(x1, y1, x2, y2, kInk);
  return inked(fb);
}

__extension__ typedef __int128 Big;

Big floorDiv(Big a, Big b) {  // b > 0
  Big q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The rule, pixel by pixel: ends rounded to the nearest pixel (a half up); along the longer
// axis every whole coordinate between them gets the pixel nearest to the exact line (a half
// up); what lies inside the w x h area is kept. Only the columns (or rows) of the area are
// visited, so far ends cost nothing here either. Ends must stay within 2^60.
Pixels expected(int w, int h, double x1, double y1, double x2, double y2) {
  Big ax = Big(std::floor(x1 + 0.5)), ay = Big(std::floor(y1 + 0.5));
  Big bx = Big(std::floor(x2 + 0.5)), by = Big(std::floor(y2 + 0.5));
  bool steep = (by > ay ? by - ay : ay - by) > (bx > ax ? bx - ax : ax - bx);
  Big m0 = steep ? ay : ax, n0 = steep ? ax : ay, m1 = steep ? by : bx, n1 = steep ? bx : by;
  if (m1 < m0) {
    std::swap(m0, m1);
    std::swap(n0, n1);
  }
  const Big len = m1 - m0, d = n1 - n0;
  const int majorSize = steep ? h : w, minorSize = steep ? w : h;
  Pixels p;
  for (int m = 0; m < majorSize; ++m) {
    if (m < m0 || m > m1) continue;
    Big n = len == 0 ? n0 : n0 + floorDiv(2 * (m - m0) * d + len, 2 * len);
    if (n < 0 || n >= minorSize) continue;
    p.insert(steep ? std::make_pair(int(n), m) : std::make_pair(m, int(n)));
  }
  return p;
}

std::string show(const Pixels& p) {
  std::string s;
  for (auto [x, y] : p) s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  return s;
}

TEST(Framebuffer, LineDrawsBothEndsRoundedToTheNearestPixel) {
  struct Case {
    float x1, y1, x2, y2;
    Pixels pixels;
  };
  const Case cases[] = {
      {1, 1, 5, 3, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},  // ties go up
      {5, 3, 1, 1, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},  // the same either way
      {2, 2, 2, 2, {{2, 2}}},
      {1.4f, 1.6f, 1.4f, 1.6f, {{1, 2}}},
      {2.5f, 0.5f, 2.5f, 0.5f, {{3, 1}}},    // halves go up
      {2.49f, 0, 4.5f, 0, {{2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},   // ties go up
      {1, 0, 0, 4, {{1, 0}, {1, 1}, {1, 2}, {0, 3}, {0, 4}}},
      {-0.5f, 0, 1, 0, {{0, 0}, {1, 0}}},     // -0.5 rounds to 0
      {-0.51f, 0, 1, 0, {{0, 0}, {1, 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(drawn(8, 6, c.x1, c.y1, c.x2, c.y2)), show(c.pixels))
        << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST(Framebuffer, ClipsLinesReachingFarOut) {
  // Ends at y = 9999 (a line end that cannot be projected) and clearing lines to x = 1450.
  struct Case {
    float x1, y1, x2, y2;
  };
  const Case cases[] = {
      {100, 100, 300, 9999},     {300, 9999, 100, 100},   {-5000, 9999, 450, 200},
      {896, 0, 1450, 9999},      {2, 580, 1450, 580},     {2, 581, 1450, 581},
      {-9999, -9999, 9999, 9999}, {0, 9999, 896, 9999},  {450.5f, -9999, 451.5f, 9999},
      {-1e6f, 290.5f, 1e6f, 290.7f}, {120.3f, 9999, -40000, -12345}, {1450, 1010, 2, 2},
      {3e6f, 1e6f, -3e6f, -1e6f}, {8e8f, -7e8f, 1e8f, 5e8f},
  };
  for (const auto& c : cases) {
    Pixels got = drawn(897, 581, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(got, expected(897, 581, c.x1, c.y1, c.x2, c.y2))
        << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
  EXPECT_FALSE(drawn(897, 581, 100, 100, 300, 9999).empty());
  EXPECT_TRUE(drawn(897, 581, 0, 9999, 896, 9999).empty());
}

TEST(Framebuffer, ClearingLinesCoverExactlyTheirRows) {
  // The clearing loop: rows 2 .. 1010 from x = 2 to 1450.
  Framebuffer fb(897, 581, kPaper);
  for (int y = 2; y <= 1010; ++y) fb.line(2, float(y), 1450, float(y), kInk);
  for (int y : {0, 1, 2, 300, 580}) {
    for (int x : {0, 1, 2, 3, 500, 896}) {
      EXPECT_EQ(fb.pixel(x, y), (x >= 2 && y >= 2) ? kInk : kPaper) << x << "," << y;
    }
  }
  int inked = 0;
  for (int y = 0; y < fb.height(); ++y) {
    for (int x = 0; x < fb.width(); ++x) inked += fb.pixel(x, y) == kInk;
  }
  EXPECT_EQ(inked, 895 * 579);
}

TEST(Framebuffer, ClippedLineIsTheVisiblePartOfTheWholeLine) {
  // A 40 x 30 area seen as a window at (100, 80) of a 240 x 190 one that holds whole lines.
  const int w = 40, h = 30, ox = 100, oy = 80, bigW = 240, bigH = 190;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> eighths(-8 * 90, 8 * 130);  // coordinates in 1/8 px
  for (int n = 0; n < 2000; ++n) {
    float c[4];
    for (float& v : c) v = float(eighths(rng)) / 8;
    if (n % 5 == 0) c[1] = c[3];  // some level lines, some whose ends tie at a half
    Framebuffer small(w, h, kPaper), whole(bigW, bigH, kPaper), back(w, h, kPaper);
    small.line(c[0], c[1], c[2], c[3], kInk);
    back.line(c[2], c[3], c[0], c[1], kInk);
    whole.line(c[0] + ox, c[1] + oy, c[2] + ox, c[3] + oy, kInk);
    Pixels window;
    for (auto [x, y] : inked(whole)) {
      if (x >= ox && x < ox + w && y >= oy && y < oy + h) window.insert({x - ox, y - oy});
    }
    ASSERT_EQ(show(inked(small)), show(window))
        << c[0] << "," << c[1] << " - " << c[2] << "," << c[3];
    ASSERT_EQ(inked(back), inked(small)) << "drawn the other way";
    ASSERT_EQ(inked(whole), expected(bigW, bigH, c[0] + ox, c[1] + oy, c[2] + ox, c[3] + oy));
  }
}

TEST(Framebuffer, RandomFarLinesMatchTheRule) {
  // Ends anywhere out to 1e17: every pixel drawn is the rule's, and only those.
  std::mt19937 rng(777);
  std::uniform_real_distribution<double> unit(-1, 1);
  const double scales[] = {600, 1e4, 1e7, 1e9, 1e12, 1e17};
  for (int n = 0; n < 1500; ++n) {
    float c[4];
    for (float& v : c) v = float(450 + unit(rng) * scales[rng() % 6]);
    ASSERT_EQ(show(drawn(97, 61, c[0] - 400, c[1] - 250, c[2] - 400, c[3] - 250)),
              show(expected(97, 61, double(c[0] - 400), double(c[1] - 250), double(c[2] - 400),
                            double(c[3] - 250))))
        << c[0] - 400 << "," << c[1] - 250 << " - " << c[2] - 400 << "," << c[3] - 250;
  }
}

TEST(Framebuffer, LinesOutToFloatRangeDrawTheirVisiblePartExactly) {
  // One end near, the other far along a slope of a half less a tiny amount: the exact line
  // rounds every tie down, so a line rounded to the slope 1/2 would be wrong at odd steps.
  for (float a : {1e8f, 1e12f, 1e20f, 1e30f}) {
    Pixels up, down;
    for (int i = 0; i <= 886; ++i) {
      up.insert({10 + i, 20 + i / 2});
      down.insert({10 + i, 500 - (i + 1) / 2});
    }
    EXPECT_EQ(drawn(897, 581, 10, 20, a, a / 2), up) << a;
    EXPECT_EQ(drawn(897, 581, a, a / 2, 10, 20), up) << a;
    EXPECT_EQ(drawn(897, 581, 10, 500, a, -a / 2), down) << a;
    // The same steep, in a square area.
    Pixels steep;
    for (auto [x, y] : up) steep.insert({y, x});
    EXPECT_EQ(drawn(897, 897, 20, 10, a / 2, a), steep) << a;
  }
  // Steeper by less than a double can tell at this distance: rows are the major axis.
  Pixels nearDiagonal;
  for (int y = 300; y < 581; ++y) nearDiagonal.insert({200 + y, y});
  EXPECT_EQ(drawn(897, 581, 500, 300, 0x1p100f, 0x1p100f), nearDiagonal);
  // Both ends far, through the origin with slopes b / a.
  for (float k : {0x1p20f, 0x1p40f, 0x1p70f, 0x1p100f}) {
    for (auto [a, b] : {std::pair{1, 1}, {2, 1}, {7, 3}, {3, 7}, {50, 49}, {1, 0}, {5, 13}}) {
      Pixels want;
      for (int t = 0; t < 581; ++t) {
        int n = int(std::floor((2.0 * t * std::min(a, b) + std::max(a, b)) / (2.0 * std::max(a, b))));
        if (n >= 581) continue;
        want.insert(a >= b ? std::make_pair(t, n) : std::make_pair(n, t));
      }
      EXPECT_EQ(show(drawn(581, 581, -k * a, -k * b, 2 * k * a, 2 * k * b)), show(want))
          << k << " " << a << "/" << b;
    }
  }
}

TEST(Framebuffer, ALineSetsTheSamePixelsFromEitherEnd) {
  // What lets a line drawn the other way round count as a repeat: out to 2^120, where lines
  // are drawn exactly, both directions set the same pixels, clipped or not. One pair of
  // areas a size serves every case: each line is drawn in ink one way on the first and the
  // other way on the second, compared whole, and drawn again in paper, which takes each back
  // to blank as long as the two agree.
  std::mt19937 rng(4242);
  std::uniform_real_distribution<double> unit(-1, 1);
  const double scales[] = {8, 600, 1e4, 0x1p29, 0x1p52, 0x1p60, 1e20, 0x1p100, 0x1p119};
  const std::pair<int, int> areas[] = {{897, 581}, {61, 97}, {1, 7}};
  std::vector<std::pair<Framebuffer, Framebuffer>> pairs;
  for (auto [w, h] : areas) pairs.emplace_back(Framebuffer(w, h, kPaper), Framebuffer(w, h, kPaper));
  for (int n = 0; n < 3000; ++n) {
    const auto [w, h] = areas[n % 3];
    auto& [there, back] = pairs[n % 3];
    float c[4];
    for (float& v : c) v = float(w / 2.0 + unit(rng) * scales[rng() % 9]);
    if (n % 7 == 0) c[3] = c[1];  // level lines
    if (n % 11 == 0) c[2] = c[0] + (c[3] - c[1]);  // diagonals
    there.line(c[0], c[1], c[2], c[3], kInk);
    back.line(c[2], c[3], c[0], c[1], kInk);
    ASSERT_TRUE(there.pixels() == back.pixels())
        << show(inked(there)) << " against " << show(inked(back)) << " for " << c[0] << ","
        << c[1] << " - " << c[2] << "," << c[3] << " in " << w << " x " << h;
    there.line(c[0], c[1], c[2], c[3], kPaper);
    back.line(c[2], c[3], c[0], c[1], kPaper);
  }
}

// One step of what is done to a framebuffer.
struct Step {
  enum Kind { Line, Fill, Pixel, Picture, Resize } kind;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends; a fill's x, y, w, h; a pixel's x, y
  Colour colour = 0;
};

// What `steps` leave, each line drawn as if nothing had been drawn before it.
gp::Framebuffer::Pixels eachOnItsOwn(int w, int h, const std::vector<Step>& steps) {
  constexpr Colour kUnset = gp::rgb(1, 2, 3);
  Framebuffer fb(w, h, kPaper);
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::Line: {
        Framebuffer alone(w, h, kUnset);
        alone.line(s.x1, s.y1, s.x2, s.y2, s.colour);
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            if (alone.pixel(x, y) != kUnset) fb.setPixel(x, y, alone.pixel(x, y));
          }
        }
        break;
      }
      case Step::Fill: fb.fillRect(int(s.x1), int(s.y1), int(s.x2), int(s.y2), s.colour); break;
      case Step::Pixel: fb.setPixel(int(s.x1), int(s.y1), s.colour); break;
      case Step::Picture: fb.drawPicture(Framebuffer(w, h, s.colour)); break;
      case Step::Resize: fb.resize(w, h, s.colour); break;
    }
  }
  return fb.pixels();
}

TEST(Framebuffer, ALineRepeatedRightAfterItselfLeavesThePictureAsDrawingItAgainWould) {
  constexpr Colour kOther = gp::rgb(0, 90, 200);
  constexpr float big = 3e38f;
  const Step a{Step::Line, 1.2f, 2, 30.4f, 17}, aBack{Step::Line, 30.4f, 17, 1.2f, 2};
  const Step aNear{Step::Line, 0.6f, 1.5f, 29.5f, 17.4f};  // the same ends once rounded
  const Step cross{Step::Line, 16, 0, 16, 30, kOther};
  const Step far{Step::Line, -big, 5, big, 12}, farBack{Step::Line, big, 12, -big, 5};
  auto in = [](Step s, Colour c) {
    s.colour = c;
    return s;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool lastDrawn;  // the last line changed the picture's revision
  };
  const Case cases[] = {
      {"again", {in(a, kInk), in(a, kInk)}, false},
      {"the other way round", {in(a, kInk), in(aBack, kInk)}, false},
      {"ends that round alike", {in(a, kInk), in(aNear, kInk)}, false},
      {"in another colour", {in(a, kInk), in(a, kOther)}, true},
      {"after a line across it", {in(a, kInk), cross, in(a, kInk)}, true},
      {"after a fill over it", {in(a, kInk), {Step::Fill, 0, 0, 40, 30, kOther}, in(a, kInk)}, true},
      {"after a pixel on it", {in(a, kInk), {Step::Pixel, 1, 2, 0, 0, kOther}, in(a, kInk)}, true},
      {"after a picture", {in(a, kInk), {Step::Picture, 0, 0, 0, 0, kOther}, in(a, kInk)}, true},
      {"after a resize", {in(a, kInk), {Step::Resize, 0, 0, 0, 0, kOther}, in(a, kInk)}, true},
      {"twice after a line between", {in(a, kInk), cross, in(a, kInk), in(a, kInk)}, false},
      {"far out, again", {in(far, kInk), in(far, kInk)}, false},
      {"far out, the other way round", {in(far, kInk), in(farBack, kInk)}, true},
  };
  for (const Case& c : cases) {
    Framebuffer fb(40, 30, kPaper);
    std::uint64_t before = 0;
    for (const Step& s : c.steps) {
      before = fb.revision();
      switch (s.kind) {
        case Step::Line: fb.line(s.x1, s.y1, s.x2, s.y2, s.colour); break;
        case Step::Fill: fb.fillRect(int(s.x1), int(s.y1), int(s.x2), int(s.y2), s.colour); break;
        case Step::Pixel: fb.setPixel(int(s.x1), int(s.y1), s.colour); break;
        case Step::Picture: fb.drawPicture(Framebuffer(40, 30, s.colour)); break;
        case Step::Resize: fb.resize(40, 30, s.colour); break;
      }
    }
    EXPECT_TRUE(fb.pixels() == eachOnItsOwn(40, 30, c.steps)) << c.name;
    EXPECT_EQ(fb.revision() != before, c.lastDrawn) << c.name;
  }
}

TEST(Framebuffer, LinesBeyondTheExactRangeStayCheapAndSane) {
  const float big = 3e38f, inf = std::numeric_limits<float>::infinity();
  Pixels row, diagonal;
  for (int x = 0; x < 897; ++x) row.insert({x, 300});
  for (int i = 0; i < 581; ++i) diagonal.insert({i, i});
  EXPECT_EQ(drawn(897, 581, -big, 300, big, 300), row);
  EXPECT_EQ(drawn(897, 581, -big, -big, big, big), diagonal);
  EXPECT_EQ(drawn(897, 581, 0, 0, big, big), diagonal);
  EXPECT_TRUE(drawn(897, 581, -big, -big, -big, big).empty());
  // Whatever such a line draws lies in the area; the call must not crash or hang.
  drawn(897, 581, -big, big, big, -big / 3);
  drawn(897, 581, 1e37f, -big, -big, 1e36f);
  EXPECT_TRUE(drawn(897, 581, -big, 300, inf, 300).empty());
}

TEST(Framebuffer, NonFiniteCoordinatesDrawNothing) {
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  const float bad[] = {nan, inf, -inf};
  for (float b : bad) {
    for (int which = 0; which < 4; ++which) {
      float c[4] = {10, 10, 20, 20};
      c[which] = b;
      Framebuffer fb(30, 30, kPaper);
      auto before = fb.revision();
      fb.line(c[0], c[1], c[2], c[3], kInk);
      EXPECT_TRUE(inked(fb).empty()) << b << " at " << which;
      EXPECT_EQ(fb.revision(), before);
    }
  }
}

TEST(Framebuffer, PixelGetAndSet) {
  Framebuffer fb(4, 3, gp::rgb(1, 2, 3));
  EXPECT_EQ(fb.pixel(0, 0), gp::rgb(1, 2, 3));
  fb.setPixel(3, 2, gp::rgb(255, 0, 128));
  EXPECT_EQ(fb.pixel(3, 2), 255 + 128 * 65536);
  fb.setPixel(4, 0, 0);  // outside: ignored
  fb.setPixel(-1, 0, 0);
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {100000, 5}};
  for (auto [x, y] : outside) EXPECT_EQ(fb.pixel(x, y), -1) << x << "," << y;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      if (x != 3 || y != 2) {
        EXPECT_EQ(fb.pixel(x, y), gp::rgb(1, 2, 3));
      }
    }
  }
  Framebuffer empty;
  EXPECT_EQ(empty.pixel(0, 0), -1);
  empty.line(0, 0, 5, 5, kInk);  // no area: nothing to do
}

TEST(Framebuffer, FillRectIsClippedToTheArea) {
  Framebuffer fb(6, 4, kPaper);
  fb.fillRect(-3, -2, 5, 4, kInk);
  fb.fillRect(5, 3, 1000000, 1000000, kInk);
  fb.fillRect(2, 2, 0, 5, kInk);
  Pixels want = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {5, 3}};
  EXPECT_EQ(inked(fb), want);
  fb.fill(gp::rgb(9, 9, 9));
  EXPECT_EQ(fb.pixel(5, 3), gp::rgb(9, 9, 9));
}

TEST(Framebuffer, PictureShowsFromTheTopLeftCorner) {
  Framebuffer larger(10, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) larger.setPixel(x, y, gp::rgb(x, y, 7));
  }
  Framebuffer area(6, 4, kPaper);
  area.drawPicture(larger);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(area.pixel(x, y), gp::rgb(x, y, 7)) << x << "," << y;
  }
  Framebuffer smaller(3, 2, kInk);
  area.drawPicture(smaller);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(area.pixel(x, y), x < 3 && y < 2 ? kInk : gp::rgb(x, y, 7)) << x << "," << y;
    }
  }
  // Lines drawn afterwards go over the picture.
  area.line(0, 3, 5, 3, kPaper);
  EXPECT_EQ(area.pixel(4, 3), kPaper);
}

}  // namespace
