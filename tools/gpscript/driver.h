// The command line of the script driver, shared by its headless and its Qt executable.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "program.h"

namespace gpscript {

struct Invocation {
  bool qt = false;
  gp::Program::Options options;
  std::string dir;         // the working folder; empty for the current one
  std::string scriptFile;  // empty or "-" for standard input
};

// Reads `gpscript [--qt] [--tools] [--dir DIR] [SCRIPT | -]`; nullopt after printing the
// problem and the usage on standard error.
std::optional<Invocation> parseArguments(int argc, char** argv);

// Prints `problem` and the usage on standard error; returns kRefused.
int usage(const std::string& problem);

// Opens the script (a relative name taken in the folder the driver started in), enters the
// working folder, makes the program there and hands both to `run`; its result is the exit
// status. A script that cannot be read or a folder that cannot be entered ends with kRefused.
int runInvocation(const Invocation& invocation,
                  const std::function<int(gp::Program&, std::istream&)>& run);

}  // namespace gpscript
