// The fill tool, the typed colour macro and the colour macros of datah/cmacro.txt on faces
// placed by hand: densities, colours, face ranges, sweep order, the macro file's sections and
// every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "paint_fixture.h"
#include "platform/numbers.h"
#include "render/painter.h"
#include "render/filltools.h"
#include "toolbox/fillpanel.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

using gp::Program;

// Faces on the screen side by side, in a program with the Tools window; palette entry i is
// drawn as colour i.
struct FillScene : gptest::PaintScene {
  // Only entries 1..236 of palr are set, so colours past 236 are recorded as 0, as the
  // out-of-palette macro test relies on.
  FillScene() {
    p = gptest::makeProgram(dir, {.tools = true});
    p->tarvel().viewport.setTap(&rec);
    for (int i = 1; i <= 236; ++i) p->scene.palr[i] = i;
  }
  // Face `slot` as the square (x, 100)..(x + 100, 200) on the screen, x = 100 * slot.
  void faceAt(int slot) {
    // face(slot, 10, 5) leaves the face at x 100..200. Its four corners lie in consecutive point
    // slots from facea, and each is shifted by 100 * slot - 100, so slot 1 stays put and slot 3
    // moves to 300..400.
    face(slot, 10, 5);
    const int a = static_cast<int>(s().facea[slot]);
    for (int k = 0; k < 4; ++k) s().sx[a + k] += 100 * slot - 100;
  }
  void faces(int first, int last) {
    for (int f = first; f <= last; ++f) faceAt(f);
  }
  // Per block of `n` lines: the face its first line lies on (from its x) and its colour.
  std::vector<int> blockFaces(int n) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < rec.lines.size(); i += n) {
      out.push_back(static_cast<int>(rec.lines[i].x1) / 100);
    }
    return out;
  }
  std::vector<long> blockColours(int n) const {
    std::vector<long> out;
    for (std::size_t i = 0; i < rec.lines.size(); i += n) out.push_back(rec.lines[i].colour);
    return out;
  }
  // Writes the box text directly, as typing in the Tools window would.
  void type(const char* box, const std::string& text) { p->toolbox().box(box).text = text; }
  bool shown(const char* name) { return gptest::shownInItsGroup(p->toolbox(), name); }
  const std::vector<std::string>& messages() const { return p->report.messages(); }
};

// True when any report message contains the text.
bool mentions(const std::vector<std::string>& messages, const std::string& what) {
  for (const auto& m : messages) {
    if (m.find(what) != std::string::npos) return true;
  }
  return false;
}

