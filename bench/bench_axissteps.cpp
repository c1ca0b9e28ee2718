// One step along one axis on the cube (the largest start scene): an eye step repaints, a focal
// step moves every point along its axis and repaints.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "mainwindow/axissteps.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

template <void (*Down)(gp::Desktop&), void (*Up)(gp::Desktop&)>
void BM_AxisStep(benchmark::State& state) {
  gpbench::StartedProgram e;
  gp::Program& p = e.p;
  p.tarvel().displaycubebtn.onClick();
  Up(p);  // the once-only centring, outside the timing
  bool up = false;
  for (auto _ : state) {
    (up ? Up : Down)(p);
    up = !up;
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, p);
}
BENCHMARK(BM_AxisStep<gp::perpxdec, gp::perpxinc>)
    ->Name("BM_AxisStepEyeX")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AxisStep<gp::focusxdec, gp::focusxinc>)
    ->Name("BM_AxisStepFocusX")
    ->Unit(benchmark::kMillisecond);

}  // namespace
