// The Tools window: there only with --tools, laid out from its group tables, placed beside
// the main window, closed by Exit and hidden by its frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program.h"
#include "session.h"
#include "toolbox/toolbox.h"

namespace {

using gp::forms::Kind;
using gp::forms::Rect;
using gptest::inside;
using gptest::overlap;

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

TEST(ToolboxWindow, GroupsLaidOutWithoutOverlapInsideTheWindow) {
  gptest::Session s({.tools = true});
  gp::Toolbox& t = s.p->toolbox();
  // Fits a 1280 x 800 screen with its frame and title bar.
  EXPECT_LE(t.client.width, 1260 * 15);
  EXPECT_LE(t.client.height, 740 * 15);
  const Rect window{0, 0, t.client.width, t.client.height};
  std::set<std::string> names;
  for (const gp::forms::Control* c : t.controls()) {
    EXPECT_TRUE(names.insert(c->name()).second) << "two controls named " << c->name();
    EXPECT_TRUE(inside(c->rect, window)) << c->name();
  }
  // Every group frames its own controls, and no two controls of the window overlap.
  for (const gp::ToolGroup* g : gp::toolGroups()) {
    const Rect frame = t.control(std::string(g->name) + "group").rect;
    for (const gp::ToolItem& item : g->items) {
      EXPECT_TRUE(inside(t.control(item.name).rect, frame)) << item.name;
    }
  }
  for (const gp::forms::Control* a : t.controls()) {
    if (a->kind() == Kind::Frame) continue;
    for (const gp::forms::Control* b : t.controls()) {
      if (a == b || b->kind() == Kind::Frame) continue;
      EXPECT_FALSE(overlap(a->rect, b->rect)) << a->name() << " and " << b->name();
    }
  }
}

TEST(ToolboxWindow, PlacedBesideTheMainWindowWhereTheScreenAllows) {
  gptest::Session s({.tools = true});
  gp::Toolbox& t = s.p->toolbox();
  const Rect main = s.p->tarvel().client;
  const int w = t.client.width, h = t.client.height;
  struct Case {
    Rect screen;
    int left, top;
  } cases[] = {
      // Room beside the main window: just right of it, at its height.
      {{0, 0, 2560 * 15, 1440 * 15}, main.left + main.width + 120, main.top},
      // No room: at the screen's right edge.
      {{0, 0, 1280 * 15, 800 * 15}, 1280 * 15 - w, main.top},
      // A screen smaller than the window: its top left corner.
      {{300, 450, w - 15, h - 15}, 300, 450},
  };
  for (const auto& c : cases) {
    t.placeBeside(s.p->tarvel(), c.screen);
    EXPECT_EQ(t.client.left, c.left) << c.screen.width;
    EXPECT_EQ(t.client.top, c.top) << c.screen.width;
  }
}

TEST(ToolboxWindow, AToolRunsAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::string place = "click tarvel.roofbtn\nclick layoutroof.roofx0y0\ncanvas before.bmp\n";
  const std::string tool = "click toolbox.hidlinemean\ncanvas after.bmp\n";
  auto headless = gptest::runScript(dir, place + tool, "--tools");
  ASSERT_EQ(headless.status, 0) << headless.err;
  const std::string before = dir.read("before.bmp"), after = dir.read("after.bmp");
  EXPECT_NE(before, after);
  auto qt = gptest::runScript(dir, place + tool, "--tools --qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  EXPECT_EQ(dir.read("after.bmp"), after);
}
