// The painter choice and face-number panels of the Tools window: showing, hiding, focus,
// what Enter runs, and both driven through the script driver on a placed element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "paint_fixture.h"
#include "render/painter.h"
#include "render/render.h"
#include "render/variants.h"
#include "session.h"
#include "toolbox/facepanel.h"
#include "toolbox/paintchoice.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

using gptest::colourRuns;
using Runs = std::vector<std::pair<long, int>>;

// The outline colour that face mode 2 draws first: 1201 lines of it, then four lines of colour 0.
constexpr long kWhite = gp::rgb(255, 255, 255);

// The paint scene in a program that has the Tools window.
struct ToolScene : gptest::PaintScene {
  // Replaces the PaintScene program with one that has the Tools window. The tap and the red
  // components set by the base constructor went to the discarded program, so both are set again on
  // this one.
  ToolScene() {
    p = gptest::makeProgram(dir, {.tools = true});
    p->tarvel().viewport.setTap(&rec);
    for (int i = 1; i <= 236; ++i) p->scene.palr[i] = i;
  }
  gp::Toolbox& t() { return p->toolbox(); }
  // A control counts as shown only as far as its own group is shown.
  bool shown(const char* name) { return gptest::shownInItsGroup(t(), name); }
};

// The controls that the three openers show and that Escape and Enter hide together. The hint
// "painthint" is left out because only showpaintitem shows it.
const char* const kPaintPanel[] = {"paintprompt",      "paintclassa",   "paintclassalabel",
                                   "paintclassb",      "paintclassblabel", "enterpaintbox",
                                   "escapepaintbox"};
// The controls that the face openers show and that Escape and Enter hide together.
const char* const kFacePanel[] = {"facenumbox", "facenumboxlabel", "enterfacebox",
                                  "escapefacebox"};

}  // namespace

// Each opener sets paintmode to its own number and asks for focus on the first class box. Escape
// then hides the panel and the hint, empties both boxes, keeps the mode and draws nothing.
TEST(PainterChoicePanel, OpenShowsTheFiveControlsHintApartEscapeEmptiesAndHides) {
  const std::pair<void (*)(gp::Desktop&), double> opens[] = {
      {gp::openpaintbox1, 1}, {gp::openpaintbox2, 2}, {gp::openpaintbox3, 3}};
  for (const auto& [open, mode] : opens) {
    ToolScene sc;
    for (const char* name : kPaintPanel) EXPECT_FALSE(sc.shown(name)) << name;
    EXPECT_FALSE(sc.shown("painthint"));
    open(*sc.p);
    EXPECT_EQ(sc.p->tool.paintmode, mode);
    for (const char* name : kPaintPanel) EXPECT_TRUE(sc.shown(name)) << name << " " << mode;
    EXPECT_FALSE(sc.shown("painthint")) << mode;
    // The focus request is taken, so it is checked once for each opener.
    EXPECT_EQ(sc.t().takeFocusRequest(), &sc.t().box("paintclassa")) << mode;
    gp::showpaintitem(*sc.p);
    EXPECT_TRUE(sc.shown("painthint"));
    sc.t().box("paintclassa").text = "6";
    sc.t().box("paintclassb").text = "4";
    gp::escapepaintbox(*sc.p);
    for (const char* name : kPaintPanel) EXPECT_FALSE(sc.shown(name)) << name << " " << mode;
    EXPECT_FALSE(sc.shown("painthint"));
    EXPECT_EQ(sc.t().box("paintclassa").text, "");
    EXPECT_EQ(sc.t().box("paintclassb").text, "");
    EXPECT_EQ(sc.p->tool.paintmode, mode);  // kept for the next use
    EXPECT_EQ(sc.p->place.faceclassa, 0);
    EXPECT_TRUE(sc.rec.lines.empty());
  }
}

