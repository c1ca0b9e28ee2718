// Rotation of the eye: the walks round the square with their corners, the side choices of
// "right" and "left", which controls each click shows or hides, and Activate's start view and
// its refusal of boxes that hold no number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "layout/pictures.h"
#include "mainwindow/rotation.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "script_cases.h"
#include "session.h"
#include "testutil.h"

namespace {

using gptest::ScriptRun;
using gptest::Session;
using gptest::kNineBoxes;

// Default view first spends the start-up's one-time nudges, so that the walk starts from the
// eye 1850, -1850 about the focal point (0, 0, 180).
const char* const kActivatedStart = "click tarvel.defaultviewbtn\nclick tarvel.activateleftbtn\n";

std::string pickIncrement(const std::string& item) {
  if (item.empty()) return "";
  return "click tarvel.rotincbtn\npick tarvel.rotincbox \"" + item + "\"\n";
}

struct Checkpoint {
  int click;
  const char* x;
  const char* y;
};

struct Walk {
  const char* name;
  std::string increment;  // the item picked in rotincbox; empty: no pick
  std::vector<Checkpoint> checkpoints;
};

// Leftward clicks from the activated start; the eye boxes after the listed clicks.
std::vector<Walk> walks() {
  const std::vector<Checkpoint> by100{
      {1, "1750", "-1850"},   {2, "1650", "-1850"},   {36, "-1750", "-1850"},
      {37, "-1850", "-1750"}, {38, "-1850", "-1650"}, {72, "-1850", "1750"},
      {73, "-1750", "1850"},  {108, "1750", "1850"},  {109, "1850", "1750"},
      {144, "1850", "-1750"}, {145, "1750", "-1850"}, {146, "1650", "-1850"},
  };
  return {
      {"NoPickSteps100", "", by100},
      {"BlankItemSteps100", " ", by100},
      {"Pick100", "100", {{37, "-1850", "-1750"}, {145, "1750", "-1850"}}},
      {"Pick300CornersOneIncrementOut",
       "300",
       {{12, "-1750", "-1850"},
        {13, "-2050", "-1550"},
        {24, "-2050", "1750"},
        {25, "-1750", "2050"},
        {36, "1550", "2050"},
        {37, "1850", "1750"},
        {48, "1850", "-1550"},
        {49, "1550", "-1850"}}},
      {"Pick50LandsExactlyOnTheLimit", "50", {{72, "-1750", "-1850"}, {73, "-1800", "-1800"},
                                              {74, "-1800", "-1750"}}},
      {"Pick500", "500", {{7, "-1650", "-1850"}, {8, "-2150", "-1350"}}},
  };
}

TEST(RotationWalk, LeftwardRoundTheSquare) {
  for (const Walk& w : walks()) {
    SCOPED_TRACE(w.name);
    std::string script = std::string(kActivatedStart) + pickIncrement(w.increment);
    std::string expected;
    int last = w.checkpoints.back().click;
    std::map<int, const Checkpoint*> at;
    for (const Checkpoint& c : w.checkpoints) at[c.click] = &c;
    for (int k = 1; k <= last; ++k) {
      script += "click tarvel.rotleftbtn\n";
      if (at.count(k)) {
        script += "text tarvel.perptxtx\ntext tarvel.perptxty\n";
        expected += std::string(at[k]->x) + "\n" + at[k]->y + "\n";
      }
    }
    gptest::WorkDir dir;
    dir.copyShippedData();
    gptest::ScriptResult r = gptest::runScript(dir, script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
  }
}

// A click repaints once per step: twice when it carries over a corner.
TEST(RotationWalk, ACornerClickStepsTwice) {
  Session s;
  ASSERT_EQ(s.run(kActivatedStart).status, 0);
  auto paintsOf = [&] {
    gp::RecordingCanvas rec;
    s.t().viewport.setTap(&rec);
    s.t().rotleftbtn.onClick();
    s.t().viewport.setTap(nullptr);
    std::size_t clears = 0;
    for (const auto& l : rec.lines) {
      if (l.y1 == l.y2 && l.x1 == 2 && l.x2 == 1450 && l.y1 == 2) ++clears;
    }
    return clears;
  };
  for (int k = 1; k <= 36; ++k) ASSERT_EQ(paintsOf(), 1u) << k;
  EXPECT_EQ(paintsOf(), 2u);
  EXPECT_EQ(s.p->view.rotside, 2);
  EXPECT_EQ(s.t().perptxtx.text, "-1850");
  // The eye keeps the place of its step beyond the limit; the next side is walked from there.
  EXPECT_EQ(s.p->view.perpx, -1850);
  EXPECT_EQ(s.p->view.perpy, -1750);
  EXPECT_EQ(s.p->view.rotlastx, -1850);
  EXPECT_EQ(s.p->view.rotlasty, -1750);
}

class RotationScripts : public ::testing::TestWithParam<bool> {};

TEST_P(RotationScripts, RightAfterThreeLeftwardSteps) {
  const bool qt = GetParam();
  if (qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  gptest::WorkDir dir;
  dir.copyShippedData();
  std::string script = std::string(kActivatedStart) +
                       "click tarvel.rotleftbtn\nclick tarvel.rotleftbtn\nclick tarvel.rotleftbtn\n"
                       "text tarvel.perptxtx\nclick tarvel.activaterightbtn\n"
                       "click tarvel.rotrightbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n"
                       "click tarvel.rotrightbtn\nclick tarvel.rotrightbtn\n"
                       "text tarvel.perptxtx\ntext tarvel.perptxty\n"
                       "click tarvel.reactivateleftbtn\nclick tarvel.rotleftbtn\n"
                       "text tarvel.perptxtx\ntext tarvel.perptxty\n";
  gptest::ScriptResult r = gptest::runScript(dir, script, qt ? "--qt" : "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // "left" at x 1850, y -1750 (the high-x side) walks side 4: y down, over the corner.
  EXPECT_EQ(r.out, "1550\n1650\n-1850\n1850\n-1750\n1750\n-1850\n");
}

INSTANTIATE_TEST_SUITE_P(Rotation, RotationScripts, ::testing::Values(false, true),
                         gptest::frontEndName);

// An eye set inside the square by a preset and SET: the walk moves x from there until the
// value read back reaches the limit, then follows the square.
TEST(RotationWalk, FromAPresetInsideTheSquare) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  std::string script = std::string(kActivatedStart) +
                       "click tarvel.fastchange\nclick easyviews.perpx1660y690\n"
                       "click tarvel.cventerbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n"
                       "click tarvel.rotleftbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n";
  for (int k = 2; k <= 34; ++k) script += "click tarvel.rotleftbtn\n";
  script += "text tarvel.perptxtx\ntext tarvel.perptxty\n";
  script += "click tarvel.rotleftbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n";
  gptest::ScriptResult r = gptest::runScript(dir, script);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1660\n690\n1560\n690\n-1740\n690\n-1840\n790\n");
}

// "right" and "left" choose the side from the values last read back; inside the square they
// keep the side.
TEST(RotationSides, RightAndLeftChooseFromTheLastReadBack) {
  struct Case {
    const char* where;
    double x, y;
    double right, left;
  };
  const std::vector<Case> cases{
      {"low x, low y corner", -1800, -1800, 3, 2},
      {"high x, low y corner", 1800, -1800, 2, 1},
      {"high x, high y corner", 1800, 1800, 1, 4},
      {"low x, high y corner", -1800, 1800, 4, 3},
      {"beyond a corner", -2050, -1850, 3, 2},
      {"low y side", 0, -1850, 3, 1},
      {"high x side", 1850, 0, 2, 4},
      {"high y side", 0, 1850, 1, 3},
      {"low x side", -1850, 0, 4, 2},
      {"inside", 1270, 1270, 7, 7},
      {"just inside a corner", 1799, -1799, 7, 7},
  };
  Session s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    for (bool right : {true, false}) {
      s.p->view.rotlastx = c.x;
      s.p->view.rotlasty = c.y;
      s.p->view.rotside = 7;
      // The boxes do not count, only the values read back at the last step.
      s.t().perptxtx.text = "0";
      s.t().perptxty.text = "0";
      (right ? s.t().activaterightbtn : s.t().reactivateleftbtn).onClick();
      EXPECT_EQ(s.p->view.rotside, right ? c.right : c.left) << (right ? "right" : "left");
    }
  }
}

// Rightward steps walk the sides in the order 1, 4, 3, 2.
TEST(RotationSides, RightwardCornersOfTheSquare) {
  Session s;
  ASSERT_EQ(s.run(std::string(kActivatedStart) + "click tarvel.rotleftbtn\n"
                                                 "click tarvel.activaterightbtn\n")
                .status,
            0);
  // From x 1750 on side 3 (x up): over the corner at x 1850 to side 2 (y up), then side 1.
  s.t().rotrightbtn.onClick();
  EXPECT_EQ(s.t().perptxtx.text, "1850");
  EXPECT_EQ(s.t().perptxty.text, "-1750");
  EXPECT_EQ(s.p->view.rotside, 2);
  for (int k = 0; k < 36; ++k) s.t().rotrightbtn.onClick();
  EXPECT_EQ(s.t().perptxtx.text, "1750");
  EXPECT_EQ(s.t().perptxty.text, "1850");
  EXPECT_EQ(s.p->view.rotside, 1);
}

TEST(RotationControls, WhatEachClickShows) {
  const char* const kQuery =
      "visible tarvel.activateleftbtn\nvisible tarvel.rotincbtn\nvisible tarvel.rotleftbtn\n"
      "visible tarvel.rotrightbtn\nvisible tarvel.activaterightbtn\n"
      "visible tarvel.reactivateleftbtn\n";
  struct Case {
    const char* name;
    std::string script;
    const char* shown;  // the six flags in the order of kQuery
  };
  const std::vector<Case> cases{
      {"start", "", "100000"},
      {"Activate", "click tarvel.activateleftbtn\n", "011000"},
      {"a leftward step", "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\n", "011010"},
      {"right", "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\n"
                "click tarvel.activaterightbtn\n", "010111"},
      {"a rightward step", "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\n"
                           "click tarvel.activaterightbtn\nclick tarvel.rotrightbtn\n", "010111"},
      {"left", "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\n"
               "click tarvel.activaterightbtn\nclick tarvel.reactivateleftbtn\n", "011011"},
      {"Default view after both", "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\n"
                                  "click tarvel.activaterightbtn\nclick tarvel.defaultviewbtn\n",
       "010011"},
      {"Default view right after Activate",
       "click tarvel.activateleftbtn\nclick tarvel.defaultviewbtn\n", "010000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    ScriptRun r = s.run(c.script + kQuery);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected;
    for (const char* f = c.shown; *f; ++f) expected += std::string(1, *f) + "\n";
    EXPECT_EQ(r.out, expected);
  }
  // The dead end: nothing a user can click brings a step button back.
  Session s;
  ASSERT_EQ(s.run("click tarvel.activateleftbtn\nclick tarvel.defaultviewbtn\n").status, 0);
  for (const char* c : {"activateleftbtn", "rotleftbtn", "rotrightbtn", "activaterightbtn",
                        "reactivateleftbtn"}) {
    EXPECT_EQ(s.run(std::string("click tarvel.") + c + "\n").status, 2) << c;
  }
}

TEST(RotationControls, StepButtonsCarryTheirArrows) {
  Session s;
  for (gp::forms::Button* b : {&s.t().rotleftbtn, &s.t().rotrightbtn}) {
    SCOPED_TRACE(b->name());
    ASSERT_TRUE(b->picture);
    EXPECT_EQ(b->picture->width(), gp::forms::pixels(b->rect.width));
    EXPECT_EQ(b->picture->height(), gp::forms::pixels(b->rect.height));
  }
  EXPECT_EQ(s.t().rotleftbtn.picture->pixels(), gp::rotleftPicture()->pixels());
  EXPECT_EQ(s.t().rotrightbtn.picture->pixels(), gp::rotrightPicture()->pixels());
}


TEST(RotationActivate, StartViews) {
  const std::vector<gptest::ScriptCase> cases{
      {"first full paint after start-up: the pending nudges move the focal x and y",
       std::string("click tarvel.activateleftbtn\n") + kNineBoxes +
           "click tarvel.rotleftbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n",
       "1850.\n-1849\n1010\n0.1\n0.1\n180\n0.056\n170\n-270\n1750.\n-1849\n"},
      {"after Default view, the eye height 550 shown",
       "click tarvel.defaultviewbtn\nclick tarvel.shopfm\ntype tarvel.perptxtz 550\n"
       "click tarvel.activateleftbtn\n" +
           std::string(kNineBoxes),
       "1850\n-1850\n730\n0\n0\n180\n0.056\n170\n-270\n"},
      {"the magnification and shifts as the boxes show them",
       "click tarvel.defaultviewbtn\nclick tarvel.shopfm\ntype tarvel.magtxt .08\n"
       "type tarvel.verttxt 100.0\ntype tarvel.horiztxt \" -300\"\n"
       "click tarvel.activateleftbtn\n" +
           std::string(kNineBoxes) + "click tarvel.rotleftbtn\n" + kNineBoxes,
       "1850\n-1850\n1010\n0\n0\n180\n0.08\n100.0\n -300\n"
       "1750\n-1850\n1010\n0\n0\n180\n0.08\n100.0\n -300\n"},
  };
  gptest::expectScriptCases(cases, false);
}

// Activate with a box that holds no number: refused, reported, nothing changed.
TEST(RotationActivate, RefusesBoxesThatHoldNoNumber) {
  struct Case {
    const char* box;
    const char* text;
    const char* said;  // the box in the user's words
  };
  for (const Case& c : std::vector<Case>{{"perptxtz", "", "the eye z box"},
                                         {"magtxt", "x", "the magnification box"},
                                         {"verttxt", "-", "the vertical shift box"},
                                         {"horiztxt", "12 5", "the horizontal shift box"}}) {
    SCOPED_TRACE(c.box);
    Session s;
    ASSERT_EQ(s.run("click tarvel.defaultviewbtn\nclick tarvel.shopfm\n").status, 0);
    s.run(std::string("type tarvel.") + c.box + " \"" + c.text + "\"\n");
    const gp::ViewState before = s.p->view;
    const auto pixels = s.t().viewport.image.pixels();
    std::vector<std::string> boxes;
    for (auto* b : {&s.t().perptxtx, &s.t().perptxty, &s.t().perptxtz, &s.t().magtxt,
                    &s.t().verttxt, &s.t().horiztxt}) {
      boxes.push_back(b->text);
    }
    s.p->view.rotside = 3;
    ScriptRun r = s.run("click tarvel.activateleftbtn\nvisible tarvel.activateleftbtn\n"
                  "visible tarvel.rotleftbtn\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\n0\n");
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    EXPECT_NE(s.p->report.messages()[0].find(c.said), std::string::npos);
    EXPECT_EQ(s.p->view.rotside, 3);
    EXPECT_EQ(s.p->view.perpx, before.perpx);
    EXPECT_EQ(s.p->view.focusz, before.focusz);
    EXPECT_EQ(s.p->view.mag, before.mag);
    EXPECT_EQ(s.t().viewport.image.pixels(), pixels);
    std::size_t i = 0;
    for (auto* b : {&s.t().perptxtx, &s.t().perptxty, &s.t().perptxtz, &s.t().magtxt,
                    &s.t().verttxt, &s.t().horiztxt}) {
      EXPECT_EQ(b->text, boxes[i++]);
    }
  }
}

// Reading back never fails: a box without a leading number reads as 0, inside the square, so
// the walk goes on along its side.
TEST(RotationWalk, ReadBackOfTextThatIsNoNumber) {
  Session s;
  ASSERT_EQ(s.run(std::string(kActivatedStart) + "click tarvel.shopfm\n"
                                                 "type tarvel.perptxtx abc\n"
                                                 "click tarvel.rotleftbtn\n")
                .status,
            0);
  EXPECT_EQ(s.t().perptxtx.text, "1750");
  EXPECT_EQ(s.p->view.rotside, 1);
  EXPECT_TRUE(s.p->report.messages().empty());
}

}  // namespace

namespace {

// The side-end tests read the eye back from the boxes as they show it: a typed value, a
// corner already passed, a coordinate too long for five characters.
TEST(RotationWalk, SideEndsReadFromTheBoxes) {
  struct Case {
    const char* name;
    std::string arrange;  // after the activated start, with the view boxes shown
    const char* x;
    const char* y;
    double rotside;
  };
  const std::vector<Case> cases{
      {"a typed x at the limit ends side 1 before the step; the eye keeps its x",
       "type tarvel.perptxtx -1800\n", "1850", "-1750", 2},
      {"beyond a corner: two side changes, then the step",
       "type tarvel.perptxtx -1900\ntype tarvel.perptxty 1900\nclick tarvel.cventerbtn\n",
       "-1800", "1900", 3},
      {"-12000 reads back as -1200: side 1 does not end",
       "type tarvel.perptxtx -12000\ntype tarvel.perptxty -1000\nclick tarvel.cventerbtn\n",
       "-1210", "-1000", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    ScriptRun r = s.run(std::string(kActivatedStart) + "click tarvel.shopfm\n" + c.arrange +
                        "click tarvel.rotleftbtn\ntext tarvel.perptxtx\ntext tarvel.perptxty\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.x) + "\n" + c.y + "\n");
    EXPECT_EQ(s.p->view.rotside, c.rotside);
    EXPECT_TRUE(s.p->report.messages().empty());
  }
}

// Activate and the steps share Default view's box row but copy nothing into the quick-view
// window.
TEST(RotationActivate, LeavesTheQuickViewBoxes) {
  Session s;
  ScriptRun r = s.run("click tarvel.defaultviewbtn\nclick tarvel.activateleftbtn\n"
                      "click tarvel.rotleftbtn\ntext tarvel.focustxtz\n"
                      "text easyviews.eperpxbox\ntext easyviews.eperpzbox\n"
                      "text easyviews.efocuszbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "180\n1850.\n830\n280\n");
}

}  // namespace
