#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "paint_fixture.h"
#include "render/render.h"

namespace {

using Renderer = void (*)(gp::Engine&);

constexpr long kWhite = gp::rgb(255, 255, 255);
constexpr int kLinesPerFace = 2 * 1801 + 4;

// Faces of one scene, each at its own place on the screen so that the drawing tells them
// apart: face slot `slot` has its corner a at x = `screenX`.
struct HiddenLineScene : gptest::PaintScene {
  void face(int slot, double dist, int screenX) {
    PaintScene::face(slot, dist, 5);
    const int a = static_cast<int>(s().facea[slot]);
    for (int k = 0; k < 4; ++k) s().sx[a + k] += screenX - 100;
  }
  // The screen x of corner a of every face, in the order the faces were painted.
  std::vector<float> paintedOrder() const {
    std::vector<float> xs;
    for (std::size_t i = 0; i < rec.lines.size(); i += kLinesPerFace) xs.push_back(rec.lines[i].x1);
    return xs;
  }
};

struct RendererCase {
  const char* name;
  Renderer run;
  double facenumAfter;
};
const RendererCase kRenderers[] = {
    {"hidlinemin", gp::hidlinemin, 0},
    {"hidlinemax", gp::hidlinemax, 1},
    {"hidlinemean", gp::hidlinemean, 1},
};

}  // namespace

TEST(HiddenLine, EveryFaceFarthestFirstWhiteThenFourBlackSides) {
  // Twelve faces in two slot ranges; the screen x of a face is its distance.
  const std::pair<int, int> faces[] = {{1, 150}, {2, 450}, {3, 250}, {4, 650}, {5, 350},
                                       {6, 550}, {4001, 100}, {4002, 400}, {4003, 200},
                                       {4004, 600}, {4005, 300}, {4006, 500}};
  for (const auto& r : kRenderers) {
    HiddenLineScene sc;
    for (const auto& [slot, x] : faces) sc.face(slot, x, x);
    sc.s().facecol[3] = 17;
    r.run(sc.p->engine());
    ASSERT_EQ(sc.rec.lines.size(), 12u * kLinesPerFace) << r.name;
    const std::vector<float> expected = {650, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100};
    EXPECT_EQ(sc.paintedOrder(), expected) << r.name;
    // One face: 1801 + 1801 white lines, then a-b, c-d, a-c, b-d in black.
    const auto& l = sc.rec.lines;
    for (int i = 0; i < 2 * 1801; ++i) ASSERT_EQ(l[i].colour, kWhite) << r.name << " " << i;
    const float x = 650;
    const float sides[4][4] = {{x, 100, x + 100, 100}, {x, 200, x + 100, 200},
                               {x, 100, x, 200}, {x + 100, 100, x + 100, 200}};
    for (int k = 0; k < 4; ++k) {
      const auto& side = l[2 * 1801 + k];
      EXPECT_EQ(side.colour, 0) << r.name << " side " << k;
      EXPECT_EQ((std::vector<float>{side.x1, side.y1, side.x2, side.y2}),
                (std::vector<float>(sides[k], sides[k] + 4)))
          << r.name << " side " << k;
    }
    EXPECT_EQ(sc.p->scene.facenum, r.facenumAfter) << r.name;
    EXPECT_EQ(sc.s().facecol[3], 17) << r.name;  // no face colour changes
  }
}

TEST(HiddenLine, EqualKeysPaintTheLowerSlotLastOnlyWhenNearestFirst) {
  for (const auto& r : kRenderers) {
    HiddenLineScene sc;
    sc.face(7, 50, 300);
    sc.face(3, 50, 100);
    r.run(sc.p->engine());
    const std::vector<float> lowerLast = {300, 100}, lowerFirst = {100, 300};
    EXPECT_EQ(sc.paintedOrder(), r.run == gp::hidlinemin ? lowerLast : lowerFirst) << r.name;
  }
}

TEST(HiddenLine, KeysOutsideTheBoundsAreStillPaintedOnce) {
  for (const auto& r : kRenderers) {
    HiddenLineScene sc;
    sc.face(1, 0, 100);
    for (int k = 1; k <= 4; ++k) sc.s().yw[k] = sc.s().zw[k] = 0;  // at the eye: key 0
    sc.face(2, 2000000, 200);
    sc.face(3, 40, 300);
    // Face 1 is never ranked farthest first, face 2 never nearest first; each still comes
    // once, after the ranked faces of its order.
    r.run(sc.p->engine());
    const std::vector<float> expected = {200, 300, 100};
    EXPECT_EQ(sc.paintedOrder(), expected) << r.name;
  }
}

TEST(HiddenLine, NearerFaceCoversTheOutlineBehindIt) {
  HiddenLineScene sc;
  sc.face(1, 10, 100);  // near: (100,100)..(200,200)
  sc.face(2, 20, 150);  // far: (150,100)..(250,200), its left side at x = 150
  gp::hidlinemin(sc.p->engine());
  const auto& img = sc.p->tarvel().viewport.image;
  EXPECT_EQ(img.pixel(150, 150), kWhite);  // the far face's left side, covered
  EXPECT_EQ(img.pixel(250, 150), 0);       // its right side, in the open
  EXPECT_EQ(img.pixel(200, 150), 0);       // the near face's right side
}

TEST(HiddenLine, CornerOutsideThePointSlotsRefusesTheRun) {
  for (const auto& r : kRenderers) {
    HiddenLineScene sc;
    sc.face(1, 10, 100);
    sc.s().faced[1] = -1;
    sc.s().facenum = 9;
    r.run(sc.p->engine());
    EXPECT_TRUE(sc.rec.lines.empty()) << r.name;
    EXPECT_EQ(sc.p->report.messages().size(), 1u) << r.name;
    EXPECT_EQ(sc.s().facenum, 9) << r.name;
  }
}
