// Element files that only the Tools window loads: one in the older cube layout and one
// curved element for each of the three axes.
#pragma once

#include <string>
#include <vector>

namespace datagen {

// The reader that loads a file.
enum class ToolReader { OlderCubes, CurvesAcrossX, CurvesAcrossY, CurvesAcrossZ };

struct ToolElement {
  std::string name;
  ToolReader reader;
  std::string bytes;
};

std::vector<ToolElement> toolElementFiles();

}  // namespace datagen
