// A working folder for one benchmark: a fresh folder under the temporary directory with the
// data folders and the user's folders made, the shipped data set copied in when asked for,
// removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace gpbench {

enum class Data { Shipped, None };

class BenchFolder {
 public:
  explicit BenchFolder(Data data = Data::Shipped) {
    namespace fs = std::filesystem;
    std::random_device rd;
    do {
      root_ = fs::temp_directory_path() / ("gp-bench-" + std::to_string(rd()));
    } while (!fs::create_directory(root_));
    for (const char* d : {"datah", "pals", "designs", "bmps", "nonuser", "caps"}) {
      fs::create_directory(root_ / d);
    }
    if (data == Data::Shipped) {
      for (const char* d : {"datah", "pals"}) {
        fs::copy(fs::path(GP_SOURCE_DIR) / "data" / d, root_ / d, fs::copy_options::recursive);
      }
    }
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // Writes `text` as it is into the file `rel` ("datah/x.txt") below the folder.
  void write(const std::string& rel, const std::string& text) const {
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace gpbench
