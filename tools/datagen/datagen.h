// Writes the shipped data set from the parameter table (table.h): the element files, the start
// configuration, the start groups, the cube file and the palette.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table.h"

namespace datagen {

// One file of the set: `folder` is "datah" or "pals".
struct DataFile {
  std::string folder;
  std::string name;
  std::string bytes;
};

// Every file of the set, in a fixed order.
std::vector<DataFile> dataSet();

// Writes the set into `root`/datah and `root`/pals (created when absent). Returns an error
// message, or nullopt when every file was written.
std::optional<std::string> writeDataSet(const std::filesystem::path& root);

// Palette entries 1..236 (index 0 of the array is entry 1).
std::array<Rgb, kPaletteEntries> palette();

// Palette index of the face colour of a named family (its light shade comes before it, its two
// dark shades follow it).
int colourOf(std::string_view family);
// Palette index of ramp grey `grey` (index into kGreyRamp), and of ramp hue `hue` (index into
// kRampHues) at level `level` (index into kRampLevels); their two dark shades follow them.
int greyColour(int grey);
int rampColour(int hue, int level);

// The element file names: "st-post.txt", "st-beam.txt", "st-roof.txt" and the 32 panels.
std::vector<std::string> elementFileNames();

// The panel file of a variant and a cut, such as "st-panels-1or-full.txt".
std::string panelFileName(std::string_view variant, std::string_view cut);

// The colour-macro file datah/cmacro.txt: a section of face ranges for every element file.
std::string cmacroFile();

}  // namespace datagen
