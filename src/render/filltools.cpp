// The fill tool and the colour macros, built on the solid painter's hatch passes.
#include "render/filltools.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/itemstream.h"
#include "platform/numbers.h"
#include "engine/engine.h"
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
  ToolFaults(Engine& e, std::string what) : e_(e), what_(std::move(what)), paint_(e) {}
  void emptyFace(int face) {
    if (emptyReported_) return;
    emptyReported_ = true;
    e_.report.error(what_ + ": face " + std::to_string(face) + " is empty and is not painted");
  }
  void badColour(int face, double colour) {
    paint_.badColour(what_ + ": face " + std::to_string(face) + " not painted", colour);
  }

 private:
  Engine& e_;
  std::string what_;
  PaintFaults paint_;
  bool emptyReported_ = false;
};

// The corners of a face that is to be painted, kept in the corner scratch; nullopt when the
// face is empty (reported once).
std::optional<std::array<int, 4>> paintableCorners(Engine& e, int face, ToolFaults& faults) {
  const auto c = *faceCorners(e.scene, face);
  holdCorners(e.paint, c);
  if (faceEmpty(e.scene, face)) {
    faults.emptyFace(face);
    return std::nullopt;
  }
  return c;
}

// The face slots of the range first, first + step, ... (counting down for a negative step)
// as long as they do not pass last, each taken as the nearest whole number. A step of 0 gives
// no face. Refused, with nothing drawn: values that are not finite, a face outside the face
// table, corners outside the point slots, more than kMaxRangeFaces faces.
std::optional<std::vector<int>> rangeFaces(Engine& e, const std::string& what, double first,
                                           double last, double step) {
  if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step)) {
    e.report.error(what + ": the first face " + numberText(first) + ", last face " +
                   numberText(last) + " and face step " + numberText(step) +
                   " must be finite numbers");
    return std::nullopt;
  }
  std::vector<int> faces;
  if (step == 0) {
    e.report.error(what + ": a face step of 0 gives no face; nothing is painted");
    return faces;
  }
  for (double f = first; step > 0 ? f <= last : f >= last; f += step) {
    if (faces.size() == static_cast<std::size_t>(kMaxRangeFaces)) {
      e.report.error(what + ": faces " + numberText(first) + " to " + numberText(last) +
                     " by " + numberText(step) + " are more than " +
                     std::to_string(kMaxRangeFaces) + "; nothing is painted");
      return std::nullopt;
    }
    const auto slot = indexInRange(f, 0, kFaceSlots);
    if (!slot) {
      e.report.error(what + ": face " + numberText(f) +
                     " lies outside the face table 0..10000; nothing is painted");
      return std::nullopt;
    }
    const int face = static_cast<int>(*slot);
    if (!faceCorners(e.scene, face)) {
      e.report.error(what + ": face " + std::to_string(face) +
                     " names a corner outside point slots 0..10000; nothing is painted");
      return std::nullopt;
    }
    faces.push_back(face);
  }
  return faces;
}

}  // namespace

void fillface(Engine& e) {
  const std::string mode = std::exchange(e.tool.fillmode, std::string());
  const int n = mode == "J"    ? kFillSteps
                : mode == "J1" ? kFillSteps1
                : mode == "J2" ? kFillSteps2
                               : 0;
  if (n == 0) {
    e.report.error("fill: no density chosen; open the fill panel with one of its densities first");
    return;
  }
  const double number = e.tool.fillfacenum;
  const auto slot = indexInRange(number, 0, kFaceSlots);
  if (!slot) {
    e.report.error("fill: face " + numberText(number) + " lies outside the face table 0..10000");
    return;
  }
  const int face = static_cast<int>(*slot);
  if (!faceCorners(e.scene, face)) {
    e.report.error("fill: face " + std::to_string(face) +
                   " names a corner outside point slots 0..10000");
    return;
  }
  ToolFaults faults(e, "fill");
  const auto c = paintableCorners(e, face, faults);
  if (!c) return;
  if (!hatchquad(e, (*c)[0], (*c)[1], (*c)[2], (*c)[3], n, e.paint.framecol)) {
    faults.badColour(face, e.paint.framecol);
  }
}

