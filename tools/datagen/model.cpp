/*
 * Builds the text of two file layouts. Element gathers points, lines and faces: each point gets a
 * 1-based slot, each line is kept once, and each face is stored by the slots of its corners.
 * Element::text then writes them as numbered sections closed by 9999 records. CubeRowFile writes
 * six row sections, the single cubes and the framing ranges the same way. Both write any set
 * script after their last section.
 */
#include "model.h"

#include <algorithm>
#include <stdexcept>

#include "platform/numbers.h"

namespace datagen {

std::string num(double value) { return gp::numberText(value); }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An empty list gives just a line end; items are joined by ", " with no quoting.
std::string record(std::initializer_list<std::string> items) {
  std::string line;
  for (const auto& item : items) {
    if (!line.empty()) line += ", ";
    line += item;
  }
  return line + "\n";
}

int Element::point(P3 p) {
  auto it = slot_.find(p);
  if (it != slot_.end()) return it->second;
  points_.push_back(p);
  // The slot is the size after the push, so the first point gets slot 1. This matches the i + 1
  // numbering of the STANDARD section.
  int slot = static_cast<int>(points_.size());
  slot_.emplace(p, slot);
  return slot;
}

void Element::line(int group, P3 a, P3 b) {
  if (group < 1 || group > 5) throw std::logic_error("line group outside 1..5");
  int sa = point(a), sb = point(b);
  // Equal slots mean the same point, so a zero-length line is refused rather than written.
  if (sa == sb) throw std::logic_error("a line needs two different points");
  auto key = std::minmax(sa, sb);
  // drawn_ is keyed by the ordered pair across all groups. When two faces share an edge, it stays
  // in the group of the face drawn first, so call order decides group membership.
  if (!drawn_.insert(key).second) return;
  groups_[group].push_back({sa, sb});
}

void Element::face(P3 a, P3 b, P3 c, P3 d, int kind, int colour, Framing framing, int group) {
  line(group, a, b);
  line(group, c, d);
  line(group, a, c);
  line(group, b, d);
  // The point calls here only look up slots that the four line calls have already added.
  faces_.push_back({point(a), point(b), point(c), point(d), kind, colour, framing});
}

void Element::faceX(int x, int y0, int y1, int z0, int z1, int kind, int colour, Framing f,
                    int group) {
  face({x, y0, z0}, {x, y1, z0}, {x, y0, z1}, {x, y1, z1}, kind, colour, f, group);
}

void Element::faceY(int y, int x0, int x1, int z0, int z1, int kind, int colour, Framing f,
                    int group) {
  face({x0, y, z0}, {x1, y, z0}, {x0, y, z1}, {x1, y, z1}, kind, colour, f, group);
}

void Element::faceZ(int z, int x0, int x1, int y0, int y1, int kind, int colour, Framing f,
                    int group) {
  face({x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}, kind, colour, f, group);
}

void Element::box(P3 lo, P3 hi, std::array<int, 6> colours, Framing f, int group,
                  std::array<int, 6> order) {
  for (int kind : order) {
    if (kind < 1 || kind > 6) throw std::logic_error("box face kind outside 1..6");
    // Colours are picked by kind, not by position in `order`. With order {6, 3, 2, 1, 4, 5}, the
    // first face drawn takes colours[5].
    const int colour = colours[static_cast<std::size_t>(kind - 1)];
    switch (kind) {
      case 1: faceX(lo.x, lo.y, hi.y, lo.z, hi.z, 1, colour, f, group); break;
      case 2: faceY(hi.y, lo.x, hi.x, lo.z, hi.z, 2, colour, f, group); break;
      case 3: faceX(hi.x, lo.y, hi.y, lo.z, hi.z, 3, colour, f, group); break;
      case 4: faceY(lo.y, lo.x, hi.x, lo.z, hi.z, 4, colour, f, group); break;
      case 5: faceZ(lo.z, lo.x, hi.x, lo.y, hi.y, 5, colour, f, group); break;
      case 6: faceZ(hi.z, lo.x, hi.x, lo.y, hi.y, 6, colour, f, group); break;
      default: throw std::logic_error("box face kind outside 1..6");
    }
  }
}

std::string Element::text(std::string_view title) const {
  std::string s = quoted(title) + "\n";
  s += "WIRECOLORS:\n";
  s += record({num(wire_[0]), num(wire_[1]), num(wire_[2]), num(wire_[3]), num(wire_[4]),
               num(wire_[5]), num(wire_[6])});
  s += "STANDARD:\n";
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const P3& p = points_[i];
    s += record({num(static_cast<double>(i + 1)), num(p.x), num(p.y), num(p.z)});
  }
  s += record({"9999", "0", "0", "0"});
  // Slot 0 of groups_ is never filled, so only groups 1..5 are written.
  for (int g = 1; g <= 5; ++g) {
    s += "LINEG" + std::to_string(g) + ":\n";
    for (auto [a, b] : groups_[g]) s += record({num(a), num(b)});
    s += record({"9999", "9999"});
  }
  // The cube sections carry only their terminator record.
  for (const char* section : {"AUTOCUBE400:", "AUTOCUBE600:"}) {
    s += std::string(section) + "\n";
    s += record({"9999", "0", "0", "0", "0", "0", "0", "0", "0"});
  }
  s += "AUTOPLANE:\n";
  for (std::size_t m = 0; m < faces_.size(); ++m) {
    const Face& f = faces_[m];
    s += record({num(static_cast<double>(m + 1)), num(f.a), num(f.b), num(f.c), num(f.d),
                 num(f.kind), num(f.colour)});
  }
  s += record({"9999", "0", "0", "0", "0", "0", "0"});
  for (int set = 1; set <= 2; ++set) {
    s += "AUTOFRAMING" + std::to_string(set) + ":\n";
    for (std::size_t m = 0; m < faces_.size(); ++m) {
      // Faces with a zero count are left out. The number m + 1 is the face's own number in
      // AUTOPLANE.
      int count = set == 1 ? faces_[m].framing.across : faces_[m].framing.along;
      if (count != 0) s += record({num(static_cast<double>(m + 1)), num(count)});
    }
    s += record({"0", "9999"});
  }
  s += script_;
  return s;
}

