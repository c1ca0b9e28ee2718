// The line, quad-hatch and ruled-surface tools: what they draw from the screen and in space,
// what they keep in the painters' scratch, what they refuse, and their panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "paint_fixture.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "program.h"
#include "render/drawtools.h"
#include "render/render.h"
#include "session.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

using gptest::Lines;
using Line = gp::RecordingCanvas::Line;

// Non-finite values for point numbers, counts and screen positions; the cases below expect these
// to be refused, or to keep the canvas free of non-finite coordinates.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Points 11..14 at the corners of a lopsided quadrilateral on the screen, so that a corner
// taken for another shows; palette entry i is drawn as colour i.
struct ScreenQuad : gptest::PaintScene {
  // Corners k = 0..3 belong to points 11..14: 11 at (100,100), 12 at (300,120), 13 at (90,400) and
  // 14 at (350,380).
  static constexpr double kCorners[4][2] = {{100, 100}, {300, 120}, {90, 400}, {350, 380}};
  // Only the screen positions sx and sy are set here, so the screen tools see this quadrilateral
  // and anything they derive from world coordinates sees the fixture's own values.
  ScreenQuad() {
    for (int k = 0; k < 4; ++k) {
      s().sx[11 + k] = kCorners[k][0];
      s().sy[11 + k] = kCorners[k][1];
    }
  }
  // The hatch line at fraction f: from point 11 toward 13, to point 12 toward 14.
  static Line hatchLine(double f, long colour) {
    // Interpolates one axis (0 for x, 1 for y) from corner `from` toward corner `to`. At f = 0.5
    // the line runs from (95,250) to (325,250).
    auto at = [&](int from, int to, int axis) {
      return static_cast<float>(kCorners[from][axis] +
                                f * (kCorners[to][axis] - kCorners[from][axis]));
    };
    return {at(0, 2, 0), at(0, 2, 1), at(1, 3, 0), at(1, 3, 1), colour};
  }
};

// Compares coordinates with gtest's float tolerance but colours exactly, and tags each failure
// with `what` so a case in a loop can be told apart.
void expectLine(const Line& got, const Line& want, const std::string& what) {
  EXPECT_FLOAT_EQ(got.x1, want.x1) << what;
  EXPECT_FLOAT_EQ(got.y1, want.y1) << what;
  EXPECT_FLOAT_EQ(got.x2, want.x2) << what;
  EXPECT_FLOAT_EQ(got.y2, want.y2) << what;
  EXPECT_EQ(got.colour, want.colour) << what;
}

// The expected line joining points a and b at their current screen positions, so it follows
// whatever positions the last paint left.
Line screenLine(const gp::SceneStore& s, int a, int b, long colour) {
  return {static_cast<float>(s.sx[a]), static_cast<float>(s.sy[a]), static_cast<float>(s.sx[b]),
          static_cast<float>(s.sy[b]), colour};
}

// A started program with the Tools window and a roof placed by its layout button (solid),
// its drawing recorded from then on.
struct PlacedRoof {
  gptest::Session session{{.tools = true}};
  gp::Program& p = *session.p;
  gp::RecordingCanvas rec;
  PlacedRoof() {
    // The roof is placed before the tap is set, so `rec` holds only what the test itself draws
    // afterwards.
    const auto r = session.run("click tarvel.roofbtn\nclick layoutroof.roofx0y0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(p.report.messages().empty());
    p.tarvel().viewport.setTap(&rec);
  }
  // Maps a palette index to the colour value the canvas records, for comparing the colours of
  // placed-roof drawings.
  long colour(double index) const { return gp::paletteColour(p.scene, index); }
};

}  // namespace

