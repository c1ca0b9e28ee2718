// The groups of the Tools window, one a tool, each defined beside its panel's operations.
#pragma once

#include "toolbox/toolbox.h"

namespace gp {

const ToolGroup& paintChoiceGroup();
const ToolGroup& singleFaceGroup();
const ToolGroup& hiddenLineGroup();
const ToolGroup& fillGroup();
const ToolGroup& colourMacroGroup();
const ToolGroup& lineToolGroup();
const ToolGroup& quadToolGroup();
const ToolGroup& shadeToolGroup();
const ToolGroup& readersGroup();
const ToolGroup& axisStepsGroup();
const ToolGroup& runLengthGroup();
// The palette editor, in five parts.
const ToolGroup& paletteEntryAGroup();
const ToolGroup& paletteEntryBGroup();
const ToolGroup& backgroundGroup();
const ToolGroup& colourRampGroup();
const ToolGroup& paletteFileGroup();

// The panels that the run-length capture and the palette editor open, and their parts: the
// run-length prompt (saving, then replaying), the colour ramp, the palette-name prompt (its
// go button saving or loading).
inline constexpr const char* kRunLengthPrompt = "prompt";
inline constexpr const char* kRampPanel = "ramp";
inline constexpr const char* kPaletteNamePrompt = "name";
inline constexpr const char* kSaving = "save";
inline constexpr const char* kLoading = "load";
inline constexpr const char* kReplaying = "replay";

}  // namespace gp
