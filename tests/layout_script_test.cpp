// Placements driven through the script driver as a user clicks them, headless and through
// the Qt front end alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "script_cases.h"
#include "testutil.h"

namespace {

// Joins the given records into the text of a design file, ending each in CR LF as the placements
// write them; an empty list gives an empty string.
std::string lines(std::initializer_list<const char*> records) {
  std::string s;
  for (const char* r : records) s += std::string(r) + "\r\n";
  return s;
}

// The parameter chooses the front end: false runs the script driver headless, true passes --qt so
// the same script goes through the Qt front end.
class LayoutScript : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dir.copyShippedData();
    // With overwrite 0, setenv sets the offscreen platform only when the variable is unset, so a
    // platform already chosen in the environment stays.
    if (GetParam()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  gptest::ScriptResult run(const std::string& script) {
    return gptest::runScript(dir, script, GetParam() ? "--qt" : "");
  }
  gptest::WorkDir dir;
};

// The example records of every family, the variant and cut choices, floors 1 to 3.
TEST_P(LayoutScript, RecordsTheExamplesLineByLine) {
  // Solid mode is on at start, so the first click switches to wireframe. Floor 1 then takes every
  // girder and panel and the first roof; floors 2 and 3 take only roofs.
  auto r = run(R"(click tarvel.wiresolidbtn
click tarvel.postbeambtn
click layoutgirder.postx0y16
click layoutgirder.postx960y1360
click layoutgirder.beamx0y16
click layoutgirder.beamx960y400
click layoutgirder.beamx960y1168
click layoutgirder.vbeamx16y16
click layoutgirder.vbeamx784y1360
click tarvel.orange1btn
click layoutpanels.pan270x0y208
click tarvel.door2btn
click layoutpanels.snipleftbtn
click layoutpanels.pan90x16y0
click tarvel.yellow3btn
pick layoutpanels.panelsnipper snip right side
click layoutpanels.pan0x192y384
click tarvel.door4btn
click layoutpanels.snipbothbtn
click layoutpanels.pan180x784y1168
click tarvel.door2btn
click tarvel.yellow3btn
click layoutpanels.pan0x192y384
click tarvel.roofbtn
click layoutroof.roofx0y0
click tarvel.floorbtn
pick tarvel.floorlist 2
click layoutroof.roofx768y1152
click tarvel.floorbtn
pick tarvel.floorlist 3
click layoutroof.roofx0y0
click layoutroof.roofx0y0
)");
  // Status 0 with an empty err means no placement reported anything.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read("designs/girders1.txt"),
            lines({R"("girder",1,8,8,41,90,0,0,16,4,64)",
                   R"("girder",48,968,1352,41,90,0,960,1360,4,64)",
                   R"("girder",49,8,104,42,0,0,0,16,4,64)",
                   R"("girder",86,968,488,42,0,0,960,400,4,64)",
                   R"("girder",90,968,1256,42,0,0,960,1168,4,64)",
                   R"("girder",91,104,8,43,0,270,16,16,1,64)",
                   R"("girder",130,872,1352,43,0,270,784,1360,1,64)"}));
  // The fifth field of a panel record is its type code, 3 × variant + cut + 1, or 30 + variant + 1
  // for both cuts, with variants counted from orange1 as 0 and cuts full 0, left 1, right 2. So
  // door2 left gives 3×6+1+1 = 20 and yellow3 right gives 18. Door4 both gives 30+7+1 = 38. The
  // last yellow3 click gives 16, because the cut went back to Full panel.
  EXPECT_EQ(dir.read("designs/panels1.txt"),
            lines({R"("panel",1,0,104,1,0,270,0,208,2,64)",
                   R"("panel",43,16,104,20,0,90,16,0,2,64)",
                   R"("panel",95,296,384,18,0,0,192,384,4,64)",
                   R"("panel",155,680,1168,38,0,180,784,1168,4,64)",
                   R"("panel",95,296,384,16,0,0,192,384,4,64)"}));
  EXPECT_EQ(dir.read("designs/roofs1.txt"), lines({R"("roof",1,104,104,0,0,0,0,0,4,64)"}));
  EXPECT_EQ(dir.read("designs/roofs2.txt"), lines({R"("roof",35,872,1256,0,0,0,768,1152,4,64)"}));
  // The same roof button clicked twice on floor 3 yields two identical lines; records are only
  // appended, never merged.
  EXPECT_EQ(dir.read("designs/roofs3.txt"), lines({R"("roof",1,104,104,0,0,0,0,0,4,64)",
                                                   R"("roof",1,104,104,0,0,0,0,0,4,64)"}));
  EXPECT_FALSE(dir.exists("designs/girders2.txt"));
  EXPECT_FALSE(dir.exists("designs/panels2.txt"));
}

