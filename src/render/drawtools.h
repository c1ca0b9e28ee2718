// The drawing tools: lines between points of the scene, added to the drawing area in a palette
// colour. A point is a point slot 0..10000 named by its number (rounded half to even); a tool
// colour is a palette index 1..236. Each tool keeps its colour in framecol, and the quad and
// the ruled surface keep their four points in the corner scratch (side1start, side2start,
// side1end, side2end in the order given), whether they draw or not. A request a tool refuses
// draws nothing and is reported.
#pragma once

#include <optional>

namespace gp {

struct Engine;

// The most steps of a quad hatch: many more lines than the drawing area has pixels across,
// and few enough that a hatch over the whole area ends at once.
constexpr double kMaxQuadSteps = 100000;
// The most lines of a ruled surface, its closing edge not counted.
constexpr double kMaxRuledLines = 100;

// A tool colour: accepted when it lies in 1..236 as given (0.6 and 236.4 are refused), then
// used as the palette index rounded half to even. nullopt when refused.
std::optional<long> toolColourIndex(double colour);
// Steps of a quad hatch: 0..kMaxQuadSteps as given.
bool quadStepsAccepted(double steps);
// Lines of a ruled surface: at most kMaxRuledLines as given (100.4 is refused); a count of 0
// or less draws the closing edge alone.
bool ruledCountAccepted(double count);

// One line between the screen positions that the last paint left at the two points.
void drawToolLine(Engine& e, double point1, double point2, double colour);

// Lines on the screen from the segment point1-point2 toward the segment point3-point4: for
// t = 0, 1, ... up to `steps`, the line joining the points t/steps of the way along
// point1-point3 and point2-point4. Steps are taken as given, so 2.5 steps draw the lines at
// 0, 0.4 and 0.8 of the way; 0 steps draw the line point1-point2 alone.
void drawQuadHatch(Engine& e, double point1, double point2, double point3, double point4,
                   double steps, double colour);

// A ruled surface: the closing edge point3-point4 from the screen, drawn first, then for
// k = 0, 1, ... up to count - 1 the line joining the points k/count of the way along
// point1-point3 and point2-point4 in space, clipped and projected with the last paint's
// picture plane. A count of 2.5 draws the lines at 0 and 0.4 of the way; a count of 0 or less
// the closing edge alone.
void drawRuledSurface(Engine& e, double point1, double point2, double point3, double point4,
                      double count, double colour);

}  // namespace gp
