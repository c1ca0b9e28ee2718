// Run-length capture: the prompt shared with the main window's name box, the records of a
// saved picture, a file written over in place, the replay giving back the picture, the replay
// stopping at records the writer never writes, and refused names.
#include "mainwindow/rlecapture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "program.h"
#include "session.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

namespace fs = std::filesystem;

// One capture record: a colour and a run length, both kept as floats exactly as they sit in the
// file.
struct Record {
  float colour, length;
};

// Each record becomes 10 bytes: two zero bytes, then the colour and the length, each as the four
// bytes of its float bit pattern, least significant byte first. For example, 1.0f has the bits
// 0x3F800000 and is written 00 00 80 3F.
std::string recordBytes(const std::vector<Record>& records) {
  std::string out;
  for (const Record& r : records) {
    out += std::string(2, '\0');
    for (float v : {r.colour, r.length}) {
      auto u = std::bit_cast<std::uint32_t>(v);
      for (int k = 0; k < 4; ++k) out += static_cast<char>((u >> (8 * k)) & 0xff);
    }
  }
  return out;
}

// The inverse of recordBytes: it skips the two leading bytes of each 10-byte record without
// checking them, then rebuilds each float from its four bytes, the highest-addressed byte ending
// up most significant. Any trailing piece shorter than 10 bytes is dropped.
std::vector<Record> readRecords(const std::string& bytes) {
  std::vector<Record> out;
  for (std::size_t at = 0; at + 10 <= bytes.size(); at += 10) {
    float v[2];
    for (int f = 0; f < 2; ++f) {
      std::uint32_t u = 0;
      for (int k = 3; k >= 0; --k)
        u = (u << 8) | static_cast<unsigned char>(bytes[at + 2 + 4 * f + k]);
      v[f] = std::bit_cast<float>(u);
    }
    out.push_back({v[0], v[1]});
  }
  return out;
}

// Exact float comparison, so a record holding NaN never compares equal, even to itself.
bool operator==(const Record& a, const Record& b) {
  return a.colour == b.colour && a.length == b.length;
}

// Lets gtest print a Record when an expectation fails.
std::ostream& operator<<(std::ostream& os, const Record& r) {
  return os << "(" << r.colour << ", " << r.length << ")";
}

struct Session : gptest::Session {
  Session() : gptest::Session({.tools = true}) {}
  gp::Framebuffer& area() { return t().viewport.image; }
  bool shown(const char* name) { return gptest::shownInItsGroup(p->toolbox(), name); }
  // Runs a script, the Tools group of each tool chosen before it is used.
  gptest::ScriptRun run(const std::string& script) {
    return gptest::Session::run(gptest::choosingToolGroups(script));
  }
  // Saves or replays the file `name` through the prompt.
  gptest::ScriptRun save(const std::string& name) { return use(name, "capsrlesave", false); }
  gptest::ScriptRun replay(const std::string& name) { return use(name, "capsrleshow", true); }

 private:
  // Replay passes true so oldcaptoggle is clicked after the prompt opens; the first test shows
  // that this click hides capsrlesave and shows capsrleshow.
  gptest::ScriptRun use(const std::string& name, const char* button, bool toggle) {
    std::string script = "click toolbox.oldcapshowa\n";
    if (toggle) script += "click toolbox.oldcaptoggle\n";
    script += "type tarvel.capbox \"" + name + "\"\nclick toolbox." + button + "\n";
    return run(script);
  }
};

// A picture of three colours in bands, with a one-point speck.
void paintBands(gp::Framebuffer& f) {
  f.fill(gp::rgb(10, 20, 30));
  f.fillRect(0, 100, 897, 50, gp::rgb(255, 0, 0));
  f.fillRect(300, 0, 20, 581, gp::rgb(0, 0, 255));
  f.setPixel(5, 580, gp::rgb(1, 2, 3));
}

}  // namespace

