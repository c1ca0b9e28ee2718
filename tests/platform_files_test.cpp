/*
 * Tests the file layer the program uses inside one working folder: which names count as plain, how
 * paths are joined, listing and deleting only regular files, reading fixed-size records, writing
 * records in place, and how a path is shown to the user. Each file test builds a fresh tree in its
 * own gptest::WorkDir and checks bytes, permissions and the folder listing afterwards. The
 * in-place tests write through a file beside the target that then replaces it. They check that
 * nothing else is left in the folder. One test swaps WorkFolder's rename function to make that
 * step fail.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/recordfile.h"
#include "testutil.h"

namespace {

namespace fs = std::filesystem;

// A plain name is refused when it is empty, "." or "..", holds either slash, or holds a control
// byte such as newline, tab, CR or 0x7f. A name of three dots and one with spaces at its ends
// still pass.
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
  // The string is built with an explicit length so that it keeps the embedded NUL; the bare
  // literal would stop at it and test only "a".
  EXPECT_FALSE(gp::isPlainName(std::string("a\0b", 3)));
}

TEST(WorkFolder, GivesPathsOnlyForPlainNames) {
  // The folder need not exist: file() and folder() only join paths, and file() gives nullopt when
  // the name is not plain.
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
  // Only regular files directly in the folder are listed, sorted by byte value: "C.txt" comes
  // before the lowercase names, and "a.txt" before "a0" because '.' is below '0'. The subfolder
  // and both symlinks are left out.
  EXPECT_EQ(gp::listRegularFiles(dir.path("bmps")),
            (std::vector<std::string>{"C.txt", "a.txt", "a0", "b.txt"}));
  // A folder this test writes nothing into, an absent folder and a path naming a file all give an
  // empty list, not an error.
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
  // Each refusal returns false and removes nothing: a path already deleted, a folder, and a
  // symlink.
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/a.bmp")));  // already gone
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/sub")));
  EXPECT_TRUE(dir.exists("bmps/sub"));
  // The symlink is judged by itself, not by the regular file it leads to, so neither the link nor
  // target.txt is touched.
  EXPECT_FALSE(gp::isRegularFile(dir.path("bmps/link.txt")));
  EXPECT_FALSE(gp::deleteRegularFile(dir.path("bmps/link.txt")));
  EXPECT_TRUE(fs::is_symlink(dir.path("bmps/link.txt")));
  EXPECT_EQ(dir.read("bmps/target.txt"), "keep");
}

// Builds one 8-byte record from four int16 fields at offsets 0, 2, 4 and 6, in argument order.
std::vector<std::uint8_t> paletteRecord(std::int16_t a, std::int16_t b, std::int16_t g,
                                        std::int16_t r) {
  std::vector<std::uint8_t> rec(8);
  gp::putInt16(rec, 0, a);
  gp::putInt16(rec, 2, b);
  gp::putInt16(rec, 4, g);
  gp::putInt16(rec, 6, r);
  return rec;
}

// Copies the bytes unchanged into a string so that record bytes can be passed to WorkDir::write.
std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// `n` bytes that differ from their neighbours, so that a piece copied to the wrong place shows.
std::string pattern(std::size_t n, unsigned seed) {
  std::string out(n, '\0');
  // Byte i is (i*131 + seed + i/251) mod 256. The i/251 term makes byte i+256 differ from byte i,
  // and each seed gives different bytes at each position.
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 131 + seed + i / 251) & 0xff);
  return out;
}

TEST(RecordFile, ReadsRecordIAsWritten) {
  gptest::WorkDir dir;
  // The file holds three records: (0,1,2,3), eight zero bytes, and (0,255,-1,300), numbered from
  // 1.
  std::vector<std::uint8_t> bytes = paletteRecord(0, 1, 2, 3);
  for (const auto& rec : {std::vector<std::uint8_t>(8, 0), paletteRecord(0, 255, -1, 300)}) {
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  dir.write("pals/p.pal", text(bytes));
  gp::RecordFile f(dir.path("pals/p.pal"), 8);
  ASSERT_TRUE(f.ok()) << f.error();
  EXPECT_EQ(f.count(), 3u);
  auto r3 = f.read(3);
  ASSERT_TRUE(r3.has_value());
  EXPECT_EQ(gp::getInt16(*r3, 2), 255);
  EXPECT_EQ(gp::getInt16(*r3, 4), -1);
  EXPECT_EQ(gp::getInt16(*r3, 6), 300);
  // -1 is stored as 0xff 0xff, and 300 = 0x012c as 0x2c then 0x01, low byte first.
  EXPECT_EQ((*r3)[4], 0xff);  // little-endian
  EXPECT_EQ((*r3)[6], 0x2c);
  EXPECT_EQ((*r3)[7], 0x01);
  EXPECT_EQ(f.read(2), std::vector<std::uint8_t>(8, 0));
  EXPECT_EQ(gp::getInt16(*f.read(1), 6), 3);
  EXPECT_FALSE(f.read(0).has_value());  // records count from 1
  EXPECT_FALSE(f.read(4).has_value());
  // The largest size_t is refused like any index past the count.
  EXPECT_FALSE(f.read(std::size_t(-1)).has_value());
  // The range from record 2 to 5 is cut to the records that exist, 2 and 3: 2 × 8 = 16 bytes.
  EXPECT_EQ(f.readRange(2, 5).size(), 16u);  // the two records the file holds from 2 on
}

TEST(RecordFile, ShortFileEndsAtItsLastWholeRecord) {
  gptest::WorkDir dir;
  // 12 bytes at 8 per record give a count of 12 / 8 = 1; the trailing 4 bytes form no record.
  dir.write("pals/short.pal", std::string(12, '\x01'));
  gp::RecordFile f(dir.path("pals/short.pal"), 8);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.count(), 1u);
  EXPECT_TRUE(f.read(1).has_value());
  EXPECT_FALSE(f.read(2).has_value());  // only 4 of its 8 bytes are there
}

TEST(RecordFile, RefusesWhatCannotBeOpened) {
  gptest::WorkDir dir;
  gp::RecordFile missing(dir.path("pals/none.pal"), 8);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "no such file");
  EXPECT_FALSE(missing.read(1).has_value());
  // The failed open creates no file.
  EXPECT_FALSE(dir.exists("pals/none.pal"));
  gp::RecordFile folder(dir.path("pals"), 8);
  EXPECT_FALSE(folder.ok());
  EXPECT_EQ(folder.error(), "a folder, not a regular file");
}

// Records written in place: the finished file holds the new records and, beyond them, what the
// earlier file held there; the new file replaced the earlier one whole, leaving nothing beside.
TEST(RecordsInPlace, TheFinishedFileKeepsTheEarlierBytesBeyondTheRecords) {
  // 1888 bytes of new records; the earlier files below are shorter, equal, longer by whole records
  // or by a part of one, or far longer.
  const std::string records = pattern(1888, 1);
  struct Case {
    const char* what;
    std::optional<std::string> earlier;  // nullopt: no file
  };
  const Case cases[] = {
      {"no earlier file", std::nullopt},
      {"an empty earlier file", ""},
      {"a shorter earlier file", pattern(100, 2)},
      {"an earlier file of the same length", pattern(1888, 3)},
      {"four records more", pattern(1888 + 32, 4)},
      {"a tail that is no whole record", pattern(1888 + 5, 5)},
      {"a tail of several copied pieces", pattern(1888 + 3 * 65536 + 123, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gptest::WorkDir dir;
    if (c.earlier) dir.write("pals/p.pal", *c.earlier);
    gp::WorkFolder work(dir.root());
    ASSERT_TRUE(gp::writeRecordsInPlace(work, dir.path("pals/p.pal"),
                                        {records.begin(), records.end()})
                    .ok());
    // Only the part of the earlier file past the new records survives; for "four records more"
    // that is its last 32 bytes.
    const std::string tail = c.earlier && c.earlier->size() > records.size()
                                 ? c.earlier->substr(records.size())
                                 : std::string();
    const std::string after = dir.read("pals/p.pal");
    ASSERT_EQ(after.size(), records.size() + tail.size());
    // EXPECT_TRUE on == reports only true or false, so a failure does not print strings of up to
    // 198619 bytes.
    EXPECT_TRUE(after == records + tail);
    // Only p.pal remains, so no file beside is left behind.
    EXPECT_EQ(gp::listRegularFiles(dir.path("pals")), std::vector<std::string>{"p.pal"});
  }
}

// The new file has the earlier one's permissions, or those of a file the program makes; an
// earlier file that may not be written is refused as writing in place would refuse it.
TEST(RecordsInPlace, KeepsTheEarlierFilesPermissions) {
  // The bits a new file is made with, before the umask clears some of them.
  const fs::perms made = fs::perms::owner_read | fs::perms::owner_write |
                         fs::perms::group_read | fs::perms::others_read;
  // umask has no read-only call: setting 0 returns the current mask, and the next line puts it
  // back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // -1 means no earlier file; 0444 is the read-only case.
  for (const int mode : {-1, 0600, 0640, 0664, 0444}) {
    SCOPED_TRACE(mode);
    gptest::WorkDir dir;
    const fs::path file = dir.path("caps/pic");
    if (mode >= 0) {
      dir.write("caps/pic", "earlier");
      fs::permissions(file, static_cast<fs::perms>(mode));
    }
    // Root writes a read-only file in place as well.
    const bool writable = mode < 0 || ::access(file.c_str(), W_OK) == 0;
    gp::WorkFolder work(dir.root());
    const gp::Outcome written = gp::writeRecordsInPlace(work, file, {'n', 'e', 'w'});
    ASSERT_EQ(written.ok(), writable) << written.why();
    if (!writable) {
      EXPECT_TRUE(written.leftUnchanged());
      // rfind(prefix, 0) == 0 holds only when why() starts with the prefix.
      EXPECT_EQ(written.why().rfind("cannot write caps/pic: ", 0), 0u) << written.why();
    }
    // In place, "new" overwrites the first three bytes of "earlier" and keeps the rest, giving
    // "newlier"; a refused write leaves "earlier".
    EXPECT_EQ(dir.read("caps/pic"), mode < 0 ? "new" : writable ? "newlier" : "earlier");
    const fs::perms expected =
        mode < 0 ? made & ~static_cast<fs::perms>(mask) : static_cast<fs::perms>(mode);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, expected);
    EXPECT_EQ(gp::listRegularFiles(dir.path("caps")), std::vector<std::string>{"pic"});
  }
}

// A rename that fails leaves the earlier file byte for byte, or no file, and nothing beside.
TEST(RecordsInPlace, AFailedRenameLeavesTheEarlierFile) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a new file");
    gptest::WorkDir dir;
    const std::string before = pattern(3000, 7);
    if (earlier) dir.write("caps/pic", before);
    gp::WorkFolder work(dir.root());
    int renames = 0;
    // The hook counts calls and fails each one with EIO, so the test sees that exactly one rename
    // was tried and that its errno reaches why().
    work.setRenameFunction([&](const char*, const char*) {
      ++renames;
      errno = EIO;
      return -1;
    });
    const std::string records = pattern(1000, 8);
    const gp::Outcome written =
        gp::writeRecordsInPlace(work, dir.path("caps/pic"), {records.begin(), records.end()});
    EXPECT_EQ(renames, 1);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.leftUnchanged());
    EXPECT_EQ(written.why(), "cannot write caps/pic: " + std::string(std::strerror(EIO)));
    EXPECT_EQ(dir.exists("caps/pic"), earlier);
    if (earlier) {
      EXPECT_TRUE(dir.read("caps/pic") == before);
    }
    EXPECT_EQ(gp::listRegularFiles(dir.path("caps")).size(), earlier ? 1u : 0u);
  }
}

// The file beside takes a name that nothing in the folder has: files named like it stay.
TEST(RecordsInPlace, TheFileBesideReplacesNothing) {
  gptest::WorkDir dir;
  for (const char* name : {"caps/.saving-0", "caps/.saving-1"}) dir.write(name, name);
  // .saving-0 to .saving-2 are taken, the last by a symlink that leads nowhere and must be neither
  // followed nor replaced.
  fs::create_symlink(dir.path("elsewhere"), dir.path("caps/.saving-2"));
  gp::WorkFolder work(dir.root());
  // Also a target whose own name is the first free one.
  for (const char* target : {"caps/pic", "caps/.saving-3"}) {
    SCOPED_TRACE(target);
    ASSERT_TRUE(gp::writeRecordsInPlace(work, dir.path(target), {'x'}).ok());
    EXPECT_EQ(dir.read(target), "x");
  }
  EXPECT_EQ(dir.read("caps/.saving-0"), "caps/.saving-0");
  EXPECT_EQ(dir.read("caps/.saving-1"), "caps/.saving-1");
  EXPECT_TRUE(fs::is_symlink(dir.path("caps/.saving-2")));
  // Nothing was created where the symlink leads.
  EXPECT_FALSE(dir.exists("elsewhere"));
  // ".saving-3" was written as a target, not left as a file beside; '.' sorts before 'p'.
  EXPECT_EQ(gp::listRegularFiles(dir.path("caps")),
            (std::vector<std::string>{".saving-0", ".saving-1", ".saving-3", "pic"}));
}

// The last two path components, folder and name, are kept, or the whole path when it has fewer.
TEST(ShownName, NamesAFileByItsFolderAndName) {
  EXPECT_EQ(gp::shownName("/home/user/work/caps/house.rle"), "caps/house.rle");
  EXPECT_EQ(gp::shownName("/w/pals/mine.pal"), "pals/mine.pal");
  EXPECT_EQ(gp::shownName("bmps/out.bmp"), "bmps/out.bmp");
  EXPECT_EQ(gp::shownName("out.bmp"), "out.bmp");
}

}  // namespace
