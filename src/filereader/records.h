// Rules shared by the design file readers: the floor from a file name, the record-reading
// loop, the element from a record, the record table, the temporary record layouts, the picks
// of a girder+panel run, the distance order, the progress strip and the end of a run.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/readerstate.h"
#include "platform/itemstream.h"

namespace gp {

class Desktop;
struct PlacementState;
namespace forms {
class FileList;
}

// Sets floorvalue, floortext and floorbase from a design file name: the character after
// "girders", "panels" or "roofs" by position ("0" is floor 10). A name that begins with none
// of "gird", "pane", "roof", or whose floor character is no digit, keeps the floor.
void floorFromName(Desktop& p, std::string_view name);

// Sets elementfile and elementclass for a record of `kind` with type `code`; a kind or code
// that names no element keeps them (a panel record still sets class 1).
void elementFromRecord(Desktop& p, std::string_view kind, double code);

// The kind of a whole file by its name, for the single readers: "girder", "panel" or "roof"
// by the first four characters, `otherwise` for any other name.
std::string_view fileKind(std::string_view name, std::string_view otherwise);
// Where field 5 of a record goes in a file of that kind: typecode, paneltype or rooftype.
double& field5Value(Desktop& p, std::string_view kind);

// Reads the design file designs/<name> record by record, up to `limit` records, in file order.
// Each record whole sets elementkind, `field5`, tiltangle, orientangle, gridx, gridy and
// faceclassb, then `step(i, record)` runs; a step that returns false ends the loop and its
// record is not counted. The end of the file, a record cut short or a numeric field that is no
// number end the loop quietly. Returns the number of records read whole; nullopt (reported)
// when the file cannot be opened.
using RecordStep = std::function<bool(int, const DesignRecord&)>;
std::optional<int> readDesignFile(Desktop& p, const std::string& name, int limit, double& field5,
                                  const RecordStep& step);

// Sets tiltangle, orientangle, gridx, gridy and faceclassb from fields 6 to 10 of `r`.
void placeFields(PlacementState& s, const DesignRecord& r);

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

// Writes nonuser/<name> anew with `lines`; false (reported) when it cannot be written.
[[nodiscard]] bool writeTempFile(Desktop& p, const char* name, const std::vector<std::vector<Field>>& lines);
// Reads up to `count` records of nonuser/<name> in `layout`, handing each to `step(i, record)`.
// Ends at the first record that cannot be read whole, or whose step returns false. Returns
// the number of records handed on whole; a file that cannot be read is reported.
using LineStep = std::function<bool(int, const LineRecord&)>;
int readTempFile(Desktop& p, const char* name, LineLayout layout, int count, const LineStep& step);

// Sets elementkind, tempelemno, temptype, the placement fields and floorbase from a record of
// a girder+panel run read back.
void passPairRecord(Desktop& p, const LineRecord& t);

// The first pick of a girder+panel run: keeps the name in designfile1, hides the first list
// and shows the second, reads the file into the record table and keeps its records in `run`.
void pickFirstFile(Desktop& p, forms::FileList& picked, forms::FileList& second, RunFile& run);
// The second pick: keeps the name in designfile2, hides the run's prompts and list, reads the
// file into the record table and counts the run in tempcount. Returns the first file's records
// (taken out of `run`) and the second's; nullopt when nothing is picked.
std::optional<std::pair<RunFile, RunFile>> pickSecondFile(Desktop& p, forms::FileList& picked,
                                                          RunFile& run);

// The pick of a single-file run: keeps the name in designfile2, hides the list and "Close file
// list", and takes the floor from the name. Returns the name; nullopt when nothing is picked.
std::optional<std::string> pickSingleFile(Desktop& p, forms::FileList& picked);

// Orders rows 1..count farthest first by their plan distance from the eye plus the focal
// point, the lower row first among equal distances; reduces the plan points of those rows by
// 488 and 680 and leaves the distances in depthkey and the order in recdraworder. The held eye
// is not changed.
void distanceOrder(Desktop& p, int count);

// The progress strip of a solid run.
class ProgressStrip {
 public:
  // Shows the strip: the dark background and four light rows per record and four more.
  ProgressStrip(Desktop& p, int count);
  // Marks the next record, four rows above the last mark, and shows it at once.
  void mark();

 private:
  Desktop& p_;
  int c_ = 701;
};

// Draws the element the placement state names: marks it on `solidStrip` when there is one,
// places it with stbas and then, in a solid run, paints it with hidpaint. A record that names
// no element (no element file set yet) is skipped; an element file that is missing or refused
// is reported and false returned, which ends the run.
[[nodiscard]] bool drawRecordElement(Desktop& p, ProgressStrip* solidStrip);

// Ends a run on every way out: deletes the run's temporary files and, when `strip`, hides the
// progress strip.
class RunEnd {
 public:
  RunEnd(Desktop& p, std::initializer_list<const char*> tempFiles, bool strip)
      : p_(p), temp_(tempFiles), strip_(strip) {}
  ~RunEnd();
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;

 private:
  Desktop& p_;
  std::vector<const char*> temp_;
  bool strip_;
};

}  // namespace gp
