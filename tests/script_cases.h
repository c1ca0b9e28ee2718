// Tables of scripts run through the script driver, headless and through the Qt front end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testutil.h"

namespace gptest {

// A script and all it must print.
struct ScriptCase {
  const char* name;
  std::string script;
  std::string expected;
};

// Runs each case in a fresh folder with the shipped data set, with `args` and, when `qt`,
// through the Qt front end (offscreen unless the environment names a platform): each must
// end well, print what it expects and report nothing.
inline void expectScriptCases(const std::vector<ScriptCase>& cases, bool qt,
                              const std::string& args = "") {
  if (qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string all = qt ? (args.empty() ? "--qt" : args + " --qt") : args;
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    dir.copyShippedData();
    ScriptResult r = runScript(dir, c.script, all);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.expected);
    EXPECT_EQ(r.err, "");
  }
}

// Names the two instances of a test run headless (false) and through the Qt front end (true).
inline std::string frontEndName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Qt" : "Headless";
}

}  // namespace gptest
