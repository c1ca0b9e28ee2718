// Palette colours as drawn, and the palette file's record layout.
#pragma once

#include <optional>

#include "platform/canvas.h"
#include "scene/store.h"

namespace gp {

constexpr int kPaletteRecords = 236;   // entries 1..236 live in the palette file
constexpr int kPaletteRecordBytes = 8; // 0, blue, green, red: signed 16-bit little-endian

// A colour component as drawn: the nearest whole number (half to even), held to 0..255.
int colourComponent(double value);

// The drawing colour of palette entry `index` (rounded half to even); nullopt when the index
// lies outside the table 0..256.
std::optional<Colour> paletteColour(const SceneStore& scene, double index);

// The background colour bgr + 256 bgg + 65536 bgb, components held to 0..255.
Colour backgroundColour(const SceneStore& scene);

}  // namespace gp
