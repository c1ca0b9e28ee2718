// The generated placement buttons of the three layout windows and the panel type codes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "layout/families.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/tarvel.h"
#include "testutil.h"

namespace {

using gp::LayoutKind;

// One expected placement button: the window that owns it, its name, element number, grid
// coordinates, plan point and rectangle as {left, top, width, height} in twips.
struct ButtonCase {
  LayoutKind window;
  const char* name;
  int number, gridx, gridy, planx, plany;
  gp::forms::Rect rect;
};

// Boundary buttons of every family and the two that leave their family's rectangle.
const ButtonCase kButtonCases[] = {
    {LayoutKind::Girder, "postx0y16", 1, 0, 16, 8, 8, {480, 480, 255, 255}},
    {LayoutKind::Girder, "postx960y1360", 48, 960, 1360, 968, 1352, {8880, 6480, 255, 255}},
    {LayoutKind::Girder, "beamx0y16", 49, 0, 16, 8, 104, {720, 480, 975, 255}},
    {LayoutKind::Girder, "beamx960y400", 86, 960, 400, 968, 488, {3000, 6480, 1095, 255}},
    {LayoutKind::Girder, "beamx960y592", 87, 960, 592, 968, 680, {4320, 6480, 975, 255}},
    {LayoutKind::Girder, "beamx960y1168", 90, 960, 1168, 968, 1256, {7920, 6480, 975, 255}},
    {LayoutKind::Girder, "vbeamx16y16", 91, 16, 16, 104, 8, {480, 720, 255, 975}},
    {LayoutKind::Girder, "vbeamx784y1360", 130, 784, 1360, 872, 1352, {8880, 5520, 255, 975}},
    {LayoutKind::Panels, "pan270x0y208", 1, 0, 208, 0, 104, {840, 840, 495, 195}},
    {LayoutKind::Panels, "pan270x960y1360", 42, 960, 1360, 960, 1256, {6600, 5640, 495, 195}},
    {LayoutKind::Panels, "pan90x16y0", 43, 16, 0, 16, 104, {840, 1200, 495, 195}},
    {LayoutKind::Panels, "pan90x592y0", 64, 592, 0, 592, 104, {840, 4080, 495, 195}},
    {LayoutKind::Panels, "pan90x400y960", 62, 400, 960, 400, 1064, {5640, 3120, 495, 195}},
    {LayoutKind::Panels, "pan90x400y1152", 63, 400, 1152, 400, 1256, {6600, 3120, 615, 195}},
    {LayoutKind::Panels, "pan90x976y1152", 84, 976, 1152, 976, 1256, {6600, 6000, 495, 195}},
    {LayoutKind::Panels, "pan0x0y0", 85, 0, 0, 104, 0, {360, 1320, 195, 495}},
    {LayoutKind::Panels, "pan0x192y384", 95, 192, 384, 296, 384, {2280, 2280, 195, 495}},
    {LayoutKind::Panels, "pan0x768y1344", 124, 768, 1344, 872, 1344, {7080, 5160, 195, 495}},
    {LayoutKind::Panels, "pan180x208y16", 125, 208, 16, 104, 16, {720, 1320, 195, 495}},
    {LayoutKind::Panels, "pan180x784y1168", 155, 784, 1168, 680, 1168, {6480, 4200, 195, 495}},
    {LayoutKind::Panels, "pan180x976y1360", 164, 976, 1360, 872, 1360, {7440, 5160, 195, 495}},
    {LayoutKind::Roof, "roofx0y0", 1, 0, 0, 104, 104, {720, 720, 735, 735}},
    {LayoutKind::Roof, "roofx0y1152", 7, 0, 1152, 104, 1256, {5760, 720, 735, 735}},
    {LayoutKind::Roof, "roofx192y0", 8, 192, 0, 296, 104, {720, 1560, 735, 735}},
    {LayoutKind::Roof, "roofx768y1152", 35, 768, 1152, 872, 1256, {5760, 4080, 735, 735}},
};

// Builds a name-to-button map for one window from a fresh placementButtons list. emplace keeps the
// first button when a name repeats; uniqueness is checked separately in
// EveryButtonFollowsItsWindowsRules.
std::map<std::string, gp::PlacementButton> byName(LayoutKind window) {
  std::map<std::string, gp::PlacementButton> m;
  for (auto& b : gp::placementButtons(window)) m.emplace(b.name, b);
  return m;
}

// Each case rebuilds its window's whole button map, then compares every field of the named button
// with the table.
TEST(PlacementButtons, BoundaryButtonsOfEveryFamily) {
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    auto all = byName(c.window);
    auto it = all.find(c.name);
    // ASSERT returns from the whole test body, so one missing name also skips every later case.
    ASSERT_NE(it, all.end());
    const gp::PlacementButton& b = it->second;
    EXPECT_EQ(b.number, c.number);
    EXPECT_EQ(b.gridx, c.gridx);
    EXPECT_EQ(b.gridy, c.gridy);
    EXPECT_EQ(b.planx, c.planx);
    EXPECT_EQ(b.plany, c.plany);
    EXPECT_EQ(b.rect.left, c.rect.left);
    EXPECT_EQ(b.rect.top, c.rect.top);
    EXPECT_EQ(b.rect.width, c.rect.width);
    EXPECT_EQ(b.rect.height, c.rect.height);
  }
}

