// The element reader: the twelve sections of an element file into the scene store, and the
// placement transforms.
#include <fcntl.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"
#include "engine/engine.h"
#include "scene/elementcache.h"
#include "scene/reader.h"
#include "scene/scene.h"

namespace gp {

namespace {

// Record limits: points of the STANDARD: list, faces of the AUTOPLANE: list, and the points that
// the placement transforms move.
constexpr int kStandardLimit = 10000;
constexpr int kPlaneLimit = 7000;
constexpr int kPlacedPoints = 100;

// A field naming a point slot must lie in 0..10000 once rounded.
void checkPointSlot(ItemReader& in, double value, const std::string& what) {
  // The check runs on the rounded value, so 10000.4 passes as slot 10000 and -0.6 is refused.
  if (!indexInRange(value, 0, kPointSlots)) {
    in.fail(what + " names point slot " + numberText(value) + ", outside 0..10000");
  }
}

}  // namespace

// Reads face, count pairs up to the pair whose count is the end record. The writes gather in one
// FramingWrites and are staged together only when the end pair arrives, so a file that ends early
// stages nothing from the list.
void readFramingPairs(ItemReader& in, SceneWrites& w, SceneStore& s, SceneStore::Slots& framing,
                      const char* list) {
  auto merged = std::make_unique<FramingWrites>();
  for (;;) {
    double face = in.readNumber();
    double count = in.readNumber();
    auto slot = indexInRange(face, 0, kFaceSlots);
    if (!slot) {
      in.fail(std::string(list) + " names face " + numberText(face) + ", outside 0..10000");
    }
    // The end pair still names a face: its slot gets 0 and facenum gets that face, and its face
    // number must lie in 0..10000 like any other.
    const bool end = count == kEndRecord;
    merged->set(*slot, end ? 0 : count);
    if (end) {
      merged->stage(w, framing);
      w.set(s.facenum, face);
      return;
    }
  }
}

// The scan starts from `last`, so when `last` already holds the keyword nothing is read; each call
// carries `last` on to the next keyword search.
void findkeyword(ItemReader& in, std::string& last, std::string_view keyword) {
  while (last != keyword) {
    auto item = in.next();
    if (!item) in.fail("the file ends before \"" + std::string(keyword) + "\"");
    last = std::move(item->text);
  }
}

// A name that e.work.file refuses and a file that ItemReader cannot open both come back as nullopt
// with the reason already reported.
std::optional<ItemReader> openDataFile(Engine& e, const std::string& name, std::string_view what) {
  const auto path = e.work.file("datah", name);
  if (!path) {
    e.report.error("cannot load " + std::string(what) + " \"" + name + "\": not a plain file name");
    return std::nullopt;
  }
  try {
    return ItemReader(*path);
  } catch (const FileError& err) {
    e.report.error("cannot load " + std::string(what) + ": " + err.what());
    return std::nullopt;
  }
}

// Nothing is painted unless the file opens and `read` returns true; after a good read the
// transformation script runs on the same reader, so `read` must leave it just past its sections.
bool loadAndPaint(Engine& e, std::string_view what, double segmode,
                  const std::function<bool(ItemReader& in)>& read) {
  std::optional<ItemReader> in = openDataFile(e, e.place.elementfile, what);
  if (!in || !read(*in)) return false;
  (void)tranrun(e, *in);  // a failing script is reported; the load goes on
  in->close();
  // segmode is set after the script and right before linegroups.
  e.scene.segmode = segmode;
  linegroups(e);
  return true;
}

CubeBox readBox(ItemReader& in) {
  CubeBox b;
  b.x1 = in.readNumber();
  b.y1 = in.readNumber();
  b.z1 = in.readNumber();
  b.x2 = in.readNumber();
  b.y2 = in.readNumber();
  b.z2 = in.readNumber();
  return b;
}

// Reads up to `limit` cube records, numbered from `first`, and stops at the end record. The end
// record's turn and colour are staged too, but it builds no cube.
void readCubeList(ItemReader& in, SceneWrites& w, SceneStore& s, int first, int limit,
                  CubeCounters& c) {
  for (int cube = first; cube < first + limit; ++cube) {
    const std::int16_t tag = in.readTag();
    const CubeBox box = readBox(in);
    const double turn = in.readNumber();
    const double colour = in.readNumber();
    w.set(s.cubeturn, cube, turn);
    w.set(s.cubecol, cube, colour);
    if (tag == kEndRecord) return;
    // A cube takes lines c.line..c.line+11; with c.line at 19990 the last would be 20001, so the
    // file is refused.
    if (c.line + 11 > kLineSlots) {
      in.fail("cube " + std::to_string(cube) + " needs lines beyond line 20000");
    }
    buildcube(w, s, box, turn, colour, c);
  }
}

// Builds one box at the counters: eight corner points, twelve edge lines and six faces, then moves
// the counters on by 10 points, 12 lines and 10 faces.
void buildcube(SceneWrites& w, SceneStore& s, const CubeBox& b, double turn, double colour,
               CubeCounters& c) {
  const double dx = b.x2 - b.x1, dy = b.y2 - b.y1, dz = b.z2 - b.z1;
  // Corner order: 0..3 on the x1 side, 4..7 on the far x side; pairs (0,1), (2,3), (4,5), (6,7)
  // differ only in z.
  const Point3 corner[8] = {
      {b.x1, b.y1, b.z1},           {b.x1, b.y1, b.z1 + dz},      {b.x1, b.y1 + dy, b.z1},
      {b.x1, b.y1 + dy, b.z1 + dz}, {b.x1 + dx, b.y1 + dy, b.z1}, {b.x2, b.y2, b.z2},
      {b.x1 + dx, b.y1, b.z1},      {b.x1 + dx, b.y1, b.z1 + dz},
  };
  const long P = c.point, L = c.line, F = c.face;
  for (int k = 0; k < 8; ++k) setPoint(w, s, P + k, corner[k]);
  // Slots P+8 and P+9 belong to the cube but hold no corner; only their working coordinates are
  // set to 0.
  for (int k = 8; k < 10; ++k) {
    w.set(s.xw, P + k, 0);
    w.set(s.yw, P + k, 0);
    w.set(s.zw, P + k, 0);
  }
  w.set(s.cubept1, static_cast<double>(P));
  w.set(s.cubept2, static_cast<double>(P + 1));

  // Four z edges, then the low-z ring 0-2-4-6 and the high-z ring 1-3-5-7.
  static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {2, 4},
                                        {4, 6}, {6, 0}, {1, 3}, {3, 5}, {5, 7}, {7, 1}};
  for (int k = 0; k < 12; ++k) {
    w.set(s.linestart, L + k, static_cast<double>(P + kEdges[k][0]));
    w.set(s.lineend, L + k, static_cast<double>(P + kEdges[k][1]));
  }

