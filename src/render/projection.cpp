#include "render/projection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "program.h"

namespace gp {

namespace {

constexpr double kClipSteps = 299;

// Working coordinates of slot `i` := its loaded ones minus the focal point.
void toFocalFrame(Program& p, long i) {
  SceneStore& s = p.scene;
  s.xw[i] = s.xorig[i] - p.view.focusx;
  s.yw[i] = s.yorig[i] - p.view.focusy;
  s.zw[i] = s.zorig[i] - p.view.focusz;
}

// The picture plane and the up point's place on it are finite and apart: otherwise the
// view has a zero denominator and nothing is drawn.
bool viewDrawable(const Program& p) {
  const SceneStore& s = p.scene;
  const ViewState& v = p.view;
  const double ux = s.rx[kUpPoint] - v.cenx, uy = s.ry[kUpPoint] - v.ceny,
               uz = s.rz[kUpPoint] - v.cenz;
  const double ulen = ux * ux + uy * uy + uz * uz;
  return std::isfinite(ulen) && ulen > 0;
}

// A line end as a point slot; nullopt outside 0..10000.
std::optional<long> endSlot(double v) { return indexInRange(v, 0, kPointSlots); }

}  // namespace

void PaintFaults::badColour(const std::string& what, double colour) {
  if (colourReported_) return;
  colourReported_ = true;
  p_.report.error(what + ": palette index " + numberText(colour) + " lies outside 0..256");
}

void PaintFaults::badFraming(int face, double f1, double f2) {
  if (framingReported_) return;
  framingReported_ = true;
  p_.report.error("face " + std::to_string(face) + " not framed: framing counts " +
                  numberText(f1) + ", " + numberText(f2) + " must be whole numbers 0..1500");
}

void setpictureplane(Program& p) {
  SceneStore& s = p.scene;
  ViewState& v = p.view;
  s.xw[kUpPoint] = 0;
  s.yw[kUpPoint] = 0;
  s.zw[kUpPoint] = 1;
  v.qx = 0.94 * v.perpx;
  v.qy = 0.94 * v.perpy;
  v.qz = 0.95 * v.perpz;
  const double sEQ = v.perpx * v.qx + v.perpy * v.qy + v.perpz * v.qz;
  const double e = v.perpx * v.perpx + v.perpy * v.perpy + v.perpz * v.perpz;
  v.cenx = v.perpx * sEQ / e;
  v.ceny = v.perpy * sEQ / e;
  v.cenz = v.perpz * sEQ / e;
}

void projectpoint(Program& p, long pt) {
  SceneStore& s = p.scene;
  const ViewState& v = p.view;
  const double EE = v.perpx * v.perpx + v.perpy * v.perpy + v.perpz * v.perpz;
  const double EQ = v.perpx * v.qx + v.perpy * v.qy + v.perpz * v.qz;
  const double EP = v.perpx * s.xw[pt] + v.perpy * s.yw[pt] + v.perpz * s.zw[pt];
  const double d = EE - EP;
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
  if (s.rcos[pt] > 0.9999 || s.rcos[pt] < -0.9999) {
    s.ph[pt] = 0;
  } else {
    s.ph[pt] = s.rdist[pt] * std::pow(1 - s.rcos[pt] * s.rcos[pt], 0.5);
    if (v.cenx * s.ry[pt] - v.ceny * s.rx[pt] < 0) s.ph[pt] = -s.ph[pt];
  }
}

void projectup(Program& p) {
  if (p.view.upready != 0) return;
  p.paint.pt = kUpPoint;
  projectpoint(p, kUpPoint);
  p.view.upready = 1;
}

bool clipend(Program& p, long a, long b, double& k) {
  SceneStore& s = p.scene;
  const ViewState& v = p.view;
  const double CC = v.cenx * v.cenx + v.ceny * v.ceny + v.cenz * v.cenz;
  for (;;) {
    const double CP = s.xw[a] * v.cenx + s.yw[a] * v.ceny + s.zw[a] * v.cenz;
    if (!(CP > CC)) return true;
    k = k - 1;
    if (k <= 0) return false;
    s.xw[a] = (k / kClipSteps) * (s.xc[a] - s.xw[b]) + s.xw[b];
    s.yw[a] = (k / kClipSteps) * (s.yc[a] - s.yw[b]) + s.yw[b];
    s.zw[a] = (k / kClipSteps) * (s.zc[a] - s.zw[b]) + s.zw[b];
  }
}

bool projectline(Program& p, long n, double& k) {
  SceneStore& s = p.scene;
  auto a = endSlot(s.linestart[n]), b = endSlot(s.lineend[n]);
  if (!a || !b) return false;
  // Clips, projects and sets back one end; the counter runs on from the other end's walk.
  auto end = [&](long e, long other) {
    p.paint.pt = e;
    if (!clipend(p, e, other, k)) {
      k = kClipSteps;
      toFocalFrame(p, e);
      s.sy[e] = 9999;
      return false;
    }
    projectpoint(p, e);
    toFocalFrame(p, e);
    return true;
  };
  k = kClipSteps;
  if (!end(*a, *b) || !end(*b, *a)) return false;
  screenmap(p, *a);
  screenmap(p, *b);
  return true;
}

void screenmap(Program& p, long pt) {
  SceneStore& s = p.scene;
  const ViewState& v = p.view;
  s.sx[pt] = (v.mag * 15.2) * s.ph[pt] + 730 + v.hshift;
  s.sy[pt] = (v.mag * -15.2) * s.pv[pt] + 490 - v.vshift;
}

void screenline(Program& p, double x1, double y1, double x2, double y2, Colour colour) {
  const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
  const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
  if (!std::isfinite(fx1) || !std::isfinite(fy1) || !std::isfinite(fx2) || !std::isfinite(fy2)) {
    return;
  }
  p.viewport().line(fx1, fy1, fx2, fy2, colour);
}

bool drawwire(Program& p, long n, double c) {
  const SceneStore& s = p.scene;
  const long colour = paletteColour(s, c);
  if (colour < 0) return false;
  auto a = endSlot(s.linestart[n]), b = endSlot(s.lineend[n]);
  if (a && b) screenline(p, s.sx[*a], s.sy[*a], s.sx[*b], s.sy[*b], colour);
  return true;
}

void drawgroups(Program& p, double& k, bool draw) {
  SceneStore& s = p.scene;
  draw = draw && viewDrawable(p);
  PaintFaults faults(p);
  for (int g = 1; g <= kGroups; ++g) {
    p.paint.grp = g;
    if (s.grpn[g] == 0) continue;
    p.paint.colidx = s.grpcol[g];
    const double first = std::max(s.grpfirst[g], 0.0);
    const double last = std::min(s.grplast[g], static_cast<double>(kLineSlots));
    for (double n = first; n <= last; n += 1) {
      const long line = static_cast<long>(roundHalfEven(n));
      if (projectline(p, line, k) && draw && !drawwire(p, line, p.paint.colidx)) {
        faults.badColour("line group " + std::to_string(g) + " not drawn", p.paint.colidx);
      }
    }
  }
}

void clearviewport(Program& p, int first) {
  const long colour = backgroundColour(p.scene);
  Canvas& c = p.viewport();
  for (int y = first; y <= 1010; ++y) {
    c.line(static_cast<float>(first), static_cast<float>(y), 1450.0f, static_cast<float>(y),
           colour);
  }
}

}  // namespace gp
