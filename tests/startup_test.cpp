#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/tarvel.h"
#include "paint_fixture.h"
#include "platform/canvas.h"
#include "program.h"
#include "scene/scene.h"
#include "testutil.h"

namespace {

using gptest::colourRuns;
using gptest::Lines;

const gp::Colour kBackground = gp::rgb(10, 20, 30);

std::string startFile(const std::string& g1, const std::string& g2, const std::string& g3) {
  std::string t = "\"DEFAULTVIEW:\",\"1850\",\"-1850\",\"830\",\"0\",\"0\",\"280\",\"0.056\",\"170\",\"-270\"\r\n";
  for (const char* k : {"HighZ(full)", "HighZ(zoom)", "FarX(full)", "FarX(zoom)", "FarY(full)",
                        "FarY(zoom)", "Perspective1", "Perspective2", "Perspective3",
                        "Perspective4", "Perspective5", "Perspective6"}) {
    t += std::string("\"") + k + "\",9,8,7,6,5,4,3,2,1\r\n";
  }
  t += "\"DEFAULTPAL:\",\"main\"\r\n\"BACKGROUNDCOLOR:\",10,20,30\r\n";
  t += "\"DISPLAYSTARTGROUP1:\",\"" + g1 + "\"\r\n";
  t += "\"DISPLAYSTARTGROUP2:\",\"" + g2 + "\"\r\n";
  t += "\"DISPLAYSTARTGROUP3:\",\"" + g3 + "\"\r\n";
  return t;
}

// An element-layout group: two lines in group 1 (wire colour 3) on the ground.
std::string elementGroup(const std::string& script = "TRAN,STOP") {
  std::string t = "WIRECOLORS:,3,3,3,3,3,3,3\r\nSTANDARD:\r\n1,-500,0,0\r\n2,500,0,0\r\n"
                  "3,0,-500,0\r\n4,0,500,0\r\n9999,0,0,0\r\nLINEG1:\r\n1,2\r\n3,4\r\n9999,9999\r\n";
  for (int g = 2; g <= 5; ++g) t += "LINEG" + std::to_string(g) + ":\r\n9999,9999\r\n";
  t += "AUTOCUBE400:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\n"
       "AUTOPLANE:\r\n9999,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n0,9999\r\nAUTOFRAMING2:\r\n0,9999\r\n";
  return t + script + "\r\n";
}

// A cube-row group with one row record in section `row` (0..5) and wire colours 4 .. 7.
std::string cubeGroup(int row, const std::string& record, const std::string& script = "TRAN,STOP") {
  std::string t = "WIRECOLORS:,4,5,6,7\r\n";
  for (int r = 0; r < 6; ++r) {
    t += "AUTOCUBE" + std::to_string(r) + "00:\r\n";
    t += r == row ? record : "0,0,0,1,1,1,1," + std::to_string(100 * r - 1) + ",0,0";
    t += "\r\n";
  }
  t += "AUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n0,0,9999\r\n"
       "AUTOFRAMING2:\r\n0,0,9999\r\n";
  return t + script + "\r\n";
}

// Palette entry i drawn as red i.
std::string palette() {
  std::string bytes(236 * 8, '\0');
  for (int i = 1; i <= 236; ++i) bytes[(i - 1) * 8 + 6] = static_cast<char>(i);
  return bytes;
}

// The standard fixture: st-grid (element layout), ax-markers (two cubes along x, group 6 in
// colour 4) and az-axes (three cubes along z, group 6 in colour 4, moved by its script).
void writeFixture(const gptest::WorkDir& dir) {
  dir.write("datah/start.txt", startFile("st-grid", "ax-markers", "az-axes"));
  dir.write("datah/st-grid.txt", elementGroup());
  dir.write("datah/ax-markers.txt", cubeGroup(0, "0,0,0,16,16,16,100,1,0,9"));
  dir.write("datah/az-axes.txt",
            cubeGroup(0, "0,0,0,8,8,8,50,2,0,9",
                      "TRAN,TRANSLATE:,1,30,-300,0,0,9999,0,0,0,0,TRAN,STOP"));
  dir.write("pals/main.pal", palette());
}

struct Started {
  gptest::WorkDir dir;
  std::unique_ptr<gp::Program> p;
  gp::RecordingCanvas rec;
  explicit Started(bool fixture = true) {
    if (fixture) writeFixture(dir);
  }
  void start() {
    p = gptest::makeProgram(dir);
    p->tarvel().viewport.setTap(&rec);
    gp::loadstart(p->engine());
  }
};

}  // namespace