// The first line of the first pass is edge a-b, of the second pass edge a-c.
void expectPassStart(const gp::RecordingCanvas::Line& l, gp::HatchPass pass, float faceX) {
  // The first pass starts on (faceX, 100)-(faceX + 100, 100) and the second on (faceX,
  // 100)-(faceX, 200).
  if (pass == gp::HatchPass::First) {
    EXPECT_EQ((std::vector<float>{l.x1, l.y1, l.x2, l.y2}),
              (std::vector<float>{faceX, 100, faceX + 100, 100}));
  } else {
    EXPECT_EQ((std::vector<float>{l.x1, l.y1, l.x2, l.y2}),
              (std::vector<float>{faceX, 100, faceX, 200}));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fill tool

TEST(FillTool, EachDensityFillsBothPassesOnceAndIsUsedUp) {
  // Densities J, J1 and J2 come from openfillbox, openfillbox1 and openfillbox2 and give 500, 2000
  // and 8000 steps per pass.
  struct Case {
    void (*open)(gp::Desktop&);
    const char* mode;
    int steps;
  } cases[] = {{gp::openfillbox, "J", 500},
               {gp::openfillbox1, "J1", 2000},
               {gp::openfillbox2, "J2", 8000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FillScene sc;
    sc.faces(1, 2);
    c.open(*sc.p);
    EXPECT_EQ(sc.p->tool.fillmode, c.mode);
    for (const char* name : {"fillfacebox", "fillcolbox", "enterfillbox", "escapefillbox"}) {
      EXPECT_TRUE(sc.shown(name)) << name;
    }
    sc.type("fillfacebox", "2");
    sc.type("fillcolbox", "40");
    gp::enterfillbox(*sc.p);
    // Each pass draws steps + 1 lines, so J gives 2 × 501 = 1002 lines.
    ASSERT_EQ(sc.rec.lines.size(), 2u * (c.steps + 1));
    expectPassStart(sc.rec.lines[0], gp::HatchPass::First, 200);
    // The second pass begins right after the first pass's steps + 1 lines.
    expectPassStart(sc.rec.lines[c.steps + 1], gp::HatchPass::Second, 200);
    for (const auto& l : sc.rec.lines) ASSERT_EQ(l.colour, 40);
    EXPECT_EQ(sc.p->tool.fillmode, "");
    EXPECT_EQ(sc.p->tool.fillfacenum, 2);
    EXPECT_EQ(sc.p->paint.framecol, 40);
    // The panel is closed, its boxes emptied.
    for (const char* name : {"fillfacebox", "fillcolbox", "enterfillbox", "escapefillbox"}) {
      EXPECT_FALSE(sc.shown(name)) << name;
    }
    EXPECT_EQ(sc.p->toolbox().box("fillfacebox").text, "");
    EXPECT_EQ(sc.p->toolbox().box("fillcolbox").text, "");
    // The corner scratch holds the face's sides a-c and b-d.
    const gp::SceneStore& s = sc.s();
    // side1 runs from corner a to corner c of face 2, and side2 from b to d.
    EXPECT_EQ(sc.p->paint.side1start, s.facea[2]);
    EXPECT_EQ(sc.p->paint.side1end, s.facec[2]);
    EXPECT_EQ(sc.p->paint.side2start, s.faceb[2]);
    EXPECT_EQ(sc.p->paint.side2end, s.faced[2]);
    EXPECT_TRUE(sc.messages().empty());

    // A second fill without a new density paints nothing and says so.
    sc.rec.lines.clear();
    // fillface is called again after the density was used up.
    gp::fillface(sc.p->engine());
    EXPECT_TRUE(sc.rec.lines.empty());
    EXPECT_TRUE(mentions(sc.messages(), "no density chosen"));
  }
}

TEST(FillTool, ColourMustLieInOneTo236AsTyped) {
  struct Case {
    const char* typed;
    bool painted;
  } cases[] = {{"0", false},   {"1", true},     {"236", true},  {"237", false},
               {"0.9", false}, {"236.1", false}, {"-4", false}, {"1.5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FillScene sc;
    sc.faces(1, 1);
    gp::openfillbox(*sc.p);
    sc.type("fillfacebox", "1");
    sc.type("fillcolbox", c.typed);
    gp::enterfillbox(*sc.p);
    // 1002 lines: density J, two passes of 501.
    EXPECT_EQ(sc.rec.lines.size(), c.painted ? 1002u : 0u);
    EXPECT_EQ(sc.messages().size(), c.painted ? 0u : 1u);
    if (c.painted) {
      // The panel closes; the face and colour are kept and the density used up.
      EXPECT_FALSE(sc.shown("fillfacebox"));
      EXPECT_EQ(sc.p->tool.fillfacenum, 1);
      EXPECT_EQ(sc.p->paint.framecol, gp::strictNumber(c.typed));
      EXPECT_EQ(sc.p->tool.fillmode, "");
    } else {
      // Refused: the panel stays open as typed, and nothing else changes.
      EXPECT_TRUE(sc.shown("fillfacebox"));
      EXPECT_EQ(sc.p->toolbox().box("fillcolbox").text, c.typed);
      EXPECT_EQ(sc.p->tool.fillfacenum, 0);
      EXPECT_EQ(sc.p->paint.framecol, 0);
      EXPECT_EQ(sc.p->tool.fillmode, "J");
    }
  }
}

TEST(FillTool, EveryEntryOperationFillsWithTheDensityKeptThroughEscape) {
  // All three entry operations fill at the density last opened.
  for (auto enter : {gp::enterfillbox, gp::enterfillbox1, gp::enterfillbox2}) {
    FillScene sc;
    sc.faces(1, 1);
    gp::openfillbox2(*sc.p);
    sc.type("fillfacebox", "9");
    // Escape empties the face box and hides the panel, but keeps density J2 for the next entry.
    gp::escapefillbox(*sc.p);
    EXPECT_EQ(sc.p->tool.fillmode, "J2");
    EXPECT_EQ(sc.p->toolbox().box("fillfacebox").text, "");
    EXPECT_FALSE(sc.shown("enterfillbox"));
    sc.type("fillfacebox", "1");
    sc.type("fillcolbox", "7");
    enter(*sc.p);
    // J2 draws 2 × 8001 lines.
    EXPECT_EQ(sc.rec.lines.size(), 2u * 8001);
    EXPECT_EQ(sc.p->tool.fillmode, "");
  }
}

TEST(FillTool, FaceNumbersAreRoundedHalfToEvenAndRefusedOutsideTheirTables) {
  struct Case {
    const char* name;
    double face;
    int filled;           // the face painted, 0 for none
    const char* message;  // part of the report, "" for none
  } cases[] = {
      {"half down to even", 2.5, 2, ""},
      {"half up to even", 1.5, 2, ""},
      {"below the table", -1, 0, "outside the face table"},
      {"above the table", 10001, 0, "outside the face table"},
      {"rounded into the table", 10000.5, 0, "face 10000 is empty"},
      {"an empty slot", 3, 0, "face 3 is empty"},
      {"slot 0", 0, 0, "face 0 is empty"},
      {"a corner outside the point slots", 1, 0, "corner outside point slots"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillScene sc;
    sc.faces(1, 2);
    // Sets corner d of face 1 to slot 10001, past the point slots.
    if (std::string(c.name) == "a corner outside the point slots") sc.s().faced[1] = 10001;
    sc.p->tool.fillmode = "J";
    sc.p->tool.fillfacenum = c.face;
    sc.p->paint.framecol = 12;
    gp::fillface(sc.p->engine());
    if (c.filled) {
      ASSERT_EQ(sc.rec.lines.size(), 1002u);
      EXPECT_EQ(sc.blockFaces(1002), std::vector<int>{c.filled});
      EXPECT_TRUE(sc.messages().empty());
    } else {
      EXPECT_TRUE(sc.rec.lines.empty());
      ASSERT_EQ(sc.messages().size(), 1u);
      EXPECT_NE(sc.messages()[0].find(c.message), std::string::npos) << sc.messages()[0];
    }
    // The density is used up whether or not anything is painted.
    EXPECT_EQ(sc.p->tool.fillmode, "");
  }
}

TEST(FillTool, CornerFarOffTheScreenSendsNoNonFiniteLine) {
  FillScene sc;
  sc.faces(1, 1);
  // Finite in double precision, beyond the line primitive's single precision.
  sc.s().sy[static_cast<int>(sc.s().faced[1])] = 1e300;
  sc.p->tool.fillmode = "J";
  sc.p->tool.fillfacenum = 1;
  sc.p->paint.framecol = 3;
  gp::fillface(sc.p->engine());
  EXPECT_FALSE(sc.rec.lines.empty());  // the edge a-b and the edge a-c still come
  // Converted to single precision, 1e300 overflows to infinity; every recorded coordinate must
  // still be finite.
  for (const auto& l : sc.rec.lines) {
    ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                std::isfinite(l.y2));
  }
}

// ---------------------------------------------------------------------------------------------
// The typed colour macro

TEST(ColourMacro, RunningColourStepsFromTheFirstColourAndCatchesThePaletteEnds) {
  // As the cases show, the first face gets colour + incr - sign(incr), and each later face incr
  // more. So 10 by 3 gives 12, 15, 18, and 10 by -2 gives 9, 7, 5. At the palette ends, 236 by 1
  // and 1 by -1 stay put, and 234 by 1 stops at 236.
  struct Case {
    double colour, incr;
    std::vector<long> faces;  // the colours of faces 1, 2, 3
  } cases[] = {
      {10, 1, {10, 11, 12}}, {10, -1, {10, 9, 8}},     {10, 3, {12, 15, 18}},
      {10, 2, {11, 13, 15}}, {10, -2, {9, 7, 5}},      {10, 0, {10, 10, 10}},
      {236, 1, {236, 236, 236}}, {1, -1, {1, 1, 1}},   {234, 1, {234, 235, 236}},
      {3, -1, {3, 2, 1}},   {233, 2, {234, 236, 0}},  // 238 is no tested value: drawn as entry 238
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.colour) + " by " + std::to_string(c.incr));
    FillScene sc;
    sc.faces(1, 3);
    for (int f = 1; f <= 3; ++f) sc.s().facecol[f] = 99;  // the macro ignores face colours
    gp::colourmacro(sc.p->engine(), 1, 3, 1, c.colour, c.incr);
    EXPECT_TRUE(sc.messages().empty());
    // Two sweeps over faces 1, 2, 3, the colours started afresh in the second.
    std::vector<long> both = c.faces;
    both.insert(both.end(), c.faces.begin(), c.faces.end());
    // Three faces times two sweeps, at 1201 lines per face pass.
    ASSERT_EQ(sc.rec.lines.size(), 6u * 1201);
    EXPECT_EQ(sc.blockColours(1201), both);
    EXPECT_EQ(sc.blockFaces(1201), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  }
}

// Faces 1 and 2 take colours 20 and 21 with increment 1. Each face pass is 1201 lines, and the
// last line of face 1's first pass is its bottom edge (100, 200)-(200, 200).
TEST(ColourMacro, FirstSweepDrawsTheFirstPassOfEveryFaceBeforeAnySecondPass) {
  FillScene sc;
  sc.faces(1, 2);
  gp::colourmacro(sc.p->engine(), 1, 2, 1, 20, 1);
  ASSERT_EQ(sc.rec.lines.size(), 4u * 1201);
  expectPassStart(sc.rec.lines[0], gp::HatchPass::First, 100);
  expectPassStart(sc.rec.lines[1201], gp::HatchPass::First, 200);
  expectPassStart(sc.rec.lines[2 * 1201], gp::HatchPass::Second, 100);
  expectPassStart(sc.rec.lines[3 * 1201], gp::HatchPass::Second, 200);
  // The last line of a pass is the opposite edge.
  const auto& last = sc.rec.lines[1200];
  EXPECT_EQ((std::vector<float>{last.x1, last.y1, last.x2, last.y2}),
            (std::vector<float>{100, 200, 200, 200}));
  // framecol and the corner scratch keep the last face's values.
  EXPECT_EQ(sc.p->paint.framecol, 21);
  EXPECT_EQ(sc.p->paint.side1start, sc.s().facea[2]);
  EXPECT_EQ(sc.p->paint.side2end, sc.s().faced[2]);
}

// Half steps visit 1, 1.5, 2, 2.5, 3, which round half to even to 1, 2, 2, 2, 3. A step of 1e-6
// from 1 to 2 would visit about a million faces, over the limit of 10001. Any refusal paints
// nothing, even faces of the range inside the table such as 9999 and 10000, and leaves framecol at
// 77.
TEST(ColourMacro, FaceRangesWalkTheirStepAndRefuseWhatCannotEndOrLiesOutside) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double first, last, step;
    std::vector<int> faces;  // in the order painted
    const char* message;     // part of the report, "" for none
  } cases[] = {
      {"counting up", 1, 3, 1, {1, 2, 3}, ""},
      {"counting down", 3, 1, -1, {3, 2, 1}, ""},
      {"a step of two", 1, 4, 2, {1, 3}, ""},
      {"first above last, step up", 3, 1, 1, {}, ""},
      {"first below last, step down", 1, 3, -1, {}, ""},
      {"half steps, rounded half to even", 1, 3, 0.5, {1, 2, 2, 2, 3}, ""},
      {"a step of 0", 1, 3, 0, {}, "face step of 0"},
      {"a step of 0, first above last", 3, 1, 0, {}, "face step of 0"},
      {"first below the table", -1, 2, 1, {}, "outside the face table"},
      {"last past the table", 9999, 10001, 1, {}, "outside the face table"},
      {"a step far from whole", 1, 2, 1e-6, {}, "more than 10001"},
      {"a span past the table", 1, 1e12, 1, {}, "face 10001 lies outside the face table"},
      {"not finite", 1, inf, 1, {}, "finite"},
      {"not a number", 1, 3, std::nan(""), {}, "finite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillScene sc;
    sc.faces(1, 4);
    sc.p->paint.framecol = 77;
    // Colour 5 with increment 0, so only the face order is under test.
    gp::colourmacro(sc.p->engine(), c.first, c.last, c.step, 5, 0);
    std::vector<int> both = c.faces;
    both.insert(both.end(), c.faces.begin(), c.faces.end());
    // There are two sweeps, so the expected faces appear twice.
    EXPECT_EQ(sc.blockFaces(1201), both);
    if (*c.message) {
      ASSERT_EQ(sc.messages().size(), 1u);
      EXPECT_NE(sc.messages()[0].find(c.message), std::string::npos) << sc.messages()[0];
      EXPECT_EQ(sc.p->paint.framecol, 77);
    } else {
      EXPECT_TRUE(sc.messages().empty());
    }
  }
}

// Face 3's corner c is set to -2. Faces 1 and 2 are valid but are not painted either, so the whole
// range is checked before anything is drawn.
TEST(ColourMacro, CornerOutsideThePointSlotsRefusesTheWholeRange) {
  FillScene sc;
  sc.faces(1, 3);
  sc.s().facec[3] = -2;
  gp::colourmacro(sc.p->engine(), 1, 3, 1, 5, 1);
  EXPECT_TRUE(sc.rec.lines.empty());
  ASSERT_EQ(sc.messages().size(), 1u);
  EXPECT_NE(sc.messages()[0].find("face 3 names a corner"), std::string::npos);
}

// 246 by 5 gives 250, 255 and 260. Entries 250 and 255 are drawn, but palr is 0 there. 260 is
// drawn in neither sweep, yet still ends up in framecol, and it is reported once rather than
// twice.
TEST(ColourMacro, ColourOutsideThePaletteTableIsKeptButNotDrawnAndReportedOnce) {
  FillScene sc;
  sc.faces(1, 3);
  // 250, 255, 260: the third lies outside 0..256 in both sweeps.
  gp::colourmacro(sc.p->engine(), 1, 3, 1, 246, 5);
  EXPECT_EQ(sc.blockColours(1201), (std::vector<long>{0, 0, 0, 0}));  // entries 250, 255
  EXPECT_EQ(sc.blockFaces(1201), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(sc.p->paint.framecol, 260);
  ASSERT_EQ(sc.messages().size(), 1u);
  EXPECT_NE(sc.messages()[0].find("260"), std::string::npos);
}

// Face 2 is never built. It is skipped in both sweeps yet still takes colour 11, so face 3 gets
// 12, and a single message covers both sweeps.
TEST(ColourMacro, EmptyFacesAreSkippedOnceReportedAndStillTakeTheirColour) {
  FillScene sc;
  sc.faceAt(1);
  sc.faceAt(3);
  gp::colourmacro(sc.p->engine(), 1, 3, 1, 10, 1);
  EXPECT_EQ(sc.blockFaces(1201), (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(sc.blockColours(1201), (std::vector<long>{10, 12, 10, 12}));
  ASSERT_EQ(sc.messages().size(), 1u);
  EXPECT_NE(sc.messages()[0].find("face 2 is empty"), std::string::npos);
}

// The typed values are first 3, last 2, step -1, colour 30 and increment -2. That paints faces 3
// and 2 in 30 - 2 + 1 = 29 and then 27.
TEST(ColourMacro, PanelPaintsTheTypedRangeThenClosesAndEscapeOnlyCloses) {
  FillScene sc;
  sc.faces(1, 3);
  const char* boxes[] = {"macrofirst", "macrolast", "macrostep", "macrocol", "macroincr"};
  gp::openmacrobox(*sc.p);
  for (const char* b : boxes) EXPECT_TRUE(sc.shown(b)) << b;
  EXPECT_TRUE(sc.shown("entermacrobox"));
  const char* typed[] = {"3", "2", "-1", "30", "-2"};
  for (int k = 0; k < 5; ++k) sc.type(boxes[k], typed[k]);
  gp::entermacrobox(*sc.p);
  EXPECT_EQ(sc.blockFaces(1201), (std::vector<int>{3, 2, 3, 2}));
  EXPECT_EQ(sc.blockColours(1201), (std::vector<long>{29, 27, 29, 27}));
  for (const char* b : boxes) {
    EXPECT_FALSE(sc.shown(b)) << b;
    EXPECT_EQ(sc.p->toolbox().box(b).text, "") << b;
  }
  // After entry the escape button is hidden as well.
  EXPECT_FALSE(sc.shown("escapemacrobox"));

  sc.rec.lines.clear();
  gp::openmacrobox(*sc.p);
  for (int k = 0; k < 5; ++k) sc.type(boxes[k], typed[k]);
  // Escape paints nothing, and it empties and hides the boxes.
  gp::escapemacrobox(*sc.p);
  EXPECT_TRUE(sc.rec.lines.empty());
  EXPECT_EQ(sc.p->toolbox().box("macrofirst").text, "");
  EXPECT_FALSE(sc.shown("macrofirst"));
}

// ---------------------------------------------------------------------------------------------
// The colour macros of datah/cmacro.txt

namespace {

// Returns count copies of record, each ended by a newline.
std::string records(int count, const std::string& record) {
  std::string s;
  for (int k = 0; k < count; ++k) s += record + "\n";
  return s;
}

}  // namespace

// The title line and the st-other.txt section are passed over. The st-box.txt section has two
// ranges. The first, 1 to 2 by 1 from 10 by 3, gives 12 and 15. The second, the quoted "4" down to
// 3 from 50 by -1, gives 50 and 49. Unlike the typed macro, each face gets both passes before the
// next face, at 601 lines a pass.
TEST(ColourMacroFile, PaintsEveryRangeOfTheSectionEachFaceBothPassesInTurn) {
  FillScene sc;
  sc.faces(1, 4);
  sc.dir.write("datah/cmacro.txt",
               "\"Colour macros\"\nst-other.txt\n1, 4, 1, 90, 0\n9999, 0, 0, 0, 0\n"
               "st-box.txt\n1, 2, 1, 10, 3\n\"4\", 3, -1, 50, -1\n9999, 0, 0, 0, 0\n");
  sc.p->place.elementfile = "st-box.txt";
  // Slot 3 is preset so the test can see the end record 9999 stored over it.
  sc.p->tool.cmfirst[3] = 123;
  gp::runcmacro(sc.p->engine());
  EXPECT_TRUE(sc.messages().empty());
  // Faces 1, 2 in 12, 15, then 4, 3 in 50, 49: each face both passes, 601 lines each.
  EXPECT_EQ(sc.blockFaces(601), (std::vector<int>{1, 1, 2, 2, 4, 4, 3, 3}));
  EXPECT_EQ(sc.blockColours(601), (std::vector<long>{12, 12, 15, 15, 50, 50, 49, 49}));
  expectPassStart(sc.rec.lines[0], gp::HatchPass::First, 100);
  expectPassStart(sc.rec.lines[601], gp::HatchPass::Second, 100);
  // The tables hold the section, the end record included, and older entries beyond it.
  const gp::ToolValues& t = sc.p->tool;
  EXPECT_EQ(t.cmfirst[1], 1);
  EXPECT_EQ(t.cmlast[2], 3);
  EXPECT_EQ(t.cmstep[2], -1);
  EXPECT_EQ(t.cmcol[2], 50);
  EXPECT_EQ(t.cmincr[1], 3);
  EXPECT_EQ(t.cmfirst[3], 9999);
  EXPECT_EQ(sc.p->paint.framecol, 49);
  EXPECT_EQ(sc.p->paint.side1start, sc.s().facea[3]);
}

// Only the first item that equals the element file starts the section. The match is
// case-sensitive, but quotes around the item are removed. A later section of the same name is
// never read. readcmacro returns how many ranges come before the end record.
TEST(ColourMacroFile, SectionsAreFoundByTheFirstItemEqualToTheElementFile) {
  struct Case {
    const char* name;
    const char* element;
    std::string file;
    std::vector<int> faces;  // faces painted, each both passes
    int ranges;
  } cases[] = {
      {"a section whose first record ends it", "st-box.txt",
       "st-box.txt\n9999, 1, 1, 1, 1\nst-box.txt\n1, 1, 1, 5, 0\n9999, 0, 0, 0, 0\n", {}, 0},
      {"two sections of one name: only the first", "st-box.txt",
       "st-box.txt\n2, 2, 1, 5, 0\n9999, 0, 0, 0, 0\nst-box.txt\n1, 1, 1, 5, 0\n9999,0,0,0,0\n",
       {2, 2}, 1},
      {"no element placed: read from the first item", "",
       "3, 3, 1, 5, 0\n9999, 0, 0, 0, 0\nst-box.txt\n1, 1, 1, 5, 0\n9999, 0, 0, 0, 0\n",
       {3, 3}, 1},
      {"names compared exactly", "st-box.txt",
       "ST-BOX.TXT\n1, 1, 1, 5, 0\n9999,0,0,0,0\n\"st-box.txt\"\n4, 4, 1, 5, 0\n9999,0,0,0,0\n",
       {4, 4}, 1},
      {"first above last with a step up", "st-box.txt",
       "st-box.txt\n3, 1, 1, 5, 0\n9999, 0, 0, 0, 0\n", {}, 1},
      {"49 ranges and the end record", "st-box.txt",
       "st-box.txt\n" + records(49, "1, 1, 1, 5, 0") + "9999, 0, 0, 0, 0\n",
       std::vector<int>(98, 1), 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillScene sc;
    sc.faces(1, 4);
    sc.dir.write("datah/cmacro.txt", c.file);
    sc.p->place.elementfile = c.element;
    // 49 ranges plus the end record still fit; 50 ranges are refused in the next test.
    EXPECT_EQ(gp::readcmacro(sc.p->engine()), std::optional<int>(c.ranges));
    gp::runcmacro(sc.p->engine());
    EXPECT_TRUE(sc.messages().empty()) << sc.messages()[0];
    EXPECT_EQ(sc.blockFaces(601), c.faces);
  }
}

// Faults found while reading leave the tables as they were. Faults found in the ranges after the
// section was read leave the new values in the tables. Either way nothing is painted.
TEST(ColourMacroFile, FaultsOfTheFileAreReportedByNameAndPaintNothing) {
  struct Case {
    const char* name;
    std::string file;  // "" for no file at all
    const char* message;
    bool read;  // the section was read (into the tables) before the fault showed
  } cases[] = {
      {"no file", "", "cmacro.txt: no such file", false},
      {"no section", "st-other.txt\n1, 1, 1, 5, 0\n9999, 0, 0, 0, 0\n",
       "ends before \"st-box.txt\"", false},
      {"a field that is no number", "st-box.txt\n1, 1, one, 5, 0\n9999, 0, 0, 0, 0\n",
       "cmacro.txt, line 2: \"one\" is not a number", false},
      {"a record cut short", "st-box.txt\n1, 1, 1, 5, 0\n9999, 0, 0\n", "after 3 of 5 fields",
       false},
      {"50 ranges", "st-box.txt\n" + records(50, "1, 1, 1, 5, 0") + "9999, 0, 0, 0, 0\n",
       "no end record (9999) within 50 records", false},
      {"a face past the face table", "st-box.txt\n1, 1, 1, 5, 0\n10001, 10002, 1, 5, 0\n"
       "9999, 0, 0, 0, 0\n", "range 2: face 10001 lies outside the face table", true},
      {"a step far from whole", "st-box.txt\n1, 1, 1, 5, 0\n1, 3, 0.0001, 5, 0\n"
       "9999, 0, 0, 0, 0\n", "range 2: faces 1 to 3 by 0.0001 are more than 10001", true},
      {"ranges that visit too many faces in all",
       "st-box.txt\n" + records(3, "1, 2, 0.000244140625, 5, 0") + "9999, 0, 0, 0, 0\n",
       "the ranges visit 12291 faces in all, more than 10001", true},  // 3 x 4097
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillScene sc;
    sc.faces(1, 2);
    if (!c.file.empty()) sc.dir.write("datah/cmacro.txt", c.file);
    sc.p->place.elementfile = "st-box.txt";
    // These presets show whether the section reached the tables, since range 1 reads as first 1
    // and colour 5.
    sc.p->tool.cmfirst[1] = 42;
    sc.p->tool.cmcol[1] = 43;
    gp::runcmacro(sc.p->engine());
    EXPECT_TRUE(sc.rec.lines.empty());
    ASSERT_EQ(sc.messages().size(), 1u);
    EXPECT_NE(sc.messages()[0].find(c.message), std::string::npos) << sc.messages()[0];
    // A section that could not be read leaves the tables as they were.
    EXPECT_EQ(sc.p->tool.cmfirst[1], c.read ? 1 : 42);
    EXPECT_EQ(sc.p->tool.cmcol[1], c.read ? 5 : 43);
  }
}

// A step of 0 in the file is reported for its own range only; range 2 still paints face 2 in
// colour 6.
TEST(ColourMacroFile, StepOfZeroIsAnEmptyRangeAndTheOtherRangesStillPaint) {
  FillScene sc;
  sc.faces(1, 2);
  sc.dir.write("datah/cmacro.txt",
               "st-box.txt\n1, 1, 0, 5, 0\n2, 2, 1, 6, 0\n9999, 0, 0, 0, 0\n");
  sc.p->place.elementfile = "st-box.txt";
  gp::runcmacro(sc.p->engine());
  EXPECT_EQ(sc.blockFaces(601), (std::vector<int>{2, 2}));
  EXPECT_EQ(sc.blockColours(601), (std::vector<long>{6, 6}));
  ASSERT_EQ(sc.messages().size(), 1u);
  EXPECT_NE(sc.messages()[0].find("range 1: a face step of 0"), std::string::npos);
}
