/*
 * Keeps the view state (eye, focal point, magnification and shifts) in step with the main window's
 * boxes, and redraws the scene when it changes. A step handler changes one value; stepRepaint then
 * centres the scene if that is still pending, moves or redraws it, and refreshes the boxes that
 * the row table names. The full-redraw paths store a whole set of values, paint and refresh. Typed
 * texts are held beside their numbers, so a box keeps what was typed until a step computes a new
 * value. SET reads all nine boxes, refuses at the first non-number, and nudges coinciding values
 * before an absolute redraw.
 */
#include "mainwindow/viewpanel.h"

#include <array>

#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/render.h"

namespace gp {

namespace {

using TypedText = ViewState::TypedText;

// How a value is shown in its box: the typed text while the value is still the number read
// from it, else the value's number text.
std::string shownText(const TypedText& typed, double value) {
  // Example: "12.50" typed for focus x keeps showing as "12.50" while focusx stays 12.5; once a
  // focal step clears held or changes the value, the value's numberText shows instead.
  if (typed.held && typed.number == value) return typed.text;
  return numberText(value);
}

// Only a value that came with text is held; a plain number clears held, so its number text shows.
void keepText(TypedText& slot, const ViewEntry& entry) {
  slot.held = entry.text.has_value();
  slot.text = entry.text.value_or(std::string());
  slot.number = entry.number;
}

std::string cut(double value, std::size_t n) { return cutText(numberText(value), n); }

// Step 2 of the full-redraw sequence: the caller's view values, then the saved eye.
void storeView(Desktop& p, const ViewEntries& v) {
  ViewState& s = p.view;
  s.perpx = v.perpx.number;
  s.perpy = v.perpy.number;
  s.perpz = v.perpz.number;
  s.focusx = v.focusx.number;
  s.focusy = v.focusy.number;
  s.focusz = v.focusz.number;
  s.mag = v.mag.number;
  s.vshift = v.vshift.number;
  s.hshift = v.hshift.number;
  keepText(s.focusxtext, v.focusx);
  keepText(s.focusytext, v.focusy);
  keepText(s.focusztext, v.focusz);
  keepText(s.vshifttext, v.vshift);
  keepText(s.hshifttext, v.hshift);
  // The saved eye follows the new eye here because absoluteEye sums the saved copies, not the live
  // ones.
  s.perpxsave = s.perpx;
  s.perpysave = s.perpy;
  s.perpzsave = s.perpz;
}

// Example: a saved eye of 1850, -1850, 550 with focus 0, 0, 280 gives the absolute eye 1850,
// -1850, 830.
void absoluteEye(ViewState& s) {
  s.perpabsx = s.perpxsave + s.focusx;
  s.perpabsy = s.perpysave + s.focusy;
  s.perpabsz = s.perpzsave + s.focusz;
}

// The same sum, taken from the live eye; stepRepaint refreshes it before the boxes are written.
void shownEye(ViewState& s) {
  s.perpshowx = s.perpx + s.focusx;
  s.perpshowy = s.perpy + s.focusy;
  s.perpshowz = s.perpz + s.focusz;
}

// Shift steps change neither the eye nor the focus, so the shown eye is left as it is for them.
bool rowShowsEye(ViewRow row) {
  switch (row) {
    case ViewRow::VertShift:
    case ViewRow::HorizShift:
      return false;
    default:
      return true;
  }
}

// One row of the view-box refresh: where each group of boxes takes its value from and how
// many characters it keeps (0: the box keeps its text), then what follows.
enum class EyeFrom { None, Shown, Absolute };  // perpshowx/y/z or perpabsx/y/z
enum class MagFrom { None, Shown, Tenth };     // magshown or mag / 10
enum class Then { Nothing, QuickView, QuickFocusZ, QuickEyeZ };

constexpr std::size_t kWhole = std::string::npos;  // the text uncut

// Cut lengths go to cutText, and kWhole keeps the whole text. For the focus, vertical and
// horizontal boxes a cut of 0 leaves the box alone, while the eye and magnification boxes are
// skipped only when their source is None.
struct RefreshRow {
  EyeFrom eye;
  std::size_t eyeCut, focusCut;
  MagFrom mag;
  std::size_t magCut, vertCut, horizCut;
  Then then;
};

// Example: Rotation rewrites only the three eye boxes, from the shown eye cut to 5 characters. Set
// writes the absolute eye and mag / 10, cuts the shifts to 4 characters, then copies to the quick
// view window.
RefreshRow refreshRow(ViewRow row) {
  using E = EyeFrom;
  using M = MagFrom;
  switch (row) {
    case ViewRow::DefaultView: return {E::Shown, 5, 5, M::Shown, 6, 5, 5, Then::QuickView};
    case ViewRow::Activate: return {E::Shown, 5, 5, M::Shown, 6, 5, 5, Then::Nothing};
    case ViewRow::Set: return {E::Absolute, 5, 5, M::Tenth, 5, 4, 4, Then::QuickView};
    case ViewRow::DisplayImage: return {E::Absolute, 9, 9, M::Tenth, 9, 9, 9, Then::QuickView};
    case ViewRow::VertFocus: return {E::Shown, 5, 5, M::Shown, 6, 0, 0, Then::QuickFocusZ};
    case ViewRow::VertPerp: return {E::Shown, 5, 5, M::Shown, 6, 0, 0, Then::QuickEyeZ};
    case ViewRow::PerAxis: return {E::Shown, 5, 5, M::Shown, 6, 0, 0, Then::Nothing};
    case ViewRow::FullPaint: return {E::Absolute, kWhole, kWhole, M::Shown, kWhole, 5, 5, Then::Nothing};
    case ViewRow::Magnification: return {E::None, 0, 0, M::Shown, 6, 0, 0, Then::Nothing};
    case ViewRow::Rotation: return {E::Shown, 5, 0, M::None, 0, 0, 0, Then::Nothing};
    case ViewRow::VertShift: return {E::None, 0, 0, M::None, 0, 5, 0, Then::Nothing};
    case ViewRow::HorizShift: return {E::None, 0, 0, M::None, 0, 0, 5, Then::Nothing};
  }
  // Only a value outside the enumerators gets here, and it refreshes nothing.
  return {E::None, 0, 0, M::None, 0, 0, 0, Then::Nothing};
}

ViewEntry numberEntry(double v) { return ViewEntry{v, std::nullopt}; }

// A view value during SET's nudges: the typed text while it stands, a number once a nudge
// has set it.
struct Nudged {
  ViewEntry entry;
  double n() const { return entry.number; }
  void set(double v) { entry = numberEntry(v); }
};

// Equal as they stand: two texts as texts, two numbers as numbers, a text never a number.
bool sameAsTheyStand(const Nudged& a, const Nudged& b) {
  if (a.entry.text && b.entry.text) return *a.entry.text == *b.entry.text;
  if (!a.entry.text && !b.entry.text) return a.n() == b.n();
  return false;
}

void setNudges(ViewEntries& v) {
  Nudged ex{v.perpx}, ey{v.perpy}, ez{v.perpz}, fx{v.focusx}, fy{v.focusy}, fz{v.focusz};
  if (sameAsTheyStand(ex, fx) && sameAsTheyStand(ey, fy)) ex.set(ex.n() * 0.997);
  if (sameAsTheyStand(ex, fx) && sameAsTheyStand(ez, fz)) ex.set(ex.n() * 0.998);
  if (sameAsTheyStand(ey, fy) && sameAsTheyStand(ez, fz)) ey.set(ey.n() * 0.999);
  for (Nudged* z : {&fy, &fx, &fz, &ex, &ey, &ez}) {
    if (z->n() == 0) z->set(0.1);
  }
  if (ex.n() / ey.n() == fx.n() / fy.n()) ex.set(ex.n() * 0.997);
  if (ex.n() / ez.n() == fx.n() / fz.n()) ex.set(ex.n() * 0.998);
  if (ey.n() / ez.n() == fy.n() / fz.n()) ey.set(ey.n() * 0.999);
  v.perpx = ex.entry;
  v.perpy = ey.entry;
  v.perpz = ez.entry;
  v.focusx = fx.entry;
  v.focusy = fy.entry;
  v.focusz = fz.entry;
}

// The view values of one axis.
struct AxisValues {
  // Members picked by pointer let eyeStep and focalStep run one body for any axis.
  double ViewState::*eye;
  double ViewState::*save;
  double ViewState::*focus;
  TypedText ViewState::*focusText;
  StepRepaint move;
};

AxisValues axisValues(ViewAxis axis) {
  switch (axis) {
    case ViewAxis::X:
      return {&ViewState::perpx, &ViewState::perpxsave, &ViewState::focusx,
              &ViewState::focusxtext, StepRepaint::MoveX};
    case ViewAxis::Y:
      return {&ViewState::perpy, &ViewState::perpysave, &ViewState::focusy,
              &ViewState::focusytext, StepRepaint::MoveY};
    // Z leaves the switch for the return below, which also serves any value outside the
    // enumerators.
    case ViewAxis::Z: break;
  }
  return {&ViewState::perpz, &ViewState::perpzsave, &ViewState::focusz, &ViewState::focusztext,
          StepRepaint::MoveZ};
}

// The step builds on the shift's shown text cut to 5 characters, not on the stored number, and
// stores the result as a computed value. Example: 170 shown, a step of 50 and dir -1 give 120.
void shiftStep(Desktop& p, bool vertical, double dir) {
  ViewState& s = p.view;
  s.shiftstep = readIncrement(p.tarvel().incrementlist, 50);
  std::string old = cutText(vertical ? vshiftText(p) : hshiftText(p), 5);
  double shift = leadingNumber(old) + dir * s.shiftstep;
  if (vertical) {
    s.vshift = shift;
    s.vshifttext.held = false;
  } else {
    s.hshift = shift;
    s.hshifttext.held = false;
  }
  stepRepaint(p, vertical ? ViewRow::VertShift : ViewRow::HorizShift);
}

}  // namespace

// Only a text that strictNumber accepts becomes an entry; the text is kept so the box can go on
// showing it as typed.
std::optional<ViewEntry> viewEntryFromText(const std::string& text) {
  std::optional<double> v = strictNumber(text);
  if (!v) return std::nullopt;
  return ViewEntry{*v, text};
}

std::string focusxText(const Desktop& p) { return shownText(p.view.focusxtext, p.view.focusx); }
std::string focusyText(const Desktop& p) { return shownText(p.view.focusytext, p.view.focusy); }
std::string focuszText(const Desktop& p) { return shownText(p.view.focusztext, p.view.focusz); }
std::string vshiftText(const Desktop& p) { return shownText(p.view.vshifttext, p.view.vshift); }
std::string hshiftText(const Desktop& p) { return shownText(p.view.hshifttext, p.view.hshift); }

// A selection with no leading number, or one that reads 0, gives the fallback, as does the blank
// last item of each list.
double readIncrement(const forms::ListControl& list, double fallback) {
  double v = leadingNumber(list.selected());
  return v == 0 ? fallback : v;
}

// Centring runs at most once: the state turns to Done before centerscene, and the return tells
// stepRepaint that it ran.
bool centreOnce(Desktop& p) {
  if (p.view.centred != Centred::Pending) return false;
  p.view.centred = Centred::Done;
  centerscene(p.engine());
  return true;
}

// Example: an increment of 100 with dir -1 takes eye z from 550 to 450; the saved copy follows, so
// a later absoluteEye sees the step.
void eyeStep(Desktop& p, ViewAxis axis, double dir, ViewRow row) {
  ViewState& s = p.view;
  const AxisValues a = axisValues(axis);
  s.movestep = readIncrement(p.tarvel().incrementlist, 100);
  s.*a.eye = s.*a.eye + dir * s.movestep;
  s.*a.save = s.*a.eye;
  stepRepaint(p, row);
}

// Moves the focal point by the step and the eye by the same amount the opposite way, so the
// absolute eye stays put. Example: a step of 50 up takes focus z from 280 to 330 and eye z from
// 550 to 500, so the sum is still 830 and movestep is 50.
void focalStep(Desktop& p, ViewAxis axis, double dir, ViewRow row) {
  ViewState& s = p.view;
  const AxisValues a = axisValues(axis);
  s.focusstep = readIncrement(p.tarvel().incrementlist, 50);
  s.*a.focus = s.*a.focus + dir * s.focusstep;
  (s.*a.focusText).held = false;  // a computed value, no longer the text typed
  s.focusdir = dir;
  s.*a.eye = s.*a.eye - dir * s.focusstep;
  s.*a.save = s.*a.eye;
  s.movestep = s.focusdir == 1 ? s.focusstep : -s.focusstep;
  stepRepaint(p, row, a.move);
}

// mag moves by ten times the increment while the box shows a tenth of mag. Example: an increment
// of 0.001 turns mag 0.056 into 0.066 and magshown into 0.0066.
void magnifyStep(Desktop& p, double dir, ViewRow row) {
  ViewState& s = p.view;
  s.magstep = readIncrement(p.tarvel().magincbox, 0.001);
  s.mag = s.mag + dir * (10 * s.magstep);
  s.magshown = s.mag * 0.1;
  stepRepaint(p, row);
}

void stepRepaint(Desktop& p, ViewRow row, StepRepaint repaint) {
  ViewState& s = p.view;
  s.upready = UpPoint::Stale;
  bool centredNow = centreOnce(p);
  // The centring puts the scene into the frame of the focal point as it is now, which
  // already includes the step: moving the scene as well would move it twice.
  switch (centredNow ? StepRepaint::Redraw : repaint) {
    case StepRepaint::Redraw: wireredraw(p.engine()); break;
    case StepRepaint::MoveX: scenemovex(p.engine()); break;
    case StepRepaint::MoveY: scenemovey(p.engine()); break;
    case StepRepaint::MoveZ: scenemovez(p.engine()); break;
  }
  if (rowShowsEye(row)) shownEye(s);
  viewBoxRefresh(p, row);
}

// Draws twice: the first redraw follows the paint and window refresh with the new values, and the
// second follows the centring when it was pending. The absolute eye is taken before centring and
// the shown eye after it.
void fullRedrawRelative(Desktop& p, const ViewEntries& view, ViewRow row) {
  ViewState& s = p.view;
  storeView(p, view);
  wirepaint(p.engine());
  p.tarvel().refresh();
  wireredraw(p.engine());
  absoluteEye(s);
  s.upready = UpPoint::Stale;
  centreOnce(p);
  wireredraw(p.engine());
  shownEye(s);
  viewBoxRefresh(p, row);
}

// Marks the eye frame absolute and restores the scene before storing the values, then clears the
// given area and paints once. Unlike the relative path, this runs no centring and does not
// recompute the shown eye.
void fullRedrawAbsolute(Desktop& p, const ViewEntries& view, ViewRow row, int clearRight,
                        int clearBottom) {
  ViewState& s = p.view;
  s.relflag = EyeFrame::Absolute;
  restorescene(p.engine());
  storeView(p, view);
  clearWithLines(p, clearRight, clearBottom);
  wirepaint(p.engine());
  absoluteEye(s);
  viewBoxRefresh(p, row);
}

// Example: VertFocus rewrites the eye, focus and magnification boxes, leaves the shift boxes, then
// copies focus z to the quick view window's focus z box.
void viewBoxRefresh(Desktop& p, ViewRow row) {
  const RefreshRow r = refreshRow(row);
  const ViewState& s = p.view;
  Tarvel& t = p.tarvel();
  if (r.eye != EyeFrom::None) {
    const bool shown = r.eye == EyeFrom::Shown;
    t.perptxtx.text = cut(shown ? s.perpshowx : s.perpabsx, r.eyeCut);
    t.perptxty.text = cut(shown ? s.perpshowy : s.perpabsy, r.eyeCut);
    t.perptxtz.text = cut(shown ? s.perpshowz : s.perpabsz, r.eyeCut);
  }
  if (r.focusCut > 0) {
    t.focustxtx.text = cutText(focusxText(p), r.focusCut);
    t.focustxty.text = cutText(focusyText(p), r.focusCut);
    t.focustxtz.text = cutText(focuszText(p), r.focusCut);
  }
  if (r.mag != MagFrom::None) {
    t.magtxt.text = cut(r.mag == MagFrom::Shown ? s.magshown : s.mag / 10, r.magCut);
  }
  if (r.vertCut > 0) t.verttxt.text = cutText(vshiftText(p), r.vertCut);
  if (r.horizCut > 0) t.horiztxt.text = cutText(hshiftText(p), r.horizCut);
  switch (r.then) {
    case Then::Nothing: break;
    case Then::QuickView: copyToQuickView(p); break;
    case Then::QuickFocusZ: p.easyviews().efocuszbox.text = t.focustxtz.text; break;
    case Then::QuickEyeZ: p.easyviews().eperpzbox.text = t.perptxtz.text; break;
  }
}

// Copies the six texts as the boxes now stand, so within viewBoxRefresh it runs after the boxes
// are written.
void copyToQuickView(Desktop& p) {
  Tarvel& t = p.tarvel();
  Easyviews& e = p.easyviews();
  e.efocusxbox.text = t.focustxtx.text;
  e.efocusybox.text = t.focustxty.text;
  e.efocuszbox.text = t.focustxtz.text;
  e.eperpxbox.text = t.perptxtx.text;
  e.eperpybox.text = t.perptxty.text;
  e.eperpzbox.text = t.perptxtz.text;
}

// Draws one line per row from 1 to bottom, each from x 1 to right, in the scene's background
// colour; a bottom of 0 or less draws nothing.
void clearWithLines(Desktop& p, int right, int bottom) {
  Canvas& c = p.viewport();
  const Colour bg = backgroundColour(p.scene);
  for (int y = 1; y <= bottom; ++y) {
    c.line(1, static_cast<float>(y), static_cast<float>(right), static_cast<float>(y), bg);
  }
}

// Resets the rotation walk to side 1 and hides both step buttons before redrawing from fixed
// values, which the DefaultView row then copies to the quick view window.
void defaultviewbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  p.view.rotside = 1;
  t.rotleftbtn.visible = false;
  t.rotrightbtn.visible = false;
  ViewEntries v;
  v.perpx = numberEntry(1850);
  v.perpy = numberEntry(-1850);
  v.perpz = numberEntry(550);
  v.focusx = numberEntry(0);
  v.focusy = numberEntry(0);
  v.focusz = numberEntry(280);
  v.mag = numberEntry(0.056);
  v.vshift = numberEntry(170);
  v.hshift = numberEntry(-270);
  fullRedrawRelative(p, v, ViewRow::DefaultView);
}

