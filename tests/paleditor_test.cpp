// The palette editor of the Tools window: the twelve steps and their clamps, setting an entry,
// the background colour, the colour ramp, saving and loading by name, closing, and the texts
// and entry numbers that are refused with nothing changed.
#include "mainwindow/paleditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "program.h"
#include "scene/scene.h"
#include "session.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

// A session with the Tools window, holding helpers that reach boxes by name and read palette
// entries.
struct Session : gptest::Session {
  Session() : gptest::Session({.tools = true}) {}
  // Returns the text itself, so a test can fill a box without going through the script.
  std::string& box(const char* name) { return p->toolbox().box(name).text; }
  bool shown(const char* name) { return gptest::shownInItsGroup(p->toolbox(), name); }
  std::array<double, 3> entry(int i) {
    return {p->scene.palr[i], p->scene.palg[i], p->scene.palb[i]};
  }
  // Runs a script, the Tools group of each tool chosen before it is used.
  gptest::ScriptRun run(const std::string& script) {
    // A tool is usable only once its Tools group is chosen, so each script is wrapped before it
    // runs.
    return gptest::Session::run(gptest::choosingToolGroups(script));
  }
  // Runs a script and expects it to go through without a failure of the script itself.
  void script(const std::string& text) {
    auto r = run(text);
    // ASSERT here returns only from this helper, so the calling test carries on after a failed
    // script.
    ASSERT_EQ(r.status, 0) << r.err;
  }
};

using Palette = std::array<std::array<double, 257>, 3>;

// Entries 0..256 of all three components, compared whole to show that nothing else moved.
Palette paletteOf(const gp::Program& p) { return {p.scene.palr, p.scene.palg, p.scene.palb}; }

}  // namespace

// Set a's buttons act on the entry named in palnuma by the step in palstepa; set b's buttons use
// palnumb and palstepb. The cases use entry 40 for a and 41 for b.
TEST(PaletteEditor, TwelveStepsEachMoveTheirComponentOfTheirEntry) {
  struct Case {
    const char* button;
    char set;       // 'a' or 'b'
    int component;  // 0 red, 1 green, 2 blue
    double start, step, result;
  } cases[] = {
      {"palredplusa", 'a', 0, 100, 10, 110},
      {"palredminusa", 'a', 0, 100, 10, 90},
      {"palgreenplusa", 'a', 1, 100, 10, 110},
      {"palgreenminusa", 'a', 1, 100, 10, 90},
      {"palblueplusa", 'a', 2, 100, 10, 110},
      {"palblueminusa", 'a', 2, 100, 10, 90},
      {"palredplusb", 'b', 0, 100, 7.5, 107.5},
      {"palredminusb", 'b', 0, 100, 7.5, 92.5},
      {"palgreenplusb", 'b', 1, 100, 7.5, 107.5},
      {"palgreenminusb", 'b', 1, 100, 7.5, 92.5},
      {"palblueplusb", 'b', 2, 100, 7.5, 107.5},
      {"palblueminusb", 'b', 2, 100, 7.5, 92.5},
      // Up stops at 255, down at 0.
      {"palredplusa", 'a', 0, 250, 10, 255},
      {"palredminusa", 'a', 0, 5, 10, 0},
      {"palgreenplusb", 'b', 1, 250, 10, 255},
      {"palblueminusb", 'b', 2, 5, 10, 0},
      // Each stops only at its own end.
      {"palredplusa", 'a', 0, -20, 10, -10},
      {"palredminusa", 'a', 0, 300, 10, 290},
  };
  const char* const names[3] = {"red", "green", "blue"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Session s;
    // The two sets name different entries, so a button that read the wrong set would change the
    // wrong entry.
    const int entry = c.set == 'a' ? 40 : 41;
    const int other = c.set == 'a' ? 41 : 40;
    // All three components start at 60, so a step landing on the wrong component shows up in the
    // palette comparison.
    s.p->scene.palr[entry] = s.p->scene.palg[entry] = s.p->scene.palb[entry] = 60;
    std::array<double*, 3> comps{&s.p->scene.palr[entry], &s.p->scene.palg[entry],
                                 &s.p->scene.palb[entry]};
    *comps[c.component] = c.start;
    const Palette before = paletteOf(*s.p);
    const std::string set(1, c.set);
    s.box(c.set == 'a' ? "palnuma" : "palnumb") = std::to_string(entry);
    // The step is typed as the program itself writes numbers, so 7.5 goes in exactly.
    s.box(c.set == 'a' ? "palstepa" : "palstepb") = gp::numberText(c.step);
    // The other set's boxes name the other entry: they must not be read.
    s.box(c.set == 'a' ? "palnumb" : "palnuma") = std::to_string(other);
    s.script(std::string("click toolbox.") + c.button + "\n");
    EXPECT_TRUE(s.p->report.messages().empty());
    Palette expected = before;
    // Only one component of one entry may differ from the snapshot; for example palredplusb from
    // 100 by 7.5 changes only red of entry 41, to 107.5.
    expected[c.component][entry] = c.result;
    EXPECT_EQ(paletteOf(*s.p), expected);
    // The component's own box of that set, e.g. "palred" + "a", shows the stepped value
    // afterwards.
    const std::string box = std::string("pal") + names[c.component] + set;
    EXPECT_EQ(s.box(box.c_str()), gp::numberText(c.result));
  }
}