// Every button against the window's own geometry and numbering rules, written as the
// layout gives them (twips per grid unit, element number by family).
TEST(PlacementButtons, EveryButtonFollowsItsWindowsRules) {
  // The element number and rectangle that a window's rule predicts for one button.
  struct Expect {
    int number;
    gp::forms::Rect rect;
  };
  // Girder rule: columns step every 192 grid units of x, rows every 192 of y from 16, and each
  // grid unit is 25/4 twips. Grid y sets the rectangle's left and grid x its top. Multiplying
  // before dividing keeps multiples of 4 exact. Example post x960 y1360: number 8*5 + 1344/192 + 1
  // = 48, left 480 + 1344*25/4 = 8880, top 480 + 960*25/4 = 6480, matching the boundary table.
  auto girder = [](const std::string& fam, int x, int y) -> Expect {
    if (fam == "post")
      return {8 * (x / 192) + (y - 16) / 192 + 1,
              {480 + (y - 16) * 25 / 4, 480 + x * 25 / 4, 255, 255}};
    // Beams number on after the 48 posts, 7 per column, and sit 240 twips further right with width
    // 975. Example beam x960 y1168: 48 + 35 + 6 + 1 = 90, left 720 + 1152*25/4 = 7920.
    if (fam == "beam")
      return {48 + 7 * (x / 192) + (y - 16) / 192 + 1,
              {720 + (y - 16) * 25 / 4, 480 + x * 25 / 4, 975, 255}};
    // Every other girder family is the vertical beam: numbers from 91, x counted from 16, and the
    // rectangle is 975 tall. Example vbeam x784 y1360: 90 + 8*4 + 7 + 1 = 130.
    return {90 + 8 * ((x - 16) / 192) + (y - 16) / 192 + 1,
            {480 + (y - 16) * 25 / 4, 720 + (x - 16) * 25 / 4, 255, 975}};
  };
  // Panel rule at 5 twips per grid unit. The four families hold numbers 1..42, 43..84, 85..124 and
  // 125..164, and each offset already includes the +1. Example pan270 x0 y208: number 1, left
  // 5*208 - 200 = 840, top 840.
  auto panel = [](const std::string& fam, int x, int y) -> Expect {
    if (fam == "pan270") return {1 + (x / 192) * 7 + (y - 208) / 192, {5 * y - 200, 5 * x + 840, 495, 195}};
    if (fam == "pan90") return {43 + ((x - 16) / 192) * 7 + y / 192, {5 * y + 840, 5 * x + 1120, 495, 195}};
    if (fam == "pan0") return {85 + (x / 192) * 8 + y / 192, {5 * y + 360, 5 * x + 1320, 195, 495}};
    // Remaining panel family is pan180, with x counted from 208. Example x976 y1360: 125 + 4*8 + 7
    // = 164, left 5*1360 + 640 = 7440, top 5*976 + 280 = 5160.
    return {125 + ((x - 208) / 192) * 8 + (y - 16) / 192, {5 * y + 640, 5 * x + 280, 195, 495}};
  };
  // Roof rule: 840 twips per 192 grid units, 7 buttons per column. Example x768 y1152: 7*4 + 6 + 1
  // = 35, left 720 + 840*6 = 5760, top 720 + 840*4 = 4080.
  auto roof = [](const std::string&, int x, int y) -> Expect {
    return {7 * (x / 192) + y / 192 + 1, {720 + 840 * (y / 192), 720 + 840 * (x / 192), 735, 735}};
  };
  // Ties a window kind to its exact button count and its prediction rule.
  struct WindowRule {
    LayoutKind kind;
    int count;
    std::function<Expect(const std::string&, int, int)> rule;
  };
  const WindowRule rules[] = {{LayoutKind::Girder, 130, girder},
                              {LayoutKind::Panels, 164, panel},
                              {LayoutKind::Roof, 35, roof}};
  // These two buttons keep the numbering rule but not the rectangle rule. beamx960y400 sits at
  // left 3000 where the rule gives 720 + 384*25/4 = 3120, with width 1095; pan90x400y1152 has
  // width 615 instead of 495.
  const std::set<std::string> exceptions{"beamx960y400", "pan90x400y1152"};
  for (const WindowRule& w : rules) {
    auto buttons = gp::placementButtons(w.kind);
    // The count is asserted first, so an index past the expected buttons is never read.
    ASSERT_EQ(static_cast<int>(buttons.size()), w.count);
    std::set<std::string> names;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const gp::PlacementButton& b = buttons[i];
      SCOPED_TRACE(b.name);
      // insert reports false for a name already seen, so a duplicate fails here.
      EXPECT_TRUE(names.insert(b.name).second);
      // Element numbers run 1..count in the order of the buttons.
      EXPECT_EQ(b.number, static_cast<int>(i) + 1);
      std::string fam(b.family->prefix);
      // The name must be exactly the family prefix followed by the grid coordinates, as in
      // "postx0y16".
      EXPECT_EQ(b.name, fam + "x" + std::to_string(b.gridx) + "y" + std::to_string(b.gridy));
      Expect e = w.rule(fam, b.gridx, b.gridy);
      EXPECT_EQ(b.number, e.number);
      // continue skips both the rectangle and the plan-point checks for the two exceptions.
      if (exceptions.count(b.name)) continue;
      EXPECT_EQ(b.rect.left, e.rect.left);
      EXPECT_EQ(b.rect.top, e.rect.top);
      EXPECT_EQ(b.rect.width, e.rect.width);
      EXPECT_EQ(b.rect.height, e.rect.height);
      // Girder and roof plan points lie on 8 + 96k; a panel's on its own grid line.
      if (w.kind != LayoutKind::Panels) {
        // Example: post x0 y16 plans at (8, 8) and beam x0 y16 at (8, 104), both 8 plus a multiple
        // of 96.
        EXPECT_EQ((b.planx - 8) % 96, 0);
        EXPECT_EQ((b.plany - 8) % 96, 0);
      } else {
        // Example: pan270 x0 y208 plans at (0, 104), keeping its grid x.
        EXPECT_TRUE(b.planx == b.gridx || b.plany == b.gridy);
      }
    }
  }
}

