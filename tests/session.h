// A started program on the shipped data set (with the Tools window when asked), driven by the script driver in-process.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "mainwindow/tarvel.h"
#include "program.h"
#include "script.h"
#include "testutil.h"

namespace gptest {

struct ScriptRun {
  int status;
  std::string out, err;
};

struct Session {
  WorkDir dir;
  std::unique_ptr<gp::Program> p;
  explicit Session(gp::Program::Options options = {}) {
    dir.copyShippedData();
    p = makeProgram(dir, options);
    gp::forms::runHandler(*p, [&] { p->start(); });
    EXPECT_TRUE(p->report.messages().empty());
  }
  ScriptRun run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    gpscript::HeadlessActions actions;
    int status = gpscript::runScript(*p, in, actions, out, err);
    return {status, out.str(), err.str()};
  }
  gp::Tarvel& t() { return p->tarvel(); }
};

// Prints the nine view boxes of the main window in the order of the view record.
inline const char* const kNineBoxes =
    "text tarvel.perptxtx\ntext tarvel.perptxty\ntext tarvel.perptxtz\n"
    "text tarvel.focustxtx\ntext tarvel.focustxty\ntext tarvel.focustxtz\n"
    "text tarvel.magtxt\ntext tarvel.verttxt\ntext tarvel.horiztxt\n";

}  // namespace gptest