// The entry text is trimmed and rounded half to even ("2.5" to 2, "3.5" to 4), and both ends 0 and
// 256 are accepted. The components are stored as typed, including 2.5 and 300.
TEST(PaletteEditor, SetEntryTakesItsThreeBoxes) {
  struct Case {
    const char* entryText;
    int entry;
  } cases[] = {{"7", 7}, {" 12 ", 12}, {"2.5", 2}, {"3.5", 4}, {"0", 0}, {"256", 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entryText);
    Session s;
    // The entry text is quoted so that the spaces of " 12 " are part of the typed text.
    s.script(std::string("type toolbox.palnumb \"") + c.entryText +
             "\"\ntype toolbox.palredb 1\ntype toolbox.palgreenb 2.5\ntype toolbox.palblueb 300\n"
             "click toolbox.palentryb\n");
    EXPECT_TRUE(s.p->report.messages().empty());
    EXPECT_EQ(s.entry(c.entry), (std::array<double, 3>{1, 2.5, 300}));
  }
  // A component outside 0..255 is kept and drawn clamped.
  Session s;
  s.script(
      "type toolbox.palnuma 9\ntype toolbox.palreda 300\ntype toolbox.palgreena -4\n"
      "type toolbox.palbluea 128\nclick toolbox.palentrya\n");
  // The stored 300 and -4 are drawn as 255 and 0.
  EXPECT_EQ(gp::paletteColour(s.p->scene, 9), gp::rgb(255, 0, 128));
}

