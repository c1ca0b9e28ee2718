#include "filereader/solidreaders.h"

#include "filereader/records.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace gp {

namespace {

constexpr int kMergedItems = 12;
constexpr int kSortedItems = 11;

}  // namespace

void autofile3_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile3.fileName();
  if (name.empty()) return;
  p.designfile1 = name;
  w.escapefilelistbtn.visible = false;
  w.autofile3.visible = false;
  w.selectgirderfile.visible = false;
  w.selectedbox.text = "You selected:  " + name;
  w.selectedbox.visible = true;

  FileReaderState& st = p.reader;
  clearRecordRows(st.table);
  st.tempcount = 0;
  std::vector<DesignRecord> records;
  readDesignFile(p, name, RecordTable::kFileLimit, st.typecode,
                 [&](int i, const DesignRecord& r) {
                   copyRecordRow(st.table, i, r);
                   records.push_back(r);
                   return true;
                 });
  st.tempcount += static_cast<double>(records.size());
  floorFromName(p, name);
  // The first file waits in a store of its own until the second file is picked.
  st.solidRun = PendingRun{true, p.place.floorbase, std::move(records)};

  w.selectpanelfile.visible = true;
  w.autofile4.refresh();
  w.autofile4.visible = true;
}

void autofile4_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile4.fileName();
  if (name.empty()) return;
  p.designfile2 = name;
  w.selectedbox.visible = false;
  w.autofile4.visible = false;
  w.selectpanelfile.visible = false;
  w.autohintbox.visible = false;

  FileReaderState& st = p.reader;
  RecordTable& t = st.table;
  PlacementState& s = p.place;
  PendingRun first = std::move(st.solidRun);
  st.solidRun = PendingRun{};

  clearRecordRows(t);
  std::vector<DesignRecord> second;
  readDesignFile(p, name, RecordTable::kFileLimit, st.typecode,
                 [&](int i, const DesignRecord& r) {
                   copyRecordRow(t, i, r);
                   second.push_back(r);
                   return true;
                 });
  floorFromName(p, name);

  RunEnd end(p, true, true);
  // The merged file: the first file's records, then the second's, each numbered in its file.
  std::vector<std::vector<Field>> merged;
  int k = 0;
  for (const DesignRecord& r : first.records) merged.push_back(mergedRecord(++k, r, first.floorbase));
  k = 0;
  for (const DesignRecord& r : second) merged.push_back(mergedRecord(++k, r, s.floorbase));
  st.tempcount = static_cast<double>(merged.size());
  if (!writeTempFile(p, "temp.txt", merged)) return;

  // Read the run back into rows 1..count; a read-back that ends early keeps only what it read.
  int count = 0;
  {
    auto in = openTempFile(p, "temp.txt");
    if (!in) return;
    std::string kind;
    std::vector<double> n;
    for (int i = 1; i <= static_cast<int>(st.tempcount) && i <= RecordTable::kRows; ++i) {
      if (!readTempRecord(*in, kMergedItems, 2, kind, n)) break;
      auto r = static_cast<std::size_t>(i);
      s.elementkind = kind;
      st.tempelemno = n[1];
      st.temptype = n[4];
      s.tiltangle = n[5];
      s.orientangle = n[6];
      s.gridx = n[7];
      s.gridy = n[8];
      s.faceclassb = n[9];
      s.floorbase = n[10];
      t.reckind[r] = kind;
      t.recelemno[r] = n[1];
      t.recplanx[r] = n[2];
      t.recplany[r] = n[3];
      t.rectype[r] = n[4];
      t.rectilt[r] = n[5];
      t.recorient[r] = n[6];
      t.recgridx[r] = n[7];
      t.recgridy[r] = n[8];
      t.recfaceclass[r] = n[9];
      t.recfloorbase[r] = n[10];
      count = i;
    }
  }

  distanceOrder(p, count);
  std::vector<std::vector<Field>> ordered;
  for (int i = 1; i <= count; ++i) {
    ordered.push_back(drawOrderRecord(i, t, static_cast<int>(t.recdraworder[static_cast<std::size_t>(i)])));
  }
  if (!writeTempFile(p, "temp2.txt", ordered)) return;

  ProgressStrip strip(p, count);
  auto in = openTempFile(p, "temp2.txt");
  if (!in) return;
  std::string kind;
  std::vector<double> n;
  for (int i = 1; i <= count; ++i) {
    if (!readTempRecord(*in, kMergedItems, 2, kind, n)) break;
    s.elementkind = kind;
    st.tempelemno = n[1];
    st.temptype = n[4];
    s.tiltangle = n[5];
    s.orientangle = n[6];
    s.gridx = n[7];
    s.gridy = n[8];
    s.faceclassb = n[9];
    s.floorbase = n[10];
    strip.mark();
    elementFromRecord(p, s.elementkind, st.temptype);
    // Door panels get their own hatch density.
    if (s.elementkind == "panel") s.paneltype = st.temptype;
    if (placeRecordElement(p, true) == RecordPlacement::Failed) break;
  }
  in->close();
}