void vertfocusminusbtn_Click(Desktop& p) { focalStep(p, ViewAxis::Z, -1, ViewRow::VertFocus); }
void vertfocusplusbtn_Click(Desktop& p) { focalStep(p, ViewAxis::Z, 1, ViewRow::VertFocus); }
void vertperpminusbtn_Click(Desktop& p) { eyeStep(p, ViewAxis::Z, -1, ViewRow::VertPerp); }
void vertperpplusbtn_Click(Desktop& p) { eyeStep(p, ViewAxis::Z, 1, ViewRow::VertPerp); }
void magminusbtn_Click(Desktop& p) { magnifyStep(p, -1, ViewRow::Magnification); }
void magplusbtn_Click(Desktop& p) { magnifyStep(p, 1, ViewRow::Magnification); }
void vertinc_Click(Desktop& p) { shiftStep(p, true, 1); }
void vertdec_Click(Desktop& p) { shiftStep(p, true, -1); }
void horizinc_Click(Desktop& p) { shiftStep(p, false, 1); }
void horizdec_Click(Desktop& p) { shiftStep(p, false, -1); }

std::array<ViewBox, 9> viewBoxes(Tarvel& t) {
  return {{{&t.perptxtx, "eye x"},
           {&t.perptxty, "eye y"},
           {&t.perptxtz, "eye z"},
           {&t.focustxtx, "focus x"},
           {&t.focustxty, "focus y"},
           {&t.focustxtz, "focus z"},
           {&t.magtxt, "magnification"},
           {&t.verttxt, "vertical shift"},
           {&t.horiztxt, "horizontal shift"}}};
}

