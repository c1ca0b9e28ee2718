#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/numbers.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "scene/cuberows.h"
#include "scene/scene.h"
#include "testutil.h"

namespace {

// A cube-row file: four wire colours, six row records, single cubes (nine fields each, the
// end record added), the two framing lists (end records added) and a script.
struct CubeRowFile {
  std::array<std::string, 6> rows = {"0,0,0,1,1,1,0,-1,0,0", "0,0,0,1,1,1,0,99,0,0",
                                     "0,0,0,1,1,1,0,199,0,0", "0,0,0,1,1,1,0,299,0,0",
                                     "0,0,0,1,1,1,0,399,0,0", "0,0,0,1,1,1,0,499,0,0"};
  std::vector<std::string> singles;
  std::string singleEnd = "9999,0,0,0,0,0,0,0,0";
  std::vector<std::string> framing1, framing2;
  std::string script = "TRAN,STOP";

  std::string text() const {
    std::string t = "WIRECOLORS:,11,12,13,14\r\n";
    const char* keys[6] = {"AUTOCUBE000:", "AUTOCUBE100:", "AUTOCUBE200:",
                           "AUTOCUBE300:", "AUTOCUBE400:", "AUTOCUBE500:"};
    for (int r = 0; r < 6; ++r) t += std::string(keys[r]) + "\r\n" + rows[r] + "\r\n";
    t += "AUTOCUBE600:\r\n";
    for (const auto& s : singles) t += s + "\r\n";
    t += singleEnd + "\r\n";
    t += "AUTOFRAMING1:\r\n";
    for (const auto& f : framing1) t += f + "\r\n";
    t += "0,0,9999\r\nAUTOFRAMING2:\r\n";
    for (const auto& f : framing2) t += f + "\r\n";
    t += "0,0,9999\r\n" + script + "\r\n";
    return t;
  }
};

// Reads `file` standalone through the reader of `axis` as datah/rows.txt.
struct Loaded {
  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p;
  gp::RecordingCanvas rec;
  Loaded(const CubeRowFile& file, gp::CubeAxis axis = gp::CubeAxis::X) {
    dir.write("datah/rows.txt", file.text());
    p = gptest::makeProgram(dir);
    p->tarvel().viewport.setTap(&rec);
    p->place.elementfile = "rows.txt";
    ok = gp::cuberows(p->engine(), axis);
  }
  bool ok = false;
  gp::SceneStore& s() { return p->scene; }
};

std::array<double, 3> point(const gp::SceneStore& s, int i) {
  return {s.xorig[i], s.yorig[i], s.zorig[i]};
}

}  // namespace

TEST(CubeRows, CountsOfRowsAndSingleCubes) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,10,10,10,20,4,0,5";      // cubes 0..4
  f.rows[2] = "0,0,0,10,10,10,20,202,0,6";    // cubes 200..202
  f.singles = {"1,0,0,0,5,5,5,1,7", "2,50,0,0,55,5,5,2,8"};
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  auto& s = l.s();
  EXPECT_EQ(s.grpn[6], 60);
  EXPECT_EQ(s.grpn[7], 36);
  EXPECT_EQ(s.grpn[8], 0);
  EXPECT_EQ(s.grpn[9], 24);
  for (int g : {1, 2, 3, 4, 5, 10}) EXPECT_EQ(s.grpn[g], 0) << g;
  EXPECT_EQ(s.nseg1, 1000);
  EXPECT_EQ(s.nseg2, 1000);
  EXPECT_EQ(s.nseg3, 1000);
  EXPECT_EQ(s.nseg4, 20);
  // Lines 1..60, 61..96, 97..120 as the line-group table numbers them.
  EXPECT_EQ(s.grpfirst[7], 61);
  EXPECT_EQ(s.grplast[7], 96);
  EXPECT_EQ(s.grpfirst[9], 97);
  EXPECT_EQ(s.grplast[9], 120);
  // Row 200 in slots 2001..2030 (its third cube's first corner at 2021), singles 6001..6020.
  EXPECT_EQ(point(s, 2021), (std::array<double, 3>{40, 0, 0}));
  EXPECT_EQ(point(s, 6011), (std::array<double, 3>{50, 0, 0}));
  EXPECT_EQ(s.linestart[61], 2001);
  EXPECT_EQ(s.linestart[97], 6001);
  // Single cubes take their turn and colour from their records; rows from the row record.
  EXPECT_EQ(s.cubeturn[601], 2);
  EXPECT_EQ(s.cubecol[601], 8);
  EXPECT_EQ(s.facecol[6011], 8);
  EXPECT_EQ(s.faceturn[6011], 2);
  EXPECT_EQ(s.facecol[2025], 6);
  EXPECT_EQ(s.rowcol, 0);  // the last row record (row 500) is empty with colour 0
  EXPECT_EQ(s.segmode, 2);
}

