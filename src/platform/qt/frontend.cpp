#include "platform/qt/frontend.h"

#include <QApplication>

#include "program.h"

namespace gp {

int runQtProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  Program program;
  program.start();
  return 0;
}

}  // namespace gp