TEST(DrawTools, LineAndQuadDrawOnlyColours1To236) {
  const struct Case {
    double colour;
    int drawnAs;  // the palette entry drawn, 0 for none
  } cases[] = {{236, 236}, {1, 1},   {237, 0}, {0, 0},   {-5, 0},
               {236.4, 0}, {0.6, 0}, {0.5, 0}, {1.5, 2}, {1.4, 1}, {235.5, 236}};
  for (const auto& c : cases) {
    ScreenQuad line;
    // From point 11 to point 14, which gives the line (100,100)-(350,380) checked below.
    gp::drawToolLine(line.p->engine(), 11, 14, c.colour);
    // framecol keeps the colour exactly as given, whether it is drawn, rounded or refused.
    EXPECT_EQ(line.p->paint.framecol, c.colour) << c.colour;
    ScreenQuad quad;
    // Two steps give three hatch lines, at fractions 0, 0.5 and 1.
    gp::drawQuadHatch(quad.p->engine(), 11, 12, 13, 14, 2, c.colour);
    EXPECT_EQ(quad.p->paint.framecol, c.colour) << c.colour;
    if (c.drawnAs == 0) {
      EXPECT_TRUE(line.rec.lines.empty()) << c.colour;
      EXPECT_TRUE(quad.rec.lines.empty()) << c.colour;
      // A refusal draws nothing and leaves exactly one report message.
      EXPECT_EQ(line.p->report.messages().size(), 1u) << c.colour;
      EXPECT_EQ(quad.p->report.messages().size(), 1u) << c.colour;
      continue;
    }
    ASSERT_EQ(line.rec.lines.size(), 1u) << c.colour;
    expectLine(line.rec.lines[0], {100, 100, 350, 380, c.drawnAs}, "line");
    ASSERT_EQ(quad.rec.lines.size(), 3u) << c.colour;
    for (const auto& l : quad.rec.lines) EXPECT_EQ(l.colour, c.drawnAs) << c.colour;
    EXPECT_TRUE(line.p->report.messages().empty()) << c.colour;
    EXPECT_TRUE(quad.p->report.messages().empty()) << c.colour;
  }
}

// A count within 0..kMaxQuadSteps draws floor(steps)+1 lines, at t/steps for t = 0, 1, and so on.
// A negative count, a count past the maximum (checked before any rounding, so 100000.4 also
// fails), an infinity and NaN are each refused with one message.
TEST(DrawTools, QuadHatchStepsFromEdge12ToEdge34) {
  const struct Case {
    double steps;
    std::vector<double> fractions;  // of the lines drawn, in order
    bool reported;
  } cases[] = {
      {4, {0, 0.25, 0.5, 0.75, 1}, false},
      {1, {0, 1}, false},
      {0, {0}, false},  // no step to divide by: the first line alone
      {2.5, {0, 1 / 2.5, 2 / 2.5}, false},  // t = 0, 1, ... up to the steps, at t / steps
      {3.5, {0, 1 / 3.5, 2 / 3.5, 3 / 3.5}, false},
      {0.5, {0}, false},
      {-0.4, {}, true},
      {-1, {}, true},
      {100000.4, {}, true},
      {100000.6, {}, true},
      {1e300, {}, true},
      {kInf, {}, true},
      {-kInf, {}, true},
      {kNaN, {}, true},
  };
  for (const auto& c : cases) {
    ScreenQuad sc;
    gp::drawQuadHatch(sc.p->engine(), 11, 12, 13, 14, c.steps, 30);
    // Asserted so that the indexing below stays inside the recorded lines.
    ASSERT_EQ(sc.rec.lines.size(), c.fractions.size()) << c.steps;
    for (std::size_t k = 0; k < c.fractions.size(); ++k) {
      expectLine(sc.rec.lines[k], ScreenQuad::hatchLine(c.fractions[k], 30),
                 "steps " + std::to_string(c.steps) + " line " + std::to_string(k));
    }
    EXPECT_EQ(sc.p->report.messages().size(), c.reported ? 1u : 0u) << c.steps;
  }
}

// 100001 lines from kMaxQuadSteps, and the last one lies exactly on edge 13-14, so stepping does
// not drift short of the far edge.
TEST(DrawTools, QuadHatchOfTheMostStepsReachesTheFarEdge) {
  ScreenQuad sc;
  gp::drawQuadHatch(sc.p->engine(), 11, 12, 13, 14, gp::kMaxQuadSteps, 30);
  ASSERT_EQ(sc.rec.lines.size(), 100001u);
  expectLine(sc.rec.lines.back(), ScreenQuad::hatchLine(1, 30), "last line");
}

