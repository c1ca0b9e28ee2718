// The farthest-first solid painters, the side shading and the single-face painters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "paint_fixture.h"
#include "render/render.h"
#include "render/variants.h"
#include "scene/scene.h"

namespace {

using gptest::colourRuns;
using gptest::Lines;
using Runs = std::vector<std::pair<long, int>>;
using Scene = gptest::PaintScene;
using Painter = void (*)(gp::Engine&);

constexpr long kWhite = gp::rgb(255, 255, 255);
constexpr int kFaceLines = 2 * 1801;

struct PainterCase {
  const char* name;
  Painter run;
};
const PainterCase kVariants[] = {{"hidpaintmax", gp::hidpaintmax},
                                 {"hidpaintmean", gp::hidpaintmean}};

// Moves corner k (0..3 for a..d) of `face` to x = `x` (its distance from the eye).
void moveCorner(Scene& sc, int face, int k, double x) {
  const gp::SceneStore& s = sc.s();
  const double corners[4] = {s.facea[face], s.faceb[face], s.facec[face], s.faced[face]};
  sc.s().xw[static_cast<int>(corners[k])] = x;
}

void expectLine(const gp::RecordingCanvas::Line& l, float x1, float y1, float x2, float y2,
                long colour, const std::string& what) {
  EXPECT_EQ((std::vector<float>{l.x1, l.y1, l.x2, l.y2}), (std::vector<float>{x1, y1, x2, y2}))
      << what;
  EXPECT_EQ(l.colour, colour) << what;
}

}  // namespace

TEST(SideShade, SideCodeByKindAndTurns) {
  struct Case {
    double kind, turns, before, side;
  } cases[] = {
      // Upright sides: each quarter turn takes 1 to 4, 2 to 1, 3 to 2 and 4 to 3.
      {1, 0, 0, 1}, {1, 1, 0, 4}, {1, 2, 0, 3}, {1, 3, 0, 2},
      {2, 0, 0, 2}, {2, 1, 0, 1}, {2, 2, 0, 4}, {2, 3, 0, 3},
      {3, 1, 0, 2}, {3, 2, 0, 1}, {4, 3, 0, 1}, {4, 0, 0, 4},
      // Bottom and top whatever the turns.
      {5, 0, 0, 5}, {5, 3, 2, 5}, {6, 1, 0, 6}, {6, 9, 4, 6}, {6, -1, 0, 6},
      // Any other kind or turn count keeps the side code.
      {0, 0, 3, 3}, {7, 1, 2, 2}, {-1, 0, 0, 0}, {2.5, 0, 1, 1},
      {2, 4, 3, 3}, {2, -1, 0, 0}, {2, 1.5, 2, 2}, {1, 90, 0, 0},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.face(5, 10, 50);
    sc.s().facekind[5] = c.kind;
    sc.s().faceside[5] = c.before;
    sc.p->place.faceclassa = sc.p->place.faceclassb = 99;  // no shading
    gp::sideshade(sc.p->engine(), 5, c.turns);
    EXPECT_EQ(sc.s().faceside[5], c.side) << "kind " << c.kind << " turns " << c.turns;
    EXPECT_EQ(sc.s().facecol[5], 50) << "kind " << c.kind << " turns " << c.turns;
  }
}

TEST(SideShade, FaceClassesShadeTheStoredColour) {
  struct Case {
    double kind, classa, classb, colour;
  } cases[] = {
      {6, 6, 4, 119},  // a top face with class a 6: one lower
      {4, 6, 4, 121},  // side 4 with class b 4: one higher
      {3, 6, 4, 120},  // neither class
      {2, 2, 2, 120},  // both classes equal the side: minus one, then plus one
      {5, 0, 0, 120},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.face(1, 10, 120);
    sc.s().facekind[1] = c.kind;
    sc.p->place.faceclassa = c.classa;
    sc.p->place.faceclassb = c.classb;
    gp::sideshade(sc.p->engine(), 1, 0);
    EXPECT_EQ(sc.s().facecol[1], c.colour) << c.kind << " " << c.classa << " " << c.classb;
    EXPECT_EQ(sc.p->paint.hatchcol, c.colour) << c.kind;
  }
}

