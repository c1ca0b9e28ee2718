// The farthest-first painters and the single-face painters on the shipped element with the
// most faces (the four-door wall panel, 15 faces), placed as wireframe.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_program.h"
#include "layout/families.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/variants.h"

namespace {

constexpr const char* kElement = "st-panels-4door-full.txt";

// Runs `paint` on the placed panel; the face colours are put back before each run so that
// the shading does not walk them out of the palette.
void paintPlacedPanel(benchmark::State& state, void (*paint)(gp::Engine&), double face) {
  gpbench::PlacingProgram e("wireframe");
  gp::Program& p = e.p;
  p.modes.panelprefix = "st-panels-4door-";
  if (!e.place(gp::LayoutKind::Panels, "pan180x784y1168")) {
    state.SkipWithError("no such button");
    return;
  }
  if (p.place.elementfile != kElement) {
    state.SkipWithError(("placed " + p.place.elementfile).c_str());
    return;
  }
  const std::vector<double> colours = p.scene.facecol;
  p.scene.facenum = face;
  for (auto _ : state) {
    p.scene.facecol = colours;
    paint(p.engine());
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, p);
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
