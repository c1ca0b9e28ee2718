// The design file reader's shared rules: floor from the file name, element from a record,
// the record-reading loop and the wire run's temporary record.
#include <gtest/gtest.h>

#include <string>

#include "filereader/designname.h"
#include "filereader/designrecords.h"
#include "filereader/recordelement.h"
#include "filereader/recordlines.h"
#include "program.h"
#include "testutil.h"

namespace {

// A design file name with the floor text and floor base expected after reading it.
struct FloorCase {
  const char* name;
  const char* floortext;
  double floorbase;
};

// The bases follow 128 per floor above the first: floor 3 gives 256, 9 gives 1024, and the digit 0
// stands for floor 10 with 1152. Only the one character is read, so "girders10.txt" gives floor 1.
// A name with no digit at the expected place keeps the floor in force, and so does "Girders3.txt"
// with its capital letter, or the empty name.
TEST(FloorFromName, TakesTheCharacterAtTheFloorPosition) {
  // The floor in force before each name is "7" (base 768).
  const FloorCase cases[] = {
      {"girders3.txt", "3", 256},  {"roofs0.txt", "10", 1152}, {"girders10.txt", "1", 0},
      {"girde1s1.txt", "1", 0},    {"pane5", "5", 512},        {"panels9.txt", "9", 1024},
      {"roofs1.txt", "1", 0},      {"Girders3.txt", "7", 768}, {"mydesign.txt", "7", 768},
      {"panels.txt", "7", 768},    {"roof", "7", 768},         {"gir", "7", 768},
      {"", "7", 768},              {"girdersX.txt", "7", 768},
  };
  gptest::WorkDir dir;
  for (const FloorCase& c : cases) {
    // Each case gets a fresh program with floor "7" (base 768), so one case's result cannot show
    // up as the next one's unchanged value.
    auto p = gptest::makeProgram(dir);
    p->modes.floortext = "7";
    p->place.floorbase = 768;
    gp::floorFromName(*p, c.name);
    EXPECT_EQ(p->modes.floortext, c.floortext) << c.name;
    EXPECT_EQ(p->place.floorbase, c.floorbase) << c.name;
  }
}

// A record kind and code with the element file and class expected after choosing.
struct ElementCase {
  const char* kind;
  double code;
  const char* file;  // expected elementfile ("before" when unchanged)
  double cls;        // expected elementclass (-1 when unchanged)
};

// Roof records take st-roof.txt with class 5 for any code. Girder codes 41 to 43 pick the post or
// beam, and other girder codes change nothing. Panel codes in the mapped ranges pick a colour and
// cut file, and all panel records set class 1 even when the code is unmapped (0, 25 to 30, 39, or
// 1.5) and the file stays. Kinds must match exactly, so "Panel" and "roofs" change nothing.
TEST(ElementFromRecord, KindAndCodeChooseTheElement) {
  const ElementCase cases[] = {
      {"roof", 0, "st-roof.txt", 5},
      {"roof", 41, "st-roof.txt", 5},
      {"girder", 41, "st-post.txt", 2},
      {"girder", 42, "st-beam.txt", 3},
      {"girder", 43, "st-beam.txt", 4},
      {"girder", 44, "before", -1},
      {"girder", 1, "before", -1},
      {"panel", 1, "st-panels-1or-full.txt", 1},
      {"panel", 3, "st-panels-1or-righ.txt", 1},
      {"panel", 20, "st-panels-2door-left.txt", 1},
      {"panel", 24, "st-panels-4door-righ.txt", 1},
      {"panel", 31, "st-panels-1or-both.txt", 1},
      {"panel", 34, "st-panels-1yel-both.txt", 1},
      {"panel", 38, "st-panels-4door-both.txt", 1},
      {"panel", 0, "before", 1},
      {"panel", 25, "before", 1},
      {"panel", 27, "before", 1},
      {"panel", 30, "before", 1},
      {"panel", 39, "before", 1},
      {"panel", 1.5, "before", 1},
      {"Panel", 20, "before", -1},
      {"roofs", 0, "before", -1},
      {"", 41, "before", -1},
  };
  gptest::WorkDir dir;
  for (const ElementCase& c : cases) {
    auto p = gptest::makeProgram(dir);
    // Sentinels that show which of the two fields a case leaves alone.
    p->place.elementfile = "before";
    p->place.elementclass = -1;
    gp::elementFromRecord(*p, c.kind, c.code);
    EXPECT_EQ(p->place.elementfile, c.file) << c.kind << " " << c.code;
    EXPECT_EQ(p->place.elementclass, c.cls) << c.kind << " " << c.code;
  }
}

// Reads designs/<name> with the loop and returns the records it handed to its step.
std::vector<gp::DesignRecord> readAll(gp::Program& p, const std::string& name, int limit,
                                      int* count) {
  std::vector<gp::DesignRecord> seen;
  double field5 = 0;
  auto n = gp::readDesignFile(p, name, limit, field5, [&](int i, const gp::DesignRecord& r) {
    EXPECT_EQ(i, static_cast<int>(seen.size()) + 1);
    seen.push_back(r);
    return true;
  });
  *count = n.value_or(-1);
  return seen;
}

// A file's text, the record limit, and how many records the loop is expected to count and hand on.
struct LoopCase {
  const char* what;
  std::string text;
  int limit;
  int expected;
};

// n well-formed girder records numbered 1 to n, each ended by CR LF.
std::string repeatRecord(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "\"girder\"," + std::to_string(i) + ",8,8,41,90,0,0,16,4,64\r\n";
  return s;
}

// Line ends may be CR LF, LF or missing at the end, and quoted numbers or blanks around items are
// still accepted. A record with too few items, text or nothing in a numeric field ends the loop at
// that record, so in "text in a numeric field" the good record after it is not counted either. The
// limit caps the count, giving 1000 of 1005. None of these cases writes a report message.
TEST(RecordLoop, CountsTheRecordsReadWhole) {
  const std::string post = "\"girder\",1,8,8,41,90,0,0,16,4,64";
  const LoopCase cases[] = {
      {"empty file", "", 1000, 0},
      {"blank lines only", "\r\n\r\n", 1000, 0},
      {"CR LF", post + "\r\n" + post + "\r\n", 1000, 2},
      {"LF", post + "\n" + post + "\n", 1000, 2},
      {"no line end at the end", post + "\r\n" + post, 1000, 2},
      {"quoted numbers", "\"girder\",\"1\",\"8\",\"8\",\"41\",\"90\",\"0\",\"0\",\"16\",\"4\",\"64\"\n", 1000, 1},
      {"blanks around items", "\"girder\", 1 , 8,8 ,41,90,0,0,16,4,64\n", 1000, 1},
      {"last record with 7 items", post + "\r\n\"girder\",2,8,8,41,90,0\r\n", 1000, 1},
      {"text in a numeric field", post + "\r\n\"girder\",2,8,x8,41,90,0,0,16,4,64\r\n" + post + "\r\n", 1000, 1},
      {"empty numeric field", post + "\r\n\"girder\",2,,8,41,90,0,0,16,4,64\r\n", 1000, 1},
      {"1005 records", repeatRecord(1005), 1000, 1000},
      {"1005 records, limit 10000", repeatRecord(1005), 10000, 1005},
  };
  gptest::WorkDir dir;
  for (const LoopCase& c : cases) {
    // The same file name is rewritten for each case and read by a new program, so no case sees an
    // earlier one's text or state.
    dir.write("designs/girders1.txt", c.text);
    auto p = gptest::makeProgram(dir);
    int count = -1;
    auto seen = readAll(*p, "girders1.txt", c.limit, &count);
    EXPECT_EQ(count, c.expected) << c.what;
    EXPECT_EQ(static_cast<int>(seen.size()), c.expected) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
  }
}

TEST(RecordLoop, ReadsEveryFieldAndSetsThePlacementValues) {
  gptest::WorkDir dir;
  // A mix of LF and CR LF line ends and of quoted and plain numbers, checked on the second record.
  dir.write("designs/panels2.txt",
            "\"girder\",1,8,8,41,90,0,0,16,4,64\n"
            "\"panel\",\"7\",0,104,\"20\",0,270,0,208,2,\"64\"\r\n");
  auto p = gptest::makeProgram(dir);
  double field5 = -1;
  std::vector<gp::DesignRecord> seen;
  auto n = gp::readDesignFile(*p, "panels2.txt", 1000, field5, [&](int, const gp::DesignRecord& r) {
    seen.push_back(r);
    return true;
  });
  ASSERT_EQ(n, 2);
  const gp::DesignRecord& r = seen[1];
  EXPECT_EQ(r.kind, "panel");
  EXPECT_EQ(r.elemno, 7);
  EXPECT_EQ(r.planx, 0);
  EXPECT_EQ(r.plany, 104);
  EXPECT_EQ(r.type, 20);
  EXPECT_EQ(r.tilt, 0);
  EXPECT_EQ(r.orient, 270);
  EXPECT_EQ(r.gridx, 0);
  EXPECT_EQ(r.gridy, 208);
  EXPECT_EQ(r.faceclass, 2);
  EXPECT_EQ(r.field11, 64);
  // The last record's values stay in the placement state and the field-5 value.
  EXPECT_EQ(p->place.elementkind, "panel");
  EXPECT_EQ(field5, 20);
  EXPECT_EQ(p->place.orientangle, 270);
  EXPECT_EQ(p->place.gridy, 208);
  EXPECT_EQ(p->place.faceclassb, 2);
}

// The loop calls the step for record 3, which returns false, so the loop stops there: three steps
// ran, but only records 1 and 2 are counted.
TEST(RecordLoop, AStepThatFailsEndsTheLoopUncounted) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", repeatRecord(5));
  auto p = gptest::makeProgram(dir);
  double field5 = 0;
  int steps = 0;
  auto n = gp::readDesignFile(*p, "girders1.txt", 1000, field5, [&](int i, const gp::DesignRecord&) {
    ++steps;
    return i < 3;
  });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(steps, 3);
}