// When the box is not one of the nine, its control name is used instead. Example message: the eye
// z box holds "abc", which is not a number.
std::string notANumber(Tarvel& t, const forms::TextBox& box) {
  std::string shows = box.name();
  for (const ViewBox& v : viewBoxes(t)) {
    if (v.box == &box) shows = v.shows;
  }
  return "the " + shows + " box holds \"" + box.text + "\", which is not a number";
}

void cventerbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  const std::array<ViewBox, 9> boxes = viewBoxes(t);
  // Every box is checked before anything changes: a refused SET leaves the view, the scene
  // and the picture as they were.
  std::array<ViewEntry, 9> read;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::optional<ViewEntry> e = viewEntryFromText(boxes[i].box->text);
    if (!e) {
      p.report.error("the view is unchanged: " + notANumber(t, *boxes[i].box));
      return;
    }
    read[i] = *e;
  }
  ViewEntries v{read[0], read[1], read[2], read[3], read[4], read[5], read[6], read[7], read[8]};
  // The nudged values are the ones stored, so the boxes then show the nudged eye.
  setNudges(v);
  // Clears the same 1450 by 1010 area as Clear screen.
  fullRedrawAbsolute(p, v, ViewRow::Set, 1450, 1010);
}

void attachViewPanel(Tarvel& t) {
  bindClick(t.defaultviewbtn, defaultviewbtn_Click);
  bindClick(t.vertfocusminusbtn, vertfocusminusbtn_Click);
  bindClick(t.vertfocusplusbtn, vertfocusplusbtn_Click);
  bindClick(t.vertperpminusbtn, vertperpminusbtn_Click);
  bindClick(t.vertperpplusbtn, vertperpplusbtn_Click);
  bindClick(t.magminusbtn, magminusbtn_Click);
  bindClick(t.magplusbtn, magplusbtn_Click);
  bindClick(t.vertinc, vertinc_Click);
  bindClick(t.vertdec, vertdec_Click);
  bindClick(t.horizinc, horizinc_Click);
  bindClick(t.horizdec, horizdec_Click);
  bindClick(t.cventerbtn, cventerbtn_Click);
}

}  // namespace gp
