// Palette files pals/<palname>.pal: 236 records of four signed 16-bit little-endian values
// (0, blue, green, red). Loading fills entries 1..236; saving writes them back in place.
#include "scene/palette.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/recordfile.h"
#include "engine/engine.h"
#include "scene/scene.h"

namespace gp {

namespace {

// The palette file's path and its name for messages; nullopt (reported) for a name that is
// not a plain file name.
std::optional<std::filesystem::path> paletteFile(Engine& e, const char* verb,
                                                 std::string& shown) {
  const std::string name = e.scene.palname + ".pal";
  shown = "pals/" + name;
  auto path = isPlainName(e.scene.palname) ? e.work.file("pals", name) : std::nullopt;
  if (!path) e.report.error(std::string("cannot ") + verb + " palette \"" + e.scene.palname +
                            "\": not a plain file name");
  return path;
}

}  // namespace

void getpalette(Engine& e) {
  std::string shown;
  const auto path = paletteFile(e, "load", shown);
  if (!path) return;
  std::error_code ec;
  if (!std::filesystem::exists(*path, ec)) {
    e.report.error("cannot read palette " + shown + ": no such file");
    return;
  }
  RecordFile file(*path, kPaletteRecordBytes, false);
  if (!file.ok()) {
    e.report.error("cannot read palette " + shown + ": " + file.error());
    return;
  }
  if (file.count() < kPaletteRecords) {
    e.report.error("cannot read palette " + shown + ": it holds " + std::to_string(file.count()) +
                   " of its 236 records");
    return;
  }
  // All records in one read, so that a failed read leaves the palette as it was.
  const std::vector<std::uint8_t> records = file.readRange(1, kPaletteRecords);
  const std::size_t got = records.size() / kPaletteRecordBytes;
  if (got < static_cast<std::size_t>(kPaletteRecords)) {
    e.report.error("cannot read palette " + shown + ": record " + std::to_string(got + 1) +
                   " cannot be read");
    return;
  }
  for (int i = 1; i <= kPaletteRecords; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kPaletteRecordBytes;
    e.scene.palb[i] = getInt16(records, at + 2);
    e.scene.palg[i] = getInt16(records, at + 4);
    e.scene.palr[i] = getInt16(records, at + 6);
  }
}

void savepalette(Engine& e) {
  std::string shown;
  const auto path = paletteFile(e, "save", shown);
  if (!path) return;
  // Every component must round to a 16-bit value before anything is written.
  std::vector<std::vector<std::uint8_t>> records(kPaletteRecords + 1);
  for (int i = 1; i <= kPaletteRecords; ++i) {
    std::vector<std::uint8_t> rec(kPaletteRecordBytes, 0);
    const double parts[3] = {e.scene.palb[i], e.scene.palg[i], e.scene.palr[i]};
    for (int c = 0; c < 3; ++c) {
      const double v = roundHalfEven(parts[c]);
      if (!(v >= std::numeric_limits<std::int16_t>::min() &&
            v <= std::numeric_limits<std::int16_t>::max())) {
        e.report.error("cannot save palette " + shown + ": entry " + std::to_string(i) +
                       " has a component outside the 16-bit range");
        return;
      }
      putInt16(rec, 2 + 2 * static_cast<std::size_t>(c), static_cast<std::int16_t>(v));
    }
    records[i] = std::move(rec);
  }
  RecordFile file(*path, kPaletteRecordBytes, true);
  if (!file.ok()) {
    e.report.error("cannot save palette " + shown + ": " + file.error());
    return;
  }
  for (int i = 1; i <= kPaletteRecords; ++i) {
    if (!file.write(static_cast<std::size_t>(i), records[i])) {
      e.report.error("cannot save palette " + shown + ": record " + std::to_string(i) +
                     " cannot be written");
      return;
    }
  }
}

}  // namespace gp
