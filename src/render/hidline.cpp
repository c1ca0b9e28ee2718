// The hidden-line renderers: every non-empty face, farthest first, filled white in two hatch
// passes and outlined in black, so that nearer faces cover what lies behind them.
#include "engine/engine.h"
#include "render/painter.h"
#include "render/render.h"

namespace gp {

namespace {

constexpr int kSteps = 1800;
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);

void paintPosition(Engine& e, int position) {
  const SceneStore& s = e.scene;
  if (faceEmpty(s, position)) return;
  const auto c = *faceCorners(s, static_cast<int>(e.paint.paintorder[position]));
  hatchpass(e, HatchPass::First, c[0], c[1], c[2], c[3], kSteps, kWhite);
  hatchpass(e, HatchPass::Second, c[0], c[1], c[2], c[3], kSteps, kWhite);
  outlinequad(e, c[0], c[1], c[2], c[3], kBlack);
}

// Nearest first puts the nearest face at the lowest position, so its positions are walked
// downward; the others put the farthest there and walk upward. `facenum` is left as the
// loops leave it.
void hidline(Engine& e, DepthRule rule) {
  if (!checkFaceCorners(e)) return;
  const FaceOrder order =
      rule == DepthRule::Nearest ? FaceOrder::NearestFirst : FaceOrder::FarthestFirst;
  depthkeys(e, rule);
  orderfaces(e, order);
  // Positions are face slots: those past the last face in use are empty.
  const int last = e.scene.lastFaceInUse();
  if (order == FaceOrder::NearestFirst) {
    for (int j = last; j >= 1; --j) paintPosition(e, j);
    e.scene.facenum = 0;
  } else {
    for (int j = 1; j <= last; ++j) paintPosition(e, j);
    e.scene.facenum = 1;
  }
}

}  // namespace

void hidlinemin(Engine& e) { hidline(e, DepthRule::Nearest); }
void hidlinemax(Engine& e) { hidline(e, DepthRule::Farthest); }
void hidlinemean(Engine& e) { hidline(e, DepthRule::Mean); }

}  // namespace gp
