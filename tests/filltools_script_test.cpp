// The fill and colour-macro groups of the Tools window driven as a user clicks them, headless
// and through the Qt front end alike, on a panel placed from the shipped data set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testutil.h"

// Runs the same script headless and in the Qt window. The four canvases written must match byte
// for byte between the two runs, and each must differ from the one before it.
TEST(FillToolsScript, FillAndBothColourMacrosPaintTheSameCanvasHeadlessAndInTheWindow) {
  const std::string script = R"(click tarvel.orange1btn
click layoutpanels.pan0x192y384
canvas placed.bmp
pick toolbox.toolgroup "Fill a face"
click toolbox.openfillbox1
visible toolbox.fillfacebox
type toolbox.fillfacebox 1
type toolbox.fillcolbox 100
click toolbox.enterfillbox
visible toolbox.fillfacebox
canvas filled.bmp
click toolbox.openfillbox2
click toolbox.escapefillbox
visible toolbox.enterfillbox
pick toolbox.toolgroup "Colour macros"
click toolbox.openmacrobox
type toolbox.macrofirst 3
type toolbox.macrolast 6
type toolbox.macrostep 1
type toolbox.macrocol 89
type toolbox.macroincr 3
click toolbox.entermacrobox
visible toolbox.macrofirst
canvas typed.bmp
click toolbox.runcmacro
canvas file.bmp
)";
  gptest::WorkDir dir;
  dir.copyShippedData();
  // Uses the offscreen Qt platform for the window run; the last argument 0 keeps any platform
  // already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string pictures[2][4];
  const char* names[4] = {"placed.bmp", "filled.bmp", "typed.bmp", "file.bmp"};
  const char* modes[2] = {"--tools", "--tools --qt"};
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(modes[m]);
    auto r = gptest::runScript(dir, script, modes[m]);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The four visible queries: the fill panel is open, then closed after entry; the enter box is
    // hidden after escape; the macro panel is closed after entry.
    EXPECT_EQ(r.out, "1\n0\n0\n0\n");
    for (int k = 0; k < 4; ++k) pictures[m][k] = dir.read(names[k]);
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(pictures[0][k].empty()) << names[k];
    EXPECT_EQ(pictures[0][k], pictures[1][k]) << names[k];
    if (k > 0) {
      EXPECT_NE(pictures[0][k], pictures[0][k - 1]) << names[k] << " changed nothing";
    }
  }
}

// Running the colour macros before any element is placed, and filling with colour 237, each
// produce a report on the error stream. The script still finishes with status 0 and answers the
// caption query.
TEST(FillToolsScript, FaultsAreReportedAndTheScriptGoesOn) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  // Before any element is placed the macro file is read from its first item, a title.
  auto r = gptest::runScript(dir, R"(pick toolbox.toolgroup "Colour macros"
click toolbox.runcmacro
pick toolbox.toolgroup "Fill a face"
click toolbox.openfillbox
type toolbox.fillfacebox 3
type toolbox.fillcolbox 237
click toolbox.enterfillbox
caption toolbox
)",
                             "--tools");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Tools\n");
  EXPECT_NE(r.err.find("error: cannot load colour macros: "), std::string::npos) << r.err;
  // The macro file fails at its first line, the title item.
  EXPECT_NE(r.err.find("cmacro.txt, line 1: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("error: Fill: \"237\" in \""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("lies outside 1..236; nothing is painted"), std::string::npos) << r.err;
}
