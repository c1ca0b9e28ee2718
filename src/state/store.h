// The scene store: point slots, lines, line groups, faces, per-cube values, palette,
// background colour, the modes of the readers and the placement state.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/pages.h"

namespace gp {

constexpr int kPointSlots = 10000;  // slots 0..10000
constexpr int kLineSlots = 20000;   // lines 0..20000
constexpr int kFaceSlots = 10000;   // faces 0..10000
constexpr int kClearedSlots = 7000; // readers clear slots 1..7000
constexpr int kCubeColCleared = 700;  // cubecol is cleared 1..700 only
constexpr int kPaletteSize = 256;   // palette entries 0..256
// The palette entries a palette file holds, 1..236: a ramp writes no entry above them, and a
// tool takes their colours only.
constexpr int kPaletteFileEntries = 236;
constexpr int kGroups = 10;         // line groups 1..10
constexpr int kGroupTable = 255;    // grpfirst, grplast 0..255
// The projection's up point: one slot past the last point slot, where neither a reader nor
// the solid painter's framing points (7001 .. 7000 + 2 x 1500 = 10000) can overwrite it.
constexpr int kUpPoint = kPointSlots + 1;
constexpr int kFramingSlots = 7001; // first point and line slot of the solid painter's framing
// The first point slot of point segment 1..4: 1, 2001, 4001, 6001. The cube sections build
// their faces from the same slots as their points.
constexpr long segmentStart(int segment) { return 2000L * (segment - 1) + 1; }

// The modes of the readers, stored as the numbers the old program compared.
// segmode: which point slots hold points.
struct SegMode {
  static constexpr double Segments134 = 1;  // segments 1, 3 and 4 (any other value too)
  static constexpr double AllSegments = 2;  // segments 1 to 4
  static constexpr double SingleRun = 3;    // the single run from slot 1
};
// loadmode: who opened the file a reader reads.
struct LoadMode {
  static constexpr double Standalone = 0;  // the reader opens, places, closes and paints
  static constexpr double Element = 1;     // an element file the caller opened
  static constexpr double RowsX = 2;       // cube-row files the caller opened: along x, y, z
  static constexpr double RowsY = 3;
  static constexpr double RowsZ = 4;
};
// viewmode: how the wire paint runs.
struct ViewMode {
  static constexpr double BeforeStart = 0;  // the first start group not painted yet
  static constexpr double ProjectOnly = 1;  // project without drawing
  static constexpr double Started = 2;      // after every start-group paint
};
// startdone: Display markers reloads the start groups without the start configuration.
struct StartDone {
  static constexpr double Yes = 1;
};

class Slots;

// One zeroed block of pages that the rows of a struct are carved from, one after another, so
// that its many rows cost one mapping to make and one to give back. A row carved from it
// points into it: the block is declared before the rows and so outlives them. A row the block
// has no room for, and every row under the address checker (which watches each row's bounds
// only when each is a block of its own), is a block of its own. A copy of a struct has rows
// of its own: a copied block holds nothing.
class SlotBlock {
 public:
  // Room for `doubles` values, taken from `from` (from the heap it holds nothing); with
  // `spares`, taken from those and given back to them where they have room.
  explicit SlotBlock(std::size_t doubles, pages::Spares* spares = nullptr,
                     pages::Source from = pages::kLargeBlocks);
  // The room `rows` rows of `size` slots take.
  static constexpr std::size_t roomFor(std::size_t rows, std::size_t size) {
    return rows * ((size + 7) / 8 * 8);
  }
  ~SlotBlock();
  SlotBlock(const SlotBlock&) noexcept {}
  SlotBlock& operator=(const SlotBlock&) noexcept { return *this; }
  SlotBlock(SlotBlock&& other) noexcept;
  SlotBlock& operator=(SlotBlock&& other) noexcept;

  // A row of `size` slots, as Slots(size, split) makes, carved from the block where it has
  // room.
  Slots row(std::size_t size, std::size_t split);

  // Where its block came from and goes back to.
  pages::Spares* spares() const { return spares_; }

  friend bool operator==(const SlotBlock&, const SlotBlock&) { return true; }

 private:
  void release() noexcept;