// Each case fills boxes, then clicks one operation that must be refused with a single report.
TEST(PaletteEditor, RefusedTextsAndEntriesChangeNothing) {
  struct Case {
    const char* what;
    const char* fill;   // the boxes
    const char* click;  // the operation
  } cases[] = {
      {"step not a number", "type toolbox.palnuma 5\ntype toolbox.palstepa 1x\n", "palredplusa"},
      {"step empty", "type toolbox.palnuma 5\n", "palredplusa"},
      {"entry not a number", "type toolbox.palnumb five\ntype toolbox.palstepb 1\n",
       "palblueminusb"},
      {"entry below 0", "type toolbox.palnuma -1\ntype toolbox.palstepa 1\n", "palgreenplusa"},
      {"entry above 256", "type toolbox.palnuma 257\ntype toolbox.palstepa 1\n", "palgreenplusa"},
      {"set entry above 256",
       "type toolbox.palnuma 300\ntype toolbox.palreda 1\n"
       "type toolbox.palgreena 1\ntype toolbox.palbluea 1\n",
       "palentrya"},
      {"set entry with a colour that is no number",
       "type toolbox.palnuma 5\ntype toolbox.palreda 1\ntype toolbox.palgreena -\n"
       "type toolbox.palbluea 1\n",
       "palentrya"},
      {"ramp first equals last",
       "type toolbox.rampfirst 10\ntype toolbox.ramplast 10.4\n"
       "type toolbox.rampred1 1\ntype toolbox.rampgreen1 1\n"
       "type toolbox.rampblue1 1\ntype toolbox.rampred2 9\n"
       "type toolbox.rampgreen2 9\ntype toolbox.rampblue2 9\n"
       "click toolbox.palramphint\n",
       "palramp"},
      {"ramp last above 256",
       "type toolbox.rampfirst 10\ntype toolbox.ramplast 999\n"
       "type toolbox.rampred1 1\ntype toolbox.rampgreen1 1\n"
       "type toolbox.rampblue1 1\ntype toolbox.rampred2 9\n"
       "type toolbox.rampgreen2 9\ntype toolbox.rampblue2 9\n"
       "click toolbox.palramphint\n",
       "palramp"},
      {"ramp end colour not a number",
       "type toolbox.rampfirst 10\ntype toolbox.ramplast 20\ntype toolbox.rampred1 1\n"
       "type toolbox.rampgreen1 1\ntype toolbox.rampblue1 1\ntype toolbox.rampred2 9\n"
       "type toolbox.rampgreen2 9\ntype toolbox.rampblue2 9,5\n"
       "click toolbox.palramphint\n",
       "palramp"},
  };
  // The palette, the picture and every control's text are taken after the fill and before the
  // click, so only the refused click is judged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    const Palette before = paletteOf(*s.p);
    const gp::Framebuffer::Pixels picture = s.t().viewport.image.pixels();
    s.script(c.fill);
    std::vector<std::string> texts;
    for (const gp::forms::Control* b : s.p->toolbox().controls()) texts.push_back(b->text);
    s.script(std::string("click toolbox.") + c.click + "\n");
    EXPECT_EQ(s.p->report.messages().size(), 1u);
    EXPECT_EQ(paletteOf(*s.p), before);
    EXPECT_EQ(s.t().viewport.image.pixels(), picture);
    // No box is written; a refused ramp keeps its button for another try.
    std::vector<std::string> after;
    for (const gp::forms::Control* b : s.p->toolbox().controls()) after.push_back(b->text);
    EXPECT_EQ(after, texts);
    // The ramp cases show palramp during their fill by clicking palramphint, so it must still be
    // shown; no other case ever shows it.
    EXPECT_EQ(s.shown("palramp"), std::string(c.click) == "palramp");
  }
}

