// The view steps along one axis, run from their buttons in the Tools window: which value each
// changes and by how much, the boxes they write and leave alone, the rotation arrows, how often
// they paint, and that the picture they leave is the wireframe of the view after the step.
#include "mainwindow/axissteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "paint_fixture.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "program.h"
#include "script_cases.h"
#include "session.h"
#include "testutil.h"
#include "toolscript.h"

namespace {

using Line = gp::RecordingCanvas::Line;

const char* const kTwoDefaults = "click tarvel.defaultviewbtn\nclick tarvel.defaultviewbtn\n";

const char* const kSevenBoxes =
    "text tarvel.perptxtx\ntext tarvel.perptxty\ntext tarvel.perptxtz\n"
    "text tarvel.focustxtx\ntext tarvel.focustxty\ntext tarvel.focustxtz\n"
    "text tarvel.magtxt\n";

// What one procedure does to the view: the change of the relative eye, of the focal point and
// of the shown magnification, for one step of the default size.
struct Effect {
  const char* name;
  void (*run)(gp::Desktop&);
  double eye[3];
  double focus[3];
  double mag;
};

const std::vector<Effect>& effects() {
  static const std::vector<Effect> table{
      {"perpxdec", gp::perpxdec, {-100, 0, 0}, {0, 0, 0}, 0},
      {"perpydec", gp::perpydec, {0, -100, 0}, {0, 0, 0}, 0},
      {"perpzdec", gp::perpzdec, {0, 0, -100}, {0, 0, 0}, 0},
      {"perpxinc", gp::perpxinc, {100, 0, 0}, {0, 0, 0}, 0},
      {"perpyinc", gp::perpyinc, {0, 100, 0}, {0, 0, 0}, 0},
      {"perpzinc", gp::perpzinc, {0, 0, 100}, {0, 0, 0}, 0},
      {"focusxdec", gp::focusxdec, {50, 0, 0}, {-50, 0, 0}, 0},
      {"focusydec", gp::focusydec, {0, 50, 0}, {0, -50, 0}, 0},
      {"focuszdec", gp::focuszdec, {0, 0, 50}, {0, 0, -50}, 0},
      {"focusxinc", gp::focusxinc, {-50, 0, 0}, {50, 0, 0}, 0},
      {"focusyinc", gp::focusyinc, {0, -50, 0}, {0, 50, 0}, 0},
      {"focuszinc", gp::focuszinc, {0, 0, -50}, {0, 0, 50}, 0},
      {"magnifyup", gp::magnifyup, {0, 0, 0}, {0, 0, 0}, 0.001},
      {"magnifydown", gp::magnifydown, {0, 0, 0}, {0, 0, 0}, -0.001},
  };
  return table;
}

bool movesFocus(const Effect& e) { return e.focus[0] != 0 || e.focus[1] != 0 || e.focus[2] != 0; }

}  // namespace

// Each button of the group, clicked after Default view with no increment picked: the one value
// of its row moves by the default step, the eye stays in place for a focal step, the seven
// boxes show the new view, and the rotation arrows are hidden whatever they showed.
TEST(AxisSteps, EachProcedureChangesItsValueByTheDefaultStep) {
  for (const Effect& e : effects()) {
    SCOPED_TRACE(e.name);
    gptest::Session s({.tools = true});
    s.run(kTwoDefaults);
    s.t().rotleftbtn.visible = true;
    s.t().rotrightbtn.visible = true;
    const gp::ViewState before = s.p->view;
    const gptest::ScriptRun r =
        s.run(gptest::choosingToolGroups(std::string("click toolbox.") + e.name + "\n"));
    ASSERT_EQ(r.status, 0) << r.err;
    const gp::ViewState& v = s.p->view;
    EXPECT_EQ(v.perpx, before.perpx + e.eye[0]);
    EXPECT_EQ(v.perpy, before.perpy + e.eye[1]);
    EXPECT_EQ(v.perpz, before.perpz + e.eye[2]);
    EXPECT_EQ(v.perpxsave, v.perpx);
    EXPECT_EQ(v.perpysave, v.perpy);
    EXPECT_EQ(v.perpzsave, v.perpz);
    EXPECT_EQ(v.focusx, before.focusx + e.focus[0]);
    EXPECT_EQ(v.focusy, before.focusy + e.focus[1]);
    EXPECT_EQ(v.focusz, before.focusz + e.focus[2]);
    EXPECT_NEAR(v.magshown, before.magshown + e.mag, 1e-12);
    EXPECT_NEAR(v.mag, 10 * v.magshown, 1e-12);
    if (movesFocus(e)) {
      const double dir = e.focus[0] + e.focus[1] + e.focus[2] > 0 ? 1 : -1;
      EXPECT_EQ(v.focusdir, dir);
      EXPECT_EQ(v.movestep, dir * 50);
    }
    EXPECT_EQ(v.perpshowx, v.perpx + v.focusx);
    EXPECT_EQ(v.perpshowy, v.perpy + v.focusy);
    EXPECT_EQ(v.perpshowz, v.perpz + v.focusz);
    EXPECT_EQ(v.upready, 1);  // the repaint projected the up point again
    EXPECT_FALSE(s.t().rotleftbtn.visible);
    EXPECT_FALSE(s.t().rotrightbtn.visible);
    const std::string boxes = s.run(kSevenBoxes).out;
    const std::string expected = gp::numberText(1850 + e.eye[0] + e.focus[0]) + "\n" +
                                 gp::numberText(-1850 + e.eye[1] + e.focus[1]) + "\n" +
                                 gp::numberText(830 + e.eye[2] + e.focus[2]) + "\n" +
                                 gp::numberText(e.focus[0]) + "\n" + gp::numberText(e.focus[1]) +
                                 "\n" + gp::numberText(280 + e.focus[2]) + "\n" +
                                 (e.mag > 0   ? "0.057"
                                  : e.mag < 0 ? "0.055"
                                              : "0.056") +
                                 "\n";
    EXPECT_EQ(boxes, expected);
  }
}

