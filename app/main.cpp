#include "platform/qt/frontend.h"

int main(int argc, char** argv) { return gp::runQtProgram(argc, argv); }
