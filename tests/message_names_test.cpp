// Messages name a file as the user finds it in the working folder ("caps/house.rle"), never by
// where the working folder lies: one row for each way a file reaches a message (the readers
// of item, record and picture files, the writers, and the handlers that name files themselves).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "mainwindow/paleditor.h"
#include "mainwindow/rlecapture.h"
#include "session.h"
#include "testutil.h"
#include "toolbox/toolbox.h"

namespace {

namespace fs = std::filesystem;

struct Session : gptest::Session {
  Session() : gptest::Session({.tools = true}) {}
};

const char* const kView =
    "\"1500\",\"-1200\",\"900\",\"100\",\"50\",\"200\",\".07\",\"150\",\"-250\"\r\n";

}  // namespace

TEST(MessageNames, FilesAreNamedByFolderAndNameOnly) {
  struct Case {
    const char* what;
    const char* named;
    std::function<void(Session&)> act;
  };
  const Case cases[] = {
      {"a palette that is not there", "pals/gone.pal",
       [](Session& s) {
         gp::palloadask(*s.p);
         s.p->toolbox().box("palnamebox").text = "gone";
         gp::palloadgo(*s.p);
       }},
      {"a run-length file that is not there", "caps/gone.rle",
       [](Session& s) {
         gp::oldcapshowa(*s.p);
         gp::oldcaptoggle(*s.p);
         s.t().capbox.text = "gone.rle";
         gp::capsrleshow(*s.p);
       }},
      {"a broken element file", "datah/st-beam.txt",
       [](Session& s) {
         s.dir.write("datah/st-beam.txt", "junk\r\n");
         s.run("click tarvel.postbeambtn\nclick layoutgirder.beamx0y16\n");
       }},
      {"a broken start group", "datah/ay-markers.txt",
       [](Session& s) {
         s.dir.write("datah/ay-markers.txt", "junk\r\n");
         s.run("click tarvel.groupbtn\n");
       }},
      {"a capture onto a symlink", "bmps/house.bmp",
       [](Session& s) {
         fs::create_symlink(s.dir.path("elsewhere.bmp"), s.dir.path("bmps/house.bmp"));
         s.run("click tarvel.screencapbtn\ntype tarvel.capbox house.bmp\n"
               "click tarvel.screencapenter\n");
       }},
      {"a bitmap that is no picture", "bmps/house.bmp",
       [](Session& s) {
         s.dir.write("bmps/house.txt", kView);
         s.dir.write("bmps/house.bmp", "junk");
         s.run("click tarvel.retrieveimagetbtn\npick tarvel.bmplistbox house.txt\n"
               "click tarvel.displayimagebtn\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    c.act(s);
    const auto& messages = s.p->report.messages();
    ASSERT_FALSE(messages.empty());
    bool named = false;
    for (const std::string& m : messages) {
      EXPECT_EQ(m.find(s.dir.root().string()), std::string::npos) << m;
      named = named || m.find(c.named) != std::string::npos;
    }
    EXPECT_TRUE(named) << messages.front();
  }
}

// A folder the start cannot make (a file stands in its place) is named as the user knows it.
TEST(MessageNames, AFolderTheStartCannotMakeIsNamedByItsName) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  fs::remove(dir.path("caps"));
  dir.write("caps", "a file, not a folder");
  auto p = gptest::makeProgram(dir);
  p->start();
  const auto& messages = p->report.messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("cannot create the folder caps", 0), 0u) << messages[0];
  EXPECT_EQ(messages[0].find(dir.root().string()), std::string::npos) << messages[0];
}