TEST(Startup, PaintsTheThreeGroupsOverTheBackground) {
  Started st;
  st.start();
  auto& p = *st.p;
  EXPECT_TRUE(p.report.messages().empty());
  ASSERT_GE(st.rec.lines.size(), 1010u);
  for (int i = 1; i <= 1010; ++i) {
    const auto& l = st.rec.lines[static_cast<std::size_t>(i - 1)];
    ASSERT_EQ(l.x1, 1);
    ASSERT_EQ(l.y1, i);
    ASSERT_EQ(l.x2, 1450);
    ASSERT_EQ(l.y2, i);
    ASSERT_EQ(l.colour, kBackground);
  }
  const Lines groups(st.rec.lines.begin() + 1010, st.rec.lines.end());
  // st-grid: 2 lines in colour 3; ax-markers: 2 cubes; az-axes: 3 cubes, both in colour 4.
  const std::vector<std::pair<long, int>> expected = {{3, 2}, {4, 24 + 36}};
  EXPECT_EQ(colourRuns(groups), expected);
  // The view: the first group's paint nudged the focal point, held the eye relative and
  // multiplied the magnification once.
  EXPECT_DOUBLE_EQ(p.view.mag, 0.56);
  EXPECT_DOUBLE_EQ(p.view.perpxsave, 1850 - 0.1);
  EXPECT_DOUBLE_EQ(p.view.perpysave, -1850 - 0.1);
  EXPECT_DOUBLE_EQ(p.view.perpzsave, 830 - 280);
  EXPECT_EQ(p.view.vshift, 170);
  EXPECT_EQ(p.view.hshift, -270);
  EXPECT_EQ(p.tarvel().perptxtx.text, "1850");
  EXPECT_EQ(p.tarvel().magtxt.text, "0.056");
  EXPECT_EQ(p.view.automode, "AUTOMA");
  // The store holds the third group, placed by its script; the modes as left by start-up.
  EXPECT_EQ(p.scene.xorig[1], -300);
  EXPECT_EQ(p.scene.zorig[11], 50);
  EXPECT_EQ(p.scene.viewmode, 2);
  EXPECT_EQ(p.scene.loadmode, 0);
  EXPECT_EQ(p.scene.segmode, 2);
  EXPECT_EQ(p.scene.palname, "main");
  EXPECT_EQ(p.scene.palr[200], 200);
  EXPECT_EQ(p.scene.startgroup2, "ax-markers");
  EXPECT_EQ(p.scene.groupprefix, "az");
  EXPECT_EQ(p.scene.groupno, 2);
  EXPECT_FALSE(p.file1.isOpen());
  EXPECT_EQ(p.tarvel().viewport.image.pixel(5, 5), kBackground);
  EXPECT_EQ(p.tarvel().viewport.image.pixel(0, 0), gp::rgb(255, 255, 255));
}

TEST(Startup, LaterGroupsArePaintedAsLoadPaints) {
  // Each later group keeps the saved eye and the held magnification: the three groups of
  // this fixture put their first point at the same screen position as one loaded alone.
  Started st;
  st.dir.write("datah/start.txt", startFile("st-grid", "st-grid", "st-grid"));
  st.start();
  const Lines groups(st.rec.lines.begin() + 1010, st.rec.lines.end());
  ASSERT_EQ(groups.size(), 6u);
  for (int g = 1; g < 3; ++g) {
    EXPECT_EQ(groups[2 * g].x1, groups[0].x1) << g;
    EXPECT_EQ(groups[2 * g].y2, groups[0].y2) << g;
  }
  EXPECT_DOUBLE_EQ(st.p->view.mag, 0.56);
  EXPECT_EQ(st.p->scene.segmode, 1);
}

TEST(Startup, DisplayMarkersPaintsTheGroupsAgainWithoutReadingOrClearing) {
  Started st;
  st.start();
  auto& p = *st.p;
  const Lines first(st.rec.lines.begin() + 1010, st.rec.lines.end());
  st.dir.write("datah/start.txt", "");  // not read again
  p.layoutpanels().show();
  p.layoutgirder().show();
  p.layoutroof().show();
  st.rec.lines.clear();
  gp::groupbtn_Click(p);
  EXPECT_TRUE(p.report.messages().empty());
  EXPECT_FALSE(p.layoutpanels().visible());
  EXPECT_FALSE(p.layoutgirder().visible());
  EXPECT_FALSE(p.layoutroof().visible());
  EXPECT_EQ(p.scene.startdone, 1);
  ASSERT_EQ(st.rec.lines.size(), first.size());  // no background lines
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(st.rec.lines[i].x1, first[i].x1) << i;
    EXPECT_EQ(st.rec.lines[i].y1, first[i].y1) << i;
    EXPECT_EQ(st.rec.lines[i].colour, first[i].colour) << i;
  }
  EXPECT_DOUBLE_EQ(p.view.mag, 0.56);
}

