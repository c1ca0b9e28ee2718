// Shared test fixtures: a fresh working folder, a program in it, and running gpscript.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/canvas.h"
#include "program.h"

namespace gptest {

// The colours of a framebuffer's pixels, row by row from the top.
inline std::vector<gp::Colour> colours(const gp::Framebuffer& fb) {
  std::vector<gp::Colour> out;
  out.reserve(static_cast<std::size_t>(fb.width()) * fb.height());
  for (int y = 0; y < fb.height(); ++y) {
    for (int x = 0; x < fb.width(); ++x) out.push_back(fb.pixel(x, y));
  }
  return out;
}

// A fresh working folder with the program's sub-folders, removed at the end of the test.
class WorkDir {
 public:
  WorkDir() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("gp-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    for (const char* d : {"datah", "pals", "designs", "bmps", "nonuser", "caps"}) {
      std::filesystem::create_directories(root_ / d);
    }
  }
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path(const std::string& rel) const { return root_ / rel; }

  // Writes `text` to `rel` (e.g. "datah/st-post.txt") as it stands.
  void write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream out(root_ / rel, std::ios::binary);
    out << text;
  }
  std::string read(const std::string& rel) const {
    std::ifstream in(root_ / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& rel) const { return std::filesystem::exists(root_ / rel); }

  // Copies the shipped data set (data/datah, data/pals) into this folder.
  void copyShippedData() const {
    for (const char* d : {"datah", "pals"}) {
      std::filesystem::copy(std::filesystem::path(GP_SOURCE_DIR) / "data" / d, root_ / d,
                            std::filesystem::copy_options::overwrite_existing |
                                std::filesystem::copy_options::recursive);
    }
  }

 private:
  std::filesystem::path root_;
};

// A program in `dir` whose reports are kept but not printed.
inline std::unique_ptr<gp::Program> makeProgram(const WorkDir& dir,
                                               gp::Program::Options options = {}) {
  auto p = std::make_unique<gp::Program>(dir.root(), options);
  p->report.setEcho(false);
  return p;
}

struct ScriptResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs gpscript in `dir` on `script`; `extraArgs` such as "--qt".
inline ScriptResult runScript(const WorkDir& dir, const std::string& script,
                              const std::string& extraArgs = "") {
  dir.write("script.txt", script);
  std::string outFile = dir.path("script.out").string(), errFile = dir.path("script.err").string();
  std::string cmd = std::string("'") + GP_GPSCRIPT + "' " + extraArgs + " --dir '" +
                    dir.root().string() + "' '" + dir.path("script.txt").string() + "' >'" +
                    outFile + "' 2>'" + errFile + "'";
  int rc = std::system(cmd.c_str());
  ScriptResult r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = dir.read("script.out");
  r.err = dir.read("script.err");
  return r;
}

// Whether `r` lies wholly inside `outer`, and whether two rectangles share any area.
inline bool inside(const gp::forms::Rect& r, const gp::forms::Rect& outer) {
  return r.left >= outer.left && r.top >= outer.top &&
         r.left + r.width <= outer.left + outer.width &&
         r.top + r.height <= outer.top + outer.height;
}

inline bool overlap(const gp::forms::Rect& a, const gp::forms::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace gptest
