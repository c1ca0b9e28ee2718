// What the curved-element readers keep between loads: the record table of the last file and
// its fineness.
#pragma once

#include <array>

namespace gp {

struct CurveTable {
  static constexpr int kRecords = 100;  // records 1..100 (index 0 unused)
  using Column = std::array<double, kRecords + 1>;

  // Record i: its tag, then the ten fields of arc 1 and of arc 2. Of the three radii of an
  // arc a reader fills the two its axis uses.
  Column cvtag{};
  Column cv1start{}, cv1sweep{}, cv1radx{}, cv1rady{}, cv1radz{}, cv1cenx{}, cv1ceny{},
      cv1cenz{}, cv1tw0{}, cv1twstep{}, cv1twrad{};
  Column cv2start{}, cv2sweep{}, cv2radx{}, cv2rady{}, cv2radz{}, cv2cenx{}, cv2ceny{},
      cv2cenz{}, cv2tw0{}, cv2twstep{}, cv2twrad{};

  // F, the points of every arc, with 2F, F - 1 and 2F - 1; the records before the end record.
  double cvfine = 0, cvfine2 = 0, cvfinem1 = 0, cvfine2m1 = 0;
  double cvcount = 0;

  bool operator==(const CurveTable&) const = default;
};

}  // namespace gp
