// The palette save and the run-length save, driven by their handlers: nothing is written
// through a symlink or into anything but a regular file, and a save that fails (a full disk, a
// rename that fails) keeps the earlier file byte for byte, or leaves no file, and nothing
// beside it; the prompt stays open with its name.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "mainwindow/paleditor.h"
#include "mainwindow/rlecapture.h"
#include "platform/files.h"
#include "session.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "toolscript.h"

namespace {

namespace fs = std::filesystem;

enum class Save { Palette, RunLength };

// A save under a typed name, and the file it writes.
struct Target {
  Save save;
  const char* typed;
  const char* file;
  const char* what() const { return save == Save::Palette ? "palette save" : "run-length save"; }
};

// What a save writes: 236 palette records; the run-length records of a one-colour picture
// (three records for each column of the drawing area, two for each column beside it).
constexpr std::size_t kPaletteBytes = 236 * 8;
constexpr std::size_t kRunLengthBytes = (896 * 3 + 229 * 2) * 10;

struct Session : gptest::Session {
  Session() : gptest::Session({.tools = true}) { t().viewport.image.fill(gp::rgb(9, 9, 9)); }

  // Opens the save's prompt, types the name and saves, as a user does.
  void save(const Target& target) {
    if (target.save == Save::Palette) {
      gp::palsaveask(*p);
      p->toolbox().box("palnamebox").text = target.typed;
      gp::palsavego(*p);
    } else {
      gp::oldcapshowa(*p);
      t().capbox.text = target.typed;
      gp::capsrlesave(*p);
    }
  }
  // The prompt is open and still holds the typed name.
  bool promptKept(const Target& target) {
    if (target.save == Save::Palette) {
      return gptest::shownInItsGroup(p->toolbox(), "palnamebox") &&
             p->toolbox().box("palnamebox").text == target.typed;
    }
    return t().capbox.visible && t().capbox.text == target.typed;
  }
  // What the save's one report says, when it made exactly one that names the file as the user
  // finds it and never the place of the working folder; empty otherwise.
  std::string oneReport(const Target& target) {
    const auto& messages = p->report.messages();
    if (messages.size() != 1) return {};
    const std::string& said = messages[0];
    if (said.find(target.file) == std::string::npos ||
        said.find(dir.root().string()) != std::string::npos) {
      return {};
    }
    return said;
  }
  // Every report, for a failed expectation.
  std::string reports() const {
    std::string all;
    for (const std::string& m : p->report.messages()) all += "\n  " + m;
    return all;
  }
  std::vector<std::string> files(const char* folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path(folder))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

const char* folderOf(const Target& t) { return t.save == Save::Palette ? "pals" : "caps"; }

std::string bytes(std::size_t n, char seed) {
  std::string out(n, '\0');
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(seed + i * 7 + i / 256);
  return out;
}

const Target kPaletteLink{Save::Palette, "link", "pals/link.pal"};
const Target kRunLengthLink{Save::RunLength, "link.rle", "caps/link.rle"};

// The file a save failed to write: the earlier file byte for byte, or none, and the folder
// holds what it held.
void expectKept(Session& s, const Target& target, const std::optional<std::string>& earlier,
                const std::vector<std::string>& folder) {
  if (earlier) {
    EXPECT_TRUE(s.dir.read(target.file) == *earlier) << "the earlier file changed";
  } else {
    EXPECT_FALSE(s.dir.exists(target.file));
  }
  EXPECT_EQ(s.files(folderOf(target)), folder);
}

}  // namespace

TEST(Saves, NothingIsWrittenThroughASymlinkOrIntoAnythingButAFile) {
  enum class Planted { LinkToOutsideFile, LinkToMissingOutsideFile, Folder, Fifo };
  struct Case {
    const char* what;
    Planted planted;
    const char* said;
  };
  const Case cases[] = {
      {"a symlink to a file outside", Planted::LinkToOutsideFile, "is a symlink"},
      {"a symlink to nothing outside", Planted::LinkToMissingOutsideFile, "is a symlink"},
      {"a folder", Planted::Folder, "is a folder"},
      {"a FIFO", Planted::Fifo, "is a FIFO"},
  };
  for (const Target& target : {kPaletteLink, kRunLengthLink}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(target.what()) + ", " + c.what);
      Session s;
      gptest::WorkDir outside;
      outside.write("secret", "keep");
      const fs::path planted = s.dir.path(target.file);
      switch (c.planted) {
        case Planted::LinkToOutsideFile:
          fs::create_symlink(outside.path("secret"), planted);
          break;
        case Planted::LinkToMissingOutsideFile:
          fs::create_symlink(outside.path("made"), planted);
          break;
        case Planted::Folder:
          fs::create_directory(planted);
          break;
        case Planted::Fifo:
          ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
          break;
      }
      const std::vector<std::string> before = s.files(folderOf(target));
      const std::string palname = s.p->scene.palname;

      s.save(target);
      const std::string said = s.oneReport(target);
      EXPECT_NE(said.find(std::string(target.file) + " " + c.said), std::string::npos)
          << s.reports();
      EXPECT_TRUE(s.promptKept(target));
      EXPECT_EQ(s.p->scene.palname, palname);
      // Outside the working folder nothing changed or was made.
      EXPECT_EQ(outside.read("secret"), "keep");
      EXPECT_FALSE(outside.exists("made"));
      // The planted entry is as it was, and nothing was left beside it.
      const fs::file_status st = fs::symlink_status(planted);
      EXPECT_EQ(st.type(), c.planted == Planted::Folder ? fs::file_type::directory
                           : c.planted == Planted::Fifo ? fs::file_type::fifo
                                                        : fs::file_type::symlink);
      EXPECT_EQ(s.files(folderOf(target)), before);
    }
  }
}

