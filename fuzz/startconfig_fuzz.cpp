// The start configuration: the input as datah/start.txt, read as the program starts, then one
// view step over what it drew.
#include <cstdint>

#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/start.txt", data, size);
  auto p = gpfuzz::program();
  gpfuzz::runScript(*p, "click tarvel.defaultviewbtn\n");
  return 0;
}