// Both tools share this signature: four point numbers, then a count and a colour.
TEST(DrawTools, CornerScratchAndColourAreKeptAlsoWhenRefused) {
  using Tool = void (*)(gp::Engine&, double, double, double, double, double, double);
  const struct Case {
    const char* what;
    Tool tool;
    double points[4];
    double count, colour;
    bool drawn;
  } cases[] = {
      {"quad", gp::drawQuadHatch, {11, 12, 13, 14}, 2, 30, true},
      {"quad, colour 0", gp::drawQuadHatch, {14, 11, 13, 12}, 2, 0, false},
      {"quad, point 10001", gp::drawQuadHatch, {11, 12, 13, 10001}, 2, 30, false},
      {"quad, steps -2", gp::drawQuadHatch, {13, 14, 11, 12}, -2, 30, false},
      {"quad, point 12.5", gp::drawQuadHatch, {11, 12.5, 13, 14}, 2, 30, true},
      {"ruled", gp::drawRuledSurface, {11, 12, 13, 14}, 2, 30, true},
      {"ruled, colour 237", gp::drawRuledSurface, {12, 14, 11, 13}, 2, 237, false},
      {"ruled, count 101", gp::drawRuledSurface, {14, 13, 12, 11}, 101, 30, false},
      {"ruled, point -1", gp::drawRuledSurface, {-1, 12, 13, 14}, 2, 30, false},
  };
  for (const auto& c : cases) {
    ScreenQuad sc;
    // Corner numbers are stored in the scratch even when the colour, a point or the count is
    // refused.
    c.tool(sc.p->engine(), c.points[0], c.points[1], c.points[2], c.points[3], c.count, c.colour);
    const gp::PainterScratch& w = sc.p->paint;
    // Argument order maps onto the scratch as point 1 to side1start, 2 to side2start, 3 to
    // side1end and 4 to side2end.
    const double kept[4] = {w.side1start, w.side2start, w.side1end, w.side2end};
    for (int k = 0; k < 4; ++k) {
      // Stored rounded half to even, so 12.5 is kept as 12, and the quad then draws as if point 12
      // had been given.
      EXPECT_EQ(kept[k], gp::roundHalfEven(c.points[k])) << c.what << " point " << k + 1;
    }
    EXPECT_EQ(w.framecol, c.colour) << c.what;
    EXPECT_EQ(sc.rec.lines.empty(), !c.drawn) << c.what;
    EXPECT_EQ(sc.p->report.messages().size(), c.drawn ? 0u : 1u) << c.what;
  }
}

// Points are checked after rounding half to even against 0..10000. So 10000.5 becomes 10000 and
// -0.5 becomes 0 and both are accepted, while 10000.6 becomes 10001 and -0.6 becomes -1 and both
// are refused.
TEST(DrawTools, PointNumbersOutsideThePointTableAreRefused) {
  const struct Case {
    double point;
    bool refused;
  } cases[] = {{10001, true}, {-1, true}, {10000.6, true}, {-0.6, true}, {1e300, true},
               {kNaN, true},  {kInf, true}, {10000.5, false}, {-0.5, false}, {0, false}};
  using Tool = std::function<void(gp::Program&, const double*)>;
  const struct {
    const char* name;
    int points;
    Tool run;
  } tools[] = {
      {"line", 2, [](gp::Program& p, const double* q) { gp::drawToolLine(p.engine(), q[0], q[1], 30); }},
      {"quad", 4,
       [](gp::Program& p, const double* q) { gp::drawQuadHatch(p.engine(), q[0], q[1], q[2], q[3], 2, 30); }},
      {"ruled", 4,
       [](gp::Program& p, const double* q) {
         gp::drawRuledSurface(p.engine(), q[0], q[1], q[2], q[3], 2, 30);
       }},
  };
  // One scene serves every case, so the recording and the report are cleared before each run.
  ScreenQuad sc;
  for (const auto& c : cases) {
    for (const auto& tool : tools) {
      for (int at = 0; at < tool.points; ++at) {
        // Every slot holds a valid point except the one under test, so any refusal comes from that
        // slot alone.
        double pts[4] = {11, 12, 13, 14};
        pts[at] = c.point;
        sc.rec.lines.clear();
        sc.p->report.clear();
        tool.run(*sc.p, pts);
        const std::string what =
            std::string(tool.name) + " " + std::to_string(c.point) + " at " + std::to_string(at + 1);
        const auto& msgs = sc.p->report.messages();
        if (c.refused) {
          EXPECT_TRUE(sc.rec.lines.empty()) << what;
          ASSERT_EQ(msgs.size(), 1u) << what;
          // The message must name the point as the cause of the refusal.
          EXPECT_NE(msgs[0].find("point"), std::string::npos) << msgs[0];
        } else {
          EXPECT_FALSE(sc.rec.lines.empty()) << what;
          EXPECT_TRUE(msgs.empty()) << what;
        }
      }
    }
  }
}

