// Start-up paint and the solid painter on one element.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_folder.h"
#include "mainwindow/tarvel.h"
#include "program.h"
#include "render/render.h"
#include "scene/scene.h"

namespace {

// A working folder with small start-up files and one element, removed at the end.
class SmallStartFolder : public gpbench::BenchFolder {
 public:
  SmallStartFolder() : BenchFolder(gpbench::Data::None) {
    write("datah/start.txt", startFile());
    write("datah/st-grid.txt", gridGroup());
    write("datah/ax-markers.txt", cubeGroup(6, 6, 16, 192));  // 36 bay markers
    write("datah/az-axes.txt", cubeGroup(1, 9, 8, 128));      // a post of nine storeys
    write("datah/st-box.txt", boxElement());
    std::string pal(236 * 8, '\0');
    for (int i = 1; i <= 236; ++i) {
      pal[(i - 1) * 8 + 2] = static_cast<char>(255 - i);
      pal[(i - 1) * 8 + 4] = static_cast<char>(i);
      pal[(i - 1) * 8 + 6] = static_cast<char>(i / 2);
    }
    write("pals/main.pal", pal);
  }

 private:
  static std::string startFile() {
    std::string t = "\"DEFAULTVIEW:\",1850,-1850,830,0,0,280,0.056,170,-270\r\n";
    for (const char* k : {"HighZ(full)", "HighZ(zoom)", "FarX(full)", "FarX(zoom)",
                          "FarY(full)", "FarY(zoom)", "Perspective1", "Perspective2",
                          "Perspective3", "Perspective4", "Perspective5", "Perspective6"}) {
      t += std::string("\"") + k + "\",1850,-1850,830,0,0,280,0.056,170,-270\r\n";
    }
    return t + "\"DEFAULTPAL:\",\"main\"\r\n\"BACKGROUNDCOLOR:\",230,230,230\r\n"
               "\"DISPLAYSTARTGROUP1:\",\"st-grid\"\r\n\"DISPLAYSTARTGROUP2:\",\"ax-markers\"\r\n"
               "\"DISPLAYSTARTGROUP3:\",\"az-axes\"\r\n";
  }
  static std::string tail(int from) {
    std::string t;
    for (int g = from; g <= 5; ++g) t += "LINEG" + std::to_string(g) + ":\r\n9999,9999\r\n";
    return t + "AUTOCUBE400:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\n";
  }
  // The layout grid: 6 lines along y and 8 along x on the ground.
  static std::string gridGroup() {
    std::string pts, lines;
    int n = 0;
    for (int i = 0; i < 6; ++i) {
      const int x = -480 + 192 * i;
      pts += std::to_string(++n) + "," + std::to_string(x) + ",-680,0\r\n";
      pts += std::to_string(++n) + "," + std::to_string(x) + ",680,0\r\n";
      lines += std::to_string(n - 1) + "," + std::to_string(n) + "\r\n";
    }
    for (int j = 0; j < 8; ++j) {
      const int y = -672 + 192 * j;
      pts += std::to_string(++n) + ",-488," + std::to_string(y) + ",0\r\n";
      pts += std::to_string(++n) + ",488," + std::to_string(y) + ",0\r\n";
      lines += std::to_string(n - 1) + "," + std::to_string(n) + "\r\n";
    }
    return "WIRECOLORS:,3,3,3,3,3,3,3\r\nSTANDARD:\r\n" + pts + "9999,0,0,0\r\nLINEG1:\r\n" +
           lines + "9999,9999\r\n" + tail(2) +
           "AUTOPLANE:\r\n9999,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n0,9999\r\n"
           "AUTOFRAMING2:\r\n0,9999\r\nTRAN,STOP\r\n";
  }
  // `rows` row sections of `count` cubes each (size `size`, stepped `step` along the
  // reader's axis), each row 192 further along y; the other sections empty.
  static std::string cubeGroup(int rows, int count, int size, int step) {
    std::string t = "WIRECOLORS:,4,5,6,7\r\n";
    for (int r = 0; r < 6; ++r) {
      t += "AUTOCUBE" + std::to_string(r) + "00:\r\n";
      const int y = -680 + 192 * r;
      const int last = r < rows ? 100 * r + count - 1 : 100 * r - 1;
      t += "-488," + std::to_string(y) + ",0," + std::to_string(-488 + size) + "," +
           std::to_string(y + size) + "," + std::to_string(size) + "," + std::to_string(step) +
           "," + std::to_string(last) + ",0,9\r\n";
    }
    return t + "AUTOCUBE600:\r\n9999,0,0,0,0,0,0,0,0\r\nAUTOFRAMING1:\r\n0,0,9999\r\n"
               "AUTOFRAMING2:\r\n0,0,9999\r\nTRAN,STOP\r\n";
  }
  // A panel-sized box: four upright faces and a top, one face framed both ways.
  static std::string boxElement() {
    return "WIRECOLORS:,1,1,1,1,1,1,1\r\nSTANDARD:\r\n"
           "1,16,-16,0\r\n2,192,-16,0\r\n3,16,-16,112\r\n4,192,-16,112\r\n"
           "5,16,0,0\r\n6,192,0,0\r\n7,16,0,112\r\n8,192,0,112\r\n9999,0,0,0\r\n"
           "LINEG1:\r\n1,2\r\n3,4\r\n1,3\r\n2,4\r\n5,6\r\n7,8\r\n5,7\r\n6,8\r\n1,5\r\n2,6\r\n"
           "3,7\r\n4,8\r\n9999,9999\r\n" +
           tail(2) +
           "AUTOPLANE:\r\n1,1,2,3,4,1,20\r\n2,5,6,7,8,1,20\r\n3,1,5,3,7,1,30\r\n"
           "4,2,6,4,8,1,30\r\n5,3,4,7,8,1,40\r\n9999,0,0,0,0,0,0\r\n"
           "AUTOFRAMING1:\r\n1,4\r\n0,9999\r\nAUTOFRAMING2:\r\n1,6\r\n0,9999\r\n";
  }
};

std::unique_ptr<gp::Program> quietProgram(const SmallStartFolder& f,
                                          gp::pages::Spares* spares = nullptr) {
  auto p = std::make_unique<gp::Program>(f.root(), gp::Program::Options{.spares = spares});
  p->report.setEcho(false);
  return p;
}

void BM_StartupPaint(benchmark::State& state) {
  SmallStartFolder folder;
  gp::pages::Spares spares;  // a program made again takes the blocks of the one before
  for (auto _ : state) {
    auto p = quietProgram(folder, &spares);
    gp::loadstart(p->engine());
    if (!p->report.messages().empty()) state.SkipWithError(p->report.messages()[0].c_str());
    benchmark::DoNotOptimize(p->tarvel().viewport.image.pixels().data());
  }
}
BENCHMARK(BM_StartupPaint)->Unit(benchmark::kMillisecond);

// hidpaint of one placed element; the argument is the number of hatch steps (200 for a
// girder, 1500 for a roof).
void BM_HidpaintOneElement(benchmark::State& state) {
  SmallStartFolder folder;
  auto p = quietProgram(folder);
  gp::loadstart(p->engine());
  p->place.elementfile = "st-box.txt";
  p->place.elementkind = state.range(0) == 1500 ? "roof" : "girder";
  p->place.elementclass = 3;
  p->place.gridx = 488;
  p->place.gridy = 680;
  if (!gp::stbas(p->engine())) state.SkipWithError("the element was not loaded");
  for (auto _ : state) {
    gp::hidpaint(p->engine());
    benchmark::DoNotOptimize(p->tarvel().viewport.image.pixels().data());
  }
  if (!p->report.messages().empty()) state.SkipWithError(p->report.messages()[0].c_str());
}
BENCHMARK(BM_HidpaintOneElement)->Arg(200)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