TEST(Startup, DisplayCubePaintsTheWholeCubeFileInItsPlace) {
  // The same cube in row 000 (segment 1) and in row 200 (segment 2) is drawn at the same
  // place, also right after a placement left segmode at 1.
  auto cubeLines = [](int row, Lines* out) {
    Started st;
    st.dir.write("datah/az-cube.txt",
                 cubeGroup(row, "100,0,0,200,100,100,0," + std::to_string(100 * row) + ",0,0"));
    st.start();
    auto& p = *st.p;
    p.scene.segmode = 1;
    p.layoutroof().show();
    st.rec.lines.clear();
    gp::displaycubebtn_Click(p);
    EXPECT_TRUE(p.report.messages().empty());
    EXPECT_FALSE(p.layoutroof().visible());
    EXPECT_EQ(p.scene.segmode, 2);
    EXPECT_EQ(p.scene.loadmode, 0);
    EXPECT_EQ(p.scene.viewmode, 2);
    EXPECT_FALSE(p.file1.isOpen());
    *out = st.rec.lines;
  };
  Lines row0, row2;
  cubeLines(0, &row0);
  cubeLines(2, &row2);
  ASSERT_EQ(row0.size(), 12u);
  ASSERT_EQ(row2.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(row2[i].x1, row0[i].x1) << i;
    EXPECT_EQ(row2[i].y1, row0[i].y1) << i;
    EXPECT_EQ(row2[i].x2, row0[i].x2) << i;
    EXPECT_EQ(row2[i].y2, row0[i].y2) << i;
  }
  EXPECT_EQ(row0[0].colour, 4);
  EXPECT_EQ(row2[0].colour, 5);
}

TEST(Startup, UnknownPrefixIsReportedAndItsScriptMovesTheStoreAsItIs) {
  for (const std::string name : {"xx-lift", "ST-lift", "s"}) {
    Started st;
    st.dir.write("datah/start.txt", startFile("st-grid", name, name));
    st.dir.write("datah/" + name + ".txt",
                 "TRAN,ZTRANSFORMATIONS:,1,100,9999,0,TRAN,STOP\r\n");
    st.start();
    auto& p = *st.p;
    ASSERT_EQ(p.report.messages().size(), 2u) << name;
    EXPECT_NE(p.report.messages()[0].find("\"" + name + "\""), std::string::npos) << name;
    // The first group is painted three times, the later two with its point 1 raised.
    const Lines groups(st.rec.lines.begin() + 1010, st.rec.lines.end());
    const std::vector<std::pair<long, int>> expected = {{3, 6}};
    EXPECT_EQ(colourRuns(groups), expected) << name;
    EXPECT_NE(groups[2].y1, groups[0].y1) << name;
    EXPECT_EQ(p.scene.zorig[1], 100) << name;
    EXPECT_EQ(p.scene.xorig[2], 500) << name;
    EXPECT_EQ(p.scene.segmode, 1) << name;
    EXPECT_EQ(p.scene.viewmode, 2) << name;
  }
}

TEST(Startup, MissingOrBrokenFilesAreReportedByName) {
  struct Case {
    const char* what;
    const char* file;       // removed or replaced
    const char* contents;   // nullptr: removed
    const char* named;      // the report names it
    std::size_t groupLines; // lines drawn after the background
  } cases[] = {
      {"start configuration missing", "datah/start.txt", nullptr, "start.txt", 0},
      {"start configuration without a keyword", "datah/start.txt",
       "\"DEFAULTVIEW:\",1,2,3,4,5,6,7,8,9\r\n\"HighZ(full)\",1,2,3,4,5,6,7,8,9\r\n", "start.txt",
       0},
      {"first group missing", "datah/st-grid.txt", nullptr, "st-grid", 60},
      {"second group broken", "datah/ax-markers.txt", "WIRECOLORS:,1,2\r\n", "ax-markers", 38},
  };
  for (const auto& c : cases) {
    Started st;
    if (c.contents) {
      st.dir.write(c.file, c.contents);
    } else {
      std::filesystem::remove(st.dir.path(c.file));
    }
    st.start();
    auto& p = *st.p;
    ASSERT_EQ(p.report.messages().size(), 1u) << c.what;
    EXPECT_NE(p.report.messages()[0].find(c.named), std::string::npos) << c.what;
    const bool started = c.groupLines > 0;
    EXPECT_EQ(st.rec.lines.size(), started ? 1010 + c.groupLines : 0u) << c.what;
    if (started) {
      // The first group painted gets the view set-up, once.
      EXPECT_DOUBLE_EQ(p.view.mag, 0.56) << c.what;
      EXPECT_EQ(p.scene.viewmode, 2) << c.what;
    } else {
      EXPECT_EQ(p.view.mag, 0) << c.what;
      EXPECT_EQ(p.scene.viewmode, 0) << c.what;
    }
  }
}

