// The fill tool and the colour macros, built on the solid painter's hatch passes.
#include "render/filltools.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/itemstream.h"
#include "platform/numbers.h"
#include "program.h"
#include "render/painter.h"
#include "render/projection.h"
#include "scene/reader.h"

namespace gp {

namespace {

constexpr const char* kMacroFile = "cmacro.txt";

// The corner scratch while a tool paints a face: side 1 runs from a to c and side 2 from b to
// d, the two sides along which the first hatch pass steps from edge a-b to edge c-d.
void holdCorners(PainterScratch& w, const std::array<int, 4>& c) {
  w.side1start = c[0];
  w.side1end = c[2];
  w.side2start = c[1];
  w.side2end = c[3];
}

// The faults of one tool operation, each kind reported once.
class ToolFaults {
 public:
  ToolFaults(Program& p, std::string what) : p_(p), what_(std::move(what)), paint_(p) {}
  void emptyFace(int face) {
    if (emptyReported_) return;
    emptyReported_ = true;
    p_.report.error(what_ + ": face " + std::to_string(face) + " is empty and is not painted");
  }
  void badColour(int face, double colour) {
    paint_.badColour(what_ + ": face " + std::to_string(face) + " not painted", colour);
  }

 private:
  Program& p_;
  std::string what_;
  PaintFaults paint_;
  bool emptyReported_ = false;
};

// The corners of a face that is to be painted, kept in the corner scratch; nullopt when the
// face is empty (reported once).
std::optional<std::array<int, 4>> paintableCorners(Program& p, int face, ToolFaults& faults) {
  const auto c = *faceCorners(p.scene, face);
  holdCorners(p.paint, c);
  if (faceEmpty(p.scene, face)) {
    faults.emptyFace(face);
    return std::nullopt;
  }
  return c;
}

// The face slots of the range first, first + step, ... (counting down for a negative step)
// as long as they do not pass last, each taken as the nearest whole number. A step of 0 gives
// no face. Refused, with nothing drawn: values that are not finite, a face outside the face
// table, corners outside the point slots, more than kMaxRangeFaces faces.
std::optional<std::vector<int>> rangeFaces(Program& p, const std::string& what, double first,
                                           double last, double step) {
  if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step)) {
    p.report.error(what + ": the first face " + numberText(first) + ", last face " +
                   numberText(last) + " and face step " + numberText(step) +
                   " must be finite numbers");
    return std::nullopt;
  }
  std::vector<int> faces;
  if (step == 0) {
    p.report.error(what + ": a face step of 0 gives no face; nothing is painted");
    return faces;
  }
  for (double f = first; step > 0 ? f <= last : f >= last; f += step) {
    if (faces.size() == static_cast<std::size_t>(kMaxRangeFaces)) {
      p.report.error(what + ": faces " + numberText(first) + " to " + numberText(last) +
                     " by " + numberText(step) + " are more than " +
                     std::to_string(kMaxRangeFaces) + "; nothing is painted");
      return std::nullopt;
    }
    const auto slot = indexInRange(f, 0, kFaceSlots);
    if (!slot) {
      p.report.error(what + ": face " + numberText(f) +
                     " lies outside the face table 0..10000; nothing is painted");
      return std::nullopt;
    }
    const int face = static_cast<int>(*slot);
    if (!faceCorners(p.scene, face)) {
      p.report.error(what + ": face " + std::to_string(face) +
                     " names a corner outside point slots 0..10000; nothing is painted");
      return std::nullopt;
    }
    faces.push_back(face);
  }
  return faces;
}

}  // namespace

void fillface(Program& p) {
  const std::string mode = std::exchange(p.tool.fillmode, std::string());
  const int n = mode == "J"    ? kFillSteps
                : mode == "J1" ? kFillSteps1
                : mode == "J2" ? kFillSteps2
                               : 0;
  if (n == 0) {
    p.report.error("fill: no density chosen; open the fill panel with one of its densities first");
    return;
  }
  const double number = p.tool.fillfacenum;
  const auto slot = indexInRange(number, 0, kFaceSlots);
  if (!slot) {
    p.report.error("fill: face " + numberText(number) + " lies outside the face table 0..10000");
    return;
  }
  const int face = static_cast<int>(*slot);
  if (!faceCorners(p.scene, face)) {
    p.report.error("fill: face " + std::to_string(face) +
                   " names a corner outside point slots 0..10000");
    return;
  }
  ToolFaults faults(p, "fill");
  const auto c = paintableCorners(p, face, faults);
  if (!c) return;
  if (!hatchquad(p, (*c)[0], (*c)[1], (*c)[2], (*c)[3], n, p.paint.framecol)) {
    faults.badColour(face, p.paint.framecol);
  }
}