// ---- Through the script driver, headless and through the Qt front end alike.

using gptest::ScriptCase;

std::vector<ScriptCase> scriptCases() {
  const std::string start = std::string(kTwoDefaults);
  const std::string pick = "click tarvel.incrementbtn\npick tarvel.incrementlist ";
  const std::string pickMag = "click tarvel.magincbtn\npick tarvel.magincbox ";
  return {
      // A focal step keeps the absolute eye: the relative eye moves the other way.
      {"FocalStepKeepsTheEye",
       start + pick + "\"50\"\nclick toolbox.focusxdec\n" + kSevenBoxes +
           "click toolbox.focusyinc\nclick toolbox.focuszinc\n" + kSevenBoxes,
       "1850\n-1850\n830\n-50\n0\n280\n0.056\n"
       "1850\n-1850\n830\n-50\n50\n330\n0.056\n"},
      // No pick, the blank item, and a pick: 100, 50 and 0.001 by default; the picked
      // increment once picked.
      {"DefaultStepsWithNoPickAndTheBlankItem",
       start + "click toolbox.perpzinc\nclick toolbox.focusyinc\nclick toolbox.magnifyup\n" +
           kSevenBoxes + pick + "\"500\"\n" + pickMag +
           "\".03\"\nclick toolbox.perpzinc\nclick toolbox.focusyinc\n"
           "click toolbox.magnifyup\n" +
           kSevenBoxes + pick + "\" \"\n" + pickMag +
           "\" \"\nclick toolbox.perpzdec\nclick toolbox.focusydec\nclick toolbox.magnifydown\n" +
           kSevenBoxes,
       "1850\n-1850\n930\n0\n50\n280\n0.057\n"
       "1850\n-1850\n1430\n0\n550\n280\n0.087\n"
       "1850\n-1850\n1330\n0\n500\n280\n0.086\n"},
      // The shifts and the quick-view boxes are not written: typed texts stay, and the
      // quick-view boxes keep what Default view copied into them.
      {"ShiftAndQuickViewBoxesNotWritten",
       start + "type tarvel.verttxt 99\ntype tarvel.horiztxt \"-12.5\"\n" +
           "click toolbox.perpzinc\nclick toolbox.focuszinc\nclick toolbox.focusxdec\n"
           "click toolbox.magnifyup\ntext tarvel.verttxt\ntext tarvel.horiztxt\n"
           "text easyviews.eperpxbox\ntext easyviews.eperpzbox\ntext easyviews.efocusxbox\n"
           "text easyviews.efocuszbox\n",
       "99\n-12.5\n1850\n830\n0\n280\n"},
      // Five characters for the eye and the focal point, six for the magnification.
      {"BoxesCutToFiveAndSix",
       "click tarvel.cventerbtn\nclick tarvel.shopfm\ntype tarvel.perptxtx 1234.56\n"
       "type tarvel.perptxty \"-1200.75\"\ntype tarvel.focustxtx 10.125\n"
       "type tarvel.magtxt 0.05678\nclick tarvel.cventerbtn\nclick toolbox.perpzinc\n" +
           std::string(kSevenBoxes),
       "1234.\n-1200\n930\n10.12\n0.1\n280\n0.0567\n"},
      // A focal value typed as "100.0" is shown as computed once a step has moved it.
      {"FocalStepShowsTheComputedValue",
       "click tarvel.shopfm\ntype tarvel.focustxtx 100.0\ntype tarvel.focustxty 100.0\n"
       "click tarvel.cventerbtn\nclick toolbox.focusxinc\ntext tarvel.focustxtx\n"
       "text tarvel.focustxty\nclick toolbox.focusydec\ntext tarvel.focustxty\n",
       "150\n100.0\n50\n"},
      // The arrows are hidden whichever of them the rotation controls showed.
      {"ArrowsHidden",
       "click tarvel.activateleftbtn\nclick tarvel.rotleftbtn\nvisible tarvel.rotleftbtn\n"
       "click toolbox.perpxinc\nvisible tarvel.rotleftbtn\nclick tarvel.activaterightbtn\n"
       "visible tarvel.rotrightbtn\nclick toolbox.magnifydown\nvisible tarvel.rotrightbtn\n"
       "visible tarvel.rotleftbtn\nclick tarvel.reactivateleftbtn\nvisible tarvel.rotleftbtn\n"
       "click toolbox.focuszinc\nvisible tarvel.rotleftbtn\nvisible tarvel.rotrightbtn\n",
       "1\n0\n1\n0\n0\n1\n0\n0\n"},
  };
}

