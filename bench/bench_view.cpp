// Start-up (the load handler to the picture) and one view step, on the shipped data set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

// A working folder holding the shipped data set, removed at the end.
class ShippedFolder {
 public:
  ShippedFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-view-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    const auto data = std::filesystem::path(GP_SOURCE_DIR) / "data";
    for (const char* d : {"datah", "pals"}) {
      std::filesystem::copy(data / d, root_ / d, std::filesystem::copy_options::recursive);
    }
    for (const char* d : {"designs", "bmps", "nonuser", "caps"}) {
      std::filesystem::create_directories(root_ / d);
    }
  }
  ~ShippedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

void BM_LoadHandlerToPicture(benchmark::State& state) {
  ShippedFolder folder;
  for (auto _ : state) {
    gp::Program p(folder.root());
    p.report.setEcho(false);
    p.start();
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
    if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
  }
}
BENCHMARK(BM_LoadHandlerToPicture)->Unit(benchmark::kMillisecond);

// One click of a step button: clear and repaint of the last start group.
void BM_ViewStep(benchmark::State& state) {
  ShippedFolder folder;
  gp::Program p(folder.root());
  p.report.setEcho(false);
  p.start();
  gp::Tarvel& t = p.tarvel();
  t.vertperpplusbtn.onClick();  // the once-only centring, outside the timing
  bool up = false;
  for (auto _ : state) {
    (up ? t.vertperpplusbtn : t.vertperpminusbtn).onClick();
    up = !up;
    benchmark::DoNotOptimize(t.viewport.image.pixels().data());
  }
}
BENCHMARK(BM_ViewStep)->Unit(benchmark::kMillisecond);

// Default view: four paints.
void BM_DefaultView(benchmark::State& state) {
  ShippedFolder folder;
  gp::Program p(folder.root());
  p.report.setEcho(false);
  p.start();
  for (auto _ : state) {
    p.tarvel().defaultviewbtn.onClick();
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
}
BENCHMARK(BM_DefaultView)->Unit(benchmark::kMillisecond);

}  // namespace
