#include "mainwindow/helpwindows.h"

namespace gp {

Instructions::Instructions(Program& program)
    : forms::Window(program, "instructions", "Tesmor Panel and Girder", {165, 555, 19200, 12990}) {}

Startform::Startform(Program& program)
    : forms::Window(program, "startform", "Tesmor Girder and Panel", {60, 345, 12540, 8520}) {}

}  // namespace gp
