// Operations the data-file readers share: the keyword search, the cube construction, the
// staged writes of a load, the element reader on an open file, and the transformation script.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/itemstream.h"
#include "scene/store.h"

namespace gp {

class Program;

// The writes of one load, held until the whole file has been read without fault; `apply`
// then makes them in the order they were made. A refused load applies nothing, so the
// store stays as it was. Entries are addressed by reference into the store's fixed arrays.
class SceneWrites {
 public:
  void set(double& target, double value) { ops_.emplace_back(&target, value); }
  void apply() const {
    for (const auto& [target, value] : ops_) *target = value;
  }
  std::size_t size() const { return ops_.size(); }

 private:
  std::vector<std::pair<double*, double>> ops_;
};

// The keyword search: while `last` (the item last read, kept between the searches of one
// call and empty at its start) is not exactly `keyword`, reads the next item as text into
// `last`. The end of the file throws FileError naming the keyword.
void findkeyword(ItemReader& in, std::string& last, std::string_view keyword);

// A cube record's box.
struct CubeBox {
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// The point, line and face counters of the cube sections.
struct CubeCounters {
  long point = 0, line = 0, face = 0;
};

// One box made into ten point slots from `c.point`, twelve lines from `c.line` and six faces
// from `c.face`, written through `w` into `s`; `turn` goes to faces 1..4 as faceturn,
// `colour` to all six as facecol. The counters then advance by 10, 12 and 10.
// The caller makes sure the slots exist (point and face + 9 <= 10000, line + 11 <= 20000).
void buildcube(SceneWrites& w, SceneStore& s, const CubeBox& box, double turn, double colour,
               CubeCounters& c);

// The element reader on a file that is already open: reads the twelve sections, and when
// the whole file was read without fault clears the store and fills it. On a fault nothing
// is changed, the fault is reported and the result is false. The file stays open,
// positioned after the second framing list (where a transformation script may follow).
bool readElement(Program& p, ItemReader& in);

// The placement transforms of points 1..100 by the placement state.
void placerotz(Program& p);
void placerotx(Program& p);
void placemove(Program& p);

// The transformation script on the open file `in`, from its current position to "STOP".
// A failing script stops at the fault and is reported (result false); the points already
// moved stay moved. The file stays open.
bool tranrun(Program& p, ItemReader& in);

}  // namespace gp