// The family constants a placement stores and records.
TEST(PlacementButtons, FamilyConstants) {
  // Constants of one placement family, compared field by field with placementFamilies.
  struct FamilyCase {
    const char* prefix;
    const char* file;
    const char* kind;
    int tilt, orient, cls, faceclassb, typecode, dx, dy;
  };
  // Compared by index, so the rows must follow the order placementFamilies returns. dx and dy move
  // a grid point to its plan point: post x0 y16 plus (8, -8) gives (8, 8), and vbeam x16 y16 plus
  // (88, -8) gives (104, 8), as in the boundary table.
  const FamilyCase cases[] = {
      {"post", "st-post.txt", "girder", 90, 0, 2, 4, 41, 8, -8},
      {"beam", "st-beam.txt", "girder", 0, 0, 3, 4, 42, 8, 88},
      {"vbeam", "st-beam.txt", "girder", 0, 270, 4, 1, 43, 88, -8},
      {"pan270", "", "panel", 0, 270, 1, 2, -1, 0, -104},
      {"pan90", "", "panel", 0, 90, 1, 2, -1, 0, 104},
      {"pan0", "", "panel", 0, 0, 1, 4, -1, 104, 0},
      {"pan180", "", "panel", 0, 180, 1, 4, -1, -104, 0},
      {"roof", "st-roof.txt", "roof", 0, 0, 5, 4, 0, 104, 104},
  };
  auto families = gp::placementFamilies();
  ASSERT_EQ(families.size(), std::size(cases));
  for (std::size_t i = 0; i < families.size(); ++i) {
    const gp::PlacementFamily& f = families[i];
    const FamilyCase& c = cases[i];
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(f.prefix, c.prefix);
    EXPECT_EQ(f.elementfile, c.file);
    EXPECT_EQ(f.elementkind, c.kind);
    EXPECT_EQ(f.tiltangle, c.tilt);
    EXPECT_EQ(f.orientangle, c.orient);
    EXPECT_EQ(f.elementclass, c.cls);
    EXPECT_EQ(f.faceclassb, c.faceclassb);
    // Any negative type code counts as -1, so the panel families only need a negative value; roof
    // expects exactly 0.
    EXPECT_EQ(f.typecode < 0 ? -1 : f.typecode, c.typecode);
    EXPECT_EQ(f.planDx, c.dx);
    EXPECT_EQ(f.planDy, c.dy);
  }
}

