#include "filereader/runend.h"

#include "mainwindow/tarvel.h"
#include "platform/files.h"
#include "windows/desktop.h"

namespace gp {

RunEnd::~RunEnd() {
  for (const char* name : temp_) {
    // Best effort: a temporary file left over is written anew by the next run.
    if (auto path = p_.work.file("nonuser", name)) (void)deleteRegularFile(*path);
  }
  if (strip_) p_.tarvel().progressbar.visible = false;
}

}  // namespace gp