  double* base_ = nullptr;
  std::size_t capacity_ = 0, used_ = 0;
  pages::Spares* spares_ = nullptr;
};

// A fixed row of slots 0 .. size - 1, each 0 until written. It knows how far the writes
// since its last clear reach, so that clears and scans stop at the highest slot in use:
// every write goes through the non-const subscript, which counts as one; reading through a
// const reference costs nothing. `clear` empties slots 1 .. split; the slots above the split
// are tracked apart, so that what lives there (the painter's framing points) does not make
// every clear go the whole way. Untouched slots cost no memory until written.
class Slots {
 public:
  using value_type = double;
  using iterator = const double*;
  using const_iterator = const double*;

  Slots(std::size_t size, std::size_t split);
  // A row in `storage` (zeros, `size` of them), which outlives it.
  Slots(std::size_t size, std::size_t split, double* storage);
  Slots(const Slots& other);
  Slots& operator=(const Slots& other);
  Slots(Slots&& other) noexcept;
  Slots& operator=(Slots&& other) noexcept;
  // Takes the values of `values`, as many as there are slots; slots past its end := 0.
  Slots& operator=(const std::vector<double>& values);

  double& operator[](std::size_t i) {
    if (i >= low_) noteAbove(i);
    return data_[i];
  }
  const double& operator[](std::size_t i) const { return data_[i]; }

  std::size_t size() const { return size_; }
  const double* data() const { return data_.get(); }
  const double* begin() const { return data_.get(); }
  const double* end() const { return data_.get() + size_; }
  operator std::vector<double>() const { return {begin(), end()}; }

  // Slots 1 .. split := 0.
  void clear();
  // The highest slot, at most `limit`, written since it was last cleared; 0 when none.
  std::size_t highestInUse(std::size_t limit) const;

  friend bool operator==(const Slots& a, const Slots& b);
  friend bool operator==(const Slots& a, const std::vector<double>& b);

 private:
  // A row is zeroed pages, which cost nothing until a slot on them is written. A row in
  // another's storage (no bytes of its own) frees nothing.
  struct Free {
    std::size_t bytes = 0;
    void operator()(double* p) const;
  };
  static std::unique_ptr<double[], Free> zeroedRow(std::size_t size);
  void noteAbove(std::size_t i) {
    if (i <= split_) {
      low_ = i + 1;
    } else if (i >= high_) {
      high_ = i + 1;
    }
  }
  // One past the last slot that may be non-zero.
  std::size_t inUse() const { return high_ ? high_ : low_; }

  std::size_t size_ = 0, split_ = 0;
  std::size_t low_ = 0;   // one past the highest slot 0 .. split written since the last clear
  std::size_t high_ = 0;  // one past the highest slot above the split written; 0 when none
  std::unique_ptr<double[], Free> data_;
};

// Every entry counts as 0 until written ("unset counts as 0"); the arrays have fixed bounds
// and are never reallocated, so a pointer to an entry stays valid for the life of the store.
// The point and face slots that a load clears are 1..7000; cubecol is cleared 1..700.
struct SceneStore {
  using Slots = gp::Slots;
  static constexpr std::size_t kPointRow = kPointSlots + 2;  // 0..10000, the up point
  static constexpr std::size_t kPointRows = 30, kLineRows = 2;
  static constexpr std::size_t kRoom =
      SlotBlock::roomFor(kPointRows, kPointRow) + SlotBlock::roomFor(kLineRows, kLineSlots + 1);
  // Its rows' block taken from `spares` where they have one.
  explicit SceneStore(pages::Spares* spares = nullptr) : block(kRoom, spares) {}
  // A copy carves its rows from a block of its own, then takes the values.
  SceneStore(const SceneStore& other) : SceneStore(other.block.spares()) { *this = other; }
  SceneStore& operator=(const SceneStore&) = default;
  SceneStore(SceneStore&&) noexcept = default;
  SceneStore& operator=(SceneStore&&) noexcept = default;
  SlotBlock block{kRoom};
  Slots points() { return block.row(kPointRow, kClearedSlots); }

