#include "mainwindow/tarvel.h"

#include "program.h"

namespace gp {

Tarvel::Tarvel(Program& program)
    : forms::Window(program, "tarvel", "Tesmor Girder and Panel", {150, 435, 15330, 10605}) {
  for (auto* box : {&perptxtx, &perptxty, &perptxtz, &focustxtx, &focustxty, &focustxtz, &magtxt}) {
    box->visible = false;
  }
}

void Tarvel::formLoad() {}

void Tarvel::closeByFrame() { program().end(); }

}  // namespace gp