TEST(CubeRows, SegmentCountsCoverTheOddRows) {
  CubeRowFile f;
  f.rows[1] = "0,0,0,1,1,1,1,103,0,0";  // 4 cubes: nseg1 = 1040
  f.rows[3] = "0,0,0,1,1,1,1,300,0,0";  // 1 cube: nseg2 = 1010
  f.rows[5] = "0,0,0,1,1,1,1,501,0,0";  // 2 cubes: nseg3 = 1020
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.s().nseg1, 1040);
  EXPECT_EQ(l.s().nseg2, 1010);
  EXPECT_EQ(l.s().nseg3, 1020);
  EXPECT_EQ(l.s().grpn[6], 48);
  EXPECT_EQ(l.s().grpn[7], 12);
  EXPECT_EQ(l.s().grpn[8], 24);
  EXPECT_EQ(point(l.s(), 1031), (std::array<double, 3>{3, 0, 0}));
}

TEST(CubeRows, EachReaderStepsItsOwnAxis) {
  struct Case {
    gp::CubeAxis axis;
    int along;  // 0 x, 1 y, 2 z
  } cases[] = {{gp::CubeAxis::X, 0}, {gp::CubeAxis::Y, 1}, {gp::CubeAxis::Z, 2}};
  for (const auto& c : cases) {
    CubeRowFile f;
    f.rows[0] = "0,0,0,128,128,128,128,2,0,5";
    Loaded l(f, c.axis);
    ASSERT_TRUE(l.ok);
    auto& s = l.s();
    for (int cube = 0; cube < 3; ++cube) {
      std::array<double, 3> lo{0, 0, 0}, hi{128, 128, 128};
      lo[c.along] = 128.0 * cube;
      hi[c.along] = 128.0 * (cube + 1);
      EXPECT_EQ(point(s, 10 * cube + 1), lo) << cube;
      EXPECT_EQ(point(s, 10 * cube + 6), hi) << cube;
      for (int face = 0; face < 6; ++face) EXPECT_EQ(s.facecol[10 * cube + 1 + face], 5);
    }
    EXPECT_EQ(s.grpn[6], 36);
  }
}

TEST(CubeRows, NegativeStepAndEmptyRows) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,10,10,10,-10,1,3,4";  // two cubes towards smaller x
  f.rows[1] = "5,5,5,6,6,6,1,99,0,0";      // last below base: empty
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  auto& s = l.s();
  EXPECT_EQ(point(s, 11), (std::array<double, 3>{-10, 0, 0}));
  EXPECT_EQ(point(s, 16), (std::array<double, 3>{0, 10, 10}));
  EXPECT_EQ(s.grpn[6], 24);
  EXPECT_EQ(s.nseg1, 1000);
  EXPECT_EQ(s.faceturn[11], 3);
  EXPECT_EQ(s.faceturn[15], 0);  // bottom and top keep turn 0
}

TEST(CubeRows, SingleCubeListWithOnlyItsEndRecord) {
  CubeRowFile f;
  f.singleEnd = "9999,1,2,3,4,5,6,3,77";
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.s().grpn[9], 0);
  EXPECT_EQ(l.s().nseg4, 0);
  EXPECT_EQ(l.s().cubeturn[600], 3);
  EXPECT_EQ(l.s().cubecol[600], 77);
  EXPECT_EQ(l.s().facea[6001], 0);
}

TEST(CubeRows, SingleCubesStopAfterTheHundredth) {
  CubeRowFile f;
  for (int i = 0; i < 100; ++i) f.singles.push_back("1," + std::to_string(i) + ",0,0,1,1,1,0,2");
  f.singleEnd = "leftover,items";  // skipped by the next keyword search
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.s().nseg4, 1000);
  EXPECT_EQ(l.s().grpn[9], 1200);
  EXPECT_EQ(point(l.s(), 6991), (std::array<double, 3>{99, 0, 0}));
}