// At start: floor 1, solid, record mode on; the first placement is recorded on floor 1.
TEST_P(LayoutScript, StartSettingsAndTheFirstPlacement) {
  auto r = run(R"(text tarvel.floor
text tarvel.wiresolid
text tarvel.writefilebox
visible tarvel.floorlist
click tarvel.postbeambtn
click layoutgirder.postx0y16
)");
  EXPECT_EQ(r.status, 0) << r.err;
  // Floor 1, solid and record mode on; the floor list is hidden at start (0).
  EXPECT_EQ(r.out, "1\nsolid\non\n0\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.read("designs/girders1.txt"), lines({R"("girder",1,8,8,41,90,0,0,16,4,64)"}));
}

TEST_P(LayoutScript, SettingButtonsToggleAndTheFloorListPicks) {
  auto r = run(R"(click tarvel.wiresolidbtn
text tarvel.wiresolid
click tarvel.wiresolidbtn
text tarvel.wiresolid
click tarvel.writefilebtn
text tarvel.writefilebox
click tarvel.writefilebtn
text tarvel.writefilebox
click tarvel.floorbtn
visible tarvel.floorlist
click tarvel.floorbtn
visible tarvel.floorlist
items tarvel.floorlist
pick tarvel.floorlist 5
text tarvel.floor
visible tarvel.floorlist
)");
  EXPECT_EQ(r.status, 0) << r.err;
  // The floor button shows the list, and a second click leaves it shown. Its items come quoted
  // from 9 down to 1; picking "5" sets the floor box and hides the list again.
  EXPECT_EQ(r.out,
            "wireframe\nsolid\noff\non\n1\n1\n"
            "\"9\"\n\"8\"\n\"7\"\n\"6\"\n\"5\"\n\"4\"\n\"3\"\n\"2\"\n\"1\"\n"
            "5\n0\n");
}

// The setting boxes take no typing; only their buttons change them.
TEST_P(LayoutScript, SettingBoxesCannotBeTyped) {
  for (const char* box : {"floor", "wiresolid", "writefilebox"}) {
    // Typing into a setting box fails the whole script with status 2, apart from 0 for success.
    auto r = run(std::string("type tarvel.") + box + " 7\n");
    EXPECT_EQ(r.status, 2) << box;
  }
}

TEST_P(LayoutScript, FloorFiveGoesToTheFloorFiveFiles) {
  // After the pick, all three kinds go to files numbered 5. Orange2 with no cut gives code 3×1+0+1
  // = 4. Floor 1's girder file is never created.
  auto r = run(R"(click tarvel.wiresolidbtn
click tarvel.floorbtn
pick tarvel.floorlist 5
click tarvel.postbeambtn
click layoutgirder.beamx0y16
click tarvel.orange2btn
click layoutpanels.pan0x0y0
click tarvel.roofbtn
click layoutroof.roofx0y0
)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("designs/girders5.txt"), lines({R"("girder",49,8,104,42,0,0,0,16,4,64)"}));
  EXPECT_EQ(dir.read("designs/panels5.txt"), lines({R"("panel",85,104,0,4,0,0,0,0,4,64)"}));
  EXPECT_EQ(dir.read("designs/roofs5.txt"), lines({R"("roof",1,104,104,0,0,0,0,0,4,64)"}));
  EXPECT_FALSE(dir.exists("designs/girders1.txt"));
}

