// Cube-row files: four wire colours, six row sections of equal boxes stepped along one axis,
// up to 100 single cubes and two framing range lists; a transformation script follows.
#include "scene/cuberows.h"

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

// One framing list: records of from, to, value until a value of 9999. Each sets the count
// of faces from, from + 10, ... not beyond to; the end record sets nothing.
void readFramingList(ItemReader& in, SceneWrites& w, SceneStore& s, SceneStore::Slots& counts) {
  for (;;) {
    const double from = in.readNumber();
    const double to = in.readNumber();
    const double value = in.readNumber();
    if (value == 9999) return;
    double f = from;
    for (; f <= to; f += 10) {
      const auto face = indexInRange(f, 0, kFaceSlots);
      if (!face)
        in.fail("framing range " + numberText(from) + " to " + numberText(to) +
                " names face slot " + numberText(f) + ", outside 0..10000");
      w.set(counts, static_cast<std::size_t>(*face), value);
    }
    w.set(s.facenum, f);
  }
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
      if (r == 2) closeSegment(6, s.nseg1, 1);
      if (r == 4) closeSegment(7, s.nseg2, 2001);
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
    closeSegment(8, s.nseg3, 4001);
    c.point = c.face = 6001;
    readCubeList(in, w, s, 600, kSingleCubes, c);
    closeSegment(9, s.nseg4, 6001);

    findkeyword(in, last, "AUTOFRAMING1:");
    readFramingList(in, w, s, s.framing1);
    findkeyword(in, last, "AUTOFRAMING2:");
    readFramingList(in, w, s, s.framing2);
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
