/*
 * Projects the scene's points and lines from working coordinates, which are relative to the focal
 * point, onto a picture plane set up from the eye, and maps them to screen pixels. setpictureplane
 * must run first, to fix the plane point q and the centre cen. projectup then projects the up
 * point, whose offset from cen gives the vertical direction used by every later projectpoint.
 * projectline clips each end by pulling it toward the other end until it passes the plane test,
 * projects and screen-maps both ends, and drawwire and drawgroups draw the results. PaintFaults
 * reports each kind of fault once per object.
 */
#include "render/projection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "engine/engine.h"

namespace gp {

namespace {

// Starting value of the clip counter: step k places the end k/299 of the way from the other end
// toward its anchor.
constexpr double kClipSteps = 299;
// A projected point whose direction from the picture's centre has a cosine to the up direction
// beyond it, either way, lies on the picture's vertical: its horizontal offset ph is 0.
constexpr double kVerticalCosine = 0.9999;

// Working coordinates of slot `i` := its loaded ones minus the focal point.
void toFocalFrame(Engine& e, long i) {
  SceneStore& s = e.scene;
  s.xw[i] = s.xorig[i] - e.view.focusx;
  s.yw[i] = s.yorig[i] - e.view.focusy;
  s.zw[i] = s.zorig[i] - e.view.focusz;
}

// The picture plane and the up point's place on it are finite and apart: otherwise the
// view has a zero denominator and nothing is drawn.
bool viewDrawable(const Engine& e) {
  const SceneStore& s = e.scene;
  const ViewState& v = e.view;
  const double ux = s.rx[kUpPoint] - v.cenx, uy = s.ry[kUpPoint] - v.ceny,
               uz = s.rz[kUpPoint] - v.cenz;
  const double ulen = ux * ux + uy * uy + uz * uz;
  return std::isfinite(ulen) && ulen > 0;
}

// A line end as a point slot; nullopt outside 0..10000.
std::optional<long> endSlot(double v) { return indexInRange(v, 0, kPointSlots); }

}  // namespace

void PaintFaults::badColour(const std::string& what, double colour) {
  // Only the first colour fault per PaintFaults object reaches the report; later ones are dropped.
  if (colourReported_) return;
  colourReported_ = true;
  e_.report.error(what + ": palette index " + numberText(colour) + " lies outside 0..256");
}

void PaintFaults::badFraming(int face, double f1, double f2) {
  if (framingReported_) return;
  framingReported_ = true;
  e_.report.error("face " + std::to_string(face) + " not framed: framing counts " +
                  numberText(f1) + ", " + numberText(f2) + " must be whole numbers 0..1500");
}

void setpictureplane(Engine& e) {
  SceneStore& s = e.scene;
  ViewState& v = e.view;
  s.xw[kUpPoint] = 0;
  s.yw[kUpPoint] = 0;
  s.zw[kUpPoint] = 1;
  // q is a point of the picture plane near the eye. cen is q's component along the eye direction:
  // perp·(perp·q)/|perp|². Example: eye (0, 0, 100) gives q = (0, 0, 95) and cen = (0, 0, 95). An
  // eye at the origin makes eye2 0, and cen is then not finite.
  v.qx = 0.94 * v.perpx;
  v.qy = 0.94 * v.perpy;
  v.qz = 0.95 * v.perpz;
  const double sEQ = v.perpx * v.qx + v.perpy * v.qy + v.perpz * v.qz;
  const double eye2 = v.perpx * v.perpx + v.perpy * v.perpy + v.perpz * v.perpz;
  v.cenx = v.perpx * sEQ / eye2;
  v.ceny = v.perpy * sEQ / eye2;
  v.cenz = v.perpz * sEQ / eye2;
}

void projectpoint(Engine& e, long pt) {
  SceneStore& s = e.scene;
  const ViewState& v = e.view;
  const double EE = v.perpx * v.perpx + v.perpy * v.perpy + v.perpz * v.perpz;
  const double EQ = v.perpx * v.qx + v.perpy * v.qy + v.perpz * v.qz;
  const double EP = v.perpx * s.xw[pt] + v.perpy * s.yw[pt] + v.perpz * s.zw[pt];
  const double d = EE - EP;
  // Central projection from the eye through the point onto the plane through q normal to the eye.
  // R = E + (P − E)(EE − EQ)/(EE − EP), so that E·R = EQ. When EP equals EE, d is 0.
  s.rx[pt] = v.perpx + (s.xw[pt] - v.perpx) * (EE - EQ) / d;
  s.ry[pt] = v.perpy + (s.yw[pt] - v.perpy) * (EE - EQ) / d;
  s.rz[pt] = v.perpz + (s.zw[pt] - v.perpz) * (EE - EQ) / d;
  const double dx = s.rx[pt] - v.cenx, dy = s.ry[pt] - v.ceny, dz = s.rz[pt] - v.cenz;
  s.rdist[pt] = std::pow(dx * dx + dy * dy + dz * dz, 0.5);
  if (s.rdist[pt] == 0) {
    // The ray passes through the centre of the picture: the point lands on it.
    s.rcos[pt] = 1;
    s.pv[pt] = 0;
    s.ph[pt] = 0;
    return;
  }
  const double ux = s.rx[kUpPoint] - v.cenx, uy = s.ry[kUpPoint] - v.ceny,
               uz = s.rz[kUpPoint] - v.cenz;
  const double ulen = std::pow(ux * ux + uy * uy + uz * uz, 0.5);
  s.rcos[pt] = (dx * ux + dy * uy + dz * uz) / (s.rdist[pt] * ulen);
  s.pv[pt] = s.rdist[pt] * s.rcos[pt];
  // Example: rdist 10 and rcos 0.6 give pv 6 and ph 8. The sign of ph comes from the z component
  // of cen × r.
  if (s.rcos[pt] > kVerticalCosine || s.rcos[pt] < -kVerticalCosine) {
    s.ph[pt] = 0;
  } else {
    s.ph[pt] = s.rdist[pt] * std::pow(1 - s.rcos[pt] * s.rcos[pt], 0.5);
    if (v.cenx * s.ry[pt] - v.ceny * s.rx[pt] < 0) s.ph[pt] = -s.ph[pt];
  }
}

void projectup(Engine& e) {
  // Only a Stale up point is projected, so repeated calls cost nothing until it is marked Stale
  // again.
  if (e.view.upready != UpPoint::Stale) return;
  e.paint.pt = kUpPoint;
  projectpoint(e, kUpPoint);
  e.view.upready = UpPoint::Ready;
}

bool clipend(Engine& e, long a, long b, double& k) {
  SceneStore& s = e.scene;
  const ViewState& v = e.view;
  const double CC = v.cenx * v.cenx + v.ceny * v.ceny + v.cenz * v.cenz;
  for (;;) {
    const double CP = s.xw[a] * v.cenx + s.yw[a] * v.ceny + s.zw[a] * v.cenz;
    // The end is accepted once its dot product with cen is at most cen·cen. A NaN product also
    // passes, because the test is negated.
    if (!(CP > CC)) return true;
    k = k - 1;
    if (k <= 0) return false;
    s.xw[a] = (k / kClipSteps) * (s.xc[a] - s.xw[b]) + s.xw[b];
    s.yw[a] = (k / kClipSteps) * (s.yc[a] - s.yw[b]) + s.yw[b];
    s.zw[a] = (k / kClipSteps) * (s.zc[a] - s.zw[b]) + s.zw[b];
  }
}

bool projectline(Engine& e, long n, double& k) {
  SceneStore& s = e.scene;
  auto a = endSlot(s.linestart[n]), b = endSlot(s.lineend[n]);
  if (!a || !b) return false;
  // Clips, projects and sets back one end; the counter runs on from the other end's walk.
  auto end = [&](long at, long other) {
    e.paint.pt = at;
    if (!clipend(e, at, other, k)) {
      k = kClipSteps;
      toFocalFrame(e, at);
      s.sy[at] = kGivenUpEndY;
      return false;
    }
    projectpoint(e, at);
    toFocalFrame(e, at);
    return true;
  };
  k = kClipSteps;
  // The counter is not reset between ends, so steps spent on end a are not available for end b.
  // The || skips end b when a is given up. A given-up end gets its working coordinates restored
  // and sy = 9999, and k is reset to 299.
  if (!end(*a, *b) || !end(*b, *a)) return false;
  screenmap(e, *a);
  screenmap(e, *b);
  return true;
}

void screenmap(Engine& e, long pt) {
  SceneStore& s = e.scene;
  const ViewState& v = e.view;
  // Screen y grows downward, hence the negative scale. Example: mag 1, ph 10, pv 5 and no shifts
  // give sx 882 and sy 414.
  s.sx[pt] = (v.mag * 15.2) * s.ph[pt] + 730 + v.hshift;
  s.sy[pt] = (v.mag * -15.2) * s.pv[pt] + 490 - v.vshift;
}

void screenline(Engine& e, double x1, double y1, double x2, double y2, Colour colour) {
  screenline(e.viewport(), x1, y1, x2, y2, colour);
}

void screenline(Canvas& canvas, double x1, double y1, double x2, double y2, Colour colour) {
  // A double too large for float becomes infinite here and is then dropped by the finiteness test.
  const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
  const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
  if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) {
    return;
  }
  canvas.line(fx1, fy1, fx2, fy2, colour);
}

