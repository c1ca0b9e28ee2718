// Building blocks shared by the solid painters: face emptiness and corners, the depth keys,
// the one face-ordering routine, the hatch fill, the framing lines and the painting of one
// face with its framing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "render/projection.h"
#include "state/store.h"

namespace gp {

struct Engine;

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
[[nodiscard]] bool checkFaceCorners(Engine& e);

// How a face's depth key is taken from its four corner distances.
enum class DepthRule { Nearest, Farthest, Mean };

// For every non-empty face slot 1..7000: the distances dista..distd of its corners from the
// eye (working coordinates) and its depth key by `rule`. Empty slots keep what they held.
// The corners must have passed checkFaceCorners.
void depthkeys(Engine& e, DepthRule rule);

// Which face comes first in the order.
enum class FaceOrder { NearestFirst, FarthestFirst };

// The bounds the ordering starts from, which only keys strictly inside rank (below the first,
// above the second), and the keys a face placed in the order is given, so that it is not
// picked again: nearest first, then farthest first.
constexpr double kNearestFirstBound = 1000000, kNearestFirstPlaced = 2000000;
constexpr double kFarthestFirstBound = 1, kFarthestFirstPlaced = 0;

// Puts the non-empty face slots 1..7000 in order by their depth keys: the sort positions are
// the non-empty slots themselves, ascending, and position m-th gets the m-th face of the
// order; of equal keys the lower slot comes first. Keys the order cannot rank (outside its
// bound, or not a number) follow the ranked ones in slot order, so every non-empty face gets
// exactly one position. Each placed face's key becomes the order's placed key. Other
// positions keep their values.
void orderfaces(Engine& e, FaceOrder order);

// The two passes of a hatch fill. With A, B, C, D the screen positions of the corners and
// t = 0..n, the first pass draws lines from A + (t/n)(C - A) to B + (t/n)(D - B), sweeping
// from edge a-b to edge c-d; the second from A + (t/n)(B - A) to C + (t/n)(D - C), sweeping
// from edge a-c to edge b-d.
enum class HatchPass { First, Second };

// One pass in `colour`: the lines at t/n for t = 0, 1, ... up to n, so n + 1 lines for a whole
// n and 3 (t = 0, 1, 2) for 2.5; nothing for n of 0 or less. Nothing is projected.
void hatchpass(Engine& e, HatchPass pass, int a, int b, int c, int d, double n, Colour colour);

// The four sides of the quadrilateral a, b, d, c from the screen, in this order: a-b, c-d,
// a-c, b-d.
void outlinequad(Engine& e, int a, int b, int c, int d, Colour colour);

// Hatch fill of the quadrilateral a, b, d, c: the first pass, then the second, in palette
// colour `colour`. Draws nothing and returns false when the colour index lies outside the
// palette table.
[[nodiscard]] bool hatchquad(Engine& e, int a, int b, int c, int d, int n, double colour);

// One framing set of count n (at most 1500) between side s1-e1 and side s2-e2: the closing
// edge e1-e2 from the screen, then the lines from s1 + (k/n)(e1 - s1) to s2 + (k/n)(e2 - s2)
// for k = 0, 1, ... up to n - 1 (n lines for a whole n, 2 for 2.5), built in the reserved
// slots from 7001 and clipped and projected with the last paint's picture plane. A count of
// 0 or less draws the closing edge only. Draws nothing and returns false when the colour index
// lies outside the palette table or n is above 1500.
[[nodiscard]] bool framelines(Engine& e, int s1, int e1, int s2, int e2, double n,
                              double colour);

// A framing count as the painter uses it: a whole number 0..1500; nullopt otherwise.
std::optional<int> framingCount(double value);

// The framing of a face in colour framecol := facecol + 1: nothing when both counts are 0;
// set 1 (sides a-c and b-d, count framing1), set 2 (sides a-b and c-d, count framing2), or
// set 1 then set 2 when both counts are above 0. Counts that are not whole numbers 0..1500
// draw nothing and are reported. The face's corners must lie inside the store (faceCorners).
void frameface(Engine& e, int face, PaintFaults& faults);

// Paints one face of a solid painter: hatchcol := facecol, the hatch fill with n steps in
// it, then the face's framing. The face's corners must lie inside the store.
void hatchandframe(Engine& e, int face, int n, PaintFaults& faults);

}  // namespace gp
