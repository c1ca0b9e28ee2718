// Files that fail under the program: a disk that fills in the middle of a record, and FIFOs
// (or symlinks to them) where a reader or writer expects a file. Each runs in a child process:
// the full disk as a file size limit, the FIFOs under a watchdog that fails the test instead of
// letting it hang.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "child_process.h"
#include "platform/canvas.h"
#include "platform/itemstream.h"
#include "platform/recordfile.h"
#include "session.h"
#include "testutil.h"

namespace {

namespace fs = std::filesystem;
using gp::Field;

const std::vector<Field> kPost = {Field::text("girder"), Field::number(1),  Field::number(8),
                                  Field::number(8),      Field::number(41), Field::number(90),
                                  Field::number(0),      Field::number(0),  Field::number(16),
                                  Field::number(4),      Field::number(64)};
const std::vector<Field> kBeam = {Field::text("girder"), Field::number(49), Field::number(8),
                                  Field::number(104),    Field::number(42), Field::number(0),
                                  Field::number(0),      Field::number(0),  Field::number(16),
                                  Field::number(4),      Field::number(64)};

// In a child: the disk holds `room` more bytes than `path` has now (a write that passes it is
// cut short, the next fails with EFBIG, and no signal ends the process).
void limitFileSize(const fs::path& path, std::uintmax_t room) {
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code ec;
  const std::uintmax_t size = fs::exists(path, ec) ? fs::file_size(path) : 0;
  const rlim_t limit = static_cast<rlim_t>(size + room);
  const rlimit lim{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &lim);
}

// What a failed append gives: 0 refused with the file left as it was, 1 reported done, 2
// refused with the file changed.
int appendUnderLimit(const fs::path& path, std::uintmax_t room) {
  limitFileSize(path, room);
  gp::Outcome appended = gp::appendRecord(path, kBeam);
  if (appended.ok()) return 1;
  // Named as the user finds it, never by where the working folder lies.
  const std::string& why = appended.why();
  const bool named = why.find("designs/" + path.filename().string()) != std::string::npos &&
                     why.find(path.parent_path().string()) == std::string::npos;
  return appended.leftUnchanged() && named ? 0 : 2;
}

TEST(FullDisk, AnAppendCutShortLeavesTheFileAsItWas) {
  const std::string post = gp::recordLine(kPost);
  struct Case {
    const char* what;
    std::string before;
    std::uintmax_t room;
  };
  const Case cases[] = {
      {"room for part of the record", post, 10},
      {"room for all but the line end", post, gp::recordLine(kBeam).size() - 1},
      {"no room at all", post, 0},
      {"a last line without its line end, room for that line end only",
       post.substr(0, post.size() - 2), 2},
      {"an empty file", "", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gptest::WorkDir dir;
    dir.write("designs/girders1.txt", c.before);
    const fs::path file = dir.path("designs/girders1.txt");
    gptest::ChildEnd end = gptest::runInChild([&] { return appendUnderLimit(file, c.room); });
    ASSERT_FALSE(end.hung);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(dir.read("designs/girders1.txt"), c.before);
    ASSERT_EQ(fs::file_size(file), c.before.size());

    // With room again the next record starts a line of its own and every record reads back.
    ASSERT_TRUE(gp::appendRecord(file, kBeam).ok());
    gp::ItemReader in(file);
    int records = 0;
    while (!in.atEnd()) {
      EXPECT_EQ(in.readText(), "girder");
      in.readNumbers(10);
      ++records;
    }
    EXPECT_EQ(records, c.before.empty() ? 1 : 2);
  }

  // A file the append would have made is not left behind.
  gptest::WorkDir dir;
  const fs::path file = dir.path("designs/girders2.txt");
  gptest::ChildEnd end = gptest::runInChild([&] { return appendUnderLimit(file, 10); });
  ASSERT_FALSE(end.hung);
  EXPECT_EQ(end.status, 0);
  EXPECT_FALSE(fs::exists(file));
}

// The placement on a full disk: the record is refused and reported, the file keeps its
// records whole, and the element is still drawn.
TEST(FullDisk, APlacementOnAFullDiskKeepsTheDesignFileWhole) {
  gptest::Session s;
  const std::string before = gp::recordLine(kPost);
  s.dir.write("designs/girders1.txt", before);
  const fs::path file = s.dir.path("designs/girders1.txt");
  gptest::ChildEnd end = gptest::runInChild([&] {
    limitFileSize(file, 10);
    const auto drawn = s.t().viewport.image.pixels();
    gptest::ScriptRun r = s.run("click tarvel.postbeambtn\nclick layoutgirder.beamx0y16\n");
    const auto& messages = s.p->report.messages();
    if (r.status != 0 || messages.size() != 1) return 1;
    // Says that nothing was written, the file being as it was.
    if (messages[0].rfind("the beam is drawn, but not recorded: nothing was written to "
                          "designs/girders1.txt (cannot write ",
                          0) != 0) {
      return 2;
    }
    return s.t().viewport.image.pixels() != drawn ? 0 : 3;  // the beam is drawn
  });
  ASSERT_FALSE(end.hung);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(s.dir.read("designs/girders1.txt"), before);
}

// Every reader and writer of the platform meets a FIFO, and a symlink to one, where it expects
// a file: each is refused at once and named.
TEST(NoOpenBlocks, FifosAndSymlinksToThemAreRefusedByName) {
  gptest::WorkDir dir;
  for (const char* name : {"bmps/pipe.bmp", "datah/pipe.txt", "pals/pipe.pal",
                           "designs/girders1.txt", "nonuser/temp.txt", "bmps/new.bmp.partial"}) {
    ASSERT_EQ(::mkfifo(dir.path(name).c_str(), 0644), 0) << name;
  }
  fs::create_symlink(dir.path("bmps/pipe.bmp"), dir.path("bmps/link.bmp"));
  fs::create_symlink(dir.path("datah/pipe.txt"), dir.path("datah/link.txt"));
  fs::create_symlink(dir.path("pals/pipe.pal"), dir.path("pals/link.pal"));

  struct Case {
    const char* what;
    std::string named;  // the file the message names
    std::function<std::string()> message;
  };
  auto itemError = [](const fs::path& p) {
    try {
      gp::ItemReader in(p);
    } catch (const gp::FileError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  const gp::Framebuffer picture(2, 2);
  const gp::WorkFolder work(dir.root());
  const std::vector<Case> cases{
      {"BMP", "bmps/pipe.bmp", [&] { return gp::readBmp(dir.path("bmps/pipe.bmp")).error; }},
      {"BMP by a symlink", "bmps/link.bmp",
       [&] { return gp::readBmp(dir.path("bmps/link.bmp")).error; }},
      {"item file", "datah/pipe.txt", [&] { return itemError(dir.path("datah/pipe.txt")); }},
      {"item file by a symlink", "datah/link.txt",
       [&] { return itemError(dir.path("datah/link.txt")); }},
      {"record file", "",
       [&] { return gp::RecordFile(dir.path("pals/pipe.pal"), 8).error(); }},
      {"record file by a symlink", "",
       [&] { return gp::RecordFile(dir.path("pals/link.pal"), 8).error(); }},
      {"records written in place", "pals/pipe.pal",
       [&] { return gp::writeRecordsInPlace(work, dir.path("pals/pipe.pal"), {1, 2}).why(); }},
      {"appended record", "designs/girders1.txt",
       [&] { return gp::appendRecord(dir.path("designs/girders1.txt"), kPost).why(); }},
      {"written records", "nonuser/temp.txt",
       [&] { return gp::writeRecords(dir.path("nonuser/temp.txt"), {kPost}).why(); }},
      {"BMP written beside its name", "bmps/new.bmp",
       [&] { return gp::writeBmp(dir.path("bmps/new.bmp"), picture).why(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gptest::ChildEnd end = gptest::runInChild([&] {
      const std::string message = c.message();
      // Named as the user finds it, never by where the working folder lies (a record file's
      // reader gives the reason only; its caller names the file).
      if (message.find(c.named) == std::string::npos ||
          message.find(dir.root().string()) != std::string::npos) {
        return 1;
      }
      return message.find("a FIFO, not a regular file") == std::string::npos ? 2 : 0;
    });
    ASSERT_FALSE(end.hung) << "blocked on the FIFO";
    EXPECT_EQ(end.status, 0);
  }
  // Nothing was made or removed in the FIFOs' places.
  for (const char* name :
       {"designs/girders1.txt", "nonuser/temp.txt", "bmps/new.bmp.partial", "pals/pipe.pal"}) {
    EXPECT_TRUE(fs::is_fifo(dir.path(name))) << name;
  }
  EXPECT_EQ(gp::listRegularFiles(dir.path("pals")), std::vector<std::string>{});
  EXPECT_FALSE(dir.exists("bmps/new.bmp"));
}

// Display image with a view file whose bitmap is a FIFO, or a symlink to one: the view is
// applied, the bitmap refused by name, and the panel closes.
TEST(NoOpenBlocks, DisplayImageRefusesAFifoBitmap) {
  for (bool viaLink : {false, true}) {
    SCOPED_TRACE(viaLink ? "a symlink to a FIFO" : "a FIFO");
    gptest::Session s;
    s.dir.write("bmps/house.txt",
                "\"1500\",\"-1200\",\"900\",\"100\",\"50\",\"200\",\".07\",\"150\",\"-250\"\r\n");
    ASSERT_EQ(::mkfifo(s.dir.path("pipe").c_str(), 0644), 0);
    if (viaLink) {
      fs::create_symlink(s.dir.path("pipe"), s.dir.path("bmps/house.bmp"));
    } else {
      fs::rename(s.dir.path("pipe"), s.dir.path("bmps/house.bmp"));
    }
    gptest::ChildEnd end = gptest::runInChild([&] {
      gptest::ScriptRun r = s.run(
          "click tarvel.retrieveimagetbtn\npick tarvel.bmplistbox house.txt\n"
          "click tarvel.displayimagebtn\ntext tarvel.perptxtx\nvisible tarvel.bmplistbox\n");
      const auto& messages = s.p->report.messages();
      if (r.status != 0 || r.out != "1500\n0\n" || messages.size() != 1) return 1;
      return messages[0].find("house.bmp") != std::string::npos &&
                     messages[0].find("FIFO") != std::string::npos
                 ? 0
                 : 2;
    });
    ASSERT_FALSE(end.hung) << "Display image blocked on the FIFO";
    EXPECT_EQ(end.status, 0);
  }
}

}  // namespace
