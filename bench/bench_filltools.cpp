// The fill tool at its finest density, the typed colour macro and the colour macros of the
// shipped macro file, on the shipped element with the most faces (the four-door panel).
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "layout/families.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/filltools.h"

namespace {

constexpr int kDoorPanelFaces = 15;

// Runs `work` on a started program with the four-door panel placed solid, facing the usual
// eye.
template <class Work>
void onPlacedPanel(benchmark::State& state, Work work) {
  gpbench::PlacingProgram e("solid");
  gp::Program& p = e.p;
  p.modes.panelprefix = "st-panels-4door-";
  if (!e.place(gp::LayoutKind::Panels, "pan0x192y384") ||
      p.place.elementfile != "st-panels-4door-full.txt" || !p.report.messages().empty()) {
    return state.SkipWithError("the panel was not placed");
  }
  for (auto _ : state) {
    work(p);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, p);
}

void BM_FillFaceFinest(benchmark::State& state) {
  onPlacedPanel(state, [](gp::Program& p) {
    p.tool.fillmode = "J2";
    p.tool.fillfacenum = 1;
    p.paint.framecol = 100;
    gp::fillface(p.engine());
  });
}
BENCHMARK(BM_FillFaceFinest)->Unit(benchmark::kMillisecond);

void BM_TypedColourMacroAllFaces(benchmark::State& state) {
  onPlacedPanel(state, [](gp::Program& p) { gp::colourmacro(p.engine(), 1, kDoorPanelFaces, 1, 91, 3); });
}
BENCHMARK(BM_TypedColourMacroAllFaces)->Unit(benchmark::kMillisecond);

// The most faces a typed range may visit (10001, a step of 1/10000 from face 1 to face 2),
// each both passes of 1200 steps: the longest a typed macro can keep the window busy.
void BM_TypedColourMacroLargestRange(benchmark::State& state) {
  onPlacedPanel(state, [](gp::Program& p) { gp::colourmacro(p.engine(), 1, 2, 0.0001, 91, 0); });
}
BENCHMARK(BM_TypedColourMacroLargestRange)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RunColourMacroFile(benchmark::State& state) {
  onPlacedPanel(state, [](gp::Program& p) { gp::runcmacro(p.engine()); });
}
BENCHMARK(BM_RunColourMacroFile)->Unit(benchmark::kMillisecond);

}  // namespace
