// The view panel of the main window: the shared view sequences, the step buttons, Default view
// and SET.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/forms.h"

namespace gp {

class Desktop;
class Tarvel;

// One view value as a caller stores it: a number, or a text taken from a box as it stands
// (kept beside the number it reads as).
struct ViewEntry {
  double number = 0;
  std::optional<std::string> text;
};

struct ViewEntries {
  ViewEntry perpx, perpy, perpz, focusx, focusy, focusz, mag, vshift, hshift;
};

// Which row of the view-box refresh a caller uses.
enum class ViewRow {
  DefaultView,   // also the copy into the quick-view boxes
  Activate,      // the same boxes, no copy
  Set,           // eye and focus cut to 5, mag / 10 cut to 5, shifts cut to 4; copy
  DisplayImage,  // every box cut to 9; copy
  VertFocus,     // eye, focus, mag; then efocuszbox
  VertPerp,      // eye, focus, mag; then eperpzbox
  Magnification, // magtxt only
  Rotation,      // eye boxes only
  VertShift,     // verttxt only
  HorizShift,    // horiztxt only
  PerAxis,       // eye, focus and mag boxes, no copy
  FullPaint,     // what a full paint computed: every box whole but the shifts, cut to 5
};

// How a step repaints after the once-only centring.
enum class StepRepaint { Redraw, MoveX, MoveY, MoveZ };

enum class ViewAxis { X, Y, Z };

// A box text as a view value: the strict number form; nullopt when the text is not a number.
std::optional<ViewEntry> viewEntryFromText(const std::string& text);

// The nine view boxes in the order of the view record, with what each shows in the user's
// words ("eye x", "magnification").
struct ViewBox {
  forms::TextBox* box;
  const char* shows;
};
std::array<ViewBox, 9> viewBoxes(Tarvel& t);
// Why a view box's text cannot be taken: `the eye x box holds "abc", which is not a number`.
std::string notANumber(Tarvel& t, const forms::TextBox& box);

// The text of a view value as the boxes show it: the text still typed, else its number's text.
std::string focusxText(const Desktop& p);
std::string focusyText(const Desktop& p);
std::string focuszText(const Desktop& p);
std::string vshiftText(const Desktop& p);
std::string hshiftText(const Desktop& p);

// An increment: the leading number of the list's selected item; `fallback` when that is 0.
double readIncrement(const forms::ListControl& list, double fallback);

// The once-only centring: when `centred` is 0, sets it to 1 and runs centerscene. True when
// it ran.
bool centreOnce(Desktop& p);

// The step-repaint sequence after the caller has changed the view values: upready := 0, the
// once-only centring, the repaint (a scene move is not made when the centring has just put
// the scene into the new frame), the shown eye where the row has it, and the row's refresh.
void stepRepaint(Desktop& p, ViewRow row, StepRepaint repaint = StepRepaint::Redraw);

// The steps of one view value, each followed by the step-repaint sequence with `row`.
// The eye (relative to the focal point) along `axis` by `dir` x movestep, read from
// incrementlist (default 100); its saved copy follows.
void eyeStep(Desktop& p, ViewAxis axis, double dir, ViewRow row);
// The focal point along `axis` by `dir` x focusstep, read from incrementlist (default 50),
// with the relative eye moved the opposite way so that the eye stays where it stands; the
// scene follows by the signed movestep on that axis.
void focalStep(Desktop& p, ViewAxis axis, double dir, ViewRow row);
// The magnification by `dir` x 10 x magstep, read from magincbox (default 0.001).
void magnifyStep(Desktop& p, double dir, ViewRow row);

// The full-redraw sequence. Relative callers (Default view, Activate) store their eye as an
// offset from the focal point; absolute callers (SET, Display image) restore the scene first
// and clear the drawing area with lines from (1, y) to (clearRight, y), y = 1 .. clearBottom.
void fullRedrawRelative(Desktop& p, const ViewEntries& view, ViewRow row);
void fullRedrawAbsolute(Desktop& p, const ViewEntries& view, ViewRow row, int clearRight,
                        int clearBottom);

// The view-box refresh of one row (the copy into the quick-view boxes included where the row
// has it).
void viewBoxRefresh(Desktop& p, ViewRow row);

// The copy of the six view boxes into the quick-view window's boxes.
void copyToQuickView(Desktop& p);

// Lines from (1, y) to (right, y) in the background colour, y = 1 .. bottom.
void clearWithLines(Desktop& p, int right, int bottom);

// The handlers.
void defaultviewbtn_Click(Desktop& p);
void vertfocusminusbtn_Click(Desktop& p);
void vertfocusplusbtn_Click(Desktop& p);
void vertperpminusbtn_Click(Desktop& p);
void vertperpplusbtn_Click(Desktop& p);
void magminusbtn_Click(Desktop& p);
void magplusbtn_Click(Desktop& p);
void vertinc_Click(Desktop& p);
void vertdec_Click(Desktop& p);
void horizinc_Click(Desktop& p);
void horizdec_Click(Desktop& p);
void cventerbtn_Click(Desktop& p);

// Connects the view panel's buttons of the main window.
void attachViewPanel(Tarvel& tarvel);

}  // namespace gp