namespace {

std::string boxItems(const Box& b) {
  return num(b.lo.x) + ", " + num(b.lo.y) + ", " + num(b.lo.z) + ", " + num(b.hi.x) + ", " +
         num(b.hi.y) + ", " + num(b.hi.z);
}

}  // namespace

std::string CubeRowFile::text(std::string_view title) const {
  std::string s = quoted(title) + "\n";
  s += "WIRECOLORS:\n";
  s += record({num(wire_[0]), num(wire_[1]), num(wire_[2]), num(wire_[3])});
  for (int section = 0; section < 6; ++section) {
    const CubeRow& r = rows_[section];
    int base = 100 * section;
    s += "AUTOCUBE" + std::to_string(base / 100) + "00:\n";
    // An empty row still has its record, with its last cube below the section's base.
    int last = base + r.count - 1;
    s += record({boxItems(r.first), num(r.step), num(last), num(r.turn), num(r.colour)});
  }
  s += "AUTOCUBE600:\n";
  for (std::size_t k = 0; k < singles_.size(); ++k) {
    const Single& c = singles_[k];
    // Single cubes are numbered from 600 in the order they were added: the first is 600, the third
    // 602.
    s += record({num(static_cast<double>(600 + k)), boxItems(c.box), num(c.turn), num(c.colour)});
  }
  s += record({"9999", "0", "0", "0", "0", "0", "0", "0", "0"});
  for (int set = 1; set <= 2; ++set) {
    s += "AUTOFRAMING" + std::to_string(set) + ":\n";
    for (const FramingRange& r : framing_[set - 1]) {
      s += record({num(r.from), num(r.to), num(r.value)});
    }
    s += record({"0", "0", "9999"});
  }
  s += script_;
  return s;
}

}  // namespace datagen
