#include "mainwindow/axissteps.h"

#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "program.h"

namespace gp {

namespace {

enum class Stepped { Eye, Focus, Magnification };

// One procedure: the value it steps, along which axis, and the sign of the step.
struct AxisStep {
  Stepped value;
  ViewAxis axis;
  double dir;
};

void axisStep(Program& p, const AxisStep& step) {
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
      magnifyStep(p, step.dir, ViewRow::PerAxis);
      break;
  }
}

constexpr ViewAxis X = ViewAxis::X, Y = ViewAxis::Y, Z = ViewAxis::Z;
constexpr Stepped Eye = Stepped::Eye, Focus = Stepped::Focus, Mag = Stepped::Magnification;

}  // namespace

void perpxdec(Program& p) { axisStep(p, {Eye, X, -1}); }
void perpydec(Program& p) { axisStep(p, {Eye, Y, -1}); }
void perpzdec(Program& p) { axisStep(p, {Eye, Z, -1}); }
void perpxinc(Program& p) { axisStep(p, {Eye, X, 1}); }
void perpyinc(Program& p) { axisStep(p, {Eye, Y, 1}); }
void perpzinc(Program& p) { axisStep(p, {Eye, Z, 1}); }
void focusxdec(Program& p) { axisStep(p, {Focus, X, -1}); }
void focusydec(Program& p) { axisStep(p, {Focus, Y, -1}); }
void focuszdec(Program& p) { axisStep(p, {Focus, Z, -1}); }
void focusxinc(Program& p) { axisStep(p, {Focus, X, 1}); }
void focusyinc(Program& p) { axisStep(p, {Focus, Y, 1}); }
void focuszinc(Program& p) { axisStep(p, {Focus, Z, 1}); }
// The magnification has no axis; the row names one only to fill the field.
void magnifyup(Program& p) { axisStep(p, {Mag, Z, 1}); }
void magnifydown(Program& p) { axisStep(p, {Mag, Z, -1}); }

}  // namespace gp