// The type-code table over all 32 panel files, and the way back from a code to its file.
TEST(PanelTypeCodes, EveryVariantAndCut) {
  const char* prefixes[] = {"st-panels-1or-",  "st-panels-2or-",  "st-panels-3or-",
                            "st-panels-1yel-", "st-panels-2yel-", "st-panels-3yel-",
                            "st-panels-2door-", "st-panels-4door-"};
  // Row per prefix, column per cut suffix in the order full, left, righ, both. The first three
  // cuts take codes 1..24 row by row, while the both cut takes 31..38. Example: "st-panels-2yel-"
  // with "righ" is row 4, column 2, code 15.
  const int table[8][4] = {{1, 2, 3, 31},    {4, 5, 6, 32},    {7, 8, 9, 33},
                           {10, 11, 12, 34}, {13, 14, 15, 35}, {16, 17, 18, 36},
                           {19, 20, 21, 37}, {22, 23, 24, 38}};
  const char* suffixes[] = {"full", "left", "righ", "both"};
  std::set<int> seen;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(std::string(prefixes[r]) + suffixes[c]);
      int code = gp::panelTypeCode(prefixes[r], suffixes[c]);
      EXPECT_EQ(code, table[r][c]);
      // A repeated code would make the way back from code to file ambiguous, so all 32 codes must
      // differ.
      EXPECT_TRUE(seen.insert(code).second);
      // panelElementFile inverts panelTypeCode: code 15 gives "st-panels-2yel-righ.txt".
      EXPECT_EQ(gp::panelElementFile(code), std::string(prefixes[r]) + suffixes[c] + ".txt");
    }
  }
  // Codes outside the table, including 0, -1 and the gap 25..30, give an empty file name.
  for (int unused : {0, 25, 30, 39, -1}) EXPECT_EQ(gp::panelElementFile(unused), "");
  // An empty suffix, an empty prefix or an unknown prefix all give code 0, which itself names no
  // file.
  EXPECT_EQ(gp::panelTypeCode("st-panels-1or-", ""), 0);
  EXPECT_EQ(gp::panelTypeCode("", "full"), 0);
  EXPECT_EQ(gp::panelTypeCode("st-panels-9or-", "full"), 0);
}

