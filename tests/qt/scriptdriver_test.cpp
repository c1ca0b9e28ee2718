// The script driver's two executables: gpscript runs headless without loading Qt, and
// `gpscript --qt` executes gpscript-qt from gpscript's own folder with the same arguments.
//
// What a run loads is read from the dynamic loader's own trace (LD_DEBUG=libs): it names every
// shared object mapped into the process, those needed indirectly through another library and
// those opened at run time included, which the executable's own list of needed libraries would
// not show. A trace that does not name the C library counts as no trace, so a loader that
// ignores LD_DEBUG fails the test rather than passing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testutil.h"

namespace {

struct TracedRun {
  int status = -1;
  std::string out, err;
};

TracedRun runTraced(const gptest::WorkDir& dir, const std::filesystem::path& gpscript,
                    const std::string& args, const std::string& script) {
  dir.write("script.txt", script);
  const std::string cmd = "LD_DEBUG=libs '" + gpscript.string() + "' " + args + " --dir '" +
                          dir.root().string() + "' '" + dir.path("script.txt").string() +
                          "' >'" + dir.path("run.out").string() + "' 2>'" +
                          dir.path("run.err").string() + "'";
  const int rc = std::system(cmd.c_str());
  TracedRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = dir.read("run.out");
  r.err = dir.read("run.err");
  return r;
}

bool initialised(const std::string& trace, const std::string& library) {
  std::size_t at = 0;
  while ((at = trace.find("calling init: ", at)) != std::string::npos) {
    const std::size_t end = trace.find('\n', at);
    if (trace.substr(at, end - at).find(library) != std::string::npos) return true;
    at = end;
  }
  return false;
}

}  // namespace

TEST(ScriptDriver, HeadlessLoadsNoQtAndQtRunsThroughTheQtDriver) {
  struct Case {
    const char* name;
    const char* args;
    bool alone;  // gpscript copied to a folder without gpscript-qt
    int status;
    const char* out;
    bool qtLoaded;
    const char* message;  // expected on standard error
  };
  const Case cases[] = {
      {"headless", "--tools", false, 0, "Tesmor Girder and Panel\n1\n", false, ""},
      {"--qt", "--tools --qt", false, 0, "Tesmor Girder and Panel\n1\n", true, ""},
      {"--qt, options after it", "--qt --tools", false, 0, "Tesmor Girder and Panel\n1\n", true,
       ""},
      {"--qt without gpscript-qt beside it", "--tools --qt", true, 2, "", false,
       "--qt needs gpscript-qt beside gpscript"},
  };
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::filesystem::path lone = dir.path("alone/gpscript");
  std::filesystem::create_directories(lone.parent_path());
  std::filesystem::copy_file(GP_GPSCRIPT, lone);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TracedRun r = runTraced(dir, c.alone ? lone : std::filesystem::path(GP_GPSCRIPT), c.args,
                                  "caption tarvel\nvisible toolbox\n");
    ASSERT_TRUE(initialised(r.err, "libc.so")) << "no loader trace:\n" << r.err.substr(0, 2000);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_NE(r.err.find(c.message), std::string::npos);
    if (c.qtLoaded) {
      EXPECT_TRUE(initialised(r.err, "libQt6Widgets.so"));
    } else {
      // Not loaded, nor even looked for.
      EXPECT_EQ(r.err.find("libQt"), std::string::npos);
    }
  }
}
