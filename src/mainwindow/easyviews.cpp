/*
 * Builds the "Easy views" window: a plan with its axis marks, two elevations beside height scales,
 * labels and a colour key, all from fixed tables in window units, then one small coloured button
 * per preset view. A click on a preset writes its one or two coordinates into the window's own
 * boxes and copies them into the main window's matching perspective or focus boxes; applyPreset
 * itself redraws nothing, and the hint label sends the user to the main window's SET button.
 * fastchange shows the window and calls copyToQuickView; easysetbtn only hides it.
 */
#include "mainwindow/easyviews.h"

#include <array>
#include <cstdlib>

#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

constexpr Colour kBackground = rgb(192, 192, 255);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kFocusXYColour = rgb(128, 128, 255);
constexpr Colour kPerpXYColour = rgb(192, 255, 192);
constexpr Colour kPerpZColour = rgb(255, 192, 255);
constexpr Colour kFocusZColour = rgb(255, 0, 0);
// Every preset button is a square of this side.
constexpr int kPresetSide = 255;

using G = Easyviews::Group;

// A line from (x1, y1) to (x2, y2) in window units.
struct LineSpec {
  const char* name;
  int x1, y1, x2, y2;
};

struct LabelSpec {
  const char* name;
  forms::Rect rect;
  const char* text;
  Colour fore;
};

// The plan (model x down, y to the right, the origin at the centre of focusx0y0), the two
// height scales and the key at the bottom.
constexpr std::array<LineSpec, 13> kLines{{
    {"plancol1", 3600, 3240, 3600, 5655},
    {"plancol2", 4080, 3240, 4080, 5655},
    {"plancol3", 4560, 3240, 4560, 5655},
    {"plancol4", 5040, 3240, 5040, 5655},
    {"plancol5", 5520, 3240, 5520, 5655},
    {"plancol6", 6000, 3240, 6000, 5655},
    {"planrow1", 3120, 3720, 6495, 3720},
    {"planrow2", 3120, 4200, 6495, 4200},
    {"planrow3", 3120, 4680, 6495, 4680},
    {"planrow4", 3120, 5160, 6495, 5160},
    {"yaxis", 2880, 3000, 3480, 3000},
    {"xaxis", 2880, 3000, 2880, 3600},
    {"groundline", 10680, 4560, 12480, 4560},
}};

// All labels are one row (255) high and white except hintlabel, which is 735 high and black.
constexpr std::array<LabelSpec, 13> kLabels{{
    {"ylabel", {3600, 2880, 255, 255}, "Y", kWhite},
    {"xlabel", {2760, 3720, 375, 255}, " X", kWhite},
    {"yzerolabel", {4680, 2880, 375, 255}, " 0", kWhite},
    {"ymaxlabel", {6360, 2880, 495, 255}, "680", kWhite},
    {"xzerolabel", {2760, 4320, 375, 255}, " 0", kWhite},
    {"xmaxlabel", {2640, 5520, 495, 255}, "488", kWhite},
    {"planlabel", {2760, 6720, 3255, 255}, "  X  -  Y   perspective and focus", kWhite},
    {"perpzlabel", {10560, 1920, 1575, 255}, "Z  perspective", kWhite},
    {"focuszlabel", {11760, 6840, 1095, 255}, "Z  focus", kWhite},
    {"columnheads", {7320, 8880, 2175, 255}, "      X             Y              Z", kWhite},
    {"perplabel", {6360, 9240, 915, 255}, "Perspective", kWhite},
    {"focuslabel", {6720, 9840, 555, 255}, " Focus", kWhite},
    {"hintlabel", {9960, 9720, 3615, 735},
     "Click the  SET  button on main screen to activate your view.", kBlack},
}};

// An elevation of the structure beside a height scale: its outline and eight floor lines.
void addElevation(forms::Window& w, const char* name, int top) {
  // For top 2880 the floor lines lie at 2880, 3120, ..., 4560; the outline ends at 4575, and the
  // groundline of kLines continues the lowest line at 4560 from 10680 onwards.
  w.make<forms::FrameShape>(std::string(name), forms::Rect{10200, top, 495, 1695}, kWhite);
  for (int k = 0; k <= 7; ++k) {
    const int y = top + 240 * k;
    w.make<forms::LineShape>(std::string(name) + "floor" + std::to_string(k), 10200, y, 10680, y,
                             kWhite);
  }
}

// The fallback after the switch is reached only by a value outside the four groups.
Colour groupColour(G g) {
  switch (g) {
    case G::FocusXY: return kFocusXYColour;
    case G::PerpXY: return kPerpXYColour;
    case G::PerpZ: return kPerpZColour;
    case G::FocusZ: return kFocusZColour;
  }
  return kWhite;
}

// A negative value is spelt with a leading "m": the FocusXY row (192, -384) is named
// "focusx192ym384".
std::string spelled(int v) {
  std::string s = v < 0 ? "m" : "";
  return s += std::to_string(std::abs(v));
}

}  // namespace