TEST(CubeRows, FramingRangesStepByTen) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,1,1,1,1,9,0,0";
  f.framing1 = {"1,31,4", "12,2,9"};  // the second: from above to, sets nothing
  f.framing2 = {"3,3,2"};
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  auto& s = l.s();
  for (int face : {1, 11, 21, 31}) EXPECT_EQ(s.framing1[face], 4) << face;
  for (int face : {2, 12, 41}) EXPECT_EQ(s.framing1[face], 0) << face;
  EXPECT_EQ(s.framing2[3], 2);
  EXPECT_EQ(s.framing2[13], 0);
}

TEST(CubeRows, FramingEndRecordClearsNothing) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,1,1,1,1,9,0,0";
  // After the range 1..1 the face counter stands at 11; the end record leaves face 11 alone.
  f.framing1 = {"11,11,6", "1,1,4"};
  f.framing2 = {"21,21,5"};
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.s().framing1[11], 6);
  EXPECT_EQ(l.s().framing1[1], 4);
  EXPECT_EQ(l.s().framing2[21], 5);
}

TEST(CubeRows, RowPastItsHundredCubesStopsAndIsReported) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,1,1,1,1,150,0,3";
  f.rows[1] = "0,5,0,1,6,1,1,101,0,4";  // cubes 100 and 101 in slots 1001 and 1011
  Loaded l(f);
  ASSERT_TRUE(l.ok);
  auto& s = l.s();
  EXPECT_EQ(s.grpn[6], 12 * 102);
  EXPECT_EQ(s.nseg1, 1020);
  EXPECT_EQ(point(s, 991), (std::array<double, 3>{99, 0, 0}));
  EXPECT_EQ(point(s, 1001), (std::array<double, 3>{0, 5, 0}));
  EXPECT_EQ(s.facecol[1001], 4);
  ASSERT_EQ(l.p->report.messages().size(), 1u);
  EXPECT_NE(l.p->report.messages()[0].find("AUTOCUBE000:"), std::string::npos);
}

TEST(CubeRows, CallerOpenedFileIsOnlyRead) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,10,10,10,10,0,0,5";
  f.script = "TRAN,TRANSLATE:,1,10,1000,0,0,9999,0,0,0,0,TRAN,STOP";
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  p->scene.segmode = 1;
  const gp::CubeAxis axes[3] = {gp::CubeAxis::X, gp::CubeAxis::Y, gp::CubeAxis::Z};
  void (*readers[3])(gp::Engine&) = {gp::axbas, gp::aybas, gp::azbas};
  for (int i = 0; i < 3; ++i) {
    p->file1 = gp::ItemReader::fromText(f.text(), "rows.txt");
    p->scene.loadmode = gp::cubeRowLoadmode(axes[i]);
    readers[i](p->engine());
    EXPECT_EQ(p->scene.grpn[6], 12) << i;
    EXPECT_EQ(p->scene.xorig[6], 10) << i;  // the script has not run
    EXPECT_EQ(p->scene.segmode, 1) << i;
    EXPECT_TRUE(p->file1.isOpen()) << i;
    EXPECT_EQ(p->file1.readText(), "TRAN") << i;
  }
  EXPECT_TRUE(rec.lines.empty());
  EXPECT_EQ(gp::cubeRowLoadmode(gp::CubeAxis::X), 2);
  EXPECT_EQ(gp::cubeRowLoadmode(gp::CubeAxis::Y), 3);
  EXPECT_EQ(gp::cubeRowLoadmode(gp::CubeAxis::Z), 4);
}

TEST(CubeRows, StandaloneRunsTheScriptAndPaints) {
  CubeRowFile f;
  f.rows[0] = "0,0,0,10,10,10,10,0,0,5";
  f.script = "TRAN,TRANSLATE:,1,10,1000,0,0,9999,0,0,0,0,TRAN,STOP";
  gptest::WorkDir dir;
  dir.write("datah/rows.txt", f.text());
  auto p = gptest::makeProgram(dir);
  gp::RecordingCanvas rec;
  p->tarvel().viewport.setTap(&rec);
  p->view.perpx = 1850;
  p->view.perpy = -1850;
  p->view.perpz = 830;
  p->view.mag = 0.056;
  p->place.elementfile = "rows.txt";
  p->scene.loadmode = 3;  // aybas's mode: axbas reads standalone
  gp::axbas(p->engine());
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_EQ(p->scene.xorig[6], 1010);
  EXPECT_EQ(p->scene.segmode, 2);
  EXPECT_FALSE(p->file1.isOpen());
  EXPECT_EQ(rec.lines.size(), 12u);
}

