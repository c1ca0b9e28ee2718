#include "state/store.h"

#include <algorithm>

#include "platform/numbers.h"

namespace gp {

namespace {

long component(double v) { return static_cast<long>(std::clamp(roundHalfEven(v), 0.0, 255.0)); }

}  // namespace

long paletteColour(const SceneStore& s, double index) {
  auto i = indexInRange(index, 0, kPaletteSize);
  if (!i) return -1;
  return component(s.palr[*i]) + 256 * component(s.palg[*i]) + 65536 * component(s.palb[*i]);
}

long backgroundColour(const SceneStore& s) {
  return component(s.bgr) + 256 * component(s.bgg) + 65536 * component(s.bgb);
}

}  // namespace gp
