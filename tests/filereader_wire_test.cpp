// The wire readers: a girder file with a panel file through nonuser/temp.txt, and one file
// drawn while it is read; every record placed as its layout button placed it, in file order.
#include <gtest/gtest.h>

#include "filereader_fixture.h"

namespace {

using frtest::click;
using frtest::pick;
using frtest::Placed;
using frtest::rec;

struct WireRun {
  std::unique_ptr<gp::Program> p;
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
};

using frtest::wirePair;
using frtest::wireSingle;

// The girder file's three records are drawn in file order before the panel file's four. The
// expectations give each file its own floor value: 0 for girders1.txt and 128 for panels2.txt.
TEST(WireReader, DrawsTheFirstFileThenTheSecondEachAtItsOwnFloor) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) +
                                        rec("girder", 49, 8, 104, 42, 0, 0, 0, 16, 4) +
                                        rec("girder", 91, 104, 8, 43, 0, 270, 16, 16, 1));
  dir.write("designs/panels2.txt", rec("panel", 1, 0, 104, 1, 0, 270, 0, 208, 2) +
                                       rec("panel", 64, 592, 104, 20, 0, 90, 592, 0, 2) +
                                       rec("panel", 100, 104, 0, 34, 0, 0, 0, 0, 4) +
                                       rec("panel", 155, 872, 1168, 38, 0, 180, 976, 1168, 4));
  // Panel codes 1, 20, 34 and 38 select the 1or-full, 2door-left, 1yel-both and 4door-both
  // elements, in file order.
  const std::vector<Placed> expected{
      {"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0},
      {"girder", "st-beam.txt", 3, 0, 0, 0, 16, 4, 0},
      {"girder", "st-beam.txt", 4, 0, 270, 16, 16, 1, 0},
      {"panel", "st-panels-1or-full.txt", 1, 0, 270, 0, 208, 2, 128},
      {"panel", "st-panels-2door-left.txt", 1, 0, 90, 592, 0, 2, 128},
      {"panel", "st-panels-1yel-both.txt", 1, 0, 0, 0, 0, 4, 128},
      {"panel", "st-panels-4door-both.txt", 1, 0, 180, 976, 1168, 4, 128},
  };
  auto p = frtest::readyProgram(dir);
  // Solid mode is set first, yet the lines must still match references built with false, as in
  // every wire test here, so this reader draws the same lines whatever the mode.
  p->modes.drawmode = 2;
  p->tarvel().wiresolid.text = "solid";
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  wirePair(*p, "girders1.txt", "panels2.txt");
  EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, expected, false)));
  // Three girders plus four panels passed through nonuser/temp.txt, which is removed afterwards.
  EXPECT_EQ(p->reader.tempcount, 7);
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_EQ(p->reader.designfile1, "girders1.txt");
  EXPECT_EQ(p->reader.designfile2, "panels2.txt");
}

// The same two roofs are drawn whether their file comes first beside an empty panel file or second
// after an empty file. So each record's kind, not the slot its file was picked in, chooses the
// element.
TEST(WireReader, EachRecordsOwnKindChoosesItsElement) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/roofs1.txt", rec("roof", 1, 104, 104, 0, 0, 0, 0, 0, 4) +
                                      rec("roof", 35, 872, 1256, 0, 0, 0, 768, 1152, 4));
  dir.write("designs/panels1.txt", "");
  dir.write("designs/empty.txt", "");
  const std::vector<Placed> roofs{{"roof", "st-roof.txt", 5, 0, 0, 0, 0, 4, 0},
                                  {"roof", "st-roof.txt", 5, 0, 0, 768, 1152, 4, 0}};
  struct Case {
    const char* first;
    const char* second;
  };
  for (Case c : {Case{"roofs1.txt", "panels1.txt"}, Case{"empty.txt", "roofs1.txt"}}) {
    auto p = frtest::readyProgram(dir);
    const gp::ViewState view = p->view;
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    wirePair(*p, c.first, c.second);
    EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, roofs, false)))
        << c.first << " + " << c.second;
    EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  }
}

