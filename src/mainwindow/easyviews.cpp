#include "mainwindow/easyviews.h"

namespace gp {

Easyviews::Easyviews(Program& program)
    : forms::Window(program, "easyviews", "Easy views", {0, 0, 14745, 10515}) {}

}  // namespace gp
