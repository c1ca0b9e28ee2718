// Palette files pals/<palname>.pal: 236 records of four signed 16-bit little-endian values
// (0, blue, green, red). Loading fills entries 1..236; saving writes them back in place.
#include "scene/palette.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers.h"
#include "platform/recordfile.h"
#include "engine/engine.h"
#include "scene/scene.h"

namespace gp {

namespace {

constexpr std::string_view kEnding = ".pal";

// The palette file's name: `palname`, with ".pal" added unless it ends in it (in any case).
std::string paletteFileName(const std::string& palname) {
  const bool ends = palname.size() >= kEnding.size() &&
                    std::equal(kEnding.begin(), kEnding.end(),
                               palname.end() - static_cast<std::ptrdiff_t>(kEnding.size()),
                               [](char a, char b) {
                                 return a == std::tolower(static_cast<unsigned char>(b));
                               });
  return ends ? palname : palname + std::string(kEnding);
}

// The palette file's path; nullopt for a name that is not a plain file name.
std::optional<std::filesystem::path> paletteFile(const Engine& e) {
  if (!isPlainName(e.scene.palname)) return std::nullopt;
  return e.work.file("pals", paletteFileName(e.scene.palname));
}

Outcome notAName(const Engine& e, const char* verb) {
  return Outcome::failedUnchanged(std::string("cannot ") + verb + " palette \"" +
                                  e.scene.palname + "\": not a plain file name");
}

}  // namespace

Outcome getpalette(Engine& e) {
  const auto path = paletteFile(e);
  if (!path) return notAName(e, "load");
  const std::string shown = shownName(*path);
  auto cannot = [&](const std::string& why) {
    return Outcome::failedUnchanged("cannot read palette " + shown + ": " + why);
  };
  RecordFile file(*path, kPaletteRecordBytes);
  if (!file.ok()) return cannot(file.error());
  if (file.count() < kPaletteFileEntries) {
    return cannot("it holds " + std::to_string(file.count()) + " of its " +
                  std::to_string(kPaletteFileEntries) + " records");
  }
  // All records in one read, so that a failed read leaves the palette as it was.
  const std::vector<std::uint8_t> records = file.readRange(1, kPaletteFileEntries);
  const std::size_t got = records.size() / kPaletteRecordBytes;
  if (got < static_cast<std::size_t>(kPaletteFileEntries)) {
    return cannot("record " + std::to_string(got + 1) + " cannot be read");
  }
  for (int i = 1; i <= kPaletteFileEntries; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kPaletteRecordBytes;
    e.scene.palb[i] = getInt16(records, at + 2);
    e.scene.palg[i] = getInt16(records, at + 4);
    e.scene.palr[i] = getInt16(records, at + 6);
  }
  return Outcome::done();
}

Outcome savepalette(Engine& e) {
  const auto path = paletteFile(e);
  if (!path) return notAName(e, "save");
  // Every component must round to a 16-bit value before anything is written.
  std::vector<std::uint8_t> records(static_cast<std::size_t>(kPaletteFileEntries) *
                                    kPaletteRecordBytes);
  for (int i = 1; i <= kPaletteFileEntries; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kPaletteRecordBytes;
    const double parts[3] = {e.scene.palb[i], e.scene.palg[i], e.scene.palr[i]};
    for (int c = 0; c < 3; ++c) {
      const double v = roundHalfEven(parts[c]);
      if (!(v >= std::numeric_limits<std::int16_t>::min() &&
            v <= std::numeric_limits<std::int16_t>::max())) {
        return Outcome::failedUnchanged("cannot save palette " + shownName(*path) + ": entry " +
                                        std::to_string(i) +
                                        " has a component outside the 16-bit range");
      }
      putInt16(records, at + 2 + 2 * static_cast<std::size_t>(c), static_cast<std::int16_t>(v));
    }
  }
  Outcome written = writeRecordsInPlace(e.work, *path, records);
  if (written.ok()) return written;
  const std::string why = "cannot save the palette: " + written.why();
  return written.leftUnchanged() ? Outcome::failedUnchanged(why) : Outcome::failed(why);
}

}  // namespace gp
