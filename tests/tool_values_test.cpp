// What a user types into the boxes of the Tools window, across every tool: a number is used as
// its tool's arithmetic uses it, fractions included; a text that is no number, a number too
// large for a double and a number the box does not take are refused by the box's caption,
// with nothing drawn or changed and the panel left open as typed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "platform/forms.h"
#include "platform/numbers.h"
#include "program.h"
#include "session.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

// A started program with the Tools window and the roof placed: faces 1..6 between points
// 1..8, all of them in front of the eye. Its drawing is recorded from then on.
struct Placed {
  gptest::Session session{{.tools = true}};
  gp::Program& p = *session.p;
  gp::RecordingCanvas rec;
  Placed() {
    const auto r = session.run("click tarvel.roofbtn\nclick layoutroof.roofx0y0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(p.report.messages().empty());
    p.tarvel().viewport.setTap(&rec);
    p.report.setEcho(false);
  }
  gp::Toolbox& t() { return p.toolbox(); }
};

// What a tool gives: lines drawn, or a value it sets.
using Outcome = double (*)(Placed&);
double linesDrawn(Placed& f) { return static_cast<double>(f.rec.lines.size()); }

struct Tool {
  const char* name;
  const char* open;   // the button that shows its boxes, "" when they are always shown
  const char* enter;  // the button that runs it
  std::vector<std::pair<const char*, const char*>> boxes;  // every box, with a text it takes
  Outcome outcome;
  double taken;  // the outcome of those texts
};

constexpr int kOutline = 1201 + 4;  // white lines, then the four sides

const Tool kTools[] = {
    {"line", "openlinebox", "enterlinebox",
     {{"linep1", "5"}, {"linep2", "4"}, {"linecol", "9"}}, linesDrawn, 1},
    {"quad", "openquadbox", "enterquadbox",
     {{"quadp1", "1"}, {"quadp2", "2"}, {"quadp3", "3"}, {"quadp4", "4"}, {"quadn", "4"},
      {"quadcol", "20"}},
     linesDrawn, 5},
    {"ruled", "openshadebox", "entershadebox",
     {{"shadep1", "5"}, {"shadep2", "6"}, {"shadep3", "8"}, {"shadep4", "7"}, {"shaden", "10"},
      {"shadecol", "100"}},
     linesDrawn, 10 + 1},
    {"fill", "openfillbox", "enterfillbox", {{"fillfacebox", "1"}, {"fillcolbox", "40"}},
     linesDrawn, 2 * 501},
    {"macro", "openmacrobox", "entermacrobox",
     {{"macrofirst", "1"}, {"macrolast", "2"}, {"macrostep", "1"}, {"macrocol", "30"},
      {"macroincr", "1"}},
     linesDrawn, 2 * 2 * 1201},
    {"face", "openfacebox2", "enterfacebox", {{"facenumbox", "1"}}, linesDrawn, kOutline},
    // Six faces hatched, and the roof's framing: 11 lines on face 1, 4 on faces 2 to 5.
    {"painter", "openpaintbox2", "enterpaintbox", {{"paintclassa", "6"}, {"paintclassb", "4"}},
     linesDrawn, 6 * 2 * 1801 + 11 + 4 * 4},
    // Palette entry i has red i: the step writes entry + step into the red box.
    {"palette step", "", "palredplusa", {{"palnuma", "40"}, {"palstepa", "10"}},
     [](Placed& f) { return gp::strictNumber(f.t().box("palreda").text).value_or(-1); }, 50},
    {"palette entry", "", "palentrya",
     {{"palnuma", "7"}, {"palreda", "1"}, {"palgreena", "2"}, {"palbluea", "3"}},
     [](Placed& f) { return f.p.scene.palg[7]; }, 2},
    {"background", "", "bgcolorentry",
     {{"bgredbox", "10"}, {"bggreenbox", "20"}, {"bgbluebox", "30"}},
     [](Placed& f) { return f.p.scene.bgg; }, 20},
    {"ramp", "palramphint", "palramp",
     {{"rampfirst", "10"}, {"ramplast", "20"}, {"rampred1", "200"}, {"rampgreen1", "0"},
      {"rampblue1", "0"}, {"rampred2", "100"}, {"rampgreen2", "0"}, {"rampblue2", "0"}},
     [](Placed& f) { return f.p.scene.palr[15]; }, 150},
};

const Tool& tool(const std::string& name) {
  for (const Tool& t : kTools) {
    if (name == t.name) return t;
  }
  throw std::logic_error("no tool " + name);
}

// Everything a refused entry must leave as it was.
struct State {
  std::vector<std::string> texts;  // of every control of the Tools window
  std::vector<double> values;
  std::string fillmode;
  std::array<std::array<double, gp::kPaletteSize + 1>, 3> palette;
  std::size_t pixels;  // a hash of the drawing area's pixels
  bool operator==(const State&) const = default;
};

State state(Placed& f) {
  State s;
  for (const gp::forms::Control* c : f.t().controls()) s.texts.push_back(c->text);
  const gp::PainterScratch& w = f.p.paint;
  s.values = {w.framecol,       w.side1start,         w.side1end,
              w.side2start,     w.side2end,           f.p.tool.fillfacenum,
              f.p.scene.facenum, f.p.place.faceclassa, f.p.place.faceclassb,
              f.p.scene.bgr,    f.p.scene.bgg,        f.p.scene.bgb};
  s.fillmode = f.p.tool.fillmode;
  s.palette = {f.p.scene.palr, f.p.scene.palg, f.p.scene.palb};
  const gp::Framebuffer::Pixels& pixels = f.p.tarvel().viewport.image.pixels();
  s.pixels = std::hash<std::string_view>{}(
      {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(pixels[0])});
  return s;
}

// Opens the tool's panel, types its texts with `typed` in `box`, and runs it.
void enter(Placed& f, const Tool& tool, const std::string& box, const std::string& typed) {
  for (int i = 0; i <= gp::kPaletteSize; ++i) {
    f.p.scene.palr[i] = i;
    f.p.scene.palg[i] = f.p.scene.palb[i] = 0;
  }
  if (*tool.open) gp::forms::runClick(f.t().control(tool.open));
  bool found = false;
  for (const auto& [name, text] : tool.boxes) {
    found = found || name == box;
    f.t().box(name).text = name == box ? typed : text;
  }
  ASSERT_TRUE(found) << box;
  (void)f.t().takeFocusRequest();
  f.rec.lines.clear();
  f.p.report.clear();
}

// The run refused `box`: one message naming it by its caption and saying why; nothing drawn
// or changed; the panel still open as typed, the focus in that box.
void expectRefused(Placed& f, const Tool& tool, const std::string& box, const std::string& typed,
                   const std::string& why) {
  const State before = state(f);
  gp::forms::runClick(f.t().control(tool.enter));
  const std::string caption = f.t().control(box + "label").text;
  ASSERT_NE(caption, box);
  const auto& messages = f.p.report.messages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string blank = " \t";
  const bool empty = typed.find_first_not_of(blank) == std::string::npos;
  const std::string named = empty ? "\"" + caption + "\" " + why
                                  : "\"" + typed + "\" in \"" + caption + "\" " + why;
  EXPECT_NE(messages[0].find(named), std::string::npos) << messages[0] << "\nwants: " << named;
  EXPECT_TRUE(f.rec.lines.empty());
  EXPECT_TRUE(state(f) == before);
  EXPECT_EQ(f.t().takeFocusRequest(), &f.t().control(box));
  EXPECT_TRUE(gptest::shownInItsGroup(f.t(), tool.enter));
}

// The run took every box: nothing reported, the outcome as given, the panel closed.
void expectTaken(Placed& f, const Tool& tool, double outcome) {
  gp::forms::runClick(f.t().control(tool.enter));
  EXPECT_TRUE(f.p.report.messages().empty()) << f.p.report.messages()[0];
  EXPECT_EQ(tool.outcome(f), outcome);
  if (*tool.open) {
    EXPECT_FALSE(gptest::shownInItsGroup(f.t(), tool.enter));
  }
}

// A typed number and what its tool makes of it: the outcome, or the refusal's reason.
struct Case {
  const char* tool;
  const char* box;
  const char* typed;
  double outcome;
  const char* refused;  // why, for a refused number; nullptr when taken
};
Case taken(const char* tool, const char* box, const char* typed, double outcome) {
  return {tool, box, typed, outcome, nullptr};
}
Case refused(const char* tool, const char* box, const char* typed, const char* why) {
  return {tool, box, typed, 0, why};
}

constexpr const char* kColours = "lies outside 1..236";
constexpr const char* kPoints = "lies outside the point slots 0..10000";
constexpr const char* kFaces = "lies outside the face table 0..10000";
constexpr const char* kEntries = "lies outside the palette's entries 0..256";

}  // namespace