TEST(DrawTools, NothingNonFiniteReachesTheCanvas) {
  // A program that never painted: the eye is at the focal point and the picture plane is
  // all zeros; and screen positions that are not numbers.
  ScreenQuad sc;
  // Gives points 13 and 14 world coordinates that differ from the others, so the ruled surface has
  // distinct ends to project through the degenerate view.
  sc.s().xw[13] = 50;
  sc.s().zw[14] = -20;
  gp::drawRuledSurface(sc.p->engine(), 11, 12, 13, 14, 5, 30);
  // Made non-finite only after the ruled surface, so the screen tools that follow read these
  // positions.
  sc.s().sx[12] = kInf;
  sc.s().sy[13] = kNaN;
  gp::drawToolLine(sc.p->engine(), 11, 12, 30);
  gp::drawToolLine(sc.p->engine(), 13, 14, 30);
  gp::drawQuadHatch(sc.p->engine(), 11, 12, 13, 14, 6, 30);
  // Asserted first so the finiteness loop below cannot pass on an empty recording.
  ASSERT_FALSE(sc.rec.lines.empty());
  for (const auto& l : sc.rec.lines) {
    EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                std::isfinite(l.y2));
  }
  // Non-finite coordinates are kept off the canvas without raising a report message.
  EXPECT_TRUE(sc.p->report.messages().empty());
}

// A count of zero or below, including minus infinity, draws only the closing edge. A fractional
// count draws floor(count) projected lines. A count above 100, even 100.4, is refused, and so is
// NaN.
TEST(RuledSurface, CountsOnAPlacedElement) {
  // The roof's bottom face: edge 5-6 and, opposite, edge 8-7.
  const struct Case {
    double count;
    int lines;  // projected lines after the closing edge; -1 when refused
  } cases[] = {{100, 100},  {101, -1},   {0, 0},    {-3, 0},   {-1e300, 0},
               {-kInf, 0},  {1, 1},      {2.5, 2},  {3.5, 3},  {0.5, 0},
               {99.5, 99},  {100.4, -1}, {100.5, -1}, {1e300, -1}, {kNaN, -1}};
  for (const auto& c : cases) {
    PlacedRoof roof;
    // Colour 100 is passed as a palette index; expected lines map it through roof.colour.
    gp::drawRuledSurface(roof.p.engine(), 5, 6, 8, 7, c.count, 100);
    const Lines& l = roof.rec.lines;
    if (c.lines < 0) {
      EXPECT_TRUE(l.empty()) << c.count;
      EXPECT_EQ(roof.p.report.messages().size(), 1u) << c.count;
      continue;
    }
    EXPECT_TRUE(roof.p.report.messages().empty()) << c.count;
    // One line more than the projected ones, because the closing edge from point 8 to point 7 is
    // always drawn first.
    ASSERT_EQ(l.size(), static_cast<std::size_t>(c.lines + 1)) << c.count;
    expectLine(l[0], screenLine(roof.p.scene, 8, 7, roof.colour(100)), "closing edge");
    if (c.lines > 0) {
      // The first projected line joins points 5 and 6 where the last paint put them.
      expectLine(l[1], screenLine(roof.p.scene, 5, 6, roof.colour(100)), "line 5-6");
    }
    // The surface is recorded as line group 11.
    EXPECT_EQ(roof.p.paint.grp, 11) << c.count;
    // The group's last entry is 7000 plus the count as given, clamped at zero. For example, 2.5
    // gives 7002.5 and minus infinity gives 7000.
    EXPECT_EQ(roof.p.scene.grplast[11], 7000 + std::max(c.count, 0.0)) << c.count;
  }
}

