// The palette file: the input as pals/standard.pal, read as the program starts, then a post
// painted solid in its colours.
#include <cstdint>

#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("pals/standard.pal", data, size);
  gpfuzz::emptyFolder("designs");
  auto p = gpfuzz::program();
  gpfuzz::runScript(*p, "click tarvel.postbeambtn\nclick layoutgirder.postx0y16\n");
  return 0;
}
