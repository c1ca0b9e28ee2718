// The script driver through the Qt front end: the same commands, acted out on the widgets.
#pragma once

#include <iosfwd>

namespace gp {
class Program;
}

namespace gpscript {

// Starts `program` under the Qt front end (offscreen unless a platform is chosen) and runs
// the script in `in` through its widgets; the exit status as runScript gives it.
int runScriptWithQt(gp::Program& program, std::istream& in, std::ostream& out, std::ostream& err,
                    int argc, char** argv);

}  // namespace gpscript