TEST(PainterChoicePanel, EnterTakesTheClassesAndRunsThePainterOfPaintmode) {
  // A: nearest corner 10, one corner 60 away; B: all about 50; C: one corner 5, the rest 40.
  const Runs none;
  // Lines drawn for one of these squares by the farthest-corner and the mean painters; the
  // nearest-corner painter draws 402 a face.
  const int n = 2 * 1801;
  // Every painter draws the face with the largest depth key first. For mode 3 the keys are A
  // (10+10+10+60)/4 = 22.5, B 50 and C (5+40+40+40)/4 = 31.25, giving B, C, A. Modes 0, 4 and 1.5
  // run no painter.
  const std::pair<double, Runs> cases[] = {
      {0, none},
      {1, {{12, 402}, {11, 402}, {13, 402}}},  // nearest corner: B, A, C
      {2, {{11, n}, {12, n}, {13, n}}},        // farthest corner: A, B, C
      {3, {{12, n}, {13, n}, {11, n}}},        // mean: B, C, A
      {4, none},
      {1.5, none},
  };
  for (const auto& [mode, runs] : cases) {
    ToolScene sc;
    sc.face(1, 10, 11);
    // Face A keeps its nearest corner at 10 while its farthest becomes 60, so nearest and farthest
    // keys order it differently.
    sc.s().xw[static_cast<int>(sc.s().faced[1])] = 60;
    sc.face(2, 50, 12);
    sc.face(3, 40, 13);
    sc.s().xw[static_cast<int>(sc.s().facea[3])] = 5;
    gp::openpaintbox1(*sc.p);
    gp::showpaintitem(*sc.p);
    sc.p->tool.paintmode = mode;
    // The spaces around " 7 " are dropped and the fraction of "8.5" is kept, as faceclassa 7 and
    // faceclassb 8.5 show.
    sc.t().box("paintclassa").text = " 7 ";
    sc.t().box("paintclassb").text = "8.5";
    // Enter stores both classes, empties the boxes, hides the panel and the hint, and only then
    // runs the painter that paintmode selects.
    gp::enterpaintbox(*sc.p);
    EXPECT_EQ(sc.p->place.faceclassa, 7) << mode;
    EXPECT_EQ(sc.p->place.faceclassb, 8.5) << mode;
    EXPECT_EQ(sc.t().box("paintclassa").text, "") << mode;
    EXPECT_EQ(sc.t().box("paintclassb").text, "") << mode;
    for (const char* name : kPaintPanel) EXPECT_FALSE(sc.shown(name)) << name << " " << mode;
    EXPECT_FALSE(sc.shown("painthint")) << mode;
    EXPECT_EQ(colourRuns(sc.rec.lines), runs) << mode;
  }
}

// Both openers set facepaintmode and focus the number box. Escape empties and hides without
// drawing and keeps the mode.
TEST(FacePanel, OpenSetsTheModeAndFocusesTheBoxEscapeEmptiesAndHides) {
  const std::pair<void (*)(gp::Desktop&), double> opens[] = {{gp::openfacebox1, 1},
                                                             {gp::openfacebox2, 2}};
  for (const auto& [open, mode] : opens) {
    ToolScene sc;
    for (const char* name : kFacePanel) EXPECT_FALSE(sc.shown(name)) << name;
    open(*sc.p);
    EXPECT_EQ(sc.p->tool.facepaintmode, mode);
    for (const char* name : kFacePanel) EXPECT_TRUE(sc.shown(name)) << name << " " << mode;
    EXPECT_EQ(sc.t().takeFocusRequest(), &sc.t().box("facenumbox")) << mode;
    sc.t().box("facenumbox").text = "12";
    gp::escapefacebox(*sc.p);
    for (const char* name : kFacePanel) EXPECT_FALSE(sc.shown(name)) << name << " " << mode;
    EXPECT_EQ(sc.t().box("facenumbox").text, "");
    EXPECT_EQ(sc.p->tool.facepaintmode, mode);
    EXPECT_TRUE(sc.rec.lines.empty());
  }
}

// Mode 2 outlines, mode 1 paints with the face's colour 30, and modes 0 and 3 draw nothing. A
// typed half goes to the even face (12.5 to 12, 13.5 to 14), while facenum keeps the typed value.
TEST(FacePanel, EnterTakesTheFaceNumberAndRunsTheModesOperation) {
  struct Case {
    double mode;
    const char* text;
    double facenum;
    Runs runs;
    bool refused;
  } cases[] = {
      {2, "12", 12, {{kWhite, 1201}, {0, 4}}, false},  // outlined
      {0, "12", 12, {}, false},                         // no mode: nothing drawn
      {1, "12", 12, {{30, 3602}}, false},               // painted
      {1, "12.5", 12.5, {{30, 3602}}, false},           // face 12: half to even
      {2, "13.5", 13.5, {}, true},                      // face 14 names point 10001
      {3, "12", 12, {}, false},
  };
  for (const auto& c : cases) {
    ToolScene sc;
    sc.face(12, 10, 30);
    sc.face(14, 10, 31);
    // A corner beyond the point table makes face 14 refused with one report, so "13.5" draws
    // nothing.
    sc.s().facec[14] = 10001;
    sc.p->tool.facepaintmode = c.mode;
    // Shown directly rather than through an opener, which would overwrite the mode set just above.
    for (const char* name : kFacePanel) sc.t().setShown(name, true);  // open, mode kept
    sc.t().box("facenumbox").text = c.text;
    gp::enterfacebox(*sc.p);
    EXPECT_EQ(sc.s().facenum, c.facenum) << c.text;
    EXPECT_EQ(sc.t().box("facenumbox").text, "") << c.text;
    for (const char* name : kFacePanel) EXPECT_FALSE(sc.shown(name)) << name << " " << c.text;
    EXPECT_EQ(colourRuns(sc.rec.lines), c.runs) << c.mode << " " << c.text;
    EXPECT_EQ(sc.p->report.messages().size(), c.refused ? 1u : 0u) << c.text;
  }
}