// A full disk, as a file size limit in a child: the new file cannot be written whole,
// whether its records are cut short or the earlier file's bytes beyond them are.
TEST(Saves, AFullDiskKeepsTheEarlierFileOrLeavesNone) {
  struct Case {
    const char* what;
    Target target;
    std::optional<std::string> earlier;
    std::size_t room;  // the largest file that can be written
  };
  const Target palette{Save::Palette, "mine", "pals/mine.pal"};
  const Target capture{Save::RunLength, "pic.rle", "caps/pic.rle"};
  const Case cases[] = {
      {"over a longer palette, records cut short", palette, bytes(240 * 8, 1), 1000},
      {"over a longer palette, its tail cut short", palette, bytes(4000 * 8, 2),
       kPaletteBytes + 500},
      {"a new palette", palette, std::nullopt, 1000},
      {"over a longer capture, records cut short", capture, bytes(5000 * 10, 3), 1000},
      {"over a longer capture, its tail cut short", capture, bytes(5000 * 10, 4),
       kRunLengthBytes + 5000},
      {"over a shorter capture", capture, bytes(300 * 10, 5), 20000},
      {"a new capture", capture, std::nullopt, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (c.earlier) s.dir.write(c.target.file, *c.earlier);
    const std::vector<std::string> before = s.files(folderOf(c.target));
    gptest::ChildEnd end = gptest::runInChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{c.room, c.room};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 9;
      s.save(c.target);
      const std::string said = s.oneReport(c.target);
      if (said.find("cannot write " + std::string(c.target.file) + ": " +
                    std::strerror(EFBIG)) == std::string::npos) {
        return 1;
      }
      return s.promptKept(c.target) ? 0 : 2;
    });
    ASSERT_FALSE(end.hung);
    EXPECT_EQ(end.status, 0);
    expectKept(s, c.target, c.earlier, before);
  }
}

