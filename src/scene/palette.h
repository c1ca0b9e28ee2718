// The palette file's record layout.
#pragma once

namespace gp {

constexpr int kPaletteRecords = 236;   // entries 1..236 live in the palette file
constexpr int kPaletteRecordBytes = 8; // 0, blue, green, red: signed 16-bit little-endian

}  // namespace gp
