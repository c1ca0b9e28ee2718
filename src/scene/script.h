// The work bound of a transformation script.
#pragma once

#include "platform/itemstream.h"

namespace gp {

struct Engine;

// The most work one run of a transformation script may do. A record of a range command,
// and each block of a wrap record, counts the points it moves inside the slots, at least 1;
// a point-setting record counts 1. A script that would pass the bound stops before that
// record or block, is reported, and keeps what it moved, as a failing script does.
inline constexpr double kScriptWorkLimit = 3e7;

struct ScriptRun {
  bool done = false;  // "STOP" reached
  double work = 0;    // the units counted
};

// The transformation script on the open file `in`, as tranrun, with the work it counted.
ScriptRun tranrunCounted(Engine& e, ItemReader& in);

}  // namespace gp