RunningColour::RunningColour(double colour, double incr)
    : value_(incr > 0 ? colour - 1 : incr < 0 ? colour + 1 : colour), incr_(incr) {}

double RunningColour::next() {
  value_ = value_ + incr_;
  if (value_ == 0) value_ = 1;
  if (value_ == 237) value_ = 236;
  return value_;
}

void colourmacro(Program& p, double first, double last, double step, double colour,
                 double incr) {
  const auto faces = rangeFaces(p, "colour macro", first, last, step);
  if (!faces) return;
  ToolFaults faults(p, "colour macro");
  for (HatchPass pass : {HatchPass::First, HatchPass::Second}) {
    RunningColour running(colour, incr);
    for (int face : *faces) {
      p.paint.framecol = running.next();
      const auto c = paintableCorners(p, face, faults);
      if (!c) continue;
      const long rgbColour = paletteColour(p.scene, p.paint.framecol);
      if (rgbColour < 0) {
        faults.badColour(face, p.paint.framecol);
        continue;
      }
      hatchpass(p, pass, (*c)[0], (*c)[1], (*c)[2], (*c)[3], kTypedMacroSteps, rgbColour);
    }
  }
}

std::optional<int> readcmacro(Program& p) {
  std::optional<ItemReader> in = openDataFile(p, kMacroFile, "colour macros");
  if (!in) return std::nullopt;
  const std::string& section = p.place.elementfile;
  // Read into copies: the tables change only when the whole section was read.
  ToolValues t = p.tool;
  try {
    std::string search;
    findkeyword(*in, search, section);
    for (int r = 1;; ++r) {
      if (r > ToolValues::kMacroRecords) {
        in->fail("section \"" + section + "\" has no end record (9999) within " +
                 std::to_string(ToolValues::kMacroRecords) + " records");
      }
      const std::vector<double> f = in->readNumbers(5);
      t.cmfirst[r] = f[0];
      t.cmlast[r] = f[1];
      t.cmstep[r] = f[2];
      t.cmcol[r] = f[3];
      t.cmincr[r] = f[4];
      if (t.cmfirst[r] == 9999) {
        p.tool.cmfirst = t.cmfirst;
        p.tool.cmlast = t.cmlast;
        p.tool.cmstep = t.cmstep;
        p.tool.cmcol = t.cmcol;
        p.tool.cmincr = t.cmincr;
        return r - 1;
      }
    }
  } catch (const FileError& e) {
    p.report.error(std::string("cannot load colour macros: ") + e.what());
    return std::nullopt;
  }
}

void runcmacro(Program& p) {
  const auto count = readcmacro(p);
  if (!count) return;
  const ToolValues& t = p.tool;
  // Every range is checked before anything is drawn, and the section as a whole visits no
  // more faces than one range may.
  const std::string what = "colour macros of \"" + p.place.elementfile + "\"";
  std::vector<std::vector<int>> ranges;
  std::size_t total = 0;
  for (int r = 1; r <= *count; ++r) {
    auto faces = rangeFaces(p, what + ", range " + std::to_string(r), t.cmfirst[r], t.cmlast[r],
                            t.cmstep[r]);
    if (!faces) return;
    total += faces->size();
    ranges.push_back(std::move(*faces));
  }
  if (total > static_cast<std::size_t>(kMaxRangeFaces)) {
    p.report.error(what + ": the ranges visit " + std::to_string(total) +
                   " faces in all, more than " + std::to_string(kMaxRangeFaces) +
                   "; nothing is painted");
    return;
  }
  ToolFaults faults(p, "colour macros");
  for (int r = 1; r <= *count; ++r) {
    RunningColour running(t.cmcol[r], t.cmincr[r]);
    for (int face : ranges[r - 1]) {
      p.paint.framecol = running.next();
      const auto c = paintableCorners(p, face, faults);
      if (!c) continue;
      if (!hatchquad(p, (*c)[0], (*c)[1], (*c)[2], (*c)[3], kFileMacroSteps, p.paint.framecol)) {
        faults.badColour(face, p.paint.framecol);
      }
    }
  }
}

}  // namespace gp
