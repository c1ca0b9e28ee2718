// The curved-element readers: two arcs a record joined into ribs, arc segments and faces in
// one run of point slots, the axis each reader lays its arcs across, and refused files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "program.h"
#include "state/curves.h"
#include "scene/scene.h"
#include "scene_fixture.h"
#include "testutil.h"

namespace {

// The ten fields of an arc: start, sweep, radius A, radius B, centre, twist start, step, radius.
struct ArcFields {
  double s = 90, w = 90, a = 100, b = 100, cx = 0, cy = 0, cz = 0, t0 = 0, dt = 0, tr = 0;
  std::string text() const {
    std::string t;
    for (double v : {s, w, a, b, cx, cy, cz, t0, dt, tr}) t += "," + gp::numberText(v);
    return t;
  }
};

std::string curveRecord(const ArcFields& arc1, const ArcFields& arc2, const std::string& tag = "1") {
  return tag + arc1.text() + arc2.text();
}

const std::string kEndRecord = curveRecord({}, {}, "9999");

// A curved-element file: its wire colour, fineness, records (the end record added unless
// `end` is emptied) and script.
struct CurveFile {
  std::string colour = "31";
  std::string fineness = "3";
  std::vector<std::string> records;
  std::string end = kEndRecord;
  std::string script = "TRAN,STOP";

  std::string text() const {
    std::string t = "\"a curved element\"\r\nWIRECOLORS:\r\n" + colour + "\r\nCURVFINENESS:\r\n" +
                    fineness + "\r\nCURVDATA:\r\n";
    for (const auto& r : records) t += r + "\r\n";
    if (!end.empty()) t += end + "\r\n";
    return t + script + "\r\n";
  }
};

// A file of one record whose two arcs are both `arc`, `fineness` points each.
CurveFile sameArcs(const ArcFields& arc, const std::string& fineness) {
  CurveFile f;
  f.fineness = fineness;
  f.records = {curveRecord(arc, arc)};
  return f;
}

using Reader = gptest::FileLoader::Reader;

// Reads datah/curv.txt across the z axis unless a load names another reader or file.
struct Loader : gptest::FileLoader {
  Loader() : FileLoader(gp::curvzbas, "curv.txt") {}
};

void expectPoint(const gp::SceneStore& s, int slot, std::array<double, 3> want) {
  EXPECT_NEAR(s.xorig[slot], want[0], 0.01) << "slot " << slot;
  EXPECT_NEAR(s.yorig[slot], want[1], 0.01) << "slot " << slot;
  EXPECT_NEAR(s.zorig[slot], want[2], 0.01) << "slot " << slot;
  EXPECT_EQ(s.xw[slot], s.xorig[slot]);
  EXPECT_EQ(s.zw[slot], s.zorig[slot]);
}

void expectLines(const gp::SceneStore& s, int first, const std::vector<std::array<int, 2>>& lines) {
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const int line = first + static_cast<int>(j);
    EXPECT_EQ(s.linestart[line], lines[j][0]) << "line " << line;
    EXPECT_EQ(s.lineend[line], lines[j][1]) << "line " << line;
  }
}

void expectFace(const gp::SceneStore& s, int slot, std::array<int, 4> corners) {
  EXPECT_EQ((std::array<double, 4>{s.facea[slot], s.faceb[slot], s.facec[slot], s.faced[slot]}),
            (std::array<double, 4>{1.0 * corners[0], 1.0 * corners[1], 1.0 * corners[2],
                                   1.0 * corners[3]}))
      << "face " << slot;
}

// The quarter arcs of the layout's example: from 90 degrees round to 0, radius 100, arc 2
// 50 above arc 1.
const ArcFields kLow{}, kHigh{.cz = 50};

double degrees(double d) { return d * std::numbers::pi / 180; }

}  // namespace

