// One placement in solid mode for each button family, record mode off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

// A working folder with the shipped data set, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-place-" + std::to_string(rd()));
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

void placeFamily(benchmark::State& state, const char* buttonName, gp::LayoutKind window) {
  BenchFolder folder;
  gp::Program p(folder.root());
  p.report.setEcho(false);
  p.start();
  p.tarvel().writefilebox.text = "off";
  p.tarvel().wiresolid.text = "solid";
  p.panelprefix = "st-panels-2or-";
  gp::PlacementButton button{};
  for (const auto& b : gp::placementButtons(window)) {
    if (b.name == buttonName) button = b;
  }
  if (!button.family) {
    state.SkipWithError("no such button");
    return;
  }
  for (auto _ : state) {
    gp::placeElement(p, button);
  }
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}

void BM_PlacePost(benchmark::State& s) { placeFamily(s, "postx384y592", gp::LayoutKind::Girder); }
void BM_PlaceBeam(benchmark::State& s) { placeFamily(s, "beamx384y592", gp::LayoutKind::Girder); }
void BM_PlaceVerticalBeam(benchmark::State& s) {
  placeFamily(s, "vbeamx400y592", gp::LayoutKind::Girder);
}
void BM_PlacePanel270(benchmark::State& s) {
  placeFamily(s, "pan270x384y784", gp::LayoutKind::Panels);
}
void BM_PlacePanel90(benchmark::State& s) { placeFamily(s, "pan90x400y576", gp::LayoutKind::Panels); }
void BM_PlacePanel0(benchmark::State& s) { placeFamily(s, "pan0x384y576", gp::LayoutKind::Panels); }
void BM_PlacePanel180(benchmark::State& s) {
  placeFamily(s, "pan180x592y592", gp::LayoutKind::Panels);
}
void BM_PlaceRoof(benchmark::State& s) { placeFamily(s, "roofx384y576", gp::LayoutKind::Roof); }

BENCHMARK(BM_PlacePost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceVerticalBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel270)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel180)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceRoof)->Unit(benchmark::kMicrosecond);

}  // namespace
