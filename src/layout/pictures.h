// Button pictures drawn in code: the ten element buttons of the main window, the three cut
// selectors of the panels window and the two rotation arrows. Each call draws a new picture.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas.h"

namespace gp {

// The picture of an element button (`orange1btn` .. `roofbtn`) at its button's size in
// pixels (105 wide, 57 or 65 high); null for any other name.
std::shared_ptr<const Framebuffer> elementButtonPicture(std::string_view button);

// The cut selectors: light grey with a dark brown band along the top and down the right edge
// (left cut, 32 x 21), down the left edge (right cut, 32 x 21), or along the top only
// (both sides, 26 x 21).
std::shared_ptr<const Framebuffer> snipleftPicture();
std::shared_ptr<const Framebuffer> sniprighPicture();
std::shared_ptr<const Framebuffer> snipbothPicture();

// The rotation step buttons at their size (41 x 65): a curved arrow pointing down, bowed to
// the left (`rotleftbtn`) or to the right (`rotrightbtn`).
std::shared_ptr<const Framebuffer> rotleftPicture();
std::shared_ptr<const Framebuffer> rotrightPicture();

}  // namespace gp
