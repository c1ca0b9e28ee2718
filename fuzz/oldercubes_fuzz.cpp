// The older cube reader: the input as an element file of datah/, loaded as the Tools window's
// "Load older cube file" loads the name typed there, then a view step over what it drew and
// the cubes painted solid. A refused file must change nothing. The reader is called outside the
// handler guard, so an exception that escapes it stops the fuzzer instead of being reported.
#include <cstdint>

#include "render/render.h"
#include "scene/scene.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/old-fuzz.txt", data, size);
  auto p = gpfuzz::program(true, true);
  p->place.elementfile = "old-fuzz.txt";
  const gpfuzz::Snapshot before(*p);
  if (!gp::cubebas4(p->engine())) {
    gpfuzz::expectUnchanged(before, *p, "a refused older cube file");
    return 0;
  }
  gpfuzz::runScript(*p, "click tarvel.magplusbtn\n");
  gp::hidpaint(p->engine());
  return 0;
}