TEST(RunLengthCapture, PromptSharesTheMainWindowsNameBox) {
  Session s;
  // The expected output, in order: the prompt opened by oldcapshowb, then the toggle swapping the
  // save button for the replay button, then escape emptying the box and hiding all five controls.
  auto r = s.run(
      "click toolbox.oldcapshowb\nvisible toolbox.rleprompt\nvisible toolbox.capsrlesave\n"
      "visible toolbox.capsrleshow\nvisible tarvel.capbox\nvisible tarvel.capescapebtn\n"
      "visible tarvel.screencapenter\n"
      "click toolbox.oldcaptoggle\nvisible toolbox.capsrlesave\nvisible toolbox.capsrleshow\n"
      "type tarvel.capbox kept\nclick tarvel.capescapebtn\ntext tarvel.capbox\n"
      "visible toolbox.rleprompt\nvisible toolbox.capsrlesave\nvisible toolbox.capsrleshow\n"
      "visible tarvel.capbox\nvisible tarvel.capescapebtn\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1\n1\n0\n1\n1\n0\n0\n1\n\n0\n0\n0\n0\n0\n");
  EXPECT_TRUE(s.dir.exists("caps"));
  // The caps folder exists but holds nothing, so opening the prompt, toggling it and escaping
  // writes no file.
  EXPECT_TRUE(fs::is_empty(s.dir.path("caps")));
}

TEST(RunLengthCapture, RecordsRunColumnByColumnWithTheLastPointAlone) {
  Session s;
  const gp::Colour c = gp::rgb(12, 34, 56);
  s.area().fill(c);
  auto r = s.save("one.rle");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.p->report.messages().empty());
  // Column by column from x = 1: each area column is a colour run, a -1 run and a single last
  // point, which makes 580 + 239 + 1 = 820 points per column.
  const std::vector<Record> recs = readRecords(s.dir.read("caps/one.rle"));
  // 896 columns inside the area (x = 1 .. 896): the area's 580 points, then the 240 points
  // below it; 229 columns to the right of it, outside entirely.
  ASSERT_EQ(recs.size(), 896u * 3 + 229u * 2);
  // A colour is stored as the float of its integer value.
  const float cf = static_cast<float>(c);
  EXPECT_EQ(recs[0], (Record{cf, 580}));
  EXPECT_EQ(recs[1], (Record{-1, 239}));
  EXPECT_EQ(recs[2], (Record{-1, 1}));
  // A column wholly outside the area is -1 for 819 points and then -1 again for its last point.
  EXPECT_EQ(recs[recs.size() - 2], (Record{-1, 819}));
  EXPECT_EQ(recs.back(), (Record{-1, 1}));
  // The file holds exactly 3146 records of 10 bytes each, 31460 bytes, with no header or trailing
  // bytes.
  EXPECT_EQ(s.dir.read("caps/one.rle").size(), recs.size() * 10);
  // The prompt is closed and the box emptied.
  EXPECT_EQ(s.t().capbox.text, "");
  EXPECT_FALSE(s.t().capbox.visible);
  EXPECT_FALSE(s.t().capescapebtn.visible);
  EXPECT_FALSE(s.shown("rleprompt"));
  EXPECT_FALSE(s.shown("capsrlesave"));
}

TEST(RunLengthCapture, OneColourColumnOfTheWholeScanIsTwoRecords) {
  Session s;
  // A drawing area as tall and wide as the scan: its one-colour column is 819 + 1.
  s.area().resize(1126, 821, gp::rgb(7, 7, 7));
  s.area().fillRect(0, 0, 1126, 410, gp::rgb(200, 0, 0));
  ASSERT_EQ(s.save("tall.rle").status, 0);
  const std::vector<Record> recs = readRecords(s.dir.read("caps/tall.rle"));
  const float lower = static_cast<float>(gp::rgb(7, 7, 7));
  const float upper = static_cast<float>(gp::rgb(200, 0, 0));
  ASSERT_EQ(recs.size(), 1125u * 3);
  EXPECT_EQ(recs[0], (Record{upper, 409}));
  EXPECT_EQ(recs[1], (Record{lower, 410}));
  EXPECT_EQ(recs[2], (Record{lower, 1}));

  s.area().fill(lower);
  ASSERT_EQ(s.save("flat.rle").status, 0);
  const std::vector<Record> flat = readRecords(s.dir.read("caps/flat.rle"));
  // Even when the whole column is one colour, the last point still gets its own record, so there
  // are two records per column rather than one.
  ASSERT_EQ(flat.size(), 1125u * 2);
  for (std::size_t i = 0; i < flat.size(); i += 2) {
    ASSERT_EQ(flat[i], (Record{lower, 819})) << i;
    ASSERT_EQ(flat[i + 1], (Record{lower, 1})) << i;
  }
  // The replay paints it back unchanged.
  s.area().fill(gp::rgb(1, 1, 1));
  ASSERT_EQ(s.replay("flat.rle").status, 0);
  EXPECT_TRUE(s.p->report.messages().empty());
  // Rows 1 and 820 are the first and last points of each column, so the run of 819 and the lone
  // last point are both checked.
  for (int x = 1; x <= 1125; ++x) {
    ASSERT_EQ(s.area().pixel(x, 1), lower);
    ASSERT_EQ(s.area().pixel(x, 820), lower);
  }
}

