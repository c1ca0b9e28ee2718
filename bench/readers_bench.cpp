// Loading the largest files of the older cube layout and of the curved-element layout: the
// staged read, the clear, the writes and the projection (viewmode 1: projected, not drawn).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "program.h"
#include "scene/scene.h"

namespace {

// Four full sections of 200 cubes each: 8000 point slots, 9600 lines.
std::string olderCubeText() {
  std::string t = "WIRECOLORS:\r\n1,2,3,4\r\n";
  for (const char* key : {"AUTOCUBE000:", "AUTOCUBE200:", "AUTOCUBE400:", "AUTOCUBE600:"}) {
    t += std::string(key) + "\r\n";
    for (int n = 0; n < 200; ++n) {
      const int x = n % 20 * 40, y = n / 20 * 40;
      t += "1," + std::to_string(x) + "," + std::to_string(y) + ",0," + std::to_string(x + 30) +
           "," + std::to_string(y + 30) + ",30,0,5\r\n";
    }
  }
  return t + "AUTOFRAMING1:\r\n1,2\r\n0,9999\r\nAUTOFRAMING2:\r\n0,9999\r\nTRAN,STOP\r\n";
}

// A full table: 100 records of fineness 40, 8000 point slots, 11800 lines.
std::string curvesText() {
  std::string t = "WIRECOLORS:\r\n1\r\nCURVFINENESS:\r\n40\r\nCURVDATA:\r\n";
  for (int i = 0; i < 100; ++i) {
    const std::string z = std::to_string(10 * i);
    t += "1,90,180,300,300,0,0," + z + ",0,10,20,90,180,400,400,0,0," + z + ",180,10,20\r\n";
  }
  return t + "TRAN,STOP\r\n";
}

// The two files in the data folder.
struct ReaderFolder : gpbench::BenchFolder {
  ReaderFolder() : BenchFolder(gpbench::Data::None) {
    write("datah/old.txt", olderCubeText());
    write("datah/curv.txt", curvesText());
  }
};

void load(benchmark::State& state, bool (*reader)(gp::Engine&), const char* file) {
  ReaderFolder f;
  gp::Program p(f.root());
  p.scene.viewmode = 1;
  p.view.perpx = 1850;
  p.view.perpy = -1850;
  p.view.perpz = 830;
  p.place.elementfile = file;
  for (auto _ : state) {
    if (!reader(p.engine())) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(p.scene.sx[1]);
  }
}

void BM_Cubebas4FourFullSections(benchmark::State& state) { load(state, gp::cubebas4, "old.txt"); }
BENCHMARK(BM_Cubebas4FourFullSections)->Unit(benchmark::kMillisecond);

void BM_CurvzbasFullTable(benchmark::State& state) { load(state, gp::curvzbas, "curv.txt"); }
BENCHMARK(BM_CurvzbasFullTable)->Unit(benchmark::kMillisecond);

}  // namespace