TEST(FarthestFirstPainters, EveryFaceOnceFarthestFirstIn3602Lines) {
  // Faces in slots 1..6 and 4001..4006; colour = distance.
  const std::pair<int, double> faces[] = {{1, 15},    {2, 45},    {3, 25},    {4, 65},
                                          {5, 35},    {6, 55},    {4001, 10}, {4002, 40},
                                          {4003, 20}, {4004, 60}, {4005, 30}, {4006, 50}};
  for (const auto& v : kVariants) {
    Scene sc;
    for (const auto& [slot, dist] : faces) sc.face(slot, dist, dist);
    v.run(sc.p->engine());
    const Runs expected = {{65, kFaceLines}, {60, kFaceLines}, {55, kFaceLines},
                           {50, kFaceLines}, {45, kFaceLines}, {40, kFaceLines},
                           {35, kFaceLines}, {30, kFaceLines}, {25, kFaceLines},
                           {20, kFaceLines}, {15, kFaceLines}, {10, kFaceLines}};
    EXPECT_EQ(colourRuns(sc.rec.lines), expected) << v.name;
    for (const auto& [slot, dist] : faces) EXPECT_EQ(sc.p->paint.depthkey[slot], 0) << v.name;
  }
}

TEST(FarthestFirstPainters, OrderByFarthestCornerOrByMean) {
  // A: nearest corner 10, one corner 60 away (mean 22.5); B and its twin E: all about 50;
  // C: one corner 5 away, the others 40 (mean 31.3); D: at the eye, key 0, never ranked.
  auto scene = [](Scene& sc) {
    sc.face(1, 10, 11);  // A
    moveCorner(sc, 1, 3, 60);
    sc.face(2, 50, 12);  // B
    sc.face(3, 40, 13);  // C
    moveCorner(sc, 3, 0, 5);
    sc.face(4, 0, 14);  // D
    for (int k = 0; k < 4; ++k) sc.s().yw[13 + k] = sc.s().zw[13 + k] = 0;
    sc.face(5, 50, 15);  // E, keys equal to B's
  };
  const auto n = kFaceLines;
  struct Case {
    const char* name;
    Painter run;
    Runs runs;
  } cases[] = {
      {"hidpaintmax", gp::hidpaintmax, {{11, n}, {12, n}, {15, n}, {13, n}, {14, n}}},
      {"hidpaintmean", gp::hidpaintmean, {{12, n}, {15, n}, {13, n}, {11, n}, {14, n}}},
      // The nearest-corner painter on the same faces, for contrast: equal keys the other way.
      {"hidpaint", gp::hidpaint, {{15, 402}, {12, 402}, {11, 402}, {13, 402}, {14, 402}}},
  };
  for (const auto& c : cases) {
    Scene sc;
    scene(sc);
    c.run(sc.p->engine());
    EXPECT_EQ(colourRuns(sc.rec.lines), c.runs) << c.name;
  }
}

TEST(FarthestFirstPainters, EachFaceShadedByItsOwnSideAndTurn) {
  // Class a 6, class b 4: the top one lower, a side-1 face turned once (side 4) one higher,
  // a side-4 face turned once (side 3) unchanged.
  for (const auto& v : kVariants) {
    Scene sc;
    sc.face(1, 30, 100);
    sc.s().facekind[1] = 6;
    sc.face(2, 20, 110);
    sc.s().facekind[2] = 1;
    sc.s().faceturn[2] = 1;
    sc.face(3, 10, 120);
    sc.s().facekind[3] = 4;
    sc.s().faceturn[3] = 1;
    sc.p->place.faceclassa = 6;
    sc.p->place.faceclassb = 4;
    sc.p->place.orientangle = 90;  // plays no part here
    v.run(sc.p->engine());
    const Runs expected = {{99, kFaceLines}, {111, kFaceLines}, {120, kFaceLines}};
    EXPECT_EQ(colourRuns(sc.rec.lines), expected) << v.name;
    EXPECT_EQ(sc.s().facecol[1], 99) << v.name;
    EXPECT_EQ(sc.s().facecol[2], 111) << v.name;
    EXPECT_EQ(sc.s().faceside[2], 4) << v.name;
    EXPECT_EQ(sc.s().faceside[3], 3) << v.name;
  }
}

