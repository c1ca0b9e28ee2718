// Where the windows open: the main and quick-view windows at their own places, moved in only as
// far as a smaller screen needs, title bar on the screen; the layout and Tools windows on the
// screen, not on top of one another where it has room for that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "windows/arrange.h"

namespace {

using gp::forms::Rect;
using gptest::inside;
using gptest::overlap;

constexpr int kT = gp::forms::kTwipsPerPixel;

Rect screenOf(int width, int height) { return {0, 0, width * kT, height * kT}; }

std::string show(const Rect& r) {
  return "(" + std::to_string(r.left / kT) + ", " + std::to_string(r.top / kT) + ") " +
         std::to_string(r.width / kT) + " x " + std::to_string(r.height / kT);
}

// A front end that only tells the screen's size.
struct Screen : gp::forms::FrontEnd {
  Rect area;
  explicit Screen(Rect a) : area(a) {}
  void refresh(gp::forms::Window&) override {}
  void flush(gp::forms::Control&) override {}
  void quit() override {}
  Rect screenArea() const override { return area; }
};

// A program started on a screen of its own, every window it can show made.
struct Started {
  gptest::WorkDir dir;
  Screen screen;
  std::unique_ptr<gp::Program> p;
  Started(Rect area, bool tools) : screen(area) {
    dir.copyShippedData();
    p = gptest::makeProgram(dir, {.tools = tools});
    p->frontEnd = &screen;
    p->start();
  }
  ~Started() { p->frontEnd = nullptr; }
  // Layout window i (girder, panels, roof), made the first time it is asked for.
  gp::forms::Window& layout(int i) {
    if (i == 0) return p->layoutgirder();
    if (i == 1) return p->layoutpanels();
    return p->layoutroof();
  }
  std::vector<gp::forms::Window*> layouts() { return {&layout(0), &layout(1), &layout(2)}; }
};

}  // namespace

TEST(WindowPlaces, AFixedWindowMovesOnlyAsFarAsTheScreenNeeds) {
  const Rect mainWindow{150, 435, 15330, 10605};
  struct Case {
    const char* name;
    Rect screen;
    int left, top;  // where the client area ends up
  } cases[] = {
      {"room for it", screenOf(1280, 800), 150, 435},
      {"narrower: its frame at the left edge", screenOf(1024, 768), 60, 435},
      {"lower: up until the title bar meets the top", screenOf(1280, 600), 150, 345},
      {"a taskbar along the top", {0, 32 * kT, 1280 * kT, 768 * kT}, 150, 32 * kT + 345},
      {"a screen to the right of another", {1280 * kT, 0, 1024 * kT, 768 * kT}, 1280 * kT + 60,
       435},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect placed = gp::keptOnScreen(mainWindow, c.screen);
    EXPECT_EQ(placed.left, c.left);
    EXPECT_EQ(placed.top, c.top);
    EXPECT_EQ(placed.width, mainWindow.width);
    EXPECT_EQ(placed.height, mainWindow.height);
    // The title bar is on the screen.
    EXPECT_GE(gp::frameOf(placed).top, c.screen.top);
    EXPECT_GE(gp::frameOf(placed).left, c.screen.left);
  }
}

TEST(WindowPlaces, EveryWindowOpensOnTheScreen) {
  struct Case {
    int width, height;
    bool tools;
    bool apart;  // the layout and Tools windows overlap none of one another
  } cases[] = {
      {1280, 800, false, true},   {1024, 768, false, false}, {1920, 1080, false, true},
      {2560, 1440, false, true},  {1280, 800, true, false},  {1920, 1080, true, true},
      {2560, 1440, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                 (c.tools ? " with tools" : ""));
    const Rect screen = screenOf(c.width, c.height);
    Started s(screen, c.tools);
    std::vector<gp::forms::Window*> placed = s.layouts();
    if (c.tools) placed.push_back(&s.p->toolbox());
    for (const gp::forms::Window* w : placed) {
      EXPECT_TRUE(inside(gp::frameOf(w->client), screen)) << w->name() << " " << show(w->client);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
      for (std::size_t j = i + 1; j < placed.size() && c.apart; ++j) {
        EXPECT_FALSE(overlap(gp::frameOf(placed[i]->client), gp::frameOf(placed[j]->client)))
            << placed[i]->name() << " " << show(placed[i]->client) << " and " << placed[j]->name()
            << " " << show(placed[j]->client);
      }
    }
    // The main and quick-view windows keep their own places where they fit.
    const Rect mainClient = s.p->tarvel().client;
    EXPECT_EQ(mainClient.left, c.width < 1040 ? 60 : 150);
    EXPECT_EQ(mainClient.top, 435);
    EXPECT_EQ(s.p->easyviews().client.left, 60);
    EXPECT_EQ(s.p->easyviews().client.top, 345);
  }
}

// Where the screen has room beside the main window, the girder window opens there, at its
// height, and the panels window under it; the main window stays uncovered.
TEST(WindowPlaces, BesideTheMainWindowWhereThereIsRoom) {
  Started s(screenOf(1920, 1080), false);
  const Rect mainFrame = gp::frameOf(s.p->tarvel().client);
  EXPECT_EQ(s.p->layoutgirder().client.left, 15600);
  EXPECT_EQ(s.p->layoutgirder().client.top, 435);
  EXPECT_EQ(s.p->layoutpanels().client.left, 15600);
  EXPECT_EQ(gp::frameOf(s.p->layoutpanels().client).top,
            gp::frameOf(s.p->layoutgirder().client).top +
                gp::frameOf(s.p->layoutgirder().client).height);
  for (gp::forms::Window* w : {static_cast<gp::forms::Window*>(&s.p->layoutgirder()),
                               static_cast<gp::forms::Window*>(&s.p->layoutpanels())}) {
    EXPECT_FALSE(overlap(gp::frameOf(w->client), mainFrame)) << w->name();
  }
}