// A design file edited by hand may lose its last line end (or keep only the CR of it); the
// next record still starts a line of its own, so the reader finds every record again.
TEST_P(LayoutScript, RecordAfterAHandEditedLastLineStartsANewLine) {
  const char* kept = R"("girder",10,200,200,41,90,0,192,208,4,64)";
  const char* placed = R"("girder",1,8,8,41,90,0,0,16,4,64)";
  struct Case {
    const char* name;
    std::string before;
  };
  const Case cases[] = {
      {"no line end", kept},
      {"a CR only", std::string(kept) + "\r"},
      {"an LF only", std::string(kept) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("designs/girders1.txt", c.before);
    auto r = run(R"(click tarvel.wiresolidbtn
click tarvel.postbeambtn
click layoutgirder.postx0y16
)");
    ASSERT_EQ(r.status, 0) << r.err;
    // Expected separator: nothing after an LF, only an LF after a lone CR, a full CR LF after no
    // line end. For "a CR only" the file becomes kept + "\r" + "\n" + placed + "\r\n".
    const std::string ending = c.before.back() == '\n' ? "" : c.before.back() == '\r' ? "\n" : "\r\n";
    EXPECT_EQ(dir.read("designs/girders1.txt"), c.before + ending + placed + "\r\n");
  }
  // Read back, the file draws both posts: as much as the file written in one go.
  auto drawn = [&](const std::string& file) {
    dir.write("designs/girders1.txt", file);
    auto r = run("click tarvel.fillscreen\nclick tarvel.autowiresingle\n"
                 "pick tarvel.autofile girders1.txt\ncanvas drawn.bmp\n");
    EXPECT_EQ(r.status, 0) << r.err;
    return dir.read("drawn.bmp");
  };
  // This starts from the case with no line end at all, the one where a bare append would run both
  // records onto one line.
  dir.write("designs/girders1.txt", kept);
  ASSERT_EQ(run("click tarvel.postbeambtn\nclick layoutgirder.postx0y16\n").status, 0);
  const std::string appended = dir.read("designs/girders1.txt");
  EXPECT_TRUE(drawn(appended) == drawn(lines({kept, placed})));
}

// Record mode off: no file is touched, the element is still drawn.
TEST_P(LayoutScript, RecordModeOffWritesNothing) {
  // With record mode off, the left cut still lasts just one placement: the only output is "Full
  // panel". The differing bitmaps show that all three kinds were drawn.
  auto r = run(R"(click tarvel.writefilebtn
canvas before.bmp
click tarvel.postbeambtn
click layoutgirder.postx384y592
click tarvel.orange1btn
click layoutpanels.snipleftbtn
click layoutpanels.pan0x384y576
text layoutpanels.panelsnipper
click tarvel.roofbtn
click layoutroof.roofx384y576
canvas after.bmp
)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Full panel\n");
  // No regular file is left in designs.
  EXPECT_TRUE(gp::listRegularFiles(dir.path("designs")).empty());
  EXPECT_NE(dir.read("before.bmp"), dir.read("after.bmp"));
}

// A cut lasts one placement, whether the placement is recorded, drawn or refused.
TEST_P(LayoutScript, CutReturnsToFullPanelAfterEveryPlacement) {
  // Door2 with the right cut gives code 21, then door2 full gives 19. Orange3 with the picked left
  // cut gives 8. The typed "snip sideways" is refused and records nothing. Orange3 full then gives
  // 7.
  auto r = run(R"(click tarvel.wiresolidbtn
click tarvel.door2btn
click layoutpanels.sniprighbtn
text layoutpanels.panelsnipper
click layoutpanels.pan0x192y384
text layoutpanels.panelsnipper
click layoutpanels.pan0x192y384
pick layoutpanels.panelsnipper snip left side
text layoutpanels.panelsnipper
click tarvel.orange3btn
click layoutpanels.pan90x16y0
text layoutpanels.panelsnipper
type layoutpanels.panelsnipper snip sideways
click layoutpanels.pan90x16y0
text layoutpanels.panelsnipper
click layoutpanels.pan270x0y208
)");
  // A refused cut is reported on err but does not fail the script: status stays 0.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "snip right side\nFull panel\nsnip left side\nFull panel\nFull panel\n");
  // The typed cut is refused and reported; nothing is recorded for it.
  EXPECT_NE(r.err.find("error: \"snip sideways\""), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("designs/panels1.txt"),
            lines({R"("panel",95,296,384,21,0,0,192,384,4,64)",
                   R"("panel",95,296,384,19,0,0,192,384,4,64)",
                   R"("panel",43,16,104,8,0,90,16,0,2,64)",
                   R"("panel",1,0,104,7,0,270,0,208,2,64)"}));
}

// Layout windows open beside each other and stay open; showing one again resets nothing.
TEST_P(LayoutScript, LayoutWindowsStayOpen) {
  // The girder window is hidden at start. Choosing yellow1 after the both-sides cut leaves the cut
  // in the box. Clicking postbeambtn again keeps all three windows shown, and groupbtn hides all
  // three.
  auto r = run(R"(visible layoutgirder
click tarvel.writefilebtn
click tarvel.wiresolidbtn
click tarvel.postbeambtn
click tarvel.roofbtn
click tarvel.orange1btn
click layoutpanels.snipbothbtn
click tarvel.yellow1btn
text layoutpanels.panelsnipper
click layoutgirder.postx0y16
click layoutroof.roofx0y0
click tarvel.postbeambtn
visible layoutgirder
visible layoutpanels
visible layoutroof
caption layoutgirder
caption layoutpanels
caption layoutroof
click tarvel.groupbtn
visible layoutgirder
visible layoutpanels
visible layoutroof
)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "0\nsnip both sides\n1\n1\n1\nLayout Girders\nPanels Layout\nRoof Layout\n0\n0\n0\n");
}

// A button of a hidden layout window cannot be clicked.
TEST_P(LayoutScript, HiddenLayoutWindowTakesNoClicks) {
  // Clicking in a window never shown fails the script with status 2 and creates no design file.
  auto r = run("click layoutroof.roofx0y0\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(dir.exists("designs/roofs1.txt"));
}

// Runs each test twice, headless (false) and through Qt (true); frontEndName names each instance.
INSTANTIATE_TEST_SUITE_P(Layout, LayoutScript, ::testing::Bool(), gptest::frontEndName);

}  // namespace
