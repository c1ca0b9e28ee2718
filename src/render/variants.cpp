// The farthest-first solid painters and the single-face painters, built on the shared depth
// keys, ordering, hatch fill and framing.
#include "render/variants.h"

#include <optional>
#include <string>

#include "platform/numbers.h"
#include "program.h"
#include "render/painter.h"
#include "render/projection.h"

namespace gp {

namespace {

constexpr int kSteps = 1800;        // hatch steps of every face these painters fill
constexpr int kOutlineSteps = 1200; // steps of the white fill of an outlined face
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);

// A whole number lo..hi.
bool wholeIn(double v, double lo, double hi) {
  return v >= lo && v <= hi && v == static_cast<int>(v);
}

// Paints every non-empty position 1..7000 upward: position 1 holds the farthest face.
void paintFarthestFirst(Program& p, DepthRule rule) {
  if (!checkFaceCorners(p)) return;
  SceneStore& s = p.scene;
  depthkeys(p, rule);
  orderfaces(p, FaceOrder::FarthestFirst);
  PaintFaults faults(p);
  for (int j = 1; j <= kClearedSlots; ++j) {
    if (faceEmpty(s, j)) continue;
    const int o = static_cast<int>(p.paint.paintorder[j]);
    sideshade(p, o, s.faceturn[o]);
    hatchandframe(p, o, kSteps, faults);
  }
}

// The quarter turns of a placement orientation; -1, which no side rule takes, for an angle
// other than 0, 90, 180 and 270.
double orientationTurns(double angle) {
  if (angle == 0) return 0;
  if (angle == 90) return 1;
  if (angle == 180) return 2;
  if (angle == 270) return 3;
  return -1;
}

// The face `facenum` names, when it and its corners lie inside their tables; otherwise the
// request is reported and refused.
std::optional<int> numberedFace(Program& p, const char* verb) {
  const double number = p.scene.facenum;
  const auto face = indexInRange(number, 0, kFaceSlots);
  if (!face) {
    p.report.error(std::string("cannot ") + verb + " face " + numberText(number) +
                   ": face numbers run 0..10000");
    return std::nullopt;
  }
  const int f = static_cast<int>(*face);
  if (!faceCorners(p.scene, f)) {
    p.report.error(std::string("cannot ") + verb + " face " + std::to_string(f) +
                   ": a corner lies outside point slots 0..10000");
    return std::nullopt;
  }
  return f;
}

}  // namespace

void sideshade(Program& p, int face, double turns) {
  SceneStore& s = p.scene;
  const double kind = s.facekind[face];
  if (kind == 5 || kind == 6) {
    s.faceside[face] = kind;
  } else if (wholeIn(kind, 1, 4) && wholeIn(turns, 0, 3)) {
    const int r = (static_cast<int>(kind) - 1 - static_cast<int>(turns)) % 4;
    s.faceside[face] = (r < 0 ? r + 4 : r) + 1;
  }
  if (s.faceside[face] == p.place.faceclassa) s.facecol[face] = s.facecol[face] - 1;
  if (s.faceside[face] == p.place.faceclassb) s.facecol[face] = s.facecol[face] + 1;
  p.paint.hatchcol = s.facecol[face];
}

void hidpaintmax(Program& p) { paintFarthestFirst(p, DepthRule::Farthest); }
void hidpaintmean(Program& p) { paintFarthestFirst(p, DepthRule::Mean); }

void hatchface(Program& p) {
  const auto f = numberedFace(p, "hatch");
  if (!f) return;
  sideshade(p, *f, orientationTurns(p.place.orientangle));
  const auto c = *faceCorners(p.scene, *f);
  if (!hatchquad(p, c[0], c[1], c[2], c[3], kSteps, p.paint.hatchcol)) {
    PaintFaults(p).badColour("face " + std::to_string(*f) + " not hatched", p.paint.hatchcol);
  }
}

void paintface(Program& p) {
  const auto f = numberedFace(p, "paint");
  if (!f) return;
  sideshade(p, *f, p.scene.faceturn[*f]);
  PaintFaults faults(p);
  hatchandframe(p, *f, kSteps, faults);
}

void outlineface(Program& p) {
  const auto f = numberedFace(p, "outline");
  if (!f) return;
  const auto c = *faceCorners(p.scene, *f);
  hatchpass(p, HatchPass::First, c[0], c[1], c[2], c[3], kOutlineSteps, kWhite);
  outlinequad(p, c[0], c[1], c[2], c[3], kBlack);
}

}  // namespace gp
