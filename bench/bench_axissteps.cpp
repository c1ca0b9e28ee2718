// One step along one axis on the cube (the largest start scene): an eye step repaints, a focal
// step moves every point along its axis and repaints.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "mainwindow/axissteps.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

struct CubeFolder {
  std::filesystem::path root;
  CubeFolder() {
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("gp-bench-axis-" + std::to_string(rd()));
    std::filesystem::create_directories(root);
    const auto data = std::filesystem::path(GP_SOURCE_DIR) / "data";
    for (const char* d : {"datah", "pals"}) {
      std::filesystem::copy(data / d, root / d, std::filesystem::copy_options::recursive);
    }
    for (const char* d : {"designs", "bmps", "nonuser", "caps"}) {
      std::filesystem::create_directories(root / d);
    }
  }
  ~CubeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

template <void (*Down)(gp::Program&), void (*Up)(gp::Program&)>
void BM_AxisStep(benchmark::State& state) {
  CubeFolder folder;
  gp::Program p(folder.root);
  p.report.setEcho(false);
  p.start();
  p.tarvel().displaycubebtn.onClick();
  Up(p);  // the once-only centring, outside the timing
  bool up = false;
  for (auto _ : state) {
    (up ? Up : Down)(p);
    up = !up;
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}
BENCHMARK(BM_AxisStep<gp::perpxdec, gp::perpxinc>)
    ->Name("BM_AxisStepEyeX")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AxisStep<gp::focusxdec, gp::focusxinc>)
    ->Name("BM_AxisStepFocusX")
    ->Unit(benchmark::kMillisecond);

}  // namespace
