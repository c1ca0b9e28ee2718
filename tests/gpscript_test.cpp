// The script driver: its commands against the program, in-process and as the gpscript tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/layoutroof.h"
#include "mainwindow/tarvel.h"
#include "script.h"
#include "testutil.h"

namespace {

struct Run {
  int status;
  std::string out, err;
};

// Runs `script` in-process on a started program (reports kept, not printed).
Run runIn(gp::Program& p, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  gpscript::HeadlessActions actions;
  int status = gpscript::runScript(p, in, actions, out, err);
  return {status, out.str(), err.str()};
}

// Makes the program in the work folder and runs its start inside forms::runHandler, the way an
// event handler is run; the in-process tests rely on what start leaves behind, such as floor's
// text "1" and a report of the missing start file.
std::unique_ptr<gp::Program> started(const gptest::WorkDir& dir) {
  auto p = gptest::makeProgram(dir);
  gp::forms::runHandler(*p, [&] { p->start(); });
  return p;
}

// The increment list as the load handler fills it, shown, with a pick that hides it again.
void openIncrementList(gp::Program& p) {
  // Clearing first makes the items exactly these ten, in this order, so ".01 " is at index 8.
  // Items keep their blanks: a pick must name ".01 " with its trailing blank, and " " is an item
  // of its own. The click handler hides the list, so a second pick finds it not shown.
  auto& list = p.tarvel().incrementlist;
  list.clear();
  for (const char* item : {"500", "300", "100", "50", "10", "5", "1", ".1", ".01 ", " "}) {
    list.addItem(item);
  }
  list.visible = true;
  list.onClick = [&list] { list.visible = false; };
}

// Reads four bytes from `at` as a little-endian number. The loop starts at the highest byte and
// shifts earlier bytes up by 8, so bytes 01 02 00 00 give 0x0201 = 513. The cast through unsigned
// char keeps bytes above 127 from sign-extending. The caller keeps at + 4 within the string.
std::uint32_t le32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The big-endian counterpart, first byte most significant, as PNG stores its header numbers: 00 00
// 03 FE gives 1022.
std::uint32_t be32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

// Each query prints one line: visible as 1 or 0, and text as it stands, leading blanks included;
// easyviews, never opened, reads 0.
TEST(Gpscript, ReadsTheMainWindow) {
  gptest::WorkDir dir;
  auto r = gptest::runScript(dir,
                             "caption tarvel\n"
                             "visible tarvel\n"
                             "visible tarvel.hidpfm\n"
                             "visible tarvel.shopfm\n"
                             "text tarvel.shopfm\n"
                             "text tarvel.bmplabel\n"
                             "visible easyviews\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Tesmor Girder and Panel\n1\n0\n1\nshow       perp foc mag\n       filename.bmp\n0\n");
}

// Quoted, " 12 " keeps both blanks; unquoted, the blanks around -5 are dropped; "" types empty
// text, printed as an empty line.
TEST(Gpscript, TypedTextUnquotedIsTrimmedQuotedIsVerbatim) {
  gptest::WorkDir dir;
  auto r = gptest::runScript(dir,
                             "type tarvel.verttxt \" 12 \"\n"
                             "text tarvel.verttxt\n"
                             "type tarvel.horiztxt   -5  \n"
                             "text tarvel.horiztxt\n"
                             "type tarvel.horiztxt \"\"\n"
                             "text tarvel.horiztxt\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 12 \n-5\n\n");
}

// Without a control, canvas writes the drawing area; with one, that picture box. In a BMP, offsets
// 18 and 22 hold width and height and offset 28 the bits per pixel. Reading the file back through
// readBmp checks that it is whole, not only its header.
TEST(Gpscript, CanvasWritesTheDrawingAreaAsBmp) {
  gptest::WorkDir dir;
  auto r = gptest::runScript(dir, "canvas pic.bmp\ncanvas strip.bmp tarvel.progressbar\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string bmp = dir.read("pic.bmp");
  // 54 bytes are the file header and the information header, so the reads at 18, 22 and 28 stay
  // inside the string.
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le32(bmp, 18), 897u);
  EXPECT_EQ(le32(bmp, 22), 581u);
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
  gp::BmpResult back = gp::readBmp(dir.path("pic.bmp"));
  ASSERT_TRUE(back.image) << back.error;
  EXPECT_EQ(back.image->width(), 897);
  EXPECT_EQ(back.image->height(), 581);
  std::string strip = dir.read("strip.bmp");
  ASSERT_GE(strip.size(), 54u);
  EXPECT_EQ(le32(strip, 18), 17u);
  EXPECT_EQ(le32(strip, 22), 705u);
}

// Closing the main window ends the run at once: the caption and the unknown command after it never
// run, and the status stays 0.
TEST(Gpscript, ClosingTheMainWindowEndsTheRunWithStatusZero) {
  gptest::WorkDir dir;
  auto r = gptest::runScript(dir, "close tarvel\ncaption tarvel\nfrobnicate\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(Gpscript, RefusesWhatAUserCouldNotDo) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate tarvel\n", "unknown command frobnicate"},
      {"click tarvel.nosuch\n", "unknown control tarvel.nosuch"},
      {"caption nosuch\n", "unknown window nosuch"},
      {"text tarvel\n", "expected WINDOW.CONTROL"},
      {"click tarvel.hidpfm\n", "tarvel.hidpfm is not shown"},
      {"type tarvel.shopfm x\n", "takes no typing"},
      {"pick tarvel.shopfm x\n", "is not a list"},
      {"items tarvel.viewport\n", "is not a list"},
      {"click tarvel.Shape1\n", "cannot click tarvel.Shape1"},
      {"close easyviews\n", "window easyviews is not shown"},
      {"shot tarvel x.png\n", "--qt"},
      {"shot layoutroof x.png\n", "window layoutroof is not shown"},
      {"controls tarvel.viewport\n", "unknown window tarvel.viewport"},
      {"pixel 1 x\n", "not a whole number"},
      {"pixel 1 1 tarvel.shopfm\n", "is not a picture box"},
      {"caption tarvel extra\n", "unexpected text"},
      {"type tarvel.verttxt \"12\n", "unterminated"},
  };
  gptest::WorkDir dir;
  for (const Case& c : cases) {
    // The refused line ends the script: the line after it never runs.
    auto r = gptest::runScript(dir, std::string("caption tarvel\n") + c.script + "caption tarvel\n");
    // kRefused marks an action a user could not take, kept apart from status 1, which a failed
    // file write gives.
    EXPECT_EQ(r.status, gpscript::kRefused) << c.script;
    EXPECT_EQ(r.out, "Tesmor Girder and Panel\n") << c.script;
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << c.script << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
  }
}

