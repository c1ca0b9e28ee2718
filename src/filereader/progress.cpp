#include "filereader/progress.h"

#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

constexpr Colour kStripBackground = rgb(100, 100, 100);
constexpr Colour kStripWork = rgb(200, 200, 200);
constexpr Colour kStripMark = rgb(250, 50, 50);
constexpr int kStripStart = 701;

void stripRow(Desktop& p, int row, Colour colour) {
  // Rows above the top of the strip are not drawn.
  if (row < 0) return;
  auto y = static_cast<float>(row);
  p.tarvel().progressbar.canvas().line(1, y, 17, y, colour);
}

}  // namespace

ProgressStrip::ProgressStrip(Desktop& p, int count) : p_(p) {
  forms::PictureBox& strip = p.tarvel().progressbar;
  strip.visible = true;
  for (int a = kStripStart - 1; a >= 0; --a) stripRow(p, a, kStripBackground);
  long rows = 4L * (count + 1L);
  for (long k = 1; k <= rows && kStripStart - k >= 0; ++k) {
    stripRow(p, static_cast<int>(kStripStart - k), kStripWork);
  }
  // The lists and prompts the pick hid go at once, before the long run starts.
  p.tarvel().refresh();
  p.flush(strip);
}

void ProgressStrip::mark() {
  c_ -= 4;
  stripRow(p_, c_, kStripMark);
  p_.flush(p_.tarvel().progressbar);
}

}  // namespace gp