  // Faces get kinds 1..6 in this order; the four side faces (kinds 1..4) take the cube's turn, and
  // the top and bottom keep whatever faceturn already held.
  static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {2, 3, 4, 5}, {4, 5, 6, 7},
                                       {6, 7, 0, 1}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (int f = 0; f < 6; ++f) {
    w.set(s.facea, F + f, static_cast<double>(P + kFaces[f][0]));
    w.set(s.faceb, F + f, static_cast<double>(P + kFaces[f][1]));
    w.set(s.facec, F + f, static_cast<double>(P + kFaces[f][2]));
    w.set(s.faced, F + f, static_cast<double>(P + kFaces[f][3]));
    w.set(s.facekind, F + f, f + 1);
    w.set(s.facecol, F + f, colour);
    if (f < 4) w.set(s.faceturn, F + f, turn);
  }
  c.point += 10;
  c.line += 12;
  c.face += 10;
}

namespace {

// A staged load that was read whole: the store cleared as `clear` says, the writes made and
// the notes reported.
void commitLoad(Engine& e, const SceneWrites& w, Clear clear) {
  // Clear::Counts keeps every table and zeroes only the group line counts and segment point
  // counts, which the staged writes then set again.
  if (clear == Clear::Store) {
    clearscene(e);
  } else {
    SceneStore& s = e.scene;
    for (int g = 1; g <= kGroups; ++g) s.grpn[g] = 0;
    s.nseg1 = s.nseg2 = s.nseg3 = s.nseg4 = s.nsingle = 0;
  }
  // The notes are reported only after the writes are applied, so they go with a load that took
  // effect.
  w.apply();
  for (const std::string& note : w.notes()) e.report.error(note);
}

// The twelve sections of an element file staged in `w`; FileError on a fault.
void readElementSections(ItemReader& in, SceneWrites& w, SceneStore& s);

}  // namespace