TEST(Curves, QuarterArcsWithFinenessThree) {
  Loader l;
  auto& s = l.s();
  // Only the counts are cleared: a face's colour, kind, turn and framing, the face slots the
  // load does not write and points past the run stay as they were.
  s.facecol[1] = 9, s.facekind[1] = 4, s.faceturn[1] = 2, s.framing1[1] = 3;
  s.facea[3] = 77;
  s.xorig[50] = 5;
  s.grpn[6] = 5, s.nseg1 = 30, s.nseg4 = 10;
  CurveFile f;
  f.records = {curveRecord(kLow, kHigh)};
  ASSERT_TRUE(l.load(f.text()));
  EXPECT_TRUE(l.p->report.messages().empty());
  const double r = 100 * std::cos(degrees(45));
  expectPoint(s, 1, {0, 100, 0});
  expectPoint(s, 2, {r, r, 0});
  expectPoint(s, 3, {100, 0, 0});
  expectPoint(s, 4, {0, 100, 50});
  expectPoint(s, 5, {r, r, 50});
  expectPoint(s, 6, {100, 0, 50});
  expectLines(s, 1, {{1, 4}, {2, 5}, {3, 6}, {1, 2}, {2, 3}, {4, 5}, {5, 6}});
  expectFace(s, 1, {2, 1, 5, 4});
  expectFace(s, 2, {3, 2, 6, 5});
  EXPECT_EQ(s.nsingle, 6);
  EXPECT_EQ(s.grpn[10], 7);
  EXPECT_EQ(s.grpfirst[10], 1);
  EXPECT_EQ(s.grplast[10], 7);
  EXPECT_EQ(s.grpcol[10], 31);
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(s.grpn[g], 0) << g;
  EXPECT_EQ(s.nseg1 + s.nseg2 + s.nseg3 + s.nseg4, 0);
  EXPECT_EQ(s.segmode, 3);
  EXPECT_EQ(s.facecol[1], 9);
  EXPECT_EQ(s.facekind[1], 4);
  EXPECT_EQ(s.faceturn[1], 2);
  EXPECT_EQ(s.framing1[1], 3);
  EXPECT_EQ(s.facea[3], 77);
  EXPECT_EQ(s.xorig[50], 5);
  EXPECT_EQ(l.rec.lines.size(), 7u);

  const gp::CurveTable& t = l.p->curves;
  EXPECT_EQ(t.cvfine, 3);
  EXPECT_EQ(t.cvfine2, 6);
  EXPECT_EQ(t.cvfinem1, 2);
  EXPECT_EQ(t.cvfine2m1, 5);
  EXPECT_EQ(t.cvcount, 1);
  EXPECT_EQ(t.cvtag[1], 1);
  EXPECT_EQ(t.cv1start[1], 90);
  EXPECT_EQ(t.cv2cenz[1], 50);
  EXPECT_EQ(t.cvtag[2], 9999);  // the end record stays in the table
}

TEST(Curves, SecondRecordTakesTheNextSlotsAndLines) {
  Loader l;
  auto& s = l.s();
  for (int f = 3; f <= 6; ++f) s.facea[f] = 77;
  CurveFile f;
  ArcFields low2 = kLow, high2 = kHigh;
  low2.cx = high2.cx = 200;
  f.records = {curveRecord(kLow, kHigh), curveRecord(low2, high2)};
  ASSERT_TRUE(l.load(f.text()));
  expectPoint(s, 7, {200, 100, 0});
  expectPoint(s, 12, {300, 0, 50});
  expectLines(s, 8, {{7, 10}, {8, 11}, {9, 12}, {7, 8}, {8, 9}, {10, 11}, {11, 12}});
  expectFace(s, 7, {8, 7, 11, 10});
  expectFace(s, 8, {9, 8, 12, 11});
  for (int face = 3; face <= 6; ++face) EXPECT_EQ(s.facea[face], 77) << face;
  EXPECT_EQ(s.nsingle, 12);
  EXPECT_EQ(s.grpn[10], 14);
  EXPECT_EQ(l.p->curves.cvcount, 2);
  EXPECT_EQ(l.rec.lines.size(), 14u);
}