TEST(PaintTools, EveryFaceOfAPlacedPanelPaintedOnce) {
  gptest::Session s({.tools = true});
  const std::string place = "click layoutpanels.pan180x784y1168\n";
  auto r = s.run("click tarvel.wiresolidbtn\nclick tarvel.door4btn\n" + place);
  ASSERT_EQ(r.status, 0) << r.err;
  gp::RecordingCanvas rec;
  s.t().viewport.setTap(&rec);
  int faces = 0, framingLines = 0;
  // Counts the faces the placement filled and, for each non-empty framing list, its expected
  // lines.
  for (int f = 1; f <= gp::kClearedSlots; ++f) {
    if (gp::faceEmpty(s.p->scene, f)) continue;
    ++faces;
    // Each set: the closing edge and count lines, every one of them in front of the eye.
    const double f1 = s.p->scene.framing1[f], f2 = s.p->scene.framing2[f];
    framingLines += (f1 > 0 ? 1 + static_cast<int>(f1) : 0) + (f2 > 0 ? 1 + static_cast<int>(f2) : 0);
  }
  ASSERT_EQ(faces, 15);
  for (auto run : {gp::hidpaintmax, gp::hidpaintmean}) {
    s.run(place);  // the shading of the last paint undone
    rec.lines.clear();
    // Each painter is called on the engine directly, bypassing the panel.
    run(s.p->engine());
    // Per face, 2 × 1801 lines plus the framing lines counted above; any face drawn twice or
    // skipped changes the total.
    EXPECT_EQ(rec.lines.size(), static_cast<std::size_t>(faces * 2 * 1801 + framingLines));
    EXPECT_TRUE(s.p->report.messages().empty());
  }
}

TEST(PaintTools, DrivenThroughTheScriptHeadlessAndInTheWindowAlike) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  std::string script =
      "click tarvel.wiresolidbtn\nclick tarvel.door4btn\nclick layoutpanels.pan180x784y1168\n"
      "canvas 0.bmp\n";
  // Each painter's pass places the panel again first, so it starts from an unshaded picture.
  const int painters = 3;
  for (int m = 1; m <= painters; ++m) {
    script += "click layoutpanels.pan180x784y1168\nclick toolbox.openpaintbox" + std::to_string(m) +
              "\ntype toolbox.paintclassa 6\ntype toolbox.paintclassb 4\n"
              "click toolbox.enterpaintbox\ncanvas " + std::to_string(m) + ".bmp\n";
  }
  // Outlines face 8, paints face 1 and hatches, then tries face 10001. "visible" prints the 1
  // expected below, because a refused number leaves the panel open.
  script +=
      "click toolbox.openfacebox2\ntype toolbox.facenumbox 8\nclick toolbox.enterfacebox\n"
      "canvas 4.bmp\n"
      "click toolbox.openfacebox1\ntype toolbox.facenumbox 1\nclick toolbox.enterfacebox\n"
      "canvas 5.bmp\n"
      "click toolbox.hatchface\ncanvas 6.bmp\n"
      "click toolbox.openfacebox1\ntype toolbox.facenumbox 10001\nclick toolbox.enterfacebox\n"
      "visible toolbox.facenumbox\ncanvas 7.bmp\n";
  // One picture before the painters (0.bmp), one per step (1..6) and one after the refused face
  // (7.bmp).
  const int pictures = 8;
  std::vector<std::string> headless;
  // The same script runs headless and with the Qt window; the first run's pictures become the
  // reference for the second.
  for (const char* args : {"--tools", "--tools --qt"}) {
    auto r = gptest::runScript(dir, gptest::choosingToolGroups(script), args);
    ASSERT_EQ(r.status, 0) << args << r.err;
    EXPECT_EQ(r.out, "1\n") << args;  // the refused number stays to be mended
    // One report, naming the box by its caption.
    EXPECT_EQ(r.err.find("error: Face: \"10001\" in \""), 0u) << r.err;
    EXPECT_NE(r.err.find("\" lies outside the face table 0..10000; nothing is painted\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    std::vector<std::string> pics;
    for (int i = 0; i < pictures; ++i) pics.push_back(dir.read(std::to_string(i) + ".bmp"));
    // Every step from 1 to 6 must change the picture, and the refused step must leave it as it
    // was.
    for (int i = 1; i < pictures - 1; ++i) {
      EXPECT_NE(pics[i], pics[i - 1]) << args << " step " << i << " drew nothing";
    }
    EXPECT_EQ(pics[pictures - 1], pics[pictures - 2]) << args << " the refused face drew";
    if (headless.empty()) {
      headless = pics;
    } else {
      for (int i = 0; i < pictures; ++i) EXPECT_EQ(pics[i], headless[i]) << "picture " << i;
    }
  }
}
