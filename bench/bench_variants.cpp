// The farthest-first painters and the single-face painters on the shipped element with the
// most faces (the four-door wall panel, 15 faces), placed as wireframe.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/variants.h"

namespace {

constexpr const char* kElement = "st-panels-4door-full.txt";

// A working folder with the shipped data set, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-variants-" + std::to_string(rd()));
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

// Runs `paint` on the placed panel; the face colours are put back before each run so that
// the shading does not walk them out of the palette.
void paintPlacedPanel(benchmark::State& state, void (*paint)(gp::Program&), double face) {
  BenchFolder folder;
  gp::Program p(folder.root());
  p.report.setEcho(false);
  p.start();
  p.tarvel().writefilebox.text = "off";
  p.tarvel().wiresolid.text = "wireframe";
  p.panelprefix = "st-panels-4door-";
  gp::PlacementButton button{};
  for (const auto& b : gp::placementButtons(gp::LayoutKind::Panels)) {
    if (b.name == "pan180x784y1168") button = b;
  }
  if (!button.family) {
    state.SkipWithError("no such button");
    return;
  }
  gp::placeElement(p, button);
  if (p.place.elementfile != kElement) {
    state.SkipWithError(("placed " + p.place.elementfile).c_str());
    return;
  }
  const std::vector<double> colours = p.scene.facecol;
  p.scene.facenum = face;
  for (auto _ : state) {
    p.scene.facecol = colours;
    paint(p);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}

// Face 1 is a door leaf framed 2 by 1.
void BM_Hidpaintmax(benchmark::State& s) { paintPlacedPanel(s, gp::hidpaintmax, 1); }
void BM_Hidpaintmean(benchmark::State& s) { paintPlacedPanel(s, gp::hidpaintmean, 1); }
void BM_Hatchface(benchmark::State& s) { paintPlacedPanel(s, gp::hatchface, 1); }
void BM_Paintface(benchmark::State& s) { paintPlacedPanel(s, gp::paintface, 1); }
void BM_Outlineface(benchmark::State& s) { paintPlacedPanel(s, gp::outlineface, 1); }

BENCHMARK(BM_Hidpaintmax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hidpaintmean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hatchface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paintface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Outlineface)->Unit(benchmark::kMicrosecond);

}  // namespace
