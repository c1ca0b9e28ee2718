/*
 * Runs the solid readers. A girder+panel run takes two clicks: the first file waits in solidRun,
 * then the second merges both files into temp.txt. That file is read back into table rows, the
 * rows are ordered farthest first, written in that order to temp2.txt, and each line read from it
 * is drawn. A single-file run reads its file into its kind's columns, writes the ordered rows to
 * temp.txt and draws from there. In both, a RunEnd deletes the temporary files and hides the strip
 * on any return, and a failed draw ends the read-back.
 */
#include "filereader/solidreaders.h"

#include "filereader/designname.h"
#include "filereader/designrecords.h"
#include "filereader/distanceorder.h"
#include "filereader/picks.h"
#include "filereader/progress.h"
#include "filereader/recordelement.h"
#include "filereader/recordtable.h"
#include "filereader/runend.h"
#include "filereader/tempfiles.h"
#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

// The row drawn at position i.
int drawnRow(const RecordTable& t, int i) {
  return static_cast<int>(t.recdraworder[static_cast<std::size_t>(i)]);
}

}  // namespace

void autofile3_Click(Desktop& p) {
  pickFirstFile(p, p.tarvel().autofile3, p.tarvel().autofile4, p.reader.solidRun);
}

void autofile4_Click(Desktop& p) {
  auto files = pickSecondFile(p, p.tarvel().autofile4, p.reader.solidRun);
  if (!files) return;
  FileReaderState& st = p.reader;
  RecordTable& t = st.table;

  RunEnd end(p, {"temp.txt", "temp2.txt"}, true);
  // The merged file: the first file's records, then the second's, each numbered in its file.
  std::vector<std::vector<Field>> merged;
  for (const RunFile* file : {&files->first, &files->second}) {
    int k = 0;
    for (const DesignRecord& r : file->records) {
      // k restarts for each file, so the lead numbers a record within its own file, and floorbase
      // is that file's own.
      merged.push_back(lineFields(LineLayout::Merged, {static_cast<double>(++k), r, file->floorbase}));
    }
  }
  if (!writeTempFile(p, "temp.txt", merged)) return;

  // Read the run back into rows 1..count; a read-back that ends early keeps only what it read.
  const int count = readTempFile(p, "temp.txt", LineLayout::Merged, static_cast<int>(st.tempcount),
                                 [&](int i, const LineRecord& r) {
                                   // count can end below tempcount when the read-back stops early;
                                   // only rows 1..count are then ordered and drawn.
                                   passPairRecord(p, r);
                                   setRow(t, i, r.rec, pairColumns(t));
                                   t.recfloorbase[static_cast<std::size_t>(i)] = r.floorbase;
                                   return true;
                                 });

  distanceOrder(p, count);
  std::vector<std::vector<Field>> ordered;
  for (int i = 1; i <= count; ++i) {
    // Each line takes the row drawn at position i, and its lead is that position.
    const int row = drawnRow(t, i);
    ordered.push_back(lineFields(LineLayout::Merged,
                               {static_cast<double>(i), getRow(t, row, pairColumns(t)),
                                t.recfloorbase[static_cast<std::size_t>(row)]}));
  }
  if (!writeTempFile(p, "temp2.txt", ordered)) return;

  ProgressStrip strip(p, count);
  readTempFile(p, "temp2.txt", LineLayout::Merged, count, [&](int, const LineRecord& r) {
    passPairRecord(p, r);
    // The kind comes from the record just passed, and temptype picks the element within it.
    elementFromRecord(p, p.place.elementkind, st.temptype);
    // Door panels get their own hatch density.
    if (p.place.elementkind == "panel") p.place.paneltype = st.temptype;
    // A false draw stops the read-back, and RunEnd then cleans up.
    return drawRecordElement(p, &strip);
  });
}

void autofile5_Click(Desktop& p) {
  auto name = pickSingleFile(p, p.tarvel().autofile5);
  if (!name) return;
  // Every record is an element of the file's kind; field 11 is not kept from a roof file.
  const std::string_view kind = fileKind(*name, "roof");
  double& field5 = field5Value(p, kind);
  RecordTable& t = p.reader.table;
  const RowColumns columns = kindColumns(t, kind);
  // Only this kind's element-number column is zeroed, rows 1 to kFileLimit.
  for (std::size_t r = 1; r <= RecordTable::kFileLimit; ++r) columns.elemno[r] = 0;
  const int count = readDesignFile(p, *name, RecordTable::kFileLimit, field5,
                                   [&](int i, const DesignRecord& r) {
                                     setRow(t, i, r, columns, kind != "roof");
                                     return true;
                                   })
                        .value_or(0);

  // When the file cannot be opened, count is 0; an empty temp.txt is still written and the strip
  // still shown.
  RunEnd end(p, {"temp.txt"}, true);
  distanceOrder(p, count);
  std::vector<std::vector<Field>> sorted;
  for (int i = 1; i <= count; ++i) {
    sorted.push_back(lineFields(LineLayout::Sorted,
                              {static_cast<double>(i), getRow(t, drawnRow(t, i), columns), 0}));
  }
  if (!writeTempFile(p, "temp.txt", sorted)) return;

  ProgressStrip strip(p, count);
  readTempFile(p, "temp.txt", LineLayout::Sorted, count, [&](int, const LineRecord& r) {
    // field5 refers to the kind's own value, so this write updates typecode, paneltype or
    // rooftype.
    field5 = r.rec.type;
    placeFields(p.place, r.rec);
    elementFromRecord(p, kind, field5);
    return drawRecordElement(p, &strip);
  });
}

}  // namespace gp
