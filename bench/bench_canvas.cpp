// The line primitive of the framebuffer beside QPainter drawing the same lines into a QImage
// of the same size, on hatch-like short lines and on long lines that reach far outside.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/canvas.h"

#ifdef GP_HAVE_QT
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#endif

namespace {

constexpr int kWidth = 897, kHeight = 581;

struct Segment {
  float x1, y1, x2, y2;
};

// Hatch strokes: 20 to 300 px at any angle, inside the area.
std::vector<Segment> hatchLines() {
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> len(20, 300), angle(0, 6.2831853f);
  std::uniform_real_distribution<float> ux(0, kWidth - 1), uy(0, kHeight - 1);
  std::vector<Segment> out;
  while (out.size() < 4096) {
    float x = ux(rng), y = uy(rng), l = len(rng), a = angle(rng);
    float x2 = x + l * std::cos(a), y2 = y + l * std::sin(a);
    if (x2 < 0 || x2 > kWidth - 1 || y2 < 0 || y2 > kHeight - 1) continue;
    out.push_back({x, y, x2, y2});
  }
  return out;
}

// Lines from a point of the area to y = 9999 (an end that could not be projected), and
// clearing rows that run from x = 2 to 1450.
std::vector<Segment> longLines() {
  std::mt19937 rng(2);
  std::uniform_real_distribution<float> ux(0, kWidth), uy(0, kHeight), far(-500, 1450);
  std::vector<Segment> out;
  for (int i = 0; i < 1024; ++i) out.push_back({ux(rng), uy(rng), far(rng), 9999});
  for (int y = 2; y <= 1010; ++y) out.push_back({2, float(y), 1450, float(y)});
  return out;
}

void drawFramebuffer(benchmark::State& state, const std::vector<Segment>& lines) {
  gp::Framebuffer fb(kWidth, kHeight);
  gp::Colour colour = gp::rgb(200, 40, 10);
  for (auto _ : state) {
    for (const auto& s : lines) fb.line(s.x1, s.y1, s.x2, s.y2, colour);
    colour ^= 0x010101;
    benchmark::DoNotOptimize(fb.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}

void BM_FramebufferHatch(benchmark::State& state) { drawFramebuffer(state, hatchLines()); }
void BM_FramebufferLongClipped(benchmark::State& state) { drawFramebuffer(state, longLines()); }
BENCHMARK(BM_FramebufferHatch);
BENCHMARK(BM_FramebufferLongClipped);

#ifdef GP_HAVE_QT
void drawQPainter(benchmark::State& state, const std::vector<Segment>& lines) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QColor colour(200, 40, 10);
  std::vector<QLineF> qlines;
  for (const auto& s : lines) qlines.emplace_back(s.x1, s.y1, s.x2, s.y2);
  for (auto _ : state) {
    painter.setPen(QPen(colour, 0));
    for (const auto& l : qlines) painter.drawLine(l);
    colour.setRed(colour.red() ^ 1);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}

void BM_QPainterHatch(benchmark::State& state) { drawQPainter(state, hatchLines()); }
void BM_QPainterLongClipped(benchmark::State& state) { drawQPainter(state, longLines()); }
BENCHMARK(BM_QPainterHatch);
BENCHMARK(BM_QPainterLongClipped);
#endif

}  // namespace
