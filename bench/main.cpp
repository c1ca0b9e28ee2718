// The benchmarks' main: the heap set up as the program's executables set it up.
#include <benchmark/benchmark.h>

#include "platform/pages.h"

int main(int argc, char** argv) {
  gp::pages::keepFreedHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
