// Reference pictures: the drawing area after the main jobs of the program, compared with
// checksums recorded once (tests/reference_pictures.txt). A picture that differs is written
// beside the test output as reference-<name>.bmp, with its checksum, to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "filereader_fixture.h"
#include "layout/families.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "session.h"
#include "toolscript.h"

namespace {

// FNV-1a over the size and the pixels.
std::string checksum(const gp::Framebuffer& f) {
  // Each 32-bit value goes in as four bytes, lowest first, each XORed in and then multiplied by
  // the prime. Width and height come first, so a 2 x 3 and a 3 x 2 picture with the same six
  // pixels get different sums.
  std::uint64_t h = 1469598103934665603ULL;
  auto add = [&h](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
      h ^= (v >> (8 * k)) & 0xff;
      h *= 1099511628211ULL;
    }
  };
  add(static_cast<std::uint32_t>(f.width()));
  add(static_cast<std::uint32_t>(f.height()));
  for (gp::Colour c : gptest::colours(f)) add(static_cast<std::uint32_t>(c));
  // Sixteen hex digits plus the terminator; the zero padding keeps every sum sixteen characters
  // long, since it is compared with the recorded text as a whole.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Reads the list again on each call. Blank lines and lines starting with # are skipped, a line
// without two words is ignored, and a name listed twice keeps its last sum. If the file cannot be
// opened the map is empty and every picture fails as none recorded.
std::map<std::string, std::string> recorded() {
  std::map<std::string, std::string> sums;
  std::ifstream in(std::filesystem::path(GP_SOURCE_DIR) / "tests" / "reference_pictures.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, sum;
    if (words >> name >> sum) sums[name] = sum;
  }
  return sums;
}

// Passes only when the name is recorded with the same sum. Otherwise the picture is written to the
// working folder and the test is marked failed without stopping; the message gives a name and sum
// pair ready to record, or why the write failed.
void expectReference(const std::string& name, const gp::Framebuffer& picture) {
  const std::string sum = checksum(picture);
  const auto sums = recorded();
  const auto it = sums.find(name);
  if (it != sums.end() && it->second == sum) return;
  const auto file = std::filesystem::current_path() / ("reference-" + name + ".bmp");
  const gp::Outcome written = gp::writeBmp(file, picture);
  ADD_FAILURE() << "picture " << name << " differs from its reference: " << name << " " << sum
                << (it == sums.end() ? " (none recorded)" : " (recorded " + it->second + ")")
                << "; written to " << (written.ok() ? file.string() : written.why());
}

// Clicks a control as a user does, whatever window shows it.
void click(gp::forms::Control& c) { gp::forms::runClick(c); }

// The ASSERT returns only from this helper, so the calling step carries on after a name that is
// not found.
void clickByName(gp::forms::Window& w, const std::string& name) {
  gp::forms::Control* c = w.find(name);
  ASSERT_NE(c, nullptr) << name;
  click(*c);
}

struct Started {
  gptest::Session s;
  gp::Tarvel& t() { return s.t(); }
  const gp::Framebuffer& picture() { return s.t().viewport.image; }
  // One click of the toggle is expected to reach the asked mode; the assertion fails if it does
  // not.
  void drawMode(const std::string& mode) {
    if (t().wiresolid.text != mode) click(t().wiresolidbtn);
    ASSERT_EQ(t().wiresolid.text, mode);
  }
  void recordMode(const std::string& mode) {
    if (t().writefilebox.text != mode) click(t().writefilebtn);
    ASSERT_EQ(t().writefilebox.text, mode);
  }
};

// Every placement button of floor 1, the panel variant changing from family to family.
void placeFullFloor(Started& st) {
  gp::Program& p = *st.s.p;
  click(st.t().postbeambtn);
  // postbeambtn shows the girder layout window; every girder placement button is then clicked.
  for (const gp::PlacementButton& b : gp::placementButtons(gp::LayoutKind::Girder)) {
    clickByName(p.layoutgirder(), b.name);
  }
  const std::map<std::string_view, gp::forms::Button*> variants{
      {"pan270", &st.t().orange1btn},
      {"pan90", &st.t().yellow2btn},
      {"pan0", &st.t().door2btn},
      {"pan180", &st.t().door4btn}};
  std::string_view family;
  // A variant button is clicked whenever the family differs from the previous button's family; at
  // throws for a prefix missing from the map, which ends the test as a failure.
  for (const gp::PlacementButton& b : gp::placementButtons(gp::LayoutKind::Panels)) {
    if (b.family->prefix != family) {
      family = b.family->prefix;
      click(*variants.at(family));
    }
    clickByName(p.layoutpanels(), b.name);
  }
}

// A small house of floor 1 in the middle bay: four posts, the beams between them, four walls
// and the roof.
void placeHouse(Started& st) {
  gp::Program& p = *st.s.p;
  click(st.t().postbeambtn);
  // Girders first, then the panels, each pair after the variant button it is placed with, and the
  // roof last.
  for (const char* name : {"postx384y592", "postx576y592", "postx384y784", "postx576y784",
                           "beamx384y592", "beamx576y592", "vbeamx400y592", "vbeamx400y784"}) {
    clickByName(p.layoutgirder(), name);
  }
  click(st.t().orange2btn);
  for (const char* name : {"pan0x384y576", "pan180x592y592"}) clickByName(p.layoutpanels(), name);
  click(st.t().door2btn);
  for (const char* name : {"pan270x384y784", "pan90x400y576"}) clickByName(p.layoutpanels(), name);
  click(st.t().roofbtn);
  clickByName(p.layoutroof(), "roofx384y576");
}

// The design file `name` with `count` records taken in turn from the lines of `from`.
void cycledDesign(const gptest::WorkDir& dir, const std::string& from, const std::string& name,
                  int count) {
  std::istringstream in(dir.read("designs/" + from));
  std::vector<std::string> lines;
  // getline drops the line ends, so each is put back, and the last line gets one even if the file
  // lacked it.
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  ASSERT_FALSE(lines.empty());
  std::string out;
  for (int i = 0; i < count; ++i) out += lines[static_cast<std::size_t>(i) % lines.size()];
  dir.write("designs/" + name, out);
}

}  // namespace

