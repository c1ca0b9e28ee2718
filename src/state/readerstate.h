// What the design file reader keeps between its handlers: the record table, the counts and
// working values of a run, and the first-file records of pending girder+panel runs.
#pragma once

#include <string>
#include <vector>

#include "state/store.h"

namespace gp {

// One design record as read: the kind and the ten numeric fields.
struct DesignRecord {
  std::string kind;
  double elemno = 0, planx = 0, plany = 0, type = 0, tilt = 0, orient = 0;
  double gridx = 0, gridy = 0, faceclass = 0, field11 = 0;

  bool operator==(const DesignRecord&) const = default;
};

// The file-reader record table. Row 0 is never used. A girder+panel run holds up to 1000
// records from each of its two files, so the table has room for 2000 rows.
struct RecordTable {
  static constexpr int kFileLimit = 1000;       // records read from one file
  static constexpr int kRows = 2 * kFileLimit;  // rows 1..kRows

  using Column = Slots;
  static constexpr std::size_t kColumns = 19;
  static constexpr std::size_t kRoom = SlotBlock::roomFor(kColumns, kRows + 1);
  explicit RecordTable(pages::Spares* spares = nullptr) : block(kRoom, spares) {}
  // A copy carves its rows from a block of its own, then takes the values.
  RecordTable(const RecordTable& other) : RecordTable(other.block.spares()) { *this = other; }
  RecordTable& operator=(const RecordTable&) = default;
  RecordTable(RecordTable&&) noexcept = default;
  RecordTable& operator=(RecordTable&&) noexcept = default;
  SlotBlock block{kRoom};
  Column column() { return block.row(kRows + 1, kRows); }

  std::vector<std::string> reckind = std::vector<std::string>(kRows + 1);
  Column recelemno = column();
  Column recgirderno = column(), recpanelno = column(), recroofno = column();
  Column recplanx = column(), recplany = column();
  Column rectype = column();
  Column recgirdertype = column(), recpaneltype = column(), recrooftype = column();
  Column rectilt = column(), recorient = column();
  Column recgridx = column(), recgridy = column();
  Column recfaceclass = column(), recfield11 = column();
  Column recfloorbase = column(), recdraworder = column();
  // The plan distance from the eye by which a solid run orders its rows.
  Column recdistance = column();

  bool operator==(const RecordTable&) const = default;
};

// The records of one file of a girder+panel run, with the floor base its name gives. The
// first file's wait here until the run's second file is picked.
struct RunFile {
  double floorbase = 0;
  std::vector<DesignRecord> records;  // in file order

  bool operator==(const RunFile&) const = default;
};

struct FileReaderState {
  explicit FileReaderState(pages::Spares* spares = nullptr) : table(spares) {}

  // The first file of the last girder+panel run (or the design file that "Delete file"
  // removed last) and its second file, or the file of the last single-file run.
  std::string designfile1, designfile2;
  RecordTable table;
  double tempcount = 0;               // records of the current girder+panel run
  double tempelemno = 0, temptype = 0;
  double typecode = 0, rooftype = 0;
  RunFile wireRun, solidRun;          // first files of the "Wire auto" and "Solid auto" runs

  bool operator==(const FileReaderState&) const = default;
};

}  // namespace gp
