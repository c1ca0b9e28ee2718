// The solid girder+panel reader on a girder file and a panel file of 1000 records each, drawn
// with the shipped elements from the start view.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "bench_program.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace {

// Builds one CRLF-ended record: the kind in quotes, then the nine numbers and a fixed last field
// of 64, all comma-separated; line("girder", 1, 8, 8, 41, 90, 0, 0, 16, 4) gives
// "girder",1,8,8,41,90,0,0,16,4,64.
std::string line(const std::string& kind, int number, int planx, int plany, int type, int tilt,
                 int orient, int gridx, int gridy, int faceclass) {
  return "\"" + kind + "\"," + std::to_string(number) + "," + std::to_string(planx) + "," +
         std::to_string(plany) + "," + std::to_string(type) + "," + std::to_string(tilt) + "," +
         std::to_string(orient) + "," + std::to_string(gridx) + "," + std::to_string(gridy) +
         "," + std::to_string(faceclass) + ",64\r\n";
}

// 1000 girder records cycling over the posts, beams and vertical beams of floor 1, and 1000
// panel records cycling over the four orientations and all 32 type codes.
std::string girderFile() {
  std::string text;
  for (int k = 0; k < 1000; ++k) {
    // i steps through 0..4 each record and j through 0..6 every five records, so the grid repeats
    // every 35 records; for k = 7, i = 2, j = 1, gx = 384, gy = 208.
    int i = k % 5, j = (k / 5) % 7;
    int gx = 192 * i, gy = 16 + 192 * j;
    // k % 3 chooses type 41 tilted 90, type 42, or type 43 turned 270 with its grid point 16
    // further along x and face class 1.
    switch (k % 3) {
      case 0: text += line("girder", k + 1, gx + 8, gy - 8, 41, 90, 0, gx, gy, 4); break;
      case 1: text += line("girder", k + 1, gx + 8, gy + 88, 42, 0, 0, gx, gy, 4); break;
      default: text += line("girder", k + 1, gx + 88, gy - 8, 43, 0, 270, gx + 16, gy, 1); break;
    }
  }
  return text;
}

std::string panelFile() {
  // Indexed by k % 32, so the 1000 records take every one of the 32 codes.
  static const int kCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38};
  std::string text;
  for (int k = 0; k < 1000; ++k) {
    int i = k % 5, j = (k / 5) % 7, code = kCodes[k % 32];
    // k % 4 chooses the orientation (270, 90, 0 or 180), each with its own plan and grid offsets
    // and face class.
    switch (k % 4) {
      case 0: text += line("panel", k + 1, 192 * i, 192 * j + 104, code, 0, 270, 192 * i, 192 * j + 208, 2); break;
      case 1: text += line("panel", k + 1, 192 * i + 16, 192 * j + 104, code, 0, 90, 192 * i + 16, 192 * j, 2); break;
      case 2: text += line("panel", k + 1, 192 * i + 104, 192 * j, code, 0, 0, 192 * i, 192 * j, 4); break;
      default: text += line("panel", k + 1, 192 * i + 104, 192 * j + 16, code, 0, 180, 192 * i + 208, 192 * j + 16, 4); break;
    }
  }
  return text;
}

void BM_SolidGirderPanelRun(benchmark::State& state) {
  gpbench::BenchFolder folder;
  folder.write("designs/girders1.txt", girderFile());
  folder.write("designs/panels1.txt", panelFile());
  gp::Program p(folder.root());
  p.report.setEcho(false);
  p.start();
  gp::Tarvel& w = p.tarvel();
  // Each pass clicks the solid run button first, then picks and clicks the girder file and after
  // it the panel file.
  for (auto _ : state) {
    w.autosolidbtn.onClick();
    w.autofile3.select("girders1.txt");
    w.autofile3.onClick();
    w.autofile4.select("panels1.txt");
    w.autofile4.onClick();
  }
  gpbench::skipOnReport(state, p);
  // The last run must have held all 1000 records of each file.
  if (p.reader.tempcount != 2000) state.SkipWithError("the run did not hold 2000 records");
  // kIsRate divides by the elapsed time, so this reads as records per second.
  state.counters["records"] = benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SolidGirderPanelRun)->Unit(benchmark::kMillisecond);

}  // namespace
