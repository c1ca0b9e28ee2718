// Start-up (the load handler to the picture) and one view step, on the shipped data set.
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "bench_program.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

void BM_LoadHandlerToPicture(benchmark::State& state) {
  gpbench::BenchFolder folder;
  gp::pages::Spares spares;  // a program made again takes the blocks of the one before
  for (auto _ : state) {
    gp::Program p(folder.root(), {.spares = &spares});
    p.report.setEcho(false);
    p.start();
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
    gpbench::skipOnReport(state, p);
  }
}
BENCHMARK(BM_LoadHandlerToPicture)->Unit(benchmark::kMillisecond);

// One click of a step button: clear and repaint of the last start group.
void BM_ViewStep(benchmark::State& state) {
  gpbench::StartedProgram e;
  gp::Program& p = e.p;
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
  gpbench::StartedProgram e;
  gp::Program& p = e.p;
  for (auto _ : state) {
    p.tarvel().defaultviewbtn.onClick();
    benchmark::DoNotOptimize(p.tarvel().viewport.image.pixels().data());
  }
}
BENCHMARK(BM_DefaultView)->Unit(benchmark::kMillisecond);

}  // namespace
