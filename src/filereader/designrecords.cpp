/*
 * Opens a design file through the working folder and hands its records one at a time to the
 * caller's step.
 */
#include "filereader/designrecords.h"

#include "filereader/recordelement.h"
#include "filereader/recordlines.h"
#include "windows/desktop.h"

namespace gp {

std::optional<int> readDesignFile(Desktop& p, const std::string& name, int limit, double& field5,
                                  const RecordStep& step) {
  auto path = p.work.file("designs", name);
  if (!path) {
    p.report.error("\"" + name + "\" is not a plain file name");
    return std::nullopt;
  }
  ItemReader in;
  try {
    in = ItemReader(*path);
  } catch (const FileError& e) {
    p.report.error(e.what());
    return std::nullopt;
  }
  int count = 0;
  LineRecord t;
  // Records are numbered from 1, and count takes i only after the step accepts it, so a limit of 0
  // or an empty file returns 0.
  for (int i = 1; i <= limit; ++i) {
    if (!readLine(in, LineLayout::Design, t)) break;
    p.place.elementkind = t.rec.kind;
    field5 = t.rec.type;
    placeFields(p.place, t.rec);
    if (!step(i, t.rec)) break;
    count = i;
  }
  in.close();
  return count;
}

}  // namespace gp
