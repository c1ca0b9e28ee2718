// The farthest-first solid painters and the single-face painters, built on the shared depth
// keys, ordering, hatch fill and framing.
#include "render/variants.h"

#include <optional>
#include <string>

#include "platform/numbers.h"
#include "engine/engine.h"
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
void paintFarthestFirst(Engine& e, DepthRule rule) {
  if (!checkFaceCorners(e)) return;
  SceneStore& s = e.scene;
  depthkeys(e, rule);
  orderfaces(e, FaceOrder::FarthestFirst);
  PaintFaults faults(e);
  const int last = s.lastFaceInUse();  // positions past it are empty
  for (int j = 1; j <= last; ++j) {
    if (faceEmpty(s, j)) continue;
    const int o = static_cast<int>(e.paint.paintorder[j]);
    sideshade(e, o, s.faceturn[o]);
    hatchandframe(e, o, kSteps, faults);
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
std::optional<int> numberedFace(Engine& e, const char* verb) {
  const double number = e.scene.facenum;
  const auto face = indexInRange(number, 0, kFaceSlots);
  if (!face) {
    e.report.error(std::string("cannot ") + verb + " face " + numberText(number) +
                   ": face numbers run 0..10000");
    return std::nullopt;
  }
  const int f = static_cast<int>(*face);
  if (!faceCorners(e.scene, f)) {
    e.report.error(std::string("cannot ") + verb + " face " + std::to_string(f) +
                   ": a corner lies outside point slots 0..10000");
    return std::nullopt;
  }
  return f;
}

}  // namespace

void sideshade(Engine& e, int face, double turns) {
  SceneStore& s = e.scene;
  const double kind = s.facekind[face];
  if (kind == 5 || kind == 6) {
    s.faceside[face] = kind;
  } else if (wholeIn(kind, 1, 4) && wholeIn(turns, 0, 3)) {
    const int r = (static_cast<int>(kind) - 1 - static_cast<int>(turns)) % 4;
    s.faceside[face] = (r < 0 ? r + 4 : r) + 1;
  }
  if (s.faceside[face] == e.place.faceclassa) s.facecol[face] = s.facecol[face] - 1;
  if (s.faceside[face] == e.place.faceclassb) s.facecol[face] = s.facecol[face] + 1;
  e.paint.hatchcol = s.facecol[face];
}

void hidpaintmax(Engine& e) { paintFarthestFirst(e, DepthRule::Farthest); }
void hidpaintmean(Engine& e) { paintFarthestFirst(e, DepthRule::Mean); }

void hatchface(Engine& e) {
  const auto f = numberedFace(e, "hatch");
  if (!f) return;
  sideshade(e, *f, orientationTurns(e.place.orientangle));
  const auto c = *faceCorners(e.scene, *f);
  if (!hatchquad(e, c[0], c[1], c[2], c[3], kSteps, e.paint.hatchcol)) {
    PaintFaults(e).badColour("face " + std::to_string(*f) + " not hatched", e.paint.hatchcol);
  }
}

void paintface(Engine& e) {
  const auto f = numberedFace(e, "paint");
  if (!f) return;
  sideshade(e, *f, e.scene.faceturn[*f]);
  PaintFaults faults(e);
  hatchandframe(e, *f, kSteps, faults);
}

void outlineface(Engine& e) {
  const auto f = numberedFace(e, "outline");
  if (!f) return;
  const auto c = *faceCorners(e.scene, *f);
  hatchpass(e, HatchPass::First, c[0], c[1], c[2], c[3], kOutlineSteps, kWhite);
  outlinequad(e, c[0], c[1], c[2], c[3], kBlack);
}

}  // namespace gp
