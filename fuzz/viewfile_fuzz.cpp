// The view file of a capture: the input as bmps/view.txt, shown by Display image with its
// bitmap, then a view step.
#include <cstdint>

#include "platform/canvas.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("bmps/view.txt", data, size);
  const auto bitmap = gpfuzz::folder() / "bmps" / "view.bmp";
  if (!std::filesystem::exists(bitmap)) {
    if (!gp::writeBmp(bitmap, gp::Framebuffer(5, 3, gp::rgb(200, 10, 10))).ok()) return 0;
  }
  auto p = gpfuzz::program();
  gpfuzz::runScript(*p,
                    "click tarvel.retrieveimagetbtn\npick tarvel.bmplistbox view.txt\n"
                    "click tarvel.displayimagebtn\nclick tarvel.magplusbtn\n");
  return 0;
}
