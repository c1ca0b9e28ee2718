// Operations the data-file readers share: opening a data file, the keyword search, the cube
// construction, the staged writes of a load, point writes and turns, the element reader on an
// open file, and the transformation script.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/itemstream.h"
#include "state/store.h"

namespace gp {

struct Engine;

// The value that marks the end record of a list in a data file: the first field (a tag) of a
// point, cube, face, curve, script or colour-macro record, both fields of a line record, the
// count or value field of a framing record. The end record is read whole before it is tested.
constexpr int kEndRecord = 9999;
// A section of single cubes holds cube numbers base .. base + 199 ("AUTOCUBE400:" 400 .. 599).
constexpr int kCubesPerSection = 200;

// The writes of one load, held until the whole file has been read without fault; `apply`
// then makes them in the order they were made. A refused load applies nothing, so the
// store stays as it was. Single values are addressed by reference, slots by their row and
// number (so that the row counts the write when it is made). Notes are what the load tells
// the user once it is made.
class SceneWrites {
 public:
  void set(double& target, double value) { ops_.emplace_back(&target, value); }
  void set(Slots& row, std::size_t slot, double value) { slotOps_.push_back({&row, slot, value}); }
  // A value and a slot are never the same entry, so the two lists keep the order that
  // matters: that of the writes to each entry.
  void apply() const {
    for (const auto& [target, value] : ops_) *target = value;
    for (const SlotWrite& op : slotOps_) (*op.row)[op.slot] = op.value;
  }
  std::size_t size() const { return ops_.size() + slotOps_.size(); }
  void note(std::string text) { notes_.push_back(std::move(text)); }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  struct SlotWrite {
    Slots* row;
    std::size_t slot;
    double value;
  };
  std::vector<std::pair<double*, double>> ops_;
  std::vector<SlotWrite> slotOps_;
  std::vector<std::string> notes_;
};

// The counts a framing list sets, merged per face slot while the list is read, the last value
// of a slot winning, and staged once when the list ends: a list costs one write per slot it
// touches, however many records it has. Slots are kept by their place in the steps of ten
// (slot 10k + r at [r][k]), so that a cube-row range from a whole number is one run of one row.
class FramingWrites {
 public:
  // Slot in 0..10000.
  void set(long slot, double v) {
    const auto r = static_cast<std::size_t>(slot % 10), k = static_cast<std::size_t>(slot / 10);
    value_[r][k] = v;
    touched_[r][k] = 1;
  }
  // Slots first, first + 10, ... last (both in 0..10000, first % 10 == last % 10).
  void setRun(long first, long last, double v) {
    const auto r = static_cast<std::size_t>(first % 10);
    const auto k0 = static_cast<std::ptrdiff_t>(first / 10);
    const auto k1 = static_cast<std::ptrdiff_t>(last / 10) + 1;
    std::fill(value_[r].begin() + k0, value_[r].begin() + k1, v);
    std::fill(touched_[r].begin() + k0, touched_[r].begin() + k1, char{1});
  }
  // One staged write per slot touched, in the order of the slots.
  void stage(SceneWrites& w, Slots& counts) const {
    for (std::size_t slot = 0; slot <= kFaceSlots; ++slot) {
      if (touched_[slot % 10][slot / 10]) w.set(counts, slot, value_[slot % 10][slot / 10]);
    }
  }

 private:
  static constexpr std::size_t kColumns = kFaceSlots / 10 + 1;
  std::array<std::array<double, kColumns>, 10> value_{};
  std::array<std::array<char, kColumns>, 10> touched_{};
};

// What a load clears before its writes are made: the whole store (clearscene), or only the
// line-group and segment counts (the curved-element readers).
enum class Clear { Store, Counts };

// A load of the scene store: `read` reads the whole file, staging its writes in `w`. When it
// ends without fault the store is cleared as `clear` says, the writes are made and the notes
// reported, and the result is true. A fault is reported as "cannot load <what>: ..." and
// changes nothing.
[[nodiscard]] bool loadStaged(Engine& e, std::string_view what, const std::function<void(SceneWrites& w)>& read,
                Clear clear = Clear::Store);

// Opens datah/<name> for reading. A name that is not a plain file name, or a file that
// cannot be read, is reported as "cannot load <what> ..." and gives nullopt.
std::optional<ItemReader> openDataFile(Engine& e, const std::string& name, std::string_view what);

// The path of a reader that opens its own file: opens datah/<elementfile>, reads it with
// `read` (a staged load, true when made), runs the transformation script on the rest of the
// file, closes it, sets `segmode` and paints through linegroups. A file that cannot be
// opened or read changes nothing and gives false; a failing script is reported and the
// load still closes and paints.
[[nodiscard]] bool loadAndPaint(Engine& e, std::string_view what, double segmode,
                  const std::function<bool(ItemReader& in)>& read);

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

// The six numbers x1, y1, z1, x2, y2, z2 of a cube record.
CubeBox readBox(ItemReader& in);

// One box made into ten point slots from `c.point`, twelve lines from `c.line` and six faces
// from `c.face`, written through `w` into `s`; `turn` goes to faces 1..4 as faceturn,
// `colour` to all six as facecol. The counters then advance by 10, 12 and 10.
// The caller makes sure the slots exist (point and face + 9 <= 10000, line + 11 <= 20000).
void buildcube(SceneWrites& w, SceneStore& s, const CubeBox& box, double turn, double colour,
               CubeCounters& c);

// A list of single-cube records (tag, box, turn, colour) for cube numbers first .. first +
// limit - 1, each built at the counters `c`; a record with tag kEndRecord ends the list. Every
// record read, the end record included, stores its turn and colour at its cube number.
void readCubeList(ItemReader& in, SceneWrites& w, SceneStore& s, int first, int limit,
                  CubeCounters& c);

// A framing list of face, count pairs into `framing` (framing1 or framing2), up to the end
// pair (count kEndRecord), which sets the count of its own face to 0. Each face read goes to
// facenum, so the end pair's face is left there. A face outside 0..10000 is a fault naming
// `list`. The writes are merged per face slot (FramingWrites).
void readFramingPairs(ItemReader& in, SceneWrites& w, SceneStore& s, SceneStore::Slots& framing,
                      const char* list);

// The element reader on a file that is already open: reads the twelve sections, and when
// the whole file was read without fault clears the store and fills it. On a fault nothing
// is changed, the fault is reported and the result is false. The file stays open,
// positioned after the second framing list (where a transformation script may follow).
[[nodiscard]] bool readElement(Engine& e, ItemReader& in);

// A point's coordinates.
struct Point3 {
  double x = 0, y = 0, z = 0;
};

enum class Axis { X, Y, Z };

// The loaded coordinates of point i.
Point3 loadedPoint(const SceneStore& s, long i);
// Point i's working coordinates := q, then its loaded coordinates := the same.
void setPoint(SceneStore& s, long i, const Point3& q);
// The same, staged in `w`.
void setPoint(SceneWrites& w, SceneStore& s, long i, const Point3& q);
// q turned by `a` radians about an axis through the origin: about z carries +x towards +y,
// about x carries +y towards +z, about y carries +z towards +x.
Point3 turn(Axis axis, const Point3& q, double a);

// The placement transforms of points 1..100 by the placement state.
void placerotz(Engine& e);
void placerotx(Engine& e);
void placemove(Engine& e);

// The transformation script on the open file `in`, from its current position to "STOP".
// A failing script stops at the fault and is reported (result false); the points already
// moved stay moved. The file stays open.
[[nodiscard]] bool tranrun(Engine& e, ItemReader& in);

}  // namespace gp
