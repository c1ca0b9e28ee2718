#include "layout/layoutgirder.h"

namespace gp {

Layoutgirder::Layoutgirder(Program& program)
    : forms::Window(program, "layoutgirder", "Layout Girders", {0, 0, 9255, 6855}) {}

}  // namespace gp
