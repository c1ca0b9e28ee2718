// The curved-element readers: the input as an element file of datah/, loaded as the Tools
// window loads the name typed there, across X, across Y and across Z in turn, then painted
// solid. A refused file must change nothing. The readers are called outside the handler
// guard, so an exception that escapes them stops the fuzzer instead of being reported.
#include <cstdint>

#include "render/render.h"
#include "scene/scene.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/curv-fuzz.txt", data, size);
  auto p = gpfuzz::program(true, true);
  p->place.elementfile = "curv-fuzz.txt";
  bool loaded = false;
  for (auto* reader : {gp::curvxbas, gp::curvybas, gp::curvzbas}) {
    const gpfuzz::Snapshot before(*p);
    if (reader(p->engine())) {
      loaded = true;
    } else {
      gpfuzz::expectUnchanged(before, *p, "a refused curved-element file");
    }
  }
  if (loaded) gp::hidpaint(p->engine());
  return 0;
}
