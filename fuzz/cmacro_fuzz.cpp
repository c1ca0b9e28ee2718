// The colour-macro file: the input as datah/cmacro.txt; a post is placed first, so that the
// element file has a section there, then the Tools window's runcmacro paints the section's
// ranges. The section is read once on its own first: a refused section must change nothing.
// The two are called outside the handler guard, so an exception that escapes them stops the
// fuzzer instead of being reported.
#include <cstdint>

#include "render/filltools.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/cmacro.txt", data, size);
  gpfuzz::emptyFolder("designs");
  auto p = gpfuzz::program(true, true);
  gpfuzz::runScript(*p, "click tarvel.postbeambtn\nclick layoutgirder.postx0y16\n");
  const gpfuzz::Snapshot before(*p);
  if (!gp::readcmacro(p->engine())) {
    gpfuzz::expectUnchanged(before, *p, "a refused colour-macro section");
  }
  gp::runcmacro(p->engine());
  return 0;
}
