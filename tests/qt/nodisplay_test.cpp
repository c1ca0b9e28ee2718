// girderpanel where no window can be shown: one line that says so and what to do instead,
// status 1, and no abort (so no core dump).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "testutil.h"

// Runs the girderpanel executable once per environment and checks its exit status and the single
// line it writes to standard error.
TEST(Girderpanel, WithoutADisplaySaysWhatToDoInOneLine) {
  struct Case {
    const char* name;
    // Pasted after env in a shell command, so each "-u NAME" unsets a variable and each NAME=value
    // sets one for the child only.
    const char* environment;  // for env(1): what is unset and set
    const char* says;
  } cases[] = {
      {"no display at all", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
       "no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"the X platform asked for", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb",
       "the platform xcb needs DISPLAY, which is not set"},
      {"a display that cannot be opened",
       "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=/nonexistent/socket:7",
       "Qt cannot start a window system (DISPLAY=\"/nonexistent/socket:7\""},
      {"a platform Qt does not have", "QT_QPA_PLATFORM=nosuchplatform",
       "QT_QPA_PLATFORM=\"nosuchplatform\""},
  };
  gptest::WorkDir dir;
  dir.copyShippedData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both paths are single-quoted for the shell, and both streams go to files in the folder that
    // are read back after the run.
    const std::string cmd = std::string("cd '") + dir.root().string() + "' && env " +
                            c.environment + " '" + GP_GIRDERPANEL + "' >out.txt 2>err.txt";
    const int rc = std::system(cmd.c_str());
    // std::system returns a wait status, and WIFEXITED is false if the program ended by a signal,
    // such as an abort.
    ASSERT_TRUE(WIFEXITED(rc)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    const std::string err = dir.read("err.txt");
    EXPECT_EQ(dir.read("out.txt"), "");
    ASSERT_FALSE(err.empty());
    // The only newline must be the last character, so the message is exactly one line.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
    // rfind from position 0 matches only at the start, so the line must begin with the prefix.
    EXPECT_EQ(err.rfind("girderpanel: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_NE(err.find("gpscript"), std::string::npos) << err;
    EXPECT_NE(err.find("xvfb-run ./run.sh"), std::string::npos) << err;
  }
}
