// Screen capture and image display: the two files of a capture, the names and box texts that
// are refused with nothing written, both files or neither, Display image restoring the view
// and the picture, its failure order, BMP files written by other programs, and Delete file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/capture.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "script_cases.h"
#include "session.h"
#include "testutil.h"

namespace {

namespace fs = std::filesystem;

using gptest::kNineBoxes;
using gptest::ScriptRun;

// The started program with what these tests look at: the files of bmps/ and the nine boxes.
struct Session : gptest::Session {
  // Lists every entry of the bmps folder, folders included, sorted by name so comparisons do not
  // depend on directory order; directory_iterator throws when the folder is missing, which is why
  // BothFilesOrNeither checks that it exists before calling this.
  std::vector<std::string> bmps() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path("bmps"))) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Texts of the eye x, y, z, focus x, y, z, magnification, vertical shift and horizontal shift
  // boxes, the order in which the view file holds its nine items, so a snapshot taken before an
  // action can be compared with one taken after it.
  std::vector<std::string> nineBoxes() {
    std::vector<std::string> v;
    for (auto* b : {&t().perptxtx, &t().perptxty, &t().perptxtz, &t().focustxtx, &t().focustxty,
                    &t().focustxtz, &t().magtxt, &t().verttxt, &t().horiztxt}) {
      v.push_back(b->text);
    }
    return v;
  }
};

// The name is written between quotes so that an empty name, a blank or a name with spaces such as
// "a b.bmp" reaches the box as typed.
std::string capture(const std::string& name) {
  return "click tarvel.screencapbtn\ntype tarvel.capbox \"" + name +
         "\"\nclick tarvel.screencapenter\n";
}

// Opens the image list, picks the entry and presses Display image; the picked name may be either
// file of a pair.
std::string display(const std::string& name) {
  return "click tarvel.retrieveimagetbtn\npick tarvel.bmplistbox \"" + name +
         "\"\nclick tarvel.displayimagebtn\n";
}

// ---- BMP files as other programs write them, byte by byte.

void put16(std::string& b, std::uint32_t v) {
  // Low byte first: 2835, which is 0x0B13, is written as 0x13 then 0x0B.
  b += static_cast<char>(v & 0xff);
  b += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& b, std::uint32_t v) {
  // A 32-bit value goes out as two 16-bit halves, low half first, so 54 becomes the bytes 54, 0,
  // 0, 0.
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
std::uint32_t get32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  // Builds the value from the highest byte down, reading back what put32 wrote; the cast to
  // unsigned char keeps a byte of 0x80 or more from being sign-extended.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint32_t get16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

using Pattern = std::function<gp::Colour(int x, int y)>;

// A bitmap of `bits` 24 or 32 per pixel, rows top-down when `topDown`.
std::string bmpFile(int w, int h, int bits, bool topDown, const Pattern& colour) {
  // Each row is rounded up to a multiple of four bytes: 7 pixels of 24 bits are 21 bytes, and (21
  // + 3) / 4 * 4 gives 24; 32-bit rows already end on the boundary.
  const std::uint32_t row = (static_cast<std::uint32_t>(w) * bits / 8 + 3) / 4 * 4;
  const std::uint32_t data = row * static_cast<std::uint32_t>(h);
  // The 14-byte file header: signature, file size, the two reserved 16-bit words written as one
  // zero, and the offset 54 where the pixels start, right after this header and the 40-byte info
  // header.
  std::string b = "BM";
  put32(b, 54 + data);
  put32(b, 0);
  put32(b, 54);
  // The 40-byte info header: its size, width, height, one plane, bits per pixel, no compression,
  // the pixel data size, 2835 pixels per metre each way, and zero palette counts.
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(w));
  // A negative height marks rows stored top-down; the cast stores -h as its two's complement, so a
  // reader taking the field as signed gets -h back.
  put32(b, topDown ? static_cast<std::uint32_t>(-h) : static_cast<std::uint32_t>(h));
  put16(b, 1);
  put16(b, static_cast<std::uint32_t>(bits));
  put32(b, 0);
  put32(b, data);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int r = 0; r < h; ++r) {
    // A bottom-up file stores the last image row first, so file row r holds image row h - 1 - r;
    // for h = 5 the first row written is y = 4.
    const int y = topDown ? r : h - 1 - r;
    std::string line;
    for (int x = 0; x < w; ++x) {
      const gp::Colour c = colour(x, y);
      // A BMP pixel is stored blue, green, red; the colour's bits 16 to 23 are written first, and
      // WritesAnOrdinary24BitBitmap reassembles the bytes the same way.
      line += static_cast<char>((c >> 16) & 0xff);
      line += static_cast<char>((c >> 8) & 0xff);
      line += static_cast<char>(c & 0xff);
      if (bits == 32) line += '\0';
    }
    // Pads the row with zeros up to its rounded length; with 32 bits nothing is added.
    line.resize(row, '\0');
    b += line;
  }
  return b;
}