  // Point slots: loaded, working, clip anchor, projection results, screen position.
  Slots xorig = points(), yorig = points(), zorig = points();
  Slots xw = points(), yw = points(), zw = points();
  Slots xc = points(), yc = points(), zc = points();
  Slots rx = points(), ry = points(), rz = points(), rdist = points(), rcos = points();
  Slots pv = points(), ph = points();
  Slots sx = points(), sy = points();

  // Lines: the point slots of their two ends.
  Slots linestart = block.row(kLineSlots + 1, kClearedSlots);
  Slots lineend = block.row(kLineSlots + 1, kClearedSlots);

  // Line groups 1..10 (index 0 unused): grpn[g] is the count of group g, grpcol[g] its wire
  // colour (a palette index); grpfirst, grplast 0..255, 1..10 built by linegroups.
  std::array<double, kGroups + 1> grpn{};
  std::array<double, kGroups + 1> grpcol{};
  std::array<double, kGroupTable + 1> grpfirst{}, grplast{};

  // Faces.
  Slots facea = points(), faceb = points(), facec = points(), faced = points();
  Slots facecol = points(), framing1 = points(), framing2 = points();
  Slots facekind = points(), faceturn = points(), faceside = points();

  // Per cube number.
  Slots cubeturn = points(), cubecol = block.row(kPointRow, kCubeColCleared);

  // Reader working values.
  double cubept1 = 0, cubept2 = 0, facenum = 0;
  // The turn and colour of the cube-row reader's last row record.
  double rowturn = 0, rowcol = 0;

  // Start groups: the three names from the start configuration, and the prefix and index
  // of the group being loaded.
  std::string startgroup1, startgroup2, startgroup3;
  std::string groupprefix;
  double groupno = 0;

  // Segment counts: segment k from slot segmentStart(k); the single run from slot 1.
  double nseg1 = 0, nseg2 = 0, nseg3 = 0, nseg4 = 0, nsingle = 0;

  // Palette and background colour.
  std::array<double, kPaletteSize + 1> palr{}, palg{}, palb{};
  double bgr = 0, bgg = 0, bgb = 0;
  std::string palname;

  // Modes.
  double segmode = 0, loadmode = 0, viewmode = 0, startdone = 0;

  // The highest face slot of 1..7000 that may hold a face (a corner written since the last
  // clear); every slot above it is empty. 0 when there is none.
  int lastFaceInUse() const;

  bool operator==(const SceneStore&) const = default;
};

// What the layout windows and the design file reader set before each placement.
struct PlacementState {
  std::string elementfile;
  std::string elementkind;
  double elementclass = 0;
  double tiltangle = 0;
  double orientangle = 0;
  double gridx = 0, gridy = 0;
  double floorbase = 0;
  double paneltype = 0;
  double faceclassa = 0, faceclassb = 0;

  bool operator==(const PlacementState&) const = default;
};

// The middle of the grid positions (x 0..976, y 0..1360), the origin of the floor plan.
constexpr double kGridMiddleX = 488, kGridMiddleY = 680;
// A grid position or a recorded plan point moved to the floor plan's origin: what a placement
// does to gridx and gridy, and the design file reader to the plan points it orders by distance.
constexpr double planX(double gridx) { return gridx - kGridMiddleX; }
constexpr double planY(double gridy) { return gridy - kGridMiddleY; }

// recordflag: whether a placement appends its design record.
struct RecordFlag {
  static constexpr double Off = 0, On = 1;
};
// drawmode: whether a placement paints solid after its wireframe.
struct DrawMode {
  static constexpr double Wireframe = 1, Solid = 2;
};

// The main window's placement settings as the placement handler read them last, and the
// panel variant chosen last.
struct PlacementModes {
  double recordflag = 0, drawmode = 0, floorvalue = 0;
  std::string floortext;
  std::string panelprefix;  // start of the element file names of the panel variant

  bool operator==(const PlacementModes&) const = default;
};

// The colour r + 256 g + 65536 b of palette entry `index`; -1 when the index is outside the
// palette (such a line or face is not drawn).
long paletteColour(const SceneStore& s, double index);
// The background colour r + 256 g + 65536 b.
long backgroundColour(const SceneStore& s);

}  // namespace gp
