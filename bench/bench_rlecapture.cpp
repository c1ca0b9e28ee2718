// Run-length capture of the drawing area and its replay: the start picture, and a picture
// whose every point differs from the one above it (one record a point).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "mainwindow/rlecapture.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-rle-" + std::to_string(rd()));
    for (const char* d : {"datah", "pals"}) {
      std::filesystem::create_directories(root_ / d);
      std::filesystem::copy(std::filesystem::path(GP_SOURCE_DIR) / "data" / d, root_ / d,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(root_ / "caps");
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

void stripes(gp::Framebuffer& f) {
  for (int y = 0; y < f.height(); ++y) {
    for (int x = 0; x < f.width(); ++x) f.setPixel(x, y, (y % 2) ? gp::rgb(255, 0, 0) : 0);
  }
}

void run(benchmark::State& state, bool striped, bool replay) {
  BenchFolder folder;
  gp::Program p(folder.root(), {.tools = true});
  p.report.setEcho(false);
  p.start();
  if (striped) stripes(p.tarvel().viewport.image);
  p.tarvel().capbox.text = "bench.rle";
  gp::capsrlesave(p);
  for (auto _ : state) {
    p.tarvel().capbox.text = "bench.rle";
    if (replay) {
      gp::capsrleshow(p);
    } else {
      gp::capsrlesave(p);
    }
  }
  state.counters["records"] =
      static_cast<double>(std::filesystem::file_size(folder.root() / "caps/bench.rle") / 10);
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}

void BM_RunLengthSaveStartPicture(benchmark::State& s) { run(s, false, false); }
void BM_RunLengthReplayStartPicture(benchmark::State& s) { run(s, false, true); }
void BM_RunLengthSaveStripes(benchmark::State& s) { run(s, true, false); }
void BM_RunLengthReplayStripes(benchmark::State& s) { run(s, true, true); }

}  // namespace

BENCHMARK(BM_RunLengthSaveStartPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthReplayStartPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthSaveStripes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthReplayStripes)->Unit(benchmark::kMillisecond);
