// The older cube reader: four sections of single cubes into the four point segments and line
// groups 6..9, framing pairs, the file's own script, and files it refuses.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "program.h"
#include "scene/scene.h"
#include "scene_fixture.h"
#include "testutil.h"

namespace {

constexpr const char* kEnd = "9999,0,0,0,0,0,0,0,0";

// A file of the older cube layout: four wire colours, four sections of cube records (each
// followed by its end record), two framing lists (their end pairs included) and a script.
struct OlderCubeFile {
  std::string colours = "21,22,23,24";
  std::array<std::vector<std::string>, 4> cubes;
  std::array<std::string, 4> ends = {kEnd, kEnd, kEnd, kEnd};
  std::string framing1 = "0,9999", framing2 = "0,9999";
  std::string script = "TRAN,STOP";

  std::string text() const {
    const char* keys[4] = {"AUTOCUBE000:", "AUTOCUBE200:", "AUTOCUBE400:", "AUTOCUBE600:"};
    std::string t = "\"an older cube file\"\r\nWIRECOLORS:\r\n" + colours + "\r\n";
    for (int k = 0; k < 4; ++k) {
      t += std::string(keys[k]) + "\r\n";
      for (const auto& c : cubes[k]) t += c + "\r\n";
      if (!ends[k].empty()) t += ends[k] + "\r\n";
    }
    t += "AUTOFRAMING1:\r\n" + framing1 + "\r\nAUTOFRAMING2:\r\n" + framing2 + "\r\n";
    return t + script + "\r\n";
  }
};

// A cube record: tag 1, a box of edge 10 from (x, y, 0), turn and colour.
std::string cube(int x, int y, int turn, int colour) {
  return "1," + std::to_string(x) + "," + std::to_string(y) + ",0," + std::to_string(x + 10) +
         "," + std::to_string(y + 10) + ",10," + std::to_string(turn) + "," +
         std::to_string(colour);
}

// Reads datah/old.txt unless a load names another file.
struct Loader : gptest::FileLoader {
  Loader() : FileLoader(gp::cubebas4, "old.txt") {}
};

std::array<double, 3> point(const gp::SceneStore& s, int i) {
  return {s.xorig[i], s.yorig[i], s.zorig[i]};
}

OlderCubeFile oneCubeEach() {
  OlderCubeFile f;
  for (int k = 0; k < 4; ++k) f.cubes[k] = {cube(20 * k, 0, k, 30 + k)};
  return f;
}

}  // namespace

TEST(OlderCubes, OneCubePerSectionFillsTheFourSegmentsAndGroups) {
  Loader l;
  ASSERT_TRUE(l.load(oneCubeEach().text()));
  EXPECT_TRUE(l.p->report.messages().empty());
  auto& s = l.s();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("section " + std::to_string(k));
    const int first = 2000 * k + 1, g = 6 + k;
    EXPECT_EQ(s.grpn[g], 12);
    EXPECT_EQ(s.grpfirst[g], 12 * k + 1);
    EXPECT_EQ(s.grplast[g], 12 * k + 12);
    EXPECT_EQ(s.grpcol[g], 21 + k);
    EXPECT_EQ(point(s, first), (std::array<double, 3>{20.0 * k, 0, 0}));
    EXPECT_EQ(point(s, first + 5), (std::array<double, 3>{20.0 * k + 10, 10, 10}));
    EXPECT_EQ(s.linestart[12 * k + 1], first);
    EXPECT_EQ(s.lineend[12 * k + 12], first + 1);
    for (int f = 0; f < 6; ++f) {
      EXPECT_EQ(s.facekind[first + f], f + 1);
      EXPECT_EQ(s.facecol[first + f], 30 + k);
      EXPECT_EQ(s.faceturn[first + f], f < 4 ? k : 0);
    }
    EXPECT_EQ(s.facea[first + 6], 0);
    EXPECT_EQ(s.cubeturn[200 * k], k);
    EXPECT_EQ(s.cubecol[200 * k], 30 + k);
  }
  EXPECT_EQ(s.nseg1, 10);
  EXPECT_EQ(s.nseg2, 10);
  EXPECT_EQ(s.nseg3, 10);
  EXPECT_EQ(s.nseg4, 10);
  for (int g : {1, 2, 3, 4, 5, 10}) EXPECT_EQ(s.grpn[g], 0) << g;
  EXPECT_EQ(s.nsingle, 0);
  EXPECT_EQ(s.segmode, 2);
  EXPECT_EQ(l.rec.lines.size(), 48u);
}