TEST(PanelTypeCodes, CutTextsAreExact) {
  const std::pair<const char*, const char*> cases[] = {
      {"Full panel", "full"},     {"snip left side", "left"}, {"snip right side", "righ"},
      {"snip both sides", "both"}, {"full panel", ""},         {"Full panel ", ""},
      {"", ""},                   {"snip right", ""},
  };
  // Only the four exact item texts map to a suffix; a change of case, a trailing space, a partial
  // text or an empty text all give "".
  for (auto [text, suffix] : cases) EXPECT_EQ(gp::snipSuffix(text), suffix) << text;
}

// The windows carry the generated buttons with their colours, over the decorations.
TEST(LayoutWindows, CaptionsSizesAndControls) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  // Expected caption, client size, background, placement button count and decoration names of one
  // layout window.
  struct WindowCase {
    gp::forms::Window* window;
    const char* caption;
    int width, height;
    gp::Colour back;
    int buttons;
    std::vector<const char*> decorations;
  };
  const WindowCase cases[] = {
      {&p->layoutgirder(), "Layout Girders", 9255, 6855, gp::rgb(255, 255, 192), 130,
       {"Line1", "Line6", "Label1", "Label2", "Shape1", "Shape18"}},
      {&p->layoutpanels(), "Panels Layout", 7680, 6240, gp::rgb(192, 192, 255), 164,
       {"Line1", "Line6", "Label1", "Label5", "Shape18", "beamshape14", "panelsnipper",
        "snipleftbtn", "sniprighbtn", "snipbothbtn"}},
      {&p->layoutroof(), "Roof Layout", 6645, 4935, gp::rgb(255, 128, 128), 35,
       {"Line1", "Line6", "Label1", "Label2"}},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.window->caption, c.caption);
    EXPECT_EQ(c.window->client.width, c.width);
    EXPECT_EQ(c.window->client.height, c.height);
    EXPECT_EQ(c.window->backColour, c.back);
    // Layout windows start hidden.
    EXPECT_FALSE(c.window->visible());
    for (const char* d : c.decorations) EXPECT_NE(c.window->find(d), nullptr) << d;
    int buttons = 0;
    bool afterButton = false;
    // Controls are taken in the window's order, and the check below requires every line and frame
    // to come before the first placement button, so that the buttons are drawn over them.
    for (gp::forms::Control* ctl : c.window->controls()) {
      // The cut selector buttons are named "snip..." and are excluded, so only placement buttons
      // are counted.
      bool placement = ctl->kind() == gp::forms::Kind::Button && !ctl->name().starts_with("snip");
      if (placement) {
        ++buttons;
        afterButton = true;
        EXPECT_TRUE(ctl->visible);
        EXPECT_TRUE(ctl->text.empty());
      } else if (ctl->kind() == gp::forms::Kind::Line || ctl->kind() == gp::forms::Kind::Frame) {
        // Buttons are drawn over the bars, squares and lines.
        EXPECT_FALSE(afterButton) << ctl->name();
      }
    }
    // The counts agree with the rule table: 130, 164 and 35.
    EXPECT_EQ(buttons, c.buttons);
  }
  // One sample per family colour: posts, vertical beams, pan0 panels and roof squares.
  EXPECT_EQ(p->layoutgirder().find("postx0y16")->backColour, gp::rgb(128, 0, 0));
  EXPECT_EQ(p->layoutgirder().find("vbeamx16y16")->backColour, gp::rgb(255, 128, 128));
  EXPECT_EQ(p->layoutpanels().find("pan0x0y0")->backColour, gp::rgb(255, 192, 128));
  EXPECT_EQ(p->layoutroof().find("roofx0y0")->backColour, gp::rgb(192, 192, 255));
  // The cut selector starts on "Full panel", and its four items are exactly the texts snipSuffix
  // accepts.
  auto& snipper = p->layoutpanels().panelsnipper;
  EXPECT_EQ(snipper.text, "Full panel");
  EXPECT_EQ(snipper.items, (std::vector<std::string>{"Full panel", "snip left side",
                                                    "snip right side", "snip both sides"}));
  EXPECT_TRUE(snipper.editable);
}

}  // namespace

