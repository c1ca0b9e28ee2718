// The draw order of a solid run: its records farthest first by their plan distance from the
// eye.
#pragma once

namespace gp {

class Desktop;

// Orders rows 1..count farthest first by their plan distance from the eye plus the focal
// point, the lower row first among equal distances; takes the plan points of those rows to the
// plan's middle (planX, planY) and leaves the distances in recdistance and the order in recdraworder. The held
// eye is not changed.
void distanceOrder(Desktop& p, int count);

}  // namespace gp