TEST(CubeRows, UnreadableFileIsReportedAndStoreStays) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file
  };
  CubeRowFile good;
  std::string noKeyword = good.text();
  noKeyword.replace(noKeyword.find("AUTOCUBE300:"), 12, "AUTOCUBE3OO:");
  std::string badNumber = good.text();
  badNumber.replace(badNumber.find("0,0,0,1,1,1,0,199"), 1, "x");
  std::string noEnd = good.text();
  noEnd.erase(noEnd.find("0,0,9999\r\nAUTOFRAMING2:"));
  CubeRowFile badFace;
  badFace.framing2 = {"9995,10010,1"};
  CubeRowFile badTag;
  badTag.singles = {"40000,0,0,0,1,1,1,0,0"};
  const Case cases[] = {{"missing file", ""},
                        {"missing keyword", noKeyword},
                        {"field that is no number", badNumber},
                        {"framing list without end", noEnd},
                        {"framing face outside the store", badFace.text()},
                        {"tag outside 16 bits", badTag.text()}};
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    if (!c.text.empty()) dir.write("datah/rows.txt", c.text);
    auto p = gptest::makeProgram(dir);
    gp::RecordingCanvas rec;
    p->tarvel().viewport.setTap(&rec);
    p->scene.xorig[1] = 42;
    p->scene.grpn[1] = 3;
    p->scene.framing2[9995] = 8;
    p->scene.segmode = 1;
    p->place.elementfile = "rows.txt";
    EXPECT_FALSE(gp::cuberows(p->engine(), gp::CubeAxis::Z)) << c.what;
    EXPECT_EQ(p->report.messages().size(), 1u) << c.what;
    EXPECT_EQ(p->scene.xorig[1], 42) << c.what;
    EXPECT_EQ(p->scene.grpn[1], 3) << c.what;
    EXPECT_EQ(p->scene.framing2[9995], 8) << c.what;
    EXPECT_EQ(p->scene.segmode, 1) << c.what;
    EXPECT_TRUE(rec.lines.empty()) << c.what;
  }
}

namespace {

// The framing list staged record by record, a write for every face each range names: what
// the merged staging must equal once applied.
void stageEveryWrite(gp::ItemReader& in, gp::SceneWrites& w, gp::SceneStore& s,
                     gp::SceneStore::Slots& counts) {
  for (;;) {
    const double from = in.readNumber(), to = in.readNumber(), value = in.readNumber();
    if (value == 9999) return;
    double f = from;
    for (; f <= to; f += 10) {
      const auto face = gp::indexInRange(f, 0, 10000);
      if (!face) in.fail("framing range " + gp::numberText(from) + " to " + gp::numberText(to) +
                         " names face slot " + gp::numberText(f) + ", outside 0..10000");
      w.set(counts, static_cast<std::size_t>(*face), value);
    }
    w.set(s.facenum, f);
  }
}

// A store whose framing counts and face counter already hold values, so that a write that
// is lost or made where none belongs shows.
void fillFraming(gp::SceneStore& s) {
  for (std::size_t i = 0; i <= 10000; i += 7) s.framing1[i] = 50 + static_cast<double>(i % 13);
  s.facenum = 123;
}

}  // namespace