// A picture that cannot be written ends the script with status 1, not as a refused action.
TEST(Gpscript, AFileThatCannotBeWrittenEndsWithStatusOne) {
  struct Case {
    const char* command;
    const char* options;
  };
  const Case cases[] = {
      {"canvas nofolder/x.bmp\n", ""},
      {"canvas nofolder/x.bmp\n", "--qt"},
      {"shot tarvel nofolder/x.png\n", "--qt"},
  };
  gptest::WorkDir dir;
  // An overwrite flag of 0 keeps any QT_QPA_PLATFORM already set; otherwise Qt runs on its
  // offscreen platform, with no display needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + c.options);
    // A missing folder, headless and through Qt, for canvas and for shot. The caption after the
    // write must print nothing, so out stays empty.
    auto r = gptest::runScript(dir, std::string(c.command) + "caption tarvel\n", c.options);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 1: cannot write"), std::string::npos) << r.err;
  }
}

TEST(Gpscript, ReadsTheScriptFromStandardInputWhenNoFileIsGiven) {
  gptest::WorkDir dir;
  dir.write("in.txt", "caption tarvel\n");
  // GP_GPSCRIPT names the built tool, run through the shell with no script file, so the script
  // reaches it on standard input and its output is redirected to out.txt. Each path is in single
  // quotes, so blanks in the work folder survive the shell.
  std::string cmd = std::string("'") + GP_GPSCRIPT + "' --dir '" + dir.root().string() + "' < '" +
                    dir.path("in.txt").string() + "' > '" + dir.path("out.txt").string() + "'";
  // system gives 0 only when the shell, and so the tool, exits with status 0.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(dir.read("out.txt"), "Tesmor Girder and Panel\n");
}

