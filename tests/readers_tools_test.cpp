// The Tools window's file readers: the file name typed into the box, one button a reader,
// driven through the script driver headless and in the window.
#include <gtest/gtest.h>

#include <string>

#include "program.h"
#include "scene_fixture.h"
#include "session.h"
#include "toolbox/toolbox.h"

namespace {

// Pairs a file from the shipped data with the toolbox button whose reader the test clicks after
// typing that file's name.
struct Shipped {
  const char* file;
  const char* button;
};
// The tests index this table from 0 to 3 alongside arrays of four pictures, so it must keep
// exactly four entries.
constexpr Shipped kShipped[] = {{"old-tower.txt", "cubebas4"},
                                {"curv-vault.txt", "curvxbas"},
                                {"curv-bend.txt", "curvybas"},
                                {"curv-ring.txt", "curvzbas"}};

}  // namespace

TEST(ReaderTools, EachButtonLoadsTheShippedFileAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  // Picks the group that holds the reader buttons and saves the picture before any load; each pass
  // then checks its button, types the file name, clicks the button, saves the picture under the
  // button's name and clicks tarvel.fillscreen.
  std::string script =
      "pick toolbox.toolgroup \"Older cube and curved element files\"\ncanvas start.bmp\n";
  for (const Shipped& s : kShipped) {
    script += std::string("visible toolbox.") + s.button + "\n";
    script += "type toolbox.elementfilebox " + std::string(s.file) + "\n";
    script += std::string("click toolbox.") + s.button + "\n";
    script += std::string("canvas ") + s.button + ".bmp\nclick tarvel.fillscreen\n";
  }
  auto headless = gptest::runScript(dir, script, "--tools");
  ASSERT_EQ(headless.status, 0) << headless.err;
  EXPECT_EQ(headless.err, "");
  EXPECT_EQ(headless.out, "1\n1\n1\n1\n");
  // A picture equal to the starting one would mean the reader drew nothing.
  const std::string start = dir.read("start.bmp");
  std::string pictures[4];
  for (int k = 0; k < 4; ++k) {
    pictures[k] = dir.read(std::string(kShipped[k].button) + ".bmp");
    EXPECT_NE(pictures[k], start) << kShipped[k].file;
  }
  // The window run writes the same file names into the same folder, so the headless pictures were
  // read first, and each window picture must match its headless one byte for byte.
  auto qt = gptest::runScript(dir, script, "--tools --qt");
  ASSERT_EQ(qt.status, 0) << qt.err;
  EXPECT_EQ(qt.err, "");
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(dir.read(std::string(kShipped[k].button) + ".bmp"), pictures[k])
        << kShipped[k].file;
  }
}

TEST(ReaderTools, TheNameIsTakenWithoutTheBlanksAroundItAndARefusedOneChangesNothing) {
  gptest::Session s({.tools = true});
  // The typed name has blanks on both sides; the element file must come out as the bare name.
  auto r = s.run(
      "pick toolbox.toolgroup \"Older cube and curved element files\"\n"
      "type toolbox.elementfilebox \"  curv-ring.txt \"\nclick toolbox.curvzbas\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(s.p->place.elementfile, "curv-ring.txt");
  EXPECT_EQ(s.p->scene.segmode, 3);
  EXPECT_GT(s.p->scene.grpn[10], 0);

  const gptest::StateSnapshot before(*s.p);
  const auto picture = s.t().viewport.image.pixels();
  // A missing file, an empty name and a name that reaches through a parent folder; each must be
  // refused by both readers.
  for (const char* typed : {"no-such-file.txt", "", "../datah/curv-ring.txt"}) {
    SCOPED_TRACE(typed);
    // Cleared on each pass so that exactly the two messages of this pass are counted.
    s.p->report.clear();
    r = s.run(std::string("type toolbox.elementfilebox \"") + typed +
              "\"\nclick toolbox.cubebas4\nclick toolbox.curvxbas\n");
    EXPECT_EQ(r.status, 0);
    const auto& messages = s.p->report.messages();
    ASSERT_EQ(messages.size(), 2u);
    // rfind from position 0 tests that the message starts with the given prefix.
    EXPECT_EQ(messages[0].rfind("cannot load older cube file", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("cannot load curved element", 0), 0u) << messages[1];
    // The typed name became the element file; nothing else changed.
    gptest::StateSnapshot expected = before;
    // Only the element file may differ from the state taken before the refused loads.
    expected.place.elementfile = s.p->place.elementfile;
    EXPECT_TRUE(gptest::StateSnapshot(*s.p) == expected);
    EXPECT_TRUE(s.t().viewport.image.pixels() == picture);
  }
}