TEST(FarthestFirstPainters, ShadedOutOfThePaletteIsKeptButNotDrawnAndReportedOnce) {
  for (const auto& v : kVariants) {
    Scene sc;
    sc.face(1, 30, 256);  // raised to 257
    sc.face(2, 20, 0);    // lowered to -1
    sc.face(3, 10, 7);
    for (int f = 1; f <= 3; ++f) sc.s().facekind[f] = 5;
    sc.s().facekind[2] = 6;
    sc.p->place.faceclassa = 6;
    sc.p->place.faceclassb = 5;
    v.run(sc.p->engine());
    const Runs expected = {{8, kFaceLines}};
    EXPECT_EQ(colourRuns(sc.rec.lines), expected) << v.name;
    EXPECT_EQ(sc.s().facecol[1], 257) << v.name;
    EXPECT_EQ(sc.s().facecol[2], -1) << v.name;
    EXPECT_EQ(sc.p->report.messages().size(), 1u) << v.name;
  }
}

TEST(FarthestFirstPainters, CornerOutsideThePointSlotsRefusesThePaint) {
  for (const auto& v : kVariants) {
    Scene sc;
    sc.face(1, 10, 5);
    sc.face(4002, 20, 6);
    sc.s().facekind[1] = 6;
    sc.p->place.faceclassa = 6;
    sc.s().facec[4002] = -3;
    v.run(sc.p->engine());
    EXPECT_TRUE(sc.rec.lines.empty()) << v.name;
    EXPECT_EQ(sc.s().facecol[1], 5) << v.name;
    EXPECT_EQ(sc.s().faceside[1], 0) << v.name;
    ASSERT_EQ(sc.p->report.messages().size(), 1u) << v.name;
    EXPECT_NE(sc.p->report.messages()[0].find("face 4002"), std::string::npos) << v.name;
  }
}

// The single-face painters on face 1 of the paint scene: a = (100,100), b = (200,100),
// c = (100,200), d = (200,200) on the screen.
TEST(SingleFace, HatchAndPaintDrawBothPassesOutlineOnePassAndFourSides) {
  for (Painter run : {gp::hatchface, gp::paintface}) {
    Scene sc;
    sc.face(1, 10, 30);
    sc.s().facenum = 1;
    run(sc.p->engine());
    const auto& l = sc.rec.lines;
    ASSERT_EQ(l.size(), 3602u);
    EXPECT_EQ(colourRuns(l), (Runs{{30, 3602}}));
    expectLine(l[0], 100, 100, 200, 100, 30, "pass 1 starts on a-b");
    expectLine(l[900], 100, 150, 200, 150, 30, "pass 1 halfway");
    expectLine(l[1800], 100, 200, 200, 200, 30, "pass 1 ends on c-d");
    expectLine(l[1801], 100, 100, 100, 200, 30, "pass 2 starts on a-c");
    expectLine(l[3601], 200, 100, 200, 200, 30, "pass 2 ends on b-d");
  }
  Scene sc;
  sc.face(1, 10, 30);
  sc.s().facenum = 1;
  sc.s().framing1[1] = 4;  // plays no part in an outline
  gp::outlineface(sc.p->engine());
  const auto& l = sc.rec.lines;
  ASSERT_EQ(l.size(), 1205u);
  EXPECT_EQ(colourRuns(l), (Runs{{kWhite, 1201}, {0, 4}}));
  expectLine(l[0], 100, 100, 200, 100, kWhite, "first white line on a-b");
  expectLine(l[600], 100, 150, 200, 150, kWhite, "halfway");
  expectLine(l[1200], 100, 200, 200, 200, kWhite, "last white line on c-d");
  expectLine(l[1201], 100, 100, 200, 100, 0, "a-b");
  expectLine(l[1202], 100, 200, 200, 200, 0, "c-d");
  expectLine(l[1203], 100, 100, 100, 200, 0, "a-c");
  expectLine(l[1204], 200, 100, 200, 200, 0, "b-d");
  EXPECT_EQ(sc.s().facecol[1], 30);
  EXPECT_EQ(sc.s().faceside[1], 0);
}

