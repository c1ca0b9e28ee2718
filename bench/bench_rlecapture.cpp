// Run-length capture of the drawing area and its replay: the start picture, and a picture
// whose every point differs from the one above it (one record a point).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_program.h"
#include "mainwindow/rlecapture.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

// Odd rows red, even rows 0, so no point matches the one above it.
void stripes(gp::Framebuffer& f) {
  for (int y = 0; y < f.height(); ++y) {
    for (int x = 0; x < f.width(); ++x) f.setPixel(x, y, (y % 2) ? gp::rgb(255, 0, 0) : 0);
  }
}

// The first save makes sure the file exists before a timed replay; the box text is set again on
// each pass.
void run(benchmark::State& state, bool striped, bool replay) {
  gpbench::StartedProgram e({.tools = true});
  gp::Program& p = e.p;
  if (striped) stripes(p.tarvel().viewport.image);
  p.tarvel().capbox.text = "bench.rle";
  gp::capsrlesave(p);
  for (auto _ : state) {
    p.tarvel().capbox.text = "bench.rle";
    if (replay) {
      gp::capsrleshow(p);
    } else {
      gp::capsrlesave(p);
    }
  }
  // The record count takes each record as ten bytes of the saved file.
  state.counters["records"] =
      static_cast<double>(std::filesystem::file_size(e.folder.root() / "caps/bench.rle") / 10);
  gpbench::skipOnReport(state, p);
}

// The flags choose the picture (start or striped) and the operation (save or replay).
void BM_RunLengthSaveStartPicture(benchmark::State& s) { run(s, false, false); }
void BM_RunLengthReplayStartPicture(benchmark::State& s) { run(s, false, true); }
void BM_RunLengthSaveStripes(benchmark::State& s) { run(s, true, false); }
void BM_RunLengthReplayStripes(benchmark::State& s) { run(s, true, true); }

}  // namespace

BENCHMARK(BM_RunLengthSaveStartPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthReplayStartPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthSaveStripes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthReplayStripes)->Unit(benchmark::kMillisecond);
