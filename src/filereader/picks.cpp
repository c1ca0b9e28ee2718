/*
 * Handles the picks in the reader's file lists. A girder+panel run takes two picks in turn: the
 * first reads its file into the record table and parks the records in the caller's RunFile, and
 * the second reads its own file and returns both files, taking the first out of that RunFile. A
 * single-file run only records the name and floor.
 */
#include "filereader/picks.h"

#include "filereader/designname.h"
#include "filereader/designrecords.h"
#include "filereader/recordtable.h"
#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

// Reads one file of a girder+panel run into the record table.
RunFile readRunFile(Desktop& p, const std::string& name) {
  FileReaderState& st = p.reader;
  // The table is cleared before each file, so after the second pick it holds only the second
  // file's rows; the first file survives only in its RunFile.
  clearRecordRows(st.table);
  RunFile file;
  readDesignFile(p, name, RecordTable::kFileLimit, st.typecode,
                 [&](int i, const DesignRecord& r) {
                   setRow(st.table, i, r, pairColumns(st.table));
                   file.records.push_back(r);
                   return true;
                 });
  // The floor is taken from the name after the read and kept in the RunFile, so each file of a run
  // carries its own floorbase.
  floorFromName(p, name);
  file.floorbase = p.place.floorbase;
  return file;
}

}  // namespace

void pickFirstFile(Desktop& p, forms::FileList& picked, forms::FileList& second, RunFile& run) {
  Tarvel& w = p.tarvel();
  std::string name = picked.fileName();
  if (name.empty()) return;
  p.reader.designfile1 = name;
  w.escapefilelistbtn.visible = false;
  picked.visible = false;
  w.selectgirderfile.visible = false;
  w.selectedbox.text = "You selected:  " + name;
  w.selectedbox.visible = true;

  p.reader.tempcount = 0;
  // The first file waits in a store of its own until the second file is picked.
  run = readRunFile(p, name);
  p.reader.tempcount += static_cast<double>(run.records.size());

  w.selectpanelfile.visible = true;
  second.refresh();
  second.visible = true;
}

std::optional<std::pair<RunFile, RunFile>> pickSecondFile(Desktop& p, forms::FileList& picked,
                                                          RunFile& run) {
  Tarvel& w = p.tarvel();
  std::string name = picked.fileName();
  if (name.empty()) return std::nullopt;
  p.reader.designfile2 = name;
  w.selectedbox.visible = false;
  picked.visible = false;
  w.selectpanelfile.visible = false;
  w.autohintbox.visible = false;

  RunFile first = std::exchange(run, RunFile{});
  RunFile second = readRunFile(p, name);
  p.reader.tempcount = static_cast<double>(first.records.size() + second.records.size());
  return std::pair{std::move(first), std::move(second)};
}

std::optional<std::string> pickSingleFile(Desktop& p, forms::FileList& picked) {
  std::string name = picked.fileName();
  if (name.empty()) return std::nullopt;
  p.reader.designfile2 = name;
  picked.visible = false;
  p.tarvel().escapefilelistbtn.visible = false;
  floorFromName(p, name);
  return name;
}

}  // namespace gp
