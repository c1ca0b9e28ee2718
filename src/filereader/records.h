// Rules shared by the design file readers: the floor from a file name, the record-reading
// loop, the element from a record, the temporary record layouts, the distance order, the
// progress strip and the end of a run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filereader/readerstate.h"
#include "platform/itemstream.h"

namespace gp {

class Program;

// Sets floorvalue, floortext and floorbase from a design file name: the character after
// "girders", "panels" or "roofs" by position ("0" is floor 10). A name that begins with none
// of "gird", "pane", "roof", or whose floor character is no digit, keeps the floor.
void floorFromName(Program& p, std::string_view name);

// Sets elementfile and elementclass for a record of `kind` with type `code`; a kind or code
// that names no element keeps them (a panel record still sets class 1).
void elementFromRecord(Program& p, std::string_view kind, double code);

// Reads the design file designs/<name> record by record, up to `limit` records, in file order.
// Each record whole sets elementkind, `field5`, tiltangle, orientangle, gridx, gridy and
// faceclassb, then `step(i, record)` runs; a step that returns false ends the loop and its
// record is not counted. The end of the file, a record cut short or a numeric field that is no
// number end the loop quietly. Returns the number of records read whole; nullopt (reported)
// when the file cannot be opened.
using RecordStep = std::function<bool(int, const DesignRecord&)>;
std::optional<int> readDesignFile(Program& p, const std::string& name, int limit, double& field5,
                                  const RecordStep& step);

// Sets the element-number columns of rows 1..kRows to 0 and reckind to empty text.
void clearRecordRows(RecordTable& t);
// Copies the eleven fields of `r` into row `row` of the girder+panel readers' columns.
void copyRecordRow(RecordTable& t, int row, const DesignRecord& r);

// The temporary record layouts.
// Wire girder+panel run, nonuser/temp.txt: the floor base, then the eleven fields.
std::vector<Field> wireTempRecord(double floorbase, const DesignRecord& r);
// Solid girder+panel run, nonuser/temp.txt: the number within its file, fields 1 to 10, the
// floor base; and nonuser/temp2.txt in draw order: the draw position, then row `row` of the
// record table (plan point as reduced by the distance order).
std::vector<Field> mergedRecord(int number, const DesignRecord& r, double floorbase);
std::vector<Field> drawOrderRecord(int position, const RecordTable& t, int row);
// Solid single-file run, nonuser/temp.txt: the draw position, then the element number, the
// reduced plan point, the type code, tilt, orientation, grid, face class and field 11.
// `elemno` and `type` are the element-number and type-code columns of the file's kind.
std::vector<Field> sortedRecord(int position, const RecordTable& t, int row,
                                const RecordTable::Column& elemno,
                                const RecordTable::Column& type);

// Reads one temporary record of `count` items whose item `kindItem` (1-based, 0: none) is
// text; the others must be numbers. False at the end of the file or on a bad item.
bool readTempRecord(ItemReader& in, int count, int kindItem, std::string& kind,
                    std::vector<double>& numbers);

// Orders rows 1..count farthest first by their plan distance from the eye plus the focal
// point, the lower row first among equal distances; reduces the plan points of those rows by
// 488 and 680 and leaves the distances in depthkey and the order in recdraworder. The held eye
// is not changed.
void distanceOrder(Program& p, int count);

// The progress strip of a solid run.
class ProgressStrip {
 public:
  // Shows the strip: the dark background and four light rows per record and four more.
  ProgressStrip(Program& p, int count);
  // Marks the next record, four rows above the last mark, and shows it at once.
  void mark();

 private:
  Program& p_;
  int c_ = 701;
};

// What one record's placement came to.
enum class RecordPlacement { Drawn, Skipped, Failed };
// Places the element the placement state names with stbas and, when `solid`, paints it with
// hidpaint. A record that names no element (no element file set yet) is skipped; an element
// file that is missing or refused fails (reported once).
RecordPlacement placeRecordElement(Program& p, bool solid);

// Ends a run on every way out: deletes the temporary files (when `tempFiles`) and hides the
// progress strip (when `strip`).
class RunEnd {
 public:
  RunEnd(Program& p, bool tempFiles, bool strip) : p_(p), temp_(tempFiles), strip_(strip) {}
  ~RunEnd();
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;

 private:
  Program& p_;
  bool temp_, strip_;
};

// Writes nonuser/<name> anew with `records`; false (reported) when it cannot be written.
bool writeTempFile(Program& p, const char* name, const std::vector<std::vector<Field>>& records);
// Opens nonuser/<name> for reading back; nullopt (reported) when it cannot be read.
std::optional<ItemReader> openTempFile(Program& p, const char* name);

}  // namespace gp