namespace {

// The fixed decorations of the three windows: arrows, labels, squares, bars and the cut
// selector, at their positions, sizes, colours and fonts.
TEST(LayoutWindows, Decorations) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::forms::Window& girder = p->layoutgirder();
  gp::forms::Window& panels = p->layoutpanels();
  gp::forms::Window& roof = p->layoutroof();
  const gp::Colour darkRed = gp::rgb(128, 0, 0);

  // One arrow line: its end points in twips and its pen width in pixels.
  struct LineCase {
    gp::forms::Window* window;
    const char* name;
    int x1, y1, x2, y2, widthPx;
  };
  const LineCase lines[] = {
      {&girder, "Line1", 240, 240, 240, 2040, 2},   {&girder, "Line2", 240, 240, 1920, 240, 2},
      {&girder, "Line3", 240, 2040, 360, 1800, 2},  {&girder, "Line4", 240, 2040, 120, 1800, 2},
      {&girder, "Line5", 1920, 240, 1680, 360, 2},  {&girder, "Line6", 1920, 240, 1680, 120, 2},
      {&panels, "Line1", 120, 480, 120, 2040, 2},   {&panels, "Line2", 120, 480, 1560, 480, 2},
      {&panels, "Line3", 120, 2040, 240, 1800, 2},  {&panels, "Line4", 120, 2040, 0, 1800, 2},
      {&panels, "Line5", 1560, 480, 1320, 600, 2},  {&panels, "Line6", 1560, 480, 1320, 360, 2},
      {&roof, "Line1", 240, 360, 240, 2160, 3},     {&roof, "Line2", 240, 360, 1920, 360, 3},
      {&roof, "Line3", 240, 2160, 360, 1920, 3},    {&roof, "Line4", 240, 2160, 120, 1920, 3},
      {&roof, "Line5", 1920, 360, 1680, 480, 3},    {&roof, "Line6", 1920, 360, 1680, 240, 3},
  };
  for (const LineCase& c : lines) {
    SCOPED_TRACE(c.window->name() + "." + c.name);
    // dynamic_cast yields null both when the name is missing and when the control is not a line,
    // and the ASSERT ends the test in either case.
    auto* l = dynamic_cast<gp::forms::LineShape*>(c.window->find(c.name));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->x1, c.x1);
    EXPECT_EQ(l->y1, c.y1);
    EXPECT_EQ(l->x2, c.x2);
    EXPECT_EQ(l->y2, c.y2);
    EXPECT_EQ(l->widthPx, c.widthPx);
    EXPECT_EQ(l->foreColour, darkRed);
  }

  struct LabelCase {
    gp::forms::Window* window;
    const char* name;
    gp::forms::Rect rect;
    const char* text;
    double points;
    gp::Colour fore, back;
    bool centred;
  };
  const gp::Colour paleYellow = gp::rgb(255, 255, 192), lilac = gp::rgb(192, 192, 255),
                   lightRed = gp::rgb(255, 128, 128);
  // Texts are compared exactly, including the two leading spaces of "  snip left".
  const LabelCase labels[] = {
      {&girder, "Label1", {2160, 120, 375, 375}, "Y", 13.5, darkRed, paleYellow, false},
      {&girder, "Label2", {120, 2160, 375, 375}, "X", 13.5, darkRed, paleYellow, false},
      {&panels, "Label1", {1800, 360, 255, 375}, "Y", 12, -1, lilac, false},
      {&panels, "Label2", {0, 2160, 255, 375}, "X", 12, -1, lilac, false},
      {&panels, "Label3", {2280, 480, 1095, 255}, "  snip left", 9.75, gp::rgb(0, 0, 0), lilac, true},
      {&panels, "Label4", {3600, 480, 1095, 255}, "snip right", 9.75, gp::rgb(0, 0, 0), lilac, true},
      {&panels, "Label5", {4920, 480, 1095, 255}, "snip both", 9.75, gp::rgb(0, 0, 0), lilac, true},
      {&roof, "Label1", {2160, 120, 375, 375}, "Y", 18, darkRed, lightRed, false},
      {&roof, "Label2", {120, 2280, 375, 375}, "X", 18, darkRed, lightRed, false},
  };
  for (const LabelCase& c : labels) {
    SCOPED_TRACE(c.window->name() + "." + c.name);
    gp::forms::Control* l = c.window->find(c.name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind(), gp::forms::Kind::Label);
    EXPECT_EQ(l->text, c.text);
    EXPECT_EQ(l->rect.left, c.rect.left);
    EXPECT_EQ(l->rect.top, c.rect.top);
    EXPECT_EQ(l->rect.width, c.rect.width);
    EXPECT_EQ(l->rect.height, c.rect.height);
    EXPECT_EQ(l->fontPoints, c.points);
    // Every label here is expected to be bold.
    EXPECT_TRUE(l->fontBold);
    EXPECT_EQ(l->foreColour, c.fore);
    EXPECT_EQ(l->backColour, c.back);
    EXPECT_EQ(l->centred, c.centred);
  }

  struct BoxCase {
    gp::forms::Window* window;
    const char* name;
    gp::forms::Rect rect;
    gp::Colour border, fill;
  };
  const gp::Colour yellow = gp::rgb(255, 255, 0), barBorder = gp::rgb(192, 0, 0),
                   barFill = gp::rgb(255, 128, 128);
  // A sample of each window's squares and bars, covering the first, some middle and the last of
  // each numbered series.
  const BoxCase boxes[] = {
      {&girder, "Shape1", {1080, 960, 375, 375}, darkRed, -1},
      {&girder, "Shape7", {7080, 2160, 375, 375}, darkRed, -1},
      {&girder, "Shape12", {2280, 4560, 375, 375}, darkRed, -1},
      {&girder, "Shape18", {8280, 5760, 375, 375}, darkRed, -1},
      {&panels, "Shape1", {960, 1440, 255, 255}, yellow, -1},
      {&panels, "Shape5", {1920, 2400, 255, 255}, yellow, -1},
      {&panels, "Shape8", {960, 3360, 255, 255}, yellow, -1},
      {&panels, "Shape18", {6720, 5280, 255, 255}, yellow, -1},
      {&panels, "beamshape1", {600, 1080, 6765, 180}, barBorder, barFill},
      {&panels, "beamshape3", {600, 3000, 6885, 180}, barBorder, barFill},
      {&panels, "beamshape6", {720, 5880, 6765, 180}, barBorder, barFill},
      {&panels, "beamshape11", {4440, 1110, 180, 4890}, barBorder, barFill},
      {&panels, "beamshape14", {7320, 1080, 180, 4965}, barBorder, barFill},
  };
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(c.window->name() + "." + c.name);
    auto* b = dynamic_cast<gp::forms::FrameShape*>(c.window->find(c.name));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.left, c.rect.left);
    EXPECT_EQ(b->rect.top, c.rect.top);
    EXPECT_EQ(b->rect.width, c.rect.width);
    EXPECT_EQ(b->rect.height, c.rect.height);
    EXPECT_EQ(b->foreColour, c.border);
    EXPECT_EQ(b->fill, c.fill);
  }
  // These lookups pin where each series stops: Shape18 and beamshape14 are the last ones.
  EXPECT_EQ(girder.find("Shape19"), nullptr);
  EXPECT_EQ(panels.find("Shape19"), nullptr);
  EXPECT_EQ(panels.find("beamshape15"), nullptr);

  // The cut selector across the top of the panels window.
  struct CutCase {
    const char* name;
    gp::forms::Rect rect;
    int pictureWidth;
  };
  // Picture sizes are in pixels; only the both button's picture is narrower, at 26.
  const CutCase cuts[] = {{"snipleftbtn", {2520, 0, 735, 375}, 32},
                          {"sniprighbtn", {3720, 0, 735, 375}, 32},
                          {"snipbothbtn", {4920, 0, 735, 375}, 26}};
  for (const CutCase& c : cuts) {
    SCOPED_TRACE(c.name);
    auto* b = dynamic_cast<gp::forms::Button*>(panels.find(c.name));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect.left, c.rect.left);
    EXPECT_EQ(b->rect.top, c.rect.top);
    EXPECT_EQ(b->rect.width, c.rect.width);
    EXPECT_EQ(b->rect.height, c.rect.height);
    EXPECT_EQ(b->backColour, gp::rgb(153, 180, 251));
    EXPECT_TRUE(b->text.empty());
    ASSERT_TRUE(b->picture);
    EXPECT_EQ(b->picture->width(), c.pictureWidth);
    EXPECT_EQ(b->picture->height(), 21);
  }
  // The cut selector's box sits at the top edge, to the right of the three cut buttons.
  const gp::forms::Rect snipper = p->layoutpanels().panelsnipper.rect;
  EXPECT_EQ(snipper.left, 6120);
  EXPECT_EQ(snipper.top, 0);
  EXPECT_EQ(snipper.width, 1455);
  EXPECT_EQ(snipper.height, 315);
}

}  // namespace