void autofile5_Click(Program& p) {
  Tarvel& w = p.tarvel();
  std::string name = w.autofile5.fileName();
  if (name.empty()) return;
  p.designfile2 = name;
  w.autofile5.visible = false;
  w.escapefilelistbtn.visible = false;
  floorFromName(p, name);

  enum class Kind { Girder, Panel, Roof };
  std::string_view prefix = std::string_view(name).substr(0, 4);
  Kind kind = prefix == "gird" ? Kind::Girder : prefix == "pane" ? Kind::Panel : Kind::Roof;

  FileReaderState& st = p.reader;
  RecordTable& t = st.table;
  PlacementState& s = p.place;
  RecordTable::Column& elemno = kind == Kind::Girder  ? t.recgirderno
                                : kind == Kind::Panel ? t.recpanelno
                                                      : t.recroofno;
  RecordTable::Column& types = kind == Kind::Girder  ? t.recgirdertype
                               : kind == Kind::Panel ? t.recpaneltype
                                                     : t.recrooftype;
  double& field5 = kind == Kind::Girder ? st.typecode : kind == Kind::Panel ? s.paneltype : st.rooftype;
  for (std::size_t r = 1; r <= RecordTable::kFileLimit; ++r) elemno[r] = 0;

  int count = readDesignFile(p, name, RecordTable::kFileLimit, field5,
                             [&](int i, const DesignRecord& rec) {
                               auto r = static_cast<std::size_t>(i);
                               elemno[r] = rec.elemno;
                               t.recplanx[r] = rec.planx;
                               t.recplany[r] = rec.plany;
                               types[r] = rec.type;
                               t.rectilt[r] = rec.tilt;
                               t.recorient[r] = rec.orient;
                               t.recgridx[r] = rec.gridx;
                               t.recgridy[r] = rec.gridy;
                               t.recfaceclass[r] = rec.faceclass;
                               t.reckind[r] = rec.kind;
                               if (kind != Kind::Roof) t.recfield11[r] = rec.field11;
                               return true;
                             })
                  .value_or(0);

  RunEnd end(p, true, true);
  distanceOrder(p, count);
  std::vector<std::vector<Field>> sorted;
  for (int i = 1; i <= count; ++i) {
    sorted.push_back(sortedRecord(i, t, static_cast<int>(t.recdraworder[static_cast<std::size_t>(i)]), elemno, types));
  }
  if (!writeTempFile(p, "temp.txt", sorted)) return;

  ProgressStrip strip(p, count);
  auto in = openTempFile(p, "temp.txt");
  if (!in) return;
  std::string unused;
  std::vector<double> n;
  for (int i = 1; i <= count; ++i) {
    if (!readTempRecord(*in, kSortedItems, 0, unused, n)) break;
    field5 = n[4];
    s.tiltangle = n[5];
    s.orientangle = n[6];
    s.gridx = n[7];
    s.gridy = n[8];
    s.faceclassb = n[9];
    strip.mark();
    switch (kind) {
      case Kind::Girder:
        elementFromRecord(p, "girder", st.typecode);
        break;
      case Kind::Panel:
        elementFromRecord(p, "panel", s.paneltype);
        break;
      case Kind::Roof:
        s.elementfile = "st-roof.txt";
        s.elementclass = 5;
        break;
    }
    if (placeRecordElement(p, true) == RecordPlacement::Failed) break;
  }
  in->close();
}

}  // namespace gp
