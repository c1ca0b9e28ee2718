/*
 * Checks the solid paint: hidpaint ranks faces by their nearest corner, hatches each one as two
 * passes of lines between opposite sides, and follows a face with its framing lines, reporting bad
 * colours, corners and counts. Most cases build a PaintScene, whose face(slot, distance, colour)
 * calls set up faces, then compare what its recording canvas took, often as colour runs. The
 * framing cases use FramedFace, a projected face whose wire edges linegroups has already drawn,
 * and compare the framing lines with the corners' screen positions or with what projectline makes
 * of the same 3-D segment. Line counts rest on steps + 1 lines per pass, so the default 200 steps
 * gives 402.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "program.h"
#include "render/painter.h"
#include "render/projection.h"
#include "render/render.h"
#include "paint_fixture.h"
#include "scene/scene.h"
#include "testutil.h"

namespace {

using gptest::colourRuns;
using gptest::Lines;
using Scene = gptest::PaintScene;

}  // namespace

// Expects 200 hatch steps by default and 400 for panel types 19, 20 and 21. It expects 1500 for
// the exact kind "roof" or for roofs1.txt, roofs2.txt or roofs3.txt in either design slot. The
// panel type wins: type 20 with kind roof, or type 21 with roofs2.txt, still gives 400. Names are
// matched whole and by case, so "Roof", "Roofs3.txt" and "roo" give 200, as do 20.5 and 37.
TEST(SolidPaint, HatchStepsByPanelTypeElementKindAndDesignFiles) {
  struct Case {
    double paneltype;
    const char* kind;
    const char* file1;
    const char* file2;
    int steps;
  } cases[] = {
      {0, "girder", "", "", 200},           {37, "panel", "", "", 200},
      {19, "panel", "", "", 400},           {20, "roof", "", "", 400},
      {21, "girder", "roofs2.txt", "", 400}, {0, "roof", "", "", 1500},
      {0, "girder", "roofs3.txt", "", 1500}, {0, "panel", "", "roofs1.txt", 1500},
      {0, "girder", "Roofs3.txt", "", 200},  {0, "girder", "roo", "", 200},
      {0, "Roof", "", "", 200},              {20.5, "girder", "", "", 200},
  };
  for (const auto& c : cases) {
    Scene sc;
    sc.face(1, 10, 7);
    sc.p->place.paneltype = c.paneltype;
    sc.p->place.elementkind = c.kind;
    sc.p->reader.designfile1 = c.file1;
    sc.p->reader.designfile2 = c.file2;
    // Each case paints once on a fresh scene, so the recorded lines are this case's hatch alone.
    gp::hidpaint(sc.p->engine());
    // Two passes of steps + 1 lines each: 200 steps gives 2 * 201 = 402.
    EXPECT_EQ(sc.rec.lines.size(), static_cast<std::size_t>(2 * (c.steps + 1)))
        << c.paneltype << " " << c.kind << " " << c.file1 << " " << c.file2;
  }
}

// Calls hatchquad directly on screen corners held in point slots 1 to 4. Palette entry 3 is set,
// so every line it draws reports colour 256.
TEST(SolidPaint, HatchPassesRunBetweenOppositeSides) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  p->scene.palg[3] = 1;
  const double pts[4][2] = {{10, 20}, {110, 30}, {0, 220}, {130, 200}};  // a, b, c, d
  for (int k = 0; k < 4; ++k) {
    p->scene.sx[k + 1] = pts[k][0];
    p->scene.sy[k + 1] = pts[k][1];
  }
  // With 4 steps the call draws 2 * (4 + 1) = 10 lines: indices 0 to 4 run from a-b to c-d, then 5
  // to 9 from a-c to b-d.
  ASSERT_TRUE(gp::hatchquad(p->engine(), 1, 2, 3, 4, 4, 3));
  ASSERT_EQ(rec.lines.size(), 10u);
  auto expectLine = [&](std::size_t i, double x1, double y1, double x2, double y2) {
    EXPECT_FLOAT_EQ(rec.lines[i].x1, x1) << i;
    EXPECT_FLOAT_EQ(rec.lines[i].y1, y1) << i;
    EXPECT_FLOAT_EQ(rec.lines[i].x2, x2) << i;
    EXPECT_FLOAT_EQ(rec.lines[i].y2, y2) << i;
    EXPECT_EQ(rec.lines[i].colour, 256) << i;
  };
  expectLine(0, 10, 20, 110, 30);      // a-b
  // Index 2 is k = 2 of 4. The start is (10 + 0) / 2, (20 + 220) / 2 = (5, 120) and the end is
  // (110 + 130) / 2, (30 + 200) / 2 = (120, 115).
  expectLine(2, 5, 120, 120, 115);     // halfway from a-b to c-d
  expectLine(4, 0, 220, 130, 200);     // c-d
  expectLine(5, 10, 20, 0, 220);       // a-c
  // Index 6 is the second pass at k = 1 of 4. The start is a + (b - a) / 4 = (35, 22.5) and the
  // end is c + (d - c) / 4 = (32.5, 215).
  expectLine(6, 35, 22.5, 32.5, 215);  // a quarter of the way from a-c to b-d
  expectLine(9, 110, 30, 130, 200);    // b-d
  // Colour 257 lies outside the palette: the call returns false and adds no line to the 10 already
  // recorded.
  EXPECT_FALSE(gp::hatchquad(p->engine(), 1, 2, 3, 4, 4, 257));
  EXPECT_EQ(rec.lines.size(), 10u);
}

// Faces at 30, 10, 20 and 20 are painted far to near. paintorder lists slots nearest first (2, 3,
// 4, 1) and is painted in reverse, so tied slot 3 is painted after slot 4. After the paint every
// depthkey holds 2000000.
TEST(SolidPaint, FacesArePaintedFarToNearAndTiesGoToTheLowerSlotLast) {
  Scene sc;
  sc.face(1, 30, 11);
  sc.face(2, 10, 12);
  sc.face(3, 20, 13);
  sc.face(4, 20, 14);  // as near as slot 3: slot 3 gets the lower position, painted after
  gp::hidpaint(sc.p->engine());
  const std::vector<std::pair<long, int>> expected = {{11, 402}, {14, 402}, {13, 402}, {12, 402}};
  EXPECT_EQ(colourRuns(sc.rec.lines), expected);
  EXPECT_EQ(sc.p->paint.paintorder[1], 2);
  EXPECT_EQ(sc.p->paint.paintorder[2], 3);
  EXPECT_EQ(sc.p->paint.paintorder[3], 4);
  EXPECT_EQ(sc.p->paint.paintorder[4], 1);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(sc.p->paint.depthkey[f], 2000000) << f;
}

TEST(SolidPaint, DepthKeyIsTheNearestCorner) {
  Scene sc;
  sc.face(1, 10, 21);
  sc.face(2, 12, 22);
  // Face 2 gets one corner nearer than any of face 1's.
  sc.s().xw[static_cast<int>(sc.s().faced[2])] = 5;
  gp::hidpaint(sc.p->engine());
  const std::vector<std::pair<long, int>> expected = {{21, 402}, {22, 402}};
  EXPECT_EQ(colourRuns(sc.rec.lines), expected);
  // distd[2] is the length of (5, 1, 1): corner d's other two coordinates add 1 each. That is
  // below face 1's 10, so face 2 is painted last.
  EXPECT_DOUBLE_EQ(sc.p->paint.distd[2], std::sqrt(25.0 + 1 + 1));
  EXPECT_DOUBLE_EQ(sc.p->paint.dista[1], 10);
}

// Faces held only in slots 4001 to 4006 get no painted position, so not one hatch line reaches the
// canvas.
TEST(SolidPaint, OnlyFacesAboveSlot100PaintNothing) {
  Scene sc;
  for (int f = 4001; f <= 4006; ++f) sc.face(f, f - 4000, 5);
  gp::hidpaint(sc.p->engine());
  EXPECT_TRUE(sc.rec.lines.empty());
}

// Twelve faces, slots 1 to 6 and 4001 to 4006, each coloured by its distance. Only six are
// painted: the six nearest across both ranges (10 to 35), drawn far to near.
TEST(SolidPaint, CubeFacesCompeteForThePaintedPositions) {
  Scene sc;
  const std::pair<int, double> faces[] = {{1, 15},    {2, 45},    {3, 25},    {4, 65},
                                          {5, 35},    {6, 55},    {4001, 10}, {4002, 40},
                                          {4003, 20}, {4004, 60}, {4005, 30}, {4006, 50}};
  for (const auto& [slot, dist] : faces) sc.face(slot, dist, dist);  // colour = distance
  gp::hidpaint(sc.p->engine());
  const std::vector<std::pair<long, int>> expected = {{35, 402}, {30, 402}, {25, 402},
                                                      {20, 402}, {15, 402}, {10, 402}};
  EXPECT_EQ(colourRuns(sc.rec.lines), expected);
}

// Faces whose nearest corner is at or beyond 1000000 are not ranked but still take a position
// after the ranked ones. The positions become slots 1, 4, 2 and 3, replacing the stale 1s.
TEST(SolidPaint, FarawayFacesKeepOnePositionEach) {
  Scene sc;
  sc.face(1, 10, 31);
  sc.face(2, 2000000, 32);  // nearest corner two million units away: never ranked
  sc.face(3, 1000000, 33);  // exactly at the bound: never ranked either
  sc.face(4, 20, 34);
  // Positions left over from an earlier paint.
  for (int j = 1; j <= 4; ++j) sc.p->paint.paintorder[j] = 1;
  gp::hidpaint(sc.p->engine());
  // Ranked faces nearest first, then the faraway ones in slot order: painted in reverse.
  const std::vector<std::pair<long, int>> expected = {{33, 402}, {32, 402}, {34, 402}, {31, 402}};
  EXPECT_EQ(colourRuns(sc.rec.lines), expected);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(sc.p->paint.depthkey[f], 2000000) << f;
}

// With a face in slot 2 only, position 2 gets slot 2, while positions 1 and 3 keep whatever was
// left in them.
TEST(SolidPaint, EmptyPositionsKeepTheirOldFace) {
  Scene sc;
  sc.face(2, 10, 41);
  sc.p->paint.paintorder[1] = 77;
  sc.p->paint.paintorder[3] = 78;
  gp::hidpaint(sc.p->engine());
  EXPECT_EQ(sc.p->paint.paintorder[1], 77);
  EXPECT_EQ(sc.p->paint.paintorder[2], 2);
  EXPECT_EQ(sc.p->paint.paintorder[3], 78);
}

// Orientations 90 and 270 raise the face colour by one; 0, 180 and 45 leave it as it is. The
// raised value is written back to facecol, so a second paint without a new load raises it again:
// 50, then 51, then 52.
TEST(SolidPaint, OrientationRaisesTheFaceColourInTheStore) {
  const std::pair<double, double> cases[] = {{0, 0}, {90, 1}, {180, 0}, {270, 1}, {45, 0}};
  for (const auto& [orient, raise] : cases) {
    Scene sc;
    sc.face(1, 10, 50);
    sc.p->place.orientangle = orient;
    gp::hidpaint(sc.p->engine());
    EXPECT_EQ(sc.rec.lines.front().colour, 50 + raise) << orient;
    EXPECT_EQ(sc.s().facecol[1], 50 + raise) << orient;
    gp::hidpaint(sc.p->engine());  // again without a new load: raised again
    EXPECT_EQ(sc.rec.lines.back().colour, 50 + 2 * raise) << orient;
  }
}

// Face 1 (257) and face 2 (-2) are out of range, and face 4's 256 becomes 257 once raised. Only
// face 3 is painted, as 6 + 1 = 7, and the three skipped faces give a single report.
TEST(SolidPaint, ColourOutsideThePaletteSkipsTheFaceAndIsReportedOnce) {
  Scene sc;
  sc.face(1, 10, 257);
  sc.face(2, 20, -2);
  sc.face(3, 30, 6);
  sc.face(4, 40, 256);  // raised past the table by the orientation
  sc.p->place.orientangle = 270;
  gp::hidpaint(sc.p->engine());
  const std::vector<std::pair<long, int>> expected = {{7, 402}};
  EXPECT_EQ(colourRuns(sc.rec.lines), expected);
  EXPECT_EQ(sc.p->report.messages().size(), 1u);
}

// Pointing one corner of face 2 past the point slots refuses the whole paint, so face 1 is not
// drawn either. The one report names the face.
TEST(SolidPaint, CornerOutsideThePointSlotsRefusesThePaint) {
  Scene sc;
  sc.face(1, 10, 5);
  sc.face(2, 20, 6);
  sc.s().faceb[2] = 10001;
  gp::hidpaint(sc.p->engine());
  EXPECT_TRUE(sc.rec.lines.empty());
  ASSERT_EQ(sc.p->report.messages().size(), 1u);
  EXPECT_NE(sc.p->report.messages()[0].find("face 2"), std::string::npos);
}

// Screen y 9999 marks corner d as given up. The lines still run to it: the last line of pass 1
// (index 200, on c-d) and of pass 2 (index 401, on b-d) end at 9999, and the fill still reaches
// pixel (150, 150).
TEST(SolidPaint, HatchRunsTowardsAGivenUpCorner) {
  Scene sc;
  sc.face(1, 10, 9);
  sc.s().sy[static_cast<int>(sc.s().faced[1])] = 9999;
  gp::hidpaint(sc.p->engine());
  ASSERT_EQ(sc.rec.lines.size(), 402u);
  EXPECT_EQ(sc.rec.lines[200].y2, 9999.0f);  // pass 1 ends on c-d
  EXPECT_EQ(sc.rec.lines[401].y2, 9999.0f);  // pass 2 ends on b-d
  EXPECT_EQ(sc.p->tarvel().viewport.image.pixel(150, 150), 9);
}

// Colour 200 covers a 5-pixel grid from (100, 100) to (200, 200), while (99, 150) and (150, 201),
// just outside the face, stay white.
TEST(SolidPaint, HatchFillsTheFaceOnTheFramebuffer) {
  Scene sc;
  sc.face(1, 10, 200);
  gp::hidpaint(sc.p->engine());
  const auto& img = sc.p->tarvel().viewport.image;
  for (int x = 100; x <= 200; x += 5) {
    for (int y = 100; y <= 200; y += 5) ASSERT_EQ(img.pixel(x, y), 200) << x << "," << y;
  }
  EXPECT_EQ(img.pixel(99, 150), gp::rgb(255, 255, 255));
  EXPECT_EQ(img.pixel(150, 201), gp::rgb(255, 255, 255));
}

// Framing: a face standing in the plane y = 0 (a = (0,0,0), b = (100,0,0), c = (0,0,100),
// d = (100,0,100)), its four edges as wire lines, painted by wirepaint from a real view.
namespace {

// Holds a program with a face in the plane y = 0, a view of it, and a canvas tap that records only
// the paints made after construction.
struct FramedFace {
  gptest::WorkDir dir;
  // dir is declared before p, and members are built in declaration order, so the folder exists
  // when makeProgram uses it.
  std::unique_ptr<gp::Program> p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;

  explicit FramedFace(double f1, double f2, double orient = 0, double colour = 40) {
    auto& s = p->scene;
    // Each of palr[1] to palr[236] holds its own index.
    for (int i = 1; i <= 236; ++i) s.palr[i] = i;
    const double pts[4][3] = {{0, 0, 0}, {100, 0, 0}, {0, 0, 100}, {100, 0, 100}};
    for (int k = 0; k < 4; ++k) point(k + 1, pts[k][0], pts[k][1], pts[k][2]);
    s.nseg1 = 4;
    s.segmode = 1;
    const int edges[4][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}};
    for (int l = 0; l < 4; ++l) {
      s.linestart[l + 1] = edges[l][0];
      s.lineend[l + 1] = edges[l][1];
    }
    s.grpn[1] = 4;
    s.grpcol[1] = 1;
    addFace(1, 1, f1, f2, colour);
    p->place.orientangle = orient;
    p->view.perpx = 300;
    p->view.perpy = -900;
    p->view.perpz = 400;
    p->view.focusx = 50;
    p->view.focusz = 50;
    p->view.mag = 0.2;
    gp::linegroups(p->engine());  // the wire paint that hidpaint follows
    // The tap is set only after linegroups, so rec starts empty and holds hidpaint's lines alone.
    p->tarvel().viewport.setTap(&rec);
  }
  // Writes the same coordinates as original and world position of point i.
  void point(int i, double x, double y, double z) {
    auto& s = p->scene;
    s.xorig[i] = s.xw[i] = x;
    s.yorig[i] = s.yw[i] = y;
    s.zorig[i] = s.zw[i] = z;
  }
  // Takes four consecutive points, starting at first, as corners a, b, c and d, with framing
  // counts f1 and f2 for the two sets.
  void addFace(int slot, int first, double f1, double f2, double colour) {
    auto& s = p->scene;
    s.facea[slot] = first;
    s.faceb[slot] = first + 1;
    s.facec[slot] = first + 2;
    s.faced[slot] = first + 3;
    s.framing1[slot] = f1;
    s.framing2[slot] = f2;
    s.facecol[slot] = colour;
  }
  // Where the projection puts the 3-D segment (x1,y1,z1)-(x2,y2,z2) with the current view,
  // through spare point slots 501, 502 and line 601.
  gp::RecordingCanvas::Line project(std::array<double, 3> u, std::array<double, 3> v) {
    auto& s = p->scene;
    const auto& view = p->view;
    for (int k = 0; k < 2; ++k) {
      const auto& q = k == 0 ? u : v;
      const int i = 501 + k;
      s.xorig[i] = q[0];
      s.yorig[i] = q[1];
      s.zorig[i] = q[2];
      s.xw[i] = s.xc[i] = q[0] - view.focusx;
      s.yw[i] = s.yc[i] = q[1] - view.focusy;
      s.zw[i] = s.zc[i] = q[2] - view.focusz;
    }
    s.linestart[601] = 501;
    s.lineend[601] = 502;
    // k is passed by reference; its value is not used here.
    double k = 0;
    EXPECT_TRUE(gp::projectline(p->engine(), 601, k));
    return {static_cast<float>(s.sx[501]), static_cast<float>(s.sy[501]),
            static_cast<float>(s.sx[502]), static_cast<float>(s.sy[502]), 0};
  }
  // Returns the current screen positions of two corners, with colour 0, since expectSame checks
  // the colour separately.
  gp::RecordingCanvas::Line screenEdge(int e1, int e2) {
    auto& s = p->scene;
    return {static_cast<float>(s.sx[e1]), static_cast<float>(s.sy[e1]),
            static_cast<float>(s.sx[e2]), static_cast<float>(s.sy[e2]), 0};
  }
};

// Compares the coordinates with want, but the colour with the given colour, because project and
// screenEdge leave colour 0.
void expectSame(const gp::RecordingCanvas::Line& got, const gp::RecordingCanvas::Line& want,
                long colour, const std::string& what) {
  EXPECT_FLOAT_EQ(got.x1, want.x1) << what;
  EXPECT_FLOAT_EQ(got.y1, want.y1) << what;
  EXPECT_FLOAT_EQ(got.x2, want.x2) << what;
  EXPECT_FLOAT_EQ(got.y2, want.y2) << what;
  EXPECT_EQ(got.colour, colour) << what;
}

using P3 = std::array<double, 3>;

}  // namespace

TEST(SolidFraming, EachSetDrawsItsClosingEdgeThenItsLines) {
  // A line drawn after the 402 hatch lines: the screen edge between two corners (a set's
  // closing edge), or where the projection puts a segment of the face.
  struct FrameLine {
    const char* what;
    std::array<int, 2> edge{};
    P3 from{}, to{};
  };
  struct Case {
    const char* what;
    double f1, f2, orient;
    long hatch, frame;  // the colours of the hatch and of the framing
    std::vector<FrameLine> lines;
    int lastSet;  // the lines of the set drawn last, which framing group 11 holds
  };
  // Each set draws its closing edge, then f lines from its first edge, spaced 1 / f apart. Set one
  // runs from a-b towards c-d, set two from a-c towards b-d. The framing colour is the hatch
  // colour plus one: 40 gives 41, and turned 90 degrees it gives 41 and 42.
  const Case cases[] = {
      {"set one only",
       3, 0, 0, 40, 41,
       {{"closing edge c-d", {3, 4}},
        {"a-b", {}, {0, 0, 0}, {100, 0, 0}},
        {"one third", {}, {0, 0, 100.0 / 3}, {100, 0, 100.0 / 3}},
        {"two thirds", {}, {0, 0, 200.0 / 3}, {100, 0, 200.0 / 3}}},
       3},
      {"both sets: set one, then set two",
       2, 2, 0, 40, 41,
       {{"set 1 closing edge c-d", {3, 4}},
        {"a-b", {}, {0, 0, 0}, {100, 0, 0}},
        {"middle of set 1", {}, {0, 0, 50}, {100, 0, 50}},
        {"set 2 closing edge b-d", {2, 4}},
        {"a-c", {}, {0, 0, 0}, {0, 0, 100}},
        {"middle of set 2", {}, {50, 0, 0}, {50, 0, 100}}},
       2},
      {"set two only",
       0, 1, 0, 40, 41,
       {{"closing edge b-d", {2, 4}}, {"a-c", {}, {0, 0, 0}, {0, 0, 100}}},
       1},
      {"turned 90 degrees: hatched one step up, framed two up",
       1, 0, 90, 41, 42,
       {{"closing edge c-d", {3, 4}}, {"a-b", {}, {0, 0, 0}, {100, 0, 0}}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FramedFace ff(c.f1, c.f2, c.orient);
    gp::hidpaint(ff.p->engine());
    const auto& s = ff.p->scene;
    // The turned face keeps its raised colour in the store.
    EXPECT_EQ(s.facecol[1], c.hatch);
    // framepending is back at 0 once the paint is over.
    EXPECT_EQ(ff.p->paint.framepending, 0);
    EXPECT_EQ(s.grpfirst[11], 7001);
    EXPECT_EQ(s.grplast[11], 7000 + c.lastSet);
    // For the last set of n lines, start points fill slots 7001 to 7000 + n and end points follow
    // from 7001 + n. For n = 3 the pairs are 7001-7004, 7002-7005 and 7003-7006.
    for (int k = 0; k < c.lastSet; ++k) {
      EXPECT_EQ(s.linestart[7001 + k], 7001 + k) << "framing line " << k;
      EXPECT_EQ(s.lineend[7001 + k], 7001 + c.lastSet + k) << "framing line " << k;
    }
    const std::vector<std::pair<long, int>> runs = {{c.hatch, 402},
                                                    {c.frame, static_cast<int>(c.lines.size())}};
    EXPECT_EQ(colourRuns(ff.rec.lines), runs);
    ASSERT_EQ(ff.rec.lines.size(), 402u + c.lines.size());
    for (std::size_t j = 0; j < c.lines.size(); ++j) {
      const FrameLine& l = c.lines[j];
      // A non-zero edge selects the corners' screen edge; otherwise the 3-D segment is projected.
      const auto want = l.edge[0] ? ff.screenEdge(l.edge[0], l.edge[1]) : ff.project(l.from, l.to);
      expectSame(ff.rec.lines[402 + j], want, c.frame, l.what);
    }
  }
}

TEST(SolidFraming, LargeCountsLeaveTheProjectionIntact) {
  // A far face framed with 600 and 1500 lines fills the framing slots past 8000; the near
  // face painted after it must still project its framing line as when painted alone.
  auto nearFraming = [](double farCount) {
    FramedFace ff(1, 0, 0, 40);
    const double pts[4][3] = {{0, 200, 0}, {100, 200, 0}, {0, 200, 100}, {100, 200, 100}};
    for (int k = 0; k < 4; ++k) ff.point(5 + k, pts[k][0], pts[k][1], pts[k][2]);
    ff.addFace(2, 5, farCount, 0, 60);
    ff.p->scene.nseg1 = 8;
    const int edges[4][2] = {{5, 6}, {7, 8}, {5, 7}, {6, 8}};
    for (int l = 0; l < 4; ++l) {
      ff.p->scene.linestart[l + 5] = edges[l][0];
      ff.p->scene.lineend[l + 5] = edges[l][1];
    }
    ff.p->scene.grpn[1] = 8;
    // Without a tap, linegroups draws the wire lines of the two faces unrecorded, so the recorded
    // lines come from hidpaint alone.
    ff.p->tarvel().viewport.setTap(nullptr);
    gp::linegroups(ff.p->engine());
    ff.p->tarvel().viewport.setTap(&ff.rec);
    gp::hidpaint(ff.p->engine());
    return ff.rec.lines;
  };
  const Lines alone = nearFraming(0);
  // With count 0 the far face draws no framing at all. The near face adds its 402 hatch lines, its
  // closing edge and one framing line.
  ASSERT_EQ(alone.size(), 402u + 402u + 2u);
  for (double count : {600.0, 1500.0}) {
    const Lines lines = nearFraming(count);
    // A count n adds the far face's closing edge and n lines in colour 60 + 1 = 61, between the
    // two hatches.
    ASSERT_EQ(lines.size(), 402u + 1u + static_cast<std::size_t>(count) + 402u + 2u) << count;
    expectSame(lines.back(), alone.back(), 41, "near face framing after " + std::to_string(count));
    EXPECT_EQ(colourRuns(lines)[1], (std::pair<long, int>{61, 1 + static_cast<int>(count)}));
  }
}

TEST(SolidFraming, FramingPointsAreTheirOwnClipAnchors) {
  // Corner a lies behind the eye: the framing line a-b is clipped exactly as the wire edge a-b.
  FramedFace ff(1, 0);
  auto& s = ff.p->scene;
  // The framing point slots are first filled with -12345, so the match below can hold only if the
  // framing points get their own clip coordinates.
  for (int i = 7001; i <= 7002; ++i) s.xc[i] = s.yc[i] = s.zc[i] = -12345;
  ff.point(1, 0, -2000, 0);
  ff.p->view.perpx = 300;  // the same view again, as typed
  ff.p->view.perpy = -900;
  ff.p->view.perpz = 400;
  ff.p->view.relflag = 1;
  ff.p->view.afterload = 0;
  ff.p->view.mag = 0.2;
  ff.p->tarvel().viewport.setTap(&ff.rec);
  ff.rec.lines.clear();
  gp::restorescene(ff.p->engine());
  gp::wirepaint(ff.p->engine());
  const auto wireAB = ff.rec.lines.at(0);
  ff.rec.lines.clear();
  gp::hidpaint(ff.p->engine());
  ASSERT_EQ(ff.rec.lines.size(), 402u + 2u);
  // Index 403 follows the 402 hatch lines (0 to 401) and the closing edge at 402.
  expectSame(ff.rec.lines[403], wireAB, 41, "clipped a-b");
}

// Each case has one count that is negative, above 1500 or not whole. Both faces are still hatched
// (2 * 402 lines) without framing, and the two faults give one report.
TEST(SolidFraming, BadCountsSkipTheFramingAndAreReportedOnce) {
  const std::pair<double, double> cases[] = {{-1, 0}, {1501, 0}, {2.5, 0}, {0, -3}, {1, 1e9}};
  for (const auto& [f1, f2] : cases) {
    FramedFace ff(f1, f2);
    ff.addFace(2, 1, f1, f2, 40);  // a second face with the same fault: one report
    gp::hidpaint(ff.p->engine());
    EXPECT_EQ(ff.rec.lines.size(), 2 * 402u) << f1 << "," << f2;
    EXPECT_EQ(ff.p->report.messages().size(), 1u) << f1 << "," << f2;
  }
}

// The framing colour would be 256 + 1 = 257, out of the palette: the hatch is drawn, the framing
// is dropped, and one report is made.
TEST(SolidFraming, FramingColourOutsideThePaletteIsSkipped) {
  FramedFace ff(2, 0, 0, 256);
  gp::hidpaint(ff.p->engine());
  EXPECT_EQ(ff.rec.lines.size(), 402u);
  EXPECT_EQ(ff.p->report.messages().size(), 1u);
}

TEST(SolidElement, PlacedElementIsHatchedFarToNearWithItsFraming) {
  // Two upright faces of a box: a in the plane y = 0 facing the eye, b in y = 100 behind it.
  gptest::WorkDir dir;
  dir.write("datah/st-box.txt",
            gptest::boxElement("1,1,2,3,4,1,10\r\n2,5,6,7,8,1,20\r\n", "1,3\r\n", ""));
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  gptest::placeBox(*p);
  ASSERT_TRUE(p->report.messages().empty());
  // The placement itself draws 8 wire lines; the lines hidpaint adds are taken from index 8 on.
  ASSERT_EQ(rec.lines.size(), 8u);
  gp::hidpaint(p->engine());
  const Lines painted(rec.lines.begin() + 8, rec.lines.end());
  const std::vector<std::pair<long, int>> expected = {{256 * 20, 402}, {256 * 10, 402},
                                                      {256 * 11, 4}};
  // The far face (20) is hatched first, then the near one (10), then four framing lines in the
  // near face's colour plus one.
  EXPECT_EQ(colourRuns(painted), expected);
  // Face a covers the middle of its outline on the screen.
  const auto& s = p->scene;
  // The centre is the rounded mean of face a's four screen corners.
  const int cx = static_cast<int>(std::lround((s.sx[1] + s.sx[2] + s.sx[3] + s.sx[4]) / 4));
  const int cy = static_cast<int>(std::lround((s.sy[1] + s.sy[2] + s.sy[3] + s.sy[4]) / 4));
  EXPECT_EQ(p->tarvel().viewport.image.pixel(cx, cy), 256 * 10);
}

TEST(SolidFraming, FramelinesCountsOfZeroOrLessDrawTheClosingEdgeOnly) {
  FramedFace ff(0, 0);
  for (int n : {0, -2}) {
    ff.rec.lines.clear();
    // Counts of 0 or less draw the closing edge c-d only. Group 11 then runs from 7001 to 7000 +
    // n, ending below its start, and becomes the current group.
    EXPECT_TRUE(gp::framelines(ff.p->engine(), 1, 3, 2, 4, n, 40)) << n;
    ASSERT_EQ(ff.rec.lines.size(), 1u) << n;
    expectSame(ff.rec.lines[0], ff.screenEdge(3, 4), 40, "closing edge");
    EXPECT_EQ(ff.p->scene.grpfirst[11], 7001) << n;
    EXPECT_EQ(ff.p->scene.grplast[11], 7000 + n) << n;
    EXPECT_EQ(ff.p->paint.grp, 11) << n;
  }
}

TEST(SolidFraming, FramelinesRefusesCountsOutsideTheReservedSlots) {
  FramedFace ff(0, 0);
  EXPECT_FALSE(gp::framelines(ff.p->engine(), 1, 3, 2, 4, 1501, 40));
  EXPECT_TRUE(ff.rec.lines.empty());
  // 1500 lines plus the closing edge are drawn, 1501 in all.
  EXPECT_TRUE(gp::framelines(ff.p->engine(), 1, 3, 2, 4, 1500, 40));
  EXPECT_EQ(ff.rec.lines.size(), 1501u);
  // The last line, 7000 + 1500 = 8500, ends at 7001 + 1500 + 1499 = 10000, the highest point slot,
  // since 10001 is refused as a corner.
  EXPECT_EQ(ff.p->scene.lineend[8500], 10000);
}

TEST(SolidFraming, FramingLineBehindTheEyeIsNotDrawn) {
  // Corners a and b behind the eye: the framing line a-b is given up at its start end.
  FramedFace ff(1, 0);
  ff.point(1, 0, -2000, 0);
  ff.point(2, 100, -2000, 0);
  ff.p->view.upready = 0;
  ff.p->view.afterload = 1;  // a load paint of the moved face
  // restorescene and an untapped wirepaint put the moved corners on screen before hidpaint is
  // recorded.
  gp::restorescene(ff.p->engine());
  ff.p->tarvel().viewport.setTap(nullptr);
  gp::wirepaint(ff.p->engine());
  ff.p->tarvel().viewport.setTap(&ff.rec);
  ff.p->paint.clipk = 5;
  gp::hidpaint(ff.p->engine());
  ASSERT_EQ(ff.rec.lines.size(), 402u + 1u);
  expectSame(ff.rec.lines.back(), ff.screenEdge(3, 4), 41, "closing edge c-d only");
  // The framing start point keeps screen y 9999, as a corner that is given up does.
  EXPECT_EQ(ff.p->scene.sy[7001], 9999);
  EXPECT_EQ(ff.p->paint.clipk, 299);
}

TEST(SolidPaint, DegenerateViewHandsNoNonFiniteCoordinatesToTheCanvas) {
  // The eye straight above the focal point: the picture has no up direction, the corners
  // get no screen position, and neither hatch, closing edges nor framing lines are drawn.
  FramedFace ff(2, 1);
  ff.p->view.perpx = 0;
  ff.p->view.perpy = 0;
  ff.p->view.perpz = 1000;
  ff.p->view.upready = 0;
  ff.p->view.afterload = 1;
  // With the eye straight above the focus, wirepaint leaves the corners' screen positions as NaN.
  gp::wirepaint(ff.p->engine());
  ASSERT_TRUE(std::isnan(ff.p->scene.sx[1]));
  gp::hidpaint(ff.p->engine());
  // The finiteness loop runs before the emptiness check, so a drawn line with a NaN fails here
  // first.
  for (const auto& l : ff.rec.lines) {
    ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                std::isfinite(l.y2));
  }
  EXPECT_TRUE(ff.rec.lines.empty());
}