RunningColour::RunningColour(double colour, double incr)
    : value_(incr > 0 ? colour - 1 : incr < 0 ? colour + 1 : colour), incr_(incr) {}

double RunningColour::next() {
  value_ = value_ + incr_;
  if (value_ == 0) value_ = 1;
  if (value_ == kPaletteFileEntries + 1) value_ = kPaletteFileEntries;
  return value_;
}

void colourmacro(Engine& e, double first, double last, double step, double colour,
                 double incr) {
  const auto faces = rangeFaces(e, "colour macro", first, last, step);
  if (!faces) return;
  ToolFaults faults(e, "colour macro");
  for (HatchPass pass : {HatchPass::First, HatchPass::Second}) {
    RunningColour running(colour, incr);
    for (int face : *faces) {
      e.paint.framecol = running.next();
      const auto c = paintableCorners(e, face, faults);
      if (!c) continue;
      const long rgbColour = paletteColour(e.scene, e.paint.framecol);
      if (rgbColour < 0) {
        faults.badColour(face, e.paint.framecol);
        continue;
      }
      hatchpass(e, pass, (*c)[0], (*c)[1], (*c)[2], (*c)[3], kTypedMacroSteps, rgbColour);
    }
  }
}

std::optional<int> readcmacro(Engine& e) {
  std::optional<ItemReader> in = openDataFile(e, kMacroFile, "colour macros");
  if (!in) return std::nullopt;
  const std::string& section = e.place.elementfile;
  // Read into copies: the tables change only when the whole section was read.
  ToolValues t = e.tool;
  try {
    std::string search;
    findkeyword(*in, search, section);
    for (int r = 1;; ++r) {
      if (r > ToolValues::kMacroRecords) {
        in->fail("section \"" + section + "\" has no end record (" +
                 std::to_string(kEndRecord) + ") within " +
                 std::to_string(ToolValues::kMacroRecords) + " records");
      }
      const std::vector<double> f = in->readNumbers(5);
      t.cmfirst[r] = f[0];
      t.cmlast[r] = f[1];
      t.cmstep[r] = f[2];
      t.cmcol[r] = f[3];
      t.cmincr[r] = f[4];
      if (t.cmfirst[r] == kEndRecord) {
        e.tool.cmfirst = t.cmfirst;
        e.tool.cmlast = t.cmlast;
        e.tool.cmstep = t.cmstep;
        e.tool.cmcol = t.cmcol;
        e.tool.cmincr = t.cmincr;
        return r - 1;
      }
    }
  } catch (const FileError& err) {
    e.report.error(std::string("cannot load colour macros: ") + err.what());
    return std::nullopt;
  }
}

void runcmacro(Engine& e) {
  const auto count = readcmacro(e);
  if (!count) return;
  const ToolValues& t = e.tool;
  // Every range is checked before anything is drawn, and the section as a whole visits no
  // more faces than one range may.
  const std::string what = "colour macros of \"" + e.place.elementfile + "\"";
  std::vector<std::vector<int>> ranges;
  std::size_t total = 0;
  for (int r = 1; r <= *count; ++r) {
    auto faces = rangeFaces(e, what + ", range " + std::to_string(r), t.cmfirst[r], t.cmlast[r],
                            t.cmstep[r]);
    if (!faces) return;
    total += faces->size();
    ranges.push_back(std::move(*faces));
  }
  if (total > static_cast<std::size_t>(kMaxRangeFaces)) {
    e.report.error(what + ": the ranges visit " + std::to_string(total) +
                   " faces in all, more than " + std::to_string(kMaxRangeFaces) +
                   "; nothing is painted");
    return;
  }
  ToolFaults faults(e, "colour macros");
  for (int r = 1; r <= *count; ++r) {
    RunningColour running(t.cmcol[r], t.cmincr[r]);
    for (int face : ranges[r - 1]) {
      e.paint.framecol = running.next();
      const auto c = paintableCorners(e, face, faults);
      if (!c) continue;
      if (!hatchquad(e, (*c)[0], (*c)[1], (*c)[2], (*c)[3], kFileMacroSteps, e.paint.framecol)) {
        faults.badColour(face, e.paint.framecol);
      }
    }
  }
}

}  // namespace gp