TEST(ToolValues, TextsThatAreNoNumberAreRefusedInEveryBox) {
  const std::pair<const char*, const char*> texts[] = {
      {"abc", "is not a number"},       {"x", "is not a number"},
      {"7 faces", "is not a number"},   {"0x1A", "is not a number"},
      {"inf", "is not a number"},       {"nan", "is not a number"},
      {"1,5", "is not a number"},       {"--1", "is not a number"},
      {"1e400", "is too large a number"}, {"-1e400", "is too large a number"},
      {"", "is empty"},                 {"  ", "is empty"},
  };
  for (const Tool& t : kTools) {
    Placed f;
    for (const auto& [box, text] : t.boxes) {
      for (const auto& [typed, why] : texts) {
        SCOPED_TRACE(std::string(t.name) + ", " + box + " \"" + typed + "\"");
        enter(f, t, box, typed);
        expectRefused(f, t, box, typed, why);
      }
    }
    // The texts it takes, after all those refusals.
    SCOPED_TRACE(t.name);
    enter(f, t, t.boxes[0].first, t.boxes[0].second);
    expectTaken(f, t, t.taken);
  }
}

TEST(ToolValues, NumbersAreUsedAsTheirToolsArithmeticUsesThemOrRefused) {
  const Case cases[] = {
      // Points: rounded half to even, inside the point slots.
      taken("line", "linep1", "10000.5", 1),
      taken("line", "linep2", "-0.5", 1),
      refused("line", "linep1", "10000.6", kPoints),
      refused("line", "linep2", "-0.6", kPoints),
      refused("quad", "quadp3", "10001", kPoints),
      refused("ruled", "shadep1", "-1", kPoints),
      // Colours: 1..236 as typed, then rounded.
      refused("line", "linecol", "0.6", kColours),
      refused("line", "linecol", "236.4", kColours),
      refused("line", "linecol", "0", kColours),
      refused("line", "linecol", "237", kColours),
      taken("line", "linecol", "1.5", 1),
      taken("line", "linecol", " 236 ", 1),
      refused("quad", "quadcol", "0.6", kColours),
      refused("ruled", "shadecol", "0.6", kColours),
      refused("fill", "fillcolbox", "0.6", kColours),
      refused("fill", "fillcolbox", "236.5", kColours),
      taken("fill", "fillcolbox", "1.5", 2 * 501),
      // Quad steps as typed: t = 0, 1, ... up to N.
      taken("quad", "quadn", "2.5", 3),
      taken("quad", "quadn", "3.5", 4),
      taken("quad", "quadn", "0.5", 1),
      taken("quad", "quadn", "0", 1),  // no step to divide by: the first line alone
      refused("quad", "quadn", "-0.4", "lies outside 0..100000"),
      refused("quad", "quadn", "100000.4", "lies outside 0..100000"),
      // Ruled-surface lines: at most 100 as typed; k = 0, 1, ... up to n - 1, and the
      // closing edge.
      taken("ruled", "shaden", "100", 101),
      refused("ruled", "shaden", "100.4", "lies above 100"),
      taken("ruled", "shaden", "99.5", 100),
      taken("ruled", "shaden", "2.5", 3),
      taken("ruled", "shaden", "3.5", 4),
      taken("ruled", "shaden", "0.5", 1),
      taken("ruled", "shaden", "-3", 1),
      // Faces: rounded half to even, inside the face table.
      taken("fill", "fillfacebox", "1.5", 2 * 501),
      refused("fill", "fillfacebox", "10001", kFaces),
      refused("fill", "fillfacebox", "-0.6", kFaces),
      taken("face", "facenumbox", "1.5", kOutline),
      refused("face", "facenumbox", "10000.6", kFaces),
      // The colour macro walks faces 1, 1.5, 2 (faces 1, 2, 2) and tests nothing more.
      taken("macro", "macrostep", "0.5", 2 * 3 * 1201),
      taken("macro", "macrolast", "2.9", 2 * 2 * 1201),
      taken("macro", "macrocol", "10.6", 2 * 2 * 1201),
      // Face classes are compared as typed.
      taken("painter", "paintclassa", "6.5", 6 * 2 * 1801 + 11 + 4 * 4),
      // Palette entries: rounded half to even, inside 0..256; steps and colours as typed.
      taken("palette step", "palnuma", "2.5", 12),
      taken("palette step", "palnuma", "3.5", 14),
      taken("palette step", "palnuma", "-0.5", 10),
      taken("palette step", "palnuma", "256.4", 255),
      refused("palette step", "palnuma", "256.6", kEntries),
      refused("palette step", "palnuma", "-0.6", kEntries),
      taken("palette step", "palstepa", "0.25", 40.25),
      taken("palette entry", "palnuma", "7.4", 2),
      taken("palette entry", "palgreena", "2.5", 2.5),
      refused("palette entry", "palnuma", "257", kEntries),
      taken("background", "bggreenbox", "20.4", 20.4),
      taken("ramp", "rampfirst", "10.5", 150),
      refused("ramp", "ramplast", "256.6", kEntries),
  };
  // One program a tool: each run types all of its boxes afresh.
  std::map<std::string, std::unique_ptr<Placed>> placed;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + ", " + c.box + " \"" + c.typed + "\"");
    auto& slot = placed[c.tool];
    if (!slot) slot = std::make_unique<Placed>();
    Placed& f = *slot;
    const Tool& t = tool(c.tool);
    enter(f, t, c.box, c.typed);
    if (c.refused) {
      expectRefused(f, t, c.box, c.typed, c.refused);
    } else {
      expectTaken(f, t, c.outcome);
    }
  }
}

TEST(ToolValues, RefusedTextsAreShownOnOneLineAndCutWhenLong) {
  const std::string a39(39, 'a');
  const struct Case {
    std::string typed, shown;
  } cases[] = {
      {std::string(100, '7') + "x", std::string(40, '7') + "..."},
      {a39 + "\xc3\xa9" + "bc", a39 + "..."},  // not cut inside the two bytes of one letter
      {"1\x01" "2\x7f", "1?2?"},
  };
  Placed f;
  const Tool& t = tool("line");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    enter(f, t, "linep1", c.typed);
    gp::forms::runClick(f.t().control(t.enter));
    ASSERT_EQ(f.p.report.messages().size(), 1u);
    const std::string& m = f.p.report.messages()[0];
    EXPECT_NE(m.find("\"" + c.shown + "\" in \""), std::string::npos) << m;
    EXPECT_EQ(m.find(c.typed), std::string::npos) << m;
  }
}
