// gpscript-qt: runs the program from a script through the Qt front end. `gpscript --qt`
// executes it with its own arguments; --qt is accepted and implied.
#include <iostream>

#include "driver.h"
#include "platform/pages.h"
#include "qtactions.h"
#include "script.h"

int main(int argc, char** argv) {
  gp::pages::keepFreedHeap();
  std::optional<gpscript::Invocation> invocation = gpscript::parseArguments(argc, argv);
  if (!invocation) return gpscript::kRefused;
  return gpscript::runInvocation(*invocation, [&](gp::Program& program, std::istream& in) {
    return gpscript::runScriptWithQt(program, in, std::cout, std::cerr, argc, argv);
  });
}
