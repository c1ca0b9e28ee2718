// The committed data set is what the generator writes from its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "datagen.h"
#include "testutil.h"

namespace {

// Binary mode keeps line endings exactly as written, so a file that differs only in CR LF against
// LF still counts as different; a file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path kShipped = std::filesystem::path(GP_SOURCE_DIR) / "data";

TEST(DataGenerator, CommittedFilesEqualWhatTheGeneratorWrites) {
  gptest::WorkDir dir;
  const auto out = dir.path("generated");
  // An empty optional means the whole data set was written; any value is the error text.
  ASSERT_FALSE(datagen::writeDataSet(out).has_value());
  std::set<std::string> generated;
  for (const char* folder : {"datah", "pals"}) {
    // Every generated file's relative name, such as "datah/start.txt", is kept so the second pass
    // can tell which committed files the generator no longer writes.
    for (const auto& entry : std::filesystem::directory_iterator(out / folder)) {
      std::string rel = std::string(folder) + "/" + entry.path().filename().string();
      generated.insert(rel);
      // Stops the test here rather than comparing against a file that is not there.
      ASSERT_TRUE(std::filesystem::exists(kShipped / rel)) << rel << " is not committed";
      EXPECT_EQ(readFile(entry.path()), readFile(kShipped / rel))
          << rel << " differs from what the generator writes: run `datagen data`";
    }
  }
  // Nothing stale lies beside the generated files.
  for (const char* folder : {"datah", "pals"}) {
    for (const auto& entry : std::filesystem::directory_iterator(kShipped / folder)) {
      std::string rel = std::string(folder) + "/" + entry.path().filename().string();
      EXPECT_TRUE(generated.count(rel)) << rel << " is committed but not generated";
    }
  }
}

TEST(DataGenerator, WritesEveryElementFileTheLayoutWindowsName) {
  // The element files that placements and design records ask for.
  std::set<std::string> names;
  // The names come from the generator's table, not from written files, so this test needs no
  // folder.
  for (const auto& f : datagen::dataSet()) {
    if (f.folder == "datah") names.insert(f.name);
  }
  // Eight variants by four cuts give 32 names, from "st-panels-1or-full.txt" to
  // "st-panels-4door-both.txt".
  for (const char* v : {"1or", "2or", "3or", "1yel", "2yel", "3yel", "2door", "4door"}) {
    for (const char* c : {"full", "left", "righ", "both"}) {
      std::string name = std::string("st-panels-") + v + "-" + c + ".txt";
      EXPECT_TRUE(names.count(name)) << name;
    }
  }
  for (const char* name : {"st-post.txt", "st-beam.txt", "st-roof.txt", "start.txt",
                           "az-cube.txt"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
}

TEST(DataGenerator, RefusesAnOutputFolderItCannotCreate) {
  gptest::WorkDir dir;
  // A plain file already holds the output path, so creating a folder there must fail, and the
  // error must name that path.
  dir.write("blocker", "a file where the folder should go");
  auto error = datagen::writeDataSet(dir.path("blocker"));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("blocker"), std::string::npos);
}

}  // namespace
