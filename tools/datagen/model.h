// Builders of the two text layouts that the data set uses: element files ("st" layout) and
// cube-row files. They collect geometry and write it in the item format the readers expect.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datagen {

struct P3 {
  int x, y, z;
  auto operator<=>(const P3&) const = default;
};

// Framing counts of a face: lines parallel to side a-b (framing1) and to side a-c (framing2).
struct Framing {
  int across = 0;  // framing1
  int along = 0;   // framing2
};

// A face: corners a, b, c, d (outline a, b, d, c; a-b and c-d run the same way).
struct Face {
  int a, b, c, d;
  int kind;
  int colour;
  Framing framing;
};

// An element file of the "st" layout: points, five line groups, faces and framing, and an
// optional transformation script after the sections.
class Element {
 public:
  // The point slot of `p`, added when new.
  int point(P3 p);
  // A line of group 1..5 between two points; a line already present in any group is kept
  // where it was.
  void line(int group, P3 a, P3 b);
  // A face with corners a, b, c, d; its four sides are drawn as lines of `group`.
  void face(P3 a, P3 b, P3 c, P3 d, int kind, int colour, Framing framing, int group);

  // Faces of a rectangle in one coordinate plane, corners ordered so that a-b runs along the
  // first free axis and a-c along the second (x before y before z).
  void faceX(int x, int y0, int y1, int z0, int z1, int kind, int colour, Framing f, int group);
  void faceY(int y, int x0, int x1, int z0, int z1, int kind, int colour, Framing f, int group);
  void faceZ(int z, int x0, int x1, int y0, int y1, int kind, int colour, Framing f, int group);

  // The six faces of a box, kinds as the cube reader numbers them (1 side at x1, 2 at y2,
  // 3 at x2, 4 at y1, 5 bottom, 6 top), in the order given by `order` (a permutation of 1..6);
  // `colours` holds the face colour of each kind (index 0 for kind 1).
  void box(P3 lo, P3 hi, std::array<int, 6> colours, Framing f, int group,
           std::array<int, 6> order);

  void setWireColours(std::array<int, 7> colours) { wire_ = colours; }
  // Text after the last section (a transformation script), items separated as written.
  void setScript(std::string script) { script_ = std::move(script); }

  const std::vector<P3>& points() const { return points_; }
  const std::vector<Face>& faces() const { return faces_; }
  int lineCount() const { return static_cast<int>(drawn_.size()); }

  // The file text; `title` is a quoted item in front of the first section.
  std::string text(std::string_view title) const;

 private:
  std::vector<P3> points_;
  std::map<P3, int> slot_;
  std::array<std::vector<std::pair<int, int>>, 6> groups_;  // 1..5
  std::set<std::pair<int, int>> drawn_;
  std::vector<Face> faces_;
  std::array<int, 7> wire_{};
  std::string script_;
};

// A cube-row file: six row sections, single cubes, framing ranges and the script.
struct Box {
  P3 lo, hi;
};

struct CubeRow {
  Box first;   // the row's first cube
  int step;    // along the reader's axis
  int count;   // cubes in the row; 0 = empty row
  int turn;
  int colour;
};

struct FramingRange {
  int from, to, value;
};

class CubeRowFile {
 public:
  void setWireColours(std::array<int, 4> colours) { wire_ = colours; }
  // Row section 0..5 (cube numbers from 100 x section).
  void setRow(int section, CubeRow row) { rows_.at(section) = row; }
  void addSingle(Box box, int turn, int colour) { singles_.push_back({box, turn, colour}); }
  void addFraming(int set, FramingRange r) { framing_.at(set - 1).push_back(r); }
  void setScript(std::string script) { script_ = std::move(script); }

  std::string text(std::string_view title) const;

 private:
  struct Single {
    Box box;
    int turn, colour;
  };
  std::array<int, 4> wire_{};
  std::array<CubeRow, 6> rows_{};
  std::vector<Single> singles_;
  std::array<std::vector<FramingRange>, 2> framing_;
  std::string script_;
};

// Items of one record joined by ", ", with a line end.
std::string record(std::initializer_list<std::string> items);
std::string num(double value);
std::string quoted(std::string_view text);

}  // namespace datagen