TEST(OlderCubes, SectionWhoseFirstRecordIsItsEndRecord) {
  // Each section in turn left empty: its counts are 0, its end record's turn and colour lie at
  // the section's base number, and the lines of the sections after it follow on directly.
  for (int empty = 0; empty < 4; ++empty) {
    SCOPED_TRACE("empty section " + std::to_string(empty));
    OlderCubeFile f = oneCubeEach();
    f.cubes[empty].clear();
    f.ends[empty] = "9999,1,2,3,4,5,6,3,77";
    Loader l;
    ASSERT_TRUE(l.load(f.text()));
    auto& s = l.s();
    double* nseg[4] = {&s.nseg1, &s.nseg2, &s.nseg3, &s.nseg4};
    int line = 1;
    for (int k = 0; k < 4; ++k) {
      if (k == empty) {
        EXPECT_EQ(s.grpn[6 + k], 0);
        EXPECT_EQ(*nseg[k], 0);
        EXPECT_EQ(s.facea[2000 * k + 1], 0);
        EXPECT_EQ(s.cubeturn[200 * k], 3);
        EXPECT_EQ(s.cubecol[200 * k], 77);
        continue;
      }
      EXPECT_EQ(s.grpn[6 + k], 12);
      EXPECT_EQ(s.linestart[line], 2000 * k + 1) << "section " << k;
      line += 12;
    }
    EXPECT_EQ(l.rec.lines.size(), 36u);
  }
}

TEST(OlderCubes, FullSectionEndsAfterItsTwoHundredthCube) {
  // The end record written after the 200th cube is skipped: it would have set the turn and
  // colour of the next section's base number.
  for (int full : {0, 3}) {
    SCOPED_TRACE("full section " + std::to_string(full));
    OlderCubeFile f = oneCubeEach();
    f.cubes[full].clear();
    for (int n = 0; n < 200; ++n) f.cubes[full].push_back(cube(n, 0, 1, 5));
    f.ends[full] = "9999,0,0,0,0,0,0,2,99";
    Loader l;
    ASSERT_TRUE(l.load(f.text()));
    auto& s = l.s();
    const int first = 2000 * full + 1;
    double* nseg[4] = {&s.nseg1, &s.nseg2, &s.nseg3, &s.nseg4};
    EXPECT_EQ(*nseg[full], 2000);
    EXPECT_EQ(s.grpn[6 + full], 2400);
    EXPECT_EQ(point(s, first + 1990), (std::array<double, 3>{199, 0, 0}));
    EXPECT_EQ(s.cubecol[200 * full + 199], 5);
    if (full == 0) {
      EXPECT_EQ(s.cubecol[200], 31);  // the next section's first cube
      EXPECT_EQ(s.linestart[2401], 2001);
    } else {
      EXPECT_NE(s.cubecol[800], 99);
      EXPECT_EQ(s.linestart[36 + 2400], 8000 - 2);  // the last cube's last edge: corner 7-1
    }
  }
}

TEST(OlderCubes, FramingPairsAndTheEndPairZeroingItsOwnFace) {
  OlderCubeFile f = oneCubeEach();
  f.framing1 = "1,4\r\n2,5\r\n2,9999";
  f.framing2 = "7005,9999";  // a slot above those a load clears
  Loader l;
  l.s().framing2[7005] = 8;
  ASSERT_TRUE(l.load(f.text()));
  auto& s = l.s();
  EXPECT_EQ(s.framing1[1], 4);
  EXPECT_EQ(s.framing1[2], 0);
  EXPECT_EQ(s.framing2[7005], 0);
  EXPECT_EQ(s.facenum, 7005);

  // The example of the layout: 1, 4, 2, 9999 and 7, 9999.
  f.framing1 = "1,4,2,9999";
  f.framing2 = "7,9999";
  ASSERT_TRUE(l.load(f.text()));
  EXPECT_EQ(s.framing1[1], 4);
  EXPECT_EQ(s.framing1[2], 0);
  EXPECT_EQ(s.framing2[7], 0);
}

