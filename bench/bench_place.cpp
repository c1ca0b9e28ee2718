// One placement in solid mode for each button family, record mode off.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

// Every iteration places the same button again in the same program, so each placement after the
// first lands on what the earlier ones left.
void placeFamily(benchmark::State& state, const char* buttonName, gp::LayoutKind window) {
  gpbench::PlacingProgram e("solid");
  gp::Program& p = e.p;
  // Panel buttons use the element files beginning with this prefix; it is set before the button is
  // looked up.
  p.modes.panelprefix = "st-panels-2or-";
  const gp::PlacementButton button = gpbench::findButton(window, buttonName);
  // A null family means no button of that name in the window's list; the run is skipped before any
  // timing.
  if (!button.family) {
    state.SkipWithError("no such button");
    return;
  }
  for (auto _ : state) {
    gp::placeElement(p, button);
  }
  // Checked once after the loop: any message the placements reported marks the whole run as
  // skipped.
  gpbench::skipOnReport(state, p);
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

// Each placement takes well under a millisecond, so times are shown in microseconds.
BENCHMARK(BM_PlacePost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceVerticalBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel270)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacePanel180)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceRoof)->Unit(benchmark::kMicrosecond);

}  // namespace
