// The Tools window: there only with --tools; a chooser over one group at a time, each group laid
// out from its table inside the window; closed by Exit and hidden by its frame. Where it opens
// is in window_places_test.cpp and tests/qt/toolbox_test.cpp.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "program.h"
#include "session.h"
#include "toolbox/toolbox.h"
#include "windows/arrange.h"

namespace {

using gp::forms::Kind;
using gp::forms::Rect;
using gptest::inside;
using gptest::overlap;

std::string pickGroup(const gp::ToolGroup& g) {
  return std::string("pick toolbox.toolgroup \"") + g.choice + "\"\n";
}

}  // namespace

TEST(ToolboxWindow, OnlyWithTools) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  auto without = gptest::runScript(dir, "visible tarvel\nvisible toolbox\n");
  EXPECT_EQ(without.status, 2);
  EXPECT_EQ(without.out, "1\n");
  for (const char* args : {"--tools", "--tools --qt"}) {
    auto with = gptest::runScript(dir, "caption toolbox\nvisible toolbox\nvisible tarvel\n", args);
    EXPECT_EQ(with.status, 0) << args << with.err;
    EXPECT_EQ(with.out, "Tools\n1\n1\n") << args;
  }
}

TEST(ToolboxWindow, FrameHidesItAndExitClosesIt) {
  gptest::Session s({.tools = true});
  auto r = s.run("close toolbox\nvisible toolbox\nvisible tarvel\n");
  EXPECT_EQ(r.out, "0\n1\n");
  s.p->toolbox().show();
  r = s.run("click tarvel.exitbtn\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(s.p->ended());
  EXPECT_FALSE(s.p->toolbox().visible());
}

// The chooser offers every group once, in the table's order, the first chosen at the start;
// choosing one shows its controls as its table has them and hides every other group's.
TEST(ToolboxWindow, TheChooserShowsOneGroupAtATime) {
  gptest::Session s({.tools = true});
  gp::Toolbox& t = s.p->toolbox();
  const auto& groups = gp::toolGroups();
  std::vector<std::string> choices;
  for (const gp::ToolGroup* g : groups) choices.push_back(g->choice);
  EXPECT_EQ(t.toolgroup.items, choices);
  EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size());
  EXPECT_EQ(t.toolgroup.text, groups.front()->choice);
  std::set<std::string> names;
  for (const gp::forms::Control* c : t.controls()) {
    EXPECT_TRUE(names.insert(c->name()).second) << "two controls named " << c->name();
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i]->choice);
    auto r = s.run(pickGroup(*groups[i]));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(t.chosenGroup(), i);
    EXPECT_TRUE(t.toolgroup.visible);
    EXPECT_TRUE(t.control(std::string(groups[i]->name) + "group").visible);
    EXPECT_TRUE(t.control(std::string(groups[i]->name) + "title").visible);
    for (const gp::ToolItem& item : groups[i]->items) {
      EXPECT_EQ(t.control(item.name).visible, item.shown) << item.name;
    }
    for (const gp::forms::Control* c : t.controls()) {
      if (t.groupOf(*c) != i && c != &t.toolgroup) {
        EXPECT_FALSE(c->visible) << c->name();
      }
    }
  }
}