// The ramp sets both ends to the typed colours, then recomputes entries first+1 up to the last or
// 236. The expected values fit each entry being the previous plus (end − start) / (last − first),
// cut to the whole number below and held to 0..255. From 1 to 4, red 100 to 200 gives 133.3 to
// 133, 166.3 to 166 and 199.3 to 199.
TEST(PaletteEditor, RampRecomputesTheEntriesAfterTheFirst) {
  struct Case {
    const char* what;
    int first, last;
    std::array<double, 3> from, to;
    // Entries (number, red, green, blue) after the ramp.
    std::vector<std::array<double, 4>> expected;
    int untouchedFrom, untouchedTo;  // entries the ramp must leave as they were
  } cases[] = {
      {"10 to 20, red 200 down to 100",
       10,
       20,
       {200, 0, 50},
       {100, 0, 50},
       {{10, 200, 0, 50},
        {11, 190, 0, 50},
        {12, 180, 0, 50},
        {15, 150, 0, 50},
        {19, 110, 0, 50},
        {20, 100, 0, 50}},
       21,
       30},
      {"1 to 4, red 100 up to 200",
       1,
       4,
       {100, 10, 0},
       {200, 10, 30},
       {{1, 100, 10, 0}, {2, 133, 10, 10}, {3, 166, 10, 20}, {4, 199, 10, 30}},
       5,
       9},
      // Steps of a third and two thirds: each entry is the whole number below, never the
      // nearest (red would be 7, 14, 21 and blue 101, 102, 103 by rounding); green falls
      // below 0 by a fraction and is raised to 0.
      {"fractions go to the whole number below",
       1,
       4,
       {0, 20, 100},
       {20, 0, 102},
       {{1, 0, 20, 100}, {2, 6, 13, 100}, {3, 12, 6, 100}, {4, 18, 0, 100}},
       5,
       9},
      {"past 236 stops after 236",
       230,
       240,
       {0, 0, 0},
       {100, 100, 100},
       {{230, 0, 0, 0}, {231, 10, 10, 10}, {236, 60, 60, 60}, {240, 100, 100, 100}},
       237,
       239},
      {"clamped at 255 and 0",
       1,
       3,
       {250, 10, 5},
       {350, -50, 5},
       {{1, 250, 10, 5}, {2, 255, 0, 5}, {3, 255, 0, 5}},
       4,
       9},
      {"last below first sets only the two ends",
       20,
       10,
       {200, 0, 0},
       {100, 0, 0},
       {{20, 200, 0, 0}, {10, 100, 0, 0}},
       11,
       19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    // Every entry starts at 77, so any entry the ramp should not reach can be checked against it.
    for (int i = 0; i <= 256; ++i)
      s.p->scene.palr[i] = s.p->scene.palg[i] = s.p->scene.palb[i] = 77;
    auto n = [](double v) { return gp::numberText(v); };
    s.script("click toolbox.palramphint\ntype toolbox.rampfirst " + n(c.first) +
             "\ntype toolbox.ramplast " + n(c.last) + "\ntype toolbox.rampred1 " + n(c.from[0]) +
             "\ntype toolbox.rampgreen1 " + n(c.from[1]) + "\ntype toolbox.rampblue1 " +
             n(c.from[2]) + "\ntype toolbox.rampred2 " + n(c.to[0]) + "\ntype toolbox.rampgreen2 " +
             n(c.to[1]) + "\ntype toolbox.rampblue2 " + n(c.to[2]) + "\nclick toolbox.palramp\n");
    EXPECT_TRUE(s.p->report.messages().empty());
    for (const auto& e : c.expected) {
      const int i = static_cast<int>(e[0]);
      EXPECT_EQ(s.entry(i), (std::array<double, 3>{e[1], e[2], e[3]})) << "entry " << i;
    }
    for (int i = c.untouchedFrom; i <= c.untouchedTo; ++i) {
      EXPECT_EQ(s.entry(i), (std::array<double, 3>{77, 77, 77})) << "entry " << i;
    }
    // A finished ramp hides both the ramp button and its hint.
    EXPECT_FALSE(s.shown("palramp"));
    EXPECT_FALSE(s.shown("palhint"));
  }
}

TEST(PaletteEditor, RampHintShowsItsTextAndTheRampButton) {
  Session s;
  EXPECT_FALSE(s.shown("palhint"));
  EXPECT_FALSE(s.shown("palramp"));
  // "text" prints the hint's text and "visible" prints 1 for the shown ramp button.
  auto r = s.run("click toolbox.palramphint\ntext toolbox.palhint\nvisible toolbox.palramp\n");
  EXPECT_EQ(r.out,
            " start color < end color" + std::string(27, ' ') + "start RGB's > end RGB's\n1\n");
}

// The background components are stored as typed (20.4, 300) while the clearing lines draw them
// clamped, blue as 255.
TEST(PaletteEditor, BackgroundColourClearsThePictureInTheNewColour) {
  Session s;
  gp::Framebuffer& area = s.t().viewport.image;
  area.fill(gp::rgb(1, 2, 3));
  s.script(
      "click toolbox.palramphint\ntype toolbox.bgredbox 10\ntype toolbox.bggreenbox 20.4\n"
      "type toolbox.bgbluebox 300\nclick toolbox.bgcolorentry\n");
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.p->scene.bgr, 10);
  EXPECT_EQ(s.p->scene.bgg, 20.4);
  EXPECT_EQ(s.p->scene.bgb, 300);
  // Lines from (2, y) to (1450, y), y = 2 .. 1010: the first two rows and columns stay.
  const gp::Colour bg = gp::rgb(10, 20, 255);
  EXPECT_EQ(area.pixel(2, 2), bg);
  EXPECT_EQ(area.pixel(896, 580), bg);
  EXPECT_EQ(area.pixel(1, 300), gp::rgb(1, 2, 3));
  EXPECT_EQ(area.pixel(300, 1), gp::rgb(1, 2, 3));
  // The ramp hint is closed and emptied; the boxes keep the colour.
  EXPECT_FALSE(s.shown("palhint"));
  EXPECT_EQ(s.p->toolbox().control("palhint").text, "");
  EXPECT_TRUE(s.shown("palramphint"));
  // The background boxes keep the typed colour after it is applied.
  EXPECT_EQ(s.box("bgredbox"), "10");
  // Clear screen uses the new colour too.
  s.script("click tarvel.fillscreen\n");
  EXPECT_EQ(area.pixel(1, 1), bg);

  // A box that holds no number changes nothing and clears nothing.
  area.fill(gp::rgb(1, 2, 3));
  // One unreadable component refuses the whole entry: green keeps 20.4 and the picture is not
  // cleared.
  s.script("type toolbox.bggreenbox green\nclick toolbox.bgcolorentry\n");
  EXPECT_EQ(s.p->report.messages().size(), 1u);
  EXPECT_EQ(s.p->scene.bgg, 20.4);
  EXPECT_EQ(area.pixel(300, 300), gp::rgb(1, 2, 3));
}

