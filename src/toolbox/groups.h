// The groups of the Tools window, one a tool, each defined beside its panel's operations.
#pragma once

#include "toolbox/toolbox.h"

namespace gp {

const ToolGroup& hiddenLineGroup();
const ToolGroup& readersGroup();

}  // namespace gp