// `read` only stages writes. If it throws FileError, the store is left exactly as it was and the
// result is false; otherwise the store is cleared and filled in one step.
bool loadStaged(Engine& e, std::string_view what,
                const std::function<void(SceneWrites& w)>& read, Clear clear) {
  SceneWrites w;
  try {
    read(w);
  } catch (const FileError& err) {
    e.report.error("cannot load " + std::string(what) + ": " + err.what());
    return false;
  }
  commitLoad(e, w, clear);
  return true;
}

bool readElement(Engine& e, ItemReader& in) {
  return loadStaged(e, "element", [&](SceneWrites& w) { readElementSections(in, w, e.scene); });
}

namespace {

void readElementSections(ItemReader& in, SceneWrites& w, SceneStore& s) {
  std::string last;
  findkeyword(in, last, "WIRECOLORS:");
  for (int g = 1; g <= 7; ++g) w.set(s.grpcol[g], in.readNumber());

  findkeyword(in, last, "STANDARD:");
  bool ended = false;
  // The end record's own coordinates are still staged at slot i, and nseg1 counts only the points
  // before it: an end tag on the third record gives nseg1 = 2.
  for (int i = 1; i <= kStandardLimit; ++i) {
    std::int16_t tag = in.readTag();
    const double x = in.readNumber(), y = in.readNumber(), z = in.readNumber();
    setPoint(w, s, i, {x, y, z});
    if (tag == kEndRecord) {
      w.set(s.nseg1, i - 1);
      ended = true;
      break;
    }
  }
  if (!ended) w.note(in.name() + ": the STANDARD: list has no end record within 10000 points");

  // Line groups 1..5; a list without an end record keeps its count 0.
  double count[8] = {};
  // Groups share one run of line slots, each starting after the counted lines of all the groups
  // before it.
  auto sumBefore = [&](int g) {
    double sum = 0;
    for (int k = 1; k < g; ++k) sum += count[k];
    return sum;
  };
  for (int g = 1; g <= 5; ++g) {
    const std::string keyword = "LINEG" + std::to_string(g) + ":";
    findkeyword(in, last, keyword);
    const double before = sumBefore(g);
    ended = false;
    for (long j = static_cast<long>(before) + 1; j <= kLineSlots; ++j) {
      double a = in.readNumber(), b = in.readNumber();
      checkPointSlot(in, a, "line " + std::to_string(j));
      checkPointSlot(in, b, "line " + std::to_string(j));
      w.set(s.linestart, j, a);
      w.set(s.lineend, j, b);
      // An end pair is both fields the end record; only then does the group close.
      if (a == kEndRecord && b == kEndRecord) {
        count[g] = static_cast<double>(j - 1) - before;
        w.set(s.grpn[g], count[g]);
        ended = true;
        break;
      }
    }
    if (!ended)
      w.note(in.name() + ": the " + keyword + " list has no end record within line 20000");
  }

  findkeyword(in, last, "AUTOCUBE400:");
  // The AUTOCUBE400: cubes fill point and face segment 3, and their lines follow those of groups
  // 1..5 as group 6.
  CubeCounters c{segmentStart(3), static_cast<long>(sumBefore(6)) + 1, segmentStart(3)};
  readCubeList(in, w, s, 400, kCubesPerSection, c);

  findkeyword(in, last, "AUTOCUBE600:");
  // The group 6 count is taken only after AUTOCUBE600: is found, so a file that lacks that keyword
  // fails before any count is staged.
  count[6] = static_cast<double>(c.line - 1) - sumBefore(6);
  w.set(s.grpn[6], count[6]);
  w.set(s.nseg3, static_cast<double>(c.point - segmentStart(3)));
  // The AUTOCUBE600: cubes start segment 4 and line group 7 right after group 6's lines.
  c = CubeCounters{segmentStart(4), static_cast<long>(sumBefore(7)) + 1, segmentStart(4)};
  readCubeList(in, w, s, 600, kCubesPerSection, c);
  count[7] = static_cast<double>(c.line - 1) - sumBefore(7);
  w.set(s.grpn[7], count[7]);
  w.set(s.nseg4, static_cast<double>(c.point - segmentStart(4)));

  findkeyword(in, last, "AUTOPLANE:");
  // Face m takes record m; the end record's corners, kind and colour are staged in its slot too,
  // and its corners must also name valid point slots.
  for (int m = 1; m <= kPlaneLimit; ++m) {
    std::int16_t tag = in.readTag();
    double corner[4];
    for (double& v : corner) v = in.readNumber();
    double kind = in.readNumber(), colour = in.readNumber();
    for (double v : corner) checkPointSlot(in, v, "face " + std::to_string(m));
    w.set(s.facea, m, corner[0]);
    w.set(s.faceb, m, corner[1]);
    w.set(s.facec, m, corner[2]);
    w.set(s.faced, m, corner[3]);
    w.set(s.facekind, m, kind);
    w.set(s.facecol, m, colour);
    if (tag == kEndRecord) break;
  }

  findkeyword(in, last, "AUTOFRAMING1:");
  readFramingPairs(in, w, s, s.framing1, "AUTOFRAMING1:");
  findkeyword(in, last, "AUTOFRAMING2:");
  readFramingPairs(in, w, s, s.framing2, "AUTOFRAMING2:");
}

}  // namespace