// Merged framing writes against a write for every face in record order: the same store,
// and the same refusal for a range that leaves the face slots.
TEST(CubeRows, MergedFramingEqualsEveryWriteMadeInOrder) {
  const std::vector<std::string> lists = {
      "0,0,9999,TRAN",                                      // only the end record
      "1,31,4,0,0,9999,TRAN",                               // one range
      "1,91,4,21,41,7,31,31,0,0,0,9999,TRAN",               // repeated slots: the last wins
      "5,10000,2,0,10000,3,15,15,1,0,0,9999,TRAN",          // whole-store ranges over each other
      "12,2,9,0,0,9999,TRAN",                               // from above to: only facenum
      "0.5,40.5,6,1.5,31.5,8,11.5,11.5,2,0,0,9999,TRAN",    // fractional bounds, rounded to even
      "3,3,1,3,3,2,3,3,3,3,3,0,0,0,9999,TRAN",              // one slot again and again, 0 last
      "0,35.5,2,9990,10009,1,10000,10000,5,0,0,9999,TRAN",  // bounds that are not faces; the last slot
      "-5,-10,1,20001,3,4,7,6.5,1,0,0,9999,TRAN",           // empty ranges outside the slots
      "0.1,200,3,0,0,9999,TRAN",                            // a fraction that runs up as it steps
      "0.25,100,2,1.5,5000.5,7,-0,-5,1,0,0,9999,TRAN",       // binary fractions; -0 kept as facenum
  };
  const std::vector<std::string> faults = {
      "9995,10010,1,0,0,9999", "0,1e300,1,0,0,9999", "-3,5,1,0,0,9999", "10001,10001,1,0,0,9999",
      "0.5,10011,1,0,0,9999", "9999.75,10020,1,0,0,9999",
  };
  for (const std::string& list : faults) {
    gp::Program p;
    gp::SceneWrites w;
    auto inm = gp::ItemReader::fromText(list, "rows.txt");
    auto ine = gp::ItemReader::fromText(list, "rows.txt");
    std::string merged = "none", every = "none";
    try {
      gp::stageFramingList(inm, w, p.scene, p.scene.framing1, "AUTOFRAMING1:");
    } catch (const gp::FileError& e) {
      merged = e.what();
    }
    try {
      stageEveryWrite(ine, w, p.scene, p.scene.framing1);
    } catch (const gp::FileError& e) {
      every = e.what();
    }
    EXPECT_EQ(merged, every) << list;
    EXPECT_NE(merged, "none") << list;
  }
  for (const std::string& list : lists) {
    gp::Program merged, every;
    fillFraming(merged.scene);
    fillFraming(every.scene);
    gp::SceneWrites wm, we;
    auto inm = gp::ItemReader::fromText(list, "rows.txt");
    auto ine = gp::ItemReader::fromText(list, "rows.txt");
    gp::stageFramingList(inm, wm, merged.scene, merged.scene.framing1, "AUTOFRAMING1:");
    stageEveryWrite(ine, we, every.scene, every.scene.framing1);
    wm.apply();
    we.apply();
    EXPECT_TRUE(merged.scene == every.scene) << list;
    EXPECT_EQ(std::signbit(merged.scene.facenum), std::signbit(every.scene.facenum)) << list;
    EXPECT_LE(wm.size(), we.size()) << list;
    EXPECT_EQ(inm.readText(), "TRAN") << list;  // the list ends at its end record
  }
}

TEST(CubeRows, FramingListHoldsOneWritePerSlotItTouches) {
  // 5000 ranges over the whole store touch faces 0, 10, ..., 10000: 1001 slots and facenum.
  std::string list;
  for (int r = 0; r < 5000; ++r) list += "0,10000," + std::to_string(r % 9) + "\r\n";
  list += "0,0,9999\r\n";
  gp::Program p;
  gp::SceneWrites w;
  auto in = gp::ItemReader::fromText(list, "rows.txt");
  gp::stageFramingList(in, w, p.scene, p.scene.framing2, "AUTOFRAMING2:");
  EXPECT_EQ(w.size(), 1002u);
  w.apply();
  EXPECT_EQ(p.scene.framing2[10000], 4999 % 9);
  EXPECT_EQ(p.scene.framing2[5], 0);
  EXPECT_EQ(p.scene.facenum, 10010);
}

TEST(CubeRows, FramingListPastItsRecordLimitIsRefused) {
  // The limit itself is read; one record more refuses the file and changes nothing.
  std::string atLimit;
  atLimit.reserve(6 * (gp::kFramingRecordLimit + 2));
  for (long r = 0; r < gp::kFramingRecordLimit; ++r) atLimit += "1,1,1\n";
  {
    gp::Program p;
    gp::SceneWrites w;
    auto in = gp::ItemReader::fromText(atLimit + "0,0,9999\n", "rows.txt");
    gp::stageFramingList(in, w, p.scene, p.scene.framing1, "AUTOFRAMING1:");
    EXPECT_EQ(w.size(), 2u);
  }
  CubeRowFile f;
  f.framing2 = {atLimit + "1,1,1"};
  gptest::WorkDir dir;
  dir.write("datah/rows.txt", f.text());
  auto p = gptest::makeProgram(dir);
  p->report.setEcho(false);
  p->scene.framing2[1] = 8;
  p->scene.xorig[1] = 42;
  p->place.elementfile = "rows.txt";
  EXPECT_FALSE(gp::cuberows(p->engine(), gp::CubeAxis::X));
  ASSERT_EQ(p->report.messages().size(), 1u);
  const std::string& m = p->report.messages()[0];
  EXPECT_NE(m.find("AUTOFRAMING2:"), std::string::npos) << m;
  EXPECT_NE(m.find("1000000"), std::string::npos) << m;
  EXPECT_EQ(p->scene.framing2[1], 8);
  EXPECT_EQ(p->scene.xorig[1], 42);
}
