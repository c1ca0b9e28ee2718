/*
 * Sets up Qt and the program's front end, then runs the event loop.
 */
#include "platform/qt/frontend.h"

#include <QApplication>

#include "platform/qt/qtfrontend.h"
#include "program.h"

namespace gp {

int runQtProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  // Closing the last window does not by itself end the event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  Program program;
  QtFrontEnd frontEnd(program);
  frontEnd.start();
  // A program that ended during start-up exits without entering the loop.
  if (program.ended()) return 0;
  return QApplication::exec();
}

}  // namespace gp