// The save prompt shows the name box and the save button but not the load button. A save hides the
// prompt and empties the box, giving "1 1 0 0" and an empty text.
TEST(PaletteEditor, SaveAndLoadByNameThroughThePrompt) {
  Session s;
  const std::string shipped = s.p->scene.palname;
  s.p->scene.palr[3] = 11;
  s.p->scene.palg[3] = 22;
  s.p->scene.palb[3] = 33;
  auto r = s.run(
      "click toolbox.palsaveask\nvisible toolbox.palnamebox\nvisible toolbox.palsavego\n"
      "visible toolbox.palloadgo\ntype toolbox.palnamebox mine\n"
      "click toolbox.palsavego\nvisible toolbox.palnamebox\ntext toolbox.palnamebox\n");
  EXPECT_EQ(r.out, "1\n1\n0\n0\n\n");
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.p->scene.palname, "mine");
  // Each record is 8 bytes and entry 1 comes first, so entry 3 starts at offset 16.
  const std::string file = s.dir.read("pals/mine.pal");
  ASSERT_EQ(file.size(), 236u * 8);
  // Record 3: 0, blue, green, red.
  EXPECT_EQ(file.substr(16, 8), std::string("\0\0\x21\0\x16\0\x0b\0", 8));

  s.p->scene.palr[3] = s.p->scene.palg[3] = s.p->scene.palb[3] = 0;
  s.p->scene.palname = shipped;
  const gp::Framebuffer::Pixels picture = s.t().viewport.image.pixels();
  r = s.run(
      "click toolbox.palloadask\nvisible toolbox.palloadgo\nvisible toolbox.palsavego\n"
      "type toolbox.palnamebox mine\nclick toolbox.palloadgo\nvisible toolbox.palnamebox\n");
  // The load prompt shows the load button and not the save button; a load hides the name box.
  EXPECT_EQ(r.out, "1\n0\n0\n");
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.p->scene.palname, "mine");
  EXPECT_EQ(s.entry(3), (std::array<double, 3>{11, 22, 33}));
  // Nothing is repainted.
  EXPECT_EQ(s.t().viewport.image.pixels(), picture);
}

