// The line, quad-hatch and ruled-surface tools, built on the painters' hatch pass and framing
// lines.
#include "render/drawtools.h"

#include <array>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "render/painter.h"
#include "render/projection.h"

namespace gp {

namespace {

constexpr double kFirstToolColour = 1;

// The drawn colour of a tool colour; nullopt, reported, when the tool refuses it.
std::optional<Colour> toolColour(Engine& e, const std::string& what, double colour) {
  const auto index = toolColourIndex(colour);
  if (!index) {
    e.report.error(what + " not drawn: colour " + numberText(colour) + " lies outside 1..236");
    return std::nullopt;
  }
  return paletteColour(e.scene, static_cast<double>(*index));
}

// The point slots the numbers name; nullopt, reported, when one lies outside 0..10000.
template <std::size_t N>
std::optional<std::array<int, N>> toolPoints(Engine& e, const std::string& what,
                                             const std::array<double, N>& numbers) {
  std::array<int, N> slots{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto slot = indexInRange(numbers[i], 0, kPointSlots);
    if (!slot) {
      e.report.error(what + " not drawn: point " + numberText(numbers[i]) +
                     " lies outside the point slots 0..10000");
      return std::nullopt;
    }
    slots[i] = static_cast<int>(*slot);
  }
  return slots;
}

// The corner scratch: the four points as the slot numbers they name, in the order given.
void keepCorners(Engine& e, double point1, double point2, double point3, double point4) {
  PainterScratch& w = e.paint;
  w.side1start = roundHalfEven(point1);
  w.side2start = roundHalfEven(point2);
  w.side1end = roundHalfEven(point3);
  w.side2end = roundHalfEven(point4);
}

}  // namespace

std::optional<long> toolColourIndex(double colour) {
  if (!(colour >= kFirstToolColour && colour <= kPaletteFileEntries)) return std::nullopt;
  return static_cast<long>(roundHalfEven(colour));
}

bool quadStepsAccepted(double steps) { return steps >= 0 && steps <= kMaxQuadSteps; }

bool ruledCountAccepted(double count) { return count <= kMaxRuledLines; }

void drawToolLine(Engine& e, double point1, double point2, double colour) {
  e.paint.framecol = colour;
  const std::string what = "line";
  const auto rgbColour = toolColour(e, what, colour);
  if (!rgbColour) return;
  const auto pts = toolPoints<2>(e, what, {point1, point2});
  if (!pts) return;
  const SceneStore& s = e.scene;
  const auto [a, b] = *pts;
  screenline(e, s.sx[a], s.sy[a], s.sx[b], s.sy[b], *rgbColour);
}

void drawQuadHatch(Engine& e, double point1, double point2, double point3, double point4,
                   double steps, double colour) {
  keepCorners(e, point1, point2, point3, point4);
  e.paint.framecol = colour;
  const std::string what = "quad hatch";
  const auto rgbColour = toolColour(e, what, colour);
  if (!rgbColour) return;
  if (!quadStepsAccepted(steps)) {
    e.report.error(what + " not drawn: steps " + numberText(steps) + " must lie in 0.." +
                   numberText(kMaxQuadSteps));
    return;
  }
  const auto pts = toolPoints<4>(e, what, {point1, point2, point3, point4});
  if (!pts) return;
  const auto [a, b, c, d] = *pts;
  if (steps == 0) {
    // No step to divide by: the first line alone.
    const SceneStore& s = e.scene;
    screenline(e, s.sx[a], s.sy[a], s.sx[b], s.sy[b], *rgbColour);
    return;
  }
  hatchpass(e, HatchPass::First, a, b, c, d, steps, *rgbColour);
}

void drawRuledSurface(Engine& e, double point1, double point2, double point3, double point4,
                      double count, double colour) {
  keepCorners(e, point1, point2, point3, point4);
  e.paint.framecol = colour;
  const std::string what = "ruled surface";
  if (!toolColour(e, what, colour)) return;
  if (!ruledCountAccepted(count)) {
    e.report.error(what + " not drawn: count " + numberText(count) + " lies above " +
                   numberText(kMaxRuledLines));
    return;
  }
  const auto pts = toolPoints<4>(e, what, {point1, point2, point3, point4});
  if (!pts) return;
  const auto [a, b, c, d] = *pts;
  // Colour and count were checked above; counts of 0 or less draw the closing edge alone.
  (void)framelines(e, a, c, b, d, count < 0 ? 0.0 : count, e.paint.framecol);
}

}  // namespace gp
