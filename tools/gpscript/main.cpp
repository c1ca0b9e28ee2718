// gpscript: runs the program headless from a script. It links no Qt: with --qt it executes
// gpscript-qt from its own folder with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "driver.h"
#include "platform/pages.h"
#include "program.h"
#include "script.h"

namespace {

constexpr const char* kQtDriver = "gpscript-qt";

// The Qt driver beside this executable (found through /proc/self/exe, else argv[0]).
std::filesystem::path qtDriverPath(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = argv0 ? argv0 : "";
  return self.parent_path() / kQtDriver;
}

// Replaces this process with the Qt driver; returns only when that fails.
int runWithQt(char** argv) {
  const std::filesystem::path qt = qtDriverPath(argv[0]);
  ::execv(qt.c_str(), argv);
  const int error = errno;
  std::cerr << "gpscript: --qt needs " << kQtDriver << " beside gpscript (built with the Qt "
            << "front end): cannot run " << qt.string() << ": " << std::strerror(error) << "\n";
  return gpscript::kRefused;
}

}  // namespace

int main(int argc, char** argv) {
  gp::pages::keepFreedHeap();
  std::optional<gpscript::Invocation> invocation = gpscript::parseArguments(argc, argv);
  if (!invocation) return gpscript::kRefused;
  if (invocation->qt) return runWithQt(argv);
  return gpscript::runInvocation(*invocation, [](gp::Program& program, std::istream& in) {
    gp::forms::runHandler(program, [&] { program.start(); });
    gpscript::HeadlessActions actions;
    return gpscript::runScript(program, in, actions, std::cout, std::cerr);
  });
}
