// The solid readers: farthest first by plan distance from the eye plus the focal point, their
// temporary files, the progress strip, and every way out of a run.
#include <gtest/gtest.h>

#include <cmath>

#include "filereader_fixture.h"

namespace {

using frtest::click;
using frtest::pick;
using frtest::Placed;
using frtest::rec;

using frtest::solidPair;
using frtest::solidSingle;

// The eye plus the focal point lies at plan (1000, -1500).
void eyeAt1000(gp::Program& p) { frtest::eyeAt(p, 1000, -1500); }

// Gives the plan distance from the eye point (ex, ey) to a record's plan point after that point is
// reduced by 488 in x and 680 in y, the same reduction the draw-order file shows. Example: row 3
// at (1488, -820) reduces to (1000, -1500), the eye itself, so its distance is 0 and it is drawn
// last. The result is compared with EXPECT_EQ, so rewriting the expression, for instance with sqrt
// or hypot, can change the last bit and fail the check.
double distance(double ex, double ey, double planx, double plany) {
  return std::pow((ex - (planx - 488)) * (ex - (planx - 488)) + (ey - (plany - 680)) * (ey - (plany - 680)), 0.5);
}

// Used by the pair test below. girders2.txt and panels3.txt are read as floors 2 and 3, and their
// records carry floor bases 128 and 256 in the merged file.
class SolidPairRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are the element files the records are drawn with; the element names in the
    // expectations are files written here.
    frtest::writeElements(dir);
    // Rows 1..3 from the girder file (floor 2), rows 4..5 from the panel file (floor 3).
    // Row 3 lies under the eye; row 4 shares the plan point of row 2.
    dir.write("designs/girders2.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) +
                                          rec("girder", 49, 8, 104, 42, 0, 0, 0, 16, 4) +
                                          rec("girder", 1, 1488, -820, 41, 90, 0, 1488, -820, 4));
    // Record 5 at (8, 104) has the same plan point as girder row 2. Record 6 at (200, 400) is the
    // farthest of all from the eye, so the last record of the panel file is drawn first.
    dir.write("designs/panels3.txt", rec("panel", 5, 8, 104, 20, 0, 270, 8, 208, 2) +
                                         rec("panel", 6, 200, 400, 4, 0, 0, 96, 400, 4));
  }
  gptest::WorkDir dir;
};

