// The older cube reader: the input as an element file of datah/, loaded as the Tools window's
// "Load older cube file" loads the name typed there, then a view step over what it drew and
// the cubes painted solid. The reader is called outside the handler guard, so an exception
// that escapes it stops the fuzzer instead of being reported.
#include <cstdint>

#include "render/render.h"
#include "scene/scene.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/old-fuzz.txt", data, size);
  auto p = gpfuzz::program(true, true);
  p->place.elementfile = "old-fuzz.txt";
  if (!gp::cubebas4(p->engine())) return 0;
  gpfuzz::runScript(*p, "click tarvel.magplusbtn\n");
  gp::hidpaint(p->engine());
  return 0;
}
