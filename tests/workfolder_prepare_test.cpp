// The working folder that ./run.sh prepares: the shipped data copied in where the folder has no
// file of that name, the user folders created, nothing already there overwritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "testutil.h"

namespace {

namespace fs = std::filesystem;

int prepare(const fs::path& dest) {
  const std::string cmd = "bash '" + (fs::path(GP_SOURCE_DIR) / "scripts" / "prepare-work.sh").string() +
                          "' '" + dest.string() + "' >/dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Every shipped file, relative to data/ (e.g. "datah/st-post.txt").
std::vector<std::string> shippedFiles() {
  std::vector<std::string> files;
  const fs::path data = fs::path(GP_SOURCE_DIR) / "data";
  for (const char* d : {"datah", "pals"}) {
    for (const auto& e : fs::recursive_directory_iterator(data / d)) {
      if (e.is_regular_file()) files.push_back(fs::relative(e.path(), data).generic_string());
    }
  }
  return files;
}

std::string shipped(const std::string& rel) {
  std::ifstream in(fs::path(GP_SOURCE_DIR) / "data" / rel, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(PrepareWork, FreshFolderGetsTheShippedDataAndTheUserFolders) {
  gptest::WorkDir dir;
  ASSERT_EQ(prepare(dir.path("work")), 0);
  const std::vector<std::string> files = shippedFiles();
  ASSERT_FALSE(files.empty());
  for (const std::string& f : files) EXPECT_EQ(dir.read("work/" + f), shipped(f)) << f;
  for (const char* d : {"designs", "bmps", "nonuser", "caps"}) {
    EXPECT_TRUE(fs::is_directory(dir.path(std::string("work/") + d))) << d;
    EXPECT_TRUE(fs::is_empty(dir.path(std::string("work/") + d))) << d;
  }
}

TEST(PrepareWork, NothingAlreadyInTheFolderIsOverwritten) {
  gptest::WorkDir dir;
  // What a user may have there: an edited element file and palette, a start group of their
  // own, designs, captures; and a shipped file they deleted, which comes back.
  const std::vector<std::pair<std::string, std::string>> own = {
      {"work/datah/st-post.txt", "my own post\r\n"},
      {"work/datah/start.txt", ""},
      {"work/pals/standard.pal", "x"},
      {"work/datah/st-shed.txt", "a shed\r\n"},
      {"work/designs/girders1.txt", "\"girder\",1,8,8,41,90,0,0,16,4,64\r\n"},
      {"work/bmps/a.bmp", "BM"},
      {"work/nonuser/temp.txt", "kept\r\n"},
  };
  ASSERT_EQ(prepare(dir.path("work")), 0);
  fs::remove(dir.path("work/datah/st-beam.txt"));
  for (const auto& [rel, text] : own) dir.write(rel, text);
  ASSERT_EQ(prepare(dir.path("work")), 0);
  for (const auto& [rel, text] : own) EXPECT_EQ(dir.read(rel), text) << rel;
  EXPECT_EQ(dir.read("work/datah/st-beam.txt"), shipped("datah/st-beam.txt"));
}
