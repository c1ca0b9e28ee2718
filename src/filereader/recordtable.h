// The rows of the record table: which columns a reader keeps its records in, and a record
// set into a row, taken from one, or cleared.
#pragma once

#include <string_view>

#include "state/readerstate.h"

namespace gp {

// The element-number and type-code columns a reader keeps its records in: recelemno and
// rectype for the girder+panel readers, those of the file's kind for the solid single reader.
struct RowColumns {
  RecordTable::Column& elemno;
  RecordTable::Column& type;
};
RowColumns pairColumns(RecordTable& t);
RowColumns kindColumns(RecordTable& t, std::string_view kind);

// Sets the element-number columns of rows 1..kRows to 0 and reckind to empty text.
void clearRecordRows(RecordTable& t);
// Copies the fields of `r` into row `row`; field 11 only when `withField11`.
void setRow(RecordTable& t, int row, const DesignRecord& r, const RowColumns& c,
            bool withField11 = true);
DesignRecord getRow(const RecordTable& t, int row, const RowColumns& c);

}  // namespace gp
