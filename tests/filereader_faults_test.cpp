// The reader's sound behaviour where a run could lose, mix up or overrun its records, or
// end without cleaning up.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include "filereader_fixture.h"

namespace {

using frtest::click;
using frtest::pick;
using frtest::Placed;
using frtest::rec;

// Builds n roof records laid on a grid of five columns by seven rows, 192 apart, repeating every
// 35 records; the numbers after "roof" run 1 to 35 and then start again. For example, i = 7 gives
// gx = 384 and gy = 192, so it is record 8 with 488 and 296 as its third and fourth arguments.
std::string roofs(int n, int firstGridX = 0) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    // Column i % 5 and row (i / 5) % 7. firstGridX only shifts the columns, so a second file can
    // sit beside the first without overlapping it.
    int gx = firstGridX + 192 * (i % 5), gy = 192 * ((i / 5) % 7);
    text += rec("roof", i % 35 + 1, gx + 104, gy + 104, 0, 0, 0, gx, gy, 4);
  }
  return text;
}

// Each file holds 1005 records, five more than a run takes from it. The counts below therefore
// show the limit, and show that the surplus is dropped rather than drawn, written or stored.
TEST(RunLimits, ASolidPairRunHoldsAThousandRecordsFromEachFile) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/roofs1.txt", roofs(1005));
  dir.write("designs/roofs2.txt", roofs(1005));
  auto p = frtest::readyProgram(dir);
  frtest::RunWatcher watch(*p, dir);
  frtest::solidPair(*p, "roofs1.txt", "roofs2.txt");
  // 1000 records from each of the two files, not 1005 from each.
  EXPECT_EQ(p->reader.tempcount, 2000);
  // One line per record in each temporary file. Both files therefore hold the same 2000 records,
  // and neither holds any of the ten surplus ones.
  EXPECT_EQ(std::count(watch.temp.begin(), watch.temp.end(), '\n'), 2000);
  EXPECT_EQ(std::count(watch.temp2.begin(), watch.temp2.end(), '\n'), 2000);
  // The strip set-up and one mark for every record placed.
  EXPECT_EQ(watch.flushes, 2001);
  // Dropping the surplus records leaves no message in the report.
  EXPECT_TRUE(p->report.messages().empty());
  // Every row in the draw order once.
  std::vector<double> order(p->reader.table.recdraworder.begin() + 1,
                            p->reader.table.recdraworder.begin() + 2001);
  // Slot 0 of the draw order is not used, so slots 1 to 2000 are copied out. Sorting them must
  // give exactly 1 to 2000, so each row appears once and none is missing or repeated.
  std::sort(order.begin(), order.end());
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i + 1);
}

// A girder+panel run whose first file was picked before another run of the program.
struct Interleave {
  // Label shown when an expectation fails.
  const char* what;
  // Chooses between the solid buttons and lists (autosolidbtn, autofile3, autofile4) and the wire
  // ones (autowirebtn, autofile1, autofile2).
  bool solid;
  // Runs something between the two picks.
  void (*between)(gp::Program& p);
};

void solidSingleOnOther(gp::Program& p) { frtest::solidSingle(p, "roofs3.txt"); }

void wirePairOnOthers(gp::Program& p) { frtest::wirePair(p, "roofs3.txt", "roofs3.txt"); }

void solidPairOnOthers(gp::Program& p) { frtest::solidPair(p, "roofs3.txt", "roofs3.txt"); }

// Starts a wire pair run and picks only its first file, so that run is left waiting for its second
// pick.
void wireFirstPickOnly(gp::Program& p) {
  click(p.tarvel().autowirebtn);
  pick(p.tarvel().autofile1, "roofs3.txt");
}