// A stale temporary file is present. With both files empty nothing is drawn, the count stays 0 and
// the file is removed.
TEST(WireReader, TwoEmptyFilesDrawNothing) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "");
  dir.write("designs/panels1.txt", "");
  dir.write("nonuser/temp.txt", "\"left over\"\r\n");
  auto p = frtest::readyProgram(dir);
  const gp::ViewState view = p->view;
  gp::RecordingCanvas tap;
  p->tarvel().viewport.setTap(&tap);
  wirePair(*p, "girders1.txt", "panels1.txt");
  EXPECT_TRUE(tap.lines.empty());
  EXPECT_EQ(p->reader.tempcount, 0);
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_TRUE(p->report.messages().empty());
}

// One design file per case, with the elements it must draw in file order.
struct SingleCase {
  const char* what;
  const char* name;
  std::string text;
  std::vector<Placed> expected;
};

// In these cases roofs3.txt draws every record as a roof at 256. panels2.txt draws a girder record
// with the beam set last but class 1, at 128. girders9.txt uses 1024, and mydesign.txt keeps the
// floor in force, 384. A text field in a numeric slot ends the reading at that record.
TEST(WireSingleReader, TheFileNameGivesKindAndFloor) {
  // Before each run the element file set last is the beam, the floor is 4.
  const std::vector<SingleCase> cases{
      {"roof file: every record a roof, whatever fields 1 and 5 say", "roofs3.txt",
       rec("girder", 1, 104, 104, 41, 0, 0, 0, 0, 4) + rec("panel", 2, 296, 104, 20, 0, 0, 192, 0, 4),
       {{"", "st-roof.txt", 5, 0, 0, 0, 0, 4, 256}, {"", "st-roof.txt", 5, 0, 0, 192, 0, 4, 256}}},
      {"panel file holding girder records: the element set last, class 1", "panels2.txt",
       rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4),
       {{"", "st-beam.txt", 1, 90, 0, 0, 16, 4, 128}}},
      {"panel file", "panels1.txt", rec("panel", 1, 0, 104, 20, 0, 270, 0, 208, 2),
       {{"", "st-panels-2door-left.txt", 1, 0, 270, 0, 208, 2, 0}}},
      {"girder file", "girders9.txt",
       rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) + rec("girder", 2, 8, 8, 44, 0, 0, 192, 16, 4),
       {{"", "st-post.txt", 2, 90, 0, 0, 16, 4, 1024}, {"", "st-post.txt", 2, 0, 0, 192, 16, 4, 1024}}},
      {"no prefix: a girder file on the floor in force", "mydesign.txt",
       rec("roof", 1, 8, 8, 42, 0, 0, 0, 16, 4),
       {{"", "st-beam.txt", 3, 0, 0, 0, 16, 4, 384}}},
      {"records after a text field are not drawn", "girders1.txt",
       rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) + "\"girder\",2,8,8,forty,0,0,0,16,4,64\r\n" +
           rec("girder", 3, 8, 8, 41, 90, 0, 0, 208, 4),
       {{"", "st-post.txt", 2, 90, 0, 0, 16, 4, 0}}},
  };
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  for (const SingleCase& c : cases) {
    dir.write(std::string("designs/") + c.name, c.text);
    auto p = frtest::readyProgram(dir);
    // The element and floor set here before each run are the ones the fallback cases must pick up.
    p->place.elementfile = "st-beam.txt";
    p->place.elementclass = 3;
    p->modes.floortext = "4";
    p->place.floorbase = 384;
    const gp::ViewState view = p->view;
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    wireSingle(*p, c.name);
    std::vector<Placed> expected = c.expected;
    EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, expected, false))) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
    // The single wire reader records its file as designfile2.
    EXPECT_EQ(p->reader.designfile2, c.name);
    std::filesystem::remove(dir.path(std::string("designs/") + c.name));
  }
}

// The panel type left behind is the code of the last panel record read, 8, not the first, 20.
TEST(WireSingleReader, PanelFileSetsThePanelType) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/panels1.txt", rec("panel", 1, 0, 104, 20, 0, 270, 0, 208, 2) +
                                       rec("panel", 2, 0, 296, 8, 0, 270, 0, 400, 2));
  auto p = frtest::readyProgram(dir);
  wireSingle(*p, "panels1.txt");
  EXPECT_EQ(p->place.paneltype, 8);
}

}  // namespace