Point3 loadedPoint(const SceneStore& s, long i) { return {s.xorig[i], s.yorig[i], s.zorig[i]}; }

// Staged form: working and loaded coordinates both take q when the writes are applied.
void setPoint(SceneWrites& w, SceneStore& s, long i, const Point3& q) {
  w.set(s.xw, i, q.x);
  w.set(s.yw, i, q.y);
  w.set(s.zw, i, q.z);
  w.set(s.xorig, i, q.x);
  w.set(s.yorig, i, q.y);
  w.set(s.zorig, i, q.z);
}

// Immediate form, used after a load, writing the store at once.
void setPoint(SceneStore& s, long i, const Point3& q) {
  s.xw[i] = q.x;
  s.yw[i] = q.y;
  s.zw[i] = q.z;
  s.xorig[i] = q.x;
  s.yorig[i] = q.y;
  s.zorig[i] = q.z;
}

// Right-handed turn by `a` radians about the axis: turn(Z, (1, 0, 0), π/2) gives (0, 1, 0).
Point3 turn(Axis axis, const Point3& q, double a) {
  const double c = std::cos(a), s = std::sin(a);
  switch (axis) {
    case Axis::X:
      return {q.x, q.y * c - q.z * s, q.y * s + q.z * c};
    case Axis::Y:
      return {q.z * s + q.x * c, q.y, q.z * c - q.x * s};
    case Axis::Z:
      break;
  }
  return {q.x * c - q.y * s, q.x * s + q.y * c, q.z};
}

namespace {

// Subtracts half the floor plan from the grid position, in the placement state itself.
void recentreGrid(PlacementState& pl) {
  pl.gridx = planX(pl.gridx);
  pl.gridy = planY(pl.gridy);
}

// Points 1..100: each loaded point q goes to shape(q) moved by the grid position and the
// floor base, as its working and loaded coordinates.
template <class Shape>
void placePoints(Engine& e, Shape shape) {
  const PlacementState& pl = e.place;
  // Only points 1..100 are placed; any later points keep their loaded positions.
  for (int i = 1; i <= kPlacedPoints; ++i) {
    const Point3 q = shape(loadedPoint(e.scene, i));
    setPoint(e.scene, i, {q.x + pl.gridx, q.y + pl.gridy, q.z + pl.floorbase});
  }
}

}  // namespace

void placerotz(Engine& e) {
  recentreGrid(e.place);
  // The orientation is read in degrees and converted here, leaving orientangle as it was.
  const double a = e.place.orientangle * kPi / 180;
  placePoints(e, [a](const Point3& q) { return turn(Axis::Z, q, a); });
}