// The same lines headless and through Qt must give the same status and output. hidpfm reads 0, so
// the last click is refused, after the earlier lines have printed; pixel 3 4 reads white.
TEST(Gpscript, SameScriptThroughTheQtFrontEnd) {
  gptest::WorkDir dir;
  const std::string script =
      "caption tarvel\n"
      "visible tarvel.hidpfm\n"
      "type tarvel.verttxt \" 12 \"\n"
      "text tarvel.verttxt\n"
      "pixel 3 4\n"
      "click tarvel.hidpfm\n";
  auto headless = gptest::runScript(dir, script);
  auto qt = gptest::runScript(dir, script, "--qt");
  EXPECT_EQ(headless.status, gpscript::kRefused);
  EXPECT_EQ(qt.status, headless.status) << qt.err;
  EXPECT_EQ(qt.out, headless.out);
  EXPECT_EQ(qt.out, "Tesmor Girder and Panel\n0\n 12 \n255 255 255\n");

  // A PNG starts with one byte and then "PNG"; bytes 16 and 20 are the width and height of its
  // header chunk, big-endian. A shot is of window tarvel, so its size is not the canvas's 897 by
  // 581.
  auto shot = gptest::runScript(dir, "shot tarvel main.png\nclose tarvel\ncaption tarvel\n", "--qt");
  EXPECT_EQ(shot.status, 0) << shot.err;
  EXPECT_EQ(shot.out, "");
  std::string png = dir.read("main.png");
  // 24 bytes cover the reads up to byte 23.
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(be32(png, 16), 1022u);
  EXPECT_EQ(be32(png, 20), 707u);
}

// A shot is of what the user sees: a window not shown is refused, and no picture is written.
TEST(Gpscript, AShotOfAWindowNotShownIsRefused) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  // In the second script the shot comes after two clicks; whichever line is refused, the error
  // carries "is not shown".
  for (const char* script : {"shot layoutroof roof.png\n",
                             "click tarvel.fastchange\nclick easyviews.easysetbtn\n"
                             "shot easyviews views.png\n"}) {
    SCOPED_TRACE(script);
    auto r = gptest::runScript(dir, script, "--qt");
    EXPECT_EQ(r.status, gpscript::kRefused);
    EXPECT_NE(r.err.find("is not shown"), std::string::npos) << r.err;
  }
  // A refused shot writes no file at all.
  EXPECT_FALSE(dir.exists("roof.png"));
  EXPECT_FALSE(dir.exists("views.png"));
  // Shown, it is taken.
  auto shown = gptest::runScript(dir, "click tarvel.roofbtn\nshot layoutroof roof.png\n", "--qt");
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_TRUE(dir.exists("roof.png"));
}

// Each control of a window on a line of its own: name, kind, caption or text (a list: its
// selected item) in quotes with line breaks as \n, and whether it is shown; alike headless and
// through the widgets.
TEST(Gpscript, ControlsListsAWindowsControls) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::string script =
      "controls layoutroof\nclick tarvel.shopfm\nclick tarvel.incrementbtn\n"
      "pick tarvel.incrementlist .1\n"
      "controls tarvel\n";
  auto headless = gptest::runScript(dir, script);
  ASSERT_EQ(headless.status, 0) << headless.err;
  // Headless output and output through the widgets are compared whole.
  auto qt = gptest::runScript(dir, script, "--qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  EXPECT_EQ(qt.out, headless.out);

  std::vector<std::string> lines;
  std::istringstream in(headless.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The roof window: two labels, six lines, 35 buttons; then the main window's controls.
  ASSERT_GT(lines.size(), 43u);
  EXPECT_EQ(lines[0], "Label1 label \"Y\" shown");
  EXPECT_EQ(lines[2], "Line1 line \"\" shown");
  EXPECT_EQ(lines[8], "roofx0y0 button \"\" shown");
  EXPECT_EQ(lines[42], "roofx768y1152 button \"\" shown");
  // Each expected line is looked for anywhere, so the order of the main window's controls is not
  // pinned. After the clicks shopfm is hidden and hidpfm shown; the increment list shows its
  // selected item ".1" and is hidden by its own pick.
  for (const char* expected : {
           "viewport picturebox \"\" shown",
           "floor textbox \"1\" shown",
           "shopfm button \"show       perp foc mag\" hidden",
           "hidpfm button \"  hide         pfm\" shown",
           "perptxtx textbox \"1850\" shown",
           "incrementlist listbox \".1\" hidden",
           "floorlist listbox \"\" hidden",
           "Shape1 frame \"\" shown",
       }) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
  // rfind with position 0 only matches at the start, so this is a starts-with test.
  const auto hint = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("autohintbox textbox \" The idea", 0) == 0;
  });
  ASSERT_NE(hint, lines.end());
  // The hint's line break is printed as backslash n, written doubled in the C++ literal.
  EXPECT_NE(hint->find("same floor for \\n combining"), std::string::npos) << *hint;
  // The last 8 characters are the closing quote, a blank and "hidden".
  EXPECT_EQ(hint->substr(hint->size() - 8), "\" hidden");
}