TEST(RuledSurface, MatchesTheWireProjectionOfTheSameLines) {
  // Surfaces between edges of the placed roof: the top face, and a twisted one from a bottom
  // edge to a top edge. Each is compared with wire lines between the same points, put into
  // spare slots and drawn as line group 10 by the repaint. A fractional count spaces its lines
  // by itself: 2.5 gives the lines at 0 and 0.4 of the way.
  const struct Case {
    int points[4];
    double count;
    int lines;
  } cases[] = {{{1, 2, 3, 4}, 4, 4}, {{5, 6, 4, 3}, 7, 7}, {{9, 10, 21, 22}, 1, 1},
               {{5, 6, 4, 3}, 2.5, 2}, {{1, 2, 3, 4}, 6.75, 6}};
  for (const auto& c : cases) {
    PlacedRoof roof;
    gp::SceneStore& s = roof.p.scene;
    const gp::ViewState& v = roof.p.view;
    // Point numbers in the order p1, p2, p3, p4: the lines run from edge p1-p2 toward edge p3-p4.
    const auto [p1, p2, p3, p4] = c.points;
    gp::drawRuledSurface(roof.p.engine(), p1, p2, p3, p4, c.count, 120);
    const Lines tool = roof.rec.lines;
    ASSERT_EQ(tool.size(), static_cast<std::size_t>(c.lines + 1));
    EXPECT_EQ(s.grplast[11], 7000 + c.count);

    const int n = c.lines;
    // Places a point at fraction f from `from` to `to` in original coordinates. Its world and
    // camera coordinates are that point minus the focus, so the repaint projects it like any
    // placed point.
    auto spare = [&](int slot, int from, int to, double f) {
      s.xorig[slot] = s.xorig[from] + f * (s.xorig[to] - s.xorig[from]);
      s.yorig[slot] = s.yorig[from] + f * (s.yorig[to] - s.yorig[from]);
      s.zorig[slot] = s.zorig[from] + f * (s.zorig[to] - s.zorig[from]);
      s.xw[slot] = s.xc[slot] = s.xorig[slot] - v.focusx;
      s.yw[slot] = s.yc[slot] = s.yorig[slot] - v.focusy;
      s.zw[slot] = s.zc[slot] = s.zorig[slot] - v.focusz;
    };
    for (int k = 0; k < n; ++k) {
      // Uses the raw count as the divisor: 2.5 gives fractions 0 and 0.4, with n = 2.
      spare(9001 + k, p1, p3, k / c.count);
      spare(9201 + k, p2, p4, k / c.count);
      s.linestart[15001 + k] = 9001 + k;
      s.lineend[15001 + k] = 9201 + k;
    }
    // The last wire line is the closing edge p3-p4, matching the one the tool draws.
    s.linestart[15001 + n] = p3;
    s.lineend[15001 + n] = p4;
    // Group 10 covers line slots 15001 through 15001+n, all in colour 120.
    s.grpn[10] = n + 1;
    s.grpcol[10] = 120;
    s.grpfirst[10] = 15001;
    s.grplast[10] = 15001 + n;
    roof.rec.lines.clear();
    gp::wireredraw(roof.p.engine());
    ASSERT_GE(roof.rec.lines.size(), static_cast<std::size_t>(n + 1));
    // The repaint also draws the roof, so only the last n+1 recorded lines are taken as group
    // 10's.
    const Lines wire(roof.rec.lines.end() - (n + 1), roof.rec.lines.end());
    for (int k = 0; k <= n; ++k) {
      // The tool draws its closing edge first, the repaint last.
      const Line& got = tool[(k + 1) % (n + 1)];
      const Line& want = wire[k];
      const std::string what = "points " + std::to_string(p1) + " line " + std::to_string(k);
      EXPECT_NEAR(got.x1, want.x1, 1e-3) << what;
      EXPECT_NEAR(got.y1, want.y1, 1e-3) << what;
      EXPECT_NEAR(got.x2, want.x2, 1e-3) << what;
      EXPECT_NEAR(got.y2, want.y2, 1e-3) << what;
      EXPECT_EQ(got.colour, roof.colour(120)) << what;
    }
  }
}

