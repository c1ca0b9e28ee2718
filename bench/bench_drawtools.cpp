// The drawing tools on a placed roof: a ruled surface of 100 lines and quad hatches of some
// thousand lines, drawn over the roof's top face.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "layout/families.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/drawtools.h"

namespace {

// Runs `draw` on a started program with the roof of the first bay placed solid, after
// `prepare` (outside the timing).
template <class Prepare, class Draw>
void drawOnPlacedRoof(benchmark::State& state, Prepare prepare, Draw draw) {
  gpbench::PlacingProgram e("solid");
  gp::Program& p = e.p;
  if (!e.place(gp::LayoutKind::Roof, "roofx0y0") || !p.report.messages().empty()) {
    state.SkipWithError("the roof was not placed");
    return;
  }
  prepare(p);
  for (auto _ : state) {
    draw(p);
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, p);
}

void noPreparation(gp::Program&) {}

// Roof points 1, 2 and 3, 4 are the two opposite edges of its top face.
void BM_RuledSurface(benchmark::State& state) {
  const double steps = static_cast<double>(state.range(0));
  drawOnPlacedRoof(state, noPreparation,
                   [&](gp::Program& p) { gp::drawRuledSurface(p.engine(), 1, 2, 3, 4, steps, 100); });
}
BENCHMARK(BM_RuledSurface)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_QuadHatch(benchmark::State& state) {
  const double steps = static_cast<double>(state.range(0));
  drawOnPlacedRoof(state, noPreparation,
                   [&](gp::Program& p) { gp::drawQuadHatch(p.engine(), 1, 2, 3, 4, steps, 20); });
}
BENCHMARK(BM_QuadHatch)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The costliest quads: corners at the four corners of the drawing area, so that every line
// crosses it, set by hand in spare point slots.
void BM_QuadHatchAcrossTheDrawingArea(benchmark::State& state) {
  const double steps = static_cast<double>(state.range(0));
  drawOnPlacedRoof(
      state,
      [](gp::Program& p) {
        const double corners[4][2] = {{0, 0}, {896, 0}, {0, 580}, {896, 580}};
        for (int k = 0; k < 4; ++k) {
          p.scene.sx[9001 + k] = corners[k][0];
          p.scene.sy[9001 + k] = corners[k][1];
        }
      },
      [&](gp::Program& p) { gp::drawQuadHatch(p.engine(), 9001, 9003, 9002, 9004, steps, 20); });
}
BENCHMARK(BM_QuadHatchAcrossTheDrawingArea)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
