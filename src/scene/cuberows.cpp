// Cube-row files: four wire colours, six row sections of equal boxes stepped along one axis,
// up to 100 single cubes and two framing range lists; a transformation script follows.
#include "scene/cuberows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "engine/engine.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr int kRowLength = 100;  // cube numbers base .. base + 99
constexpr int kSingleCubes = 100;

const char* const kRowKeywords[6] = {
    "AUTOCUBE000:", "AUTOCUBE100:", "AUTOCUBE200:", "AUTOCUBE300:", "AUTOCUBE400:", "AUTOCUBE500:"};

// The box of cube c of a row: the row's first box moved (c - base) x step along the axis.
CubeBox steppedBox(CubeBox box, CubeAxis axis, double offset) {
  switch (axis) {
    case CubeAxis::X:
      box.x1 += offset;
      box.x2 += offset;
      break;
    case CubeAxis::Y:
      box.y1 += offset;
      box.y2 += offset;
      break;
    case CubeAxis::Z:
      box.z1 += offset;
      box.z2 += offset;
      break;
  }
  return box;
}

}  // namespace

double cubeRowLoadmode(CubeAxis axis) {
  switch (axis) {
    case CubeAxis::X:
      return LoadMode::RowsX;
    case CubeAxis::Y:
      return LoadMode::RowsY;
    case CubeAxis::Z:
      return LoadMode::RowsZ;
  }
  return 0;
}

// True when `from` is a whole multiple of 2^-38: then from + 10j is a double as long as it
// stays below 2^15, every sum of the steps is exact.
bool exactSteps(double from) {
  const double scaled = std::ldexp(from, 38);
  return scaled == std::floor(scaled);
}

// The writes are merged per face slot and staged once at the end record: a list holds at
// most one write per slot it touches, however many records it has. Applied, they give what
// staging each write in record order gives, as every other write to these slots is staged
// before or after the list.
void stageFramingList(ItemReader& in, SceneWrites& w, SceneStore& s, SceneStore::Slots& counts,
                      const char* list) {
  auto merge = std::make_unique<FramingWrites>();
  std::optional<double> facenum;
  for (long records = 0;; ++records) {
    const double from = in.readNumber();
    const double to = in.readNumber();
    const double v = in.readNumber();
    if (v == kEndRecord) break;
    if (records == kFramingRecordLimit) {
      in.fail(std::string("the framing list ") + list + " has more than " +
              std::to_string(kFramingRecordLimit) +
              " ranges; a cube-row file holds at most that many in each list");
    }
    auto outside = [&](double f) {
      in.fail("framing range " + numberText(from) + " to " + numberText(to) +
              " names face slot " + numberText(f) + ", outside 0..10000");
    };
    if (from >= 0 && from <= kFaceSlots && exactSteps(from)) {
      // Every from + 10j up to 20010 is exact, so is the stepping sum, and it rounds to the
      // rounded from + 10j: the faces are one run.
      const long first = *indexInRange(from, 0, kFaceSlots);
      long steps = 0;  // values from, from + 10, ... not beyond to
      if (from <= to) {
        // Past 20000 the steps leave the slots before they reach `to`.
        const double end = std::min(to, 2.0 * kFaceSlots);
        steps = static_cast<long>(std::floor((end - from) / 10)) + 1;
        while (from + 10.0 * static_cast<double>(steps) <= end) ++steps;
        while (steps > 0 && from + 10.0 * static_cast<double>(steps - 1) > end) --steps;
        const long last = first + 10 * (steps - 1);
        if (last > kFaceSlots) outside(from + 10.0 * static_cast<double>((kFaceSlots - first) / 10 + 1));
        merge->setRun(first, last, v);
      }
      facenum = steps == 0 ? from : from + 10.0 * static_cast<double>(steps);
      continue;
    }
    double f = from;
    for (; f <= to; f += 10) {
      const auto face = indexInRange(f, 0, kFaceSlots);
      if (!face) outside(f);
      merge->set(*face, v);
    }
    facenum = f;
  }
  merge->stage(w, counts);
  if (facenum) w.set(s.facenum, *facenum);
}

bool readCubeRows(Engine& e, ItemReader& in, CubeAxis axis) {
  SceneStore& s = e.scene;
  return loadStaged(e, "cube rows", [&](SceneWrites& w) {
    std::string last;
    findkeyword(in, last, "WIRECOLORS:");
    for (int g = 6; g <= 9; ++g) w.set(s.grpcol[static_cast<std::size_t>(g)], in.readNumber());

    CubeCounters c;
    c.line = 1;
    long linesBefore = 0;  // lines of the groups closed so far
    // Closes line group g and the point segment that starts at slot first.
    auto closeSegment = [&](int g, double& nseg, long first) {
      w.set(s.grpn[static_cast<std::size_t>(g)], static_cast<double>(c.line - 1 - linesBefore));
      w.set(nseg, static_cast<double>(c.point - first));
      linesBefore = c.line - 1;
    };
    for (int r = 0; r < 6; ++r) {
      findkeyword(in, last, kRowKeywords[r]);
      // Reaching rows 200 and 400 closes segments 1 and 2.
      if (r == 2) closeSegment(6, s.nseg1, segmentStart(1));
      if (r == 4) closeSegment(7, s.nseg2, segmentStart(2));
      const int base = 100 * r;
      c.point = c.face = 10L * base + 1;
      const CubeBox box = readBox(in);
      const double step = in.readNumber();
      const double lastCube = in.readNumber();
      const double turn = in.readNumber();
      const double colour = in.readNumber();
      w.set(s.rowturn, turn);
      w.set(s.rowcol, colour);
      if (lastCube > base + kRowLength - 1) {
        w.note(in.name() + ": the row of " + kRowKeywords[r] + " runs to cube " +
               numberText(lastCube) + "; it stops at cube " +
               std::to_string(base + kRowLength - 1));
      }
      for (int k = 0; k < kRowLength && base + k <= lastCube; ++k) {
        buildcube(w, s, steppedBox(box, axis, k * step), turn, colour, c);
      }
    }
    findkeyword(in, last, "AUTOCUBE600:");
    closeSegment(8, s.nseg3, segmentStart(3));
    c.point = c.face = segmentStart(4);
    readCubeList(in, w, s, 600, kSingleCubes, c);
    closeSegment(9, s.nseg4, segmentStart(4));

    findkeyword(in, last, "AUTOFRAMING1:");
    stageFramingList(in, w, s, s.framing1, "AUTOFRAMING1:");
    findkeyword(in, last, "AUTOFRAMING2:");
    stageFramingList(in, w, s, s.framing2, "AUTOFRAMING2:");
  });
}

bool cuberows(Engine& e, CubeAxis axis) {
  if (e.scene.loadmode == cubeRowLoadmode(axis)) return readCubeRows(e, e.file1, axis);
  return loadAndPaint(e, "cube rows", SegMode::AllSegments, [&](ItemReader& in) { return readCubeRows(e, in, axis); });
}

// The readers report a refused file themselves; the procedures have no result.
void axbas(Engine& e) { (void)cuberows(e, CubeAxis::X); }
void aybas(Engine& e) { (void)cuberows(e, CubeAxis::Y); }
void azbas(Engine& e) { (void)cuberows(e, CubeAxis::Z); }

}  // namespace gp
