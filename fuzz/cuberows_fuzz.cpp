// The cube-row readers: the input as a cube-row file, read along x, y and z with its
// transformation script, and painted.
#include <cstdint>

#include "platform/forms.h"
#include "scene/cuberows.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/az-fuzz.txt", data, size);
  auto p = gpfuzz::program();
  for (gp::CubeAxis axis : {gp::CubeAxis::X, gp::CubeAxis::Y, gp::CubeAxis::Z}) {
    gp::forms::runHandler(*p, [&] {
      p->place.elementfile = "az-fuzz.txt";
      p->scene.loadmode = gp::LoadMode::Standalone;
      (void)gp::cuberows(p->engine(), axis);
    });
  }
  return 0;
}