class AxisStepScripts : public ::testing::TestWithParam<bool> {};

TEST_P(AxisStepScripts, BoxTexts) {
  std::vector<gptest::ScriptCase> cases = scriptCases();
  for (gptest::ScriptCase& c : cases) c.script = gptest::choosingToolGroups(c.script);
  gptest::expectScriptCases(cases, GetParam(), "--tools");
}

INSTANTIATE_TEST_SUITE_P(AxisSteps, AxisStepScripts, ::testing::Values(false, true),
                         gptest::frontEndName);

// A placed post stepped along every axis: the picture follows each step, and the front end
// shows the same canvas as the headless run.
TEST(AxisSteps, CanvasTheSameHeadlessAndInTheWindow) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  gptest::WorkDir dir;
  dir.copyShippedData();
  std::string script =
      "click tarvel.postbeambtn\nclick layoutgirder.postx192y208\ncanvas step0.bmp\n"
      "pick toolbox.toolgroup \"View steps along one axis\"\n";
  const char* const steps[] = {"perpxdec", "focusydec", "perpzinc", "focusxinc", "magnifyup"};
  int n = 0;
  for (const char* step : steps) {
    script +=
        std::string("click toolbox.") + step + "\ncanvas step" + std::to_string(++n) + ".bmp\n";
  }
  auto headless = gptest::runScript(dir, script, "--tools");
  ASSERT_EQ(headless.status, 0) << headless.err;
  std::vector<std::string> pictures;
  for (int i = 0; i <= n; ++i) pictures.push_back(dir.read("step" + std::to_string(i) + ".bmp"));
  for (int i = 1; i <= n; ++i) {
    ASSERT_FALSE(pictures[i].empty());
    EXPECT_NE(pictures[i], pictures[i - 1]) << steps[i - 1];
  }
  auto qt = gptest::runScript(dir, script, "--tools --qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  for (int i = 0; i <= n; ++i) {
    EXPECT_EQ(dir.read("step" + std::to_string(i) + ".bmp"), pictures[i]) << i;
  }
}

// ---- The repaints, recorded.

namespace {

using gptest::expectSameLines;
using gptest::paints;

// A view for SET: eye, focal point and magnification as typed; the shifts at their defaults.
struct View {
  double eye[3];
  double focus[3];
  double mag;
};

struct Recorded {
  gptest::Session s{{.tools = true}};
  // Records what `action` draws.
  template <class F>
  std::vector<std::vector<Line>> record(F&& action) {
    gp::RecordingCanvas rec;
    s.t().viewport.setTap(&rec);
    action();
    s.t().viewport.setTap(nullptr);
    return paints(rec);
  }
  // SET to `v`; a SET before it takes the one-time nudges of the first full paint.
  std::vector<std::vector<Line>> set(const View& v) {
    gp::Tarvel& t = s.t();
    t.cventerbtn.onClick();
    gp::forms::TextBox* boxes[] = {&t.perptxtx,  &t.perptxty,  &t.perptxtz, &t.focustxtx,
                                   &t.focustxty, &t.focustxtz, &t.magtxt};
    const double values[] = {v.eye[0],   v.eye[1],   v.eye[2], v.focus[0],
                             v.focus[1], v.focus[2], v.mag};
    for (int i = 0; i < 7; ++i) boxes[i]->text = gp::numberText(values[i]);
    return record([&] { t.cventerbtn.onClick(); });
  }
};

}  // namespace

// After SET the first step paints twice (the centring, then its own repaint) and the next
// step once; each leaves the wireframe of the view after the step, as SET draws that view.
// The second focal step moves the scene along its own axis instead of centring it again.
TEST(AxisSteps, FirstStepAfterAFullPaintDrawsTwiceAndBothDrawTheSteppedView) {
  const View start{{1500, -1200, 900}, {130, 70, 210}, 0.056};
  for (const Effect& e : effects()) {
    SCOPED_TRACE(e.name);
    Recorded stepped;
    stepped.set(start);
    EXPECT_EQ(stepped.s.p->view.centred, 0);
    const auto first = stepped.record([&] { e.run(*stepped.s.p); });
    const auto second = stepped.record([&] { e.run(*stepped.s.p); });
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(stepped.s.p->view.centred, 1);
    for (int k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      // The eye box shows the absolute eye, so a focal step leaves it where it was.
      View after = start;
      for (int a = 0; a < 3; ++a) {
        after.eye[a] += k * (e.eye[a] + e.focus[a]);
        after.focus[a] += k * e.focus[a];
      }
      after.mag += k * e.mag;
      Recorded direct;
      const auto set = direct.set(after);
      ASSERT_EQ(set.size(), 1u);
      expectSameLines(k == 1 ? first.back() : second.back(), set.back());
    }
  }
}
