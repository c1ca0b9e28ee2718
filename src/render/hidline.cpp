// The hidden-line renderers: every non-empty face, farthest first, filled white in two hatch
// passes and outlined in black, so that nearer faces cover what lies behind them.
#include "program.h"
#include "render/painter.h"
#include "render/render.h"

namespace gp {

namespace {

constexpr int kSteps = 1800;
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);

void paintPosition(Program& p, int position) {
  const SceneStore& s = p.scene;
  if (faceEmpty(s, position)) return;
  const auto c = *faceCorners(s, static_cast<int>(p.paint.paintorder[position]));
  hatchpass(p, HatchPass::First, c[0], c[1], c[2], c[3], kSteps, kWhite);
  hatchpass(p, HatchPass::Second, c[0], c[1], c[2], c[3], kSteps, kWhite);
  outlinequad(p, c[0], c[1], c[2], c[3], kBlack);
}

// Nearest first puts the nearest face at the lowest position, so its positions are walked
// downward; the others put the farthest there and walk upward. `facenum` is left as the
// loops leave it.
void hidline(Program& p, DepthRule rule) {
  if (!checkFaceCorners(p)) return;
  const FaceOrder order =
      rule == DepthRule::Nearest ? FaceOrder::NearestFirst : FaceOrder::FarthestFirst;
  depthkeys(p, rule);
  orderfaces(p, order);
  if (order == FaceOrder::NearestFirst) {
    for (int j = kClearedSlots; j >= 1; --j) paintPosition(p, j);
    p.scene.facenum = 0;
  } else {
    for (int j = 1; j <= kClearedSlots; ++j) paintPosition(p, j);
    p.scene.facenum = 1;
  }
}

}  // namespace

void hidlinemin(Program& p) { hidline(p, DepthRule::Nearest); }
void hidlinemax(Program& p) { hidline(p, DepthRule::Farthest); }
void hidlinemean(Program& p) { hidline(p, DepthRule::Mean); }

}  // namespace gp