TEST(SingleFace, TurnsFromTheOrientationOrFromTheFace) {
  struct Case {
    Painter run;
    double orient, turn, kind, side;
  } cases[] = {
      {gp::hatchface, 90, 3, 2, 1},  {gp::hatchface, 270, 1, 2, 3},
      {gp::hatchface, 0, 3, 2, 2},   {gp::hatchface, 180, 0, 2, 4},
      {gp::hatchface, 45, 0, 2, 0},  {gp::hatchface, 1.5708, 0, 2, 0},
      {gp::hatchface, 90, 0, 6, 6},  {gp::paintface, 270, 1, 2, 1},
      {gp::paintface, 90, 3, 2, 3},  {gp::paintface, 0, 0, 6, 6},
      {gp::paintface, 0, 2, 5, 5},   {gp::paintface, 0, 4, 2, 0},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.face(3, 10, 60);
    sc.s().facenum = 3;
    sc.s().facekind[3] = c.kind;
    sc.s().faceturn[3] = c.turn;
    sc.p->place.orientangle = c.orient;
    sc.p->place.faceclassa = c.side;  // the side found is drawn one lower
    sc.p->place.faceclassb = 9;
    c.run(sc.p->engine());
    const std::string what = std::string(c.run == gp::hatchface ? "hatchface" : "paintface") +
                             " orient " + std::to_string(c.orient) + " turn " +
                             std::to_string(c.turn) + " kind " + std::to_string(c.kind);
    EXPECT_EQ(sc.s().faceside[3], c.side) << what;
    EXPECT_EQ(colourRuns(sc.rec.lines), (Runs{{59, 3602}})) << what;
  }
}

TEST(SingleFace, HatchingTwiceShadesTwice) {
  Scene sc;
  sc.face(2, 10, 120);
  sc.s().facenum = 2;
  sc.s().facekind[2] = 6;
  sc.p->place.faceclassa = 6;
  sc.p->place.faceclassb = 4;
  gp::hatchface(sc.p->engine());
  gp::hatchface(sc.p->engine());
  EXPECT_EQ(colourRuns(sc.rec.lines), (Runs{{119, 3602}, {118, 3602}}));
  EXPECT_EQ(sc.s().facecol[2], 118);
}

TEST(SingleFace, FaceNumberRoundedHalfToEven) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {2.4999, 2}, {3.6, 4}};
  for (const auto& [number, face] : cases) {
    for (Painter run : {gp::hatchface, gp::paintface, gp::outlineface}) {
      Scene sc;
      sc.face(2, 10, 2);
      sc.face(4, 10, 4);
      sc.s().sx[static_cast<int>(sc.s().facea[4])] = 50;  // tells face 4 from face 2
      sc.s().facenum = number;
      run(sc.p->engine());
      ASSERT_FALSE(sc.rec.lines.empty()) << number;
      EXPECT_EQ(sc.rec.lines[0].x1, face == 4 ? 50 : 100) << number;
      EXPECT_EQ(sc.s().facenum, number);
    }
  }
}

