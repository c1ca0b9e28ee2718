// The colour-macro file: for every element file a section of face ranges, each painted in a
// running colour that steps through the palette's ramps, so that the faces seen from the usual
// eye (low y, high x, above) show graded shades: faces turned up lightest, ends darkest.
#include <string>
#include <vector>

#include "datagen.h"
#include "model.h"

namespace datagen {

namespace {

constexpr int kRed = 0, kOrange = 1, kYellow = 2, kBlue = 5, kViolet = 6;

// A range as it shows: `colour` is the colour of its first face and every further face steps
// `incr` entries on (3 = the next level of the same ramp).
struct Range {
  int first, last, step;
  int colour;
  int incr;
};

// The first colour of the file's record: the running colour starts one step back (C - 1 or
// C + 1 by the sign of the increment) and adds the increment before each face.
int recordColour(const Range& r) {
  if (r.incr > 0) return r.colour - r.incr + 1;
  if (r.incr < 0) return r.colour - r.incr - 1;
  return r.colour;
}

std::string section(const std::string& elementFile, const std::vector<Range>& ranges) {
  std::string s = elementFile + "\n";
  for (const Range& r : ranges) {
    s += record({num(r.first), num(r.last), num(r.step), num(recordColour(r)), num(r.incr)});
  }
  return s + record({"9999", "0", "0", "0", "0"});
}

// Posts and beams: their first three faces are those the usual eye sees (the post's top is
// its third, the beam's its first); the roof's first is its top and the next two the edges in
// view.
std::vector<Range> postRanges() { return {{3, 1, -1, rampColour(kRed, 4), -3}}; }
std::vector<Range> beamRanges() { return {{1, 3, 1, rampColour(kRed, 4), -3}}; }
std::vector<Range> roofRanges() { return {{3, 1, -1, rampColour(kViolet, 2), 3}}; }

// A panel's faces: the front parts first (infill and glazing, or the door leaves and the wall
// around them), then the frame from face `frame` on: bottom rail, left stile, right stile, top
// rail, then the thickness: top, left end, right end, bottom.
std::vector<Range> panelRanges(const PanelVariant& v) {
  std::vector<Range> r;
  int frame = 0;
  if (v.kind == PanelKind::Infill) {
    frame = v.solidRows < kPanelRows ? 3 : 2;
  } else {
    frame = v.doors.leaves + 4;
  }
  const int hue = v.kind == PanelKind::Doors ? kBlue : v.infill == "yellow" ? kYellow : kOrange;
  r.push_back({frame + 6, frame + 6, 1, rampColour(hue, 0), 0});    // right end, in shade
  r.push_back({frame, frame + 3, 3, greyColour(3), 9});              // rails, lighter upward
  r.push_back({frame + 1, frame + 2, 1, greyColour(5), 0});          // stiles
  if (v.kind == PanelKind::Infill) {
    r.push_back({1, frame - 1, 1, rampColour(hue, 2), 6});           // infill, glazing above
  } else {
    const int leaves = v.doors.leaves;
    r.push_back({1, leaves, 1, rampColour(hue, 4 - leaves / 2), 3}); // leaves, left to right
    r.push_back({leaves + 1, leaves + 3, 1, rampColour(kYellow, 5), 0});  // the wall
  }
  r.push_back({frame + 4, frame + 4, 1, rampColour(hue, 5), 0});    // top, in the light
  return r;
}

}  // namespace

std::string cmacroFile() {
  std::string s = quoted("Colour macros: first face, last face, face step, first colour, "
                         "colour step; one section per element file") + "\n";
  s += section("st-post.txt", postRanges());
  s += section("st-beam.txt", beamRanges());
  s += section("st-roof.txt", roofRanges());
  for (const PanelVariant& v : kPanelVariants) {
    for (const Cut& c : kCuts) s += section(panelFileName(v.tag, c.tag), panelRanges(v));
  }
  return s;
}

}  // namespace datagen