// Each case starts a pair run, runs something else on roofs3.txt, and then finishes the first run.
// The drawing and the record count must come from girders1.txt and panels1.txt alone.
TEST(PendingRuns, ARunBetweenTheTwoPicksLeavesTheFirstFileAlone) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) +
                                        rec("girder", 49, 8, 104, 42, 0, 0, 0, 16, 4));
  dir.write("designs/panels1.txt", rec("panel", 1, 8, 104, 1, 0, 270, 0, 208, 2));
  // Three roofs give the in-between runs something of their own to read and draw.
  dir.write("designs/roofs3.txt", roofs(3));
  const std::vector<Placed> fileOrder{{"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0},
                                      {"girder", "st-beam.txt", 3, 0, 0, 0, 16, 4, 0},
                                      {"panel", "st-panels-1or-full.txt", 1, 0, 270, 0, 208, 2, 0}};
  const Interleave cases[] = {
      {"wire, a solid single run between", false, solidSingleOnOther},
      {"wire, a solid pair run between", false, solidPairOnOthers},
      {"solid, a solid single run between", true, solidSingleOnOther},
      {"solid, a wire pair run between", true, wirePairOnOthers},
      {"solid, a wire first pick between", true, wireFirstPickOnly},
  };
  for (const Interleave& c : cases) {
    auto p = frtest::readyProgram(dir);
    frtest::eyeAt(*p, 5000, 5000);
    // Taken after eyeAt, so the reference drawing uses the same view as the run.
    const gp::ViewState view = p->view;
    gp::Tarvel& w = p->tarvel();
    click(c.solid ? w.autosolidbtn : w.autowirebtn);
    pick(c.solid ? w.autofile3 : w.autofile1, "girders1.txt");
    c.between(*p);
    // The tap is attached only around the second pick. Lines drawn by the in-between run are not
    // recorded.
    gp::RecordingCanvas tap;
    w.viewport.setTap(&tap);
    pick(c.solid ? w.autofile4 : w.autofile2, "panels1.txt");
    w.viewport.setTap(nullptr);
    std::vector<Placed> expected = fileOrder;
    if (c.solid) {
      // Farthest first: the post; the beam and the panel lie at equal distance, the lower
      // row first.
      expected[2].paneltype = 1;
    }
    EXPECT_TRUE(frtest::sameLines(
        tap.lines, frtest::referenceLines(dir, view, expected, c.solid, "girders1.txt", "panels1.txt")))
        << c.what;
    // Two girders and one panel. None of the three roofs read by the in-between run are counted.
    EXPECT_EQ(p->reader.tempcount, 3) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
    // The temporary file is gone once the run that was finished last is over.
    EXPECT_FALSE(dir.exists("nonuser/temp.txt")) << c.what;
  }
}

// Clicking the start button again and picking a different first file must discard girders1.txt.
// Only the beam from girders2.txt is then drawn.
TEST(PendingRuns, ANewFirstPickStartsTheRunOver) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4));
  dir.write("designs/girders2.txt", rec("girder", 49, 8, 104, 42, 0, 0, 0, 16, 4));
  // An empty second file means only the girders file contributes lines.
  dir.write("designs/panels1.txt", "");
  for (bool solid : {false, true}) {
    auto p = frtest::readyProgram(dir);
    const gp::ViewState view = p->view;
    gp::Tarvel& w = p->tarvel();
    gp::forms::Button& start = solid ? w.autosolidbtn : w.autowirebtn;
    gp::forms::FileList& first = solid ? w.autofile3 : w.autofile1;
    click(start);
    pick(first, "girders1.txt");
    // The second click comes while the first run still waits for its second pick.
    click(start);
    pick(first, "girders2.txt");
    gp::RecordingCanvas tap;
    w.viewport.setTap(&tap);
    pick(solid ? w.autofile4 : w.autofile2, "panels1.txt");
    EXPECT_TRUE(frtest::sameLines(
        tap.lines, frtest::referenceLines(dir, view, {{"girder", "st-beam.txt", 3, 0, 0, 0, 16, 4, 128}},
                                          solid, "girders2.txt", "panels1.txt")))
        << (solid ? "solid" : "wire");
  }
}

// A run over a design whose second record in draw order needs an element file that is gone.
struct WayOut {
  // Label shown when an expectation fails.
  const char* what;
  // Runs a whole pair or single run on the program it is given.
  void (*run)(gp::Program& p);
  // Whether the reference drawing is the solid or the wire one.
  bool solid;
};

void wirePairRun(gp::Program& p) { frtest::wirePair(p, "girders1.txt", "roofs1.txt"); }
void solidPairRun(gp::Program& p) { frtest::solidPair(p, "girders1.txt", "roofs1.txt"); }
void wireSingleRun(gp::Program& p) { frtest::wireSingle(p, "girders1.txt"); }
void solidSingleRun(gp::Program& p) { frtest::solidSingle(p, "girders1.txt"); }

