// girderpanel: the program in the current folder, shown in Qt windows.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/qt/qtfrontend.h"
#include "program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // What Qt leaves of the command line is the program's own.
  gp::Program::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tools") {
      options.tools = true;
    } else {
      std::fprintf(stderr, "girderpanel: unknown argument %s\nusage: girderpanel [--tools]\n",
                   arg.c_str());
      return 2;
    }
  }
  gp::Program program(std::filesystem::current_path(), options);
  gp::QtFrontEnd frontEnd(program);
  frontEnd.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
