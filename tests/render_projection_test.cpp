#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/projection.h"
#include "render/render.h"

namespace {

// The eye held at (0, -1000, 0) from the focal point, mag held 1, no shifts; the picture
// plane is y = -940 in the focal frame.
struct Fixture {
  gp::Program p;
  gp::RecordingCanvas rec;
  Fixture() {
    p.tarvel().viewport.setTap(&rec);
    p.view.perpx = 0;
    p.view.perpy = -1000;
    p.view.perpz = 0;
    p.view.relflag = 1;
    p.view.mag = 1;
    p.scene.palr[3] = 10;
    p.scene.palg[3] = 20;
    p.scene.palb[3] = 30;
  }
  // Point slot `i` at (x, y, z) in the focal frame, loaded and anchored there.
  void point(int i, double x, double y, double z) {
    gp::SceneStore& s = p.scene;
    s.xorig[i] = x + p.view.focusx;
    s.yorig[i] = y + p.view.focusy;
    s.zorig[i] = z + p.view.focusz;
    s.xw[i] = s.xc[i] = x;
    s.yw[i] = s.yc[i] = y;
    s.zw[i] = s.zc[i] = z;
  }
  void line(int n, int a, int b) {
    p.scene.linestart[n] = a;
    p.scene.lineend[n] = b;
  }
  void group(int g, double first, double last, double count, double colour = 3) {
    p.scene.grpfirst[g] = first;
    p.scene.grplast[g] = last;
    p.scene.grpn[g] = count;
    p.scene.grpcol[g] = colour;
  }
  void prepare() {
    gp::setpictureplane(p.engine());
    p.view.upready = 0;
    gp::projectup(p.engine());
  }
};

TEST(Projection, HandCheckedPoints) {
  struct Case {
    double x, y, z, sx, sy;
  };
  const std::vector<Case> cases = {
      {100, 0, 50, 821.2, 444.4},
      {-100, 0, 50, 638.8, 444.4},
      {0, 0, 0, 730, 490},  // the ray through the picture centre lands on it
      {0, 500, -100, 730, 490 + 15.2 * 100 * 60.0 / 1500},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.point(1, c.x, c.y, c.z);
    f.point(2, 0, 0, 10);
    f.line(1, 1, 2);
    f.prepare();
    double k = 0;
    ASSERT_TRUE(gp::projectline(f.p.engine(), 1, k));
    EXPECT_NEAR(f.p.scene.sx[1], c.sx, 1e-9) << c.x << " " << c.y << " " << c.z;
    EXPECT_NEAR(f.p.scene.sy[1], c.sy, 1e-9) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(k, 299);
  }
}

TEST(Projection, PictureCentreFollowsTheShifts) {
  Fixture f;
  f.p.view.hshift = 170;
  f.p.view.vshift = -270;
  f.point(1, 100, 0, 50);
  f.point(2, 0, 0, 0);
  f.line(1, 1, 2);
  f.prepare();
  double k = 0;
  ASSERT_TRUE(gp::projectline(f.p.engine(), 1, k));
  EXPECT_NEAR(f.p.scene.sx[1], 821.2 + 170, 1e-9);
  EXPECT_NEAR(f.p.scene.sy[1], 444.4 + 270, 1e-9);
  EXPECT_NEAR(f.p.scene.sx[2], 730 + 170, 1e-9);
  EXPECT_NEAR(f.p.scene.sy[2], 490 + 270, 1e-9);
}

TEST(Projection, UpPointAndPicturePlane) {
  Fixture f;
  f.prepare();
  const gp::SceneStore& s = f.p.scene;
  EXPECT_NEAR(f.p.view.ceny, -940, 1e-9);
  EXPECT_EQ(s.zw[gp::kUpPoint], 1);
  EXPECT_EQ(s.ph[gp::kUpPoint], 0);
  EXPECT_EQ(s.pv[gp::kUpPoint], s.rdist[gp::kUpPoint]);
  EXPECT_NEAR(s.rdist[gp::kUpPoint], 0.06, 1e-12);
  EXPECT_EQ(f.p.view.upready, 1);
  // With upready 1 the up point is not projected again.
  f.p.scene.rdist[gp::kUpPoint] = 777;
  gp::projectup(f.p.engine());
  EXPECT_EQ(f.p.scene.rdist[gp::kUpPoint], 777);
}

TEST(Projection, SideComputedUpToACosineOfPlusOrMinusPointNineNineNineNine) {
  // Points on the picture plane (y = -940) project onto themselves; with the up direction
  // (0, 0, 1) and a^2 + 0.9999^2 = 1 exactly, the cosine is exactly plus or minus 0.9999.
  const double a = 0.014141782065918276, b = 0.9999;
  struct Case {
    double x, z, rcos;
    bool sideZero;
  };
  const std::vector<Case> cases = {
      {a, b, 0.9999, false},
      {a, -b, -0.9999, false},
      {0.001, 1, 0, true},   // beyond 0.9999
      {0.001, -1, 0, true},  // beyond -0.9999
  };
  for (const Case& c : cases) {
    Fixture f;
    f.prepare();
    gp::SceneStore& s = f.p.scene;
    s.rx[gp::kUpPoint] = 0;
    s.ry[gp::kUpPoint] = -940;
    s.rz[gp::kUpPoint] = 1;
    f.point(1, c.x, -940, c.z);
    gp::projectpoint(f.p.engine(), 1);
    if (c.sideZero) {
      EXPECT_EQ(s.ph[1], 0) << c.x << " " << c.z;
    } else {
      ASSERT_EQ(s.rcos[1], c.rcos);
      EXPECT_NEAR(s.ph[1], a, 1e-12) << c.z;  // right of the eye's vertical plane: positive
    }
  }
}

TEST(Projection, ClipCounterRunsOnFromTheStartEndToTheEndEnd) {
  // Both ends lie on the eye's side of the plane y = -940 while their anchors lie beyond it.
  // The start end is reached at 298/299 of the way from the end end to its anchor; the end
  // end's walk goes on from there, to 297/299 of the way from the restored start end.
  Fixture f;
  f.point(1, 10, 0, 0);
  f.point(2, -10, 0, 5);
  gp::SceneStore& s = f.p.scene;
  s.yw[1] = -950;
  s.yw[2] = -950;
  f.line(1, 1, 2);
  f.prepare();
  const double ta = 298.0 / 299, tb = 297.0 / 299;
  f.point(8, ta * (10 - -10) + -10, ta * (0 - -950) + -950, ta * (0 - 5) + 5);
  f.point(9, tb * (-10 - 10) + 10, tb * (0 - 0) + 0, tb * (5 - 0) + 0);
  for (int i : {8, 9}) {
    gp::projectpoint(f.p.engine(), i);
    gp::screenmap(f.p.engine(), i);
  }
  double k = 0;
  ASSERT_TRUE(gp::projectline(f.p.engine(), 1, k));
  EXPECT_EQ(k, 297);
  EXPECT_EQ(s.sx[1], s.sx[8]);
  EXPECT_EQ(s.sy[1], s.sy[8]);
  EXPECT_EQ(s.sx[2], s.sx[9]);
  EXPECT_EQ(s.sy[2], s.sy[9]);
  EXPECT_EQ(s.yw[1], 0);  // both ends set back to the focal frame
  EXPECT_EQ(s.yw[2], 0);
}

TEST(Projection, PointOnThePlaneIsNotMoved) {
  Fixture f;
  f.point(1, 30, -940, 5);
  f.point(2, 0, 0, 0);
  f.prepare();
  double k = 299;
  EXPECT_TRUE(gp::clipend(f.p.engine(), 1, 2, k));
  EXPECT_EQ(k, 299);
  EXPECT_EQ(f.p.scene.yw[1], -940);
  EXPECT_EQ(f.p.scene.xw[1], 30);
}

TEST(Projection, LineEndOnTheEyeSideIsWalkedToThePlane) {
  // A line from the eye's side (y = -990) to (50, 0, 20): the first position of the walk
  // beyond the plane is 283/299 of the way from the far end to the anchor.
  for (bool startOnEyeSide : {true, false}) {
    Fixture f;
    f.point(1, 0, -990, 0);
    f.point(2, 50, 0, 20);
    if (startOnEyeSide) {
      f.line(1, 1, 2);
    } else {
      f.line(1, 2, 1);
    }
    f.prepare();
    const double t = 283.0 / 299;
    f.point(9, t * (0 - 50) + 50, t * (-990 - 0) + 0, t * (0 - 20) + 20);
    gp::projectpoint(f.p.engine(), 9);
    gp::screenmap(f.p.engine(), 9);
    double k = 0;
    ASSERT_TRUE(gp::projectline(f.p.engine(), 1, k)) << startOnEyeSide;
    EXPECT_EQ(k, 283);
    EXPECT_DOUBLE_EQ(f.p.scene.sx[1], f.p.scene.sx[9]);
    EXPECT_DOUBLE_EQ(f.p.scene.sy[1], f.p.scene.sy[9]);
    // Set back to the focal frame; the anchor is not changed.
    EXPECT_EQ(f.p.scene.yw[1], -990);
    EXPECT_EQ(f.p.scene.yc[1], -990);
  }
}

TEST(Projection, LineWithBothEndsOnTheEyeSideIsGivenUp) {
  Fixture f;
  f.point(1, 0, -990, 0);
  f.point(2, 0, -980, 10);
  f.point(3, 100, 0, 50);
  f.point(4, -100, 0, 50);
  f.line(1, 1, 2);
  f.line(2, 3, 4);
  f.group(1, 1, 2, 2);
  f.p.scene.sx[1] = 55;
  f.p.scene.sy[2] = 123;
  f.p.scene.xw[2] = 7;  // the end end is not touched
  f.prepare();
  gp::drawgroups(f.p.engine(), f.p.paint.clipk, true);
  EXPECT_EQ(f.p.scene.sy[1], 9999);
  EXPECT_EQ(f.p.scene.sx[1], 55);
  EXPECT_EQ(f.p.scene.yw[1], -990);
  EXPECT_EQ(f.p.scene.sy[2], 123);
  EXPECT_EQ(f.p.scene.xw[2], 7);
  ASSERT_EQ(f.rec.lines.size(), 1u);  // only the second line; its walk started at 299
  EXPECT_NEAR(f.rec.lines[0].x1, 821.2f, 1e-3);
  EXPECT_EQ(f.p.paint.clipk, 299);
}

TEST(Projection, GroupsDrawInOrderAndColour) {
  Fixture f;
  f.p.scene.palr[4] = 255;
  for (int i = 1; i <= 4; ++i) f.point(i, 10 * i, 0, 5 * i);
  for (int n = 1; n <= 4; ++n) f.line(n, n, n % 4 + 1);
  f.group(1, 1, 2, 2, 4);
  f.group(2, 3, 3, 0, 4);     // count 0: skipped whatever its lines
  f.group(3, 5, 4, 1, 4);     // first above last: nothing
  f.group(4, 3, 4, 2, 0);     // palette entry 0, unset: black
  f.group(5, 4, 4, 1, 300);   // outside the palette: not drawn, reported
  f.prepare();
  f.p.report.setEcho(false);
  gp::drawgroups(f.p.engine(), f.p.paint.clipk, true);
  ASSERT_EQ(f.rec.lines.size(), 4u);
  ASSERT_EQ(f.p.report.messages().size(), 1u);
  EXPECT_NE(f.p.report.messages()[0].find("line group 5"), std::string::npos);
  const long colours[4] = {255, 255, 0, 0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(f.rec.lines[n].colour, colours[n]) << n;
    EXPECT_FLOAT_EQ(f.rec.lines[n].x1, static_cast<float>(f.p.scene.sx[n + 1])) << n;
  }
  EXPECT_FLOAT_EQ(f.rec.lines[3].x2, static_cast<float>(f.p.scene.sx[1]));
  // No draw test: projected and mapped, nothing drawn.
  f.rec.lines.clear();
  gp::drawgroups(f.p.engine(), f.p.paint.clipk, false);
  EXPECT_TRUE(f.rec.lines.empty());
  EXPECT_EQ(f.p.report.messages().size(), 1u);  // nothing drawn, nothing reported
}

TEST(Projection, MagnificationZeroCollapsesToTheCentre) {
  Fixture f;
  f.p.view.mag = 0;
  f.p.view.hshift = 10;
  f.p.view.vshift = 20;
  f.point(1, 100, 0, 50);
  f.point(2, -300, 200, -50);
  f.line(1, 1, 2);
  f.group(1, 1, 1, 1);
  f.prepare();
  gp::drawgroups(f.p.engine(), f.p.paint.clipk, true);
  ASSERT_EQ(f.rec.lines.size(), 1u);
  EXPECT_EQ(f.rec.lines[0].x1, 740);
  EXPECT_EQ(f.rec.lines[0].y2, 470);
}

TEST(Projection, ZeroDenominatorsDrawNothing) {
  struct Case {
    const char* what;
    double ex, ey, ez;
  };
  const std::vector<Case> cases = {
      {"eye straight above", 0, 0, 1000},
      {"eye straight below", 0, 0, -1000},
      {"eye one unit above", 0, 0, 1},
      {"eye at the focal point", 0, 0, 0},
      {"eye beyond the doubles", 1e200, -1e200, 1e200},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.p.view.perpx = c.ex;
    f.p.view.perpy = c.ey;
    f.p.view.perpz = c.ez;
    f.point(1, 100, 0, 50);
    f.point(2, -100, 30, -50);
    f.point(3, 0, 0, 0);
    f.point(4, 0, 0, -100);
    f.line(1, 1, 2);
    f.line(2, 3, 1);
    f.line(3, 3, 4);  // both ends on the line through the eye and the focal point
    f.group(1, 1, 3, 3);
    f.prepare();
    gp::drawgroups(f.p.engine(), f.p.paint.clipk, true);
    EXPECT_TRUE(f.rec.lines.empty()) << c.what;
  }
}

}  // namespace
