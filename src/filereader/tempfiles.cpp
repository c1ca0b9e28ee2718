/*
 * Writes and reads a run's temporary record files under nonuser, one line per record, in the
 * layouts of LineLayout.
 */
#include "filereader/tempfiles.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "windows/desktop.h"

namespace gp {

bool writeTempFile(Desktop& p, const char* name, const std::vector<std::vector<Field>>& lines) {
  auto path = p.work.file("nonuser", name);
  // The run owns this file: anything but a regular file of that name is left alone.
  std::error_code ec;
  // A missing path passes, since symlink_status with an error code does not throw; an existing
  // entry that is not a regular file is refused.
  if (std::filesystem::exists(std::filesystem::symlink_status(*path, ec)) && !isRegularFile(*path)) {
    p.report.error("cannot write " + shownName(*path) + ": it is not a regular file");
    return false;
  }
  if (Outcome written = writeRecords(*path, lines); !written.ok()) {
    p.report.error(written.why());
    return false;
  }
  return true;
}

int readTempFile(Desktop& p, const char* name, LineLayout layout, int count, const LineStep& step) {
  ItemReader in;
  try {
    in = ItemReader(*p.work.file("nonuser", name));
  } catch (const FileError& e) {
    p.report.error(e.what());
    return 0;
  }
  // Reading stops at count before another line is taken, and a false step leaves its record
  // uncounted.
  LineRecord t;
  int done = 0;
  while (done < count && readLine(in, layout, t) && step(done + 1, t)) ++done;
  in.close();
  return done;
}

}  // namespace gp
