#include "filereader/wirereaders.h"

#include "filereader/records.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace gp {

namespace {

constexpr int kSingleWireLimit = 10000;
constexpr int kWireTempItems = 12;

// Reads one file of a girder+panel run into the record table; the records read whole.
std::vector<DesignRecord> readRunFile(Program& p, const std::string& name) {
  FileReaderState& st = p.reader;
  clearRecordRows(st.table);
  std::vector<DesignRecord> records;
  readDesignFile(p, name, RecordTable::kFileLimit, st.typecode,
                 [&](int i, const DesignRecord& r) {
                   copyRecordRow(st.table, i, r);
                   records.push_back(r);
                   return true;
                 });
  return records;
}

}  // namespace

void autofile1_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile1.fileName();
  if (name.empty()) return;
  p.designfile1 = name;
  w.escapefilelistbtn.visible = false;
  w.autofile1.visible = false;
  w.selectgirderfile.visible = false;
  w.selectedbox.text = "You selected:  " + name;
  w.selectedbox.visible = true;

  FileReaderState& st = p.reader;
  st.tempcount = 0;
  std::vector<DesignRecord> records = readRunFile(p, name);
  st.tempcount += static_cast<double>(records.size());
  floorFromName(p, name);
  // The first file waits in a store of its own until the second file is picked.
  st.wireRun = PendingRun{true, p.place.floorbase, std::move(records)};

  w.selectpanelfile.visible = true;
  w.autofile2.refresh();
  w.autofile2.visible = true;
}

void autofile2_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile2.fileName();
  if (name.empty()) return;
  p.designfile2 = name;
  w.selectedbox.visible = false;
  w.autofile2.visible = false;
  w.selectpanelfile.visible = false;
  w.autohintbox.visible = false;

  FileReaderState& st = p.reader;
  PendingRun first = std::move(st.wireRun);
  st.wireRun = PendingRun{};
  std::vector<DesignRecord> second = readRunFile(p, name);
  floorFromName(p, name);

  RunEnd end(p, true, false);
  std::vector<std::vector<Field>> lines;
  for (const DesignRecord& r : first.records) lines.push_back(wireTempRecord(first.floorbase, r));
  for (const DesignRecord& r : second) lines.push_back(wireTempRecord(p.place.floorbase, r));
  st.tempcount = static_cast<double>(lines.size());
  if (!writeTempFile(p, "temp.txt", lines)) return;
  autowiredraw(p);
}

void autowiredraw(Program& p) {
  RunEnd end(p, true, false);
  auto in = openTempFile(p, "temp.txt");
  if (!in) return;
  FileReaderState& st = p.reader;
  PlacementState& s = p.place;
  std::string kind;
  std::vector<double> n;
  for (int i = 1; i <= static_cast<int>(st.tempcount); ++i) {
    // A read-back that ends early draws nothing more.
    if (!readTempRecord(*in, kWireTempItems, 2, kind, n)) break;
    s.floorbase = n[0];
    s.elementkind = kind;
    st.tempelemno = n[1];
    st.temptype = n[4];
    s.tiltangle = n[5];
    s.orientangle = n[6];
    s.gridx = n[7];
    s.gridy = n[8];
    s.faceclassb = n[9];
    elementFromRecord(p, s.elementkind, st.temptype);
    if (placeRecordElement(p, false) == RecordPlacement::Failed) break;
  }
  in->close();
}

void autofile_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile.fileName();
  if (name.empty()) return;
  p.designfile2 = name;
  w.autofile.visible = false;
  w.escapefilelistbtn.visible = false;
  floorFromName(p, name);

  FileReaderState& st = p.reader;
  std::string_view prefix = std::string_view(name).substr(0, 4);
  if (prefix == "pane") {
    readDesignFile(p, name, kSingleWireLimit, p.place.paneltype, [&](int, const DesignRecord&) {
      elementFromRecord(p, "panel", p.place.paneltype);
      return placeRecordElement(p, false) != RecordPlacement::Failed;
    });
  } else if (prefix == "roof") {
    readDesignFile(p, name, kSingleWireLimit, st.rooftype, [&](int, const DesignRecord&) {
      p.place.elementfile = "st-roof.txt";
      p.place.elementclass = 5;
      return placeRecordElement(p, false) != RecordPlacement::Failed;
    });
  } else {
    readDesignFile(p, name, kSingleWireLimit, st.typecode, [&](int, const DesignRecord&) {
      elementFromRecord(p, "girder", st.typecode);
      return placeRecordElement(p, false) != RecordPlacement::Failed;
    });
  }
}

}  // namespace gp
