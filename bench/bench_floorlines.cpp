// The line primitive on a recorded workload: every line of a full-floor solid redraw (the
// girder+panel reader on the 294 records of floor 1), written once to a file in the build
// folder, replayed through the framebuffer and through QPainter into a QImage of the same
// size. BM_FloorLinesRatio replays both alternately in one run and reports their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_floor.h"
#include "platform/canvas.h"

#ifdef GP_HAVE_QT
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#endif

namespace {

// The drawing area's size when the lines were recorded, and every line in the order the recording
// canvas received it.
struct Workload {
  int width = 0, height = 0;
  std::vector<gp::RecordingCanvas::Line> lines;
};

// A file that does not start with these eight bytes is treated as absent, and the workload is
// recorded again.
constexpr char kMagic[8] = {'G', 'P', 'L', 'I', 'N', 'E', 'S', '1'};

// The file lives in the build folder, so later runs reuse it; deleting it forces a new recording.
std::filesystem::path workloadPath() {
  return std::filesystem::path(GP_BINARY_DIR) / "floor-solid-lines.bin";
}

// The layout is the magic, three uint32 (width, height, line count), then four floats and a uint32
// colour per line, all in host byte order. It returns false on a missing file, a wrong magic, any
// short read or zero lines, and the caller then discards `w`.
bool readWorkload(Workload& w) {
  std::ifstream in(workloadPath(), std::ios::binary);
  char magic[8];
  std::uint32_t header[3];
  if (!in.read(magic, 8) || !std::equal(magic, magic + 8, kMagic)) return false;
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  w.width = static_cast<int>(header[0]);
  w.height = static_cast<int>(header[1]);
  // The count comes from the header; a file shorter than it stops at the first failed read.
  w.lines.resize(header[2]);
  for (auto& l : w.lines) {
    float xy[4];
    std::uint32_t colour;
    if (!in.read(reinterpret_cast<char*>(xy), sizeof xy) ||
        !in.read(reinterpret_cast<char*>(&colour), sizeof colour)) {
      return false;
    }
    l = {xy[0], xy[1], xy[2], xy[3], static_cast<gp::Colour>(colour)};
  }
  return !w.lines.empty();
}

// The lines the drawing area receives during the redraw, in order.
Workload recordWorkload() {
  // The constructor places the whole floor and writes girders1.txt and panels1.txt, before the tap
  // is set, so placement drawing is not recorded.
  gpbench::FloorProgram f;
  gp::forms::PictureBox& view = f.p.tarvel().viewport;
  gp::RecordingCanvas rec;
  view.setTap(&rec);
  f.solidPair("girders1.txt", "panels1.txt");
  // `rec` is destroyed before `f`, so the tap must be cleared here or the view would keep a
  // dangling pointer.
  view.setTap(nullptr);
  Workload w{view.image.width(), view.image.height(), std::move(rec.lines)};
  // The write is unchecked; if it fails, the next run simply records again.
  std::ofstream out(workloadPath(), std::ios::binary);
  const std::uint32_t header[3] = {static_cast<std::uint32_t>(w.width),
                                   static_cast<std::uint32_t>(w.height),
                                   static_cast<std::uint32_t>(w.lines.size())};
  out.write(kMagic, 8);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  for (const auto& l : w.lines) {
    const float xy[4] = {l.x1, l.y1, l.x2, l.y2};
    const auto colour = static_cast<std::uint32_t>(l.colour);
    out.write(reinterpret_cast<const char*>(xy), sizeof xy);
    out.write(reinterpret_cast<const char*>(&colour), sizeof colour);
  }
  return w;
}

// A function-local static, so the recording or reading happens once per process, before the first
// timing loop, and all three benchmarks share it.
const Workload& workload() {
  static const Workload w = [] {
    Workload read;
    return readWorkload(read) ? read : recordWorkload();
  }();
  return w;
}

void replay(gp::Framebuffer& fb, const Workload& w) {
  for (const auto& l : w.lines) fb.line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

void BM_FloorLinesFramebuffer(benchmark::State& state) {
  const Workload& w = workload();
  gp::Framebuffer fb(w.width, w.height);
  for (auto _ : state) {
    replay(fb, w);
    benchmark::DoNotOptimize(fb.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(w.lines.size()));
}
BENCHMARK(BM_FloorLinesFramebuffer)->Unit(benchmark::kMillisecond);

#ifdef GP_HAVE_QT
// QPainter with a cosmetic pen, set anew where the colour changes.
struct QtReplay {
  std::vector<QLineF> lines;
  std::vector<QColor> colours;
  // The colour is unpacked low byte first: 0x0A28C8 gives red 200, green 40, blue 10.
  explicit QtReplay(const Workload& w) {
    for (const auto& l : w.lines) {
      lines.emplace_back(l.x1, l.y1, l.x2, l.y2);
      colours.emplace_back(static_cast<int>(l.colour & 0xff), static_cast<int>((l.colour >> 8) & 0xff),
                           static_cast<int>((l.colour >> 16) & 0xff));
    }
  }
  // `penSet` forces a pen on the first line even when its colour equals the initial 0; after that
  // the pen changes only between differing colours. A width of 0 makes it cosmetic.
  void draw(QImage& image) const {
    QPainter painter(&image);
    QRgb pen = 0;
    bool penSet = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!penSet || colours[i].rgb() != pen) {
        pen = colours[i].rgb();
        penSet = true;
        painter.setPen(QPen(colours[i], 0));
      }
      painter.drawLine(lines[i]);
    }
  }
};

void BM_FloorLinesQPainter(benchmark::State& state) {
  const Workload& w = workload();
  const QtReplay qt(w);
  // Filled once and never cleared, like the framebuffer, so every iteration draws over the last.
  QImage image(w.width, w.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (auto _ : state) {
    qt.draw(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(w.lines.size()));
}
BENCHMARK(BM_FloorLinesQPainter)->Unit(benchmark::kMillisecond);

// Both in turn each iteration; the counters give each one's time per replay and the ratio
// of QPainter's time to the framebuffer's.
void BM_FloorLinesRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const Workload& w = workload();
  const QtReplay qt(w);
  gp::Framebuffer fb(w.width, w.height);
  QImage image(w.width, w.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Milliseconds summed over all iterations; both replays run in the same iteration, so load on
  // the machine affects both alike.
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    replay(fb, w);
    benchmark::DoNotOptimize(fb.pixels().data());
    const auto t1 = Clock::now();
    qt.draw(image);
    benchmark::DoNotOptimize(image.constBits());
    const auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
    theirs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(w.lines.size());
  state.counters["framebuffer_ms"] = ours / n;
  state.counters["qpainter_ms"] = theirs / n;
  // A ratio above 1 means QPainter is slower; a zero framebuffer total gives 0 rather than a
  // division by zero.
  state.counters["ratio"] = ours > 0 ? theirs / ours : 0;
}
BENCHMARK(BM_FloorLinesRatio)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
