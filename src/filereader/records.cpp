/*
 * Turns design file names and records into placement state, and moves records between design
 * files, the record table and temporary files before ordering and drawing them. Every line is read
 * and written through lineItems, so readLine and lineFields keep the same item order for each
 * layout. Readers pick files, fill RecordTable rows from 1 up, and let distanceOrder fill
 * recdraworder. They then draw each record with drawRecordElement while ProgressStrip advances.
 * RunEnd's destructor removes the temporary files and hides the strip on any way out.
 */
#include "filereader/records.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "layout/families.h"
#include "mainwindow/tarvel.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "render/render.h"
#include "scene/scene.h"

namespace gp {

// The floor character sits at a fixed place after the prefix: for "girders3.txt" pieceLength 8
// gives the piece "girders3", so the floor character is '3', floortext is "3" and floorbase is
// (3-1)*128 = 256.
void floorFromName(Desktop& p, std::string_view name) {
  std::size_t pieceLength = 0;
  std::string_view prefix = name.substr(0, 4);
  if (prefix == "gird") {
    pieceLength = 8;
  } else if (prefix == "pane") {
    pieceLength = 7;
  } else if (prefix == "roof") {
    pieceLength = 6;
  } else {
    // Any other prefix returns here, which also keeps a name shorter than four characters away
    // from piece.back() below; a matched prefix means the piece is never empty.
    return;
  }
  // A name no longer than its word, such as "girders", is cut to its own length, so its last
  // letter 's' is taken and neither branch below changes floortext or floorbase.
  std::string_view piece = name.substr(0, std::min(pieceLength, name.size()));
  char floorChar = piece.back();
  // floorvalue takes leadingNumber of this one character whatever it is; only the branches below
  // depend on it being a digit.
  p.modes.floorvalue = leadingNumber(std::string_view(&floorChar, 1));
  if (floorChar >= '1' && floorChar <= '9') {
    int digit = floorChar - '0';
    p.modes.floortext = std::string(1, floorChar);
    p.place.floorbase = (digit - 1) * 128.0;
  } else if (floorChar == '0') {
    p.modes.floortext = "10";
    p.place.floorbase = 1152;
  }
}

// A roof ignores the code. A girder code other than 41, 42 or 43 leaves elementfile and
// elementclass as they were, so the element of an earlier record stays set.
void elementFromRecord(Desktop& p, std::string_view kind, double code) {
  PlacementState& s = p.place;
  if (kind == "roof") {
    s.elementfile = "st-roof.txt";
    s.elementclass = 5;
  } else if (kind == "girder") {
    if (code == 41) {
      s.elementfile = "st-post.txt";
      s.elementclass = 2;
    } else if (code == 42) {
      s.elementfile = "st-beam.txt";
      s.elementclass = 3;
    } else if (code == 43) {
      s.elementfile = "st-beam.txt";
      s.elementclass = 4;
    }
  } else if (kind == "panel") {
    // Only a whole code of the panel table names a panel.
    if (code == std::floor(code) && code >= 1 && code <= 38) {
      // An empty name from the panel table keeps the earlier elementfile, while the class below is
      // still set to 1.
      std::string file = panelElementFile(static_cast<int>(code));
      if (!file.empty()) s.elementfile = file;
    }
    s.elementclass = 1;
  }
}

std::string_view fileKind(std::string_view name, std::string_view otherwise) {
  std::string_view prefix = name.substr(0, 4);
  if (prefix == "gird") return "girder";
  if (prefix == "pane") return "panel";
  if (prefix == "roof") return "roof";
  return otherwise;
}

double& field5Value(Desktop& p, std::string_view kind) {
  if (kind == "panel") return p.place.paneltype;
  if (kind == "roof") return p.reader.rooftype;
  return p.reader.typecode;
}

namespace {

// The items of a line in `layout`, as places in `t`; nullptr stands for the kind.
std::vector<double*> lineItems(LineLayout layout, LineRecord& t) {
  // Each list holds pointers into `t`, and it is the one place where a layout's item order is set:
  // readLine fills in this order and lineFields writes in it. Merged, for example, has lead first
  // and floorbase where Design has field11.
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
  return {};
}

// Reads one record in `layout` whole: the kind as text, every other item a number. False at
// the end of the file or at an item that is no number.
bool readLine(ItemReader& in, LineLayout layout, LineRecord& t) {
  // Items read before a missing item or one that is no number stay written in `t`, so a false
  // return can leave a part-filled record.
  for (double* target : lineItems(layout, t)) {
    auto item = in.next();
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

}  // namespace

std::optional<int> readDesignFile(Desktop& p, const std::string& name, int limit, double& field5,
                                  const RecordStep& step) {
  auto path = p.work.file("designs", name);
  if (!path) {
    p.report.error("\"" + name + "\" is not a plain file name");
    return std::nullopt;
  }
  ItemReader in;
  try {
    in = ItemReader(*path);
  } catch (const FileError& e) {
    p.report.error(e.what());
    return std::nullopt;
  }
  int count = 0;
  LineRecord t;
  for (int i = 1; i <= limit; ++i) {
    if (!readLine(in, LineLayout::Design, t)) break;
    // Placement state is set before `step` runs, so the step already sees this record's kind,
    // field 5 and fields 6 to 10.
    p.place.elementkind = t.rec.kind;
    field5 = t.rec.type;
    placeFields(p.place, t.rec);
    if (!step(i, t.rec)) break;
    count = i;
  }
  in.close();
  return count;
}

void placeFields(PlacementState& s, const DesignRecord& r) {
  s.tiltangle = r.tilt;
  s.orientangle = r.orient;
  s.gridx = r.gridx;
  s.gridy = r.gridy;
  s.faceclassb = r.faceclass;
}

RowColumns pairColumns(RecordTable& t) { return {t.recelemno, t.rectype}; }

RowColumns kindColumns(RecordTable& t, std::string_view kind) {
  if (kind == "girder") return {t.recgirderno, t.recgirdertype};
  if (kind == "panel") return {t.recpanelno, t.recpaneltype};
  // Roof and every kind other than girder and panel share the roof columns.
  return {t.recroofno, t.recrooftype};
}

void clearRecordRows(RecordTable& t) {
  // Rows run from 1 to kRows inclusive and row 0 is left alone; only element numbers and kind are
  // cleared, so the other columns keep their old values.
  for (std::size_t r = 1; r <= RecordTable::kRows; ++r) {
    t.recelemno[r] = 0;
    t.recgirderno[r] = 0;
    t.recpanelno[r] = 0;
    t.recroofno[r] = 0;
    t.reckind[r].clear();
  }
}

void setRow(RecordTable& t, int row, const DesignRecord& r, const RowColumns& c,
            bool withField11) {
  auto i = static_cast<std::size_t>(row);
  t.reckind[i] = r.kind;
  c.elemno[i] = r.elemno;
  t.recplanx[i] = r.planx;
  t.recplany[i] = r.plany;
  c.type[i] = r.type;
  t.rectilt[i] = r.tilt;
  t.recorient[i] = r.orient;
  t.recgridx[i] = r.gridx;
  t.recgridy[i] = r.gridy;
  t.recfaceclass[i] = r.faceclass;
  if (withField11) t.recfield11[i] = r.field11;
}

DesignRecord getRow(const RecordTable& t, int row, const RowColumns& c) {
  auto i = static_cast<std::size_t>(row);
  return {t.reckind[i],   c.elemno[i],  t.recplanx[i],    t.recplany[i],
          c.type[i],      t.rectilt[i], t.recorient[i],   t.recgridx[i],
          t.recgridy[i],  t.recfaceclass[i], t.recfield11[i]};
}

std::vector<Field> lineFields(LineLayout layout, const LineRecord& t) {
  // lineItems needs a non-const record to hand out pointers, so a copy is walked and `t` is left
  // as it was.
  LineRecord copy = t;
  std::vector<Field> line;
  for (double* item : lineItems(layout, copy)) {
    line.push_back(item ? Field::number(*item) : Field::text(copy.rec.kind));
  }
  return line;
}

bool writeTempFile(Desktop& p, const char* name, const std::vector<std::vector<Field>>& lines) {
  auto path = p.work.file("nonuser", name);
  // The run owns this file: anything but a regular file of that name is left alone.
  std::error_code ec;
  // symlink_status with an error code does not throw on a missing path, and a missing path does
  // not exist, so a first write goes ahead. An existing link, directory or other entry that is not
  // a regular file is refused.
  if (std::filesystem::exists(std::filesystem::symlink_status(*path, ec)) && !isRegularFile(*path)) {
    p.report.error("cannot write " + shownName(*path) + ": it is not a regular file");
    return false;
  }
  if (Outcome written = writeRecords(*path, lines); !written.ok()) {
    p.report.error(written.why());
    return false;
  }
  return true;
}

int readTempFile(Desktop& p, const char* name, LineLayout layout, int count, const LineStep& step) {
  ItemReader in;
  try {
    in = ItemReader(*p.work.file("nonuser", name));
  } catch (const FileError& e) {
    p.report.error(e.what());
    return 0;
  }
  // done < count is tested first, so no line past `count` is read. The step gets the 1-based
  // number, and a step that returns false leaves its record uncounted.
  LineRecord t;
  int done = 0;
  while (done < count && readLine(in, layout, t) && step(done + 1, t)) ++done;
  in.close();
  return done;
}

void passPairRecord(Desktop& p, const LineRecord& t) {
  PlacementState& s = p.place;
  s.elementkind = t.rec.kind;
  p.reader.tempelemno = t.rec.elemno;
  p.reader.temptype = t.rec.type;
  placeFields(s, t.rec);
  s.floorbase = t.floorbase;
}

namespace {

// Reads one file of a girder+panel run into the record table.
RunFile readRunFile(Desktop& p, const std::string& name) {
  FileReaderState& st = p.reader;
  // The table is cleared before each file, so after both picks of a run it holds only the second
  // file's rows.
  clearRecordRows(st.table);
  RunFile file;
  readDesignFile(p, name, RecordTable::kFileLimit, st.typecode,
                 [&](int i, const DesignRecord& r) {
                   setRow(st.table, i, r, pairColumns(st.table));
                   file.records.push_back(r);
                   return true;
                 });
  // The floor is taken from the name after the read and kept with the file; a file that cannot be
  // opened still yields an empty record list with that floor.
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
  // tempcount becomes the run's total. For example, 12 girder and 30 panel records give 42, the
  // count the merged read-back asks for.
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

void distanceOrder(Desktop& p, int count) {
  RecordTable& t = p.reader.table;
  Slots& key = p.paint.depthkey;
  const double ex = p.view.perpx + p.view.focusx;
  const double ey = p.view.perpy + p.view.focusy;
  for (int i = 1; i <= count; ++i) {
    auto r = static_cast<std::size_t>(i);
    // The plan points are replaced in place by planX and planY, and the distance uses the replaced
    // values.
    t.recplanx[r] = planX(t.recplanx[r]);
    t.recplany[r] = planY(t.recplany[r]);
    double dx = ex - t.recplanx[r];
    double dy = ey - t.recplany[r];
    key[r] = std::pow(dx * dx + dy * dy, 0.5);
  }
  // A distance that is no number is never the greatest.
  auto sortKey = [&](int row) {
    double k = key[static_cast<std::size_t>(row)];
    return std::isnan(k) ? -INFINITY : k;
  };
  std::vector<int> rows(static_cast<std::size_t>(count));
  std::iota(rows.begin(), rows.end(), 1);
  // Putting the greater key first puts the farthest row first, and stable_sort keeps the lower row
  // first among equal keys. With keys 5, 9 and 5 for rows 1 to 3 the order is 2, 1, 3.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return sortKey(a) > sortKey(b); });
  for (int i = 1; i <= count; ++i) {
    t.recdraworder[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i - 1)];
  }
}

namespace {

constexpr Colour kStripBackground = rgb(100, 100, 100);
constexpr Colour kStripWork = rgb(200, 200, 200);
constexpr Colour kStripMark = rgb(250, 50, 50);
constexpr int kStripStart = 701;

void stripRow(Desktop& p, int row, Colour colour) {
  // Rows above the top of the strip are not drawn.
  if (row < 0) return;
  auto y = static_cast<float>(row);
  p.tarvel().progressbar.canvas().line(1, y, 17, y, colour);
}

}  // namespace

ProgressStrip::ProgressStrip(Desktop& p, int count) : p_(p) {
  forms::PictureBox& strip = p.tarvel().progressbar;
  strip.visible = true;
  for (int a = kStripStart - 1; a >= 0; --a) stripRow(p, a, kStripBackground);
  // The count is computed in long so a large count cannot overflow int. A count of 2 gives 12
  // light rows, 700 down to 689, and the loop stops at row 0.
  long rows = 4L * (count + 1L);
  for (long k = 1; k <= rows && kStripStart - k >= 0; ++k) {
    stripRow(p, static_cast<int>(kStripStart - k), kStripWork);
  }
  // The lists and prompts the pick hid go at once, before the long run starts.
  p.tarvel().refresh();
  p.flush(strip);
}

// c_ starts at 701, so the first mark lands on row 697 and the next on 693; a row below 0 is
// skipped by stripRow.
void ProgressStrip::mark() {
  c_ -= 4;
  stripRow(p_, c_, kStripMark);
  p_.flush(p_.tarvel().progressbar);
}

bool drawRecordElement(Desktop& p, ProgressStrip* solidStrip) {
  // The strip advances before the element check, so a record with no element still takes its four
  // rows.
  if (solidStrip) solidStrip->mark();
  const std::string& file = p.place.elementfile;
  if (file.empty()) return true;
  auto path = p.work.file("datah", file);
  if (!path) {
    p.report.error("element file \"" + file + "\" is not a plain file name; the design is not drawn whole");
    return false;
  }
  if (!isRegularFile(*path)) {
    p.report.error("cannot open " + shownName(*path) + ": no such regular file; the design is not drawn whole");
    return false;
  }
  // A refused element is reported by stbas; a load that went through with a note is no failure.
  if (!stbas(p.engine())) return false;
  if (solidStrip) hidpaint(p.engine());
  return true;
}

RunEnd::~RunEnd() {
  for (const char* name : temp_) {
    // Best effort: a temporary file left over is written anew by the next run.
    if (auto path = p_.work.file("nonuser", name)) (void)deleteRegularFile(*path);
  }
  if (strip_) p_.tarvel().progressbar.visible = false;
}

}  // namespace gp
