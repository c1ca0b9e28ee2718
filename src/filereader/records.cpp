#include "filereader/records.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "layout/families.h"
#include "mainwindow/tarvel.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "program.h"
#include "render/render.h"
#include "scene/scene.h"

namespace gp {

void floorFromName(Program& p, std::string_view name) {
  std::size_t pieceLength = 0;
  std::string_view prefix = name.substr(0, 4);
  if (prefix == "gird") {
    pieceLength = 8;
  } else if (prefix == "pane") {
    pieceLength = 7;
  } else if (prefix == "roof") {
    pieceLength = 6;
  } else {
    return;
  }
  std::string_view piece = name.substr(0, std::min(pieceLength, name.size()));
  char floorChar = piece.back();
  p.floorvalue = leadingNumber(std::string_view(&floorChar, 1));
  if (floorChar >= '1' && floorChar <= '9') {
    int digit = floorChar - '0';
    p.floortext = std::string(1, floorChar);
    p.place.floorbase = (digit - 1) * 128.0;
  } else if (floorChar == '0') {
    p.floortext = "10";
    p.place.floorbase = 1152;
  }
}

void elementFromRecord(Program& p, std::string_view kind, double code) {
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
      std::string file = panelElementFile(static_cast<int>(code));
      if (!file.empty()) s.elementfile = file;
    }
    s.elementclass = 1;
  }
}

namespace {

constexpr int kRecordItems = 11;

// Reads the eleven items of one design record; false when the record cannot be read whole.
bool readRecord(ItemReader& in, DesignRecord& r) {
  auto kind = in.next();
  if (!kind) return false;
  r.kind = kind->text;
  double* numbers[kRecordItems - 1] = {&r.elemno, &r.planx, &r.plany,     &r.type,
                                       &r.tilt,   &r.orient, &r.gridx,    &r.gridy,
                                       &r.faceclass, &r.field11};
  for (double* target : numbers) {
    auto item = in.next();
    if (!item) return false;
    auto v = strictNumber(item->text);
    if (!v) return false;
    *target = *v;
  }
  return true;
}

}  // namespace

std::optional<int> readDesignFile(Program& p, const std::string& name, int limit, double& field5,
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
  DesignRecord r;
  for (int i = 1; i <= limit; ++i) {
    if (!readRecord(in, r)) break;
    PlacementState& s = p.place;
    s.elementkind = r.kind;
    field5 = r.type;
    s.tiltangle = r.tilt;
    s.orientangle = r.orient;
    s.gridx = r.gridx;
    s.gridy = r.gridy;
    s.faceclassb = r.faceclass;
    if (!step(i, r)) break;
    count = i;
  }
  in.close();
  return count;
}

void clearRecordRows(RecordTable& t) {
  for (std::size_t r = 1; r <= RecordTable::kRows; ++r) {
    t.recelemno[r] = 0;
    t.recgirderno[r] = 0;
    t.recpanelno[r] = 0;
    t.recroofno[r] = 0;
    t.reckind[r].clear();
  }
}

void copyRecordRow(RecordTable& t, int row, const DesignRecord& r) {
  auto i = static_cast<std::size_t>(row);
  t.reckind[i] = r.kind;
  t.recelemno[i] = r.elemno;
  t.recplanx[i] = r.planx;
  t.recplany[i] = r.plany;
  t.rectype[i] = r.type;
  t.rectilt[i] = r.tilt;
  t.recorient[i] = r.orient;
  t.recgridx[i] = r.gridx;
  t.recgridy[i] = r.gridy;
  t.recfaceclass[i] = r.faceclass;
  t.recfield11[i] = r.field11;
}

std::vector<Field> wireTempRecord(double floorbase, const DesignRecord& r) {
  return {Field::number(floorbase), Field::text(r.kind),    Field::number(r.elemno),
          Field::number(r.planx),   Field::number(r.plany), Field::number(r.type),
          Field::number(r.tilt),    Field::number(r.orient), Field::number(r.gridx),
          Field::number(r.gridy),   Field::number(r.faceclass), Field::number(r.field11)};
}

std::vector<Field> mergedRecord(int number, const DesignRecord& r, double floorbase) {
  return {Field::number(number),  Field::text(r.kind),    Field::number(r.elemno),
          Field::number(r.planx), Field::number(r.plany), Field::number(r.type),
          Field::number(r.tilt),  Field::number(r.orient), Field::number(r.gridx),
          Field::number(r.gridy), Field::number(r.faceclass), Field::number(floorbase)};
}

std::vector<Field> drawOrderRecord(int position, const RecordTable& t, int row) {
  auto r = static_cast<std::size_t>(row);
  return {Field::number(position),    Field::text(t.reckind[r]),  Field::number(t.recelemno[r]),
          Field::number(t.recplanx[r]), Field::number(t.recplany[r]), Field::number(t.rectype[r]),
          Field::number(t.rectilt[r]), Field::number(t.recorient[r]), Field::number(t.recgridx[r]),
          Field::number(t.recgridy[r]), Field::number(t.recfaceclass[r]),
          Field::number(t.recfloorbase[r])};
}

