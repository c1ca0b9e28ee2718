#include "mainwindow/easyviews.h"

namespace gp {

Easyviews::Easyviews(Program& program)
    : forms::Window(program, "easyviews", "Easy views", {60, 345, 14745, 10515}) {
  backColour = rgb(192, 192, 255);
}

}  // namespace gp