TEST(RecordLoop, AFileThatCannotBeOpenedIsReported) {
  gptest::WorkDir dir;
  std::filesystem::create_directories(dir.path("designs/folder.txt"));
  // A missing file and a folder in the designs folder, and a relative path, each give an empty
  // result with exactly one report message.
  for (const char* name : {"gone.txt", "folder.txt", "../designs/x.txt"}) {
    auto p = gptest::makeProgram(dir);
    double field5 = 0;
    auto n = gp::readDesignFile(*p, name, 1000, field5, [](int, const gp::DesignRecord&) { return true; });
    EXPECT_FALSE(n.has_value()) << name;
    EXPECT_EQ(p->report.messages().size(), 1u) << name;
  }
}

// The wire layout writes the floor base ahead of the record's eleven fields and ends the line with
// CR LF; the leading 0 passed in does not appear in the written line.
TEST(LineRecords, WireRunLineCarriesTheFloorBaseFirst) {
  gp::DesignRecord post{"girder", 1, 8, 8, 41, 90, 0, 0, 16, 4, 64};
  EXPECT_EQ(gp::recordLine(gp::lineFields(gp::LineLayout::Wire, {0, post, 128})),
            "128,\"girder\",1,8,8,41,90,0,0,16,4,64\r\n");
  gp::DesignRecord panel{"panel", 7, 0, 104, 20, 0, 270, 0, 208, 2, 64};
  EXPECT_EQ(gp::recordLine(gp::lineFields(gp::LineLayout::Wire, {0, panel, 1152})),
            "1152,\"panel\",7,0,104,20,0,270,0,208,2,64\r\n");
}

}  // namespace
