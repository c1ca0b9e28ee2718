#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/recordfile.h"
#include "testutil.h"

namespace {

namespace fs = std::filesystem;

TEST(PlainName, OnlyNamesInsideOneFolder) {
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {
      {"house.bmp", true}, {"girders1.txt", true}, {"...", true},     {" x ", true},
      {"a..b", true},      {"\xc3\xa9.txt", true}, {"", false},       {".", false},
      {"..", false},       {"a/b", false},         {"/etc", false},   {"a\\b", false},
      {"..\\x", false},    {"x\ny", false},        {"x\ty", false},   {"\x7f", false},
      {"tab\r", false},
  };
  for (const auto& c : cases) EXPECT_EQ(gp::isPlainName(c.name), c.plain) << '"' << c.name << '"';
  EXPECT_FALSE(gp::isPlainName(std::string("a\0b", 3)));
}

TEST(WorkFolder, GivesPathsOnlyForPlainNames) {
  gp::WorkFolder work("/w");
  EXPECT_EQ(work.file("datah", "start.txt"), fs::path("/w/datah/start.txt"));
  EXPECT_EQ(work.file("bmps", "../x"), std::nullopt);
  EXPECT_EQ(work.file("bmps", ""), std::nullopt);
  EXPECT_EQ(work.folder("designs"), fs::path("/w/designs"));
}

TEST(Files, ListingShowsRegularFilesSortedByName) {
  gptest::WorkDir dir;
  for (const char* n : {"b.txt", "a.txt", "C.txt", "a0"}) dir.write(std::string("bmps/") + n, "x");
  fs::create_directory(dir.path("bmps/sub"));
  fs::create_symlink(dir.path("bmps/a.txt"), dir.path("bmps/link.txt"));
  fs::create_directory_symlink(dir.path("bmps/sub"), dir.path("bmps/dirlink"));
  EXPECT_EQ(gp::listRegularFiles(dir.path("bmps")),
            (std::vector<std::string>{"C.txt", "a.txt", "a0", "b.txt"}));
  EXPECT_TRUE(gp::listRegularFiles(dir.path("caps")).empty());
  EXPECT_TRUE(gp::listRegularFiles(dir.path("missing")).empty());
  EXPECT_TRUE(gp::listRegularFiles(dir.path("bmps/a.txt")).empty());
}

TEST(Files, DeleteRemovesOnlyRegularFiles) {
  gptest::WorkDir dir;
  dir.write("bmps/a.bmp", "x");
  dir.write("bmps/target.txt", "keep");
  fs::create_directory(dir.path("bmps/sub"));
  fs::create_symlink(dir.path("bmps/target.txt"), dir.path("bmps/link.txt"));

  EXPECT_TRUE(gp::isRegularFile(dir.path("bmps/a.bmp")));
  EXPECT_TRUE(gp::deleteRegularFile(dir.path("bmps/a.bmp")));
  EXPECT_FALSE(dir.exists("bmps/a.bmp"));
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/a.bmp")));  // already gone
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/sub")));
  EXPECT_TRUE(dir.exists("bmps/sub"));
  EXPECT_FALSE(gp::isRegularFile(dir.path("bmps/link.txt")));
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/link.txt")));
  EXPECT_TRUE(fs::is_symlink(dir.path("bmps/link.txt")));
  EXPECT_EQ(dir.read("bmps/target.txt"), "keep");
}

std::vector<std::uint8_t> paletteRecord(std::int16_t a, std::int16_t b, std::int16_t g,
                                        std::int16_t r) {
  std::vector<std::uint8_t> rec(8);
  gp::putInt16(rec, 0, a);
  gp::putInt16(rec, 2, b);
  gp::putInt16(rec, 4, g);
  gp::putInt16(rec, 6, r);
  return rec;
}

TEST(RecordFile, WritesAndReadsRecordI) {
  gptest::WorkDir dir;
  auto path = dir.path("pals/p.pal");
  {
    gp::RecordFile f(path, 8, true);
    ASSERT_TRUE(f.ok()) << f.error();
    EXPECT_EQ(f.count(), 0u);
    // Written out of order: record 3 first leaves 1 and 2 as zero bytes.
    EXPECT_TRUE(f.write(3, paletteRecord(0, 255, -1, 300)));
    EXPECT_EQ(f.count(), 3u);
    EXPECT_TRUE(f.write(1, paletteRecord(0, 1, 2, 3)));
    EXPECT_FALSE(f.write(2, std::vector<std::uint8_t>(7)));  // wrong length
    EXPECT_FALSE(f.write(0, paletteRecord(0, 0, 0, 0)));     // records count from 1
  }
  EXPECT_EQ(fs::file_size(path), 24u);
  gp::RecordFile f(path, 8, false);
  ASSERT_TRUE(f.ok());
  auto r3 = f.read(3);
  ASSERT_TRUE(r3.has_value());
  EXPECT_EQ(gp::getInt16(*r3, 2), 255);
  EXPECT_EQ(gp::getInt16(*r3, 4), -1);
  EXPECT_EQ(gp::getInt16(*r3, 6), 300);
  EXPECT_EQ((*r3)[4], 0xff);  // little-endian
  EXPECT_EQ((*r3)[6], 0x2c);
  EXPECT_EQ((*r3)[7], 0x01);
  EXPECT_EQ(f.read(2), std::vector<std::uint8_t>(8, 0));
  EXPECT_EQ(gp::getInt16(*f.read(1), 6), 3);
  EXPECT_FALSE(f.read(0).has_value());
  EXPECT_FALSE(f.read(4).has_value());
  EXPECT_FALSE(f.read(std::size_t(-1)).has_value());
}

TEST(RecordFile, ShortFileEndsAtItsLastWholeRecord) {
  gptest::WorkDir dir;
  dir.write("pals/short.pal", std::string(12, '\x01'));
  gp::RecordFile f(dir.path("pals/short.pal"), 8, false);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.count(), 1u);
  EXPECT_TRUE(f.read(1).has_value());
  EXPECT_FALSE(f.read(2).has_value());  // only 4 of its 8 bytes are there
}

TEST(RecordFile, WritingInPlaceKeepsTheOtherRecords) {
  gptest::WorkDir dir;
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes += char('a' + i % 26);
  dir.write("pals/long.pal", bytes);
  gp::RecordFile f(dir.path("pals/long.pal"), 8, true);
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(f.write(2, paletteRecord(0, 0, 0, 0)));
  EXPECT_EQ(f.count(), 5u);
  std::string after = dir.read("pals/long.pal");
  EXPECT_EQ(after.substr(0, 8), bytes.substr(0, 8));
  EXPECT_EQ(after.substr(8, 8), std::string(8, '\0'));
  EXPECT_EQ(after.substr(16), bytes.substr(16));
}

TEST(RecordFile, RefusesWhatCannotBeOpened) {
  gptest::WorkDir dir;
  gp::RecordFile missing(dir.path("pals/none.pal"), 8, false);
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("none.pal"), std::string::npos) << missing.error();
  EXPECT_FALSE(missing.read(1).has_value());
  EXPECT_FALSE(dir.exists("pals/none.pal"));
  gp::RecordFile folder(dir.path("pals"), 8, false);
  EXPECT_FALSE(folder.ok());
  EXPECT_FALSE(folder.error().empty());
}

}  // namespace