std::vector<Field> sortedRecord(int position, const RecordTable& t, int row,
                                const RecordTable::Column& elemno,
                                const RecordTable::Column& type) {
  auto r = static_cast<std::size_t>(row);
  return {Field::number(position),       Field::number(elemno[r]),
          Field::number(t.recplanx[r]),  Field::number(t.recplany[r]),
          Field::number(type[r]),        Field::number(t.rectilt[r]),
          Field::number(t.recorient[r]), Field::number(t.recgridx[r]),
          Field::number(t.recgridy[r]),  Field::number(t.recfaceclass[r]),
          Field::number(t.recfield11[r])};
}

bool readTempRecord(ItemReader& in, int count, int kindItem, std::string& kind,
                    std::vector<double>& numbers) {
  numbers.clear();
  for (int item = 1; item <= count; ++item) {
    auto it = in.next();
    if (!it) return false;
    if (item == kindItem) {
      kind = it->text;
      continue;
    }
    auto v = strictNumber(it->text);
    if (!v) return false;
    numbers.push_back(*v);
  }
  return true;
}

void distanceOrder(Program& p, int count) {
  RecordTable& t = p.reader.table;
  std::vector<double>& key = p.paint.depthkey;
  const double ex = p.view.perpx + p.view.focusx;
  const double ey = p.view.perpy + p.view.focusy;
  for (int i = 1; i <= count; ++i) {
    auto r = static_cast<std::size_t>(i);
    t.recplanx[r] = t.recplanx[r] - 488;
    t.recplany[r] = t.recplany[r] - 680;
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

void stripRow(Program& p, int row, Colour colour) {
  // Rows above the top of the strip are not drawn.
  if (row < 0) return;
  auto y = static_cast<float>(row);
  p.tarvel().progressbar.canvas().line(1, y, 17, y, colour);
}

}  // namespace

ProgressStrip::ProgressStrip(Program& p, int count) : p_(p) {
  forms::PictureBox& strip = p.tarvel().progressbar;
  strip.visible = true;
  for (int a = kStripStart - 1; a >= 0; --a) stripRow(p, a, kStripBackground);
  long rows = 4L * (count + 1L);
  for (long k = 1; k <= rows && kStripStart - k >= 0; ++k) {
    stripRow(p, static_cast<int>(kStripStart - k), kStripWork);
  }
  // The lists and prompts the pick hid go at once, before the long run starts.
  p.tarvel().refresh();
  p.flush(strip);
}

void ProgressStrip::mark() {
  c_ -= 4;
  stripRow(p_, c_, kStripMark);
  p_.flush(p_.tarvel().progressbar);
}

RecordPlacement placeRecordElement(Program& p, bool solid) {
  const std::string& file = p.place.elementfile;
  if (file.empty()) return RecordPlacement::Skipped;
  auto path = p.work.file("datah", file);
  if (!path) {
    p.report.error("element file \"" + file + "\" is not a plain file name; the design is not drawn whole");
    return RecordPlacement::Failed;
  }
  if (!isRegularFile(*path)) {
    p.report.error("cannot open " + path->string() + ": no such file; the design is not drawn whole");
    return RecordPlacement::Failed;
  }
  // stbas reports a refused element and leaves the placement state alone; a placed element
  // has its grid position re-centred. A load that went through with a note is no failure.
  std::size_t reported = p.report.messages().size();
  const double gridx = p.place.gridx;
  stbas(p);
  if (p.report.messages().size() != reported && p.place.gridx == gridx) return RecordPlacement::Failed;
  if (solid) hidpaint(p);
  return RecordPlacement::Drawn;
}

RunEnd::~RunEnd() {
  if (temp_) {
    for (const char* name : {"temp.txt", "temp2.txt"}) {
      if (auto path = p_.work.file("nonuser", name)) deleteRegularFile(*path);
    }
  }
  if (strip_) p_.tarvel().progressbar.visible = false;
}

bool writeTempFile(Program& p, const char* name, const std::vector<std::vector<Field>>& records) {
  auto path = p.work.file("nonuser", name);
  // The run owns this file: anything but a regular file of that name is left alone.
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(*path, ec)) && !isRegularFile(*path)) {
    p.report.error("cannot write " + path->string() + ": it is not a regular file");
    return false;
  }
  if (auto error = writeRecords(*path, records)) {
    p.report.error(*error);
    return false;
  }
  return true;
}

std::optional<ItemReader> openTempFile(Program& p, const char* name) {
  auto path = p.work.file("nonuser", name);
  try {
    return ItemReader(*path);
  } catch (const FileError& e) {
    p.report.error(e.what());
    return std::nullopt;
  }
}

}  // namespace gp
