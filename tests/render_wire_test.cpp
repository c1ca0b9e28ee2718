/*
 * Tests of the wireframe paint and repaint paths. wirepaint sets up the view from the eye, focal
 * point and mag, moves loaded points into the focal frame, projects them and draws each line
 * group; wireredraw, centerscene and the scenemove steps paint again after a view step. Each test
 * builds a fresh Program and watches drawing through a RecordingCanvas tapped into the viewport,
 * and pixels through its framebuffer. Views are given as absolute eyes through setView, and the
 * paint turns them relative to the focal point. A repaint first clears one background line per
 * row, so line counts and indices are offset by kClearLines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/projection.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scene_fixture.h"
#include "testutil.h"

namespace {

// Rows 2 to 1010 inclusive make 1009 clear lines; every repaint records them before its wireframe
// lines, so its first wireframe line is at index kClearLines.
constexpr int kClearLines = 1009;  // rows 2..1010

// A front end that only records the name of each window it is asked to refresh; flush and quit do
// nothing, so a test can count refreshes.
class CountingFrontEnd : public gp::FrontEnd {
 public:
  void refresh(gp::forms::Window& w) override { refreshed.push_back(w.name()); }
  void flush(gp::forms::Control&) override {}
  void quit() override {}
  std::vector<std::string> refreshed;
};

// A store with two lines in group 1 through four loaded points.
void fourPoints(gp::Program& p) {
  // Each point's loaded anchor and working position are set equal, so with the focal point at the
  // origin the focal frame matches the loaded one.
  gp::SceneStore& s = p.scene;
  const double pts[4][3] = {{100, 0, 50}, {-100, 0, 50}, {-100, 50, -50}, {100, 50, -50}};
  for (int i = 1; i <= 4; ++i) {
    s.xorig[i] = s.xw[i] = pts[i - 1][0];
    s.yorig[i] = s.yw[i] = pts[i - 1][1];
    s.zorig[i] = s.zw[i] = pts[i - 1][2];
  }
  s.nseg1 = 4;
  s.linestart[1] = 1;
  s.lineend[1] = 2;
  s.linestart[2] = 3;
  s.lineend[2] = 4;
  s.grpn[1] = 2;
  s.grpfirst[1] = 1;
  s.grplast[1] = 2;
  s.grpcol[1] = 1;
  s.palr[1] = 200;
}

// An absolute view to be set up by the next paint.
void setView(gp::Program& p, double ex, double ey, double ez, double fx, double fy, double fz,
             double mag) {
  p.view.perpx = ex;
  p.view.perpy = ey;
  p.view.perpz = ez;
  p.view.focusx = fx;
  p.view.focusy = fy;
  p.view.focusz = fz;
  p.view.mag = mag;
  // relflag 0 marks the eye as absolute, so the paint subtracts the focal point from it and sets
  // relflag to 1.
  p.view.relflag = 0;
}

TEST(Wirepaint, Nudges) {
  struct Case {
    const char* what;
    double eye[3], focus[3];
    double eyeAfter[3], focusAfter[3];
  };
  // Each case gives an absolute eye and focal point and the nudged values expected after an AUTOMA
  // paint. In "eye above the focal point" the eye x becomes 99.7 and the focal z becomes 0.1, so
  // the stored relative eye is (-0.3, 0, 49.9). In the cases shown, a zero focal coordinate
  // becomes 0.1.
  const std::vector<Case> cases = {
      {"eye above the focal point", {100, 200, 50}, {100, 200, 0}, {99.7, 200, 50}, {100, 200, 0.1}},
      {"all zero",
       {0, 0, 0},
       {0, 0, 0},
       {0.1 * 0.997, 0.1 * 0.999, 0.1},
       {0.1, 0.1, 0.1}},
      {"default view", {1850, -1850, 830}, {0, 0, 280}, {1850, -1850, 830}, {0.1, 0.1, 280}},
      {"equal quotients", {300, 200, 100}, {30, 20, 10}, {300 * 0.997, 200 * 0.999, 100}, {30, 20, 10}},
      {"same x and z", {5, 7, 9}, {5, 1, 9}, {5 * 0.998, 7, 9}, {5, 1, 9}},
      {"same y and z", {5, 7, 9}, {1, 7, 9}, {5, 7 * 0.999, 9}, {1, 7, 9}},
      {"same x and z, eye y zero",
       {5, 0, 9},
       {5, 0.1, 9},
       {5 * 0.998, 0.1 * 0.999, 9},
       {5, 0.1, 9}},
      {"x over z quotients equal", {300, 7, 100}, {30, 5, 10}, {300 * 0.998, 7, 100}, {30, 5, 10}},
  };
  for (const auto& c : cases) {
    gp::Program p;
    // The mag of 0.05 is expected to come back as 0.5, and AUTOMA to be replaced by PROMPT.
    setView(p, c.eye[0], c.eye[1], c.eye[2], c.focus[0], c.focus[1], c.focus[2], 0.05);
    p.view.automode = "AUTOMA";
    gp::wirepaint(p.engine());
    EXPECT_EQ(p.view.focusx, c.focusAfter[0]) << c.what;
    EXPECT_EQ(p.view.focusy, c.focusAfter[1]) << c.what;
    EXPECT_EQ(p.view.focusz, c.focusAfter[2]) << c.what;
    // The stored eye is the nudged eye minus the nudged focal point, that is, relative.
    EXPECT_EQ(p.view.perpx, c.eyeAfter[0] - c.focusAfter[0]) << c.what;
    EXPECT_EQ(p.view.perpy, c.eyeAfter[1] - c.focusAfter[1]) << c.what;
    EXPECT_EQ(p.view.perpz, c.eyeAfter[2] - c.focusAfter[2]) << c.what;
    EXPECT_EQ(p.view.perpxsave, p.view.perpx) << c.what;
    EXPECT_EQ(p.view.automode, "PROMPT") << c.what;
    EXPECT_EQ(p.view.mag, 0.5) << c.what;
  }
}

TEST(Wirepaint, SetUpAndLoadPaints) {
  struct Case {
    const char* what;
    std::string automode;
    double afterload;
    double mag, focusz;
    std::string automodeAfter;
  };
  // The same eye above the focal point as the first nudge case, but without AUTOMA or with a load
  // pending: focal z stays 0. A load paint keeps the mag at 0.05 and leaves AUTOMA in place, and
  // every case clears afterload.
  const std::vector<Case> cases = {
      {"set-up without nudges", "PROMPT", 0, 0.5, 0, "PROMPT"},
      {"set-up, other text", "automa", 0, 0.5, 0, "automa"},
      {"load paint", "AUTOMA", 1, 0.05, 0, "AUTOMA"},
  };
  for (const auto& c : cases) {
    gp::Program p;
    setView(p, 100, 200, 50, 100, 200, 0, 0.05);
    p.view.automode = c.automode;
    p.view.afterload = c.afterload;
    p.view.upready = 1;
    gp::wirepaint(p.engine());
    EXPECT_EQ(p.view.mag, c.mag) << c.what;
    EXPECT_EQ(p.view.focusz, c.focusz) << c.what;
    EXPECT_EQ(p.view.perpx, 0) << c.what;
    EXPECT_EQ(p.view.automode, c.automodeAfter) << c.what;
    EXPECT_EQ(p.view.afterload, 0) << c.what;
    EXPECT_EQ(p.view.relflag, 1) << c.what;
    EXPECT_EQ(p.view.upready, 1) << c.what;
    EXPECT_EQ(p.view.centred, 0) << c.what;
    // The shown mag is a tenth of the held mag: 0.5 shows as 0.05.
    EXPECT_DOUBLE_EQ(p.view.magshown, c.mag * 0.1) << c.what;
  }
}

TEST(Wirepaint, ViewBoxTexts) {
  struct Case {
    double shift;
    const char* text;
  };
  // Long shifts are cut short, not rounded: 123.456 shows as 123.4 and -1234.5 as -1234.
  const std::vector<Case> cases = {
      {123.456, "123.4"}, {-270, "-270"}, {170, "170"}, {-1234.5, "-1234"}, {0.5, "0.5"}, {0, "0"},
  };
  for (const auto& c : cases) {
    gp::Program p;
    setView(p, 1850, -1850, 830, 0, 0, 280, 0.056);
    p.view.vshift = c.shift;
    p.view.hshift = c.shift;
    gp::wirepaint(p.engine());
    const gp::Tarvel& t = p.tarvel();
    // The eye boxes show the absolute eye even though the stored eye becomes relative.
    EXPECT_EQ(t.perptxtx.text, "1850");
    EXPECT_EQ(t.perptxty.text, "-1850");
    EXPECT_EQ(t.perptxtz.text, "830");
    EXPECT_EQ(t.focustxtx.text, "0");
    EXPECT_EQ(t.focustxty.text, "0");
    EXPECT_EQ(t.focustxtz.text, "280");
    EXPECT_EQ(t.magtxt.text, "0.056");
    EXPECT_EQ(t.verttxt.text, c.text);
    EXPECT_EQ(t.horiztxt.text, c.text);
  }
}

TEST(Wirepaint, EyeStoredWhileRelativeIsTakenAsRelative) {
  gp::Program p;
  setView(p, 100, 0, 0, 10, 20, 30, 0.1);
  // relflag is set after setView and perpxsave matches perpx, so the eye (100, 0, 0) is kept as
  // relative to the focal point (10, 20, 30).
  p.view.relflag = 1;
  p.view.perpxsave = 100;
  gp::wirepaint(p.engine());
  EXPECT_EQ(p.view.perpx, 100);
  // The box shows the absolute eye: 100 + 10.
  EXPECT_EQ(p.tarvel().perptxtx.text, "110");
}

TEST(Wirepaint, MovesTheSceneIntoTheFocalFrameAndDraws) {
  gp::Program p;
  gp::RecordingCanvas rec;
  p.tarvel().viewport.setTap(&rec);
  fourPoints(p);
  // Loaded at the focal point plus the offsets; eye 1000 in front; held mag 1.
  for (int i = 1; i <= 4; ++i) {
    // Points are loaded at the focal point plus their offsets, so moving them into the focal frame
    // should bring them back to the fourPoints values.
    p.scene.xorig[i] = p.scene.xw[i] += 10;
    p.scene.yorig[i] = p.scene.yw[i] += 20;
    p.scene.zorig[i] = p.scene.zw[i] += 30;
  }
  // The eye lies 1000 in front of the focal point along y, and the mag of 0.1 is held as 1, the
  // same view as in the projection tests.
  setView(p, 10, -980, 30, 10, 20, 30, 0.1);
  gp::wirepaint(p.engine());
  ASSERT_EQ(rec.lines.size(), 2u);
  // (100, 0, 50) at 1000 from the eye lands 6 across and 3 up on the plane 60 from the eye; at
  // 15.2 pixels a unit that gives 730 + 91.2 = 821.2 and 490 - 45.6 = 444.4.
  EXPECT_NEAR(rec.lines[0].x1, 821.2f, 1e-3);
  EXPECT_NEAR(rec.lines[0].y1, 444.4f, 1e-3);
  EXPECT_NEAR(rec.lines[0].x2, 638.8f, 1e-3);
  EXPECT_NEAR(rec.lines[0].y2, 444.4f, 1e-3);
  EXPECT_EQ(rec.lines[0].colour, 200);
  EXPECT_EQ(p.tarvel().magtxt.text, "0.1");
  EXPECT_EQ(p.scene.xw[1], 100);
  EXPECT_EQ(p.scene.xc[1], 100);
  EXPECT_EQ(p.scene.zc[3], -50);
  // The framebuffer shows the line in its colour.
  EXPECT_EQ(p.tarvel().viewport.image.pixel(730, 444), 200);
}

TEST(Wirepaint, ViewmodeDecidesDrawingAndTheRefresh) {
  struct Case {
    double viewmode;
    std::size_t lines;
    std::size_t refreshes;
  };
  // viewmode 0 draws and refreshes the window once, 1 draws nothing and does not refresh, and 2
  // draws without a refresh.
  for (Case c : {Case{0, 2, 1}, Case{1, 0, 0}, Case{2, 2, 0}}) {
    gp::Program p;
    CountingFrontEnd fe;
    p.frontEnd = &fe;
    gp::RecordingCanvas rec;
    p.tarvel().viewport.setTap(&rec);
    fourPoints(p);
    p.scene.viewmode = c.viewmode;
    // A value that projection must overwrite, showing the points were mapped in every mode.
    p.scene.sx[1] = -5;
    setView(p, 0, -1000, 0, 0, 0, 0, 0.1);
    gp::wirepaint(p.engine());
    EXPECT_EQ(rec.lines.size(), c.lines) << c.viewmode;
    EXPECT_EQ(fe.refreshed.size(), c.refreshes) << c.viewmode;
    if (c.refreshes) {
      EXPECT_EQ(fe.refreshed[0], "tarvel");
    }
    // Projected and mapped whatever the mode; the boxes are written.
    EXPECT_NEAR(p.scene.sx[1], 821.2, 1e-9) << c.viewmode;
    EXPECT_EQ(p.tarvel().perptxty.text, "-1000") << c.viewmode;
  }
}

TEST(Wirepaint, TwoLoadPaintsDrawTheSamePictureTwice) {
  gp::Program p;
  gp::RecordingCanvas rec;
  p.tarvel().viewport.setTap(&rec);
  fourPoints(p);
  setView(p, 0, -1000, 0, 0, 0, 0, 0.1);
  gp::wirepaint(p.engine());
  const auto first = rec.lines;
  ASSERT_EQ(first.size(), 2u);
  rec.lines.clear();
  // viewmode 2 draws without a refresh, and restorescene then resets the working positions from
  // their anchors before linegroups draws again.
  p.scene.viewmode = 2;
  gp::restorescene(p.engine());
  gp::linegroups(p.engine());  // the paint of the next load of the same element
  ASSERT_EQ(rec.lines.size(), first.size());  // nothing cleared, the same lines again
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(rec.lines[i].x1, first[i].x1) << i;
    EXPECT_EQ(rec.lines[i].y1, first[i].y1) << i;
    EXPECT_EQ(rec.lines[i].x2, first[i].x2) << i;
    EXPECT_EQ(rec.lines[i].y2, first[i].y2) << i;
  }
}

TEST(SceneWalk, SegmodeSelectsTheSlots) {
  struct Case {
    double segmode;
    std::set<int> moved;
    double nseg3 = 1;
  };
  // Segment 1 fills slots from 1, segment 2 from 2001, segment 3 from 4001 and segment 4 from
  // 6001. Segment 2 is restored only with segmode 2, and segmode 3 restores slot 1 alone here.
  // Slots 3, 2002 and 6002 lie beyond their segment counts and are never restored.
  const std::vector<Case> cases = {
      {0, {1, 2, 4001, 6001}},
      {1, {1, 2, 4001, 6001}},
      {2, {1, 2, 2001, 4001, 6001}},
      {3, {1}},
      {7, {1, 2, 4001, 6001}},
      {1, {1, 2, 6001}, 0},  // segment 3 empty: the walk goes on with segment 4
  };
  const int slots[] = {1, 2, 3, 2001, 2002, 4001, 6001, 6002};
  for (const auto& c : cases) {
    gp::Program p;
    p.scene.nseg1 = 2;
    p.scene.nseg2 = 1;
    p.scene.nseg3 = c.nseg3;
    p.scene.nseg4 = 1;
    p.scene.nsingle = 1;
    p.scene.segmode = c.segmode;
    // Only the anchors are set; a working x of 5 afterwards means the slot was restored, and 0
    // means it was untouched.
    for (int i : slots) p.scene.xorig[i] = 5;
    gp::restorescene(p.engine());
    for (int i : slots) {
      EXPECT_EQ(p.scene.xw[i], c.moved.count(i) ? 5 : 0) << c.segmode << " slot " << i;
    }
  }
}

TEST(Wireredraw, ClearsFromRowAndColumnTwoAndDrawsEveryLine) {
  gp::Program p;
  gp::RecordingCanvas rec;
  p.tarvel().viewport.setTap(&rec);
  fourPoints(p);
  p.scene.bgr = 1;
  p.scene.bgg = 2;
  p.scene.bgb = 3;
  setView(p, 0, -1000, 0, 0, 0, 0, 0.1);
  gp::wirepaint(p.engine());
  gp::Framebuffer& img = p.tarvel().viewport.image;
  // Row 1 and columns 0 and 1 lie outside the cleared area and must keep 77; pixel (300, 300) lies
  // inside it and must be cleared.
  for (int x : {0, 1, 500}) img.setPixel(x, 1, 77);
  img.setPixel(1, 300, 77);
  img.setPixel(300, 300, 77);  // a solid painting
  rec.lines.clear();
  // viewmode 1 stops wirepaint's drawing, yet the redraw below still draws both lines.
  p.scene.viewmode = 1;
  p.paint.clipk = 5;
  gp::wireredraw(p.engine());
  // Background packed as red + 256 green + 65536 blue, the same packing the colour values use.
  const long bg = 1 + 256 * 2 + 65536 * 3;
  ASSERT_EQ(rec.lines.size(), kClearLines + 2u);
  for (int y = 2; y <= 1010; ++y) {
    const auto& l = rec.lines[y - 2];
    // Each clear line is a single row from x 2 to x 1450 in the background colour.
    ASSERT_TRUE(l.x1 == 2 && l.y1 == y && l.x2 == 1450 && l.y2 == y && l.colour == bg) << y;
  }
  EXPECT_EQ(img.pixel(0, 1), 77);
  EXPECT_EQ(img.pixel(500, 1), 77);
  EXPECT_EQ(img.pixel(1, 300), 77);
  EXPECT_EQ(img.pixel(300, 300), bg);
  EXPECT_EQ(img.pixel(2, 2), bg);
  EXPECT_EQ(img.pixel(896, 580), bg);
  // The first wireframe line follows the clear lines and has group 1's colour.
  EXPECT_EQ(rec.lines[kClearLines].colour, 200);
  EXPECT_EQ(p.paint.clipk, 5);  // the repaint keeps to its own counter
  // The repaint walks its clip counter clipk2, reset to 299, and leaves the paint's clipk at 5.
  EXPECT_EQ(p.paint.clipk2, 299);
}

TEST(Wireredraw, UpPointProjectedOnlyWhenNotReady) {
  for (double upready : {0.0, 1.0}) {
    gp::Program p;
    fourPoints(p);
    setView(p, 0, -1000, 0, 0, 0, 0, 0.1);
    gp::wirepaint(p.engine());
    // A marker value: if it survives the redraw, the up point was not projected again.
    p.scene.rdist[gp::kUpPoint] = 777;
    p.view.upready = upready;
    gp::wireredraw(p.engine());
    EXPECT_EQ(p.scene.rdist[gp::kUpPoint] == 777, upready == 1) << upready;
    EXPECT_EQ(p.view.upready, 1);
  }
}

TEST(Centerscene, TwiceIsOnce) {
  gp::Program p;
  gp::RecordingCanvas rec;
  p.tarvel().viewport.setTap(&rec);
  fourPoints(p);
  setView(p, 10, -980, 30, 10, 20, 30, 0.1);
  gp::wirepaint(p.engine());
  // Moving the focal point to z 80 with a relative eye of z -50 stands in for a finished view
  // step.
  p.view.focusz = 80;  // a view step moved the focal point
  p.view.perpz = -50;
  rec.lines.clear();
  gp::centerscene(p.engine());
  const gp::SceneStore once = p.scene;
  const auto linesOnce = rec.lines;
  const gp::ViewState viewOnce = p.view;
  rec.lines.clear();
  // A second centring must change nothing, neither scene, view nor drawn lines, because the points
  // are already placed relative to the current focal point.
  gp::centerscene(p.engine());
  EXPECT_TRUE(p.scene == once);
  EXPECT_TRUE(p.view == viewOnce);
  ASSERT_EQ(rec.lines.size(), linesOnce.size());
  for (std::size_t i = 0; i < linesOnce.size(); ++i) {
    EXPECT_EQ(rec.lines[i].x1, linesOnce[i].x1);
    EXPECT_EQ(rec.lines[i].y2, linesOnce[i].y2);
  }
  EXPECT_EQ(p.view.perpz, viewOnce.perpz);
  // Loaded z 50 minus the new focal z 80.
  EXPECT_EQ(p.scene.zw[1], 50 - 80);
  EXPECT_EQ(p.scene.zc[1], 50 - 80);
}

TEST(Centerscene, MakesTheEyeRelativeOnlyWhenAbsolute) {
  for (double relflag : {0.0, 1.0}) {
    gp::Program p;
    fourPoints(p);
    setView(p, 100, 200, 300, 10, 20, 30, 1);
    p.view.relflag = relflag;
    // A marker showing whether centerscene writes perpxsave; it does only when it converts an
    // absolute eye.
    p.view.perpxsave = -1;
    gp::centerscene(p.engine());
    EXPECT_EQ(p.view.relflag, 1);
    // An absolute eye x of 100 becomes 100 - 10 = 90; a relative eye is kept as 100.
    EXPECT_EQ(p.view.perpx, relflag == 0 ? 90 : 100) << relflag;
    EXPECT_EQ(p.view.perpxsave, relflag == 0 ? 90 : -1) << relflag;
    // Point 1's loaded x of 100 minus the focal x of 10, whichever way the eye was held.
    EXPECT_EQ(p.scene.xw[1], 90);
  }
}

TEST(Scenemove, MovesOneAxisAndItsAnchor) {
  struct Case {
    void (*move)(gp::Engine&);
    int axis;
  };
  for (Case c : {Case{gp::scenemovex, 0}, Case{gp::scenemovey, 1}, Case{gp::scenemovez, 2}}) {
    gp::Program p;
    fourPoints(p);
    setView(p, 0, -1000, 0, 0, 0, 0, 0.1);
    gp::wirepaint(p.engine());
    // Pointers to the working and anchor arrays, indexed by axis, so one loop can check all three
    // axes for each move function.
    gp::SceneStore::Slots gp::SceneStore::*w[3] = {&gp::SceneStore::xw, &gp::SceneStore::yw,
                                                   &gp::SceneStore::zw};
    gp::SceneStore::Slots gp::SceneStore::*a[3] = {&gp::SceneStore::xc, &gp::SceneStore::yc,
                                                   &gp::SceneStore::zc};
    const gp::SceneStore before = p.scene;
    // The focal point lowered by 50 along the axis; the repaint sets each line end back to
    // its loaded position minus the new focal point, where the move has put it.
    double* focus[3] = {&p.view.focusx, &p.view.focusy, &p.view.focusz};
    *focus[c.axis] -= 50;
    // The movestep matches the focal point's change; on the moved axis both the working position
    // and its anchor are expected to rise by 50, and the other axes keep their working positions
    // and anchors.
    p.view.movestep = -50;
    c.move(p.engine());
    for (int i = 1; i <= 4; ++i) {
      for (int k = 0; k < 3; ++k) {
        const double shift = k == c.axis ? 50 : 0;
        EXPECT_EQ((p.scene.*w[k])[i], (before.*w[k])[i] + shift) << c.axis << " " << i;
        EXPECT_EQ((p.scene.*a[k])[i], k == c.axis ? (p.scene.*w[k])[i] : (before.*a[k])[i]);
      }
    }
  }
}

// An element file loaded and placed by stbas is drawn in its group colours, and view steps
// draw it again.
TEST(WireframeOfAnElement, DrawnAndRedrawnByViewSteps) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  gptest::ElementText t;
  // Line group 1 takes palette entry 5 and group 2 palette entry 6; three lines close three sides
  // of a frame in group 1, and group 2's single line closes the fourth side back to point 1.
  t.colours = "5,6,0,0,0,0,0";
  t.standard = "1,0,0,0\r\n1,16,0,0\r\n1,16,0,128\r\n1,0,0,128\r\n";
  t.lineg[0] = "1,2\r\n2,3\r\n3,4\r\n";
  t.lineg[1] = "4,1\r\n";
  dir.write("datah/st-frame.txt", t.text());
  p->scene.palr[5] = 255;  // red
  p->scene.palg[6] = 255;  // green
  // White background and framebuffer, so any pixel left unpainted reads white.
  p->scene.bgr = p->scene.bgg = p->scene.bgb = 255;
  p->tarvel().viewport.image.fill(gp::rgb(255, 255, 255));
  setView(*p, 1850, -1850, 830, 0, 0, 280, 0.056);
  p->view.vshift = 170;
  p->view.hshift = -270;
  p->view.automode = "AUTOMA";
  p->place.elementfile = "st-frame.txt";
  p->place.elementclass = 3;
  p->place.gridx = 488;
  p->place.gridy = 680;
  // stbas loads the element file, places it at the given grid position and paints it; a message in
  // the report would mean loading or placement failed.
  ASSERT_TRUE(gp::stbas(p->engine()));
  ASSERT_TRUE(p->report.messages().empty());
  ASSERT_EQ(rec.lines.size(), 4u);
  const long red = gp::rgb(255, 0, 0), green = gp::rgb(0, 255, 0);
  const long colours[4] = {red, red, red, green};
  const gp::Framebuffer& img = p->tarvel().viewport.image;
  for (int n = 0; n < 4; ++n) {
    const auto& l = rec.lines[n];
    EXPECT_EQ(l.colour, colours[n]) << n;
    ASSERT_TRUE(l.x1 > 0 && l.x1 < 897 && l.y1 > 0 && l.y1 < 581) << n;
    // The line's ends and its middle are drawn in its colour, unless a later line overdrew.
    if (n < 3) {
      EXPECT_EQ(img.pixel(static_cast<int>(std::lround(l.x1)), static_cast<int>(std::lround(l.y1))),
                n == 0 ? green : colours[n]);
    }
    const float mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
    // A rounded midpoint of a slanted line may miss the drawn pixel by one, so a 3 by 3
    // neighbourhood is searched.
    bool found = false;  // the middle pixel, or one beside it on a slanted line
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        found = found || img.pixel(static_cast<int>(std::lround(mx)) + dx,
                                   static_cast<int>(std::lround(my)) + dy) == colours[n];
      }
    }
    EXPECT_TRUE(found) << n;
  }
  // The four lines close a frame: each starts where the one before ended.
  for (int n = 1; n < 4; ++n) {
    EXPECT_EQ(rec.lines[n].x1, rec.lines[n - 1].x2);
    EXPECT_EQ(rec.lines[n].y1, rec.lines[n - 1].y2);
  }
  const auto first = rec.lines;

  // A view step: the vertical shift raised by 10, then the once-only centring and a repaint.
  auto step = [&] {
    p->view.upready = 0;
    // The centring runs once per view until centred is cleared, as the next paint does.
    if (p->view.centred == 0) {
      p->view.centred = 1;
      gp::centerscene(p->engine());
    }
    gp::wireredraw(p->engine());
  };
  rec.lines.clear();
  p->view.vshift = 180;
  step();
  // The centring draws the scene itself, with its own clear lines, and the redraw draws it again,
  // so the redraw's lines start at 2 * kClearLines + 4.
  ASSERT_EQ(rec.lines.size(), 2 * (kClearLines + 4u));  // drawn twice: once by the centring
  for (int n = 0; n < 4; ++n) {
    const auto& l = rec.lines[2 * kClearLines + 4 + n];
    EXPECT_EQ(l.colour, colours[n]);
    EXPECT_NEAR(l.x1, first[n].x1, 1e-3);
    // Raising vshift by 10 moves every line up 10 pixels on screen.
    EXPECT_NEAR(l.y1, first[n].y1 - 10, 1e-3);
  }
  // The corner lies outside the frame and was cleared to the white background.
  EXPECT_EQ(img.pixel(5, 5), gp::rgb(255, 255, 255));

  // A vertical focus step down by 50: the eye stays, the scene moves up in the focal frame,
  // and the repaint equals one from the scene centred afresh on the new focal point.
  rec.lines.clear();
  // Focal z down 50 and relative eye z up 50 leave the absolute eye where it was.
  p->view.focusz -= 50;
  p->view.perpz += 50;
  p->view.upready = 0;
  p->view.movestep = -50;
  gp::scenemovez(p->engine());
  ASSERT_EQ(rec.lines.size(), kClearLines + 4u);
  const std::vector<gp::RecordingCanvas::Line> moved(rec.lines.begin() + kClearLines,
                                                     rec.lines.end());
  rec.lines.clear();
  // A fresh centring on the new focal point must give the same picture as the move.
  gp::centerscene(p->engine());
  ASSERT_EQ(rec.lines.size(), kClearLines + 4u);
  for (int n = 0; n < 4; ++n) {
    const auto& l = rec.lines[kClearLines + n];
    EXPECT_EQ(moved[n].colour, colours[n]);
    EXPECT_NEAR(moved[n].x1, l.x1, 1e-3);
    EXPECT_NEAR(moved[n].y1, l.y1, 1e-3);
    EXPECT_NEAR(moved[n].y2, l.y2, 1e-3);
    // The move really shifted the picture relative to the view step before it.
    EXPECT_GT(std::abs(moved[n].y1 - (first[n].y1 - 10)), 1);  // the picture did change
  }
}

}  // namespace
