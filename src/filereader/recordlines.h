// The lines a design record is written as: in a design file, and in each of the temporary
// files of a run, with the items each layout puts around the record's fields.
#pragma once

#include <vector>

#include "platform/itemstream.h"
#include "state/readerstate.h"

namespace gp {

// A record as it is read from a design file or goes through a temporary file: the design
// record, the number that leads its line and the floor base of its file.
struct LineRecord {
  double lead = 0;
  DesignRecord rec;
  double floorbase = 0;
};
enum class LineLayout {
  Design,  // a design record: the eleven fields
  Wire,    // wire girder+panel run: the floor base, then the eleven fields
  Merged,  // solid girder+panel run, merged and in draw order: the lead, fields 1 to 10, the
           // floor base
  Sorted,  // solid single run: the lead, fields 2 to 11
};
// The fields of `t` as a line in `layout` is written.
std::vector<Field> lineFields(LineLayout layout, const LineRecord& t);

// Reads one record in `layout` whole into `t`: the kind as text, every other item a number.
// False at the end of the file or at an item that is no number.
bool readLine(ItemReader& in, LineLayout layout, LineRecord& t);

}  // namespace gp
