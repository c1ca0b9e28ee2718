/*
 * Turns the driver's command line into an Invocation and runs it. parseArguments fills in the
 * flags, the folder and the script name, and reports any problem through usage. runInvocation
 * opens the script before it enters the working folder, so a relative script name is still read
 * from the starting folder. It then builds the program in the new folder and hands it to the
 * caller's run function. usage returns kRefused, so callers can return its result as the exit
 * status.
 */
#include "driver.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "script.h"

namespace gpscript {

int usage(const std::string& problem) {
  std::cerr << "gpscript: " << problem << "\n"
            << "usage: gpscript [--qt] [--tools] [--dir DIR] [SCRIPT | -]\n";
  return kRefused;
}

std::optional<Invocation> parseArguments(int argc, char** argv) {
  Invocation inv;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--qt") {
      inv.qt = true;
    } else if (arg == "--tools") {
      inv.options.tools = true;
    } else if (arg == "--dir") {
      // --dir takes the next argument, and at the end of the list there is none to take.
      if (++i >= argc) {
        usage("--dir needs a folder");
        return std::nullopt;
      }
      inv.dir = argv[i];
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      usage("unknown option " + arg);
      return std::nullopt;
    } else if (inv.scriptFile.empty()) {
      inv.scriptFile = arg;
    } else {
      usage("more than one script");
      return std::nullopt;
    }
  }
  return inv;
}

int runInvocation(const Invocation& invocation,
                  const std::function<int(gp::Program&, std::istream&)>& run) {
  std::ifstream file;
  if (!invocation.scriptFile.empty() && invocation.scriptFile != "-") {
    file.open(invocation.scriptFile, std::ios::binary);
    if (!file) return usage("cannot read " + invocation.scriptFile);
  }
  // Without a named script, or when the name is "-", the script is read from std::cin.
  std::istream& in = file.is_open() ? static_cast<std::istream&>(file) : std::cin;

  if (!invocation.dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(invocation.dir, ec);
    if (ec) return usage("cannot enter " + invocation.dir + ": " + ec.message());
  }

  // current_path here is already the entered folder when --dir was given.
  gp::Program program(std::filesystem::current_path(), invocation.options);
  return run(program, in);
}

}  // namespace gpscript
