// The projection core that every wire drawing runs through, and the walk over the point
// slots that hold points. Painters use these so that all of them project and draw alike.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace gp {

struct Engine;
struct SceneStore;

// Collects the faults of one paint call and reports each kind once.
class PaintFaults {
 public:
  explicit PaintFaults(Engine& e) : e_(e) {}
  // `what` (e.g. "face 3 not painted") was not drawn: its palette index lies outside 0..256.
  void badColour(const std::string& what, double colour);
  void badFraming(int face, double f1, double f2);

 private:
  Engine& e_;
  bool colourReported_ = false;
  bool framingReported_ = false;
};

// The screen y (sy) of a line end that no clipping step brings beyond the picture plane: the
// end is given up and its line not drawn.
constexpr double kGivenUpEndY = 9999;

// The up point (slot kUpPoint) := (0, 0, 1) and the picture plane from the relative eye.
void setpictureplane(Engine& e);
// Projects point slot `pt` from its working coordinates onto the picture plane.
void projectpoint(Engine& e, long pt);
// Projects the up point when upready is 0, then upready := 1.
void projectup(Engine& e);
// Walks line end `a` toward `b` until it lies beyond the picture plane; `k` is the clip
// counter, counted down. False when the end is given up.
bool clipend(Engine& e, long a, long b, double& k);
// Clips, projects and maps both ends of line `n` with the clip counter `k` (set to 299).
// False when the line is not drawable.
bool projectline(Engine& e, long n, double& k);
// The screen position sx, sy of slot `pt` from its ph, pv.
void screenmap(Engine& e, long pt);
// One line on the drawing area, its coordinates handed over in single precision. A line with
// a coordinate that is not finite there (a degenerate view) is not drawn.
void screenline(Engine& e, double x1, double y1, double x2, double y2, Colour colour);
// The same on `canvas` (the drawing area, fetched once for many lines).
void screenline(Canvas& canvas, double x1, double y1, double x2, double y2, Colour colour);
// Draws line `n` between its ends' screen positions in palette colour `c`. False, with
// nothing drawn, when `c` lies outside the palette.
[[nodiscard]] bool drawwire(Engine& e, long n, double c);
// Groups 1..10: projectline over every line, drawwire when the line is drawable and
// `draw` is true. A group colour outside the palette draws none of its lines and is
// reported once.
void drawgroups(Engine& e, double& k, bool draw);

// Calls f(slot) for every point slot that holds points by segmode, in walk order.
template <class F>
void forEachScenePoint(const SceneStore& s, F&& f);

// Clears the drawing area with lines in the background colour, rows and columns from
// `first` on (through 1010 and 1450).
void clearviewport(Engine& e, int first);

}  // namespace gp

#include "state/store.h"

namespace gp {

template <class F>
void forEachScenePoint(const SceneStore& s, F&& f) {
  auto range = [&](long start, double count) {
    for (long i = start; i <= start - 1 + count && i <= kPointSlots; ++i) f(i);
  };
  if (s.segmode == SegMode::SingleRun) {
    range(1, s.nsingle);
    return;
  }
  range(segmentStart(1), s.nseg1);
  if (s.segmode == SegMode::AllSegments) range(segmentStart(2), s.nseg2);
  range(segmentStart(3), s.nseg3);
  range(segmentStart(4), s.nseg4);
}

}  // namespace gp