TEST(RuledSurface, LinesThatCannotBeBroughtBeyondThePicturePlaneAreLeftOut) {
  // Four points behind the eye of the roof's paint: every line is given up at its start end;
  // the closing edge comes from the screen positions all the same.
  PlacedRoof roof;
  gp::SceneStore& s = roof.p.scene;
  const gp::ViewState& v = roof.p.view;
  for (int k = 0; k < 4; ++k) {
    // Twice the perpendicular places each point on the far side of the eye. The x and z offsets
    // keep the four points distinct.
    s.xw[9001 + k] = 2 * v.perpx + 10 * k;
    s.yw[9001 + k] = 2 * v.perpy;
    s.zw[9001 + k] = 2 * v.perpz + 5 * k;
    // Screen positions run (0,30), (40,30), (80,30), (120,30), so the closing edge from 9003 to
    // 9004 is (80,30)-(120,30).
    s.sx[9001 + k] = 40 * k;
    s.sy[9001 + k] = 30;
  }
  gp::drawRuledSurface(roof.p.engine(), 9001, 9002, 9003, 9004, 3, 100);
  ASSERT_EQ(roof.rec.lines.size(), 1u);
  expectLine(roof.rec.lines[0], {80, 30, 120, 30, roof.colour(100)}, "closing edge");
  // The screen y of scratch slots 7001 and 7003 ends up as 9999 once those lines are given up.
  EXPECT_EQ(s.sy[7001], 9999);
  EXPECT_EQ(s.sy[7003], 9999);
}

TEST(DrawToolPanels, EnterAndEscapeCloseThePanelAndEmptyItsBoxes) {
  const struct Case {
    const char* open;
    const char* enter;
    const char* escape;
    std::vector<std::pair<const char*, const char*>> typed;  // box, text
    // Only the line panel keeps its colour box after closing; every other box is emptied.
    const char* kept;  // the box that keeps its text, or ""
    std::vector<const char*> buttons;
    std::size_t lines;  // drawn by enter
    double framecol;
  } cases[] = {
      {"openlinebox", "enterlinebox", "escapelinebox",
       {{"linep1", "1"}, {"linep2", " 4 "}, {"linecol", "9"}}, "linecol",
       {"enterlinebox", "escapelinebox"}, 1, 9},
      {"openquadbox", "enterquadbox", "escapequadbox",
       {{"quadp1", "1"}, {"quadp2", "2"}, {"quadp3", "3"}, {"quadp4", "4"}, {"quadn", "3.5"},
        {"quadcol", "20"}},
       "", {"enterquadbox", "escapequadbox"}, 4, 20},  // t = 0, 1, 2, 3
      {"openshadebox", "entershadebox", "escapeshadebox",
       {{"shadep1", "5"}, {"shadep2", "6"}, {"shadep3", "8"}, {"shadep4", "7"},
        {"shaden", "10"}, {"shadecol", "100"}},
       "", {"entershadebox", "escapeshadebox"}, 11, 100},
  };
  for (const auto& c : cases) {
    PlacedRoof roof;
    gp::Toolbox& t = roof.p.toolbox();
    std::string fill = std::string("click toolbox.") + c.open + "\n";
    for (const auto& [box, text] : c.typed) fill += "type toolbox." + std::string(box) + " " + text + "\n";
    // Each panel is filled the same way twice, closed by enter the first time and by escape the
    // second.
    for (const char* close : {c.enter, c.escape}) {
      roof.rec.lines.clear();
      auto r = roof.session.run(gptest::choosingToolGroups(fill));
      ASSERT_EQ(r.status, 0) << c.open << r.err;
      for (const char* b : c.buttons) EXPECT_TRUE(t.control(b).visible) << b;
      // Opening a panel requests focus for its first box.
      EXPECT_EQ(t.takeFocusRequest(), &t.control(c.typed[0].first)) << c.open;
      // Set to -1 so any later change can only come from the enter; escape must leave it as it is.
      roof.p.paint.framecol = -1;
      r = roof.session.run(gptest::choosingToolGroups(std::string("click toolbox.") + close + "\n"));
      ASSERT_EQ(r.status, 0) << close << r.err;
      for (const auto& [box, text] : c.typed) {
        const bool kept = std::string(box) == c.kept;
        EXPECT_EQ(t.box(box).text, kept ? text : "") << close << " " << box;
        EXPECT_FALSE(t.control(box).visible) << close << " " << box;
        EXPECT_FALSE(t.control(std::string(box) + "label").visible) << close << " " << box;
      }
      for (const char* b : c.buttons) EXPECT_FALSE(t.control(b).visible) << close << " " << b;
      // Closing brings back the button that opens the panel.
      EXPECT_TRUE(t.control(c.open).visible) << close;
      const bool entered = close == c.enter;
      EXPECT_EQ(roof.rec.lines.size(), entered ? c.lines : 0u) << close;
      EXPECT_EQ(roof.p.paint.framecol, entered ? c.framecol : -1) << close;
    }
    EXPECT_TRUE(roof.p.report.messages().empty()) << c.open;
  }
}

