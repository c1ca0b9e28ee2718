// The draw order of a solid run: its records farthest first by their plan distance from the
// eye.
#pragma once

namespace gp {

class Desktop;

// Orders rows 1..count farthest first by their plan distance from the eye plus the focal
// point, the lower row first among equal distances; reduces the plan points of those rows by
// 488 and 680 and leaves the distances in recdistance and the order in recdraworder. The held
// eye is not changed.
void distanceOrder(Desktop& p, int count);

}  // namespace gp
