// The drawing tools: lines between points of the scene, added to the drawing area in a palette
// colour. A point is a point slot 0..10000 named by its number (rounded half to even); a tool
// colour is a palette index 1..236. Each tool keeps its colour in framecol, and the quad and
// the ruled surface keep their four points in the corner scratch (side1start, side2start,
// side1end, side2end in the order given), whether they draw or not. A request a tool refuses
// draws nothing and is reported.
#pragma once

namespace gp {

struct Engine;

// The most steps of a quad hatch: many more lines than the drawing area has pixels across,
// and few enough that a hatch over the whole area ends at once.
constexpr double kMaxQuadSteps = 100000;
// The most lines of a ruled surface, its closing edge not counted.
constexpr double kMaxRuledLines = 100;

// One line between the screen positions that the last paint left at the two points.
void drawToolLine(Engine& e, double point1, double point2, double colour);

// steps + 1 lines on the screen from the segment point1-point2 to the segment point3-point4:
// the k-th joins the points k/steps of the way along point1-point3 and point2-point4. Steps
// are rounded half to even; 0 steps draw the line point1-point2 alone; steps below 0, above
// kMaxQuadSteps or not finite draw nothing.
void drawQuadHatch(Engine& e, double point1, double point2, double point3, double point4,
                   double steps, double colour);

// A ruled surface of `count` lines (at most kMaxRuledLines, rounded half to even) spaced
// evenly in space from point1-point2 toward point3-point4, clipped and projected with the
// last paint's picture plane, and the closing edge point3-point4 from the screen, drawn
// first. A count of 0 or less draws the closing edge alone.
void drawRuledSurface(Engine& e, double point1, double point2, double point3, double point4,
                      double count, double colour);

}  // namespace gp