TEST(Curves, FinenessTwoGivesTwoRibsTwoSegmentsAndOneFace) {
  Loader l;
  CurveFile f;
  f.fineness = "2";
  f.records = {curveRecord({.s = 30, .w = 60}, {.s = 30, .w = 60, .cz = 20})};
  ASSERT_TRUE(l.load(f.text()));
  auto& s = l.s();
  // The arc runs from s to s - w.
  const double c = 100 * std::cos(degrees(30)), n = 100 * std::sin(degrees(30));
  expectPoint(s, 1, {c, n, 0});
  expectPoint(s, 2, {c, -n, 0});
  expectPoint(s, 4, {c, -n, 20});
  expectLines(s, 1, {{1, 3}, {2, 4}, {1, 2}, {3, 4}});
  expectFace(s, 1, {2, 1, 4, 3});
  EXPECT_EQ(s.facea[2], 0);
  EXPECT_EQ(s.nsingle, 4);
  EXPECT_EQ(s.grpn[10], 4);
}

TEST(Curves, TwistStepsBeforeEveryPoint) {
  struct Case {
    const char* what;
    ArcFields arc;
    double (*height)(int k);
  };
  const std::vector<Case> cases = {
      {"twist", {.cz = 5, .t0 = 0, .dt = 10, .tr = 20},
       [](int k) { return 5 - 20 * std::cos(degrees(10.0 * (k + 1))); }},
      {"twist from 40 backwards", {.cz = 5, .t0 = 40, .dt = -20, .tr = 10},
       [](int k) { return 5 - 10 * std::cos(degrees(40 + 20.0 * (k + 1))); }},
      {"no twist step", {.cz = 5, .t0 = 45, .dt = 0, .tr = 20}, [](int) { return 5.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader l;
    ASSERT_TRUE(l.load(sameArcs(c.arc, "4").text()));
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(l.s().zorig[1 + k], c.height(k), 0.01) << "arc 1 point " << k;
      EXPECT_NEAR(l.s().zorig[5 + k], c.height(k), 0.01) << "arc 2 point " << k;
    }
  }
  EXPECT_NEAR(5 - 20 * std::cos(degrees(10)), 5 - 19.70, 0.01);
}

TEST(Curves, DegreesTurnToRadiansWithPiToFiveDecimals) {
  // At 90 degrees the cosine is about 1.3e-6 with pi as 3.14159 and about 0 with pi in full:
  // a radius of a million sets the two points more than a unit apart.
  const double withFive = 1e6 * std::cos(90 * 3.14159 / 180);
  const double withFull = 1e6 * std::cos(90 * std::numbers::pi / 180);
  ASSERT_GT(std::abs(withFive - withFull), 1);
  struct Case {
    const char* what;
    ArcFields arc;
    gp::Slots gp::SceneStore::*coordinate;
    double want;
  };
  const Case cases[] = {
      {"the start angle of the arc", {.s = 90, .w = 90, .a = 1e6}, &gp::SceneStore::xorig,
       withFive},
      {"the twist angle", {.s = 90, .w = 90, .dt = -90, .tr = 1e6}, &gp::SceneStore::zorig,
       -withFive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader l;
    ASSERT_TRUE(l.load(sameArcs(c.arc, "2").text()));
    EXPECT_NEAR((l.s().*c.coordinate)[1], c.want, 1e-6);
  }
}

TEST(Curves, EachReaderLaysTheArcsAcrossItsAxis) {
  // Arc from 60 to 0 degrees, radius A 100, radius B 50, centre (1, 2, 3), twisted by 30 a
  // point with radius 10: the first point's axial coordinate is the centre's less 10 cos 30,
  // the second's less 10 cos 60.
  const ArcFields arc{.s = 60, .w = 60, .a = 100, .b = 50, .cx = 1, .cy = 2, .cz = 3, .dt = -30,
                      .tr = 10};
  const double s60 = std::sin(degrees(60)), c30 = std::cos(degrees(30));
  struct Axis {
    const char* reader;
    Reader read;
    std::array<double, 3> first, second;
    gp::CurveTable::Column gp::CurveTable::*radA;
    gp::CurveTable::Column gp::CurveTable::*radB;
    gp::CurveTable::Column gp::CurveTable::*unused;
  };
  const std::vector<Axis> axes = {
      {"curvxbas", gp::curvxbas, {1 - 10 * c30, 2 + 50 * s60, 3 + 100 * 0.5}, {1 - 5, 2, 103},
       &gp::CurveTable::cv1radz, &gp::CurveTable::cv1rady, &gp::CurveTable::cv1radx},
      {"curvybas", gp::curvybas, {1 + 100 * s60, 2 - 10 * c30, 3 + 50 * 0.5}, {1, 2 - 5, 53},
       &gp::CurveTable::cv1radx, &gp::CurveTable::cv1radz, &gp::CurveTable::cv1rady},
      {"curvzbas", gp::curvzbas, {1 + 100 * 0.5, 2 + 50 * s60, 3 - 10 * c30}, {101, 2, 3 - 5},
       &gp::CurveTable::cv1radx, &gp::CurveTable::cv1rady, &gp::CurveTable::cv1radz},
  };
  for (const Axis& a : axes) {
    SCOPED_TRACE(a.reader);
    Loader l;
    (l.p->curves.*a.unused)[1] = 7;
    ASSERT_TRUE(l.load(sameArcs(arc, "2").text(), a.read));
    expectPoint(l.s(), 1, a.first);
    expectPoint(l.s(), 2, a.second);
    expectPoint(l.s(), 3, a.first);
    EXPECT_EQ((l.p->curves.*a.radA)[1], 100);
    EXPECT_EQ((l.p->curves.*a.radB)[1], 50);
    EXPECT_EQ((l.p->curves.*a.unused)[1], 7);
    EXPECT_EQ(l.s().segmode, 3);
  }
}

TEST(Curves, EndRecordFirstDrawsNothing) {
  Loader l;
  l.s().grpn[6] = 5;  // an earlier load's lines are not drawn again
  l.s().nseg1 = 10;
  CurveFile f;
  f.end = curveRecord({.s = 12}, {}, "9999");
  ASSERT_TRUE(l.load(f.text()));
  auto& s = l.s();
  EXPECT_EQ(l.p->curves.cvcount, 0);
  EXPECT_EQ(l.p->curves.cvtag[1], 9999);
  EXPECT_EQ(l.p->curves.cv1start[1], 12);
  EXPECT_EQ(s.nsingle, 0);
  EXPECT_EQ(s.grpn[10], 0);
  EXPECT_EQ(s.grpn[6], 0);
  EXPECT_TRUE(l.rec.lines.empty());
  EXPECT_TRUE(l.p->report.messages().empty());
}

TEST(Curves, FullTableOfAHundredRecordsFillsSlotsUpToEightThousand) {
  Loader l;
  CurveFile f;
  f.fineness = "40";
  for (int i = 0; i < 100; ++i) {
    ArcFields arc2{.cx = 1.0 * i, .cz = 10};
    f.records.push_back(curveRecord({.cx = 1.0 * i}, arc2));
  }
  f.end = "leftover, items";  // skipped on the way to the script
  ASSERT_TRUE(l.load(f.text()));
  EXPECT_TRUE(l.p->report.messages().empty());
  auto& s = l.s();
  EXPECT_EQ(l.p->curves.cvcount, 100);
  EXPECT_EQ(s.nsingle, 8000);
  EXPECT_EQ(s.grpn[10], 100 * (3 * 40 - 2));
  expectPoint(s, 8000, {99 + 100, 0, 10});
  expectFace(s, 7959, {7960, 7959, 8000, 7999});
  EXPECT_EQ(s.linestart[11800], 7999);
  EXPECT_EQ(s.lineend[11800], 8000);
  EXPECT_EQ(l.rec.lines.size(), 11800u);
}

TEST(Curves, TheScriptMovesThePointsAndAFailingScriptStillPaints) {
  struct Case {
    const char* what;
    std::string script;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"script", "TRAN,TRANSLATE:,1,6,0,0,10,9999,0,0,0,0,TRAN,STOP", false},
      {"script without STOP", "TRAN,TRANSLATE:,1,6,0,0,10,9999,0,0,0,0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader l;
    CurveFile f;
    f.records = {curveRecord(kLow, kHigh)};
    f.script = c.script;
    ASSERT_TRUE(l.load(f.text()));
    EXPECT_EQ(l.p->report.messages().size(), c.reported ? 1u : 0u);
    expectPoint(l.s(), 1, {0, 100, 10});
    expectPoint(l.s(), 6, {100, 0, 60});
    EXPECT_EQ(l.s().segmode, 3);
    EXPECT_EQ(l.rec.lines.size(), 7u);
  }
}

// A refused file is reported by name, and the store, the record table and the picture stay
// as they were.
TEST(Curves, RefusedFilesChangeNothing) {
  CurveFile good;
  good.records = {curveRecord(kLow, kHigh)};
  auto withFineness = [&](const std::string& fineness, int records = 1) {
    CurveFile f;
    f.fineness = fineness;
    for (int i = 0; i < records; ++i) f.records.push_back(curveRecord(kLow, kHigh));
    return f.text();
  };
  std::string noKeyword = good.text();
  noKeyword.erase(noKeyword.find("CURVFINENESS:"), 13);
  CurveFile badTag = good;
  badTag.records = {curveRecord(kLow, kHigh, "40000")};
  std::string badField = good.text();
  badField.replace(badField.find(",100,"), 5, ",1O0,");
  CurveFile cutShort = good;
  cutShort.end.clear();
  cutShort.script.clear();
  cutShort.records = {curveRecord(kLow, kHigh).substr(0, 19)};
  CurveFile noScript = good;
  noScript.script.clear();

  struct Case {
    const char* what;
    std::string text;  // empty: no file is written
    std::string name;
    const char* says;  // part of the report
  };
  const std::vector<Case> cases = {
      {"missing file", "", "bad.txt", "bad.txt"},
      {"missing keyword", noKeyword, "bad.txt", "CURVFINENESS:"},
      {"fineness 1", withFineness("1"), "bad.txt", "fineness 1 "},
      {"fineness 0", withFineness("0"), "bad.txt", "fineness 0 "},
      {"fineness not whole", withFineness("2.5"), "bad.txt", "fineness 2.5 "},
      {"fineness no number", withFineness("three"), "bad.txt", "\"three\" is not a number"},
      {"points past slot 8000", withFineness("4001"), "bad.txt", "8000"},
      {"points past slot 8000 at record 98", withFineness("41", 98), "bad.txt", "record 98"},
      {"tag outside 16 bits", badTag.text(), "bad.txt", "16 bits"},
      {"field that is no number", badField, "bad.txt", "\"1O0\" is not a number"},
      {"file ends inside a record", cutShort.text(), "bad.txt", "ends"},
      {"name with a backslash", "", "a\\b.txt", "not a plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader l;
    ASSERT_TRUE(l.load(good.text(), gp::curvybas));
    l.s().facecol[1] = 12;
    const gp::CurveTable tableBefore = l.p->curves;
    l.expectRefused([&] { return l.load(c.text, gp::curvxbas, c.name); },
                    {"curved element", c.name, c.says});
    EXPECT_TRUE(l.p->curves == tableBefore);
  }

  // A file without its script is read, reported and still painted, as a failing script is.
  Loader l;
  EXPECT_TRUE(l.load(noScript.text()));
  EXPECT_EQ(l.p->report.messages().size(), 1u);
  EXPECT_EQ(l.rec.lines.size(), 7u);
}