TEST(Startup, DisplayMarkersAfterAFailedStartSaysSoOnce) {
  Started st;
  std::filesystem::remove(st.dir.path("datah/start.txt"));
  st.start();
  auto& p = *st.p;
  ASSERT_EQ(p.report.messages().size(), 1u);
  gp::groupbtn_Click(p);
  ASSERT_EQ(p.report.messages().size(), 2u);
  EXPECT_NE(p.report.messages()[1].find("start configuration was not read"), std::string::npos);
  EXPECT_TRUE(st.rec.lines.empty());
}

TEST(Startup, MissingPaletteIsReportedAndTheGroupsStillDraw) {
  Started st;
  std::filesystem::remove(st.dir.path("pals/main.pal"));
  st.start();
  auto& p = *st.p;
  ASSERT_EQ(p.report.messages().size(), 3u);  // once before each group's paint
  EXPECT_NE(p.report.messages()[0].find("pals/main.pal"), std::string::npos);
  EXPECT_EQ(st.rec.lines.size(), 1010u + 62u);
  EXPECT_EQ(st.rec.lines.back().colour, 0);  // unset palette entries draw black
}

TEST(Startup, DisplayCubeWithoutItsFileIsReported) {
  Started st;
  st.start();
  auto& p = *st.p;
  st.rec.lines.clear();
  p.scene.segmode = 1;
  gp::displaycubebtn_Click(p);
  ASSERT_EQ(p.report.messages().size(), 1u);
  EXPECT_NE(p.report.messages()[0].find("az-cube.txt"), std::string::npos);
  EXPECT_TRUE(st.rec.lines.empty());
  EXPECT_EQ(p.scene.segmode, 1);
  EXPECT_EQ(p.scene.xorig[1], -300);  // the store still holds the last start group
}

TEST(Startup, AStartGroupScriptThatFailsIsReportedAndTheGroupIsStillPainted) {
  // The same rule as for a placed element: the script stops where it fails, the points it
  // moved stay moved, and the group is closed and painted.
  struct Case {
    const char* what;
    const char* group;         // the third start group
    std::string contents;
    double x1;                 // point 1 after the script
    std::vector<std::pair<long, int>> runs;
  };
  const Case cases[] = {
      {"element group, file ends before STOP", "st-bad",
       elementGroup("TRAN,TRANSLATE:,1,4,7,0,0,9999,0,0,0,0"), -493, {{3, 2}, {4, 24}, {3, 2}}},
      // The second range moves the points up to slot 10000, then stops at 10001.
      {"element group, range past the point slots", "st-bad",
       elementGroup("TRAN,TRANSLATE:,1,4,7,0,0,9999,0,0,0,0,TRAN,TRANSLATE:,1,10001,7,0,0,"
                    "9999,0,0,0,0,TRAN,STOP"),
       -486, {{3, 2}, {4, 24}, {3, 2}}},
      {"cube rows, field that is no number", "az-bad",
       cubeGroup(0, "0,0,0,8,8,8,50,2,0,9",
                 "TRAN,TRANSLATE:,1,30,-300,0,0,9999,0,0,0,0,TRAN,TRANSLATE:,1,30,abc,0,0,9999,"
                 "0,0,0,0,TRAN,STOP"),
       -300, {{3, 2}, {4, 60}}},
      // 30 units for the range, then empty wrap blocks until the work bound stops the script
      // before the record that would have moved point 1 again.
      {"cube rows, script past its work bound", "az-bad",
       cubeGroup(0, "0,0,0,8,8,8,50,2,0,9",
                 "TRAN,TRANSLATE:,1,30,-300,0,0,9999,0,0,0,0,TRAN,XWRAP:,1,0,0,29999970,0,0,"
                 "1,30,0,1,0,1000,9999,0,0,0,0,0,TRAN,STOP"),
       -300, {{3, 2}, {4, 60}}},
  };
  for (const Case& c : cases) {
    Started st;
    st.dir.write("datah/start.txt", startFile("st-grid", "ax-markers", c.group));
    st.dir.write(std::string("datah/") + c.group + ".txt", c.contents);
    st.start();
    auto& p = *st.p;
    ASSERT_EQ(p.report.messages().size(), 1u) << c.what;
    EXPECT_NE(p.report.messages()[0].find("script"), std::string::npos) << c.what;
    EXPECT_EQ(p.scene.xorig[1], c.x1) << c.what;
    const Lines groups(st.rec.lines.begin() + 1010, st.rec.lines.end());
    EXPECT_EQ(colourRuns(groups), c.runs) << c.what;
    EXPECT_FALSE(p.file1.isOpen()) << c.what;
    EXPECT_EQ(p.scene.loadmode, 0) << c.what;
    EXPECT_EQ(p.scene.viewmode, 2) << c.what;
  }
}
