/*
 * Runs transform scripts through tranrun and tranrunCounted and checks what they leave behind.
 * Each case builds a fresh Program, places points in its store, wraps the script text in an
 * ItemReader and then checks three things: point coordinates, the placement values that end
 * records leave, and the report. A script skips items up to TRAN, reads a command word and its
 * records up to a 9999 end record, then TRAN again or STOP. A failure stops the script with one
 * message and keeps every move made so far. tranrunCounted also returns a work count, which is
 * stopped at kScriptWorkLimit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "program.h"
#include "scene/reader.h"
#include "scene/scene.h"
#include "scene/script.h"

namespace {

// A store whose points 1..200 stand at (i, 2i, 3i), loaded and working alike.
void fillPoints(gp::Program& p) {
  // Loaded and working copies get the same values, so the working-equals-loaded check in
  // expectPoints holds wherever a command leaves both rows alike.
  for (int i = 1; i <= 200; ++i) {
    p.scene.xorig[i] = p.scene.xw[i] = i;
    p.scene.yorig[i] = p.scene.yw[i] = 2 * i;
    p.scene.zorig[i] = p.scene.zw[i] = 3 * i;
  }
}

// The reader's name "script" is the file name a report would cite.
bool run(gp::Program& p, const std::string& script) {
  auto in = gp::ItemReader::fromText(script, "script");
  return gp::tranrun(p.engine(), in);
}

// One expected point: its slot and the loaded coordinates it should hold.
struct Point {
  int slot;
  double x, y, z;
};

// Checks the loaded x, y and z exactly, and that the working x and z copies followed them; the
// working y row is not compared.
void expectPoints(const gp::Program& p, const std::vector<Point>& pts, const std::string& what) {
  for (const Point& q : pts) {
    EXPECT_DOUBLE_EQ(p.scene.xorig[q.slot], q.x) << what << " point " << q.slot;
    EXPECT_DOUBLE_EQ(p.scene.yorig[q.slot], q.y) << what << " point " << q.slot;
    EXPECT_DOUBLE_EQ(p.scene.zorig[q.slot], q.z) << what << " point " << q.slot;
    EXPECT_EQ(p.scene.xw[q.slot], p.scene.xorig[q.slot]) << what << " point " << q.slot;
    EXPECT_EQ(p.scene.zw[q.slot], p.scene.zorig[q.slot]) << what << " point " << q.slot;
  }
}

// Each case lists only the points it checks. In "translate", record 1,100,0,0,128 raises points 1
// to 100 by 128, so point 1 goes from z 3 to 131 and point 101 stays put. In "step 10", only
// points 1, 11, ..., 91 gain 5 in x. Reversed or empty ranges such as 5,4 move nothing. Point
// numbers 2.5 and 3.5 round to the even neighbours 2 and 4. A quoted "8" is read as 8 and an empty
// value sets 0.
TEST(Tranrun, CommandsMoveThePoints) {
  const double q = 90 * 3.14159 / 180;  // a quarter turn, not exact
  struct Case {
    const char* what;
    std::string script;
    std::vector<Point> points;
  };
  const std::vector<Case> cases = {
      {"nothing", "x, 5, TRAN, STOP", {{1, 1, 2, 3}, {200, 200, 400, 600}}},
      {"translate", "TRAN,TRANSLATE:,1,100,0,0,128,9999,0,0,0,0,TRAN,STOP",
       {{1, 1, 2, 131}, {100, 100, 200, 428}, {101, 101, 202, 303}}},
      {"step 10", "TRAN,STEP10TRANSLATE:,1,95,5,0,0,9999,0,0,0,0,TRAN,STOP",
       {{1, 6, 2, 3}, {11, 16, 22, 33}, {91, 96, 182, 273}, {2, 2, 4, 6}, {101, 101, 202, 303}}},
      {"set x, y, z", "TRAN,XTRANSFORMATIONS:,3,-7,4,\"8\",9999,0,TRAN,YTRANSFORMATIONS:,3,5,"
                      "9999,0,TRAN,ZTRANSFORMATIONS:,3,,9999,0,TRAN,STOP",
       {{3, -7, 5, 0}, {4, 8, 8, 12}}},
      {"resize", "TRAN,RESIZE:,2,3,2,0.5,-1,9999,0,0,0,0,TRAN,STOP",
       {{2, 4, 2, -6}, {3, 6, 3, -9}, {4, 4, 8, 12}}},
      {"rotate about z", "TRAN,ZROTATETRANSLATE:,1,1,90,10,20,30,9999,0,0,0,0,0,TRAN,STOP",
       {{1, 1 * std::cos(q) - 2 * std::sin(q) + 10, 1 * std::sin(q) + 2 * std::cos(q) + 20,
         33}}},
      {"rotate about x", "TRAN,XROTATETRANSLATE:,1,1,90,10,20,30,9999,0,0,0,0,0,TRAN,STOP",
       {{1, 11, 2 * std::cos(q) - 3 * std::sin(q) + 20, 2 * std::sin(q) + 3 * std::cos(q) + 30}}},
      {"rotate about y", "TRAN,YROTATETRANSLATE:,1,1,90,10,20,30,9999,0,0,0,0,0,TRAN,STOP",
       {{1, 3 * std::sin(q) + 1 * std::cos(q) + 10, 22, 3 * std::cos(q) - 1 * std::sin(q) + 30}}},
      {"records in order", "TRAN,TRANSLATE:,1,2,1,0,0,2,3,1,0,0,9999,0,0,0,0,TRAN,STOP",
       {{1, 2, 2, 3}, {2, 4, 4, 6}, {3, 4, 6, 9}}},
      {"from above to", "TRAN,TRANSLATE:,5,4,1,1,1,9999,0,0,0,0,TRAN,STOP",
       {{4, 4, 8, 12}, {5, 5, 10, 15}}},
      {"misspelt word sets x", "TRAN,translate:,7,1,9999,0,TRAN,STOP", {{7, 1, 14, 21}}},
      {"TRAN as a command word", "TRAN,TRAN,7,1,9999,0,XTRANSFORMATIONS:,8,1,9999,0,TRAN,STOP",
       {{7, 1, 14, 21}, {8, 1, 16, 24}}},
      {"items after an end record are skipped",
       "TRAN,TRANSLATE:,1,1,1,0,0,9999,0,0,0,0,2,2,5,0,0,TRAN,STOP",
       {{1, 2, 2, 3}, {2, 2, 4, 6}}},
      {"rounded point numbers", "TRAN,XTRANSFORMATIONS:,2.5,-1,3.5,-1,9999,0,TRAN,STOP",
       {{2, -1, 4, 6}, {3, 3, 6, 9}, {4, -1, 8, 12}}},
  };
  // A fresh Program per case, so no case sees another's moves.
  for (const auto& c : cases) {
    gp::Program p;
    fillPoints(p);
    EXPECT_TRUE(run(p, c.script)) << c.what;
    expectPoints(p, c.points, c.what);
    EXPECT_TRUE(p.report.messages().empty()) << c.what;
  }
}

// The record asks for four blocks of ten points, the blocks lying ten slots apart. Block m is
// turned by m quarter turns about z and raised by 32 times m squared, which gives 32, 128, 288 and
// 512. Point 41 lies past the fourth block and keeps x 10.
TEST(Tranrun, ZwrapTurnsAndRaisesBlocks) {
  gp::Program p;
  for (int i = 1; i <= 50; ++i) {
    p.scene.xorig[i] = p.scene.xw[i] = 10;
    p.scene.yorig[i] = p.scene.yw[i] = 0;
    p.scene.zorig[i] = p.scene.zw[i] = 0;
  }
  ASSERT_TRUE(run(p, "TRAN,ZWRAP:,1,10,90,4,0,32,9999,0,0,0,0,0,TRAN,STOP"));
  const double a = 90 * 3.14159 / 180;
  const double rises[4] = {32, 128, 288, 512};
  for (int m = 1; m <= 4; ++m) {
    for (int i : {10 * (m - 1) + 1, 10 * m}) {
      EXPECT_NEAR(p.scene.xorig[i], 10 * std::cos(m * a), 1e-9) << i;
      EXPECT_NEAR(p.scene.yorig[i], 10 * std::sin(m * a), 1e-9) << i;
      EXPECT_EQ(p.scene.zorig[i], rises[m - 1]) << i;
    }
  }
  EXPECT_NE(p.scene.yorig[1], 10);  // a quarter turn is not exact
  EXPECT_EQ(p.scene.xorig[41], 10);
  // The orientation ends as the block count times the angle in radians.
  EXPECT_DOUBLE_EQ(p.place.orientangle, 4 * 90 * 3.14159 / 180);
}

// With only one point in each range, point 12 between the blocks must not move. XWRAP leaves the
// tilt at two blocks times the angle, while YWRAP keeps the preset tilt of 7. Neither changes the
// orientation.
TEST(Tranrun, WrapsAboutXAndY) {
  // Record 11, 11, 90, 2, 1, 5: block 1 is point 11 turned by a and shifted by (1 + 1)(1 x 5),
  // block 2 is point 21 turned by 2a and shifted by (1 + 2)(2 x 5).
  const double a = 90 * 3.14159 / 180;
  const double c1 = std::cos(a), s1 = std::sin(a), c2 = std::cos(a + a), s2 = std::sin(a + a);
  struct Case {
    const char* cmd;
    std::vector<Point> points;
    double tilt;
  };
  const std::vector<Case> cases = {
      {"XWRAP:",
       {{11, 21, 22 * c1 - 33 * s1, 22 * s1 + 33 * c1}, {21, 51, 42 * c2 - 63 * s2, 42 * s2 + 63 * c2},
        {12, 12, 24, 36}},
       a + a},
      {"YWRAP:",
       {{11, 33 * s1 + 11 * c1, 32, 33 * c1 - 11 * s1}, {21, 63 * s2 + 21 * c2, 72, 63 * c2 - 21 * s2}},
       7},
  };
  for (const auto& c : cases) {
    gp::Program p;
    fillPoints(p);
    p.place.tiltangle = 7;
    p.place.orientangle = 9;
    // The same record runs under each wrap word.
    ASSERT_TRUE(run(p, std::string("TRAN,") + c.cmd + ",11,11,90,2,1,5,9999,0,0,0,0,0,TRAN,STOP"));
    expectPoints(p, c.points, c.cmd);
    EXPECT_DOUBLE_EQ(p.place.tiltangle, c.tilt) << c.cmd;
    EXPECT_EQ(p.place.orientangle, 9) << c.cmd;
  }
}

// The fields after 9999 feed the placement. TRANSLATE's zeros clear gridx, gridy and floorbase.
// The rotate end records pass the angle of 45 through as given, to the tilt for x and to the
// orientation for z, while the y rotate keeps both angles. ZWRAP with no blocks sets the
// orientation to 0 and leaves the grid alone. XWRAP over an empty range still counts its 3 blocks,
// so the tilt becomes 3r. RESIZE touches none of them.
TEST(Tranrun, ValuesLeftInThePlacementState) {
  const double r = 30 * 3.14159 / 180;
  struct Case {
    const char* what;
    std::string script;
    double tilt, orient, gridx, gridy, floorbase;
  };
  const std::vector<Case> cases = {
      {"translate end record", "TRAN,TRANSLATE:,1,100,0,0,128,9999,0,0,0,0,TRAN,STOP", 1, 2, 0, 0, 0},
      {"step 10 end record", "TRAN,STEP10TRANSLATE:,1,9,1,2,3,9999,0,4,5,6,TRAN,STOP", 1, 2, 4, 5,
       6},
      {"x rotate end record unconverted",
       "TRAN,XROTATETRANSLATE:,1,1,30,7,8,9,9999,1,45,3,4,5,TRAN,STOP", 45, 2, 3, 4, 5},
      {"z rotate end record unconverted",
       "TRAN,ZROTATETRANSLATE:,1,1,30,7,8,9,9999,1,45,3,4,5,TRAN,STOP", 1, 45, 3, 4, 5},
      {"y rotate keeps its angle", "TRAN,YROTATETRANSLATE:,1,1,30,7,8,9,9999,1,45,3,4,5,TRAN,STOP",
       1, 2, 3, 4, 5},
      {"zwrap without blocks", "TRAN,ZWRAP:,1,10,90,0,0,32,9999,0,0,0,0,0,TRAN,STOP", 1, 0, 11, 12,
       13},
      {"xwrap over an empty range", "TRAN,XWRAP:,5,4,30,3,0,1,9999,0,0,0,0,0,TRAN,STOP", 3 * r, 2,
       11, 12, 13},
      {"resize leaves it", "TRAN,RESIZE:,1,1,2,2,2,9999,5,5,5,5,TRAN,STOP", 1, 2, 11, 12, 13},
  };
  for (const auto& c : cases) {
    gp::Program p;
    fillPoints(p);
    p.place.tiltangle = 1;
    p.place.orientangle = 2;
    p.place.gridx = 11;
    p.place.gridy = 12;
    p.place.floorbase = 13;
    EXPECT_TRUE(run(p, c.script)) << c.what;
    EXPECT_DOUBLE_EQ(p.place.tiltangle, c.tilt) << c.what;
    EXPECT_DOUBLE_EQ(p.place.orientangle, c.orient) << c.what;
    EXPECT_EQ(p.place.gridx, c.gridx) << c.what;
    EXPECT_EQ(p.place.gridy, c.gridy) << c.what;
    EXPECT_EQ(p.place.floorbase, c.floorbase) << c.what;
  }
}

// Every case returns false with exactly one message. "range running past the slots" shows that
// slots up to 10000 exist: points 9998 to 10000, zero before the run, are moved to x 1 before slot
// 10001 fails. The wrap case raises the blocks at 9990 and 10000 by 1 and 4 before its third
// block, at 10010, falls outside.
TEST(Tranrun, FailuresStopTheScriptAndKeepWhatMoved) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<Point> points;
  };
  const std::vector<Case> cases = {
      {"no STOP", "TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0,0,0", {{1, 6, 2, 3}}},
      {"no TRAN at all", "STOP", {{1, 1, 2, 3}}},
      {"file ends inside a record", "TRAN,TRANSLATE:,1,1,5,0,0,2,2,5", {{1, 6, 2, 3}, {2, 2, 4, 6}}},
      {"field not a number", "TRAN,TRANSLATE:,1,1,5,0,0,2,2,x,0,0,TRAN,STOP",
       {{1, 6, 2, 3}, {2, 2, 4, 6}}},
      {"point number not a number", "TRAN,XTRANSFORMATIONS:,1,9,two,9,9999,0,TRAN,STOP",
       {{1, 9, 2, 3}, {2, 2, 4, 6}}},
      {"point outside", "TRAN,XTRANSFORMATIONS:,1,9,10001,9,TRAN,STOP", {{1, 9, 2, 3}}},
      {"negative point", "TRAN,ZTRANSFORMATIONS:,-1,9,TRAN,STOP", {{1, 1, 2, 3}}},
      {"range running past the slots", "TRAN,TRANSLATE:,9998,10002,1,0,0,TRAN,STOP",
       {{9998, 1, 0, 0}, {10000, 1, 0, 0}}},
      {"wrap block past the slots", "TRAN,ZWRAP:,9990,9990,0,3,0,1,TRAN,STOP",
       {{9990, 0, 0, 1}, {10000, 0, 0, 4}}},
  };
  for (const auto& c : cases) {
    gp::Program p;
    p.report.setEcho(false);
    fillPoints(p);
    EXPECT_FALSE(run(p, c.script)) << c.what;
    EXPECT_EQ(p.report.messages().size(), 1u) << c.what;
    expectPoints(p, c.points, c.what);
  }
}

// Unlike a bad field elsewhere, a text value only skips its point with a message. The script goes
// on, point 2 is set to x 5, and the x after 9999 adds no second message.
TEST(Tranrun, PointValueThatIsNoNumberLeavesThePointAndGoesOn) {
  gp::Program p;
  p.report.setEcho(false);
  fillPoints(p);
  EXPECT_TRUE(run(p, "TRAN,XTRANSFORMATIONS:,1,abc,2,5,9999,x,TRAN,STOP"));
  ASSERT_EQ(p.report.messages().size(), 1u);
  expectPoints(p, {{1, 1, 2, 3}, {2, 5, 4, 6}}, "text value");
}

TEST(Tranrun, EndRecordNeedsAllItsFields) {
  gp::Program p;
  p.report.setEcho(false);
  fillPoints(p);
  // The end record takes "TRAN" and "STOP" as its missing fields: the script then runs out.
  EXPECT_FALSE(run(p, "TRAN,TRANSLATE:,1,1,5,0,0,9999,0,0\r\nTRAN,STOP"));
  // The record read before the short end record stays applied.
  expectPoints(p, {{1, 6, 2, 3}}, "short end record");
}

// Each of the 7000 records adds 1 to point 1, which ends at x 7001. The command then ends, so the
// following record for point 2 is skipped up to TRAN.
TEST(Tranrun, RecordLimitEndsTheCommand) {
  gp::Program p;
  fillPoints(p);
  std::string script = "TRAN,TRANSLATE:\r\n";
  for (int r = 0; r < 7000; ++r) script += "1,1,1,0,0\r\n";
  script += "2,2,5,0,0\r\nTRAN,STOP\r\n";
  EXPECT_TRUE(run(p, script));
  expectPoints(p, {{1, 7001, 2, 3}, {2, 2, 4, 6}}, "limit");
}

// A point number of 9999 is read as the end record, so the pair 9999,5 closes the list at once.
TEST(Tranrun, SlotNineThousandNineHundredNinetyNineCannotBeSet) {
  gp::Program p;
  EXPECT_TRUE(run(p, "TRAN,XTRANSFORMATIONS:,9999,5,9998,5,TRAN,STOP"));
  EXPECT_EQ(p.scene.xorig[9999], 0);
  EXPECT_EQ(p.scene.xorig[9998], 0);  // the list ended before it
}

// Worked counts: 100 points moved; every tenth of 1 to 95 is 10 points; two empty RESIZE records
// count 1 each; two point settings count 2; four blocks of ten count 40; three blocks over an
// empty range count 3; zero blocks count 0.
TEST(Tranrun, WorkCountsPointsMovedAndAtLeastOnePerRecordOrBlock) {
  struct Case {
    const char* what;
    std::string script;
    double work;
  };
  const std::vector<Case> cases = {
      {"translate", "TRAN,TRANSLATE:,1,100,0,0,1,9999,0,0,0,0,TRAN,STOP", 100},
      {"every tenth", "TRAN,STEP10TRANSLATE:,1,95,5,0,0,9999,0,0,0,0,TRAN,STOP", 10},
      {"empty ranges", "TRAN,RESIZE:,5,4,1,1,1,7,3,1,1,1,9999,0,0,0,0,TRAN,STOP", 2},
      {"point settings", "TRAN,YTRANSFORMATIONS:,1,5,2,6,9999,0,TRAN,STOP", 2},
      {"wrap blocks", "TRAN,ZWRAP:,1,10,90,4,0,32,9999,0,0,0,0,0,TRAN,STOP", 40},
      {"wrap over nothing", "TRAN,XWRAP:,5,4,30,3,0,1,9999,0,0,0,0,0,TRAN,STOP", 3},
      {"wrap without blocks", "TRAN,ZWRAP:,1,10,90,0,0,32,9999,0,0,0,0,0,TRAN,STOP", 0},
  };
  for (const auto& c : cases) {
    gp::Program p;
    fillPoints(p);
    auto in = gp::ItemReader::fromText(c.script, "script");
    const gp::ScriptRun r = gp::tranrunCounted(p.engine(), in);
    EXPECT_TRUE(r.done) << c.what;
    EXPECT_EQ(r.work, c.work) << c.what;
  }
}

TEST(Tranrun, MillionBlockWrapsOverNothingAreStoppedByTheCount) {
  // Points 1 and 2 move first (2 units); then records of a million empty blocks each until
  // the count would pass the bound: 29 whole records and 999998 blocks of the thirtieth.
  // The record that would turn point 3 is never reached.
  static_assert(gp::kScriptWorkLimit == 3e7);
  std::string script = "TRAN,TRANSLATE:,1,2,5,0,0,9999,0,0,0,0,TRAN,ZWRAP:\r\n";
  for (int r = 0; r < 40; ++r) script += "1,0,1,1000000,0,1\r\n";
  script += "3,3,90,1,0,0\r\n9999,0,0,0,0,0\r\nTRAN,STOP\r\n";
  gp::Program p;
  p.report.setEcho(false);
  fillPoints(p);
  auto in = gp::ItemReader::fromText(script, "group.txt");
  const gp::ScriptRun r = gp::tranrunCounted(p.engine(), in);
  EXPECT_FALSE(r.done);
  EXPECT_EQ(r.work, gp::kScriptWorkLimit);
  // The orientation reflects only the 999998 blocks run in the stopped record, at 1 degree each.
  EXPECT_NEAR(p.place.orientangle, 999998 * (3.14159 / 180), 1e-6);
  expectPoints(p, {{1, 6, 2, 3}, {2, 7, 4, 6}, {3, 3, 6, 9}}, "stopped");
  ASSERT_EQ(p.report.messages().size(), 1u);
  const std::string& m = p.report.messages()[0];
  for (const char* word : {"group.txt, line 31", "30000000 units", "stay moved"}) {
    EXPECT_NE(m.find(word), std::string::npos) << m;
  }
}

// 1 + 29999999 equals the bound: reaching it exactly still counts as done, with no message.
TEST(Tranrun, WorkUpToTheBoundRuns) {
  // One unit for the x setting and the rest in empty blocks: exactly the bound runs through.
  gp::Program p;
  fillPoints(p);
  const std::string script = "TRAN,XTRANSFORMATIONS:,1,9,9999,0,TRAN,YWRAP:,1,0,0,29999999,0,1,"
                             "9999,0,0,0,0,0,TRAN,STOP";
  auto in = gp::ItemReader::fromText(script, "group.txt");
  const gp::ScriptRun r = gp::tranrunCounted(p.engine(), in);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.work, gp::kScriptWorkLimit);
  EXPECT_TRUE(p.report.messages().empty());
}

// Every shipped file under data/datah that holds a TRAN item must run through with work under one
// thousandth of the bound, that is below 30000. At least four such files must exist.
TEST(Tranrun, ShippedScriptsWorkFarBelowTheBound) {
  int scripts = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GP_SOURCE_DIR) / "data" / "datah")) {
    // This first reader is used up by the scan for TRAN, so the run below opens its own.
    auto file = gp::ItemReader(entry.path());
    bool hasScript = false;
    while (auto item = file.next()) hasScript = hasScript || item->text == "TRAN";
    if (!hasScript) continue;
    ++scripts;
    // The items before the first "TRAN" are skipped as the script skips them.
    gp::Program p;
    p.report.setEcho(false);
    auto in = gp::ItemReader(entry.path());
    const gp::ScriptRun r = gp::tranrunCounted(p.engine(), in);
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(r.done) << name;
    EXPECT_LT(r.work, gp::kScriptWorkLimit / 1000) << name << ": " << r.work;
  }
  EXPECT_GE(scripts, 4);
}

}  // namespace