// Each of the four run kinds meets a beam element file that is missing or unusable. The run must
// draw only the post before the beam, report once, remove its temporary files and hide the
// progress bar.
TEST(WaysOut, AMissingOrRefusedElementFileEndsTheRunReportedOnceAndCleanedUp) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  // File order and draw order (eye plus focal point at (5000, 5000)) alike: post, beam, post.
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) +
                                        rec("girder", 49, 392, 296, 42, 0, 0, 384, 208, 4) +
                                        rec("girder", 2, 968, 968, 41, 90, 0, 960, 976, 4));
  // An empty second file, so pair runs draw only the girders.
  dir.write("designs/roofs1.txt", "");
  const std::vector<Placed> whole{{"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0},
                                  {"girder", "st-beam.txt", 3, 0, 0, 384, 208, 4, 0},
                                  {"girder", "st-post.txt", 2, 90, 0, 960, 976, 4, 0}};
  const WayOut cases[] = {{"wire pair", wirePairRun, false},
                          {"solid pair", solidPairRun, true},
                          {"wire single", wireSingleRun, false},
                          {"solid single", solidSingleRun, true}};
  // The beam's element file: gone, or without most of its sections.
  for (const char* breakage : {"missing", "refused"}) {
    for (const WayOut& c : cases) {
      SCOPED_TRACE(std::string(breakage) + ", " + c.what);
      auto p = frtest::readyProgram(dir);
      if (std::string(breakage) == "missing") {
        std::filesystem::remove(dir.path("datah/st-beam.txt"));
      } else {
        // A header and one standard line, as the comment above says.
        dir.write("datah/st-beam.txt", "WIRECOLORS:,1,1,1,1,1,1,1\r\nSTANDARD:\r\n9999,0,0,0\r\n");
      }
      frtest::eyeAt(*p, 5000, 5000);
      const gp::ViewState view = p->view;
      // A pair run is recognised by comparing function pointers with the two pair helpers.
      const bool pair = c.run == wirePairRun || c.run == solidPairRun;
      // Single runs have no first file, so an empty name goes to referenceLines.
      const std::string first = pair ? "girders1.txt" : "";
      const std::string second = pair ? "roofs1.txt" : "girders1.txt";
      gp::RecordingCanvas tap;
      p->tarvel().viewport.setTap(&tap);
      c.run(*p);
      EXPECT_TRUE(frtest::sameLines(
          tap.lines, frtest::referenceLines(dir, view, {whole[0]}, c.solid, first, second)));
      EXPECT_EQ(p->report.messages().size(), 1u);
      EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
      EXPECT_FALSE(dir.exists("nonuser/temp2.txt"));
      EXPECT_FALSE(p->tarvel().progressbar.visible);
      // The program goes on: once the element file is back, the next run draws the whole design.
      dir.write("datah/st-beam.txt", frtest::elementText(30));
      tap.lines.clear();
      c.run(*p);
      EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, whole, c.solid, first, second)));
      // The count stays at one: the successful run adds no message, and the earlier one is still
      // kept.
      EXPECT_EQ(p->report.messages().size(), 1u);
      p->tarvel().viewport.setTap(nullptr);
    }
  }
}

