/*
 * Each of the fourteen public procedures is one call to axisStep with a row naming the stepped
 * value, the axis and the sign. axisStep hides both rotation arrows, then hands the row to
 * eyeStep, focalStep or magnifyStep, always with ViewRow::PerAxis. The size of each step is not
 * held here: those functions take it from the view panel.
 */
#include "mainwindow/axissteps.h"

#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

enum class Stepped { Eye, Focus, Magnification };

// One procedure: the value it steps, along which axis, and the sign of the step.
struct AxisStep {
  Stepped value;
  ViewAxis axis;
  // Only the sign is given here: every row below passes +1 or -1.
  double dir;
};

// The arrows are hidden before any step, whichever value is stepped.
void axisStep(Desktop& p, const AxisStep& step) {
  Tarvel& t = p.tarvel();
  t.rotleftbtn.visible = false;
  t.rotrightbtn.visible = false;
  switch (step.value) {
    case Stepped::Eye:
      eyeStep(p, step.axis, step.dir, ViewRow::PerAxis);
      break;
    case Stepped::Focus:
      focalStep(p, step.axis, step.dir, ViewRow::PerAxis);
      break;
    case Stepped::Magnification:
      // magnifyStep takes no axis, so a row's axis is never read for the magnification.
      magnifyStep(p, step.dir, ViewRow::PerAxis);
      break;
  }
}

// Short aliases that keep each row below on one line.
constexpr ViewAxis X = ViewAxis::X, Y = ViewAxis::Y, Z = ViewAxis::Z;
constexpr Stepped Eye = Stepped::Eye, Focus = Stepped::Focus, Mag = Stepped::Magnification;

}  // namespace

void perpxdec(Desktop& p) { axisStep(p, {Eye, X, -1}); }
void perpydec(Desktop& p) { axisStep(p, {Eye, Y, -1}); }
void perpzdec(Desktop& p) { axisStep(p, {Eye, Z, -1}); }
void perpxinc(Desktop& p) { axisStep(p, {Eye, X, 1}); }
void perpyinc(Desktop& p) { axisStep(p, {Eye, Y, 1}); }
void perpzinc(Desktop& p) { axisStep(p, {Eye, Z, 1}); }
void focusxdec(Desktop& p) { axisStep(p, {Focus, X, -1}); }
void focusydec(Desktop& p) { axisStep(p, {Focus, Y, -1}); }
void focuszdec(Desktop& p) { axisStep(p, {Focus, Z, -1}); }
void focusxinc(Desktop& p) { axisStep(p, {Focus, X, 1}); }
void focusyinc(Desktop& p) { axisStep(p, {Focus, Y, 1}); }
void focuszinc(Desktop& p) { axisStep(p, {Focus, Z, 1}); }
// The magnification has no axis; the row names one only to fill the field.
void magnifyup(Desktop& p) { axisStep(p, {Mag, Z, 1}); }
void magnifydown(Desktop& p) { axisStep(p, {Mag, Z, -1}); }

}  // namespace gp
