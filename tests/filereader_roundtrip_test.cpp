// A design built in the layout windows and redrawn from its files: every reader draws what
// was built, wire in file order, solid farthest first.
#include <gtest/gtest.h>

#include "filereader_fixture.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "render/render.h"

namespace {

using frtest::click;
using frtest::pick;

// One layout click: the main-window button that opens the window (for panels: the variant),
// the cut, and the placement button.
struct Build {
  const char* opener;
  const char* cut;  // panels only
  const char* button;
};

// Floor 1, girders then panels, in click order. Their plan distances from the eye plus the
// focal point of the start view, (1850, -1850), squared: 6816584, 6447944, 7051976, 6378440;
// 7089320, 4671592, 6024808, 8215208.
const Build kFloor1[] = {
    {"postbeambtn", nullptr, "postx0y16"},
    {"postbeambtn", nullptr, "postx192y208"},
    {"postbeambtn", nullptr, "beamx0y16"},
    {"postbeambtn", nullptr, "vbeamx16y16"},
    {"orange1btn", "Full panel", "pan270x0y208"},
    {"door2btn", "snip left side", "pan90x592y0"},
    {"yellow1btn", "snip both sides", "pan0x192y192"},
    {"door4btn", "Full panel", "pan180x784y1168"},
};
// The same, farthest first.
const int kFloor1Solid[] = {7, 4, 2, 0, 1, 3, 6, 5};

// Floor 2 roofs; squared distances 6613832, 8034632, 6318920.
const Build kFloor2[] = {
    {"roofbtn", nullptr, "roofx0y0"},
    {"roofbtn", nullptr, "roofx768y1152"},
    {"roofbtn", nullptr, "roofx192y192"},
};
const int kFloor2Solid[] = {1, 0, 2};

void place(gp::Program& p, const Build& b) {
  gp::Tarvel& w = p.tarvel();
  click(*w.find(b.opener));
  gp::forms::Window* layout = std::string(b.opener) == "postbeambtn" ? static_cast<gp::forms::Window*>(&p.layoutgirder())
                              : std::string(b.opener) == "roofbtn"   ? static_cast<gp::forms::Window*>(&p.layoutroof())
                                                                      : static_cast<gp::forms::Window*>(&p.layoutpanels());
  if (b.cut) {
    gp::forms::ComboBox& snipper = p.layoutpanels().panelsnipper;
    ASSERT_TRUE(snipper.select(b.cut));
    snipper.onClick();
  }
  gp::forms::Control* button = layout->find(b.button);
  ASSERT_NE(button, nullptr) << b.button;
  click(*button);
}

// Builds `builds` (in the order `order` gives, or as listed) on `floor` and returns the lines.
std::vector<gp::RecordingCanvas::Line> build(gp::Program& p, const char* floor, bool solid,
                                             bool record, const Build* builds, std::size_t n,
                                             const int* order = nullptr) {
  gp::Tarvel& w = p.tarvel();
  w.floor.text = floor;
  w.wiresolid.text = solid ? "solid" : "wireframe";
  w.writefilebox.text = record ? "on" : "off";
  gp::RecordingCanvas tap;
  w.viewport.setTap(&tap);
  for (std::size_t i = 0; i < n; ++i) place(p, builds[order ? order[i] : i]);
  w.viewport.setTap(nullptr);
  EXPECT_TRUE(p.report.messages().empty());
  return tap.lines;
}

class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    auto builder = frtest::readyProgram(dir);
    ASSERT_TRUE(builder->report.messages().empty());
    wireFloor1 = build(*builder, "1", false, true, kFloor1, std::size(kFloor1));
    wireFloor2 = build(*builder, "2", false, true, kFloor2, std::size(kFloor2));
    ASSERT_TRUE(dir.exists("designs/girders1.txt"));
    ASSERT_TRUE(dir.exists("designs/panels1.txt"));
    ASSERT_TRUE(dir.exists("designs/roofs2.txt"));
  }

  // The lines a reader run draws in a freshly started program.
  template <class Run>
  std::vector<gp::RecordingCanvas::Line> read(Run run) {
    auto p = frtest::readyProgram(dir);
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    run(*p);
    p->tarvel().viewport.setTap(nullptr);
    EXPECT_TRUE(p->report.messages().empty());
    return tap.lines;
  }

  gptest::WorkDir dir;
  std::vector<gp::RecordingCanvas::Line> wireFloor1, wireFloor2;
};

TEST_F(RoundTrip, WireReadersDrawWhatWasBuiltInFileOrder) {
  ASSERT_FALSE(wireFloor1.empty());
  EXPECT_TRUE(frtest::sameLines(read([](gp::Program& p) {
                                  frtest::wirePair(p, "girders1.txt", "panels1.txt");
                                }),
                                wireFloor1));
  EXPECT_TRUE(frtest::sameLines(read([](gp::Program& p) {
                                  frtest::wireSingle(p, "roofs2.txt");
                                }),
                                wireFloor2));
}

TEST_F(RoundTrip, SolidReadersDrawWhatWasBuiltFarthestFirst) {
  // Built again in draw order, each floor in a program of its own (the 2-door panel placed
  // last on floor 1 would set the hatch density of the roofs).
  auto solidFloor1 = build(*frtest::readyProgram(dir), "1", true, false, kFloor1, std::size(kFloor1), kFloor1Solid);
  auto solidFloor2 = build(*frtest::readyProgram(dir), "2", true, false, kFloor2, std::size(kFloor2), kFloor2Solid);
  // The solid painting draws far more than the wireframe.
  ASSERT_GT(solidFloor1.size(), 10 * wireFloor1.size());
  EXPECT_TRUE(frtest::sameLines(read([](gp::Program& p) {
                                  frtest::solidPair(p, "girders1.txt", "panels1.txt");
                                }),
                                solidFloor1));
  EXPECT_TRUE(frtest::sameLines(read([](gp::Program& p) {
                                  frtest::solidSingle(p, "roofs2.txt");
                                }),
                                solidFloor2));
}

TEST_F(RoundTrip, AnEmptyRunThenAViewStepDrawsAsWithoutTheRun) {
  dir.write("designs/empty1.txt", "");
  dir.write("designs/empty2.txt", "");
  std::vector<gp::Framebuffer> pictures;
  for (bool withRun : {false, true}) {
    auto p = frtest::readyProgram(dir);
    gp::Tarvel& w = p->tarvel();
    w.writefilebox.text = "off";
    place(*p, kFloor1[0]);
    if (withRun) {
      click(w.autosolidbtn);
      pick(w.autofile3, "empty1.txt");
      pick(w.autofile4, "empty2.txt");
      click(w.autosolidsingle);
      pick(w.autofile5, "empty1.txt");
    }
    click(w.vertperpplusbtn);
    EXPECT_TRUE(p->report.messages().empty());
    pictures.push_back(w.viewport.image);
  }
  EXPECT_EQ(pictures[0].pixels(), pictures[1].pixels());
}

}  // namespace
