// The quick-view window: every preset's texts in its own and the main window's boxes, the
// one preset that also copies a focus box, opening and closing, and SET applying a preset.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "session.h"
#include "testutil.h"

namespace {

using gptest::ScriptRun;
using gptest::Session;

// The window's six boxes, then the main window's six eye and focus boxes.
const char* const kTwelveBoxes =
    "text easyviews.eperpxbox\ntext easyviews.eperpybox\ntext easyviews.eperpzbox\n"
    "text easyviews.efocusxbox\ntext easyviews.efocusybox\ntext easyviews.efocuszbox\n"
    "text tarvel.perptxtx\ntext tarvel.perptxty\ntext tarvel.perptxtz\n"
    "text tarvel.focustxtx\ntext tarvel.focustxty\ntext tarvel.focustxtz\n";

// Eye x, y, z and focus x, y, z as both windows show them after the preset, starting from the
// start-up view: the eye (1850, -1850, 830) about the focal point (0.1, 0.1, 280).
struct PresetCase {
  const char* button;
  std::array<const char*, 6> boxes;
  gp::Colour colour;
};

constexpr gp::Colour kFocusXY = gp::rgb(128, 128, 255);
constexpr gp::Colour kPerpXY = gp::rgb(192, 255, 192);
constexpr gp::Colour kPerpZ = gp::rgb(255, 192, 255);
constexpr gp::Colour kFocusZ = gp::rgb(255, 0, 0);

const std::vector<PresetCase>& presetCases() {
  static const std::vector<PresetCase> cases{
      {"focusx0y0", {"1850", "-1850", "830", "0", "0", "280"}, kFocusXY},
      {"focusx192y384", {"1850", "-1850", "830", "192", "384", "280"}, kFocusXY},
      {"focusx192ym384", {"1850", "-1850", "830", "192", "-384", "280"}, kFocusXY},
      {"focusxm192y384", {"1850", "-1850", "830", "-192", "384", "280"}, kFocusXY},
      {"focusxm192ym384", {"1850", "-1850", "830", "-192", "-384", "280"}, kFocusXY},
      {"perpx0y1800", {"0", "1800", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx0ym1800", {"0", "-1800", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx1270y1270", {"1270", "1270", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx1270ym1270", {"1270", "-1270", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx1660y690", {"1660", "690", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx1660ym690", {"1660", "-690", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx1800y0", {"1800", "0", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx690y1660", {"690", "1660", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpx690ym1660", {"690", "-1660", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm1270y1270", {"-1270", "1270", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm1270ym1270", {"-1270", "-1270", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm1660y690", {"-1660", "690", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm1660ym690", {"-1660", "-690", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm1800y0", {"-1800", "0", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm690y1660", {"-690", "1660", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpxm690ym1660", {"-690", "-1660", "830", "0.1", "0.1", "280"}, kPerpXY},
      {"perpz100", {"1850", "-1850", "100", "0.1", "0.1", "280"}, kPerpZ},
      {"perpz1100", {"1850", "-1850", "1100", "0.1", "0.1", "280"}, kPerpZ},
      {"perpz1600", {"1850", "-1850", "1600", "0.1", "0.1", "280"}, kPerpZ},
      {"perpz2100", {"1850", "-1850", "2100", "0.1", "0.1", "280"}, kPerpZ},
      {"perpz600", {"1850", "-1850", "600", "0.1", "0.1", "280"}, kPerpZ},
      {"focusz100", {"1850", "-1850", "830", "0.1", "0.1", "100"}, kFocusZ},
      {"focusz350", {"1850", "-1850", "830", "0.1", "0.1", "350"}, kFocusZ},
      {"focusz600", {"1850", "-1850", "830", "0.1", "0.1", "600"}, kFocusZ},
      {"focusz850", {"1850", "-1850", "830", "0.1", "0.1", "850"}, kFocusZ},
  };
  return cases;
}

std::string twice(const std::array<const char*, 6>& six) {
  std::string s;
  for (int copy = 0; copy < 2; ++copy) {
    for (const char* t : six) s += std::string(t) + "\n";
  }
  return s;
}

TEST(EasyviewsPresets, EachPresetWritesItsBoxesAndTheMainWindows) {
  for (const PresetCase& c : presetCases()) {
    SCOPED_TRACE(c.button);
    Session s;
    const auto pixels = s.p->tarvel().viewport.image.pixels();
    ScriptRun r = s.run(std::string("click tarvel.fastchange\nclick easyviews.") + c.button +
                        "\n" + kTwelveBoxes + "visible easyviews\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, twice(c.boxes) + "1\n");
    // Nothing is painted and the view does not change until SET.
    EXPECT_EQ(s.p->tarvel().viewport.image.pixels(), pixels);
    EXPECT_EQ(s.p->view.focusz, 280);
    gp::forms::Control* b = s.p->easyviews().find(c.button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->backColour, c.colour);
    EXPECT_EQ(b->text, "");
  }
  // Thirty preset buttons, each one of the table above.
  std::size_t buttons = 0;
  Session s;
  for (const gp::forms::Control* c : s.p->easyviews().controls()) {
    if (c->kind() != gp::forms::Kind::Button || c->name() == "easysetbtn") continue;
    ++buttons;
    bool listed = false;
    for (const PresetCase& pc : presetCases()) listed = listed || c->name() == pc.button;
    EXPECT_TRUE(listed) << c->name();
  }
  EXPECT_EQ(buttons, presetCases().size());
}

// The buttons stand on the plan and the height scales where their values put them: the
// focus points exactly (2.5 twips a unit, model x down and y to the right from the centre of
// focusx0y0), the eye points within a few rounding steps of their places on the circle,
// the heights 960 twips per 500 units from 2100 down and 480 twips per 250 units from 850.
TEST(EasyviewsWindow, PresetsStandWhereTheirValuesAre) {
  Session s;
  const int originX = 4807, originY = 4447, half = 127;
  for (const PresetCase& c : presetCases()) {
    SCOPED_TRACE(c.button);
    const gp::forms::Control* b = s.p->easyviews().find(c.button);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.width, 255);
    EXPECT_EQ(b->rect.height, 255);
    const double across = b->rect.left + half - originX;  // model y, twips
    const double down = b->rect.top + half - originY;     // model x, twips
    auto value = [&](std::size_t box) { return std::stod(c.boxes[box]); };
    if (c.colour == kFocusXY) {
      EXPECT_EQ(down, 2.5 * value(3));
      EXPECT_EQ(across, 2.5 * value(4));
    } else if (c.colour == kPerpXY) {
      EXPECT_LT(std::hypot(down / 2.5 - value(0), across / 2.5 - value(1)), 250);
    } else if (c.colour == kPerpZ) {
      EXPECT_EQ(b->rect.left, 12480);
      EXPECT_EQ(b->rect.top, 480 + (2100 - value(2)) * 960 / 500);
    } else {
      EXPECT_EQ(b->rect.left, 10800);
      EXPECT_EQ(b->rect.top, 6120 + (850 - value(5)) * 480 / 250);
    }
  }
}

// perpx0ym1800 also copies efocusxbox into the main window; its mirror image does not.
TEST(EasyviewsPresets, OnePresetAlsoCopiesTheFocusX) {
  struct Case {
    const char* button;
    const char* focustxtx;
  };
  for (const Case& c : std::vector<Case>{{"perpx0ym1800", "100"}, {"perpx0y1800", "0.1"}}) {
    SCOPED_TRACE(c.button);
    Session s;
    ScriptRun r = s.run(std::string("click tarvel.fastchange\ntype easyviews.efocusxbox 100\n") +
                        "click easyviews." + c.button + "\ntext tarvel.focustxtx\n" +
                        "text easyviews.efocusxbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.focustxtx) + "\n100\n");
  }
}

// A preset only writes texts; SET applies all nine boxes, with its nudges.
TEST(EasyviewsPresets, SetAppliesThePresets) {
  struct Case {
    const char* name;
    std::string presets;
    std::string boxes;  // the nine boxes after SET
  };
  const std::vector<Case> cases{
      {"eye x-y keeps the height and focal point", "click easyviews.perpx1660ym690\n",
       "1660\n-690\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n"},
      {"height only", "click easyviews.perpz2100\n",
       "1850\n-1850\n2100\n0.1\n0.1\n280\n0.056\n170\n-270\n"},
      {"zeros become 0.1", "click easyviews.focusx0y0\nclick easyviews.perpx0y1800\n",
       "0.1\n1800\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n"},
      {"focus and its height", "click easyviews.focusx192ym384\nclick easyviews.focusz850\n",
       "1850\n-1850\n830\n192\n-384\n850\n0.056\n170\n-270\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // The main window's view boxes stay hidden: the presets write them all the same.
    const std::string before = s.dir.path("before.bmp").string();
    const std::string after = s.dir.path("after.bmp").string();
    ScriptRun r = s.run("click tarvel.fastchange\n" + c.presets + "canvas " + before + "\n" +
                        "click tarvel.cventerbtn\ncanvas " + after + "\n"
                        "text tarvel.perptxtx\ntext tarvel.perptxty\ntext tarvel.perptxtz\n"
                        "text tarvel.focustxtx\ntext tarvel.focustxty\ntext tarvel.focustxtz\n"
                        "text tarvel.magtxt\ntext tarvel.verttxt\ntext tarvel.horiztxt\n"
                        "visible tarvel.perptxtx\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.boxes + "0\n");
    EXPECT_FALSE(s.dir.read("before.bmp").empty());
    EXPECT_NE(s.dir.read("before.bmp"), s.dir.read("after.bmp"));
  }
}

// Closed by its button or by its frame, the window hides and keeps its boxes; the main
// window's copies still reach it; "Quick view change" shows it and fills it afresh.
TEST(EasyviewsWindow, CloseAndOpenAgain) {
  struct Case {
    const char* name;
    const char* close;
  };
  for (const Case& c : std::vector<Case>{{"Close window", "click easyviews.easysetbtn\n"},
                                         {"the frame", "close easyviews\n"}}) {
    SCOPED_TRACE(c.name);
    Session s;
    ScriptRun r = s.run(std::string("visible easyviews\ncaption easyviews\n"
                                    "click tarvel.fastchange\nvisible easyviews\n"
                                    "type easyviews.eperpxbox 5\n") +
                        c.close + "visible easyviews\ntext easyviews.eperpxbox\n" +
                        "click tarvel.vertperpplusbtn\ntext easyviews.eperpzbox\n"
                        "text easyviews.eperpxbox\n"
                        "click tarvel.defaultviewbtn\ntext easyviews.eperpxbox\n"
                        "text easyviews.efocusxbox\n"
                        "click tarvel.fastchange\nvisible easyviews\n"
                        "type easyviews.eperpybox 7\nclose easyviews\n"
                        "click tarvel.fastchange\ntext easyviews.eperpybox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "0\nEasy views\n1\n0\n5\n"
              "930\n5\n"
              "1850.\n0.1\n"
              "1\n-1849\n");
  }
}

// The main window's copies create the window without showing it.
TEST(EasyviewsWindow, CopiesReachTheWindowBeforeItIsOpened) {
  Session s;
  ScriptRun r = s.run("click tarvel.defaultviewbtn\nvisible easyviews\n"
                      "text easyviews.eperpxbox\ntext easyviews.efocuszbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\n1850.\n280\n");
  // A preset button cannot be clicked while the window is hidden.
  EXPECT_EQ(s.run("click easyviews.focusx0y0\n").status, 2);
}

}  // namespace