void placerotx(Engine& e) {
  recentreGrid(e.place);
  // Unlike placerotz, the tilt is converted in the placement state itself, so tiltangle holds
  // radians after the call.
  e.place.tiltangle = e.place.tiltangle * kPi / 180;
  const double t = e.place.tiltangle;
  placePoints(e, [t](const Point3& q) { return turn(Axis::X, q, t); });
}

void placemove(Engine& e) {
  recentreGrid(e.place);
  placePoints(e, [](const Point3& q) { return q; });
}

namespace {

// The bytes of `path` read whole as a reader opens it; nullopt when it cannot be read.
std::optional<std::string> fileBytes(const std::filesystem::path& path) {
  std::string why;
  FileHandle file = openRegularFile(path, O_RDONLY, why);
  std::string bytes;
  if (!file || !readWholeFile(file.fd(), bytes)) return std::nullopt;
  return bytes;
}

// The element file `name` parsed, or as it was parsed before when its bytes are the same;
// nullptr when it cannot be read as bytes.
const ParsedElement* parsedElement(Engine& e, const std::string& name) {
  const auto path = e.work.file("datah", name);
  if (!path) return nullptr;
  std::optional<std::string> bytes = fileBytes(*path);
  if (!bytes) return nullptr;
  const std::string key = path->string();
  // A kept parse is used only when the file's bytes equal the kept bytes, so an edited file is
  // read again.
  if (const ParsedElement* kept = e.elements.find(key, *bytes)) return kept;
  ParsedElement parsed;
  // The parse runs on a reader over the bytes already read, so the sections and the script come
  // from the same contents; `after` is left where the script begins.
  parsed.after = ItemReader::fromText(*bytes, key);
  parsed.bytes = std::move(*bytes);
  try {
    readElementSections(parsed.after, parsed.writes, e.scene);
  } catch (const FileError& err) {
    parsed.refusal = err.what();
    parsed.writes = SceneWrites();
    parsed.after = ItemReader();
  }
  return &e.elements.keep(key, std::move(parsed));
}

// A loaded element placed by its class, the file `in` read on by the script of class 0 and
// closed, and painted.
void placeElement(Engine& e, int cls, ItemReader& in) {
  // Only class 0 runs the script after the sections; classes 1 and 4 turn about z, 2 tilts about
  // x, and 3 and 5 only move.
  switch (cls) {
    case 0:
      (void)tranrun(e, in);  // a failing script is reported; the load goes on
      break;
    case 1:
      placerotz(e);
      break;
    case 2:
      placerotx(e);
      break;
    case 3:
      placemove(e);
      break;
    case 4:
      placerotz(e);
      break;
    case 5:
      placemove(e);
      break;
  }
  in.close();
  e.scene.segmode = SegMode::Segments134;
  linegroups(e);
}

}  // namespace

bool stbas(Engine& e) {
  SceneStore& s = e.scene;
  // In this mode the caller's open file1 is read as it stands, with no class check, placement or
  // paint.
  if (s.loadmode == LoadMode::Element) {
    return readElement(e, e.file1);
  }
  const double cls = e.place.elementclass;
  // The class must be whole and 0..5 before any file is opened.
  if (!(cls >= 0 && cls <= 5 && cls == std::floor(cls))) {
    e.report.error("cannot load element \"" + e.place.elementfile + "\": element class " +
                   numberText(cls) + " is none of 0 to 5");
    return false;
  }
  if (const ParsedElement* parsed = parsedElement(e, e.place.elementfile)) {
    if (!parsed->refusal.empty()) {
      e.report.error("cannot load element: " + parsed->refusal);
      return false;
    }
    // The kept writes are applied to a freshly cleared store, then a copy of the kept reader goes
    // to the script, so the kept one stays at the start of the script for the next load.
    commitLoad(e, parsed->writes, Clear::Store);
    ItemReader in = parsed->after;
    placeElement(e, static_cast<int>(cls), in);
    return true;
  }
  // A name or a file that cannot be read: reported as the reader reports it.
  std::optional<ItemReader> in = openDataFile(e, e.place.elementfile, "element");
  if (!in || !readElement(e, *in)) return false;
  placeElement(e, static_cast<int>(cls), *in);
  return true;
}

}  // namespace gp
