// The design file readers: the input as the girder and the panel file of floor 1, drawn by the
// four runs (wire and solid, girder+panel and single file).
#include <cstdint>

#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::emptyFolder("designs");
  gpfuzz::emptyFolder("nonuser");
  gpfuzz::writeInput("designs/girders1.txt", data, size);
  gpfuzz::writeInput("designs/panels1.txt", data, size);
  auto p = gpfuzz::program();
  gpfuzz::runScript(*p,
                    "click tarvel.autowirebtn\npick tarvel.autofile1 girders1.txt\n"
                    "pick tarvel.autofile2 panels1.txt\n"
                    "click tarvel.autosolidbtn\npick tarvel.autofile3 girders1.txt\n"
                    "pick tarvel.autofile4 panels1.txt\n"
                    "click tarvel.autowiresingle\npick tarvel.autofile panels1.txt\n"
                    "click tarvel.autosolidsingle\npick tarvel.autofile5 girders1.txt\n");
  return 0;
}