// In-process: the driver on a program whose controls a test sets up.

TEST(GpscriptRunner, PickSelectsTheItemAndRunsThePick) {
  gptest::WorkDir dir;
  auto p = started(dir);
  openIncrementList(*p);
  auto r = runIn(*p,
                 "pick tarvel.incrementlist \".01 \"\n"
                 "visible tarvel.incrementlist\n"
                 "items tarvel.incrementlist\n"
                 "text tarvel.incrementlist\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(p->tarvel().incrementlist.listIndex, 8);
  // items prints each item in quotes and marks the selected one with a leading *; text prints the
  // selected item; visible reads 0, as the pick's handler hid the list.
  EXPECT_EQ(r.out,
            "0\n\"500\"\n\"300\"\n\"100\"\n\"50\"\n\"10\"\n\"5\"\n\"1\"\n\".1\"\n*\".01 \"\n\" \"\n"
            ".01 \n");
}

TEST(GpscriptRunner, RefusesPicksAUserCouldNotMake) {
  struct Case {
    const char* script;
    const char* message;
  };
  // ".01" without its blank names no item. In the third case the first pick succeeds and hides the
  // list, so the second is refused.
  const Case cases[] = {
      {"pick tarvel.incrementlist .02\n", "no item \".02\""},
      {"pick tarvel.incrementlist .01\n", "no item \".01\""},  // the item has a trailing blank
      {"pick tarvel.incrementlist \".01 \"\npick tarvel.incrementlist \" \"\n", "is not shown"},
  };
  for (const Case& c : cases) {
    // A fresh work folder and program per case, so a pick made in one case does not carry into the
    // next.
    gptest::WorkDir dir;
    auto p = started(dir);
    openIncrementList(*p);
    auto r = runIn(*p, c.script);
    EXPECT_EQ(r.status, gpscript::kRefused) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
  }
}

TEST(GpscriptRunner, TypingIntoAReadOnlyBoxIsRefusedAndChangesNothing) {
  gptest::WorkDir dir;
  auto p = started(dir);
  p->tarvel().floor.readOnly = true;
  auto r = runIn(*p, "type tarvel.floor 3\n");
  EXPECT_EQ(r.status, gpscript::kRefused);
  EXPECT_NE(r.err.find("tarvel.floor takes no typing"), std::string::npos) << r.err;
  // The text is still "1", as start left it: the refused typing changed nothing.
  EXPECT_EQ(p->tarvel().floor.text, "1");
}

TEST(GpscriptRunner, ActsOnlyOnShownEnabledControlsOfShownWindows) {
  struct Case {
    const char* name;
    std::function<void(gp::Program&)> setUp;
    const char* message;
  };
  const Case cases[] = {
      {"window hidden", [](gp::Program& p) { p.tarvel().hide(); }, "window tarvel is not shown"},
      {"control hidden", [](gp::Program& p) { p.tarvel().shopfm.visible = false; },
       "tarvel.shopfm is not shown"},
      {"control disabled", [](gp::Program& p) { p.tarvel().shopfm.enabled = false; },
       "tarvel.shopfm is disabled"},
  };
  for (const Case& c : cases) {
    gptest::WorkDir dir;
    auto p = started(dir);
    int clicks = 0;
    // The counter is set before the case's set-up, so a click the driver let through would show as
    // a count above 0.
    p->tarvel().shopfm.onClick = [&] { ++clicks; };
    c.setUp(*p);
    auto r = runIn(*p, "click tarvel.shopfm\n");
    EXPECT_EQ(r.status, gpscript::kRefused) << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << r.err;
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

TEST(GpscriptRunner, ReportedFailuresLetTheScriptGoOn) {
  gptest::WorkDir dir;
  auto p = started(dir);
  p->report.clear();  // the start-up's own report of the missing start file
  // One handler reports an error and the other throws; both end up as report messages, in order,
  // and the caption after them still runs with status 0.
  p->tarvel().shopfm.onClick = [&] { p->report.error("cannot read datah/x.txt"); };
  p->tarvel().fillscreen.onClick = [] { throw std::runtime_error("bad number"); };
  auto r = runIn(*p, "click tarvel.shopfm\nclick tarvel.fillscreen\ncaption tarvel\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Tesmor Girder and Panel\n");
  EXPECT_EQ(p->report.messages(),
            (std::vector<std::string>{"cannot read datah/x.txt", "bad number"}));
}

TEST(GpscriptRunner, EndingTheProgramEndsTheScript) {
  gptest::WorkDir dir;
  auto p = started(dir);
  // The handler ends the program; nothing after the click runs, not even the unknown "nonsense",
  // and the status is 0.
  p->tarvel().exitbtn.onClick = [&] { p->end(); };
  auto r = runIn(*p, "click tarvel.exitbtn\ncaption tarvel\nnonsense\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(p->ended());
}

TEST(GpscriptRunner, TextShowsLineBreaksAsBackslashN) {
  gptest::WorkDir dir;
  auto p = started(dir);
  // "\r\n", a lone "\n" and a lone "\r" each become one \n, so "three\r\r\n" ends in two.
  p->tarvel().autohintbox.text = "one\r\ntwo\nthree\r\r\n";
  auto r = runIn(*p, "text tarvel.autohintbox\n");
  EXPECT_EQ(r.out, "one\\ntwo\\nthree\\n\\n\n");
}

TEST(GpscriptRunner, PixelReadsTheDrawingAreaOrAnotherPictureBox) {
  gptest::WorkDir dir;
  auto p = started(dir);
  p->tarvel().viewport.image.setPixel(5, 6, gp::rgb(10, 20, 30));
  p->tarvel().progressbar.image.setPixel(16, 704, gp::rgb(1, 2, 3));
  // The drawing area is 897 by 581, so 896 580 is its last pixel, left white; a point outside
  // gives -1 -1 -1 rather than a refusal. The progress bar is 17 by 705, so 16 704 is its last
  // pixel and x 17 is outside.
  auto r = runIn(*p,
                 "pixel 5 6\n"
                 "pixel 896 580\n"
                 "pixel -1 0\n"
                 "pixel 897 0\n"
                 "pixel 16 704 tarvel.progressbar\n"
                 "pixel 17 0 tarvel.progressbar\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "10 20 30\n255 255 255\n-1 -1 -1\n-1 -1 -1\n1 2 3\n-1 -1 -1\n");
}

TEST(GpscriptRunner, AWindowNamedIsCreatedButNotShown) {
  gptest::WorkDir dir;
  auto p = started(dir);
  // Naming a window creates it: the count grows by one, though visible reads 0.
  std::size_t before = p->windows().size();
  auto r = runIn(*p, "visible layoutroof\ncaption layoutroof\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\nRoof Layout\n");
  EXPECT_EQ(p->windows().size(), before + 1);
}

TEST(GpscriptRunner, CloseHidesASecondaryWindow) {
  gptest::WorkDir dir;
  auto p = started(dir);
  p->layoutroof().show();
  // Closing a secondary window only hides it, unlike closing tarvel: the program has not ended and
  // tarvel stays shown.
  auto r = runIn(*p, "close layoutroof\nvisible layoutroof\nvisible tarvel\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\n1\n");
  EXPECT_FALSE(p->ended());
}

TEST(GpscriptRunner, HeadlessPickOnAComboSetsItsText) {
  gptest::WorkDir dir;
  auto p = started(dir);
  gp::forms::Window window(*p, "test", "Test", {0, 0, 3000, 3000});
  gp::forms::ComboBox combo(window, "combo", {0, 0, 1455, 315});
  combo.items = {"Full panel", "snip left side"};
  combo.text = "Full panel";
  std::string seen;
  combo.onClick = [&] { seen = combo.text; };
  gpscript::HeadlessActions actions;
  // A headless pick sets listIndex, copies the item into the text and then runs onClick, which
  // already sees the new text. Typing changes the text but leaves listIndex at 1.
  actions.pick(combo, 1);
  EXPECT_EQ(combo.listIndex, 1);
  EXPECT_EQ(combo.text, "snip left side");
  EXPECT_EQ(seen, "snip left side");
  actions.type(combo, "typed");
  EXPECT_EQ(combo.text, "typed");
  EXPECT_EQ(combo.listIndex, 1);
}
