#include "layout/layoutpanels.h"

namespace gp {

Layoutpanels::Layoutpanels(Program& program)
    : forms::Window(program, "layoutpanels", "Layout Panels", {0, 0, 7680, 6240}) {}

}  // namespace gp
