// What a load costs: reading and placing an element (staged writes, then applied), against
// copying the whole store, the other way to keep a refused load from touching it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "program.h"
#include "render/render.h"
#include "scene/scene.h"

namespace {

// A panel-sized element: 100 points, 150 lines in two groups, 40 faces.
std::string elementText() {
  std::string t = "WIRECOLORS:\r\n1,2,3,4,5,6,7\r\nSTANDARD:\r\n";
  for (int i = 1; i <= 100; ++i) {
    t += "1," + std::to_string(i % 10 * 16) + "," + std::to_string(i / 10 * 16) + "," +
         std::to_string(i % 3 * 40) + "\r\n";
  }
  t += "9999,0,0,0\r\nLINEG1:\r\n";
  for (int j = 1; j <= 100; ++j) t += std::to_string(j) + "," + std::to_string(j % 100 + 1) + "\r\n";
  t += "9999,9999\r\nLINEG2:\r\n";
  for (int j = 1; j <= 50; ++j) t += std::to_string(j) + "," + std::to_string(j + 50) + "\r\n";
  t += "9999,9999\r\nLINEG3:\r\n9999,9999\r\nLINEG4:\r\n9999,9999\r\nLINEG5:\r\n9999,9999\r\n";
  t += "AUTOCUBE400:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\n";
  t += "AUTOPLANE:\r\n";
  for (int m = 1; m <= 40; ++m) {
    t += "1," + std::to_string(m) + "," + std::to_string(m + 1) + "," + std::to_string(m + 10) +
         "," + std::to_string(m + 11) + ",0,20\r\n";
  }
  t += "9999,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n1,2\r\n0,9999\r\nAUTOFRAMING2:\r\n0,9999\r\n";
  return t;
}

// The element in the data folder.
struct ElementFolder : gpbench::BenchFolder {
  ElementFolder() : BenchFolder(gpbench::Data::None) { write("datah/el.txt", elementText()); }
};

void BM_StbasPanelElement(benchmark::State& state) {
  ElementFolder f;
  gp::Program p(f.root());
  p.scene.viewmode = 1;  // projected, not drawn: the load itself
  p.view.perpx = 1850;
  p.view.perpy = -1850;
  p.view.perpz = 830;
  for (auto _ : state) {
    p.place.elementfile = "el.txt";
    p.place.elementclass = 1;
    p.place.gridx = 488;
    p.place.gridy = 680;
    benchmark::DoNotOptimize(gp::stbas(p.engine()));
    benchmark::DoNotOptimize(p.scene.sx[1]);
  }
}
BENCHMARK(BM_StbasPanelElement);

// A view step's repaint of that element: the clear and the wireframe.
void BM_WireredrawPanelElement(benchmark::State& state) {
  ElementFolder f;
  gp::Program p(f.root());
  p.view.perpx = 1850;
  p.view.perpy = -1850;
  p.view.perpz = 830;
  p.view.focusz = 280;
  p.view.mag = 0.056;
  p.place.elementfile = "el.txt";
  p.place.elementclass = 1;
  if (!gp::stbas(p.engine())) state.SkipWithError("the element was not loaded");
  for (auto _ : state) {
    p.view.upready = 0;
    gp::wireredraw(p.engine());
  }
}
BENCHMARK(BM_WireredrawPanelElement);

void BM_CopyWholeStore(benchmark::State& state) {
  gp::Program p;
  for (auto _ : state) {
    gp::SceneStore copy = p.scene;
    benchmark::DoNotOptimize(copy.xw.data());
  }
}
BENCHMARK(BM_CopyWholeStore);

}  // namespace