// A typed name is the palette file's name when it ends in ".pal" (in any case); otherwise
// ".pal" is added. The load finds what the save wrote under the same typed name.
TEST(PaletteEditor, TypedNamesNameTheFileAsTyped) {
  // Each typed name is saved, then loaded back from a reset palette under the same typed name.
  struct Case {
    const char* typed;
    const char* file;
  } cases[] = {
      {"mine", "mine.pal"},         {"mine.pal", "mine.pal"},
      {"Mine.PAL", "Mine.PAL"},     {"mine.Pal", "mine.Pal"},
      {"mine.pal.pal", "mine.pal.pal"}, {".pal", ".pal"},
      {"mine.pa", "mine.pa.pal"},   {"minepal", "minepal.pal"},
      {"mine.pal ", "mine.pal .pal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Session s;
    // The folder must afterwards hold exactly the files it held plus the one expected, so no other
    // name is written.
    std::vector<std::string> pals = gp::listRegularFiles(s.dir.path("pals"));
    pals.push_back(c.file);
    std::sort(pals.begin(), pals.end());
    s.p->scene.palr[3] = 11;
    gp::palsaveask(*s.p);
    s.box("palnamebox") = c.typed;
    gp::palsavego(*s.p);
    EXPECT_TRUE(s.p->report.messages().empty());
    EXPECT_EQ(gp::listRegularFiles(s.dir.path("pals")), pals);
    EXPECT_EQ(s.dir.read(std::string("pals/") + c.file).size(), 236u * 8);

    s.p->scene.palr[3] = 0;
    s.p->scene.palname = "standard";
    gp::palloadask(*s.p);
    s.box("palnamebox") = c.typed;
    gp::palloadgo(*s.p);
    EXPECT_TRUE(s.p->report.messages().empty());
    // The palette's name is the text as typed, not the file name; "mine" stays "mine" though the
    // file is mine.pal.
    EXPECT_EQ(s.p->scene.palname, c.typed);
    EXPECT_EQ(s.p->scene.palr[3], 11);
  }
}

// A missing file, a name with a folder in it and an empty name are each refused with one report.
// The palette and its name stay, and the prompt stays open with the typed text for another try.
TEST(PaletteEditor, AFailedSaveOrLoadKeepsTheNameAndThePrompt) {
  struct Case {
    const char* ask;
    const char* go;
    const char* name;
  } cases[] = {
      {"palloadask", "palloadgo", "missing"},
      {"palloadask", "palloadgo", "../datah/start"},
      {"palsaveask", "palsavego", "a/b"},
      {"palsaveask", "palsavego", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    const std::string before = s.p->scene.palname;
    const Palette palette = paletteOf(*s.p);
    s.script(std::string("click toolbox.") + c.ask + "\n");
    s.box("palnamebox") = c.name;
    s.script(std::string("click toolbox.") + c.go + "\n");
    EXPECT_EQ(s.p->report.messages().size(), 1u);
    EXPECT_EQ(s.p->scene.palname, before);
    EXPECT_EQ(paletteOf(*s.p), palette);
    EXPECT_TRUE(s.shown("palnamebox"));
    EXPECT_TRUE(s.shown(c.go));
    EXPECT_EQ(s.box("palnamebox"), c.name);
    // The name "a/b" must not have written a file inside pals under its last part.
    EXPECT_FALSE(s.dir.exists("pals/b.pal"));
  }
}

// All 22 boxes of the editor are filled, then closed with everything opened.
TEST(PaletteEditor, CloseEmptiesTheBoxesAndClosesThePromptsOnly) {
  Session s;
  const char* const boxes[] = {"palnuma",   "palstepa",   "palreda",   "palgreena", "palbluea",
                               "palnumb",   "palstepb",   "palredb",   "palgreenb", "palblueb",
                               "bgredbox",  "bggreenbox", "bgbluebox", "rampfirst", "ramplast",
                               "rampred1",  "rampgreen1", "rampblue1", "rampred2",  "rampgreen2",
                               "rampblue2", "palnamebox"};
  s.script("click toolbox.palramphint\nclick toolbox.palsaveask\nclick toolbox.palloadask\n");
  for (const char* b : boxes) s.box(b) = "5";
  const Palette palette = paletteOf(*s.p);
  s.script("click toolbox.paleditclose\n");
  for (const char* b : boxes) EXPECT_EQ(s.box(b), "") << b;
  // The prompts and the ramp hint close, and the hint's text is emptied too.
  for (const char* hidden : {"palhint", "palramp", "palnamebox", "palsavego", "palloadgo"}) {
    EXPECT_FALSE(s.shown(hidden)) << hidden;
  }
  EXPECT_EQ(s.p->toolbox().control("palhint").text, "");
  // What has no opener stays, so every operation can still be reached.
  for (const char* kept :
       {"palnuma", "palredplusa", "palentryb", "bgredbox", "bgcolorentry", "rampfirst",
        "palramphint", "palsaveask", "palloadask", "paleditclose"}) {
    EXPECT_TRUE(s.shown(kept)) << kept;
  }
  EXPECT_EQ(paletteOf(*s.p), palette);
}

// The same script runs headless and in the Qt window, and both must give identical bitmaps.
TEST(PaletteEditor, EditedColoursShowAtTheNextPaintAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  // The placed roof's faces are redrawn with entry 0 .. 236 set to one colour by a ramp.
  const std::string script =
      "type toolbox.rampfirst 1\ntype toolbox.ramplast 236\n"
      "type toolbox.rampred1 200\ntype toolbox.rampgreen1 0\ntype toolbox.rampblue1 0\n"
      "type toolbox.rampred2 200\ntype toolbox.rampgreen2 0\ntype toolbox.rampblue2 0\n"
      "click toolbox.palramphint\nclick toolbox.palramp\n"
      "type toolbox.bgredbox 0\ntype toolbox.bggreenbox 0\ntype toolbox.bgbluebox 64\n"
      "click toolbox.bgcolorentry\n"
      "click tarvel.roofbtn\nclick layoutroof.roofx0y0\n"
      "pixel 10 10\ncanvas edited.bmp\n"
      "click toolbox.palsaveask\ntype toolbox.palnamebox red\nclick toolbox.palsavego\n";
  std::string first;
  for (const char* args : {"--tools", "--tools --qt"}) {
    SCOPED_TRACE(args);
    auto r = gptest::runScript(dir, gptest::choosingToolGroups(script), args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The pixel at (10, 10) reads as the new background.
    EXPECT_EQ(r.out, "0 0 64\n");
    EXPECT_EQ(dir.read("pals/red.pal").size(), 236u * 8);
    const gp::BmpResult bmp = gp::readBmp(dir.path("edited.bmp"));
    ASSERT_TRUE(bmp.image) << bmp.error;
    const std::vector<gp::Colour> shown = gptest::colours(*bmp.image);
    // The roof's faces are drawn in the ramp's red.
    EXPECT_GT(std::count(shown.begin(), shown.end(), gp::rgb(200, 0, 0)), 1000);
    if (first.empty()) {
      first = dir.read("edited.bmp");
    } else {
      EXPECT_EQ(dir.read("edited.bmp"), first);
    }
  }
}