// The three layout windows take their places in one arrangement, whichever opens first.
TEST(WindowPlaces, TheOrderTheLayoutWindowsOpenInChangesNothing) {
  std::vector<Rect> first;
  for (const auto& order : std::vector<std::vector<int>>{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}) {
    Started s(screenOf(1280, 800), false);
    std::vector<Rect> got(3);
    for (int i : order) got[static_cast<std::size_t>(i)] = s.layout(i).client;
    if (first.empty()) {
      first = got;
      continue;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(got[i].left, first[i].left) << i;
      EXPECT_EQ(got[i].top, first[i].top) << i;
    }
  }
}

// Placing one window after another where each fits best would leave the last without room;
// the arrangement finds the places where none covers another.
TEST(WindowPlaces, ArrangedTogetherWhereOneByOneWouldNotFit) {
  const Rect screen{0, 0, 1000, 600};
  // The main window's corner in the middle of the screen: the first window alone would stand
  // there, at x 300 to 700, where the second finds no room beside it.
  gp::Surroundings around{screen, {300, 0, 0, 0}, {200, 0, 0, 0}, {}};
  const std::vector<Rect> sizes{{0, 0, 400, 600}, {0, 0, 600, 600}};
  const std::vector<Rect> placed = gp::arrangeFrames(around, sizes);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FALSE(overlap(placed[0], placed[1])) << placed[0].left << " " << placed[1].left;
  for (const Rect& r : placed) EXPECT_TRUE(inside(r, screen));
}

namespace {

// A control of the main window on the screen.
Rect onScreen(const gp::forms::Window& w, const gp::forms::Control& c) {
  return {w.client.left + c.rect.left, w.client.top + c.rect.top, c.rect.width, c.rect.height};
}

std::int64_t area(const Rect& r) { return std::int64_t{r.width} * r.height; }

std::int64_t sharedArea(const Rect& a, const Rect& b) {
  const int w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const int h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? std::int64_t{w} * h : 0;
}

}  // namespace

// The Tools window on the screen whole: beside the main window where the screen has room for
// it there, covering none of it; else over the top right corner of the drawing area, a third
// of it at most, and never over the name box that its run-length panel asks the user to type
// into, nor that box's escape button.
TEST(WindowPlaces, TheToolsWindowStandsBesideThePicture) {
  struct Case {
    const char* name;
    Rect screen;
    bool beside;
  } cases[] = {
      {"1280 x 800", screenOf(1280, 800), true},
      {"1366 x 768", screenOf(1366, 768), true},
      {"1920 x 1080", screenOf(1920, 1080), true},
      {"1024 x 768", screenOf(1024, 768), false},
      {"1024 x 768 right of another screen", {1280 * kT, 0, 1024 * kT, 768 * kT}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started s(c.screen, true);
    const gp::Tarvel& main = s.p->tarvel();
    const Rect tools = gp::frameOf(s.p->toolbox().client);
    const Rect mainFrame = gp::frameOf(main.client);
    const Rect picture = onScreen(main, main.viewport);
    EXPECT_TRUE(inside(tools, c.screen)) << show(tools);
    const gp::forms::Control* asked[] = {&main.capbox, &main.capescapebtn};
    for (const gp::forms::Control* control : asked) {
      EXPECT_FALSE(overlap(tools, onScreen(main, *control))) << control->name() << " " << show(tools);
    }
    if (c.beside) {
      EXPECT_FALSE(overlap(tools, mainFrame)) << show(tools);
      EXPECT_EQ(tools.left, mainFrame.left + mainFrame.width);
      EXPECT_EQ(tools.top, mainFrame.top);
    } else {
      EXPECT_LE(3 * sharedArea(tools, picture), area(picture)) << show(tools);
      // Nothing of the main window but its picture.
      EXPECT_EQ(sharedArea(tools, mainFrame), sharedArea(tools, picture)) << show(tools);
      EXPECT_EQ(tools.left + tools.width, picture.left + picture.width);
      EXPECT_EQ(tools.top, picture.top);
    }
  }
}

// The layout windows open around the Tools window while it is shown, as around a window that
// stays where it is; once it is closed they may take its place.
TEST(WindowPlaces, TheLayoutWindowsKeepOffTheToolsWindow) {
  for (const Rect& screen : {screenOf(1280, 800), screenOf(1024, 768), screenOf(1920, 1080)}) {
    SCOPED_TRACE(show(screen));
    Started s(screen, true);
    const Rect tools = gp::frameOf(s.p->toolbox().client);
    for (const gp::forms::Window* w : s.layouts()) {
      EXPECT_FALSE(overlap(gp::frameOf(w->client), tools))
          << w->name() << " " << show(w->client) << " over " << show(tools);
    }
    Started closed(screen, true);
    closed.p->toolbox().closeByFrame();
    Started without(screen, false);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(closed.layout(i).client.left, without.layout(i).client.left) << i;
      EXPECT_EQ(closed.layout(i).client.top, without.layout(i).client.top) << i;
    }
  }
}
