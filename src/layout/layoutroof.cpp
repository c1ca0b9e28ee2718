#include "layout/layoutroof.h"

namespace gp {

Layoutroof::Layoutroof(Program& program)
    : forms::Window(program, "layoutroof", "Roof Layout", {0, 0, 6645, 4935}) {}

}  // namespace gp
