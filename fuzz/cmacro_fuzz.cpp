// The colour-macro file: the input as datah/cmacro.txt; a post is placed first, so that the
// element file has a section there, then the Tools window's runcmacro paints the section's
// ranges. runcmacro is called outside the handler guard, so an exception that escapes it stops
// the fuzzer instead of being reported.
#include <cstdint>

#include "render/filltools.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/cmacro.txt", data, size);
  gpfuzz::emptyFolder("designs");
  auto p = gpfuzz::program(true, true);
  gpfuzz::runScript(*p, "click tarvel.postbeambtn\nclick layoutgirder.postx0y16\n");
  gp::runcmacro(p->engine());
  return 0;
}