// Squared distances from (1000, -1500): row 5 reduces to (-288, -280), giving 1288² + 1220² =
// 3147344. Rows 2 and 4 reduce to (-480, -576), giving 1480² + 924² = 3044176. Row 1 reduces to
// (-480, -672), giving 1480² + 828² = 2875984. Row 3 reduces to the eye, giving 0. Descending
// order is 5, 2, 4, 1, 3, and the tie between rows 2 and 4 goes to the lower row.
TEST_F(SolidPairRun, DrawsFarthestFirstTheLowerRowFirstAmongEqualDistances) {
  auto p = frtest::readyProgram(dir);
  eyeAt1000(*p);
  // This is neither panel's code (4 or 20), so the 20 checked after the run can only come from a
  // panel drawn during it.
  p->place.paneltype = 7;
  // The start view is kept because the reference lines are projected from it while the run works
  // on the live view.
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  // Every line the viewport draws is recorded here, for comparison with the reference lines.
  p->tarvel().viewport.setTap(&tap);
  // The watcher takes the temporary files and strip state while the run is going; the files are
  // gone by the time the checks below run.
  frtest::RunWatcher watch(*p, dir);
  solidPair(*p, "girders2.txt", "panels3.txt");

  // The merged file: each file's records numbered in their file, plan points as written, the
  // floor base of their file last.
  EXPECT_EQ(watch.temp,
            "1,\"girder\",1,8,8,41,90,0,0,16,4,128\r\n"
            "2,\"girder\",49,8,104,42,0,0,0,16,4,128\r\n"
            "3,\"girder\",1,1488,-820,41,90,0,1488,-820,4,128\r\n"
            "1,\"panel\",5,8,104,20,0,270,8,208,2,256\r\n"
            "2,\"panel\",6,200,400,4,0,0,96,400,4,256\r\n");
  // The draw-order file: rows 5, 2, 4, 1, 3 with the plan points reduced by 488 and 680.
  EXPECT_EQ(watch.temp2,
            "1,\"panel\",6,-288,-280,4,0,0,96,400,4,256\r\n"
            "2,\"girder\",49,-480,-576,42,0,0,0,16,4,128\r\n"
            "3,\"panel\",5,-480,-576,20,0,270,8,208,2,256\r\n"
            "4,\"girder\",1,-480,-672,41,90,0,0,16,4,128\r\n"
            "5,\"girder\",1,1000,-1500,41,90,0,1488,-820,4,128\r\n");
  EXPECT_TRUE(watch.stripVisible);
  // Index 0 is padding, so both arrays are indexed by row number 1..5 in merged-file order, the
  // same indexing recdistance uses.
  const double planx[] = {0, 8, 8, 1488, 8, 200};
  const double plany[] = {0, 8, 104, -820, 104, 400};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(p->reader.table.recdistance[static_cast<std::size_t>(row)], distance(1000, -1500, planx[row], plany[row])) << row;
  }

  // Listed in the order of the draw-order file: row 5's panel, row 2's beam, row 4's 2-door panel,
  // row 1's post, then row 3's post at the eye.
  const std::vector<Placed> expected{
      {"panel", "st-panels-2or-full.txt", 1, 0, 0, 96, 400, 4, 256, 4},
      {"girder", "st-beam.txt", 3, 0, 0, 0, 16, 4, 128},
      {"panel", "st-panels-2door-left.txt", 1, 0, 270, 8, 208, 2, 256, 20},
      {"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 128},
      {"girder", "st-post.txt", 2, 90, 0, 1488, -820, 4, 128},
  };
  // The references are drawn from the saved start view, with both design file names as the run
  // recorded them.
  EXPECT_TRUE(frtest::sameLines(
      tap.lines, frtest::referenceLines(dir, view, expected, true, "girders2.txt", "panels3.txt")));
  // Door panels are painted with their own type code; a girder keeps the one set last.
  EXPECT_EQ(p->place.paneltype, 20);

  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_FALSE(dir.exists("nonuser/temp2.txt"));
  // The strip was visible during the run, as checked above, and must be hidden again once the run
  // ends.
  EXPECT_FALSE(p->tarvel().progressbar.visible);
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_EQ(p->reader.designfile1, "girders2.txt");
  EXPECT_EQ(p->reader.designfile2, "panels3.txt");
  // Three girder records plus two panel records.
  EXPECT_EQ(p->reader.tempcount, 5);
}

// A left-over draw-order file is written first. It must not survive the run, and its text must not
// reach the watcher either.
TEST_F(SolidPairRun, TwoEmptyFilesShowTheStripAndLeaveTheViewAsItWas) {
  dir.write("designs/girders1.txt", "");
  dir.write("designs/panels1.txt", "");
  dir.write("nonuser/temp2.txt", "left over\r\n");
  auto p = frtest::readyProgram(dir);
  eyeAt1000(*p);
  // A non-default relflag, so that any reset by the run would show in the comparison below.
  p->view.relflag = 1;
  const gp::ViewState before = p->view;
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  frtest::RunWatcher watch(*p, dir);
  solidPair(*p, "girders1.txt", "panels1.txt");
  EXPECT_TRUE(tap.lines.empty());
  // Even with no records to draw, the run flushes the canvas exactly once.
  EXPECT_EQ(watch.flushes, 1);
  EXPECT_TRUE(watch.stripVisible);
  EXPECT_EQ(watch.temp, "");
  EXPECT_EQ(watch.temp2, "");
  EXPECT_EQ(p->view.perpx, before.perpx);
  EXPECT_EQ(p->view.perpy, before.perpy);
  EXPECT_EQ(p->view.perpz, before.perpz);
  EXPECT_EQ(p->view.relflag, before.relflag);
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_FALSE(dir.exists("nonuser/temp2.txt"));
  EXPECT_FALSE(p->tarvel().progressbar.visible);
}

