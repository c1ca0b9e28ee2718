// The view panel: Default view, the steps and their increments, SET with its nudges and its
// refusal of bad text, the box texts with their cut lengths, and how often each repaints.
// The script cases run headless and through the Qt front end alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "paint_fixture.h"
#include "platform/canvas.h"
#include "program.h"
#include "render/render.h"
#include "script_cases.h"
#include "session.h"
#include "testutil.h"

namespace {

using gptest::kNineBoxes;

// Six reads of the eye and focus boxes in the easyviews window, run after kNineBoxes, so each
// expected output ends with six more lines that must copy the main window's eye and focus texts.
const char* const kQuickViewBoxes =
    "text easyviews.eperpxbox\ntext easyviews.eperpybox\ntext easyviews.eperpzbox\n"
    "text easyviews.efocusxbox\ntext easyviews.efocusybox\ntext easyviews.efocuszbox\n";

// Builds a script that clicks shopfm to show the boxes, then types each text into eye x, y, z and
// then focus x, y, z, in that order. A shorter list leaves the later boxes as they were. Each text
// is wrapped in double quotes, so blanks and empty texts reach the box as one argument.
std::string typeView(const std::vector<std::string>& six) {
  static const char* const boxes[] = {"perptxtx",  "perptxty",  "perptxtz",
                                      "focustxtx", "focustxty", "focustxtz"};
  std::string s = "click tarvel.shopfm\n";
  for (std::size_t i = 0; i < six.size(); ++i) {
    s += std::string("type tarvel.") + boxes[i] + " \"" + six[i] + "\"\n";
  }
  return s;
}

// Joins n copies of line; for n of zero or less the result is empty.
std::string repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

using gptest::ScriptCase;

// Each case holds a name, a script and the expected standard output. Every "text" command adds the
// box text as one line, and every "visible" command adds 0 or 1. The two exit cases expect no
// output, because the run ends before their "text" command.
std::vector<ScriptCase> scriptCases() {
  // Two Default view clicks, so that the steps after them start from the view that the second
  // click shows (eye 1850, -1850, 830 and focus 0, 0, 280) and not from the first click's texts.
  const std::string twoDefaults = "click tarvel.defaultviewbtn\nclick tarvel.defaultviewbtn\n";
  // The first case shows that the first Default view writes eye x "1850.", eye y "-1849" and focus
  // x and y "0.1". The second click writes 1850, -1850, 0 and 0. Magnification 0.056 and shifts
  // 170 and -270 read the same both times.
  return {
      {"DefaultViewFirstAndSecond",
       std::string("click tarvel.defaultviewbtn\n") + kNineBoxes +
           "click tarvel.defaultviewbtn\n" + kNineBoxes + kQuickViewBoxes,
       "1850.\n-1849\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n"
       "1850\n-1850\n830\n0\n0\n280\n0.056\n170\n-270\n"
       "1850\n-1850\n830\n0\n0\n280\n"},
      // Steps and load paints before it leave Default view the first full redraw.
      {"DefaultViewFirstAfterStepsAndLoadPaints",
       std::string("click tarvel.vertperpplusbtn\nclick tarvel.magplusbtn\nclick tarvel.groupbtn\n"
                   "click tarvel.vertfocusminusbtn\nclick tarvel.defaultviewbtn\n") +
           kNineBoxes,
       "1850.\n-1849\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n"},
      {"StartUpBoxesHiddenThenShown",
       std::string("visible tarvel.perptxtx\nvisible tarvel.shopfm\nclick tarvel.shopfm\n"
                   "visible tarvel.perptxtx\nvisible tarvel.hidpfm\nvisible tarvel.shopfm\n") +
           kNineBoxes,
       "0\n1\n1\n1\n0\n1850\n-1850\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n"},
      {"SetZeroEyeAndFocus",
       typeView({"0", "0", "1000", "0", "0", "0"}) + "click tarvel.cventerbtn\n" + kNineBoxes +
           kQuickViewBoxes,
       "0.099\n0.1\n1000\n0.1\n0.1\n0.1\n0.056\n170\n-270\n"
       "0.099\n0.1\n1000\n0.1\n0.1\n0.1\n"},
      {"SetComparesTypedTextsAsTexts",
       typeView({"100", "200", "50", "100.0", "200", "50"}) + "click tarvel.cventerbtn\n" +
           kNineBoxes,
       "99.8\n199.8\n50\n100.0\n200\n50\n0.056\n170\n-270\n"},
      {"SetEqualTextsNudgeTheEye",
       typeView({"100", "200", "50", "100", "200", "50"}) + "click tarvel.cventerbtn\n" +
           kNineBoxes,
       "99.7\n199.8\n50\n100\n200\n50\n0.056\n170\n-270\n"},
      // The nudges that compare x with z, and the quotients over z; after a first SET, so
      // that the paint applies none of its own. Equal x and z nudge the eye before the zero
      // eye y is raised, so the x over y quotients then differ.
      {"SetSameXAndZNudgesTheEyeX",
       "click tarvel.cventerbtn\n" + typeView({"5", "0", "9", "5", "0.1", "9"}) +
           "click tarvel.cventerbtn\n" + kNineBoxes,
       "4.99\n0.099\n9\n5\n0.1\n9\n0.056\n170\n-270\n"},
      {"SetEqualQuotientsXOverZ",
       "click tarvel.cventerbtn\n" + typeView({"300", "7", "100", "30", "5", "10"}) +
           "click tarvel.cventerbtn\n" + kNineBoxes,
       "299.4\n7\n100\n30\n5\n10\n0.056\n170\n-270\n"},
      {"SetEqualQuotientsYOverZ",
       "click tarvel.cventerbtn\n" + typeView({"3", "200", "100", "5", "20", "10"}) +
           "click tarvel.cventerbtn\n" + kNineBoxes,
       "3\n199.8\n100\n5\n20\n10\n0.056\n170\n-270\n"},
      {"SetCutsShiftsToFourAndReadsTheBoxBack",
       "type tarvel.verttxt -1000\ntype tarvel.horiztxt 12345\nclick tarvel.cventerbtn\n"
       "text tarvel.verttxt\ntext tarvel.horiztxt\nclick tarvel.cventerbtn\n"
       "click tarvel.vertinc\ntext tarvel.verttxt\nclick tarvel.horizinc\ntext tarvel.horiztxt\n",
       "-100\n1234\n-50\n1284\n"},
      {"ShiftStepAfterSetReadsTheTypedValue",
       "type tarvel.verttxt -1000\nclick tarvel.cventerbtn\ntext tarvel.verttxt\n"
       "click tarvel.vertinc\ntext tarvel.verttxt\n",
       "-100\n"
       "-950\n"},
      {"PaintAfterSetShowsTheShiftCutToFive",
       "type tarvel.verttxt -1000\nclick tarvel.cventerbtn\nclick tarvel.groupbtn\n"
       "text tarvel.verttxt\n",
       "-1000\n"},
      {"ShiftTextCutBeforeTheStep",
       "type tarvel.verttxt 170.01\nclick tarvel.cventerbtn\ntext tarvel.verttxt\n"
       "click tarvel.incrementbtn\npick tarvel.incrementlist \".01 \"\n" +
           repeat("click tarvel.vertinc\n", 10) + "text tarvel.verttxt\n",
       "170.\n170.0\n"},
      {"ShiftSteps",
       twoDefaults +
           "click tarvel.vertinc\ntext tarvel.verttxt\nclick tarvel.horizdec\n"
           "text tarvel.horiztxt\nclick tarvel.incrementbtn\npick tarvel.incrementlist \"1\"\n"
           "click tarvel.vertdec\ntext tarvel.verttxt\nclick tarvel.horizinc\n"
           "text tarvel.horiztxt\nclick tarvel.incrementbtn\npick tarvel.incrementlist \" \"\n"
           "click tarvel.vertdec\ntext tarvel.verttxt\n",
       "220\n-320\n219\n-319\n169\n"},
      {"VerticalPerspectiveIncrements",
       twoDefaults +
           "click tarvel.vertperpplusbtn\ntext tarvel.perptxtz\ntext easyviews.eperpzbox\n"
           "click tarvel.incrementbtn\npick tarvel.incrementlist \".01 \"\n"
           "visible tarvel.incrementlist\nclick tarvel.vertperpplusbtn\ntext tarvel.perptxtz\n"
           "click tarvel.vertperpplusbtn\ntext tarvel.perptxtz\n"
           "click tarvel.incrementbtn\npick tarvel.incrementlist \" \"\n"
           "click tarvel.vertperpplusbtn\ntext tarvel.perptxtz\n"
           "click tarvel.vertperpminusbtn\ntext tarvel.perptxtz\ntext tarvel.perptxtx\n",
       "930\n930\n0\n930.0\n930.0\n1030.\n930.0\n1850\n"},
      {"VerticalFocusKeepsTheEyeHeight",
       twoDefaults +
           "click tarvel.vertfocusminusbtn\ntext tarvel.focustxtz\ntext tarvel.perptxtz\n"
           "text easyviews.efocuszbox\nclick tarvel.incrementbtn\n"
           "pick tarvel.incrementlist \".01 \"\nclick tarvel.vertfocusplusbtn\n"
           "text tarvel.focustxtz\ntext tarvel.perptxtz\ntext easyviews.efocuszbox\n"
           "click tarvel.incrementbtn\npick tarvel.incrementlist \"500\"\n"
           "click tarvel.vertfocusplusbtn\ntext tarvel.focustxtz\ntext tarvel.perptxtz\n"
           "click tarvel.incrementbtn\npick tarvel.incrementlist \" \"\n"
           "click tarvel.vertfocusminusbtn\ntext tarvel.focustxtz\ntext tarvel.perptxtz\n",
       "230\n830\n230\n230.0\n830\n230.0\n730.0\n830\n680.0\n830\n"},
      // A focal height typed with a trailing zero shows as typed only until a step computes it.
      {"FocusStepShowsTheComputedValue",
       "click tarvel.shopfm\ntype tarvel.focustxtz 280.0\nclick tarvel.cventerbtn\n"
       "text tarvel.focustxtz\nclick tarvel.vertfocusminusbtn\ntext tarvel.focustxtz\n"
       "click tarvel.vertfocusplusbtn\ntext tarvel.focustxtz\ntext easyviews.efocuszbox\n",
       "280.0\n230\n280\n280\n"},
      // A later full paint writes the focal point and the shifts as they were typed.
      {"LoadPaintShowsTypedFocusAndShift",
       "click tarvel.shopfm\ntype tarvel.focustxtz 280.0\ntype tarvel.verttxt 170.0\n"
       "click tarvel.cventerbtn\nclick tarvel.groupbtn\ntext tarvel.focustxtz\n"
       "text tarvel.verttxt\n",
       "280.0\n170.0\n"},
      {"MagnificationSteps",
       twoDefaults +
           "click tarvel.magplusbtn\ntext tarvel.magtxt\nclick tarvel.magincbtn\n"
           "pick tarvel.magincbox \".01\"\nvisible tarvel.magincbox\nclick tarvel.magplusbtn\n"
           "text tarvel.magtxt\nclick tarvel.magminusbtn\nclick tarvel.magminusbtn\n"
           "text tarvel.magtxt\ntext tarvel.perptxtz\ntext tarvel.verttxt\n"
           "click tarvel.magincbtn\npick tarvel.magincbox \" \"\nclick tarvel.magplusbtn\n"
           "text tarvel.magtxt\n",
       "0.057\n0\n0.067\n0.047\n830\n170\n0.048\n"},
      // A magnification of more digits than the boxes keep: five characters after SET, six
      // after a step.
      {"MagnificationCutAfterSetAndSteps",
       "click tarvel.shopfm\ntype tarvel.magtxt 0.05678\nclick tarvel.cventerbtn\n"
       "text tarvel.magtxt\nclick tarvel.vertperpplusbtn\ntext tarvel.magtxt\n"
       "click tarvel.vertfocusplusbtn\ntext tarvel.magtxt\nclick tarvel.magplusbtn\n"
       "text tarvel.magtxt\n",
       "0.056\n0.0567\n0.0567\n0.0577\n"},
      {"ExitEndsTheRun",
       "click tarvel.exitbtn\ntext tarvel.magtxt\n", ""},
      {"ClosingTheMainWindowEndsTheRun",
       "close tarvel\ntext tarvel.magtxt\n", ""},
  };
}

// The bool parameter picks one of the two front ends the cases run through.
class ViewScripts : public ::testing::TestWithParam<bool> {};

// Runs every script case through the front end this instance chose and checks each output.
TEST_P(ViewScripts, BoxTexts) { gptest::expectScriptCases(scriptCases(), GetParam()); }

// Runs the suite once for each front end, with frontEndName naming each instance.
INSTANTIATE_TEST_SUITE_P(MainWindow, ViewScripts, ::testing::Values(false, true),
                         gptest::frontEndName);

// SET with a box that holds no number: refused and reported, nothing changed.
TEST(ViewScriptsRefusal, SetRefusesTextThatIsNoNumber) {
  // Gives the box to type into, the bad text, and the phrase that standard error must contain for
  // that box.
  struct Case {
    const char* box;
    const char* text;
    const char* said;  // the box in the user's words
  };
  // The texts cover an empty box, a lone sign, a lone point, a trailing letter, an inner blank, a
  // single blank and plain letters.
  for (const Case& c : std::vector<Case>{{"perptxtx", "", "the eye x box"},
                                         {"perptxty", "-", "the eye y box"},
                                         {"focustxtz", ".", "the focus z box"},
                                         {"magtxt", "0.05x", "the magnification box"},
                                         {"verttxt", "1 7", "the vertical shift box"},
                                         {"horiztxt", " ", "the horizontal shift box"},
                                         {"focustxtx", "abc", "the focus x box"}}) {
    // Tags any failure below with the box and the text, because every case shares the same
    // assertions.
    SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
    // Each case gets its own work folder with the shipped data, so no case sees what an earlier
    // case left behind.
    gptest::WorkDir dir;
    dir.copyShippedData();
    // Shows the boxes and takes one Default view, then saves the canvas before and after typing
    // the bad text and clicking SET. It ends by reading the nine boxes and the six easyviews
    // boxes.
    std::string script = std::string("click tarvel.shopfm\nclick tarvel.defaultviewbtn\n") +
                         "canvas before.bmp\ntype tarvel." + c.box + " \"" + c.text + "\"\n" +
                         "click tarvel.cventerbtn\ncanvas after.bmp\n" + kNineBoxes +
                         kQuickViewBoxes;
    gptest::ScriptResult r = gptest::runScript(dir, script);
    // A refusal still ends the run with status 0. Standard error must carry both "error:" and the
    // box named in the user's words.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("error:"), std::string::npos);
    EXPECT_NE(r.err.find(c.said), std::string::npos);
    // These are the nine box texts that the first Default view writes, in the order of names
    // below.
    std::string boxes = "1850.\n-1849\n830\n0.1\n0.1\n280\n0.056\n170\n-270\n";
    std::string expected;
    std::size_t row = 0;
    static const char* const names[] = {"perptxtx",  "perptxty", "perptxtz",
                                        "focustxtx", "focustxty", "focustxtz",
                                        "magtxt",    "verttxt",  "horiztxt"};
    // Copies each row of boxes but puts the typed text in the row named by c.box. For magtxt, the
    // seventh line becomes "0.05x". Because boxes ends in a newline, start reaches boxes.size()
    // right after the ninth row.
    for (std::size_t start = 0; start < boxes.size(); ++row) {
      std::size_t end = boxes.find('\n', start);
      expected += (std::string(names[row]) == c.box ? std::string(c.text)
                                                     : boxes.substr(start, end - start)) +
                  "\n";
      start = end + 1;
    }
    // The easyviews boxes must still show the first Default view, so the refused SET copied
    // nothing over.
    expected += "1850.\n-1849\n830\n0.1\n0.1\n280\n";
    EXPECT_EQ(r.out, expected);
    // The canvas must be unchanged by the refused SET. The non-empty check keeps two missing files
    // from passing as equal.
    EXPECT_EQ(dir.read("before.bmp"), dir.read("after.bmp"));
    EXPECT_FALSE(dir.read("after.bmp").empty());
  }
}

// ---- Headless detail: the repaints and the scene frame.

using gptest::expectSameLines;
using gptest::paints;

// Gives each test a started program in its own work folder. Start-up must have reported no
// message.
struct Started {
  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p;
  gp::RecordingCanvas rec;
  Started() {
    dir.copyShippedData();
    p = gptest::makeProgram(dir);
    p->start();
    EXPECT_TRUE(p->report.messages().empty());
  }
  gp::Tarvel& t() { return p->tarvel(); }
  // Records what `action` draws.
  template <class F>
  gp::RecordingCanvas record(F&& action) {
    gp::RecordingCanvas r;
    t().viewport.setTap(&r);
    action();
    t().viewport.setTap(nullptr);
    return r;
  }
  // Writes nine texts into eye x, y, z, focus x, y, z, magnification, vertical shift and
  // horizontal shift, in that order, then clicks SET. nine must hold at least nine entries.
  void set(const std::vector<std::string>& nine) {
    gp::forms::TextBox* boxes[] = {&t().perptxtx,  &t().perptxty,  &t().perptxtz,
                                   &t().focustxtx, &t().focustxty, &t().focustxtz,
                                   &t().magtxt,    &t().verttxt,   &t().horiztxt};
    for (std::size_t i = 0; i < 9; ++i) boxes[i]->text = nine[i];
    t().cventerbtn.onClick();
  }
};

// The steps run in order on one program, so each row's paint count depends on the rows before it.
// Default view paints four times. The first step after each SET paints twice and later steps once.
// SET leaves centred at 0 and any step leaves it at 1.
TEST(ViewPanel, HowOftenEachClickPaints) {
  Started s;
  struct Step {
    const char* name;
    gp::forms::Control* button;
    std::size_t paints;
    double centredAfter;
  };
  gp::Tarvel& t = s.t();
  for (const Step& step : std::vector<Step>{
           {"Default view", &t.defaultviewbtn, 4, 1},
           {"a step after Default view", &t.vertperpplusbtn, 1, 1},
           {"SET", &t.cventerbtn, 1, 0},
           {"the first step after SET", &t.magplusbtn, 2, 1},
           {"the next step", &t.horizinc, 1, 1},
           {"SET again", &t.cventerbtn, 1, 0},
           {"the first vertical focus step after SET", &t.vertfocusplusbtn, 2, 1},
           {"the next vertical focus step", &t.vertfocusminusbtn, 1, 1},
       }) {
    SCOPED_TRACE(step.name);
    // Records only this click's drawing, so the count covers one button's paints.
    gp::RecordingCanvas rec = s.record([&] { step.button->onClick(); });
    EXPECT_EQ(paints(rec).size(), step.paints);
    // centred is compared exactly, so it must hold exactly 0 or 1 after each click.
    EXPECT_EQ(s.p->view.centred, step.centredAfter);
  }
}

// Default view puts the rotation back on its first side and hides the rotation arrows.
TEST(ViewPanel, DefaultViewResetsTheRotationSide) {
  // Starts from rotation side 3 with both rotation arrows shown, so the reset and the hiding can
  // be seen.
  Started s;
  s.p->view.rotside = 3;
  s.t().rotleftbtn.visible = true;
  s.t().rotrightbtn.visible = true;
  s.t().defaultviewbtn.onClick();
  EXPECT_EQ(s.p->view.rotside, 1);
  EXPECT_FALSE(s.t().rotleftbtn.visible);
  EXPECT_FALSE(s.t().rotrightbtn.visible);
}

// The first vertical focus step after a full paint centres the scene on the new focal point
// and must not move it a second time: it draws what later steps draw for the same view, and
// what SET draws for that view.
TEST(ViewPanel, FirstVerticalFocusStepDrawsTheViewAfterTheStep) {
  // SET with focus z 200, then one focus step up, which paints twice. A step down and a step up
  // again bring back the same view with a single paint. The last run of both must match. The
  // default step of 50 makes focus z 250, and eye z stays 900.
  Started a;
  a.set({"1500", "-1200", "900", "100", "50", "200", "0.056", "170", "-270"});
  auto first = paints(a.record([&] { a.t().vertfocusplusbtn.onClick(); }));
  a.t().vertfocusminusbtn.onClick();
  auto third = paints(a.record([&] { a.t().vertfocusplusbtn.onClick(); }));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(third.size(), 1u);
  expectSameLines(first.back(), third.back());
  EXPECT_EQ(a.t().focustxtz.text, "250");
  EXPECT_EQ(a.t().perptxtz.text, "900");

  // A second program is SET straight to focus z 250. An eye step up and back down returns eye z to
  // 900, and that repaint must match the first program's final picture.
  Started b;
  b.set({"1500", "-1200", "900", "100", "50", "250", "0.056", "170", "-270"});
  auto direct = paints(b.record([&] { b.t().vertperpplusbtn.onClick(); }));
  auto back = paints(b.record([&] { b.t().vertperpminusbtn.onClick(); }));
  ASSERT_EQ(back.size(), 1u);
  expectSameLines(first.back(), back.back());
}

// After Clear screen a step repaints only what the scene store holds: the last start group.
TEST(ViewPanel, ClearScreenThenAStepRepaintsTheLastGroupOnly) {
  // Both programs are started by the fixture. startUp records a third program's whole start-up
  // from before start() runs. That program and its folder go away at the end of the block, and
  // only the recording is kept.
  Started cleared;
  Started plain;
  gp::RecordingCanvas startUp;
  {
    gptest::WorkDir dir;
    dir.copyShippedData();
    auto p = gptest::makeProgram(dir);
    p->tarvel().viewport.setTap(&startUp);
    p->start();
  }
  // After Clear screen, one eye step paints twice. Its last run must be shorter than everything
  // start-up drew, and its length must equal the sum of grpn for groups 1 to 10.
  cleared.t().fillscreen.onClick();
  auto afterClear = paints(cleared.record([&] { cleared.t().vertperpplusbtn.onClick(); }));
  plain.t().vertperpplusbtn.onClick();
  ASSERT_EQ(afterClear.size(), 2u);
  std::size_t startUpWires = 0;
  for (const auto& run : paints(startUp)) startUpWires += run.size();
  EXPECT_LT(afterClear.back().size(), startUpWires);
  double storeLines = 0;
  for (int g = 1; g <= 10; ++g) storeLines += cleared.p->scene.grpn[g];
  EXPECT_EQ(static_cast<double>(afterClear.back().size()), storeLines);
  // From column and row 2 onward, the cleared program's picture must match that of a program that
  // took the same step without clearing.
  const gp::Framebuffer& x = cleared.t().viewport.image;
  const gp::Framebuffer& y = plain.t().viewport.image;
  for (int row = 2; row < x.height(); ++row) {
    for (int col = 2; col < x.width(); ++col) {
      ASSERT_EQ(x.pixel(col, row), y.pixel(col, row)) << col << "," << row;
    }
  }
}

// A refused SET changes neither the view state, nor the scene's working points, nor the
// picture, nor any box.
TEST(ViewPanel, RefusedSetChangesNothing) {
  // The magnification step leaves the program centred and past its first full paint. The view, the
  // working points and the pixels are saved before the eye z box is emptied.
  Started s;
  s.t().magplusbtn.onClick();  // leaves the scene centred and the state mid-run
  const gp::ViewState view = s.p->view;
  const std::vector<double> zw = s.p->scene.zw;
  const gp::Framebuffer::Pixels pixels = s.t().viewport.image.pixels();
  s.t().perptxtz.text = "";
  const std::string magText = s.t().magtxt.text;
  // The refused SET must draw no line and report exactly one message. Every saved value must stay
  // the same, and the emptied box must keep its empty text.
  auto rec = s.record([&] { s.t().cventerbtn.onClick(); });
  EXPECT_TRUE(rec.lines.empty());
  ASSERT_EQ(s.p->report.messages().size(), 1u);
  EXPECT_EQ(s.p->view.perpx, view.perpx);
  EXPECT_EQ(s.p->view.perpz, view.perpz);
  EXPECT_EQ(s.p->view.focusz, view.focusz);
  EXPECT_EQ(s.p->view.mag, view.mag);
  EXPECT_EQ(s.p->view.relflag, view.relflag);
  EXPECT_EQ(s.p->view.centred, view.centred);
  EXPECT_EQ(s.p->scene.zw, zw);
  EXPECT_EQ(s.t().viewport.image.pixels(), pixels);
  EXPECT_EQ(s.t().magtxt.text, magText);
  EXPECT_EQ(s.t().perptxtz.text, "");
}

}  // namespace
