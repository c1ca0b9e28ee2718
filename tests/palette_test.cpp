/*
 * Exercises loading, drawing and saving of the scene palette through getpalette, savepalette and
 * gp::paletteColour. Each test writes a palette file under pals/ in a fresh working folder and
 * names it in scene.palname without the .pal extension. It then checks the scene's palr, palg and
 * palb tables, or the bytes written back. Entries 1 to 236 come from the file, and the tables
 * reach at least index 256. paletteColour packs red in the low byte and blue in bits 16 to 23. A
 * failed load or save must leave both the tables and the file as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "program.h"
#include "scene/scene.h"
#include "testutil.h"

namespace {

// A palette file image: record i holds (first, blue, green, red) of entry i.
struct PalBytes {
  std::vector<std::uint8_t> bytes;
  // Each record is eight bytes, four little-endian 16-bit fields, so the default 236 records make
  // a 1888-byte file of zeros.
  explicit PalBytes(int records = 236) : bytes(static_cast<std::size_t>(records) * 8, 0) {}
  void set(int i, int first, int b, int g, int r) {
    const int v[4] = {first, b, g, r};
    for (int k = 0; k < 4; ++k) {
      // Records are numbered from 1, so record i starts at byte (i - 1) * 8. Going through int16_t
      // keeps a negative value as two's complement: -20 is stored as 0xFFEC, low byte 0xEC first.
      auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v[k]));
      bytes[(i - 1) * 8 + k * 2] = static_cast<std::uint8_t>(u & 0xff);
      bytes[(i - 1) * 8 + k * 2 + 1] = static_cast<std::uint8_t>(u >> 8);
    }
  }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// A palette whose entry i is (i, 2i mod 256, 255 - i) with a non-zero first field.
PalBytes rampPalette(int records = 236) {
  PalBytes pal(records);
  // With i = 200 the entry is first 1400, blue 55, green 144, red 200. The non-zero first fields
  // show whether loading and saving touch them.
  for (int i = 1; i <= records; ++i) pal.set(i, 7 * i, 255 - i, (2 * i) % 256, i);
  return pal;
}

}  // namespace

TEST(Palette, RecordFiveBlueIsDrawnAs16711680) {
  gptest::WorkDir dir;
  PalBytes pal;
  // Only blue is set, so the packed colour is 255 << 16 = 16711680, with red in the low byte.
  pal.set(5, 0, 255, 0, 0);
  dir.write("pals/main.pal", pal.text());
  auto p = gptest::makeProgram(dir);
  p->scene.palname = "main";
  ASSERT_TRUE(getpalette(p->engine()).ok());
  EXPECT_EQ(p->scene.palb[5], 255);
  EXPECT_EQ(p->scene.palg[5], 0);
  EXPECT_EQ(p->scene.palr[5], 0);
  EXPECT_EQ(gp::paletteColour(p->scene, 5), 16711680L);
}

TEST(Palette, LoadFillsEntriesOneTo236Only) {
  gptest::WorkDir dir;
  dir.write("pals/ramp.pal", rampPalette().text());
  auto p = gptest::makeProgram(dir);
  p->scene.palname = "ramp";
  // Sentinels just outside the range 1 to 236, and at 256, must survive a load.
  p->scene.palr[0] = 11;
  p->scene.palr[237] = 12;
  p->scene.palb[256] = 13;
  ASSERT_TRUE(getpalette(p->engine()).ok());
  EXPECT_EQ(p->scene.palr[0], 11);
  EXPECT_EQ(p->scene.palr[237], 12);
  EXPECT_EQ(p->scene.palb[256], 13);
  for (int i : {1, 100, 236}) {
    EXPECT_EQ(p->scene.palr[i], i);
    EXPECT_EQ(p->scene.palg[i], (2 * i) % 256);
    EXPECT_EQ(p->scene.palb[i], 255 - i);
  }
}

TEST(Palette, ComponentsAreKeptAsReadAndHeldToByteRangeWhenDrawn) {
  gptest::WorkDir dir;
  PalBytes pal;
  // Values that do not fit a byte, including a negative one, are stored as signed 16-bit fields.
  pal.set(9, 0, -20, 300, 1000);
  dir.write("pals/odd.pal", pal.text());
  auto p = gptest::makeProgram(dir);
  p->scene.palname = "odd";
  ASSERT_TRUE(getpalette(p->engine()).ok());
  EXPECT_EQ(p->scene.palr[9], 1000);
  EXPECT_EQ(p->scene.palg[9], 300);
  EXPECT_EQ(p->scene.palb[9], -20);
  // Drawing clamps each component to 0..255: red 1000 becomes 255, green 300 becomes 255 and blue
  // -20 becomes 0.
  EXPECT_EQ(gp::paletteColour(p->scene, 9), gp::rgb(255, 255, 0));
}

TEST(Palette, IndexOutsideTableGivesNoColour) {
  gp::SceneStore s;
  s.palr[256] = 1;
  s.palg[0] = 2;
  struct Case {
    double index;
    long colour;  // -1: not drawn
  } cases[] = {{0, gp::rgb(0, 2, 0)}, {256, gp::rgb(1, 0, 0)}, {256.5, gp::rgb(1, 0, 0)},
               {-0.5, gp::rgb(0, 2, 0)}, {257, -1},  {-1, -1}, {256.6, -1}, {1e300, -1}};
  // A fractional index is rounded to the nearest entry, so 256.5 and -0.5 land on 256 and 0. 256.6
  // rounds to 257 and, like -1 and 1e300, lies outside the table and gives -1.
  for (const auto& c : cases) EXPECT_EQ(gp::paletteColour(s, c.index), c.colour) << c.index;
}

TEST(Palette, UnreadableFileIsReportedAndPaletteStays) {
  struct Case {
    const char* what;
    std::string name;
    int records;  // -1: no file, -2: a folder of that name
  } cases[] = {{"missing", "gone", -1},
               {"one byte short", "short", 0},
               {"empty", "empty", 0},
               {"a folder", "folder", -2},
               {"not a plain name", "../pals/x", 236}};
  for (const auto& c : cases) {
    gptest::WorkDir dir;
    // The short and empty cases are chosen by name. A positive count writes pals/x.pal so that the
    // name with a folder part, "../pals/x", would reach a real file.
    if (c.name == "short") {
      std::string bytes = rampPalette().text();
      // Dropping the last byte leaves 1887 bytes, one short of 236 full records.
      bytes.pop_back();
      dir.write("pals/short.pal", bytes);
    } else if (c.name == "empty") {
      dir.write("pals/empty.pal", "");
    } else if (c.records == -2) {
      std::filesystem::create_directories(dir.path("pals/folder.pal"));
    } else if (c.records > 0) {
      dir.write("pals/x.pal", rampPalette().text());
    }
    auto p = gptest::makeProgram(dir);
    p->scene.palname = c.name;
    // Sentinels at the first and last loaded entries show that a refused load writes none of the
    // tables.
    p->scene.palr[1] = 42;
    p->scene.palb[236] = 43;
    const gp::Outcome loaded = getpalette(p->engine());
    ASSERT_FALSE(loaded.ok()) << c.what;
    EXPECT_TRUE(loaded.leftUnchanged()) << c.what;
    // The message names the palette but must not contain the working folder's absolute path.
    EXPECT_NE(loaded.why().find(c.name), std::string::npos) << loaded.why();
    EXPECT_EQ(loaded.why().find(dir.root().string()), std::string::npos) << loaded.why();
    EXPECT_EQ(p->scene.palr[1], 42) << c.what;
    EXPECT_EQ(p->scene.palb[236], 43) << c.what;
  }
}

TEST(Palette, LoadAndSaveKeepTheFileBytesButZeroTheFirstFields) {
  gptest::WorkDir dir;
  const PalBytes original = rampPalette(240);  // four records past the palette's 236
  dir.write("pals/ramp.pal", original.text());
  auto p = gptest::makeProgram(dir);
  p->scene.palname = "ramp";
  ASSERT_TRUE(getpalette(p->engine()).ok());
  ASSERT_TRUE(savepalette(p->engine()).ok());
  PalBytes expected = original;
  // Load then save rewrites records 1 to 236 with their first field zeroed. The four extra records
  // stay as they were on disk.
  for (int i = 1; i <= 236; ++i) expected.bytes[(i - 1) * 8] = expected.bytes[(i - 1) * 8 + 1] = 0;
  EXPECT_EQ(dir.read("pals/ramp.pal"), expected.text());
}

TEST(Palette, SaveWritesRoundedComponentsAndCreatesTheFile) {
  gptest::WorkDir dir;
  // No pals/new.pal exists yet, so the save creates a full 236-record file in which every unset
  // field is zero.
  auto p = gptest::makeProgram(dir);
  p->scene.palname = "new";
  p->scene.palr[1] = 2.5;   // half to even: 2
  p->scene.palg[1] = 3.5;   // 4
  // -7 is written as the two's complement 0xFFF9, like any other signed field.
  p->scene.palb[236] = -7;
  ASSERT_TRUE(savepalette(p->engine()).ok());
  PalBytes expected;
  expected.set(1, 0, 0, 4, 2);
  expected.set(236, 0, -7, 0, 0);
  EXPECT_EQ(dir.read("pals/new.pal"), expected.text());
}

TEST(Palette, SaveRefusesComponentsOutside16BitsAndWritesNothing) {
  // 32768 is one past the int16_t maximum and -32769 one below its minimum; 1e12 is far outside
  // both.
  for (double bad : {32768.0, -32769.0, 1e12}) {
    gptest::WorkDir dir;
    const PalBytes original = rampPalette();
    dir.write("pals/ramp.pal", original.text());
    auto p = gptest::makeProgram(dir);
    p->scene.palname = "ramp";
    p->scene.palr[200] = bad;
    const gp::Outcome saved = savepalette(p->engine());
    ASSERT_FALSE(saved.ok()) << bad;
    EXPECT_TRUE(saved.leftUnchanged()) << bad;
    // The message names the file relative to the working folder and the 1-based entry, and the
    // file keeps its original bytes.
    EXPECT_NE(saved.why().find("pals/ramp.pal: entry 200 "), std::string::npos) << saved.why();
    EXPECT_EQ(dir.read("pals/ramp.pal"), original.text()) << bad;
  }
}
