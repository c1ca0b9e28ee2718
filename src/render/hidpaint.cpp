// The solid painter: faces ordered by their nearest corner, the nearest hundred positions
// painted far to near by hatching, with their framing lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "render/painter.h"
#include "render/projection.h"
#include "render/render.h"

namespace gp {

// Converts the four corners one at a time through indexInRange; the first that fails returns
// nullopt, so a caller never sees a partly filled array.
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

// Stops at the first face with a bad corner, so one call reports at most one face. Once this
// returns true, depthkeys, orderfaces and the painters may dereference faceCorners for every
// non-empty face without checking.
bool checkFaceCorners(Engine& e) {
  const SceneStore& s = e.scene;
  const int last = s.lastFaceInUse();
  for (int i = 1; i <= last; ++i) {
    if (faceEmpty(s, i) || faceCorners(s, i)) continue;
    e.report.error("cannot paint: face " + std::to_string(i) +
                   " names a corner outside point slots 0..10000");
    return false;
  }
  return true;
}

// The distances are taken from the eye position perpx, perpy, perpz to the corners' working
// coordinates xw, yw, zw; pow(..., 0.5) is the square root. Example: corner distances 3, 5, 4, 6
// give a key of 3 for Nearest, 6 for Farthest and 4.5 for Mean.
void depthkeys(Engine& e, DepthRule rule) {
  const SceneStore& s = e.scene;
  PainterScratch& w = e.paint;
  const double ex = e.view.perpx, ey = e.view.perpy, ez = e.view.perpz;
  auto dist = [&](int pt) {
    const double dx = ex - s.xw[pt], dy = ey - s.yw[pt], dz = ez - s.zw[pt];
    return std::pow(dx * dx + dy * dy + dz * dz, 0.5);
  };
  const int last = s.lastFaceInUse();
  for (int i = 1; i <= last; ++i) {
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

// Example, nearest first: non-empty slots 2, 5, 9 with keys 7, 3, 2000000. The sort gives faces 5,
// 2, 9, with 9 last because its key is not below the bound. So paintorder[2] = 5, paintorder[5] =
// 2 and paintorder[9] = 9.
void orderfaces(Engine& e, FaceOrder order) {
  const SceneStore& s = e.scene;
  PainterScratch& w = e.paint;
  std::vector<int> slots;
  const int last = s.lastFaceInUse();
  for (int i = 1; i <= last; ++i) {
    if (!faceEmpty(s, i)) slots.push_back(i);
  }
  const bool nearest = order == FaceOrder::NearestFirst;
  // The ranks of the repeated-minimum (or maximum) selection: a key strictly inside the
  // starting bound is ranked; the others come last.
  auto ranked = [&](double key) {
    return nearest ? key < kNearestFirstBound : key > kFarthestFirstBound;
  };
  std::vector<int> faces = slots;
  std::stable_sort(faces.begin(), faces.end(), [&](int a, int b) {
    const double ka = w.depthkey[a], kb = w.depthkey[b];
    const bool ra = ranked(ka), rb = ranked(kb);
    // A ranked key goes ahead of an unranked one. A NaN key compares false against the bound, so
    // it counts as unranked and the ordering stays consistent.
    if (ra != rb) return ra;
    // Two unranked keys compare equal, and stable_sort keeps them in slot order.
    if (!ra) return false;
    return nearest ? ka < kb : ka > kb;
  });
  const double picked = nearest ? kNearestFirstPlaced : kFarthestFirstPlaced;
  for (std::size_t m = 0; m < slots.size(); ++m) {
    w.paintorder[slots[m]] = faces[m];
    // The key is overwritten with the placed value, which both orders leave unranked. A second
    // orderfaces call without a fresh depthkeys therefore keeps every face in slot order.
    w.depthkey[faces[m]] = picked;
  }
}

void hatchpass(Engine& e, HatchPass pass, int a, int b, int c, int d, double n, Colour colour) {
  // Written as !(n > 0) so that a NaN count also draws nothing.
  if (!(n > 0)) return;
  const SceneStore& s = e.scene;
  // Each line runs from side from1-to1 to side from2-to2, at t/n along both.
  const bool first = pass == HatchPass::First;
  // First pass: a→c paired with b→d. Second pass: a→b paired with c→d. The drawing area is fetched
  // once for all n + 1 lines.
  const int from1 = a, to1 = first ? c : b, from2 = first ? b : c, to2 = d;
  Canvas& canvas = e.viewport();
  for (int t = 0; t <= n; ++t) {
    const double f = t / n;
    screenline(canvas, s.sx[from1] + f * (s.sx[to1] - s.sx[from1]),
               s.sy[from1] + f * (s.sy[to1] - s.sy[from1]),
               s.sx[from2] + f * (s.sx[to2] - s.sx[from2]),
               s.sy[from2] + f * (s.sy[to2] - s.sy[from2]), colour);
  }
}

void outlinequad(Engine& e, int a, int b, int c, int d, Colour colour) {
  const SceneStore& s = e.scene;
  Canvas& canvas = e.viewport();
  for (auto [from, to] : {std::pair{a, b}, {c, d}, {a, c}, {b, d}}) {
    screenline(canvas, s.sx[from], s.sy[from], s.sx[to], s.sy[to], colour);
  }
}

bool hatchquad(Engine& e, int a, int b, int c, int d, int n, double colour) {
  const long rgbColour = paletteColour(e.scene, colour);
  if (rgbColour < 0) return false;
  hatchpass(e, HatchPass::First, a, b, c, d, n, rgbColour);
  hatchpass(e, HatchPass::Second, a, b, c, d, n, rgbColour);
  return true;
}

bool framelines(Engine& e, int s1, int e1, int s2, int e2, double n, double colour) {
  const long rgbColour = paletteColour(e.scene, colour);
  // Both checks come before any scratch or store field is written. A NaN count fails the n <= 1500
  // test and is refused.
  if (rgbColour < 0 || !(n <= kMaxFraming)) return false;
  // The lines k = 0, 1, ... up to n - 1; group 11 ends at 7000 + n as given.
  const int lines = n >= 1 ? static_cast<int>(std::floor(n)) : 0;
  SceneStore& s = e.scene;
  PainterScratch& w = e.paint;
  w.side1start = s1;
  w.side1end = e1;
  w.side2start = s2;
  w.side2end = e2;
  w.grp = kFramingGroup;
  w.framelinecol = colour;
  // The closing edge uses the current screen positions of e1 and e2, before any framing point is
  // built.
  screenline(e, s.sx[e1], s.sy[e1], s.sx[e2], s.sy[e2], rgbColour);
  s.grpfirst[kFramingGroup] = kFramingSlots;
  s.grplast[kFramingGroup] = kFramingSlots - 1 + n;
  // Points firstPoint + k := from + (k/n)(to - from), each its own clip anchor, and the
  // ends of lines 7001 + k.
  auto side = [&](int from, int to, int firstPoint, SceneStore::Slots& lineEnds) {
    for (int k = 0; k < lines; ++k) {
      const double f = k / n;
      const int pt = firstPoint + k;
      s.xw[pt] = s.xw[from] + f * (s.xw[to] - s.xw[from]);
      s.yw[pt] = s.yw[from] + f * (s.yw[to] - s.yw[from]);
      s.zw[pt] = s.zw[from] + f * (s.zw[to] - s.zw[from]);
      lineEnds[kFramingSlots + k] = pt;
    }
  };
  side(s1, e1, kFramingSlots, s.linestart);
  side(s2, e2, kFramingSlots + lines, s.lineend);
  // xc keeps each unclipped position, because clipend moves xw[a] and rebuilds it from xc[a].
  for (int pt = kFramingSlots; pt <= kFramingSlots - 1 + 2 * lines; ++pt) {
    s.xc[pt] = s.xw[pt];
    s.yc[pt] = s.yw[pt];
    s.zc[pt] = s.zw[pt];
  }
  for (int line = kFramingSlots; line <= kFramingSlots - 1 + lines; ++line) {
    // The colour was checked above, so a drawable line is drawn.
    if (projectline(e, line, w.clipk)) (void)drawwire(e, line, w.framelinecol);
  }
  return true;
}

// Example: 2.0 gives 2, while 2.5, -1, 1501 and NaN give nullopt.
std::optional<int> framingCount(double value) {
  if (!(value >= 0 && value <= kMaxFraming) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

void frameface(Engine& e, int face, PaintFaults& faults) {
  const SceneStore& s = e.scene;
  PainterScratch& w = e.paint;
  const double f1 = s.framing1[face], f2 = s.framing2[face];
  if (f1 == 0 && f2 == 0) return;
  // framecol is stored before the counts are checked, so a face with bad counts still leaves it
  // set.
  w.framecol = s.facecol[face] + 1;
  const auto n1 = framingCount(f1), n2 = framingCount(f2);
  // PaintFaults reports only the first bad framing of one paint call; later faces with bad counts
  // are skipped silently.
  if (!n1 || !n2) {
    faults.badFraming(face, f1, f2);
    return;
  }
  const auto c = *faceCorners(s, face);
  auto set = [&](int s1, int e1, int s2, int e2, int count) {
    if (!framelines(e, s1, e1, s2, e2, count, w.framecol)) {
      faults.badColour("face " + std::to_string(face) + " not framed", w.framecol);
    }
  };
  auto set1 = [&] { set(c[0], c[2], c[1], c[3], *n1); };
  auto set2 = [&] { set(c[0], c[1], c[2], c[3], *n2); };
  if (*n1 == 0) {
    set2();
  } else if (*n2 == 0) {
    set1();
  } else {
    // framepending is 1 only while set 1 of a face with both counts above 0 is drawn, and 0
    // afterwards.
    w.framepending = 1;
    set1();
    w.framepending = 0;
    set2();
  }
}

void hatchandframe(Engine& e, int face, int n, PaintFaults& faults) {
  PainterScratch& w = e.paint;
  w.hatchcol = e.scene.facecol[face];
  const auto c = *faceCorners(e.scene, face);
  // The framing is still drawn when the hatch fill was refused for its colour.
  if (!hatchquad(e, c[0], c[1], c[2], c[3], n, w.hatchcol)) {
    faults.badColour("face " + std::to_string(face) + " not painted", w.hatchcol);
  }
  frameface(e, face, faults);
}

namespace {

// The hatch steps of the solid painter's faces: those of a girder or a panel, of the two-door
// panel in full or cut on one side, and of a roof.
constexpr int kHatchSteps = 200;
constexpr int kTwoDoorHatchSteps = 400;
constexpr int kRoofHatchSteps = 1500;

// Hatch steps of one hidpaint call: the two-door panel's, the roof's for roofs and after a
// roof design file, else the usual.
int hatchsteps(const Engine& e) {
  const double t = e.place.paneltype;
  // A two-door panel type (19, 20, 21) takes precedence over every roof test.
  if (t == 19 || t == 20 || t == 21) return kTwoDoorHatchSteps;
  // compare(0, 4, "roof") == 0 holds only when the name begins with "roof"; a shorter name or an
  // empty one fails.
  if (e.reader.designfile1.compare(0, 4, "roof") == 0) return kRoofHatchSteps;
  if (e.reader.designfile2.compare(0, 4, "roof") == 0) return kRoofHatchSteps;
  if (e.place.elementkind == "roof") return kRoofHatchSteps;
  return kHatchSteps;
}

}  // namespace

void hidpaint(Engine& e) {
  if (!checkFaceCorners(e)) return;
  SceneStore& s = e.scene;
  depthkeys(e, DepthRule::Nearest);
  orderfaces(e, FaceOrder::NearestFirst);
  const int n = hatchsteps(e);
  PaintFaults faults(e);
  // Positions are face slots. Nearest first places the nearest faces at the lowest non-empty
  // slots, so walking 100 down to 1 paints the nearest faces, farther before nearer. Faces placed
  // above slot 100 are not painted.
  for (int j = kPaintedPositions; j >= 1; --j) {
    if (faceEmpty(s, j)) continue;
    const int o = static_cast<int>(e.paint.paintorder[j]);
    // This raises facecol in the store itself, so each hidpaint call at these angles raises it by
    // one more.
    if (e.place.orientangle == 90 || e.place.orientangle == 270) s.facecol[o] += 1;
    hatchandframe(e, o, n, faults);
  }
}

}  // namespace gp
