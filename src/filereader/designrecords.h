// The record loop of the design file readers: a design file read record by record, each
// record setting the placement values before its step runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "state/readerstate.h"

namespace gp {

class Desktop;

// Reads the design file designs/<name> record by record, up to `limit` records, in file order.
// Each record whole sets elementkind, `field5`, tiltangle, orientangle, gridx, gridy and
// faceclassb, then `step(i, record)` runs; a step that returns false ends the loop and its
// record is not counted. The end of the file, a record cut short or a numeric field that is no
// number end the loop quietly. Returns the number of records read whole; nullopt (reported)
// when the file cannot be opened.
using RecordStep = std::function<bool(int, const DesignRecord&)>;
std::optional<int> readDesignFile(Desktop& p, const std::string& name, int limit, double& field5,
                                  const RecordStep& step);

}  // namespace gp