namespace {

// The placement controls of the main window: the ten element buttons with their pictures,
// the three setting buttons, the setting boxes and the floor list.
TEST(MainWindowPlacementControls, CaptionsPicturesColoursAndBoxes) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& t = p->tarvel();
  struct ElementCase {
    gp::forms::Button* button;
    int top, height;
  };
  // The element buttons are stacked at the left edge, 1575 twips wide, each top given in twips.
  const ElementCase elements[] = {
      {&t.orange1btn, 0, 855},    {&t.orange2btn, 840, 855}, {&t.orange3btn, 1680, 975},
      {&t.yellow1btn, 2640, 855}, {&t.yellow2btn, 3480, 855}, {&t.yellow3btn, 4320, 855},
      {&t.door2btn, 5160, 975},   {&t.door4btn, 6120, 975},  {&t.postbeambtn, 7200, 975},
      {&t.roofbtn, 8160, 855},
  };
  for (const ElementCase& c : elements) {
    SCOPED_TRACE(c.button->name());
    EXPECT_TRUE(c.button->text.empty());
    EXPECT_EQ(c.button->rect.left, 0);
    EXPECT_EQ(c.button->rect.top, c.top);
    EXPECT_EQ(c.button->rect.width, 1575);
    EXPECT_EQ(c.button->rect.height, c.height);
    ASSERT_TRUE(c.button->picture);
    // Each picture must fill its button exactly, with the twip size converted by forms::pixels.
    EXPECT_EQ(c.button->picture->width(), gp::forms::pixels(1575));
    EXPECT_EQ(c.button->picture->height(), gp::forms::pixels(c.height));
  }
  struct SettingCase {
    gp::forms::Button* button;
    const char* caption;
    gp::forms::TextBox* box;
    const char* start;
  };
  // Each setting button is paired with the read-only box that shows its current setting, and the
  // box's starting text is given.
  const SettingCase settings[] = {{&t.floorbtn, "Change floor", &t.floor, "1"},
                                  {&t.wiresolidbtn, "Draw mode", &t.wiresolid, "solid"},
                                  {&t.writefilebtn, "Record mode", &t.writefilebox, "on"}};
  for (const SettingCase& c : settings) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button->text, c.caption);
    EXPECT_EQ(c.button->backColour, gp::rgb(128, 255, 255));
    EXPECT_EQ(c.box->text, c.start);
    EXPECT_TRUE(c.box->readOnly);
  }
  EXPECT_EQ(t.floorlabel.text, "Floor");
  EXPECT_EQ(t.floorlabel.foreColour, gp::rgb(255, 255, 255));
  // White on a grey: equal components, neither white nor black.
  const gp::Colour grey = t.floorlabel.backColour;
  // The low byte is reused as all three components, so the equality holds only for a grey; the two
  // bounds below then rule out white and black.
  EXPECT_EQ(grey, gp::rgb(grey & 255, grey & 255, grey & 255));
  EXPECT_GT(grey & 255, 0);
  EXPECT_LT(grey & 255, 255);
  // The floor list starts hidden.
  EXPECT_FALSE(t.floorlist.visible);
}

}  // namespace