// With every panel of a group open at once, each of its controls lies inside the window and
// inside the group's frame, below the chooser, and no two of them overlap.
TEST(ToolboxWindow, EveryGroupsControlsLieInsideTheWindowApart) {
  gptest::Session s({.tools = true});
  gp::Toolbox& t = s.p->toolbox();
  const Rect window{0, 0, t.client.width, t.client.height};
  // Narrow enough to stand beside the main window on a 1280 x 800 screen, frames included.
  const Rect mainFrame = gp::frameOf(s.p->tarvel().client);
  EXPECT_LE(mainFrame.left + mainFrame.width + gp::frameOf(t.client).width, 1280 * 15);
  const auto& groups = gp::toolGroups();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i]->choice);
    t.chooseGroup(i);
    for (const gp::ToolItem& item : groups[i]->items) t.setShown(item.name, true);
    const Rect frame = t.control(std::string(groups[i]->name) + "group").rect;
    EXPECT_TRUE(inside(frame, window));
    EXPECT_FALSE(overlap(frame, t.toolgroup.rect));
    std::vector<const gp::forms::Control*> shown;
    for (const gp::forms::Control* c : t.controls()) {
      if (!c->visible || c->kind() == Kind::Frame) continue;
      EXPECT_TRUE(inside(c->rect, window)) << c->name();
      if (c != &t.toolgroup) {
        EXPECT_TRUE(inside(c->rect, frame)) << c->name();
      }
      shown.push_back(c);
    }
    // Every item with its label, the title and the chooser.
    std::size_t expected = 2;
    for (const gp::ToolItem& item : groups[i]->items) {
      expected += item.kind == gp::ToolItem::Kind::Box ? 2 : 1;
    }
    EXPECT_EQ(shown.size(), expected);
    for (std::size_t a = 0; a < shown.size(); ++a) {
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        EXPECT_FALSE(overlap(shown[a]->rect, shown[b]->rect))
            << shown[a]->name() << " and " << shown[b]->name();
      }
    }
  }
}

// A hidden control cannot be used; a group chosen again shows its panels as they were left,
// with what was typed, and a panel that was not opened stays closed.
TEST(ToolboxWindow, AGroupChosenAgainIsAsItWasLeft) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::string script =
      "pick toolbox.toolgroup \"Fill a face\"\nclick toolbox.openfillbox\n"
      "type toolbox.fillfacebox 3\n"
      "pick toolbox.toolgroup \"Line between two points\"\n"
      "visible toolbox.fillfacebox\nvisible toolbox.openlinebox\nvisible toolbox.linep1\n"
      "pick toolbox.toolgroup \"Fill a face\"\n"
      "visible toolbox.fillfacebox\ntext toolbox.fillfacebox\nvisible toolbox.enterfillbox\n"
      "pick toolbox.toolgroup \"Line between two points\"\nvisible toolbox.linep1\n"
      // The run-length prompt closed from the main window while another group is chosen.
      "pick toolbox.toolgroup \"Run-length picture file\"\nclick toolbox.oldcapshowa\n"
      "pick toolbox.toolgroup \"Colour ramp\"\nclick tarvel.capescapebtn\n"
      "pick toolbox.toolgroup \"Run-length picture file\"\n"
      "visible toolbox.rleprompt\nvisible toolbox.capsrlesave\nvisible toolbox.oldcapshowa\n";
  for (const char* args : {"--tools", "--tools --qt"}) {
    SCOPED_TRACE(args);
    auto r = gptest::runScript(dir, script, args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\n1\n0\n1\n3\n1\n0\n0\n0\n1\n");
    for (const char* refused :
         {"click toolbox.openlinebox\n", "type toolbox.linep1 4\n",
          "pick toolbox.toolgroup \"Fill a face\"\nclick toolbox.openlinebox\n",
          "pick toolbox.toolgroup \"No such tool\"\n"}) {
      r = gptest::runScript(dir, refused, args);
      EXPECT_EQ(r.status, 2) << refused;
      EXPECT_NE(r.err, "") << refused;
    }
  }
}

TEST(ToolboxWindow, AToolRunsAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::string place = "click tarvel.roofbtn\nclick layoutroof.roofx0y0\ncanvas before.bmp\n";
  const std::string tool =
      "pick toolbox.toolgroup \"Hidden-line picture\"\nclick toolbox.hidlinemean\n"
      "canvas after.bmp\n";
  auto headless = gptest::runScript(dir, place + tool, "--tools");
  ASSERT_EQ(headless.status, 0) << headless.err;
  const std::string before = dir.read("before.bmp"), after = dir.read("after.bmp");
  EXPECT_NE(before, after);
  auto qt = gptest::runScript(dir, place + tool, "--tools --qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  EXPECT_EQ(dir.read("after.bmp"), after);
}
