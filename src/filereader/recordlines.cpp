/*
 * Maps each line layout to the order of its items, and reads or writes a LineRecord through that
 * one list, so reading and writing share one field order.
 */
#include "filereader/recordlines.h"

#include "platform/numbers.h"

namespace gp {

namespace {

// The items of a line in `layout`, as places in `t`; nullptr stands for the kind.
std::vector<double*> lineItems(LineLayout layout, LineRecord& t) {
  DesignRecord& r = t.rec;
  switch (layout) {
    case LineLayout::Design:
      return {nullptr, &r.elemno, &r.planx, &r.plany, &r.type, &r.tilt,
              &r.orient, &r.gridx, &r.gridy, &r.faceclass, &r.field11};
    case LineLayout::Wire:
      return {&t.floorbase, nullptr, &r.elemno, &r.planx, &r.plany, &r.type, &r.tilt,
              &r.orient, &r.gridx, &r.gridy, &r.faceclass, &r.field11};
    case LineLayout::Merged:
      return {&t.lead, nullptr, &r.elemno, &r.planx, &r.plany, &r.type, &r.tilt,
              &r.orient, &r.gridx, &r.gridy, &r.faceclass, &t.floorbase};
    case LineLayout::Sorted:
      return {&t.lead, &r.elemno, &r.planx, &r.plany, &r.type, &r.tilt,
              &r.orient, &r.gridx, &r.gridy, &r.faceclass, &r.field11};
  }
  // Reached only by a layout value outside the enum; an empty list reads nothing and readLine then
  // returns true.
  return {};
}

}  // namespace

std::vector<Field> lineFields(LineLayout layout, const LineRecord& t) {
  // lineItems needs writable places, so the record is copied and the pointers point into the copy.
  LineRecord copy = t;
  std::vector<Field> line;
  for (double* item : lineItems(layout, copy)) {
    line.push_back(item ? Field::number(*item) : Field::text(copy.rec.kind));
  }
  return line;
}

bool readLine(ItemReader& in, LineLayout layout, LineRecord& t) {
  for (double* target : lineItems(layout, t)) {
    auto item = in.next();
    // Items read before this point stay written when a line ends early or an item is no number.
    if (!item) return false;
    if (!target) {
      t.rec.kind = item->text;
      continue;
    }
    auto v = strictNumber(item->text);
    if (!v) return false;
    *target = *v;
  }
  return true;
}

}  // namespace gp