// Varies with both coordinates so that a crop, a flip or a shift of the picture changes the
// sampled colours; each channel wraps every 256 pixels, and pattern(3, 2) is rgb(3, 2, 27) since 3
// * 7 + 2 * 3 = 27.
gp::Colour pattern(int x, int y) { return gp::rgb(x % 256, y % 256, (x * 7 + y * 3) % 256); }

// A complete view record in the form a capture writes, nine quoted items ending in CR LF, with
// values unlike the start-up view's so that applying it shows in the boxes.
const char* const kOtherView = "\"1500\",\"-1200\",\"900\",\"100\",\"50\",\"200\",\".07\",\"150\",\"-250\"\r\n";

// ---- Capture

class CaptureScripts : public ::testing::TestWithParam<bool> {};

TEST_P(CaptureScripts, ThenDisplayRestoresTheViewAndThePicture) {
  const bool qt = GetParam();
  // With overwrite 0, setenv keeps a platform already chosen in the environment; only the Qt run
  // needs one.
  if (qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  gptest::WorkDir dir;
  dir.copyShippedData();
  const std::string shown = dir.path("shown.bmp").string();
  const std::string first = dir.path("first.bmp").string();
  const std::string second = dir.path("second.bmp").string();
  // Three left rotations give a view unlike Default view's, so Display image can be seen to
  // restore it; Default view is clicked again before each display to move away from the captured
  // view.
  std::string script =
      "click tarvel.defaultviewbtn\nclick tarvel.activateleftbtn\n"
      "click tarvel.rotleftbtn\nclick tarvel.rotleftbtn\nclick tarvel.rotleftbtn\n"
      "click tarvel.screencapbtn\nvisible tarvel.bmplabel\nvisible tarvel.capbox\n"
      "visible tarvel.screencapenter\nvisible tarvel.capescapebtn\n"
      "type tarvel.capbox house.bmp\nclick tarvel.screencapenter\n"
      "visible tarvel.capbox\nvisible tarvel.bmplabel\ntext tarvel.capbox\n"
      "canvas " + shown + "\n"
      "click tarvel.defaultviewbtn\n"
      "click tarvel.retrieveimagetbtn\nitems tarvel.bmplistbox\n"
      "pick tarvel.bmplistbox house.txt\nclick tarvel.displayimagebtn\n" +
      std::string(kNineBoxes) + "text easyviews.eperpxbox\nvisible tarvel.bmplistbox\n"
      "visible tarvel.capbox\ncanvas " + first + "\n"
      "click tarvel.defaultviewbtn\n" + display("house.bmp") + kNineBoxes +
      "canvas " + second + "\n";
  gptest::ScriptResult r = gptest::runScript(dir, script, qt ? "--qt" : "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The view after the three rotations, in the order of the nine boxes; the view file holds the
  // same values.
  const std::string restored = "1550\n-1850\n1010\n0\n0\n180\n0.056\n170\n-270\n";
  // Four 1s for the prompt's label, box, Enter and Escape; after Enter the box and label hide and
  // the box is empty; the list holds the pair; picking house.txt restores the view, the quick-view
  // eye x box shows 1550, and the list and box are hidden again.
  EXPECT_EQ(r.out, "1\n1\n1\n1\n0\n0\n\n\"house.bmp\"\n\"house.txt\"\n" + restored +
                       "1550\n0\n0\n" + restored);
  EXPECT_EQ(dir.read("bmps/house.txt"),
            "\"1550\",\"-1850\",\"1010\",\"0\",\"0\",\"180\",\"0.056\",\"170\",\"-270\"\r\n");
  const std::string captured = dir.read("bmps/house.bmp");
  ASSERT_FALSE(captured.empty());
  // The canvas dump at capture time, the capture itself and both displays give the same bytes, so
  // a display redraws exactly the captured picture.
  EXPECT_EQ(captured, dir.read("shown.bmp"));
  EXPECT_EQ(captured, dir.read("first.bmp"));
  EXPECT_EQ(captured, dir.read("second.bmp"));
}

// false runs headless, true through the Qt front end.
INSTANTIATE_TEST_SUITE_P(Capture, CaptureScripts, ::testing::Values(false, true),
                         gptest::frontEndName);

// An ordinary bitmap: 24 bits, bottom row first, rows padded to four bytes.
TEST(Capture, WritesAnOrdinary24BitBitmap) {
  Session s;
  ASSERT_EQ(s.run(capture("plain.bmp")).status, 0);
  const std::string b = s.dir.read("bmps/plain.bmp");
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  // Offset 2 is the file size, so nothing follows the pixels; 10 is where the pixels start, 14 the
  // info header's size, 18 and 22 width and height, 26 planes, 28 bits per pixel and 30
  // compression.
  EXPECT_EQ(get32(b, 2), b.size());
  EXPECT_EQ(get32(b, 10), 54u);
  EXPECT_EQ(get32(b, 14), 40u);
  EXPECT_EQ(get32(b, 18), 897u);
  // A positive height, 581, means rows are stored bottom-up.
  EXPECT_EQ(get32(b, 22), 581u);
  EXPECT_EQ(get16(b, 26), 1u);
  EXPECT_EQ(get16(b, 28), 24u);
  EXPECT_EQ(get32(b, 30), 0u);
  // 897 pixels take 2691 bytes, rounded to 2692: one byte of padding per row.
  const std::size_t row = (897 * 3 + 3) / 4 * 4;
  ASSERT_EQ(b.size(), 54 + row * 581);
  const gp::Framebuffer& area = s.t().viewport.image;
  std::size_t compared = 0, coloured = 0;
  for (int y = 0; y < area.height(); y += 7) {
    for (int x = 0; x < area.width(); x += 5) {
      // The drawing area's row y is file row 580 - y, since the bottom row comes first; sampling
      // every 7th row and 5th column keeps the loop short.
      const std::size_t at = 54 + row * static_cast<std::size_t>(580 - y) + 3 * x;
      const gp::Colour c = static_cast<unsigned char>(b[at + 2]) |
                           static_cast<unsigned char>(b[at + 1]) << 8 |
                           static_cast<unsigned char>(b[at]) << 16;
      ASSERT_EQ(c, area.pixel(x, y)) << x << "," << y;
      ++compared;
      // Counts samples unlike the top left pixel, so a blank area fails the check below.
      if (c != area.pixel(0, 0)) ++coloured;
    }
  }
  EXPECT_GT(coloured, 0u);  // the start-up picture, not an empty area
}

TEST(Capture, NamesThatAreRefused) {
  // Each name lacks the ending .bmp, holds a folder part or is a dot entry; "house.bmp/" is
  // refused for its trailing slash.
  for (const char* name : {"", " ", "house", "house.txt", "house.bm", "housebmp", "a/b.bmp",
                           "sub\\x.bmp", "../x.bmp", "..", ".", "house.bmp/"}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    Session s;
    ScriptRun r = s.run(capture(name) +
                        "visible tarvel.capbox\nvisible tarvel.bmplabel\n"
                        "visible tarvel.screencapenter\ntext tarvel.capbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The prompt stays open with its three controls shown and the box still holding the refused
    // name, so it can be corrected.
    EXPECT_EQ(r.out, std::string("1\n1\n1\n") + name + "\n");
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    // Says what a name must be.
    EXPECT_NE(s.p->report.messages()[0].find("a plain file name ending in .bmp, with no folder"),
              std::string::npos)
        << s.p->report.messages()[0];
    EXPECT_TRUE(s.bmps().empty());
    // "../x.bmp" would land in the work folder itself; neither file of such a pair may appear
    // there.
    EXPECT_EQ(fs::exists(s.dir.path("x.bmp")) || fs::exists(s.dir.path("x.txt")), false);
  }
}

TEST(Capture, NamesThatAreTaken) {
  struct Case {
    std::string name;
    std::vector<std::string> files;
  };
  // The longest name a folder entry can have.
  const std::string longest(251, 'a');
  // ".bmp" alone is taken, with ".txt" as its view file; the ending is matched in any case and
  // only that last ending is replaced, giving "HOUSE.txt" and "x.txt.txt".
  for (const Case& c : std::vector<Case>{{".bmp", {".bmp", ".txt"}},
                                         {"HOUSE.Bmp", {"HOUSE.Bmp", "HOUSE.txt"}},
                                         {"a b.bmp", {"a b.bmp", "a b.txt"}},
                                         {"x.txt.bmp", {"x.txt.bmp", "x.txt.txt"}},
                                         {longest + ".bmp", {longest + ".bmp", longest + ".txt"}}}) {
    SCOPED_TRACE(c.name.size() > 20 ? std::to_string(c.name.size()) + " characters" : c.name);
    Session s;
    ASSERT_EQ(s.run(capture(c.name)).status, 0);
    EXPECT_TRUE(s.p->report.messages().empty());
    EXPECT_EQ(s.bmps(), c.files);
    // A taken name closes the prompt.
    EXPECT_FALSE(s.t().capbox.visible);
  }
}

// A capture writes its two files and nothing else: files of the folder whatever their names
// keep their contents.
TEST(Capture, LeavesTheOtherFilesOfTheFolderAlone) {
  Session s;
  // Names close to those of the pair, each file filled with its own name so that a change or a
  // removal shows.
  const std::vector<std::string> others{"house.bmp.partial", "house.txt.partial", "house.bmp~",
                                        ".house.bmp", "house.tmp", "other.bmp"};
  for (const std::string& name : others) s.dir.write("bmps/" + name, "mine: " + name);
  ASSERT_EQ(s.run(capture("house.bmp")).status, 0);
  EXPECT_TRUE(s.p->report.messages().empty());
  for (const std::string& name : others) {
    EXPECT_EQ(s.dir.read("bmps/" + name), "mine: " + name) << name;
  }
  // The folder after the capture: the six files and the new pair, sorted as bmps() returns them.
  std::vector<std::string> expected = others;
  expected.push_back("house.bmp");
  expected.push_back("house.txt");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(s.bmps(), expected);
}

TEST(Capture, ViewBoxesThatHoldNoNumberWriteNothing) {
  struct Case {
    const char* box;
    const char* text;
    const char* said;  // the box in the user's words
  };
  // Each text is no number: letters, nothing, a lone minus, a decimal comma, or a number in
  // quotes; the message must name the box in the user's words.
  for (const Case& c : std::vector<Case>{{"magtxt", "abc", "the magnification box"},
                                         {"verttxt", "", "the vertical shift box"},
                                         {"perptxtx", "-", "the eye x box"},
                                         {"focustxtz", "280,5", "the focus z box"},
                                         {"horiztxt", "\"-270\"", "the horizontal shift box"}}) {
    SCOPED_TRACE(c.box);
    Session s;
    ScriptRun r = s.run(std::string("click tarvel.shopfm\ntype tarvel.") + c.box + " \"" +
                        c.text + "\"\n" + capture("house.bmp") +
                        "visible tarvel.capbox\ntext tarvel.capbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The prompt stays open and keeps the name, and no file of the pair is written.
    EXPECT_EQ(r.out, "1\nhouse.bmp\n");
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    EXPECT_NE(s.p->report.messages()[0].find(c.said), std::string::npos);
    EXPECT_TRUE(s.bmps().empty());
  }
}

// The view file and the bitmap are written both or neither.
TEST(Capture, BothFilesOrNeither) {
  struct Case {
    const char* name;
    std::function<void(Session&)> arrange;
    std::vector<std::string> after;
  };
  // In the first two cases a folder under one of the pair's names blocks that file; after holds
  // only the blocking folder, so the other file was not left behind.
  const std::vector<Case> cases{
      {"a folder in the place of the view file",
       [](Session& s) { fs::create_directory(s.dir.path("bmps/house.txt")); }, {"house.txt"}},
      {"a folder in the place of the bitmap",
       [](Session& s) { fs::create_directory(s.dir.path("bmps/house.bmp")); }, {"house.bmp"}},
      {"no bmps folder", [](Session& s) { fs::remove_all(s.dir.path("bmps")); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    c.arrange(s);
    ScriptRun r = s.run(capture("house.bmp") + "visible tarvel.capbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(s.p->report.messages().size(), 1u);
    // With the bmps folder removed, the capture may or may not make it again; where it exists it
    // must hold nothing.
    if (fs::exists(s.dir.path("bmps"))) {
      EXPECT_EQ(s.bmps(), c.after);
    }
    // The pair is not written to the work folder instead.
    EXPECT_FALSE(fs::exists(s.dir.path("house.bmp")));
  }
}

// Capturing again under a name replaces the view file too: picture and view stay together.
TEST(Capture, AgainUnderTheSameNameReplacesBoth) {
  Session s;
  // The button raises the eye z from 830 to 930 between the two captures, so the view file shows
  // which capture wrote it.
  ASSERT_EQ(s.run("click tarvel.defaultviewbtn\nclick tarvel.defaultviewbtn\n" +
                  capture("house.bmp") +
                  "click tarvel.vertperpplusbtn\n" + capture("house.bmp"))
                .status,
            0);
  EXPECT_EQ(s.dir.read("bmps/house.txt"),
            "\"1850\",\"-1850\",\"930\",\"0\",\"0\",\"280\",\"0.056\",\"170\",\"-270\"\r\n");
  const std::string picture = s.dir.read("bmps/house.bmp");
  // Default view first, so the 930 read back comes from the view file and not from the current
  // view.
  ScriptRun r = s.run("click tarvel.defaultviewbtn\n" + display("house.bmp") +
                      "text tarvel.perptxtz\n");
  EXPECT_EQ(r.out, "930\n");
  // The bitmap, decoded by the program's own reader, matches the drawing area after the display
  // pixel for pixel.
  gp::Framebuffer written = *gp::readBmp(s.dir.path("bmps/house.bmp")).image;
  EXPECT_EQ(written.pixels(), s.t().viewport.image.pixels());
  EXPECT_EQ(s.bmps(), (std::vector<std::string>{"house.bmp", "house.txt"}));
}

// A capture whose rename fails part way (the first or the second of its two) leaves the folder
// as it was: an earlier pair under the name byte for byte, or no file at all, and no file
// of its own left behind; it says nothing was saved and keeps the prompt open.
TEST(Capture, AFailedRenameLeavesTheEarlierPairAsItWas) {
  struct Case {
    const char* what;
    bool earlier;  // a capture under the name before
    int failing;   // the rename that fails, from 1
  };
  // As the case names show, the view file is renamed first: rename 1 is house.txt's, rename 2 is
  // house.bmp's.
  const Case cases[] = {
      {"re-capture, the bitmap's rename fails", true, 2},
      {"re-capture, the view file's rename fails", true, 1},
      {"first capture, the bitmap's rename fails", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (c.earlier) {
      ASSERT_EQ(s.run(capture("house.bmp")).status, 0);
    }
    ASSERT_TRUE(s.p->report.messages().empty());
    // The folder and both files before the failing capture; without an earlier capture the folder
    // is empty.
    const std::vector<std::string> files = s.bmps();
    const std::string view = s.dir.read("bmps/house.txt"), picture = s.dir.read("bmps/house.bmp");

    int renames = 0;
    // Replaces the program's rename: the c.failing-th call fails with EIO and every other call
    // goes to std::rename.
    s.p->work.setRenameFunction([&](const char* from, const char* to) {
      if (++renames == c.failing) {
        errno = EIO;
        return -1;
      }
      return std::rename(from, to);
    });
    // The step changes the view, so a pair written by this capture would differ from the earlier
    // one.
    ScriptRun r = s.run("click tarvel.vertperpplusbtn\n" + capture("house.bmp") +
                        "visible tarvel.capbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    // The failing rename was reached; further calls after it are allowed.
    EXPECT_GE(renames, c.failing);
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    const std::string& said = s.p->report.messages()[0];
    // rfind at position 0 checks that the message starts with this text.
    EXPECT_EQ(said.rfind("nothing was saved: cannot write ", 0), 0u) << said;
    EXPECT_NE(said.find(c.failing == 1 ? "house.txt" : "house.bmp"), std::string::npos) << said;
    // The listing and both files are as they were, so no file of the failed capture remains
    // either.
    EXPECT_EQ(s.bmps(), files);
    EXPECT_EQ(s.dir.read("bmps/house.txt"), view);
    EXPECT_EQ(s.dir.read("bmps/house.bmp"), picture);
  }
}

TEST(Capture, EscapeWritesNothing) {
  Session s;
  // Escape closes the prompt; reopening it shows the box empty, so the typed name is not kept.
  ScriptRun r = s.run(
      "click tarvel.screencapbtn\ntype tarvel.capbox house.bmp\nclick tarvel.capescapebtn\n"
      "visible tarvel.capbox\nvisible tarvel.bmplabel\nvisible tarvel.screencapenter\n"
      "click tarvel.screencapbtn\ntext tarvel.capbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\n0\n0\n\n");
  EXPECT_TRUE(s.bmps().empty());
}

// ---- Display image

// The boxes take the first nine characters of each value's text.
TEST(DisplayImage, BoxesCutToNine) {
  Session s;
  // The second item is unquoted; "0.000123456789" keeps its first nine characters, "0.0001234",
  // while "280.0" shows as "280", so the cut applies to the number's text.
  s.dir.write("bmps/long.txt",
              "\"1234.567891\",-1234.5678912,\"0.000123456789\",\"12.3456789012\",\"-7\","
              "\"280.0\",\"0.0561234567\",\"-1000.5\",\"123456789012\"\r\n");
  // A small bitmap completes the pair so that no message is given.
  s.dir.write("bmps/long.bmp", bmpFile(3, 2, 24, false, pattern));
  ScriptRun r = s.run(display("long.bmp") + kNineBoxes +
                      "text easyviews.eperpxbox\ntext easyviews.efocusxbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1234.5678\n-1234.567\n0.0001234\n12.345678\n-7\n280\n0.0561234\n-1000.5\n123456789\n"
            "1234.5678\n12.345678\n");
  EXPECT_TRUE(s.p->report.messages().empty());
}

// The view record as a text editor may leave it: the first nine items count, quoted or not,
// whatever the line breaks.
TEST(DisplayImage, ViewFileForms) {
  // Each form gives the same nine values; ".07" shows as "0.07", and a second record is not read.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"two records: the first counts",
       std::string(kOtherView) + "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"\r\n"},
      {"a record over two lines",
       "\"1500\",\"-1200\",\"900\",\"100\",\"50\"\r\n\"200\",\".07\",\"150\",\"-250\"\r\n"},
      {"bare numbers with blanks, line feeds only", " 1500 , -1200,900,100 ,50,200,.07,150,-250\n"},
      {"one item a line, no end of line", "1500\n-1200\n900\n100\n50\n200\n0.07\n150\n-250"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    Session s;
    s.dir.write("bmps/a.txt", text);
    s.dir.write("bmps/a.bmp", bmpFile(4, 3, 24, false, pattern));
    // Picking the view file finds the bitmap by its ending.
    ScriptRun r = s.run(display("a.txt") + kNineBoxes);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1500\n-1200\n900\n100\n50\n200\n0.07\n150\n-250\n");
    EXPECT_TRUE(s.p->report.messages().empty());
  }
}

// Bitmaps that other programs wrote: 32-bit top-down larger than the area (cropped from the
// top left corner) and 24-bit bottom-up smaller than it (the rest in the background colour).
TEST(DisplayImage, BitmapsOfOtherPrograms) {
  struct Case {
    const char* name;
    int w, h, bits;
    bool topDown;
  };
  // The drawing area is 897 by 581: wide32 is larger both ways, small24's rows need three bytes of
  // padding, odd24's 999-byte rows one, bottomup32 fits exactly and topdown24 is taller than the
  // area.
  for (const Case& c : std::vector<Case>{{"wide32", 1000, 600, 32, true},
                                         {"small24", 7, 5, 24, false},
                                         {"odd24", 333, 581, 24, false},
                                         {"bottomup32", 897, 581, 32, false},
                                         {"topdown24", 10, 700, 24, true}}) {
    SCOPED_TRACE(c.name);
    gptest::WorkDir dir;
    dir.copyShippedData();
    dir.write(std::string("bmps/") + c.name + ".bmp",
              bmpFile(c.w, c.h, c.bits, c.topDown, pattern));
    dir.write(std::string("bmps/") + c.name + ".txt", kOtherView);
    // Points on both sides of the bitmaps' right and bottom edges: (6, 4), (7, 4) and (6, 5)
    // around small24's 7 by 5, (332, 300) and (333, 300) at odd24's last column, and (896, 580),
    // the area's last pixel.
    const std::vector<std::pair<int, int>> points{{0, 0},     {1, 0},     {0, 1},   {6, 4},
                                                  {7, 4},     {6, 5},     {9, 580}, {332, 300},
                                                  {333, 300}, {896, 580}, {500, 17}};
    std::string script = display(std::string(c.name) + ".bmp");
    std::string expected;
    for (auto [x, y] : points) {
      script += "pixel " + std::to_string(x) + " " + std::to_string(y) + "\n";
      // Inside the bitmap the pixel is the pattern's; outside it, the area's background colour.
      gp::Colour want = x < c.w && y < c.h ? pattern(x, y) : gp::rgb(236, 238, 242);
      // The colour's bytes from low to high, the order in which the pixel command prints them.
      expected += std::to_string(want & 255) + " " + std::to_string((want >> 8) & 255) + " " +
                  std::to_string((want >> 16) & 255) + "\n";
    }
    gptest::ScriptResult r = gptest::runScript(dir, script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
  }
}

// ".bmp" and ".txt" pair without regard to case.
TEST(DisplayImage, PairsEndingsInAnyCase) {
  struct Case {
    const char* picked;
    std::vector<std::pair<std::string, std::string>> files;  // name, "view" or "picture"
  };
  // Each pair is found from either file, whatever the case of the two endings.
  const std::vector<Case> cases{
      {"x.bmp", {{"x.bmp", "picture"}, {"x.TXT", "view"}}},
      {"x.TXT", {{"x.bmp", "picture"}, {"x.TXT", "view"}}},
      {"x.Txt", {{"x.BMP", "picture"}, {"x.Txt", "view"}}},
      {"x.BMP", {{"x.BMP", "picture"}, {"x.txt", "view"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    Session s;
    for (const auto& [name, kind] : c.files) {
      s.dir.write("bmps/" + name, kind == "view" ? std::string(kOtherView)
                                                 : bmpFile(4, 3, 24, false, pattern));
    }
    // Eye x 1500 comes from the view file and the pixel at (3, 2) from the bitmap, so both files
    // of the pair were used.
    ScriptRun r = s.run(display(c.picked) + "text tarvel.perptxtx\npixel 3 2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const gp::Colour want = pattern(3, 2);
    EXPECT_EQ(r.out, "1500\n" + std::to_string(want & 255) + " " +
                         std::to_string((want >> 8) & 255) + " " +
                         std::to_string((want >> 16) & 255) + "\n");
    EXPECT_TRUE(s.p->report.messages().empty());
  }
}

// A view file that cannot be used changes nothing: view, boxes, picture and scene stay.
TEST(DisplayImage, ViewFilesThatCannotBeUsedChangeNothing) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* picked;
  };
  const std::string picture = bmpFile(4, 3, 24, false, pattern);
  // "eight items" is one short; in "a comma inside quotes", "1,5" is one item and no number,
  // though the line has ten pieces; "ab" is too short to hold an ending; with no view file,
  // picking the bitmap alone is refused.
  const std::vector<Case> cases{
      {"no view file", {{"a.bmp", picture}}, "a.bmp"},
      {"eight items", {{"a.bmp", picture}, {"a.txt", "1,2,3,4,5,6,0.05,170\r\n"}}, "a.bmp"},
      {"an item that is no number",
       {{"a.bmp", picture}, {"a.txt", "1,2,3,4,5,6,x,170,-270\r\n"}}, "a.txt"},
      {"an empty item", {{"a.txt", "\"1\",\"\",3,4,5,6,0.05,170,-270\r\n"}}, "a.txt"},
      {"a comma inside quotes belongs to the item",
       {{"a.txt", "\"1,5\",2,3,4,5,6,0.05,170,-270,1\r\n"}}, "a.txt"},
      {"an empty file", {{"a.txt", ""}}, "a.txt"},
      {"a name shorter than four characters", {{"ab", "1"}}, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    for (const auto& [name, bytes] : c.files) s.dir.write("bmps/" + name, bytes);
    // A step first, so the snapshot is of a changed view, and a display that reset the view would
    // show.
    ASSERT_EQ(s.run("click tarvel.vertperpplusbtn\n").status, 0);
    const gp::ViewState view = s.p->view;
    const std::vector<double> xw = s.p->scene.xw;
    const auto pixels = s.t().viewport.image.pixels();
    const auto boxes = s.nineBoxes();
    ScriptRun r = s.run(display(c.picked) + "visible tarvel.bmplistbox\n"
                        "visible tarvel.displayimagebtn\nvisible tarvel.capbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The list, Display image and the capture box are hidden: a failed display still closes the
    // list.
    EXPECT_EQ(r.out, "0\n0\n0\n");
    EXPECT_EQ(s.p->report.messages().size(), 1u);
    EXPECT_EQ(s.p->view.perpx, view.perpx);
    EXPECT_EQ(s.p->view.perpz, view.perpz);
    EXPECT_EQ(s.p->view.mag, view.mag);
    EXPECT_EQ(s.p->view.relflag, view.relflag);
    EXPECT_EQ(s.p->view.centred, view.centred);
    EXPECT_EQ(s.p->scene.xw, xw);
    EXPECT_EQ(s.t().viewport.image.pixels(), pixels);
    EXPECT_EQ(s.nineBoxes(), boxes);
  }
}

// A bitmap that cannot be read comes after the view was applied and painted, which stays:
// the picture is the wireframe that SET paints for the same view.
TEST(DisplayImage, BitmapsThatCannotBeReadLeaveTheNewView) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* picked;
  };
  // A bitmap of the area's full size, cut to 1000 bytes for the truncated case.
  const std::string good = bmpFile(897, 581, 24, false, pattern);
  const std::vector<Case> cases{
      {"no bitmap", {{"a.txt", kOtherView}}, "a.txt"},
      {"a truncated bitmap", {{"a.txt", kOtherView}, {"a.bmp", good.substr(0, 1000)}}, "a.txt"},
      {"not a bitmap", {{"a.txt", kOtherView}, {"a.bmp", "hello"}}, "a.bmp"},
      {"another ending shows no earlier picture",
       {{"a.txt", kOtherView}, {"a.bmp", good}, {"a.dat", "x"}},
       "a.dat"},
  };
  // A session that SETs, by typing, the view kOtherView holds; its picture is what a display
  // failing at the bitmap must leave.
  Session reference;
  ASSERT_EQ(reference.run("click tarvel.defaultviewbtn\nclick tarvel.shopfm\n"
                          "type tarvel.perptxtx 1500\ntype tarvel.perptxty -1200\n"
                          "type tarvel.perptxtz 900\ntype tarvel.focustxtx 100\n"
                          "type tarvel.focustxty 50\ntype tarvel.focustxtz 200\n"
                          "type tarvel.magtxt .07\ntype tarvel.verttxt 150\n"
                          "type tarvel.horiztxt -250\nclick tarvel.cventerbtn\n")
                .status,
            0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    for (const auto& [name, bytes] : c.files) s.dir.write("bmps/" + name, bytes);
    ASSERT_EQ(s.run("click tarvel.defaultviewbtn\n").status, 0);
    // An earlier display of the pair's picture, where there is one.
    if (c.files.size() == 3) {
      ASSERT_EQ(s.run(display("a.bmp")).status, 0);
      // The earlier display put the pattern on the canvas, so the comparison below shows it was
      // replaced.
      ASSERT_EQ(s.t().viewport.image.pixel(5, 5), pattern(5, 5));
    }
    ScriptRun r = s.run(display(c.picked) + kNineBoxes + "visible tarvel.bmplistbox\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The nine values of kOtherView, then the list closed.
    EXPECT_EQ(r.out, "1500\n-1200\n900\n100\n50\n200\n0.07\n150\n-250\n0\n");
    ASSERT_EQ(s.p->report.messages().size(), 1u);
    // The clearing lines start at x 1 and y 1: compare what they cover.
    const gp::Framebuffer& got = s.t().viewport.image;
    const gp::Framebuffer& want = reference.t().viewport.image;
    for (int y = 1; y < got.height(); ++y) {
      for (int x = 1; x < got.width(); ++x) {
        ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << x << "," << y;
      }
    }
    // The quick-view boxes take the applied view too.
    EXPECT_EQ(s.p->easyviews().eperpxbox.text, "1500");
  }
}

TEST(DisplayImage, NothingPickedOnlyClosesTheList) {
  Session s;
  s.dir.write("bmps/a.txt", kOtherView);
  const auto pixels = s.t().viewport.image.pixels();
  // With nothing picked, Display image hides the list, its buttons and the box, and empties the
  // box, with no message and the picture unchanged.
  ScriptRun r = s.run("click tarvel.retrieveimagetbtn\ntype tarvel.capbox x.bmp\n"
                      "click tarvel.displayimagebtn\nvisible tarvel.bmplistbox\n"
                      "visible tarvel.closebmpbtn\nvisible tarvel.delbmpbtn\n"
                      "visible tarvel.capbox\ntext tarvel.capbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\n0\n0\n0\n\n");
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.t().viewport.image.pixels(), pixels);
}

TEST(ImageList, OpenAndClose) {
  Session s;
  s.dir.write("bmps/b.txt", kOtherView);
  s.dir.write("bmps/a.bmp", "x");
  fs::create_directory(s.dir.path("bmps/folder"));
  // a.bmp holds no bitmap and is listed anyway, the folder is not, and the items come sorted and
  // quoted; opening shows Close, Delete, Display image and the box, and Close hides them and the
  // list.
  ScriptRun r = s.run("click tarvel.retrieveimagetbtn\nitems tarvel.bmplistbox\n"
                      "visible tarvel.closebmpbtn\nvisible tarvel.delbmpbtn\n"
                      "visible tarvel.displayimagebtn\nvisible tarvel.capbox\n"
                      "click tarvel.closebmpbtn\nvisible tarvel.bmplistbox\n"
                      "visible tarvel.closebmpbtn\nvisible tarvel.delbmpbtn\n"
                      "visible tarvel.displayimagebtn\nvisible tarvel.capbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\"a.bmp\"\n\"b.txt\"\n1\n1\n1\n1\n0\n0\n0\n0\n0\n");
}

// Delete file deletes the picked file only; the list keeps the name until it is read again,
// and deleting it again does nothing.
TEST(ImageList, DeleteFile) {
  Session s;
  ASSERT_EQ(s.run(capture("house.bmp")).status, 0);
  // The first Delete has nothing picked; after house.bmp is deleted the list still shows it and
  // Delete stays visible; deleting it again gives no message; reopening the list reads the folder
  // again and shows only house.txt.
  ScriptRun r = s.run("click tarvel.retrieveimagetbtn\nclick tarvel.delbmpbtn\n"
                      "pick tarvel.bmplistbox house.bmp\nclick tarvel.delbmpbtn\n"
                      "items tarvel.bmplistbox\nvisible tarvel.delbmpbtn\n"
                      "pick tarvel.bmplistbox house.bmp\nclick tarvel.delbmpbtn\n"
                      "click tarvel.closebmpbtn\nclick tarvel.retrieveimagetbtn\n"
                      "items tarvel.bmplistbox\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "*\"house.bmp\"\n\"house.txt\"\n1\n\"house.txt\"\n");
  EXPECT_TRUE(s.p->report.messages().empty());
  EXPECT_EQ(s.bmps(), std::vector<std::string>{"house.txt"});
  // A view file whose bitmap was deleted still applies its view.
  ASSERT_EQ(s.run(display("house.txt")).status, 0);
  EXPECT_EQ(s.p->report.messages().size(), 1u);
  EXPECT_EQ(s.t().perptxtx.text, "1850");
}

}  // namespace