// Runs the single-file reader on an empty file. It draws no lines, flushes once, shows and then
// hides the strip, and leaves its picker hidden afterwards.
TEST(SolidSingleReader, AnEmptyFileShowsTheStripAndLeavesTheViewAsItWas) {
  gptest::WorkDir dir;
  dir.write("designs/panels1.txt", "");
  auto p = frtest::readyProgram(dir);
  eyeAt1000(*p);
  p->view.relflag = 1;
  const gp::ViewState before = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  frtest::RunWatcher watch(*p, dir);
  solidSingle(*p, "panels1.txt");
  EXPECT_TRUE(tap.lines.empty());
  EXPECT_EQ(watch.flushes, 1);
  EXPECT_TRUE(watch.stripVisible);
  EXPECT_EQ(watch.temp, "");
  EXPECT_EQ(p->view.perpx, before.perpx);
  EXPECT_EQ(p->view.perpy, before.perpy);
  EXPECT_EQ(p->view.perpz, before.perpz);
  EXPECT_EQ(p->view.relflag, before.relflag);
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_FALSE(p->tarvel().progressbar.visible);
  // autofile5 is the picker that starts this reader from the window, and the run leaves it hidden.
  EXPECT_FALSE(p->tarvel().autofile5.visible);
}

// Colours of the strip.
constexpr gp::Colour kDark = gp::rgb(100, 100, 100);
constexpr gp::Colour kLight = gp::rgb(200, 200, 200);
constexpr gp::Colour kRed = gp::rgb(250, 50, 50);
// Column 0 and rows 701..704 of the 17 by 705 strip must keep this white, because the run never
// paints them.
constexpr gp::Colour kUntouched = gp::rgb(255, 255, 255);

// Checks every pixel of the strip: column 0 and rows 701.. untouched, rows `lightFrom`..700
// light, the rest dark, and red at the given rows.
void expectStrip(const gp::Framebuffer& strip, int lightFrom, const std::vector<int>& red) {
  ASSERT_EQ(strip.width(), 17);
  ASSERT_EQ(strip.height(), 705);
  for (int y = 0; y < 705; ++y) {
    // Rows past 700 are untouched, rows from lightFrom to 700 are light, and rows above them are
    // dark. A red mark then overrides the row's colour in columns 1..16.
    gp::Colour want = y > 700 ? kUntouched : y >= lightFrom ? kLight : kDark;
    if (std::find(red.begin(), red.end(), y) != red.end()) want = kRed;
    EXPECT_EQ(strip.pixel(0, y), kUntouched) << "row " << y;
    for (int x = 1; x < 17; ++x) {
      // Returns at the first wrong pixel in columns 1..16, so a broken strip gives one failure
      // rather than thousands.
      if (strip.pixel(x, y) != want) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << strip.pixel(x, y) << ", not " << want;
        return;
      }
    }
  }
}

// count is the number of records in the file; lightFrom is the first light row expected for that
// count.
struct StripCase {
  int count;
  int lightFrom;
};

