// Solid redraws of a full floor (294 records) and of 1000 and 2000 records cycled from it,
// through the girder+panel reader and through the single-file reader (girders, then panels).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_floor.h"

namespace {

// The files of `records` records in all: the full floor itself, or half from each file.
struct Files {
  std::string girders, panels;
};
Files filesFor(int records) {
  if (records == 294) return {"girders1.txt", "panels1.txt"};
  const std::string n = std::to_string(records / 2);
  return {"girders" + n + ".txt", "panels" + n + ".txt"};
}

void BM_FloorSolidPair(benchmark::State& state) {
  gpbench::FloorProgram f({500, 1000});
  const Files files = filesFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.solidPair(files.girders, files.panels);
    benchmark::DoNotOptimize(f.p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, f.p);
  if (f.p.reader.tempcount != state.range(0)) state.SkipWithError("not every record was read");
}
BENCHMARK(BM_FloorSolidPair)->Arg(294)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FloorSolidSingle(benchmark::State& state) {
  gpbench::FloorProgram f({500, 1000});
  const Files files = filesFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.solidSingle(files.girders);
    f.solidSingle(files.panels);
    benchmark::DoNotOptimize(f.p.tarvel().viewport.image.pixels().data());
  }
  gpbench::skipOnReport(state, f.p);
}
BENCHMARK(BM_FloorSolidSingle)->Arg(294)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