TEST(RunLengthCapture, ReplayGivesBackThePicturePointForPoint) {
  Session s;
  paintBands(s.area());
  s.area().fillRect(400, 200, 300, 300, gp::rgb(0, 128, 0));
  s.run("click tarvel.roofbtn\nclick layoutroof.roofx0y0\n");
  const gp::Framebuffer::Pixels before = s.area().pixels();
  ASSERT_EQ(s.save("house.rle").status, 0);
  s.run("click tarvel.fillscreen\n");
  // Makes sure the fill really changed the picture, so that matching afterwards proves the replay
  // drew it.
  ASSERT_NE(s.area().pixels(), before);
  auto r = s.replay("house.rle");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.area().pixels(), before);
  EXPECT_EQ(s.t().capbox.text, "");
  EXPECT_FALSE(s.shown("capsrleshow"));
  EXPECT_FALSE(s.t().capbox.visible);
}

TEST(RunLengthCapture, WritesOverAnExistingFileInPlace) {
  Session s;
  // An older, longer file: its records beyond the new end stay as they were.
  std::vector<Record> old(5000, Record{123, 4});
  for (std::size_t i = 0; i < old.size(); ++i) old[i].length = static_cast<float>(i);
  s.dir.write("caps/over.rle", recordBytes(old));
  s.area().fill(gp::rgb(9, 9, 9));
  ASSERT_EQ(s.save("over.rle").status, 0);
  const std::vector<Record> recs = readRecords(s.dir.read("caps/over.rle"));
  // The file keeps its old size: the save writes over the first 3146 records and does not truncate
  // the rest.
  ASSERT_EQ(recs.size(), old.size());
  const std::size_t written = 896 * 3 + 229 * 2;
  EXPECT_EQ(recs[0], (Record{static_cast<float>(gp::rgb(9, 9, 9)), 580}));
  EXPECT_EQ(recs[written - 1], (Record{-1, 1}));
  for (std::size_t i = written; i < old.size(); ++i) ASSERT_EQ(recs[i], old[i]) << i;
}