TEST(ReferencePictures, StartUpAViewStepAndACapture) {
  Started st;
  expectReference("start-up", st.picture());
  click(st.t().vertperpplusbtn);
  expectReference("view-step", st.picture());
  // Places the house, then captures through the script commands; the saved file is read back and
  // compared like the drawing area.
  placeHouse(st);
  auto r = st.s.run("click tarvel.screencapbtn\ntype tarvel.capbox ref.bmp\n"
                    "click tarvel.screencapenter\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const gp::BmpResult capture = gp::readBmp(st.s.dir.path("bmps/ref.bmp"));
  ASSERT_TRUE(capture.image) << capture.error;
  expectReference("capture", *capture.image);
  // The text written beside the capture is compared exactly, Windows line end included.
  EXPECT_EQ(st.s.dir.read("bmps/ref.txt"),
            "\"1850\",\"-1850\",\"930\",\"0.1\",\"0.1\",\"280\",\"0.056\",\"170\",\"-270\"\r\n");
}

TEST(ReferencePictures, AHousePlacedByClicksInBothModes) {
  for (const char* mode : {"solid", "wireframe"}) {
    // Each pass gets a fresh session, and both settings are set explicitly, so the picture does
    // not depend on the session's starting modes.
    Started st;
    st.recordMode("off");
    st.drawMode(mode);
    placeHouse(st);
    expectReference(std::string("house-") + mode, st.picture());
  }
}

TEST(ReferencePictures, AFullFloorRedrawnSolidThroughEachSolidReader) {
  Started st;
  st.drawMode("wireframe");
  placeFullFloor(st);
  // Placing must report nothing, so the redraws below start from a complete floor.
  ASSERT_TRUE(st.s.p->report.messages().empty());
  gp::Program& p = *st.s.p;
  // Both redraws follow a click of fillscreen; the pair reader takes both files at once, then the
  // single reader takes them one at a time.
  click(st.t().fillscreen);
  frtest::solidPair(p, "girders1.txt", "panels1.txt");
  expectReference("floor-solid-pair", st.picture());
  click(st.t().fillscreen);
  frtest::solidSingle(p, "girders1.txt");
  frtest::solidSingle(p, "panels1.txt");
  expectReference("floor-solid-single", st.picture());
  EXPECT_TRUE(p.report.messages().empty());
}

TEST(ReferencePictures, TwoThousandRecordsRedrawnSolid) {
  Started st;
  st.drawMode("wireframe");
  placeFullFloor(st);
  gp::Program& p = *st.s.p;
  // Two files of 1000 records each, cycled from the floor files just written, give the 2000
  // records of the test's name.
  cycledDesign(st.s.dir, "girders1.txt", "girders2.txt", 1000);
  cycledDesign(st.s.dir, "panels1.txt", "panels2.txt", 1000);
  click(st.t().fillscreen);
  frtest::solidPair(p, "girders2.txt", "panels2.txt");
  expectReference("records-2000", st.picture());
  EXPECT_TRUE(p.report.messages().empty());
}

TEST(ReferencePictures, TheToolsPaintersReadersAndFills) {
  // Each step acts on what the steps before it left; the picture is taken after each.
  const struct {
    const char* name;
    const char* script;
  } steps[] = {
      {"markers-and-cube", "click tarvel.groupbtn\nclick tarvel.displaycubebtn\n"},
      {"older-cubes", "type toolbox.elementfilebox old-tower.txt\nclick toolbox.cubebas4\n"},
      {"curves-x", "type toolbox.elementfilebox curv-bend.txt\nclick toolbox.curvxbas\n"},
      {"curves-y", "type toolbox.elementfilebox curv-vault.txt\nclick toolbox.curvybas\n"},
      {"curves-z", "type toolbox.elementfilebox curv-ring.txt\nclick toolbox.curvzbas\n"},
      {"paint-farthest",
       "click tarvel.fillscreen\nclick tarvel.wiresolidbtn\nclick tarvel.door4btn\n"
       "click layoutpanels.pan180x784y1168\nclick toolbox.openpaintbox2\n"
       "type toolbox.paintclassa 6\ntype toolbox.paintclassb 4\nclick toolbox.enterpaintbox\n"},
      {"paint-mean",
       "click layoutpanels.pan0x384y576\nclick toolbox.openpaintbox3\n"
       "type toolbox.paintclassa 6\ntype toolbox.paintclassb 4\nclick toolbox.enterpaintbox\n"},
      {"hidden-lines", "click toolbox.hidlinemean\nclick layoutpanels.pan90x400y576\n"
                       "click toolbox.hidlinemax\n"},
      {"fills",
       "click tarvel.orange1btn\nclick layoutpanels.pan0x192y384\nclick toolbox.openfillbox2\n"
       "type toolbox.fillfacebox 1\ntype toolbox.fillcolbox 100\nclick toolbox.enterfillbox\n"
       "click toolbox.runcmacro\n"},
      {"draw-tools",
       "click tarvel.roofbtn\nclick layoutroof.roofx0y0\n"
       "click toolbox.openquadbox\ntype toolbox.quadp1 1\ntype toolbox.quadp2 2\n"
       "type toolbox.quadp3 3\ntype toolbox.quadp4 4\ntype toolbox.quadn 12\n"
       "type toolbox.quadcol 20\nclick toolbox.enterquadbox\n"
       "click toolbox.openshadebox\ntype toolbox.shadep1 5\ntype toolbox.shadep2 6\n"
       "type toolbox.shadep3 8\ntype toolbox.shadep4 7\ntype toolbox.shaden 10\n"
       "type toolbox.shadecol 100\nclick toolbox.entershadebox\n"},
  };
  // One session carries through all steps, so each picture shows the effect of every step before
  // it; a failing script status stops the test at that step.
  gptest::Session s({.tools = true});
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    auto r = s.run(gptest::choosingToolGroups(step.script));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    expectReference(step.name, s.t().viewport.image);
  }
}