TEST(ProgressStrip, RowsForTheRecordsAndTheirMarks) {
  // Light rows are four per record plus the four rows 697..700. So 3 records give 697 - 12 = 685
  // and 174 give 1. With 175 or more the light rows would go past row 0, so the strip is light
  // from row 0.
  const StripCase cases[] = {{0, 697}, {3, 685}, {174, 1}, {175, 0}, {180, 0}};
  for (StripCase c : cases) {
    gptest::WorkDir dir;
    frtest::writeElements(dir);
    std::string text;
    // Roofs are placed at five x positions 192 apart, repeating, all at y 104; only the count
    // matters for the strip.
    for (int i = 0; i < c.count; ++i) text += rec("roof", i + 1, 104 + 192 * (i % 5), 104, 0, 0, 0, 0, 0, 4);
    dir.write("designs/roofs1.txt", text);
    auto p = frtest::readyProgram(dir);
    frtest::RunWatcher watch(*p, dir);
    solidSingle(*p, "roofs1.txt");
    // One strip snapshot is taken before the first record and one after each record.
    ASSERT_EQ(watch.strips.size(), static_cast<std::size_t>(c.count + 1)) << c.count;
    expectStrip(watch.strips[0], c.lightFrom, {});
    std::vector<int> marks;
    for (int k = 1; k <= c.count; ++k) {
      // Mark k sits at row 701 - 4k, so record 1 is at 697 and record 8 at 669. From k = 176 the
      // row would be -3 or less, so for 180 records the last five marks never appear on the strip.
      if (701 - 4 * k >= 0) marks.push_back(701 - 4 * k);
      // Each mark shows as its record is placed.
      if (k <= 3 || k == c.count) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", record " + std::to_string(k));
        expectStrip(watch.strips[static_cast<std::size_t>(k)], c.lightFrom, marks);
      }
    }
    EXPECT_FALSE(p->tarvel().progressbar.visible);
  }
}

// Two girders in file order, (200, 8) then (8, 8). Reduced, (8, 8) lies at (-480, -672) with
// squared distance 2875984 from the eye, and (200, 8) at (-288, -672) with 2344528. So the second
// record of the file is drawn first and is numbered 1 in the temporary file.
TEST(SolidSingleReader, SortedRecordsOfAGirderFile) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 2, 200, 8, 42, 0, 0, 192, 16, 4) +
                                        rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4));
  auto p = frtest::readyProgram(dir);
  eyeAt1000(*p);
  // The single reader must leave designfile1 alone, so a marker name is set here and checked after
  // the run.
  p->reader.designfile1 = "kept.txt";
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  frtest::RunWatcher watch(*p, dir);
  solidSingle(*p, "girders1.txt");
  EXPECT_EQ(watch.temp,
            "1,1,-480,-672,41,90,0,0,16,4,64\r\n"
            "2,2,-288,-672,42,0,0,192,16,4,64\r\n");
  // Code 41 draws with the post element, class 2, and code 42 with the beam, class 3, in the order
  // of the temporary file.
  const std::vector<Placed> expected{{"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0},
                                     {"girder", "st-beam.txt", 3, 0, 0, 192, 16, 4, 0}};
  EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, expected, true, "kept.txt", "girders1.txt")));
  EXPECT_EQ(p->reader.designfile1, "kept.txt");
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_FALSE(p->tarvel().progressbar.visible);
  EXPECT_TRUE(p->report.messages().empty());
}

// One design file per case: its name, its text and the elements it must draw.
struct SingleCase {
  const char* what;
  const char* name;
  std::string text;
  std::vector<Placed> expected;  // in draw order
  double paneltype;              // after the run
};

