// gpscript: runs the program from a script, headless or through the Qt front end.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "program.h"
#include "script.h"
#ifdef GP_HAVE_QT
#include "qtactions.h"
#endif

namespace {

int usage(const std::string& problem) {
  std::cerr << "gpscript: " << problem << "\n"
            << "usage: gpscript [--qt] [--tools] [--dir DIR] [SCRIPT | -]\n";
  return gpscript::kRefused;
}

}  // namespace

int main(int argc, char** argv) {
  bool qt = false;
  gp::Program::Options options;
  std::string dir, scriptFile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--qt") {
      qt = true;
    } else if (arg == "--tools") {
      options.tools = true;
    } else if (arg == "--dir") {
      if (++i >= argc) return usage("--dir needs a folder");
      dir = argv[i];
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return usage("unknown option " + arg);
    } else if (scriptFile.empty()) {
      scriptFile = arg;
    } else {
      return usage("more than one script");
    }
  }
#ifndef GP_HAVE_QT
  if (qt) return usage("built without the Qt front end");
#endif

  std::ifstream file;
  if (!scriptFile.empty() && scriptFile != "-") {
    file.open(scriptFile, std::ios::binary);
    if (!file) return usage("cannot read " + scriptFile);
  }
  std::istream& in = file.is_open() ? static_cast<std::istream&>(file) : std::cin;

  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) return usage("cannot enter " + dir + ": " + ec.message());
  }

  gp::Program program(std::filesystem::current_path(), options);
#ifdef GP_HAVE_QT
  if (qt) return gpscript::runScriptWithQt(program, in, std::cout, std::cerr, argc, argv);
#endif
  gp::forms::runHandler(program, [&] { program.start(); });
  gpscript::HeadlessActions actions;
  return gpscript::runScript(program, in, actions, std::cout, std::cerr);
}
