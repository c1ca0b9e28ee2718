// The solid painter: faces ordered by their nearest corner, the nearest hundred positions
// painted far to near by hatching, with their framing lines.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "program.h"
#include "render/painter.h"
#include "render/projection.h"
#include "render/render.h"

namespace gp {

std::optional<std::array<int, 4>> faceCorners(const SceneStore& s, int face) {
  std::array<int, 4> out{};
  const double v[4] = {s.facea[face], s.faceb[face], s.facec[face], s.faced[face]};
  for (int i = 0; i < 4; ++i) {
    const auto k = indexInRange(v[i], 0, kPointSlots);
    if (!k) return std::nullopt;
    out[i] = static_cast<int>(*k);
  }
  return out;
}

bool checkFaceCorners(Program& p) {
  const SceneStore& s = p.scene;
  for (int i = 1; i <= kClearedSlots; ++i) {
    if (faceEmpty(s, i) || faceCorners(s, i)) continue;
    p.report.error("cannot paint: face " + std::to_string(i) +
                   " names a corner outside point slots 0..10000");
    return false;
  }
  return true;
}

void depthkeys(Program& p, DepthRule rule) {
  const SceneStore& s = p.scene;
  PainterScratch& w = p.paint;
  const double ex = p.view.perpx, ey = p.view.perpy, ez = p.view.perpz;
  auto dist = [&](int pt) {
    const double dx = ex - s.xw[pt], dy = ey - s.yw[pt], dz = ez - s.zw[pt];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  for (int i = 1; i <= kClearedSlots; ++i) {
    if (faceEmpty(s, i)) continue;
    const auto c = *faceCorners(s, i);
    w.dista[i] = dist(c[0]);
    w.distb[i] = dist(c[1]);
    w.distc[i] = dist(c[2]);
    w.distd[i] = dist(c[3]);
    double key = w.dista[i];
    switch (rule) {
      case DepthRule::Nearest:
        for (double d : {w.distb[i], w.distc[i], w.distd[i]}) if (d < key) key = d;
        break;
      case DepthRule::Farthest:
        for (double d : {w.distb[i], w.distc[i], w.distd[i]}) if (d > key) key = d;
        break;
      case DepthRule::Mean:
        key = (w.dista[i] + w.distb[i] + w.distc[i] + w.distd[i]) / 4;
        break;
    }
    w.depthkey[i] = key;
  }
}

void orderfaces(Program& p, FaceOrder order) {
  const SceneStore& s = p.scene;
  PainterScratch& w = p.paint;
  std::vector<int> slots;
  for (int i = 1; i <= kClearedSlots; ++i) {
    if (!faceEmpty(s, i)) slots.push_back(i);
  }
  const bool nearest = order == FaceOrder::NearestFirst;
  // The ranks of the repeated-minimum (or maximum) selection: a key strictly inside the
  // starting bound is ranked; the others come last.
  auto ranked = [&](double key) { return nearest ? key < 1000000 : key > 1; };
  std::vector<int> faces = slots;
  std::stable_sort(faces.begin(), faces.end(), [&](int a, int b) {
    const double ka = w.depthkey[a], kb = w.depthkey[b];
    const bool ra = ranked(ka), rb = ranked(kb);
    if (ra != rb) return ra;
    if (!ra) return false;
    return nearest ? ka < kb : ka > kb;
  });
  const double picked = nearest ? 2000000 : 0;
  for (std::size_t m = 0; m < slots.size(); ++m) {
    w.paintorder[slots[m]] = faces[m];
    w.depthkey[faces[m]] = picked;
  }
}

bool hatchquad(Program& p, int a, int b, int c, int d, int n, double colour) {
  const long rgbColour = paletteColour(p.scene, colour);
  if (rgbColour < 0 || n < 1) return false;
  const SceneStore& s = p.scene;
  Canvas& canvas = p.viewport();
  const double ax = s.sx[a], ay = s.sy[a], bx = s.sx[b], by = s.sy[b];
  const double cx = s.sx[c], cy = s.sy[c], dx = s.sx[d], dy = s.sy[d];
  // Pass 1: from side a-c to side b-d; pass 2: from side a-b to side c-d.
  for (int t = 0; t <= n; ++t) {
    const double f = static_cast<double>(t) / n;
    canvas.line(static_cast<float>(ax + f * (cx - ax)), static_cast<float>(ay + f * (cy - ay)),
                static_cast<float>(bx + f * (dx - bx)), static_cast<float>(by + f * (dy - by)),
                rgbColour);
  }
  for (int t = 0; t <= n; ++t) {
    const double f = static_cast<double>(t) / n;
    canvas.line(static_cast<float>(ax + f * (bx - ax)), static_cast<float>(ay + f * (by - ay)),
                static_cast<float>(cx + f * (dx - cx)), static_cast<float>(cy + f * (dy - cy)),
                rgbColour);
  }
  return true;
}

bool framelines(Program& p, int s1, int e1, int s2, int e2, int n, double colour) {
  const long rgbColour = paletteColour(p.scene, colour);
  if (rgbColour < 0 || n < 1 || n > kMaxFraming) return false;
  SceneStore& s = p.scene;
  PainterScratch& w = p.paint;
  w.side1start = s1;
  w.side1end = e1;
  w.side2start = s2;
  w.side2end = e2;
  p.paint.grp = kFramingGroup;
  w.framelinecol = colour;
  p.viewport().line(static_cast<float>(s.sx[e1]), static_cast<float>(s.sy[e1]),
                    static_cast<float>(s.sx[e2]), static_cast<float>(s.sy[e2]), rgbColour);
  s.grpfirst[kFramingGroup] = kFramingSlots;
  s.grplast[kFramingGroup] = kFramingSlots - 1 + n;
  for (int k = 0; k < n; ++k) {
    const double f = static_cast<double>(k) / n;
    const int pt = kFramingSlots + k;
    s.xw[pt] = s.xw[s1] + f * (s.xw[e1] - s.xw[s1]);
    s.yw[pt] = s.yw[s1] + f * (s.yw[e1] - s.yw[s1]);
    s.zw[pt] = s.zw[s1] + f * (s.zw[e1] - s.zw[s1]);
    s.linestart[pt] = pt;
  }
  for (int k = 0; k < n; ++k) {
    const double f = static_cast<double>(k) / n;
    const int pt = kFramingSlots + n + k;
    s.xw[pt] = s.xw[s2] + f * (s.xw[e2] - s.xw[s2]);
    s.yw[pt] = s.yw[s2] + f * (s.yw[e2] - s.yw[s2]);
    s.zw[pt] = s.zw[s2] + f * (s.zw[e2] - s.zw[s2]);
    s.lineend[kFramingSlots + k] = pt;
  }
  // Each framing point is its own clip anchor.
  for (int pt = kFramingSlots; pt <= kFramingSlots - 1 + 2 * n; ++pt) {
    s.xc[pt] = s.xw[pt];
    s.yc[pt] = s.yw[pt];
    s.zc[pt] = s.zw[pt];
  }
  for (int line = kFramingSlots; line <= kFramingSlots - 1 + n; ++line) {
    if (projectline(p, line, p.paint.clipk)) drawwire(p, line, w.framelinecol);
  }
  return true;
}

std::optional<int> framingCount(double value) {
  if (!(value >= 0 && value <= kMaxFraming) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

void PaintFaults::badColour(int face, double colour) {
  if (colourReported_) return;
  colourReported_ = true;
  p_.report.error("face " + std::to_string(face) + " not painted: palette index " +
                  numberText(colour) + " lies outside 0..256");
}

void PaintFaults::badFraming(int face, double f1, double f2) {
  if (framingReported_) return;
  framingReported_ = true;
  p_.report.error("face " + std::to_string(face) + " not framed: framing counts " +
                  numberText(f1) + ", " + numberText(f2) + " must be whole numbers 0..1500");
}

namespace {

// Hatch steps of one hidpaint call: 400 for the two-door panel in full or cut on one side,
// 1500 for roofs and after a roof design file, else 200.
int hatchsteps(const Program& p) {
  const double t = p.place.paneltype;
  if (t == 19 || t == 20 || t == 21) return 400;
  if (p.designfile1.compare(0, 4, "roof") == 0) return 1500;
  if (p.designfile2.compare(0, 4, "roof") == 0) return 1500;
  if (p.place.elementkind == "roof") return 1500;
  return 200;
}

}  // namespace

void hidpaint(Program& p) {
  if (!checkFaceCorners(p)) return;
  SceneStore& s = p.scene;
  PainterScratch& w = p.paint;
  depthkeys(p, DepthRule::Nearest);
  orderfaces(p, FaceOrder::NearestFirst);
  const int n = hatchsteps(p);
  PaintFaults faults(p);
  for (int j = kPaintedPositions; j >= 1; --j) {
    if (faceEmpty(s, j)) continue;
    const int o = static_cast<int>(w.paintorder[j]);
    if (p.place.orientangle == 90 || p.place.orientangle == 270) s.facecol[o] += 1;
    w.hatchcol = s.facecol[o];
    const auto c = *faceCorners(s, o);
    if (!hatchquad(p, c[0], c[1], c[2], c[3], n, w.hatchcol)) faults.badColour(o, w.hatchcol);
    const double f1 = s.framing1[o], f2 = s.framing2[o];
    if (f1 == 0 && f2 == 0) continue;
    const auto n1 = framingCount(f1), n2 = framingCount(f2);
    if (!n1 || !n2) {
      faults.badFraming(o, f1, f2);
      continue;
    }
    w.framecol = s.facecol[o] + 1;
    auto set1 = [&] {
      if (!framelines(p, c[0], c[2], c[1], c[3], *n1, w.framecol)) faults.badColour(o, w.framecol);
    };
    auto set2 = [&] {
      if (!framelines(p, c[0], c[1], c[2], c[3], *n2, w.framecol)) faults.badColour(o, w.framecol);
    };
    if (*n1 == 0) {
      set2();
    } else if (*n2 == 0) {
      set1();
    } else {
      w.framepending = 1;
      set1();
      w.framepending = 0;
      set2();
    }
  }
}

}  // namespace gp
