// The Qt 6 front end: shows the program's windows and forwards the user's actions.
#pragma once

namespace gp {

// Runs the program in the current folder with a real window; returns the exit status.
int runQtProgram(int argc, char** argv);

}  // namespace gp
