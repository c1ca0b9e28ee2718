/*
 * Tests for reading element files into the scene store. They cover the keyword search in the item
 * reader, the box builder, the stbas loader with its placement transforms and limits, and the
 * cache of parsed element files. Each stbas test writes element text under datah/ in a temporary
 * work dir and sets the placement fields on the program. It then calls stbas through the engine
 * and checks the scene arrays, the reports, the recorded line draws and the framebuffer. Refused
 * loads are compared against a full state snapshot. Cache tests compare a program that keeps its
 * parses with one whose cache is emptied before each load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/numbers.h"
#include "program.h"
#include "render/render.h"
#include "scene/elementcache.h"
#include "scene/reader.h"
#include "scene/scene.h"
#include "scene_fixture.h"
#include "testutil.h"

namespace {

using gptest::ElementText;

// Default placement for the helpers. With gridx 488 and gridy 680 the tests expect no x/y shift,
// since a placed origin is gridx - 488 and gridy - 680 (e.g. gridx 16 gives -472).
struct Placement {
  std::string file = "el.txt";
  double cls = 3, gridx = 488, gridy = 680, floorbase = 0, tilt = 0, orient = 0;
};

// Copies every Placement field onto p.place. Tilt and orient go in as degrees; after a load the
// tests expect tiltangle in radians while orientangle stays in degrees.
void setPlacement(gp::Program& p, const Placement& pl) {
  p.place.elementfile = pl.file;
  p.place.elementclass = pl.cls;
  p.place.gridx = pl.gridx;
  p.place.gridy = pl.gridy;
  p.place.floorbase = pl.floorbase;
  p.place.tiltangle = pl.tilt;
  p.place.orientangle = pl.orient;
}

// Loads `text` as datah/el.txt with the placement `pl`; what stbas returned.
bool load(gptest::WorkDir& dir, gp::Program& p, const std::string& text, Placement pl = {}) {
  // The file is written before the placement is set and stbas runs. A later call with the same
  // name overwrites the text, so repeated loads read the new bytes.
  dir.write("datah/" + pl.file, text);
  setPlacement(p, pl);
  return gp::stbas(p.engine());
}

// Builds n STANDARD records "1,i,2i,z", so point i has x = i and y = 2i, with z written by
// numberText. For example, points(2) yields records for (1,2,z) and (2,4,z). The leading 1 is the
// record's tag; tag 9999 marks an end record.
std::string points(int n, double z = 0) {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    s += "1," + std::to_string(i) + "," + std::to_string(2 * i) + "," +
         gp::numberText(z) + "\r\n";
  }
  return s;
}

// findkeyword reads items until one equals the keyword and leaves that item in `last`. If `last`
// already equals it, nothing is consumed. The match is exact, and running out of input throws
// FileError.
TEST(FindKeyword, SkipsToTheKeywordAndKeepsTheLastItem) {
  auto in = gp::ItemReader::fromText("junk, 12, \"STANDARD:\", x\r\nLINEG1:, 5", "f");
  std::string last;
  gp::findkeyword(in, last, "STANDARD:");
  EXPECT_EQ(last, "STANDARD:");
  gp::findkeyword(in, last, "STANDARD:");  // found already: reads nothing
  EXPECT_EQ(in.readText(), "x");
  gp::findkeyword(in, last, "LINEG1:");
  EXPECT_EQ(in.readNumber(), 5);
  EXPECT_THROW(gp::findkeyword(in, last, "lineg1:"), gp::FileError);  // case-sensitive
}

// The box goes through SceneWrites and lands in the store only on apply(). Each call advances the
// counters by 10 points, 12 lines and 10 faces: 101→111, 31→43, 101→111. Only 8 point slots and 6
// face slots get values.
TEST(Buildcube, PointsLinesAndFacesOfOneBox) {
  gp::SceneStore s;
  s.faceturn[105] = 8;  // faces 5 and 6 keep their turn
  gp::SceneWrites w;
  gp::CubeCounters c{101, 31, 101};
  // Corners are (10,20,30) and (14,26,38). The expectations show 3 landing in faceturn and 77 in
  // facecol.
  gp::buildcube(w, s, {10, 20, 30, 14, 26, 38}, 3, 77, c);
  w.apply();
  EXPECT_EQ(c.point, 111);
  EXPECT_EQ(c.line, 43);
  EXPECT_EQ(c.face, 111);
  // Corner order: x is low for the first four corners, y alternates in pairs and z alternates each
  // step. Slots 9 and 10 of the point block stay zero.
  const double expect[10][3] = {{10, 20, 30}, {10, 20, 38}, {10, 26, 30}, {10, 26, 38},
                                {14, 26, 30}, {14, 26, 38}, {14, 20, 30}, {14, 20, 38},
                                {0, 0, 0},    {0, 0, 0}};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(s.xw[101 + k], expect[k][0]) << k;
    EXPECT_EQ(s.yw[101 + k], expect[k][1]) << k;
    EXPECT_EQ(s.zw[101 + k], expect[k][2]) << k;
  }
  for (int k = 0; k < 8; ++k) EXPECT_EQ(s.zorig[101 + k], expect[k][2]) << k;
  // The first four edges run along z (0-1, 2-3, …). Then comes the ring 0-2-4-6 at low z and the
  // ring 1-3-5-7 at high z.
  const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {2, 4},
                            {4, 6}, {6, 0}, {1, 3}, {3, 5}, {5, 7}, {7, 1}};
  for (int e = 0; e < 12; ++e) {
    EXPECT_EQ(s.linestart[31 + e], 101 + edges[e][0]) << e;
    EXPECT_EQ(s.lineend[31 + e], 101 + edges[e][1]) << e;
  }
  // Face k (0-based) gets facekind k+1 and the box colour.
  const int faces[6][4] = {{0, 1, 2, 3}, {2, 3, 4, 5}, {4, 5, 6, 7},
                           {6, 7, 0, 1}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(s.facea[101 + f], 101 + faces[f][0]) << f;
    EXPECT_EQ(s.faceb[101 + f], 101 + faces[f][1]) << f;
    EXPECT_EQ(s.facec[101 + f], 101 + faces[f][2]) << f;
    EXPECT_EQ(s.faced[101 + f], 101 + faces[f][3]) << f;
    EXPECT_EQ(s.facekind[101 + f], f + 1);
    EXPECT_EQ(s.facecol[101 + f], 77);
  }
  // The turn 3 is expected on faces 1 and 4. Face 5 keeps the preset 8, face 6 stays 0, and slot
  // 107 past the six faces is untouched.
  EXPECT_EQ(s.faceturn[101], 3);
  EXPECT_EQ(s.faceturn[104], 3);
  EXPECT_EQ(s.faceturn[105], 8);
  EXPECT_EQ(s.faceturn[106], 0);
  EXPECT_EQ(s.facea[107], 0);
  // cubept1 and cubept2 end up as the first two point slots of the box just built.
  EXPECT_EQ(s.cubept1, 101);
  EXPECT_EQ(s.cubept2, 102);
}

// Corners are not sorted: a smaller second corner gives a negative extent, so corner slots 4 and 6
// take the smaller x.
TEST(Buildcube, MirroredBoxWhenTheSecondCornerIsSmaller) {
  gp::SceneStore s;
  gp::SceneWrites w;
  gp::CubeCounters c{1, 1, 1};
  gp::buildcube(w, s, {10, 0, 0, 4, 2, 3}, 0, 1, c);
  w.apply();
  EXPECT_EQ(s.xw[1 + 4], 4);  // x1 + dx with dx = -6
  EXPECT_EQ(s.xw[1 + 6], 4);
  EXPECT_EQ(s.xw[1 + 2], 10);
}

TEST(Stbas, MinimalFilePlacesTheHundredOriginPoints) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  // An empty element with floorbase 128 and grid (16,32). Origin slots 1 through 100 get the
  // offset (-472, -648, 128) even with no points, and place.gridx and place.gridy are overwritten
  // with that offset.
  load(dir, *p, ElementText{}.text(), {.cls = 3, .gridx = 16, .gridy = 32, .floorbase = 128});
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(p->scene.grpn[g], 0);
  EXPECT_EQ(p->scene.nseg1, 0);
  EXPECT_EQ(p->scene.facea[1], 0);
  EXPECT_EQ(p->scene.segmode, 1);
  for (int i : {1, 100}) {
    EXPECT_EQ(p->scene.xorig[i], 16 - 488);
    EXPECT_EQ(p->scene.yorig[i], 32 - 680);
    EXPECT_EQ(p->scene.zorig[i], 128);
  }
  EXPECT_EQ(p->scene.xorig[101], 0);
  EXPECT_EQ(p->place.gridx, -472);
  EXPECT_EQ(p->place.gridy, -648);
  EXPECT_TRUE(p->report.messages().empty());
}

TEST(Stbas, ListsAndTheirEndRecords) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  ElementText t;
  // The colours record fills grpcol 1 to 7 in order.
  t.colours = "11,12,13,14,15,16,17";
  t.standard = points(3);
  t.standard += "9999,7,8,9\r\n";
  t.lineg[0] = "1,2\r\n2,3\r\n3,1\r\n1,3\r\n";
  t.lineg[1] = "3,2\r\n2,1\r\n";
  // A plane record reads number, corners a to d, kind, colour. So "2,2,3,1,2,0,41" sets facec[2] =
  // 1 and facecol[2] = 41.
  t.plane = "1,1,2,3,1,5,40\r\n2,2,3,1,2,0,41\r\n9999,3,2,1,3,9,42\r\n";
  // A framing record reads face and count. A count of 9999 is the end record, and it zeroes the
  // named face (framing1[2] and framing2[7]).
  t.framing1 = "1,4\r\n2,9999\r\n";
  t.framing2 = "7,9999\r\n";
  load(dir, *p, t.text(), {.cls = 5});
  const gp::SceneStore& s = p->scene;
  for (int g = 1; g <= 7; ++g) EXPECT_EQ(s.grpcol[g], 10 + g);
  EXPECT_EQ(s.nseg1, 3);
  // The STANDARD: end record's x, y, z stand in the slot after the last point.
  EXPECT_EQ(s.xorig[4], 7);
  EXPECT_EQ(s.zorig[4], 9);
  EXPECT_EQ(s.grpn[1], 4);
  EXPECT_EQ(s.grpn[2], 2);
  EXPECT_EQ(s.grpfirst[2], 5);
  EXPECT_EQ(s.grplast[2], 6);
  EXPECT_EQ(s.linestart[5], 3);  // the LINEG1 end record was overwritten by group 2
  EXPECT_EQ(s.linestart[7], 9999);
  EXPECT_EQ(s.lineend[7], 9999);
  EXPECT_EQ(s.facec[2], 1);
  EXPECT_EQ(s.facecol[2], 41);
  // The AUTOPLANE: end record's fields land in the next face slot.
  EXPECT_EQ(s.facea[3], 3);
  EXPECT_EQ(s.faced[3], 3);
  EXPECT_EQ(s.facekind[3], 9);
  EXPECT_EQ(s.facecol[3], 42);
  EXPECT_EQ(s.framing1[1], 4);
  EXPECT_EQ(s.framing1[2], 0);
  EXPECT_EQ(s.framing2[7], 0);
  EXPECT_EQ(s.facenum, 7);
}

// A later load with fewer lines leaves the earlier lines behind its own in the line table,
// and draws only its own.
TEST(Stbas, LinesBehindTheLastGroupKeepTheEarlierLoad) {
  // Runs with a second load of 30 lines and of 0 lines. The first load always writes 60 chained
  // lines j→j+1 over 61 points.
  for (int later : {30, 0}) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    gp::RecordingCanvas rec;
    // The tap records each line the viewport draws. Together with perpy and mag it lets the test
    // count the lines the load painted.
    p->tarvel().viewport.setTap(&rec);
    p->view.perpy = -1000;
    p->view.mag = 0.1;
    ElementText first;
    first.standard = points(61);
    for (int j = 1; j <= 60; ++j) {
      first.lineg[0] += std::to_string(j) + "," + std::to_string(j + 1) + "\r\n";
    }
    load(dir, *p, first.text());
    ASSERT_EQ(rec.lines.size(), 60u);
    rec.lines.clear();
    ElementText second;
    second.standard = points(61);
    for (int j = 1; j <= later; ++j) {
      second.lineg[0] += std::to_string(j + 1) + "," + std::to_string(j) + "\r\n";
    }
    load(dir, *p, second.text());
    const gp::SceneStore& s = p->scene;
    EXPECT_EQ(s.grpn[1], later);
    // Groups are packed consecutively, so for every group, empty ones included, the first slot is
    // grplast + 1 - grpn.
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(s.grpfirst[g], s.grplast[g] + 1 - s.grpn[g]) << g;
    EXPECT_EQ(s.linestart[later + 1], 9999) << later;  // its end record
    // Slots beyond the new end record still hold the first load's j→j+1 lines.
    for (int j = later + 2; j <= 60; ++j) {
      EXPECT_EQ(s.linestart[j], j) << later << " line " << j;
      EXPECT_EQ(s.lineend[j], j + 1) << later << " line " << j;
    }
    EXPECT_EQ(rec.lines.size(), static_cast<std::size_t>(later));
  }
}

// The helper appends each framing list's own end record after `framing`. Both framing lists are
// given the same text and must agree.
TEST(Stbas, FramingEndRecordZeroesTheFaceItNames) {
  struct Case {
    const char* what;
    std::string framing;  // the list's own end record follows
    int face;
    double count;
  };
  const std::vector<Case> cases = {
      {"end record on a counted face", "3,5\r\n4,6\r\n3,9999\r\n", 3, 0},
      {"other faces keep their counts", "3,5\r\n4,6\r\n3,9999\r\n", 4, 6},
      {"face 0 changes only slot 0", "3,5\r\n", 3, 5},
  };
  // Each case starts from a new work dir and program, so no counts carry over.
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    ElementText t;
    t.framing1 = c.framing;
    t.framing2 = c.framing;
    load(dir, *p, t.text());
    EXPECT_EQ(p->scene.framing1[c.face], c.count) << c.what;
    EXPECT_EQ(p->scene.framing2[c.face], c.count) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
  }
}

// Cube records read number, two corners, turn, colour. The first 400-section box fills points 4001
// to 4010 and the second 4011 to 4020. The 600-section box starts at 6001. Group 6 holds 24 lines
// (two boxes) after group 1's single line; group 7 holds 12.
TEST(Stbas, CubeSections) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  p->scene.cubecol[750] = 66;  // above 700: not cleared
  ElementText t;
  t.lineg[0] = "1,2\r\n";
  // The end record is the third record, so its turn and colour go to cube slot 402; the first
  // record uses 400.
  t.cube400 = "1,0,0,0,16,16,16,1,30\r\n2,100,0,0,116,16,16,2,31\r\n";
  t.cube400 += "9999,0,0,0,0,0,0,3,32\r\n";
  t.cube600 = "5,0,0,0,8,8,8,0,50\r\n";
  load(dir, *p, t.text(), {.cls = 3});
  const gp::SceneStore& s = p->scene;
  EXPECT_EQ(s.nseg3, 20);
  EXPECT_EQ(s.grpn[6], 24);
  EXPECT_EQ(s.nseg4, 10);
  EXPECT_EQ(s.grpn[7], 12);
  EXPECT_EQ(s.grpfirst[6], 2);
  EXPECT_EQ(s.linestart[2], 4001);  // cube lines follow group 1
  EXPECT_EQ(s.linestart[26], 6001);
  for (int slot : {4009, 4010, 4019, 4020}) EXPECT_EQ(s.xw[slot], 0) << slot;
  EXPECT_EQ(s.xw[4015], 116);  // cube points keep their file coordinates
  EXPECT_EQ(s.facea[4011], 4011);
  EXPECT_EQ(s.facecol[4016], 31);
  EXPECT_EQ(s.facea[4017], 0);
  EXPECT_EQ(s.cubeturn[402], 3);  // end record's turn and colour at its number
  EXPECT_EQ(s.cubecol[402], 32);
  EXPECT_EQ(s.cubecol[600], 50);
  EXPECT_EQ(s.cubecol[750], 66);
  EXPECT_EQ(s.cubept1, 6001);
}

TEST(Stbas, PostAtGridZeroSixteenOnFloorTwo) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  ElementText t;
  t.standard = "1,0,0,10\r\n";
  // Tilt 90° turns about x. Point (0,0,10) moves to y ≈ -10 + (16 - 680) and z ≈ 0 + 128, while x
  // is only shifted to -488.
  load(dir, *p, t.text(), {.cls = 2, .gridx = 0, .gridy = 16, .floorbase = 128, .tilt = 90});
  // The expected radians use 3.14159, matching the value the loader is expected to produce
  // exactly.
  const double tr = 90 * 3.14159 / 180;
  EXPECT_EQ(p->place.gridx, -488);
  EXPECT_EQ(p->place.gridy, -664);
  EXPECT_EQ(p->place.tiltangle, tr);
  EXPECT_EQ(p->scene.xorig[1], -488);
  EXPECT_EQ(p->scene.yorig[1], 0 * std::cos(tr) - 10 * std::sin(tr) + -664);
  EXPECT_EQ(p->scene.zorig[1], 0 * std::sin(tr) + 10 * std::cos(tr) + 128);
  EXPECT_GT(p->scene.zorig[1], 128);  // a hair above: pi is taken to five decimals
  EXPECT_LT(p->scene.zorig[1], 128.0001);
}

// Classes 1 and 4 turn about z by orient. A point (1,0,0) lands at (cos a, sin a), and the 488/680
// grid adds no shift.
TEST(Stbas, TurnsByTheOrientationAboutZ) {
  struct Case {
    double cls, orient;
  };
  for (Case c : {Case{1, 90}, Case{4, 90}, Case{1, 270}}) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    ElementText t;
    t.standard = "1,1,0,0\r\n";
    load(dir, *p, t.text(), {.cls = c.cls, .gridx = 488, .gridy = 680, .orient = c.orient});
    const double a = c.orient * 3.14159 / 180;
    EXPECT_EQ(p->scene.xorig[1], std::cos(a));
    EXPECT_EQ(p->scene.yorig[1], std::sin(a));
    EXPECT_EQ(p->scene.zorig[1], 0);
    EXPECT_EQ(p->place.orientangle, c.orient);  // stays in degrees
  }
  // With the default Placement, orient 90 still leaves a small positive x because 3.14159/2 falls
  // short of a right angle.
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  ElementText t;
  t.standard = "1,1,0,0\r\n";
  load(dir, *p, t.text(), {.cls = 1, .orient = 90});
  EXPECT_GT(p->scene.xorig[1], 0);  // cos a a little above 0
}

// Grid (500,700) shifts x by 12. Only origin slots up to 100 get the shift, while nseg1 and the
// working arrays cover all 150 points.
TEST(Stbas, OnlyPointsOneToHundredArePlaced) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  ElementText t;
  t.standard = points(150);
  load(dir, *p, t.text(), {.cls = 3, .gridx = 500, .gridy = 700});
  EXPECT_EQ(p->scene.nseg1, 150);
  EXPECT_EQ(p->scene.xorig[100], 100 + 12);
  EXPECT_EQ(p->scene.xorig[101], 101);
  EXPECT_EQ(p->scene.yw[150], 300);
}

// With loadmode 1 and file1 already open, stbas reads from that reader. It does no placement,
// leaves gridx and segmode alone, draws nothing and leaves file1 open.
TEST(Stbas, CallerOpenedFileIsReadOnly) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  ElementText t;
  t.standard = points(2);
  t.lineg[0] = "1,2\r\n";
  t.script = "TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0,0,0,TRAN,STOP\r\n";
  p->file1 = gp::ItemReader::fromText(t.text(), "group");
  p->scene.loadmode = 1;
  p->scene.segmode = 7;
  p->place.elementclass = 3;
  p->place.gridx = 100;
  EXPECT_TRUE(gp::stbas(p->engine()));
  EXPECT_EQ(p->scene.xorig[1], 1);  // not placed
  EXPECT_EQ(p->place.gridx, 100);
  EXPECT_EQ(p->scene.segmode, 7);
  EXPECT_EQ(p->scene.grpn[1], 1);
  EXPECT_TRUE(rec.lines.empty());
  EXPECT_TRUE(p->file1.isOpen());
  // The caller runs the script on from where the reader stopped.
  p->scene.loadmode = 0;
  // Running the script on from the reader's position translates point 1 from x 1 to 6.
  gp::tranrun(p->engine());
  EXPECT_EQ(p->scene.xorig[1], 6);
  EXPECT_TRUE(p->report.messages().empty());
}

// Class 0 runs the element's script after loading. The load still returns true and draws its one
// line when the script lacks STOP or hits a non-number. Those cases add a report, and the
// translate still took effect.
TEST(Stbas, ClassZeroRunsTheScriptAndAFailingScriptStillPaints) {
  struct Case {
    std::string script;
    double x1;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0,0,0,TRAN,STOP", 6, false},
      {"TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0,0,0", 6, true},  // no STOP
      {"TRAN,TRANSLATE:,1,1,5,0,0,2,2,x,0,0", 6, true},     // a field that is no number
  };
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    gp::RecordingCanvas rec;
    p->tarvel().viewport.setTap(&rec);
    p->view.perpx = 0;
    p->view.perpy = -1000;
    p->view.perpz = 0;
    p->view.mag = 0.1;
    ElementText t;
    t.standard = points(2);
    t.lineg[0] = "1,2\r\n";
    t.script = c.script;
    EXPECT_TRUE(load(dir, *p, t.text(), {.cls = 0})) << c.script;
    EXPECT_EQ(p->scene.xorig[1], c.x1) << c.script;
    EXPECT_EQ(p->report.messages().empty(), !c.reported) << c.script;
    EXPECT_EQ(rec.lines.size(), 1u) << c.script;
    EXPECT_EQ(p->scene.segmode, 1);
  }
}

// A list whose end record is removed runs up to its limit, is reported by name and keeps its count
// at 0.
TEST(Stbas, ListWithoutEndRecordKeepsCountZeroAndIsReported) {
  struct Case {
    const char* what;
    int group;  // 0: STANDARD
  };
  for (Case c : {Case{"STANDARD", 0}, Case{"LINEG1", 1}}) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    ElementText t;
    std::string text;
    if (c.group == 0) {
      t.standard = points(10000);
      text = t.text();
      // Drop the end record: the list reaches its limit.
      text.erase(text.find("9999,0,0,0\r\nLINEG1:"), 12);
    } else {
      for (int j = 0; j < 20000; ++j) t.lineg[0] += "1,2\r\n";
      t.lineg[1] = "2,1\r\n";
      text = t.text();
      text.erase(text.find("9999,9999\r\nLINEG2:"), 11);
    }
    load(dir, *p, text, {.cls = 3});
    ASSERT_EQ(p->report.messages().size(), 1u) << c.what;
    EXPECT_NE(p->report.messages()[0].find(c.what), std::string::npos);
    if (c.group == 0) {
      EXPECT_EQ(p->scene.nseg1, 0);
      // The points themselves stay stored even though nseg1 is 0.
      EXPECT_EQ(p->scene.xorig[10000], 10000);
      EXPECT_EQ(p->scene.grpn[1], 0);
    } else {
      EXPECT_EQ(p->scene.grpn[1], 0);
      // The next list starts again at line 1.
      EXPECT_EQ(p->scene.grpn[2], 1);
      // LINEG2's single line overwrote slot 1 with its start point 2.
      EXPECT_EQ(p->scene.linestart[1], 2);
    }
  }
}

// A refused load leaves the store and the picture as they were.
TEST(Stbas, RefusedLoadsChangeNothing) {
  ElementText good;
  good.standard = points(3);
  good.lineg[0] = "1,2\r\n2,3\r\n";
  good.plane = "1,1,2,3,1,1,5\r\n";

  auto withStandard = [](const std::string& body) {
    ElementText t;
    t.standard = body;
    return t.text();
  };
  ElementText badLine;
  badLine.lineg[2] = "1,10001\r\n";
  ElementText badLineEnd;
  badLineEnd.lineg[0] = "1,2\r\n";
  badLineEnd.lineg[0] += "9999,-1\r\n";
  ElementText badFace;
  badFace.plane = "1,1,2,-1,3,1,5\r\n";
  ElementText badPlaneEnd;
  badPlaneEnd.plane = "9999,1,2,3,20000,1,5\r\n";
  ElementText badFraming;
  badFraming.framing2 = "10001,4\r\n";
  ElementText badCube;
  badCube.cube600 = "1,0,0,0,x,8,8,0,50\r\n";
  ElementText tooManyLines;
  for (int j = 0; j < 19990; ++j) tooManyLines.lineg[0] += "1,2\r\n";
  tooManyLines.cube400 = "1,0,0,0,1,1,1,0,0\r\n";
  // The text is cut from AUTOFRAMING2: to the end, so that keyword is never found.
  std::string noKeyword = ElementText{}.text();
  noKeyword.erase(noKeyword.find("AUTOFRAMING2:"));
  std::string cutShort = withStandard("1,2,3,4\r\n");
  // Keeps "9999,0" and drops the rest, so the file ends inside the end record.
  cutShort.erase(cutShort.find("9999,0,0,0\r\nLINEG1:") + 6);

  struct Case {
    const char* what;
    std::string text;  // empty: no file is written
    std::string file = "bad.txt";
    double cls = 3;
  };
  // An empty text writes no file, so "missing file" and the three bad names find nothing on disk.
  // Each case must leave exactly one report.
  const std::vector<Case> cases = {
      {"missing file", ""},
      {"missing keyword", noKeyword},
      {"field not a number", withStandard("1,2,abc,4\r\n")},
      {"tag outside 16 bits", withStandard("40000,1,1,1\r\n")},
      {"line end outside the points", badLine.text()},
      {"line end record outside the points", badLineEnd.text()},
      {"face corner outside the points", badFace.text()},
      {"face end record outside the points", badPlaneEnd.text()},
      {"framing face outside the faces", badFraming.text()},
      {"cube field not a number", badCube.text()},
      {"cube lines beyond the line table", tooManyLines.text()},
      {"file ends inside a record", cutShort},
      {"class 6", good.text(), "bad.txt", 6},
      {"class -1", good.text(), "bad.txt", -1},
      {"class 2.5", good.text(), "bad.txt", 2.5},
      {"empty name", "", ""},
      {"name with a folder", "", "../datah/ok.txt"},
      {"name with a backslash", "", "a\\b.txt"},
  };
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    auto p = gptest::makeProgram(dir);
    p->view.perpx = 1850;
    p->view.perpy = -1850;
    p->view.perpz = 830;
    p->view.focusz = 280;
    p->view.mag = 0.056;
    p->scene.palr[1] = 255;
    // A successful load first, so there is drawn state and store content that a refused load could
    // disturb.
    ASSERT_TRUE(load(dir, *p, good.text(), {.file = "ok.txt", .cls = 3}));
    ASSERT_TRUE(p->report.messages().empty());
    ASSERT_EQ(p->scene.grpn[1], 2);
    const gp::PlacementState placeBefore{"keep", "", c.cls, 1, 2, 3, 4, 5};
    const gp::Framebuffer::Pixels picture = p->tarvel().viewport.image.pixels();
    if (!c.text.empty()) dir.write("datah/" + c.file, c.text);
    // The placement is set after the good load, so the refused load sees the case's class and file
    // name. Afterwards the test expects gridx 3 and tiltangle 1 untouched: no offset and no radian
    // conversion.
    p->place = placeBefore;
    p->place.elementfile = c.file;
    const gptest::StateSnapshot before(*p);
    EXPECT_FALSE(gp::stbas(p->engine())) << c.what;
    EXPECT_EQ(p->report.messages().size(), 1u) << c.what;
    // The snapshot covers the whole program state, so any partial write by a refused load fails
    // this check.
    EXPECT_TRUE(gptest::StateSnapshot(*p) == before) << c.what;
    EXPECT_EQ(p->place.gridx, 3) << c.what;
    EXPECT_EQ(p->place.tiltangle, 1) << c.what;
    EXPECT_TRUE(p->tarvel().viewport.image.pixels() == picture) << c.what;
  }
}

// What a program shows after a load: its state, every report so far, the lines drawn and
// the picture.
struct Shown {
  gptest::StateSnapshot state;
  std::vector<std::string> reports;
  std::vector<gp::RecordingCanvas::Line> lines;
  gp::Framebuffer::Pixels picture;
  bool operator==(const Shown& o) const {
    auto same = [](const auto& a, const auto& b) {
      return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour;
    };
    return state == o.state && reports == o.reports && picture == o.picture &&
           std::equal(lines.begin(), lines.end(), o.lines.begin(), o.lines.end(), same);
  }
};

// A view in which the test elements project to finite screen positions.
void lookAtOrigin(gp::Program& p) {
  p.view.perpx = 1850;
  p.view.perpy = -1850;
  p.view.perpz = 830;
  p.view.mag = 0.056;
}

// A program that loads el.txt, another element, then el.txt again; `fresh` forgets the
// parsed files before the last load, which then reads el.txt anew.
Shown loadTwice(const std::string& text, const Placement& pl, bool fresh) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  lookAtOrigin(*p);
  ElementText other;
  other.standard = points(4, 7);
  other.lineg[0] = "1,2\r\n3,4\r\n";
  other.plane = "1,1,2,3,4,1,30\r\n";
  dir.write("datah/other.txt", other.text());
  load(dir, *p, text, pl);
  setPlacement(*p, {.file = "other.txt"});
  (void)gp::stbas(p->engine());
  // Assigning an empty ElementCache forgets every kept parse, so the last load parses el.txt from
  // disk.
  if (fresh) p->engine().elements = gp::ElementCache();
  load(dir, *p, text, pl);
  // Class 3 loads are followed by hidpaint, so the kept-parse path is compared on the repainted
  // picture too.
  if (pl.cls == 3) gp::hidpaint(p->engine());
  std::vector<std::string> reports = p->report.messages();
  const std::string root = dir.root().string();
  for (std::string& r : reports) {
    // Each work dir has its own root, so the root is replaced by "DIR" wherever it appears to let
    // reports from two programs compare equal.
    for (auto at = r.find(root); at != std::string::npos; at = r.find(root)) r.replace(at, root.size(), "DIR");
  }
  return {gptest::StateSnapshot(*p), reports, rec.lines, p->tarvel().viewport.image.pixels()};
}

TEST(ElementCache, ALoadFromTheKeptParseIsAFreshLoad) {
  ElementText placed;
  placed.standard = points(8, 3);
  placed.lineg[0] = "1,2\r\n2,3\r\n3,4\r\n";
  placed.lineg[2] = "5,6\r\n";
  placed.cube400 = "1,0,0,0,10,10,10,0,12\r\n";
  placed.plane = "1,1,2,3,4,1,20\r\n2,5,6,7,8,1,40\r\n";
  placed.framing1 = "1,3\r\n";
  placed.framing2 = "2,5\r\n";
  auto withScript = [&](const std::string& script) {
    ElementText t = placed;
    t.script = script;
    return t.text();
  };
  std::string noEnd;
  {
    ElementText t = placed;
    for (int j = 0; j < 20000; ++j) t.lineg[1] += "1,2\r\n";
    noEnd = t.text();
    noEnd.erase(noEnd.find("9999,9999\r\nLINEG3:"), 11);  // a note: LINEG2 has no end
  }
  ElementText bad = placed;
  bad.plane = "1,1,2,3,x,1,20\r\n";
  const struct {
    const char* name;
    std::string text;
    Placement pl;
    // Two reports mean one from each load of el.txt.
    std::size_t reports;  // both loads of el.txt together
  } cases[] = {
      {"moved", placed.text(), {.cls = 3}, 0},
      {"turned", placed.text(), {.cls = 1, .orient = 90}, 0},
      {"tilted", placed.text(), {.cls = 2, .tilt = 90}, 0},
      {"its script", withScript("TRAN,TRANSLATE:,1,8,5,0,3,9999,0,0,0,0,TRAN,STOP"), {.cls = 0}, 0},
      {"a failing script", withScript("TRAN,TRANSLATE:,1,1,5,0,0,2,2,x,0,0"), {.cls = 0}, 2},
      {"a script without STOP", withScript("TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0,0,0"), {.cls = 0}, 2},
      {"a note", noEnd, {.cls = 3}, 2},
      {"refused", bad.text(), {.cls = 3}, 2},
  };
  for (const auto& c : cases) {
    // The comparison runs the same sequence twice, with the cache kept and with it emptied before
    // the final load.
    const Shown kept = loadTwice(c.text, c.pl, false);
    const Shown fresh = loadTwice(c.text, c.pl, true);
    EXPECT_TRUE(kept == fresh) << c.name;
    EXPECT_FALSE(kept.lines.empty()) << c.name;
    EXPECT_EQ(kept.reports.size(), c.reports) << c.name;
  }
}

// Loads made one after another: by a program that keeps its parsed files and by one that
// forgets them before every load; after each they show the same store, result and reports.
TEST(ElementCache, ALoadAfterAChangedFileIsAFreshLoad) {
  ElementText base;
  base.standard = points(6, 3);
  base.lineg[0] = "1,2\r\n2,3\r\n";
  base.plane = "1,1,2,3,4,1,20\r\n";
  // points(6,3) contains "1,2,4,3" for point 2, so replacing it with "1,2,4,8" changes bytes but
  // not length.
  const std::string one = base.text();
  std::string sameSize = one;  // one point moved: the same length, other bytes
  sameSize.replace(sameSize.find("1,2,4,3"), 7, "1,2,4,8");
  ElementText longer = base;
  longer.standard = points(9, 5);
  ElementText noEndText = base;
  for (int j = 0; j < 20000; ++j) noEndText.lineg[1] += "1,2\r\n";
  std::string noEnd = noEndText.text();
  noEnd.erase(noEnd.find("9999,9999\r\nLINEG3:"), 11);  // a note naming the file
  ElementText badText = base;
  badText.plane = "1,1,2,x,4,1,20\r\n";
  const std::string bad = badText.text();
  // These guard the case that keeps the file's size while changing its content.
  ASSERT_EQ(sameSize.size(), one.size());
  ASSERT_NE(sameSize, one);

  struct Load {
    std::string file, text;
  };
  const struct {
    const char* name;
    std::vector<Load> loads;
  } cases[] = {
      {"the same bytes again", {{"a.txt", one}, {"a.txt", one}}},
      {"changed, the same size", {{"a.txt", one}, {"a.txt", sameSize}, {"a.txt", one}}},
      {"changed, another size", {{"a.txt", one}, {"a.txt", longer.text()}}},
      {"emptied", {{"a.txt", one}, {"a.txt", ""}}},
      {"refused, then mended", {{"a.txt", bad}, {"a.txt", bad}, {"a.txt", one}}},
      {"the same bytes under another name", {{"a.txt", noEnd}, {"b.txt", noEnd}, {"a.txt", noEnd}}},
  };
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    // Both programs share one work dir, so each write is seen by both.
    auto keeping = gptest::makeProgram(dir);
    auto forgetting = gptest::makeProgram(dir);
    lookAtOrigin(*keeping);
    lookAtOrigin(*forgetting);
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
      const Load& l = c.loads[k];
      dir.write("datah/" + l.file, l.text);
      setPlacement(*keeping, {.file = l.file});
      setPlacement(*forgetting, {.file = l.file});
      // Only the forgetting program loses its parses, before each of its loads.
      forgetting->engine().elements = gp::ElementCache();
      const bool kept = gp::stbas(keeping->engine());
      const bool fresh = gp::stbas(forgetting->engine());
      const std::string at = std::string(c.name) + ", load " + std::to_string(k + 1);
      EXPECT_EQ(kept, fresh) << at;
      EXPECT_TRUE(keeping->scene == forgetting->scene) << at;
      EXPECT_EQ(keeping->report.messages(), forgetting->report.messages()) << at;
      // What the keeping program holds now is this file's parse.
      EXPECT_NE(keeping->engine().elements.find(dir.path("datah/" + l.file).string(), l.text), nullptr) << at;
    }
  }
}

TEST(Stbas, QuotedNumbersAreNumbers) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  ElementText t;
  // Quoted fields are read as numbers: tag 1, x 8. The default grid adds no shift.
  t.standard = "\"1\",\"8\",2,3\r\n";
  load(dir, *p, t.text(), {.cls = 3, .gridx = 488, .gridy = 680});
  EXPECT_EQ(p->scene.xorig[1], 8);
  EXPECT_EQ(p->scene.nseg1, 1);
  EXPECT_TRUE(p->report.messages().empty());
}

}  // namespace
