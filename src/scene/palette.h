// The palette file's record layout: one record for each of entries 1..kPaletteFileEntries.
#pragma once

#include "state/store.h"

namespace gp {

constexpr int kPaletteRecordBytes = 8; // 0, blue, green, red: signed 16-bit little-endian

}  // namespace gp
