// The reader driven through the script driver: a design built in the layout windows and
// redrawn from its files, headless and in the real window.
#include <gtest/gtest.h>

#include <string>

#include "script_cases.h"
#include "testutil.h"

namespace {

// Floor 1: two posts, a beam, a vertical beam, and four panels (orange full, 2-door cut left,
// yellow cut both sides, 4-door full).
const char* kBuildGirders = R"(click tarvel.postbeambtn
click layoutgirder.postx0y16
click layoutgirder.postx192y208
click layoutgirder.beamx0y16
click layoutgirder.vbeamx16y16
)";
const char* kBuildPanels = R"(click tarvel.orange1btn
click layoutpanels.pan270x0y208
click tarvel.door2btn
pick layoutpanels.panelsnipper snip left side
click layoutpanels.pan90x592y0
click tarvel.yellow1btn
pick layoutpanels.panelsnipper snip both sides
click layoutpanels.pan0x192y192
click tarvel.door4btn
click layoutpanels.pan180x784y1168
)";
// The same eight in solid draw order, farthest first from the start view.
const char* kBuildSolidOrder = R"(click tarvel.door4btn
click layoutpanels.pan180x784y1168
click tarvel.orange1btn
click layoutpanels.pan270x0y208
click tarvel.postbeambtn
click layoutgirder.beamx0y16
click layoutgirder.postx0y16
click layoutgirder.postx192y208
click layoutgirder.vbeamx16y16
click tarvel.yellow1btn
pick layoutpanels.panelsnipper snip both sides
click layoutpanels.pan0x192y192
click tarvel.door2btn
pick layoutpanels.panelsnipper snip left side
click layoutpanels.pan90x592y0
)";

class ReaderScript : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dir.copyShippedData();
    // Built in wireframe with record mode on (the start setting).
    auto r = run(std::string("click tarvel.wiresolidbtn\ntext tarvel.wiresolid\n") + kBuildGirders +
                 kBuildPanels + "canvas built-wire.bmp\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out, "wireframe\n");
    ASSERT_EQ(r.err, "");
  }
  gptest::ScriptResult run(const std::string& script) {
    return gptest::runScript(dir, script, GetParam() ? "--qt" : "");
  }
  gptest::WorkDir dir;
};

TEST_P(ReaderScript, WireGirderPanelRunRedrawsTheBuiltPicture) {
  auto r = run(R"(click tarvel.autowirebtn
items tarvel.autofile1
pick tarvel.autofile1 girders1.txt
text tarvel.selectedbox
visible tarvel.autofile2
visible tarvel.escapefilelistbtn
pick tarvel.autofile2 panels1.txt
visible tarvel.autofile2
visible tarvel.selectedbox
canvas read-wire.bmp
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "\"girders1.txt\"\n\"panels1.txt\"\n"
            "You selected:  girders1.txt\n1\n0\n0\n0\n");
  EXPECT_EQ(dir.read("read-wire.bmp"), dir.read("built-wire.bmp"));
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
}

TEST_P(ReaderScript, SolidGirderPanelRunRedrawsFarthestFirst) {
  auto built = run(std::string("click tarvel.writefilebtn\n") + kBuildSolidOrder + "canvas built-solid.bmp\n");
  ASSERT_EQ(built.status, 0) << built.err;
  auto r = run(R"(click tarvel.autosolidbtn
pick tarvel.autofile3 girders1.txt
pick tarvel.autofile4 panels1.txt
visible tarvel.progressbar
pixel 5 697 tarvel.progressbar
pixel 5 669 tarvel.progressbar
pixel 5 667 tarvel.progressbar
pixel 5 500 tarvel.progressbar
canvas read-solid.bmp
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Eight marks, 697 down to 669, over 36 light rows (665..700); dark above.
  EXPECT_EQ(r.out, "0\n250 50 50\n250 50 50\n200 200 200\n100 100 100\n");
  EXPECT_EQ(dir.read("read-solid.bmp"), dir.read("built-solid.bmp"));
  EXPECT_NE(dir.read("read-solid.bmp"), dir.read("built-wire.bmp"));
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
  EXPECT_FALSE(dir.exists("nonuser/temp2.txt"));
}

TEST_P(ReaderScript, DeleteFileRemovesOnlyThePickedFile) {
  auto r = run(R"(click tarvel.displayfilelistbtn
items tarvel.designfileslist
pick tarvel.designfileslist panels1.txt
visible tarvel.killfilebtn
click tarvel.killfilebtn
visible tarvel.designfileslist
click tarvel.displayfilelistbtn
items tarvel.designfileslist
click tarvel.closefilelistbtn
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\"girders1.txt\"\n\"panels1.txt\"\n1\n0\n\"girders1.txt\"\n");
  EXPECT_FALSE(dir.exists("designs/panels1.txt"));
  EXPECT_TRUE(dir.exists("designs/girders1.txt"));
}

TEST_P(ReaderScript, AMissingElementFileIsReportedOnceAndTheProgramGoesOn) {
  std::filesystem::remove(dir.path("datah/st-beam.txt"));
  auto r = run(R"(click tarvel.autosolidsingle
pick tarvel.autofile5 girders1.txt
visible tarvel.progressbar
click tarvel.autowiresingle
pick tarvel.autofile panels1.txt
caption tarvel
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\nTesmor Girder and Panel\n");
  // Reported once, and the single line of the report names the element file.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("st-beam.txt"), std::string::npos) << r.err;
  EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderScript, ::testing::Values(false, true),
                         gptest::frontEndName);

}  // namespace