TEST(RunLengthCapture, ReplayStopsAtARecordTheWriterNeverWrites) {
  const float red = static_cast<float>(gp::rgb(255, 0, 0));
  const float blue = static_cast<float>(gp::rgb(0, 0, 255));
  // NaN and infinity pass through bit_cast unchanged, so the file carries them exactly.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<Record> column2;  // after a whole red first column
    std::size_t badRecord;
    // Records are counted from 1, so the first column takes records 1 and 2 and column 2 starts at
    // record 3. "Run past the column" adds 10 + 811 = 821 points, more than 820, so record 4 is
    // the bad one after 10 blue points are drawn. "File ends in the column" stops after 20 points,
    // so the missing record is 4.
    int blueUntil;  // column 2 is blue from point 1 to this point (0: nothing drawn)
  } cases[] = {
      {"length 0", {{blue, 0}}, 3, 0},
      {"length below 0", {{blue, -5}}, 3, 0},
      {"length not whole", {{blue, 2.5f}}, 3, 0},
      {"length not a number", {{blue, nan}}, 3, 0},
      {"length infinite", {{blue, inf}}, 3, 0},
      {"colour below -1", {{-2, 819}, {blue, 1}}, 3, 0},
      {"colour above white", {{16777216, 819}, {blue, 1}}, 3, 0},
      {"colour not whole", {{0.5f, 819}, {blue, 1}}, 3, 0},
      {"colour not a number", {{nan, 819}, {blue, 1}}, 3, 0},
      {"run past the column", {{blue, 10}, {blue, 811}}, 4, 10},
      {"file ends in the column", {{blue, 20}}, 4, 20},
      {"file ends before it", {}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    std::vector<Record> recs{{red, 819}, {red, 1}};
    recs.insert(recs.end(), c.column2.begin(), c.column2.end());
    s.dir.write("caps/bad.rle", recordBytes(recs));
    const gp::Colour bg = gp::rgb(50, 50, 50);
    s.area().fill(bg);
    auto r = s.replay("bad.rle");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    // The trailing space keeps "record 3" from matching inside a larger number such as "record
    // 31".
    EXPECT_NE(s.p->report.messages()[0].find("record " + std::to_string(c.badRecord) + " "),
              std::string::npos)
        << s.p->report.messages()[0];
    // What was drawn before the bad record stays; nothing after it is drawn.
    EXPECT_EQ(s.area().pixel(1, 1), gp::rgb(255, 0, 0));
    EXPECT_EQ(s.area().pixel(1, 580), gp::rgb(255, 0, 0));
    // Only points 1 to 580 of column 2 lie inside the area, and blueUntil 0 leaves them all the
    // background.
    for (int y = 1; y <= 580; ++y) {
      ASSERT_EQ(s.area().pixel(2, y), y <= c.blueUntil ? gp::rgb(0, 0, 255) : bg) << y;
    }
    // Column 3 comes after the bad record, so it keeps the background.
    EXPECT_EQ(s.area().pixel(3, 1), bg);
    EXPECT_FALSE(s.t().capbox.visible);
  }
}

TEST(RunLengthCapture, PointsOutsideTheAreaAreNotDrawn) {
  Session s;
  // -1 inside the area is skipped as well; the area keeps what it had there.
  const float green = static_cast<float>(gp::rgb(0, 255, 0));
  std::vector<Record> recs;
  // Each column is 100 + 719 + 1 = 820 points; green covers points 101 to 819, but only those up
  // to 580 land inside the area.
  for (int x = 1; x <= 1125; ++x) {
    recs.push_back({-1, 100});
    recs.push_back({green, 719});
    recs.push_back({-1, 1});
  }
  s.dir.write("caps/holes.rle", recordBytes(recs));
  s.area().fill(gp::rgb(5, 5, 5));
  ASSERT_EQ(s.replay("holes.rle").status, 0);
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.area().pixel(1, 100), gp::rgb(5, 5, 5));
  EXPECT_EQ(s.area().pixel(1, 101), gp::rgb(0, 255, 0));
  EXPECT_EQ(s.area().pixel(896, 580), gp::rgb(0, 255, 0));
  // Column 0 keeps its fill, since the scan starts at x = 1.
  EXPECT_EQ(s.area().pixel(0, 101), gp::rgb(5, 5, 5));
}

TEST(RunLengthCapture, RefusedNamesWriteNothingAndKeepThePrompt) {
  for (const char* name : {"", ".", "..", "a/b", "../up.rle", "back\\slash", "tab\there"}) {
    SCOPED_TRACE(name);
    Session s;
    paintBands(s.area());
    const gp::Framebuffer::Pixels before = s.area().pixels();
    for (const char* button : {"capsrlesave", "capsrleshow"}) {
      // Cleared so each button's single report is counted on its own.
      s.p->report.clear();
      s.run("click toolbox.oldcapshowa\nclick toolbox.oldcaptoggle\nclick toolbox.oldcapshowa\n");
      // The name is put straight into the box rather than typed through the script, so names
      // holding tabs or backslashes reach the handler unchanged.
      s.t().capbox.text = name;
      auto r = s.run(std::string("click toolbox.") + button + "\n");
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(s.p->report.messages().size(), 1u) << button;
      EXPECT_NE(s.p->report.messages()[0].find("not a plain file name"), std::string::npos);
      EXPECT_EQ(s.t().capbox.text, name);
      EXPECT_TRUE(s.t().capbox.visible);
      EXPECT_TRUE(s.shown(button));
    }
    // A refused name leaves caps empty, makes no up.rle in the working folder, and the refused
    // replay leaves the picture untouched.
    EXPECT_TRUE(fs::is_empty(s.dir.path("caps")));
    EXPECT_FALSE(s.dir.exists("up.rle"));
    EXPECT_EQ(s.area().pixels(), before);
  }
}