TEST(Saves, AFailedRenameKeepsTheEarlierFileOrLeavesNone) {
  const Target palette{Save::Palette, "mine", "pals/mine.pal"};
  const Target capture{Save::RunLength, "pic.rle", "caps/pic.rle"};
  for (const Target& target : {palette, capture}) {
    for (const bool earlier : {true, false}) {
      SCOPED_TRACE(std::string(target.what()) + (earlier ? " over an earlier file" : ", new"));
      Session s;
      const std::optional<std::string> before =
          earlier ? std::optional<std::string>(bytes(6000 * 10, 6)) : std::nullopt;
      if (before) s.dir.write(target.file, *before);
      const std::vector<std::string> folder = s.files(folderOf(target));
      int renames = 0;
      s.p->work.setRenameFunction([&](const char*, const char*) {
        ++renames;
        errno = EIO;
        return -1;
      });
      s.save(target);
      EXPECT_EQ(renames, 1);
      EXPECT_NE(s.oneReport(target).find("cannot write " + std::string(target.file) + ": " +
                                         std::strerror(EIO)),
                std::string::npos)
          << s.reports();
      EXPECT_TRUE(s.promptKept(target));
      expectKept(s, target, before, folder);
    }
  }
}

// With room, the same saves finish whole: the new records, then the earlier file's bytes
// beyond them, and nothing else in the folder.
TEST(Saves, TheFinishedFileKeepsTheEarlierBytesBeyondTheNewRecords) {
  struct Case {
    Target target;
    std::size_t written;
    std::optional<std::string> earlier;
  };
  const Target palette{Save::Palette, "mine", "pals/mine.pal"};
  const Target capture{Save::RunLength, "pic.rle", "caps/pic.rle"};
  const Case cases[] = {
      {palette, kPaletteBytes, bytes(240 * 8 + 3, 7)},
      {palette, kPaletteBytes, std::nullopt},
      {capture, kRunLengthBytes, bytes(9000 * 10, 8)},
      {capture, kRunLengthBytes, bytes(300 * 10, 9)},
      {capture, kRunLengthBytes, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target.what()) + " over " +
                 (c.earlier ? std::to_string(c.earlier->size()) + " bytes" : "nothing"));
    Session s;
    if (c.earlier) s.dir.write(c.target.file, *c.earlier);
    std::vector<std::string> folder = s.files(folderOf(c.target));
    if (!c.earlier) {
      folder.push_back(fs::path(c.target.file).filename().string());
      std::sort(folder.begin(), folder.end());
    }
    s.save(c.target);
    EXPECT_TRUE(s.p->report.messages().empty());
    const std::string after = s.dir.read(c.target.file);
    const std::size_t kept =
        c.earlier && c.earlier->size() > c.written ? c.earlier->size() : c.written;
    ASSERT_EQ(after.size(), kept);
    if (c.earlier && kept > c.written) {
      EXPECT_TRUE(after.substr(c.written) == c.earlier->substr(c.written));
    }
    EXPECT_EQ(s.files(folderOf(c.target)), folder);
  }
}

// The working folder's own folders may be symlinks the user set up: only the file's own entry
// must be a regular file, so both saves go into the folder the link leads to.
TEST(Saves, AFolderThatIsASymlinkIsTheUsersOwnLayout) {
  const Target palette{Save::Palette, "mine", "pals/mine.pal"};
  const Target capture{Save::RunLength, "pic.rle", "caps/pic.rle"};
  for (const Target& target : {palette, capture}) {
    SCOPED_TRACE(target.what());
    Session s;
    gptest::WorkDir elsewhere;
    const fs::path folder = s.dir.path(folderOf(target));
    fs::rename(folder, elsewhere.path("kept"));
    fs::create_directory_symlink(elsewhere.path("kept"), folder);
    s.save(target);
    EXPECT_TRUE(s.p->report.messages().empty()) << s.reports();
    EXPECT_TRUE(fs::is_symlink(folder));
    EXPECT_EQ(fs::file_size(elsewhere.path("kept") / fs::path(target.file).filename()),
              target.save == Save::Palette ? kPaletteBytes : kRunLengthBytes);
  }
}
