/*
 * Saves the main window's drawing area into a file under caps as fixed-size run-length records and
 * replays such a file onto the area. The file name comes from capbox, which oldcapshowa or
 * oldcaptoggle show together with the prompt on the Tools window when that window exists. Each
 * record holds a colour and a run length as 32-bit floats, and runs go down one column at a time
 * from column 1. The prompt is closed after a successful save, or as soon as a replay file has
 * opened.
 */
#include "mainwindow/rlecapture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "platform/recordfile.h"
#include "windows/desktop.h"
#include "toolbox/groups.h"
#include "toolbox/toolbox.h"

namespace gp {

namespace {

constexpr std::size_t kRecord = kRunLengthRecordBytes;
constexpr std::size_t kColourAt = 2, kLengthAt = 6;
constexpr double kLargestColour = 16777215;  // 255 + 256 x 255 + 65536 x 255
// The most records a file can need: a run of one point everywhere.
constexpr std::size_t kMostRecords =
    static_cast<std::size_t>(kRunLengthColumns) * static_cast<std::size_t>(kRunLengthRows);

// caps/<capbox text>; nullopt, reported, for a name that is not a plain file name.
std::optional<std::filesystem::path> runLengthFile(Desktop& p, const char* what) {
  const std::string& name = p.tarvel().capbox.text;
  std::optional<std::filesystem::path> path = p.work.file("caps", name);
  if (!path) {
    p.report.error(std::string(what) + ": \"" + name +
                   "\" is not a plain file name; nothing is done");
  }
  return path;
}

// Bytes outside the two floats stay zero. A 32-bit float holds every whole number up to 16777216
// exactly, so colours up to kLargestColour survive the round trip.
void appendRecord(std::vector<std::uint8_t>& out, Colour colour, int length) {
  const std::size_t at = out.size();
  out.resize(at + kRecord, 0);
  putFloat32(out, at + kColourAt, static_cast<float>(colour));
  putFloat32(out, at + kLengthAt, static_cast<float>(length));
}

// The records of the drawing area, column by column.
std::vector<std::uint8_t> encode(const Framebuffer& area) {
  std::vector<std::uint8_t> out;
  // count is the number of points from the run's start up to the row before y. With four rows A,
  // A, B, B a column gives A 2, B 1 and B 1: the bottom point always gets its own record of length
  // 1, so every column's lengths add up to kRunLengthRows.
  for (int x = 1; x <= kRunLengthColumns; ++x) {
    Colour run = area.pixel(x, 1), previous = run;
    int count = 0;
    for (int y = 2; y <= kRunLengthRows; ++y) {
      ++count;
      const Colour c = area.pixel(x, y);
      if (c != previous || y == kRunLengthRows) {
        appendRecord(out, run, count);
        if (y == kRunLengthRows) appendRecord(out, c, 1);
        run = c;
        count = 0;
      }
      previous = c;
    }
  }
  return out;
}

// NaN and infinities fail the first test, fractions the second.
bool wholeNumber(float v) { return std::isfinite(v) && std::floor(v) == v; }

}  // namespace

void hideRunLengthPrompt(Desktop& p) {
  // The prompt panel lives on the Tools window, so it is touched only when that window exists.
  if (p.hasToolbox()) closePanel(p, runLengthGroup(), kRunLengthPrompt);
}

void closeRunLengthPrompt(Desktop& p) {
  Tarvel& t = p.tarvel();
  // The name is emptied only here, which runs after success, so a failed save or a file that
  // cannot be opened keeps the typed name.
  t.capbox.text.clear();
  hideRunLengthPrompt(p);
  t.capescapebtn.visible = false;
  t.capbox.visible = false;
}

void oldcapshowa(Desktop& p) {
  if (p.hasToolbox()) openPanel(p, runLengthGroup(), kRunLengthPrompt, kSaving);
  Tarvel& t = p.tarvel();
  t.capbox.visible = true;
  t.capescapebtn.visible = true;
  t.setFocus(t.capbox);
}

void oldcapshowb(Desktop& p) { oldcapshowa(p); }

void oldcaptoggle(Desktop& p) {
  if (p.hasToolbox()) showPanelPart(p, runLengthGroup(), kRunLengthPrompt, kReplaying);
  Tarvel& t = p.tarvel();
  t.setFocus(t.capbox);
}

void capsrlesave(Desktop& p) {
  const char* what = "Run-length capture";
  const std::optional<std::filesystem::path> path = runLengthFile(p, what);
  if (!path) return;
  const std::vector<std::uint8_t> records = encode(p.tarvel().viewport.image);
  // Only when leftUnchanged holds does the message add that nothing is written.
  if (Outcome saved = writeRecordsInPlace(p.work, *path, records); !saved.ok()) {
    p.report.error(std::string(what) + ": " + saved.why() +
                   (saved.leftUnchanged() ? "; nothing is written" : ""));
    return;
  }
  closeRunLengthPrompt(p);
}

void capsrleshow(Desktop& p) {
  const char* what = "Run-length replay";
  const std::optional<std::filesystem::path> path = runLengthFile(p, what);
  if (!path) return;
  const std::string shown = shownName(*path);
  RecordFile file(*path, kRecord);
  if (!file.ok()) {
    p.report.error(std::string(what) + ": cannot open " + shown + ": " + file.error());
    return;
  }
  // The prompt closes as soon as the file opens, before any record is checked.
  closeRunLengthPrompt(p);
  // At most kMostRecords records are read; a trailing partial record is not counted in held.
  const std::vector<std::uint8_t> records = file.readRange(1, kMostRecords);
  const std::size_t held = records.size() / kRecord;

  Framebuffer& area = p.tarvel().viewport.image;
  auto stop = [&](std::size_t r, int x, const std::string& why) {
    p.report.error(std::string(what) + ": " + shown + ", record " + std::to_string(r) +
                   " (column " + std::to_string(x) + "): " + why + "; the replay stops there");
  };
  std::size_t r = 0;
  // r counts records from 1 across all columns. Each record must fit in the rest of its column, so
  // y lands exactly on kRunLengthRows + 1 and the do-while ends; records after the last column are
  // ignored. Points already drawn stay when the replay stops.
  for (int x = 1; x <= kRunLengthColumns; ++x) {
    int y = 1;
    do {
      ++r;
      if (r > held) {
        stop(r, x, "the file ends before it");
        return;
      }
      const std::size_t at = (r - 1) * kRecord;
      const float colour = getFloat32(records, at + kColourAt);
      const float length = getFloat32(records, at + kLengthAt);
      if (!wholeNumber(length) || length < 1) {
        stop(r, x, "the length is not a whole number of at least 1");
        return;
      }
      if (!(colour == -1 || (wholeNumber(colour) && colour >= 0 && colour <= kLargestColour))) {
        stop(r, x, "the colour is not a colour");
        return;
      }
      // With y on the last row only a length of 1 passes.
      if (length > kRunLengthRows + 1 - y) {
        stop(r, x, "the run goes past point " + std::to_string(kRunLengthRows) + " of its column");
        return;
      }
      const int n = static_cast<int>(length);
      // A colour of -1 leaves the run's points as they were.
      if (colour != -1) {
        for (int k = 0; k < n; ++k) area.setPixel(x, y + k, static_cast<Colour>(colour));
      }
      y += n;
    } while (y != kRunLengthRows + 1);
  }
}

}  // namespace gp