TEST(RunLengthCapture, FilesThatCannotBeOpenedOrWrittenAreReported) {
  Session s;
  paintBands(s.area());
  // Replaying a file that is not there.
  auto r = s.replay("missing.rle");
  ASSERT_EQ(s.p->report.messages().size(), 1u);
  // Named as the user finds it in the working folder.
  EXPECT_EQ(s.p->report.messages()[0],
            "Run-length replay: cannot open caps/missing.rle: no such file");
  EXPECT_TRUE(s.t().capbox.visible);
  EXPECT_EQ(s.t().capbox.text, "missing.rle");

  // Saving into a folder that is not there.
  s.p->report.clear();
  // With caps removed, the save reports that nothing is written and does not create the folder
  // again.
  fs::remove_all(s.dir.path("caps"));
  r = s.save("pic.rle");
  ASSERT_EQ(s.p->report.messages().size(), 1u);
  EXPECT_NE(s.p->report.messages()[0].find("nothing is written"), std::string::npos);
  EXPECT_TRUE(s.t().capbox.visible);
  EXPECT_FALSE(s.dir.exists("caps"));

  // A write that fails part way (the file may grow no further than 1000 bytes).
  s.p->report.clear();
  fs::create_directory(s.dir.path("caps"));
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which would end the process by default; once it is
  // ignored, the write fails with EFBIG instead.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // 1000 bytes is well below the 31460 bytes a full capture needs, so the write fails part way.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  r = s.save("big.rle");
  // The limit and the signal handler are put back before any ASSERT can return early, so later
  // tests run without the size limit.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  ASSERT_EQ(s.p->report.messages().size(), 1u);
  EXPECT_EQ(s.p->report.messages()[0], "Run-length capture: cannot write caps/big.rle: " +
                                           std::string(std::strerror(EFBIG)) +
                                           "; nothing is written");
  EXPECT_TRUE(s.t().capbox.visible);
  EXPECT_EQ(s.t().capbox.text, "big.rle");
  // No file is left that a replay would call broken.
  EXPECT_TRUE(fs::is_empty(s.dir.path("caps")));
}

TEST(RunLengthCapture, SaveAndReplayAlikeHeadlessAndInTheWindow) {
  gptest::WorkDir dir;
  dir.copyShippedData();
  // runScript does not go through Session::run, so the script picks the Tools group itself.
  const std::string script =
      "click tarvel.roofbtn\nclick layoutroof.roofx0y0\ncanvas before.bmp\n"
      "pick toolbox.toolgroup \"Run-length picture file\"\n"
      "click toolbox.oldcapshowa\ntype tarvel.capbox roof.rle\nclick toolbox.capsrlesave\n"
      "click tarvel.fillscreen\n"
      "click toolbox.oldcapshowa\nclick toolbox.oldcaptoggle\ntype tarvel.capbox roof.rle\n"
      "click toolbox.capsrleshow\ncanvas after.bmp\nvisible tarvel.capbox\n";
  // The same script runs once headless and once with the Qt front end; both must give back the
  // same bitmap.
  for (const char* args : {"--tools", "--tools --qt"}) {
    SCOPED_TRACE(args);
    auto r = gptest::runScript(dir, script, args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(dir.read("after.bmp"), dir.read("before.bmp"));
    // 22500 bytes is the size of two records for every one of the 1125 columns, the least a
    // capture can hold, so the roof picture must need more than that.
    EXPECT_GT(dir.read("caps/roof.rle").size(), 1125u * 2 * 10);
  }
}