// The first record carries 44 where the posts carry 41, and the element file is still empty when
// it is read. Every run must skip it without a message.
TEST(WaysOut, ARecordNamingNoElementBeforeAnyIsSetIsSkipped) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 44, 90, 0, 0, 16, 4) +
                                        rec("Girder", 2, 8, 8, 41, 90, 0, 0, 16, 4) +
                                        rec("girder", 3, 968, 968, 41, 90, 0, 960, 976, 4));
  dir.write("designs/roofs1.txt", "");
  const WayOut cases[] = {{"wire pair", wirePairRun, false},
                          {"solid pair", solidPairRun, true},
                          {"wire single", wireSingleRun, false},
                          {"solid single", solidSingleRun, true}};
  for (const WayOut& c : cases) {
    auto p = frtest::readyProgram(dir);
    frtest::eyeAt(*p, 5000, 5000);
    // Precondition: no element file is set yet when the first record is read.
    ASSERT_EQ(p->place.elementfile, "");
    const gp::ViewState view = p->view;
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    c.run(*p);
    const bool pair = c.run == wirePairRun || c.run == solidPairRun;
    // The single readers take the kind from the file name: the capital G record is a post.
    std::vector<Placed> expected;
    // Only the single readers also draw the capital-G record, as a post at its place. Pair runs
    // skip it as well as the first record.
    if (!pair) expected.push_back({"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0});
    expected.push_back({"girder", "st-post.txt", 2, 90, 0, 960, 976, 4, 0});
    EXPECT_TRUE(frtest::sameLines(tap.lines, frtest::referenceLines(dir, view, expected, c.solid,
                                                                    pair ? "girders1.txt" : "",
                                                                    pair ? "roofs1.txt" : "girders1.txt")))
        << c.what;
    // Skipping records is silent: the report stays empty.
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
  }
}

TEST(WaysOut, APickedFileOrTheTemporaryFolderThatIsGoneIsReportedOnce) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  const std::string post = rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4);
  struct Case {
    const char* what;
    bool solid, pair;
    // Relative to the work folder; removed between the first button or pick and the final pick.
    const char* gone;  // removed after the lists were read
    bool drawsThePost;
  };
  const Case cases[] = {
      {"wire pair, second file", false, true, "designs/roofs1.txt", true},
      {"solid pair, second file", true, true, "designs/roofs1.txt", true},
      {"wire single", false, false, "designs/girders1.txt", false},
      {"solid single", true, false, "designs/girders1.txt", false},
      {"wire pair, nonuser", false, true, "nonuser", false},
      {"solid pair, nonuser", true, true, "nonuser", false},
      {"solid single, nonuser", true, false, "nonuser", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Recreated for every case, because earlier cases remove nonuser or the design files.
    std::filesystem::create_directories(dir.path("nonuser"));
    // Rewritten for the same reason as nonuser above.
    dir.write("designs/girders1.txt", post);
    dir.write("designs/roofs1.txt", "");
    auto p = frtest::readyProgram(dir);
    const gp::ViewState view = p->view;
    gp::Tarvel& w = p->tarvel();
    gp::RecordingCanvas tap;
    w.viewport.setTap(&tap);
    // A pair run picks its first file before the removal. A single run only clicks its button, so
    // its one file goes missing before it is picked.
    if (c.pair) {
      click(c.solid ? w.autosolidbtn : w.autowirebtn);
      pick(c.solid ? w.autofile3 : w.autofile1, "girders1.txt");
    } else {
      click(c.solid ? w.autosolidsingle : w.autowiresingle);
    }
    // remove_all handles both a single design file and the whole nonuser folder.
    std::filesystem::remove_all(dir.path(c.gone));
    if (c.pair) {
      pick(c.solid ? w.autofile4 : w.autofile2, "roofs1.txt");
    } else {
      pick(c.solid ? w.autofile5 : w.autofile, "girders1.txt");
    }
    std::vector<Placed> expected;
    if (c.drawsThePost) expected.push_back({"girder", "st-post.txt", 2, 90, 0, 0, 16, 4, 0});
    EXPECT_TRUE(frtest::sameLines(
        tap.lines, frtest::referenceLines(dir, view, expected, c.solid, c.pair ? "girders1.txt" : "",
                                          c.pair ? "roofs1.txt" : "girders1.txt")));
    // Exactly one message, whichever file or folder is gone.
    EXPECT_EQ(p->report.messages().size(), 1u);
    EXPECT_FALSE(w.progressbar.visible);
    EXPECT_FALSE(dir.exists("nonuser/temp.txt"));
    EXPECT_FALSE(dir.exists("nonuser/temp2.txt"));
  }
}

// Each run kind must leave alone a temp2.txt it did not write, and must remove its own temp.txt.
TEST(WaysOut, ARunDeletesOnlyItsOwnTemporaryFiles) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4));
  dir.write("designs/roofs1.txt", "");
  // Only the solid girder+panel run owns nonuser/temp2.txt.
  const WayOut cases[] = {{"wire pair", wirePairRun, false},
                          {"solid pair", solidPairRun, true},
                          {"wire single", wireSingleRun, false},
                          {"solid single", solidSingleRun, true}};
  for (const WayOut& c : cases) {
    // Seeded again before each case, because the solid pair run deletes it.
    dir.write("nonuser/temp2.txt", "left by another run\r\n");
    auto p = frtest::readyProgram(dir);
    c.run(*p);
    // Only the solid pair run removes it.
    EXPECT_EQ(dir.exists("nonuser/temp2.txt"), c.run != solidPairRun) << c.what;
    EXPECT_FALSE(dir.exists("nonuser/temp.txt")) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
  }
}

