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

}  // namespace gp
