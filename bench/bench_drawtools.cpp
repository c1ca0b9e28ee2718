// The drawing tools on a placed roof: a ruled surface of 100 lines and quad hatches of some
// thousand lines, drawn over the roof's top face.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/drawtools.h"

namespace {

// A working folder with the shipped data set, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-tools-" + std::to_string(rd()));
    for (const char* d : {"datah", "pals"}) {
      std::filesystem::create_directories(root_ / d);
      std::filesystem::copy(std::filesystem::path(GP_SOURCE_DIR) / "data" / d, root_ / d,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(root_ / "designs");
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A started program with the roof of the first bay placed solid; false when that failed.
bool placeRoof(gp::Program& p) {
  p.report.setEcho(false);
  p.start();
  p.tarvel().writefilebox.text = "off";
  p.tarvel().wiresolid.text = "solid";
  for (const auto& b : gp::placementButtons(gp::LayoutKind::Roof)) {
    if (b.name == "roofx0y0") {
      gp::placeElement(p, b);
      return p.report.messages().empty();
    }
  }
  return false;
}

// Roof points 1, 2 and 3, 4 are the two opposite edges of its top face.
void BM_RuledSurface(benchmark::State& state) {
  BenchFolder folder;
  gp::Program p(folder.root());
  if (!placeRoof(p)) {
    state.SkipWithError("the roof was not placed");
    return;
  }
  for (auto _ : state) {
    gp::drawRuledSurface(p, 1, 2, 3, 4, static_cast<double>(state.range(0)), 100);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}
BENCHMARK(BM_RuledSurface)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_QuadHatch(benchmark::State& state) {
  BenchFolder folder;
  gp::Program p(folder.root());
  if (!placeRoof(p)) {
    state.SkipWithError("the roof was not placed");
    return;
  }
  for (auto _ : state) {
    gp::drawQuadHatch(p, 1, 2, 3, 4, static_cast<double>(state.range(0)), 20);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}
BENCHMARK(BM_QuadHatch)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// The costliest quads: corners at the four corners of the drawing area, so that every line
// crosses it, set by hand in spare point slots.
void BM_QuadHatchAcrossTheDrawingArea(benchmark::State& state) {
  BenchFolder folder;
  gp::Program p(folder.root());
  if (!placeRoof(p)) {
    state.SkipWithError("the roof was not placed");
    return;
  }
  const double corners[4][2] = {{0, 0}, {896, 0}, {0, 580}, {896, 580}};
  for (int k = 0; k < 4; ++k) {
    p.scene.sx[9001 + k] = corners[k][0];
    p.scene.sy[9001 + k] = corners[k][1];
  }
  for (auto _ : state) {
    gp::drawQuadHatch(p, 9001, 9003, 9002, 9004, static_cast<double>(state.range(0)), 20);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}
BENCHMARK(BM_QuadHatchAcrossTheDrawingArea)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