TEST(SingleFace, RefusedFaceNumberOrCornerIsReportedAndChangesNothing) {
  struct Case {
    double facenum;
    double cornerb;  // of face 3
    const char* message;
  } cases[] = {
      {-1, 10, "face -1"},       {10001, 10, "face 10001"}, {-0.6, 10, "face -0.6"},
      {3, 10001, "face 3"},      {3, -1, "face 3"},         {3, 10000.6, "face 3"},
  };
  for (const auto& c : cases) {
    for (Painter run : {gp::hatchface, gp::paintface, gp::outlineface}) {
      Scene sc;
      sc.face(3, 10, 40);
      sc.s().faceb[3] = c.cornerb;
      sc.s().facekind[3] = 6;
      sc.s().framing1[3] = 2;
      sc.p->place.faceclassa = 6;
      sc.p->paint.hatchcol = 77;
      sc.s().facenum = c.facenum;
      run(sc.p->engine());
      EXPECT_TRUE(sc.rec.lines.empty()) << c.message;
      EXPECT_EQ(sc.s().facecol[3], 40) << c.message;
      EXPECT_EQ(sc.s().faceside[3], 0) << c.message;
      EXPECT_EQ(sc.p->paint.hatchcol, 77) << c.message;
      EXPECT_EQ(sc.s().grplast[11], 0) << c.message;
      ASSERT_EQ(sc.p->report.messages().size(), 1u) << c.message;
      EXPECT_NE(sc.p->report.messages()[0].find(c.message), std::string::npos)
          << sc.p->report.messages()[0];
    }
  }
}

TEST(SingleFace, ShadedOutOfThePaletteIsKeptButNotDrawnAndReportedOnce) {
  for (Painter run : {gp::hatchface, gp::paintface}) {
    Scene sc;
    sc.face(1, 10, 256);
    sc.s().facenum = 1;
    sc.s().facekind[1] = 5;
    sc.s().framing1[1] = sc.s().framing2[1] = 1;  // framing in 258 is skipped as well
    sc.p->place.faceclassb = 5;
    run(sc.p->engine());
    EXPECT_TRUE(sc.rec.lines.empty());
    EXPECT_EQ(sc.s().facecol[1], 257);
    EXPECT_EQ(sc.p->report.messages().size(), 1u);
  }
}

// A small element whose face 1 (kind 1, framed 2 by 1) stands facing the eye and face 2
// (kind 6) lies behind it, painted as wireframe from a real view.
namespace {

struct FramedElement {
  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;

  FramedElement() {
    dir.write("datah/st-box.txt",
              gptest::boxElement("1,1,2,3,4,1,10\r\n2,5,6,7,8,6,20\r\n", "1,2\r\n", "1,1\r\n"));
    p->tarvel().viewport.setTap(&rec);
    gptest::placeBox(*p);
    EXPECT_TRUE(p->report.messages().empty());
    rec.lines.clear();
    // Face 1 of a cube turned once: side 4.
    p->scene.faceturn[1] = 1;
    p->place.faceclassa = 6;
    p->place.faceclassb = 4;
  }
};

}  // namespace

TEST(FramedShading, RaisedFaceIsHatchedOneUpAndFramedTwoUp) {
  // Set 1 of count 2: closing edge and two lines; set 2 of count 1: closing edge and one line.
  {
    FramedElement fe;
    fe.p->scene.facenum = 1;
    gp::paintface(fe.p->engine());
    EXPECT_EQ(colourRuns(fe.rec.lines), (Runs{{256 * 11, 3602}, {256 * 12, 5}}));
    EXPECT_EQ(fe.p->scene.facecol[1], 11);
  }
  for (const auto& v : kVariants) {
    FramedElement fe;
    v.run(fe.p->engine());
    // The top face behind, one lower and unframed, then the raised face in front.
    EXPECT_EQ(colourRuns(fe.rec.lines), (Runs{{256 * 19, 3602}, {256 * 11, 3602}, {256 * 12, 5}}))
        << v.name;
    EXPECT_EQ(fe.p->scene.facecol[1], 11) << v.name;
    EXPECT_EQ(fe.p->scene.facecol[2], 19) << v.name;
  }
}
