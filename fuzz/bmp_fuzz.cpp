// The BMP reader: the input as a bitmap file of bmps/, shown in a drawing area of the main
// window's size.
#include <cstdint>

#include "platform/canvas.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("bmps/fuzz.bmp", data, size);
  gp::BmpResult r = gp::readBmp(gpfuzz::folder() / "bmps" / "fuzz.bmp");
  if (r.image) {
    gp::Framebuffer area(897, 581);
    area.drawPicture(*r.image);
  }
  return 0;
}