// The cases trace how the file name picks element and floor. A roof file draws its records as
// roofs at base 128. A girder file holding a panel record of code 5 falls back to the beam set
// last. mydesign.txt draws a girder record with the roof element at the floor base in force, 384.
TEST(SolidSingleReader, TheFileNameGivesKindAndFloor) {
  // Eye plus focal point at plan (1000, -1500); before each run the floor is 4, the element
  // file set last the beam and the panel type 7.
  const std::vector<SingleCase> cases{
      {"roofs2.txt: three roofs at floor base 128, farthest first", "roofs2.txt",
       rec("roof", 1, 104, 104, 0, 0, 0, 0, 0, 4) + rec("roof", 2, 872, 104, 0, 0, 0, 768, 0, 4) +
           rec("roof", 3, 104, 1256, 0, 0, 0, 0, 1152, 4),
       {{"roof", "st-roof.txt", 5, 0, 0, 0, 1152, 4, 128},
        {"roof", "st-roof.txt", 5, 0, 0, 0, 0, 4, 128},
        {"roof", "st-roof.txt", 5, 0, 0, 768, 0, 4, 128}},
       7},
      {"panel file with a 2-door panel", "panels1.txt",
       rec("panel", 1, 0, 104, 20, 0, 270, 0, 208, 2) + rec("panel", 2, 776, 104, 1, 0, 90, 784, 0, 2),
       {{"panel", "st-panels-2door-left.txt", 1, 0, 270, 0, 208, 2, 0, 20},
        {"panel", "st-panels-1or-full.txt", 1, 0, 90, 784, 0, 2, 0, 1}},
       1},
      {"girder file with a panel record of code 5: the element set last", "girders3.txt",
       rec("panel", 1, 0, 104, 5, 0, 270, 0, 208, 2),
       {{"panel", "st-beam.txt", 3, 0, 270, 0, 208, 2, 256}},
       7},
      {"mydesign.txt: a roof file on the floor in force", "mydesign.txt",
       rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4),
       {{"girder", "st-roof.txt", 5, 90, 0, 0, 16, 4, 384}},
       7},
      {"records after a record cut short are not drawn", "roofs1.txt",
       rec("roof", 1, 104, 104, 0, 0, 0, 0, 0, 4) + "\"roof\",2,104,296,0,0,0,0,192\r\n",
       {{"roof", "st-roof.txt", 5, 0, 0, 0, 0, 4, 0}},
       7},
  };
  // One directory serves all cases; each case's design file is removed at the end of its turn so
  // it cannot affect the next one.
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  for (const SingleCase& c : cases) {
    dir.write(std::string("designs/") + c.name, c.text);
    auto p = frtest::readyProgram(dir);
    eyeAt1000(*p);
    // The element, class, panel type and floor set here are what the fallback cases must pick up.
    p->place.elementfile = "st-beam.txt";
    p->place.elementclass = 3;
    p->place.paneltype = 7;
    p->modes.floortext = "4";
    p->place.floorbase = 384;
    const gp::ViewState view = p->view;
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    solidSingle(*p, c.name);
    std::vector<Placed> expected = c.expected;
    for (Placed& e : expected) {
      if (e.paneltype == -1) e.paneltype = 7;
    }
    EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, expected, true, "", c.name))) << c.what;
    // For the panel file the panel type ends at 1, the code of the full panel drawn after the
    // 2-door one. It stays 7 where no panel element is drawn.
    EXPECT_EQ(p->place.paneltype, c.paneltype) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
    EXPECT_FALSE(dir.exists("nonuser/temp.txt")) << c.what;
    std::filesystem::remove(dir.path(std::string("designs/") + c.name));
  }
}

// A temporary file with two stale records is left in place. After the run it holds only the one
// roof, so the reader starts it empty instead of appending.
TEST(SolidSingleReader, ALeftOverTemporaryFileIsStartedEmpty) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("nonuser/temp.txt", "1,1,-480,-672,41,90,0,0,16,4,64\r\n2,1,-480,-672,41,90,0,0,16,4,64\r\n");
  dir.write("designs/roofs1.txt", rec("roof", 1, 104, 104, 0, 0, 0, 0, 0, 4));
  auto p = frtest::readyProgram(dir);
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  frtest::RunWatcher watch(*p, dir);
  solidSingle(*p, "roofs1.txt");
  // The roof at (104, 104), reduced by 488 and 680, lies at (-384, -576).
  EXPECT_EQ(watch.temp, "1,1,-384,-576,0,0,0,0,0,4,0\r\n");
  EXPECT_TRUE(frtest::sameLines(
      tap.lines, frtest::referenceLines(dir, view, {{"roof", "st-roof.txt", 5, 0, 0, 0, 0, 4, 0}}, true, "", "roofs1.txt")));
}

}  // namespace