TEST(WaysOut, ATemporaryFileThatIsNoRegularFileIsLeftAloneAndReported) {
  gptest::WorkDir dir;
  frtest::writeElements(dir);
  dir.write("designs/girders1.txt", rec("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4));
  dir.write("designs/roofs1.txt", "");
  const WayOut cases[] = {{"wire pair", wirePairRun, false},
                          {"solid pair", solidPairRun, true},
                          {"solid single", solidSingleRun, true}};
  // nonuser/temp.txt is a folder, a link to a file elsewhere, or a pipe that no one reads.
  std::filesystem::create_directories(dir.path("nonuser/temp.txt"));
  for (const WayOut& c : cases) {
    auto p = frtest::readyProgram(dir);
    const gp::ViewState view = p->view;
    gp::RecordingCanvas tap;
    p->tarvel().viewport.setTap(&tap);
    c.run(*p);
    // Nothing is drawn when the temporary file cannot be used.
    EXPECT_TRUE(tap.lines.empty()) << c.what;
    EXPECT_EQ(p->report.messages().size(), 1u) << c.what;
    EXPECT_FALSE(p->tarvel().progressbar.visible) << c.what;
    // The folder is still a folder afterwards: the run did not delete it or replace it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("nonuser/temp.txt"))) << c.what;
  }
  std::filesystem::remove_all(dir.path("nonuser/temp.txt"));
  dir.write("elsewhere.txt", "kept\r\n");
  // Second kind: a link to a file that holds known text.
  std::filesystem::create_symlink(dir.path("elsewhere.txt"), dir.path("nonuser/temp.txt"));
  for (const WayOut& c : cases) {
    auto p = frtest::readyProgram(dir);
    c.run(*p);
    EXPECT_EQ(p->report.messages().size(), 1u) << c.what;
    // The link's target keeps its text, so the run wrote nothing through the link.
    EXPECT_EQ(dir.read("elsewhere.txt"), "kept\r\n") << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("nonuser/temp.txt"))) << c.what;
  }
  std::filesystem::remove(dir.path("nonuser/temp.txt"));
  // Third kind: a named pipe readable and writable only by the owner. This loop finishes only if
  // no run stalls on the pipe waiting for a reader.
  ASSERT_EQ(mkfifo(dir.path("nonuser/temp.txt").c_str(), 0600), 0);
  for (const WayOut& c : cases) {
    auto p = frtest::readyProgram(dir);
    c.run(*p);
    EXPECT_EQ(p->report.messages().size(), 1u) << c.what;
  }
}

}  // namespace

// A temporary file that holds fewer records than the run wrote when it is read back (changed
// under the running program) draws the records it holds and nothing stale after them.
class CuttingWatcher : public frtest::RunWatcher {
 public:
  // The WorkDir is held by reference, so it must outlive the watcher.
  CuttingWatcher(gp::Program& p, const gptest::WorkDir& dir, const char* file)
      : RunWatcher(p, dir), dir_(dir), file_(file) {}
  // On the first flush, after the base watcher has handled it, the file is cut back to its first
  // line. If the file holds no newline, find gives npos, npos + 1 wraps to 0, and the file becomes
  // empty.
  void flush(gp::forms::Control& c) override {
    if (flushes == 0) {
      RunWatcher::flush(c);
      const std::string text = dir_.read(file_);
      dir_.write(file_, text.substr(0, text.find('\n') + 1));
      return;
    }
    // Every later flush only passes through to the base watcher.
    RunWatcher::flush(c);
  }

 private:
  const gptest::WorkDir& dir_;
  // Path relative to dir_, read and rewritten in place.
  const char* file_;
};

// Each solid run must draw only the record left in its temporary file after the cut, and must
// still finish cleanly without a message.
TEST(WaysOut, ATemporaryFileCutShortBeforeItIsReadBackDrawsOnlyWhatItHolds) {
  struct Case {
    const char* what;
    const char* file;  // read back after the strip is shown
    bool pair;
  } cases[] = {{"solid single file", "nonuser/temp.txt", false},
               {"solid girder+panel", "nonuser/temp2.txt", true}};
  for (const Case& c : cases) {
    gptest::WorkDir dir;
    frtest::writeElements(dir);
    // Three roofs in the first file and two in the second, shifted 576 across so the two files do
    // not overlap.
    dir.write("designs/roofs1.txt", roofs(3));
    dir.write("designs/roofs2.txt", roofs(2, 576));
    auto p = frtest::readyProgram(dir);
    // Built before the run, so the cut happens at the run's first flush.
    CuttingWatcher watch(*p, dir, c.file);
    gp::Tarvel& w = p->tarvel();
    if (c.pair) {
      frtest::solidPair(*p, "roofs1.txt", "roofs2.txt");
    } else {
      frtest::solidSingle(*p, "roofs1.txt");
    }
    // The strip set-up, then one mark: the one record the file still held.
    EXPECT_EQ(watch.flushes, 2) << c.what;
    EXPECT_TRUE(p->report.messages().empty()) << c.what;
    EXPECT_FALSE(w.progressbar.visible) << c.what;
    // Both temporary files are removed even though one was rewritten during the run.
    EXPECT_FALSE(dir.exists("nonuser/temp.txt")) << c.what;
    EXPECT_FALSE(dir.exists("nonuser/temp2.txt")) << c.what;
  }
}
