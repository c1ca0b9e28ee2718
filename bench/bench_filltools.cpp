// The fill tool at its finest density, the typed colour macro and the colour macros of the
// shipped macro file, on the shipped element with the most faces (the four-door panel).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/filltools.h"

namespace {

// A working folder with the shipped data set, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("gp-bench-fill-" + std::to_string(rd()));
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

constexpr int kDoorPanelFaces = 15;

// A started program with the four-door panel placed solid, facing the usual eye.
struct PlacedPanel {
  BenchFolder folder;
  gp::Program p{folder.root()};
  bool ok = false;

  PlacedPanel() {
    p.report.setEcho(false);
    p.start();
    p.tarvel().writefilebox.text = "off";
    p.tarvel().wiresolid.text = "solid";
    p.panelprefix = "st-panels-4door-";
    for (const auto& b : gp::placementButtons(gp::LayoutKind::Panels)) {
      if (b.name == "pan0x192y384") {
        gp::placeElement(p, b);
        ok = p.place.elementfile == "st-panels-4door-full.txt" && p.report.messages().empty();
      }
    }
  }
};

void finish(benchmark::State& state, const PlacedPanel& e) {
  if (!e.p.report.messages().empty()) state.SkipWithError(e.p.report.messages()[0].c_str());
}

void BM_FillFaceFinest(benchmark::State& state) {
  PlacedPanel e;
  if (!e.ok) return state.SkipWithError("the panel was not placed");
  for (auto _ : state) {
    e.p.tool.fillmode = "J2";
    e.p.tool.fillfacenum = 1;
    e.p.paint.framecol = 100;
    gp::fillface(e.p);
    benchmark::DoNotOptimize(e.p.tarvel().viewport.image.pixels().data());
  }
  finish(state, e);
}
BENCHMARK(BM_FillFaceFinest)->Unit(benchmark::kMillisecond);

void BM_TypedColourMacroAllFaces(benchmark::State& state) {
  PlacedPanel e;
  if (!e.ok) return state.SkipWithError("the panel was not placed");
  for (auto _ : state) {
    gp::colourmacro(e.p, 1, kDoorPanelFaces, 1, 91, 3);
    benchmark::DoNotOptimize(e.p.tarvel().viewport.image.pixels().data());
  }
  finish(state, e);
}
BENCHMARK(BM_TypedColourMacroAllFaces)->Unit(benchmark::kMillisecond);

// The most faces a typed range may visit (10001, a step of 1/10000 from face 1 to face 2),
// each both passes of 1200 steps: the longest a typed macro can keep the window busy.
void BM_TypedColourMacroLargestRange(benchmark::State& state) {
  PlacedPanel e;
  if (!e.ok) return state.SkipWithError("the panel was not placed");
  for (auto _ : state) {
    gp::colourmacro(e.p, 1, 2, 0.0001, 91, 0);
    benchmark::DoNotOptimize(e.p.tarvel().viewport.image.pixels().data());
  }
  finish(state, e);
}
BENCHMARK(BM_TypedColourMacroLargestRange)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RunColourMacroFile(benchmark::State& state) {
  PlacedPanel e;
  if (!e.ok) return state.SkipWithError("the panel was not placed");
  for (auto _ : state) {
    gp::runcmacro(e.p);
    benchmark::DoNotOptimize(e.p.tarvel().viewport.image.pixels().data());
  }
  finish(state, e);
}
BENCHMARK(BM_RunColourMacroFile)->Unit(benchmark::kMillisecond);

}  // namespace
