// The element reader with its transformation script: the input as an element file, placed as a
// post and as a panel turned a quarter by the layout buttons, then loaded as class 0, which
// runs its script, and painted solid.
#include <cstdint>

#include "platform/forms.h"
#include "render/render.h"
#include "scene/scene.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/st-post.txt", data, size);
  gpfuzz::writeInput("datah/st-panels-1or-full.txt", data, size);
  gpfuzz::emptyFolder("designs");
  auto p = gpfuzz::program();
  gpfuzz::runScript(*p,
                    "click tarvel.postbeambtn\nclick layoutgirder.postx0y16\n"
                    "click tarvel.orange1btn\nclick layoutpanels.pan90x592y0\n");
  gp::forms::runHandler(*p, [&] {
    p->place = gp::PlacementState{};
    p->place.elementfile = "st-post.txt";
    p->place.elementkind = "girder";
    if (gp::stbas(p->engine())) gp::hidpaint(p->engine());
  });
  return 0;
}
