// The temporary files of a run in nonuser/: written anew from record lines and read back
// record by record.
#pragma once

#include <functional>
#include <vector>

#include "filereader/recordlines.h"

namespace gp {

class Desktop;

// Writes nonuser/<name> anew with `lines`; false (reported) when it cannot be written.
[[nodiscard]] bool writeTempFile(Desktop& p, const char* name, const std::vector<std::vector<Field>>& lines);
// Reads up to `count` records of nonuser/<name> in `layout`, handing each to `step(i, record)`.
// Ends at the first record that cannot be read whole, or whose step returns false. Returns
// the number of records handed on whole; a file that cannot be read is reported.
using LineStep = std::function<bool(int, const LineRecord&)>;
int readTempFile(Desktop& p, const char* name, LineLayout layout, int count, const LineStep& step);

}  // namespace gp
