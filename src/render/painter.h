// Building blocks shared by the solid painters: face emptiness and corners, the depth keys,
// the one face-ordering routine, the hatch fill and the framing lines.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "scene/store.h"

namespace gp {

class Program;

constexpr int kPaintedPositions = 100;  // hidpaint paints sort positions 100 down to 1
constexpr int kFramingGroup = 11;       // the line group of the framing lines
constexpr int kMaxFraming = 1500;       // framing points 7001 .. 7000 + 2 x 1500 = 10000

// A face slot is empty when all four corners are 0.
inline bool faceEmpty(const SceneStore& s, int face) {
  return s.facea[face] == 0 && s.faceb[face] == 0 && s.facec[face] == 0 && s.faced[face] == 0;
}

// The corner point slots a, b, c, d of a face; nullopt when one lies outside 0..10000.
std::optional<std::array<int, 4>> faceCorners(const SceneStore& s, int face);

// Checks that every non-empty face slot 1..7000 names point slots inside the store; reports
// the first that does not and returns false.
bool checkFaceCorners(Program& p);

// How a face's depth key is taken from its four corner distances.
enum class DepthRule { Nearest, Farthest, Mean };

// For every non-empty face slot 1..7000: the distances dista..distd of its corners from the
// eye (working coordinates) and its depth key by `rule`. Empty slots keep what they held.
// The corners must have passed checkFaceCorners.
void depthkeys(Program& p, DepthRule rule);

// Which face comes first in the order.
enum class FaceOrder { NearestFirst, FarthestFirst };

// Puts the non-empty face slots 1..7000 in order by their depth keys: the sort positions are
// the non-empty slots themselves, ascending, and position m-th gets the m-th face of the
// order; of equal keys the lower slot comes first. Keys the order cannot rank (nearest
// first: 1000000 or more; farthest first: 1 or less; not a number) follow the ranked ones
// in slot order, so every non-empty face gets exactly one position. Each placed face's key
// becomes 2000000 (nearest first) or 0 (farthest first). Other positions keep their values.
void orderfaces(Program& p, FaceOrder order);

// Hatch fill of the quadrilateral a, b, d, c from its corners' screen positions: two passes
// of n + 1 lines, a-b towards c-d and a-c towards b-d. Draws nothing and returns false when
// the colour index lies outside the palette table or n is below 1.
bool hatchquad(Program& p, int a, int b, int c, int d, int n, double colour);

// One framing set of n lines (1 <= n <= 1500) between side s1-e1 and side s2-e2: the closing
// edge e1-e2 from the screen, then n lines from s1 + (k/n)(e1 - s1) to s2 + (k/n)(e2 - s2),
// k = 0..n-1, built in the reserved slots from 7001 and clipped and projected with the last
// paint's picture plane. Draws nothing and returns false when the colour index lies outside
// the palette table or n lies outside 1..1500.
bool framelines(Program& p, int s1, int e1, int s2, int e2, int n, double colour);

// A framing count as the painter uses it: a whole number 0..1500; nullopt otherwise.
std::optional<int> framingCount(double value);

// Collects the faults of one paint call and reports each kind once.
class PaintFaults {
 public:
  explicit PaintFaults(Program& p) : p_(p) {}
  void badColour(int face, double colour);
  void badFraming(int face, double f1, double f2);

 private:
  Program& p_;
  bool colourReported_ = false;
  bool framingReported_ = false;
};

}  // namespace gp