// Positions follow the plan: FocusXY (0, 0) sits at 4680, 4320 and (192, 384) at 5640, 4800, that
// is right for y and down for x. The Z presets climb their scales: PerpZ 100 is at top 4320 and
// each 500 more is 960 higher, up to 2100 at 480.
const std::vector<Easyviews::Preset>& Easyviews::presets() {
  static const std::vector<Preset> table{
      {G::FocusXY, 0, 0, 4680, 4320},
      {G::FocusXY, 192, 384, 5640, 4800},
      {G::FocusXY, 192, -384, 3720, 4800},
      {G::FocusXY, -192, 384, 5640, 3840},
      {G::FocusXY, -192, -384, 3720, 3840},
      {G::PerpXY, 0, 1800, 9120, 4320},
      {G::PerpXY, 0, -1800, 360, 4320, true},
      {G::PerpXY, 1270, 1270, 7920, 7320},
      {G::PerpXY, 1270, -1270, 1440, 7080},
      {G::PerpXY, 1660, 690, 6480, 8280},
      {G::PerpXY, 1660, -690, 2760, 8160},
      {G::PerpXY, 1800, 0, 4680, 8520},
      {G::PerpXY, 690, 1660, 8880, 5880},
      {G::PerpXY, 690, -1660, 600, 5760},
      {G::PerpXY, -1270, 1270, 7680, 1320},
      {G::PerpXY, -1270, -1270, 1560, 1320},
      {G::PerpXY, -1660, 690, 6240, 480},
      {G::PerpXY, -1660, -690, 3000, 480},
      {G::PerpXY, -1800, 0, 4680, 240},
      {G::PerpXY, -690, 1660, 8880, 2520},
      {G::PerpXY, -690, -1660, 720, 2760},
      {G::PerpZ, 100, 0, 12480, 4320},
      {G::PerpZ, 1100, 0, 12480, 2400},
      {G::PerpZ, 1600, 0, 12480, 1440},
      {G::PerpZ, 2100, 0, 12480, 480},
      {G::PerpZ, 600, 0, 12480, 3360},
      {G::FocusZ, 100, 0, 10800, 7560},
      {G::FocusZ, 350, 0, 10800, 7080},
      {G::FocusZ, 600, 0, 10800, 6600},
      {G::FocusZ, 850, 0, 10800, 6120},
  };
  // The function-local static is built on the first call and kept, so the click handlers may hold
  // references to its rows.
  return table;
}

std::string Easyviews::presetName(const Preset& preset) {
  switch (preset.group) {
    case G::FocusXY: return "focusx" + spelled(preset.first) + "y" + spelled(preset.second);
    case G::PerpXY: return "perpx" + spelled(preset.first) + "y" + spelled(preset.second);
    case G::PerpZ: return "perpz" + spelled(preset.first);
    case G::FocusZ: return "focusz" + spelled(preset.first);
  }
  return {};
}

Easyviews::Easyviews(Desktop& program)
    : forms::Window(program, "easyviews", "Easy views", {60, 345, 14745, 10515}) {
  backColour = kBackground;
  easysetbtn.backColour = rgb(128, 255, 128);
  // The handler keeps a reference to program, so the Desktop must outlive this window.
  easysetbtn.onClick = [&program] { easysetbtn_Click(program); };

  make<forms::FrameShape>(std::string("planframe"), forms::Rect{3120, 3240, 3375, 2415}, kWhite);
  for (const LineSpec& l : kLines) {
    make<forms::LineShape>(std::string(l.name), l.x1, l.y1, l.x2, l.y2, kWhite);
  }
  // zframe encloses both elevations and every PerpZ and FocusZ button.
  auto& zframe = make<forms::FrameShape>(std::string("zframe"),
                                         forms::Rect{9840, 240, 4575, 7935}, kWhite);
  zframe.widthPx = 3;
  addElevation(*this, "perpelevation", 2880);
  addElevation(*this, "focuselevation", 6120);
  make<forms::FrameShape>(std::string("perpkey"), forms::Rect{6000, 9240, 255, 255},
                          kPerpXYColour, kPerpXYColour);
  make<forms::FrameShape>(std::string("focuskey"), forms::Rect{6360, 9840, 255, 255},
                          kFocusXYColour, kFocusXYColour);
  for (const LabelSpec& l : kLabels) {
    auto& label = make<forms::Label>(std::string(l.name), l.rect, std::string(l.text));
    label.backColour = kBackground;
    label.foreColour = l.fore;
  }

  for (const Preset& preset : presets()) {
    auto& b = make<forms::Button>(presetName(preset),
                                  forms::Rect{preset.left, preset.top, kPresetSide, kPresetSide});
    b.backColour = groupColour(preset.group);
    // The handler keeps a reference into the static preset table, not a copy.
    b.onClick = [this, &preset] { applyPreset(preset); };
  }
}

void Easyviews::applyPreset(const Preset& preset) {
  Tarvel& t = desktopOf(*this).tarvel();
  // The boxes a preset writes, each with the main window's box of the same coordinate.
  struct Pair {
    forms::TextBox* own;
    forms::TextBox* main;
  };
  // Both start null; second stays null for the two Z groups, so only first is written for them.
  Pair first{}, second{};
  switch (preset.group) {
    case G::FocusXY:
      first = {&efocusxbox, &t.focustxtx};
      second = {&efocusybox, &t.focustxty};
      break;
    case G::PerpXY:
      first = {&eperpxbox, &t.perptxtx};
      second = {&eperpybox, &t.perptxty};
      break;
    case G::PerpZ: first = {&eperpzbox, &t.perptxtz}; break;
    case G::FocusZ: first = {&efocuszbox, &t.focustxtz}; break;
  }
  first.own->text = std::to_string(preset.first);
  if (second.own) second.own->text = std::to_string(preset.second);
  // Only the PerpXY row (0, -1800) sets copiesFocusX: it copies this window's focus x box into the
  // main window's as well.
  if (preset.copiesFocusX) t.focustxtx.text = efocusxbox.text;
  first.main->text = first.own->text;
  if (second.own) second.main->text = second.own->text;
}

void fastchange_Click(Desktop& p) {
  p.easyviews().show();
  copyToQuickView(p);
}

// SET only hides the window; the boxes have already been copied into the main window by
// applyPreset.
void easysetbtn_Click(Desktop& p) { p.easyviews().hide(); }

void attachQuickView(Tarvel& t) {
  Desktop& p = desktopOf(t);
  t.fastchange.onClick = [&p] { fastchange_Click(p); };
}

}  // namespace gp