TEST(DrawToolPanels, ToolsDrawAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  // The same data files are used by both the headless run and the window run.
  dir.copyShippedData();
  const std::string script = gptest::choosingToolGroups(
      "click tarvel.roofbtn\nclick layoutroof.roofx0y0\ncanvas before.bmp\n"
      "click toolbox.openlinebox\ntype toolbox.linep1 5\ntype toolbox.linep2 4\n"
      "type toolbox.linecol 9\nclick toolbox.enterlinebox\n"
      "click toolbox.openquadbox\ntype toolbox.quadp1 1\ntype toolbox.quadp2 2\n"
      "type toolbox.quadp3 3\ntype toolbox.quadp4 4\ntype toolbox.quadn 12\n"
      "type toolbox.quadcol 20\nclick toolbox.enterquadbox\n"
      "click toolbox.openshadebox\ntype toolbox.shadep1 5\ntype toolbox.shadep2 6\n"
      "type toolbox.shadep3 8\ntype toolbox.shadep4 7\ntype toolbox.shaden 10\n"
      "type toolbox.shadecol 100\nclick toolbox.entershadebox\ncanvas after.bmp\n"
      // Refused: nothing more drawn, each reported.
      "click toolbox.openshadebox\ntype toolbox.shaden 101\ntype toolbox.shadecol 100\n"
      "click toolbox.entershadebox\n"
      "click toolbox.openlinebox\ntype toolbox.linep1 10001\nclick toolbox.enterlinebox\n"
      "canvas refused.bmp\ntext toolbox.linecol\n");
  auto headless = gptest::runScript(dir, script, "--tools");
  ASSERT_EQ(headless.status, 0) << headless.err;
  // The line colour box keeps "9" from the first entry, so the refused line uses it without
  // retyping it and the final text query prints it.
  EXPECT_EQ(headless.out, "9\n");
  // The report quotes the refused text and names the tool.
  EXPECT_NE(headless.err.find("error: Ruled surface: \"101\" in \""), std::string::npos)
      << headless.err;
  EXPECT_NE(headless.err.find("error: Line: \"10001\" in \""), std::string::npos)
      << headless.err;
  const std::string before = dir.read("before.bmp"), after = dir.read("after.bmp");
  EXPECT_NE(before, after);
  // The refused entries add nothing to the picture after the successful ones.
  EXPECT_EQ(dir.read("refused.bmp"), after);
  // The same script run with the Qt window must write byte-identical pictures to the headless run.
  auto qt = gptest::runScript(dir, script, "--tools --qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  EXPECT_EQ(qt.out, "9\n");
  EXPECT_EQ(dir.read("after.bmp"), after);
  EXPECT_EQ(dir.read("refused.bmp"), after);
}