bool drawwire(Engine& e, long n, double c) {
  const SceneStore& s = e.scene;
  const long colour = paletteColour(s, c);
  if (colour < 0) return false;
  auto a = endSlot(s.linestart[n]), b = endSlot(s.lineend[n]);
  // End slots outside 0..10000 draw nothing, yet the call still returns true; only the colour test
  // returns false.
  if (a && b) screenline(e, s.sx[*a], s.sy[*a], s.sx[*b], s.sy[*b], colour);
  return true;
}

void drawgroups(Engine& e, double& k, bool draw) {
  SceneStore& s = e.scene;
  // An undrawable view still runs projectline on every line, so points are projected but no wire
  // is drawn.
  draw = draw && viewDrawable(e);
  PaintFaults faults(e);
  for (int g = 1; g <= kGroups; ++g) {
    e.paint.grp = g;
    if (s.grpn[g] == 0) continue;
    e.paint.colidx = s.grpcol[g];
    const double first = std::max(s.grpfirst[g], 0.0);
    const double last = std::min(s.grplast[g], static_cast<double>(kLineSlots));
    for (double n = first; n <= last; n += 1) {
      const long line = static_cast<long>(roundHalfEven(n));
      if (projectline(e, line, k) && draw && !drawwire(e, line, e.paint.colidx)) {
        faults.badColour("line group " + std::to_string(g) + " not drawn", e.paint.colidx);
      }
    }
  }
}

void clearviewport(Engine& e, int first) {
  const long colour = backgroundColour(e.scene);
  Canvas& c = e.viewport();
  // The same first value is used for both the starting row and the starting column, so the cleared
  // area is from (first, first) to (1450, 1010).
  for (int y = first; y <= 1010; ++y) {
    c.line(static_cast<float>(first), static_cast<float>(y), 1450.0f, static_cast<float>(y),
           colour);
  }
}

}  // namespace gp