TEST(OlderCubes, CubesKeepTheFileCoordinatesAndOnlyTheScriptMovesThem) {
  struct Case {
    const char* what;
    std::string script;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"script", "TRAN,TRANSLATE:,6001,6010,0,0,50,9999,0,0,0,0,TRAN,STOP", false},
      {"script without STOP", "TRAN,TRANSLATE:,6001,6010,0,0,50,9999,0,0,0,0", true},
      {"script with a bad field", "TRAN,TRANSLATE:,6001,6010,0,0,50,1,2,x,0,0,TRAN,STOP", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OlderCubeFile f = oneCubeEach();
    f.script = c.script;
    Loader l;
    // A placement state that would move, tilt or turn an element.
    l.p->place = {"", "girder", 2, 90, 90, 480, 320, 512, 0, 6, 4};
    ASSERT_TRUE(l.load(f.text()));
    EXPECT_EQ(l.p->report.messages().size(), c.reported ? 1u : 0u);
    auto& s = l.s();
    EXPECT_EQ(point(s, 1), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(point(s, 6), (std::array<double, 3>{10, 10, 10}));
    EXPECT_EQ(point(s, 6006), (std::array<double, 3>{70, 10, 60}));
    EXPECT_EQ(l.p->place.gridx + l.p->place.gridy, 0);  // the end record's shift
    EXPECT_EQ(s.segmode, 2);
    EXPECT_EQ(l.rec.lines.size(), 48u);
  }
}

// A refused file is reported by name, and the store and the picture stay as they were.
TEST(OlderCubes, RefusedFilesChangeNothing) {
  std::string noKeyword = oneCubeEach().text();
  noKeyword.replace(noKeyword.find("AUTOCUBE400:"), 12, "AUTOCUBE4OO:");
  OlderCubeFile badField = oneCubeEach();
  badField.cubes[2] = {"1,0,0,0,x,10,10,0,3"};
  OlderCubeFile badTag = oneCubeEach();
  badTag.cubes[1] = {"40000,0,0,0,10,10,10,0,3"};
  OlderCubeFile badFace = oneCubeEach();
  badFace.framing2 = "10001,2\r\n0,9999";
  OlderCubeFile badEndFace = oneCubeEach();
  badEndFace.framing1 = "1,2\r\n-1,9999";
  OlderCubeFile noEndPair = oneCubeEach();
  noEndPair.framing2 = "3,1";
  std::string cutShort = oneCubeEach().text();
  cutShort.erase(cutShort.find(",0,30"));

  struct Case {
    const char* what;
    std::string text;  // empty: no file is written
    std::string name;
    const char* says;  // part of the report
  };
  const std::vector<Case> cases = {
      {"missing file", "", "bad.txt", "bad.txt"},
      {"missing keyword", noKeyword, "bad.txt", "AUTOCUBE400:"},
      {"field that is no number", badField.text(), "bad.txt", "\"x\" is not a number"},
      {"tag outside 16 bits", badTag.text(), "bad.txt", "16 bits"},
      {"framing face outside the faces", badFace.text(), "bad.txt", "face 10001"},
      {"end pair face outside the faces", badEndFace.text(), "bad.txt", "face -1"},
      {"framing list without end pair", noEndPair.text(), "bad.txt", "\"TRAN\" is not a number"},
      {"file ends inside a record", cutShort, "bad.txt", "ends"},
      {"name with a folder", "", "../datah/old.txt", "not a plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader l;
    ASSERT_TRUE(l.load(oneCubeEach().text()));
    l.s().framing1[1] = 6;
    l.expectRefused([&] { return l.load(c.text, c.name); }, {"older cube file", c.name, c.says});
  }
}
