/*
 * Tests the scene store and the functions around it. clearscene must zero fixed slot ranges, and
 * linegroups derives line ranges and restores the eye. The tests also cover the write tracking of
 * Slots rows, packed palette colours, the mode switches, and SlotBlock, which carves rows from one
 * block and hands its memory back through spares. expectTracked checks that each nonzero slot lies
 * inside the range its row counts as in use. It runs after start-up and after each step of a
 * scripted session, because clears and face scans stop at that range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/painter.h"
#include "platform/pages.h"
#include "scene/scene.h"
#include "state/store.h"
#include "session.h"
#include "testutil.h"
#include "toolscript.h"

namespace {

using Slots = gp::SceneStore::Slots;

// One cell to seed with 42, named by a pointer to a store row, and whether clearscene must zero
// it.
struct ClearCase {
  const char* field;
  Slots gp::SceneStore::*array;
  int slot;
  bool cleared;
};

// The cases mark the edges. Point and face rows clear slots 1 to 7000 and cubecol slots 1 to 700.
// Slot 0 and the clip, screen and line rows are kept, and so is yw 8001.
TEST(Clearscene, ClearsExactlyItsRanges) {
  const std::vector<ClearCase> cases = {
      {"xw", &gp::SceneStore::xw, 1, true},
      {"zorig", &gp::SceneStore::zorig, 7000, true},
      {"xorig above 7000", &gp::SceneStore::xorig, 7001, false},
      {"yw up point", &gp::SceneStore::yw, 8001, false},
      {"facea", &gp::SceneStore::facea, 7000, true},
      {"faced", &gp::SceneStore::faced, 1, true},
      {"facecol", &gp::SceneStore::facecol, 4001, true},
      {"framing2", &gp::SceneStore::framing2, 3, true},
      {"faceside", &gp::SceneStore::faceside, 3, true},
      {"faceturn", &gp::SceneStore::faceturn, 6000, true},
      {"facekind", &gp::SceneStore::facekind, 7001, false},
      {"cubeturn", &gp::SceneStore::cubeturn, 7000, true},
      {"cubecol 700", &gp::SceneStore::cubecol, 700, true},
      {"cubecol 701", &gp::SceneStore::cubecol, 701, false},
      {"slot 0", &gp::SceneStore::xw, 0, false},
      {"clip anchor", &gp::SceneStore::xc, 5, false},
      {"screen position", &gp::SceneStore::sy, 5, false},
      {"line start", &gp::SceneStore::linestart, 5, false},
      {"line end", &gp::SceneStore::lineend, 20000, false},
  };
  gp::Program p;
  // Seeds every listed cell before the single clear.
  for (const auto& c : cases) (p.scene.*c.array)[c.slot] = 42;
  p.scene.grpn[10] = 5;
  p.scene.grpcol[3] = 9;
  p.scene.grpfirst[2] = 7;
  p.scene.nseg3 = 20;
  p.scene.nsingle = 4;
  p.scene.palr[5] = 200;
  p.scene.bgg = 30;
  gp::clearscene(p.engine());
  for (const auto& c : cases) {
    EXPECT_EQ((p.scene.*c.array)[c.slot], c.cleared ? 0 : 42) << c.field << " " << c.slot;
  }
  // grpn, nseg3 and nsingle are cleared, while group colours, group first lines, the palette and
  // bgg must survive.
  EXPECT_EQ(p.scene.grpn[10], 0);
  EXPECT_EQ(p.scene.nseg3, 0);
  EXPECT_EQ(p.scene.nsingle, 0);
  EXPECT_EQ(p.scene.grpcol[3], 9);
  EXPECT_EQ(p.scene.grpfirst[2], 7);
  EXPECT_EQ(p.scene.palr[5], 200);
  EXPECT_EQ(p.scene.bgg, 30);
}

// Line counts for groups 1 onward, and the first and last line expected for one group.
struct GroupCase {
  std::vector<double> counts;  // groups 1.. in order
  int group;
  double first, last;
};

// A group starts one past the lines of all groups before it and ends count - 1 later. For counts
// 40,3, group 2 runs from 41 to 43. An empty group ends one below its start: counts 10,0,5 give
// group 2 the range 11 to 10, and group 3 then starts at 11.
TEST(Linegroups, FirstAndLastLineFromCounts) {
  const std::vector<GroupCase> cases = {
      {{}, 1, 1, 0},               // all empty: first one above last
      {{}, 10, 1, 0},
      {{40, 3}, 2, 41, 43},        // count 3 after 40
      {{25, 15, 3}, 3, 41, 43},
      {{10, 0, 5}, 2, 11, 10},     // an empty group between two others
      {{10, 0, 5}, 3, 11, 15},
      {{4, 2}, 1, 1, 4},
      {{4, 2}, 2, 5, 6},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 7}, 10, 10, 16},
  };
  for (const auto& c : cases) {
    gp::Program p;
    for (std::size_t g = 0; g < c.counts.size(); ++g) p.scene.grpn[g + 1] = c.counts[g];
    gp::linegroups(p.engine());
    EXPECT_EQ(p.scene.grpfirst[c.group], c.first) << "group " << c.group;
    EXPECT_EQ(p.scene.grplast[c.group], c.last) << "group " << c.group;
  }
}

// The view mode decides the path. Mode 0 multiplies mag 0.5 by ten and keeps perpx 5, while modes
// 1 and 2 keep mag and copy perpx back from perpxsave 100. Every mode clears afterload and leaves
// upready set.
TEST(Linegroups, RestoresTheSavedEyeOnlyAfterTheFirstStartGroup) {
  struct Case {
    double viewmode;
    bool loadPaint;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    gp::Program p;
    p.scene.viewmode = c.viewmode;
    p.view.relflag = 1;
    p.view.perpx = 5;
    p.view.perpxsave = 100;
    p.view.perpysave = -100;
    p.view.perpzsave = 50;
    p.view.mag = 0.5;
    p.view.upready = 1;
    gp::linegroups(p.engine());
    // A load paint keeps the held magnification; a set-up paint multiplies it by ten.
    EXPECT_EQ(p.view.mag, c.loadPaint ? 0.5 : 5) << c.viewmode;
    EXPECT_EQ(p.view.perpx, c.loadPaint ? 100 : 5) << c.viewmode;
    EXPECT_EQ(p.view.afterload, 0);
    EXPECT_EQ(p.view.upready, 1);
  }
}

// For row(20, 10), highestInUse(n) gives the highest written slot at or below n. After writes to
// slots 0, 3, 4 and 15 it gives 4 for n=10, 3 for n=3 and 15 for n=19. After clear, n=10 gives 0
// even though slot 0 still holds 1.
TEST(Slots, ClearsAndCountsOnlyWhatWasWritten) {
  gp::Slots row(20, 10);  // a clear empties slots 1..10
  EXPECT_EQ(row.highestInUse(19), 0u);
  row[0] = 1;
  row[4] = 2;
  row[3] = 3;
  row[15] = 4;
  const gp::Slots& read = row;
  EXPECT_EQ(read[17], 0);  // reading counts as no write
  EXPECT_EQ(row.highestInUse(10), 4u);
  EXPECT_EQ(row.highestInUse(3), 3u);
  EXPECT_EQ(row.highestInUse(19), 15u);
  const gp::Slots copy = row;
  EXPECT_TRUE(copy == row);
  EXPECT_EQ(std::vector<double>(copy), (std::vector<double>{1, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                                                            0, 0, 4, 0, 0, 0, 0}));
  row.clear();
  EXPECT_EQ(std::vector<double>(row), (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 4, 0, 0, 0, 0}));
  EXPECT_EQ(row.highestInUse(10), 0u);
  EXPECT_EQ(row.highestInUse(19), 15u);
  EXPECT_FALSE(copy == row);
  // A copy taken into a row that held more keeps nothing of what it held.
  gp::Slots other(20, 10);
  other[9] = 7;
  other = row;
  EXPECT_TRUE(other == row);
  // Assigning a plain vector counts every slot as written.
  other = std::vector<double>(20, 5);
  EXPECT_EQ(other.highestInUse(10), 10u);
  other.clear();
  EXPECT_EQ(std::vector<double>(other),
            (std::vector<double>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
}

// Every row of the store: a slot that holds a value lies within the slots in use, so that
// the clears and the face scans that stop there miss nothing.
void expectTracked(const gp::SceneStore& s, const std::string& after) {
  using Row = gp::Slots gp::SceneStore::*;
  // Every row of the store, each with the name used in failure output.
  const std::pair<const char*, Row> rows[] = {
      {"xorig", &gp::SceneStore::xorig},   {"yorig", &gp::SceneStore::yorig},
      {"zorig", &gp::SceneStore::zorig},   {"xw", &gp::SceneStore::xw},
      {"yw", &gp::SceneStore::yw},         {"zw", &gp::SceneStore::zw},
      {"xc", &gp::SceneStore::xc},         {"yc", &gp::SceneStore::yc},
      {"zc", &gp::SceneStore::zc},         {"rx", &gp::SceneStore::rx},
      {"ry", &gp::SceneStore::ry},         {"rz", &gp::SceneStore::rz},
      {"rdist", &gp::SceneStore::rdist},   {"rcos", &gp::SceneStore::rcos},
      {"pv", &gp::SceneStore::pv},         {"ph", &gp::SceneStore::ph},
      {"sx", &gp::SceneStore::sx},         {"sy", &gp::SceneStore::sy},
      {"linestart", &gp::SceneStore::linestart}, {"lineend", &gp::SceneStore::lineend},
      {"facea", &gp::SceneStore::facea},   {"faceb", &gp::SceneStore::faceb},
      {"facec", &gp::SceneStore::facec},   {"faced", &gp::SceneStore::faced},
      {"facecol", &gp::SceneStore::facecol}, {"framing1", &gp::SceneStore::framing1},
      {"framing2", &gp::SceneStore::framing2}, {"facekind", &gp::SceneStore::facekind},
      {"faceturn", &gp::SceneStore::faceturn}, {"faceside", &gp::SceneStore::faceside},
      {"cubeturn", &gp::SceneStore::cubeturn}, {"cubecol", &gp::SceneStore::cubecol},
  };
  for (const auto& [name, row] : rows) {
    const gp::Slots& r = s.*row;
    for (std::size_t i = 0; i < r.size(); ++i) {
      // A nonzero slot i must be counted as written, which means highestInUse(i) equals i.
      if (r[i] != 0) {
        ASSERT_EQ(r.highestInUse(i), i) << name << "[" << i << "] = " << r[i] << " after " << after;
      }
    }
  }
  // Faces past the last one in use, up to the cleared range, must all be empty.
  for (int f = s.lastFaceInUse() + 1; f <= gp::kClearedSlots; ++f) {
    ASSERT_TRUE(gp::faceEmpty(s, f)) << "face " << f << " after " << after;
  }
}

// Drives the tool session through loads, wire and solid views, placements, paint and fill steps.
// Tracking is checked after start-up and after each step.
TEST(Slots, EveryReaderAndPainterWritesWhereTheStoreCountsIt) {
  gptest::Session s({.tools = true});
  expectTracked(s.p->scene, "start-up");
  const char* steps[] = {
      "click tarvel.groupbtn",
      "click tarvel.displaycubebtn",
      "type toolbox.elementfilebox old-tower.txt\nclick toolbox.cubebas4",
      "type toolbox.elementfilebox curv-bend.txt\nclick toolbox.curvxbas",
      "type toolbox.elementfilebox curv-vault.txt\nclick toolbox.curvybas",
      "type toolbox.elementfilebox curv-ring.txt\nclick toolbox.curvzbas",
      "click tarvel.wiresolidbtn\nclick tarvel.roofbtn\nclick layoutroof.roofx0y0",
      "click tarvel.postbeambtn\nclick layoutgirder.postx192y208",
      "click layoutgirder.beamx0y16\nclick layoutgirder.vbeamx16y16",
      "click tarvel.door4btn\nclick layoutpanels.pan180x784y1168",
      "click toolbox.openpaintbox2\ntype toolbox.paintclassa 6\ntype toolbox.paintclassb 4\n"
      "click toolbox.enterpaintbox",
      "click toolbox.hidlinemean",
      "click toolbox.openfillbox2\ntype toolbox.fillfacebox 1\ntype toolbox.fillcolbox 100\n"
      "click toolbox.enterfillbox\nclick toolbox.runcmacro",
      "click tarvel.vertperpplusbtn",
  };
  for (const char* step : steps) {
    auto r = s.run(gptest::choosingToolGroups(step));
    // A nonzero status fails the step, and err gives the session's reason.
    ASSERT_EQ(r.status, 0) << step << ": " << r.err;
    expectTracked(s.p->scene, step);
  }
}

// A colour packs r + 256 g + 65536 b, so blue 255 gives 16711680. Entries 0 to 256 are valid and
// read 0 here because they are unset. Anything outside that range gives -1. Fractional entries are
// rounded first, with 6.5 going to 6 and 7.4 to 7.
TEST(PaletteColour, ComponentsAndRange) {
  gp::SceneStore s;
  s.palr[5] = 0;
  s.palg[5] = 0;
  s.palb[5] = 255;
  s.palr[7] = 10;
  s.palg[7] = 20;
  s.palb[7] = 30;
  EXPECT_EQ(gp::paletteColour(s, 5), 16711680);
  EXPECT_EQ(gp::paletteColour(s, 7), 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(gp::paletteColour(s, 0), 0);
  EXPECT_EQ(gp::paletteColour(s, 256), 0);
  EXPECT_EQ(gp::paletteColour(s, 257), -1);
  EXPECT_EQ(gp::paletteColour(s, -1), -1);
  EXPECT_EQ(gp::paletteColour(s, 6.5), 0);  // a half goes to the even neighbour: entry 6
  EXPECT_EQ(gp::paletteColour(s, 7.4), gp::paletteColour(s, 7));
}

}  // namespace

// On a fresh program each switch sets exactly one of viewmode and imgshown, and the other stays 0.
TEST(Modes, EachSetsItsOneValue) {
  struct Case {
    void (*op)(gp::Engine&);
    double viewmode, imgshown;
  } cases[] = {{gp::modea1, 1, 0}, {gp::modea2, 2, 0}, {gp::modeb1, 0, 1}, {gp::modeb2, 0, 2}};
  for (const auto& c : cases) {
    gp::Program p;
    c.op(p.engine());
    EXPECT_EQ(p.scene.viewmode, c.viewmode);
    EXPECT_EQ(p.view.imgshown, c.imgshown);
  }
}

// The program is started inside runHandler with the shipped data copied in. placePost resets the
// placement before each post is placed through stbas. After modea1 the viewport stays as it was,
// and after modea2 it changes.
TEST(Modes, ModeA1SilencesLaterWirePaintsUntilModeA2) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  auto p = gptest::makeProgram(dir);
  gp::forms::runHandler(*p, [&] { p->start(); });
  auto placePost = [&] {
    p->place = {};
    p->place.elementfile = "st-post.txt";
    p->place.elementclass = 2;
    p->place.tiltangle = 90;
    p->place.gridx = 480;
    p->place.gridy = 672;
    return gp::stbas(p->engine());
  };
  const auto before = p->tarvel().viewport.image.pixels();
  gp::modea1(p->engine());
  ASSERT_TRUE(placePost());
  EXPECT_EQ(p->tarvel().viewport.image.pixels(), before);
  gp::modea2(p->engine());
  ASSERT_TRUE(placePost());
  EXPECT_NE(p->tarvel().viewport.image.pixels(), before);
}

// Rows carved from one block: zeros, apart from one another, a row with no room left a block
// of its own; a copied struct owns its rows and a moved one keeps its values.
TEST(SlotBlock, RowsAreApartAndCopiesOwnTheirRows) {
  // Room for three rows of 100 doubles, each row asking for 50 slots to clear.
  gp::SlotBlock block(gp::SlotBlock::roomFor(3, 100), nullptr, gp::pages::Source::Pages);
  std::vector<gp::Slots> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(block.row(100, 50));
  const double* first = rows[0].data();
  // 100 doubles round up to 104, a whole number of 8-double cache lines.
  EXPECT_EQ(rows[1].data(), first + 104);  // on the next whole cache line
  EXPECT_EQ(rows[2].data(), first + 208);
  // The fourth row finds no room in the block and gets storage of its own.
  EXPECT_TRUE(rows[3].data() < first || rows[3].data() >= first + 312);  // no room: its own
  for (auto& r : rows) {
    EXPECT_TRUE(std::all_of(r.begin(), r.end(), [](double v) { return v == 0; }));
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<double>(i + 1);
  }
  EXPECT_EQ(rows[1][0], 1);
  EXPECT_EQ(rows[0][99], 100);
  // A copied row owns fresh storage, so writing through the copy leaves the original at 1.
  gp::Slots copy = rows[1];
  copy[0] = -1;
  EXPECT_EQ(rows[1][0], 1);
  EXPECT_NE(copy.data(), rows[1].data());

  gp::SceneStore a;
  a.xw[5] = 1;
  a.lineend[20000] = 3;
  // Store copies are independent, a move keeps the values, and copy-assignment makes the stores
  // compare equal.
  gp::SceneStore b = a;
  b.xw[5] = 2;
  EXPECT_EQ(a.xw[5], 1);
  EXPECT_TRUE(b.lineend == a.lineend);
  gp::SceneStore c = std::move(b);
  EXPECT_EQ(c.xw[5], 2);
  c = a;
  EXPECT_TRUE(c == a);
}

// A program's blocks kept by spares that outlive it: the next program takes them zeroed again.
TEST(SlotBlock, AProgramMadeAgainTakesTheBlocksTheOneBeforeGaveBack) {
  // The spares outlive the first block. When that block goes out of scope, spares keeps its whole
  // room in bytes. The next block of the same room takes that memory back, zeroed, so the value 7
  // is gone and nothing is left kept.
  gp::pages::Spares spares;
  const double* rows = nullptr;
  {
    gp::SlotBlock block(gp::SlotBlock::roomFor(2, 5000), &spares, gp::pages::Source::Pages);
    gp::Slots row = block.row(5000, 10);
    rows = row.data();
    row[4999] = 7;
  }
  EXPECT_EQ(spares.kept(), gp::SlotBlock::roomFor(2, 5000) * sizeof(double));
  gp::SlotBlock again(gp::SlotBlock::roomFor(2, 5000), &spares, gp::pages::Source::Pages);
  gp::Slots row = again.row(5000, 10);
  EXPECT_EQ(row.data(), rows);
  EXPECT_EQ(row[4999], 0);
  EXPECT_EQ(spares.kept(), 0u);
}
