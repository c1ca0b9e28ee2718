#include "windows/arrange.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace gp {

using forms::Rect;

namespace {

int right(const Rect& r) { return r.left + r.width; }
int bottom(const Rect& r) { return r.top + r.height; }

std::int64_t overlapArea(const Rect& a, const Rect& b) {
  const std::int64_t w = std::min(right(a), right(b)) - std::max(a.left, b.left);
  const std::int64_t h = std::min(bottom(a), bottom(b)) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How much a place costs, compared in this order.
struct Cost {
  std::int64_t fixed = 0;     // of the windows that stay where they are
  std::int64_t overlap = 0;   // of the windows placed with this one
  std::int64_t controls = 0;  // of the main window outside its drawing area
  std::int64_t picture = 0;   // of the main window's drawing area
  std::int64_t distance = 0;  // from the main window's top right corner
  Cost operator+(const Cost& o) const {
    return {fixed + o.fixed, overlap + o.overlap, controls + o.controls, picture + o.picture,
            distance + o.distance};
  }
  bool operator<(const Cost& o) const {
    return std::tie(fixed, overlap, controls, picture, distance) <
           std::tie(o.fixed, o.overlap, o.controls, o.picture, o.distance);
  }
};

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max() / 4;

class Search {
 public:
  Search(const Surroundings& around, std::span<const Rect> sizes)
      : around_(around), sizes_(sizes) {}

  std::vector<Rect> run() {
    go(0, Cost{});
    return best_;
  }

 private:
  Cost costOf(const Rect& r) const {
    Cost c;
    for (const Rect& other : around_.fixed) c.fixed += overlapArea(r, other);
    for (const Rect& other : placed_) c.overlap += overlapArea(r, other);
    c.picture = overlapArea(r, around_.drawingArea);
    c.controls = overlapArea(r, around_.mainFrame) - c.picture;
    c.distance = std::abs(r.left - right(around_.mainFrame)) +
                 std::abs(r.top - around_.mainFrame.top);
    return c;
  }

  // Places that line the frame up with an edge of the screen, of the main window, of its
  // drawing area or of a window placed before; each kept on the screen.
  std::vector<Rect> candidates(int width, int height) const {
    const Rect& s = around_.screen;
    std::vector<int> xs{s.left, right(s) - width, right(around_.mainFrame),
                        around_.mainFrame.left - width, around_.drawingArea.left,
                        right(around_.drawingArea) - width};
    std::vector<int> ys{s.top,
                        bottom(s) - height,
                        around_.mainFrame.top,
                        bottom(around_.mainFrame),
                        around_.drawingArea.top,
                        bottom(around_.drawingArea) - height};
    auto addEdges = [&](const Rect& r) {
      xs.insert(xs.end(), {r.left, right(r), r.left - width, right(r) - width});
      ys.insert(ys.end(), {r.top, bottom(r), r.top - height, bottom(r) - height});
    };
    for (const Rect& r : around_.fixed) addEdges(r);
    for (const Rect& r : placed_) addEdges(r);
    auto keep = [](std::vector<int>& v, int low, int size, int limit) {
      const int high = std::max(low, limit - size);
      for (int& x : v) x = std::clamp(x, low, high);
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    keep(xs, s.left, width, right(s));
    keep(ys, s.top, height, bottom(s));
    std::vector<Rect> out;
    for (int y : ys) {
      for (int x : xs) out.push_back({x, y, width, height});
    }
    return out;
  }

  void go(std::size_t i, const Cost& sofar) {
    if (!(sofar < bestCost_)) return;
    if (i == sizes_.size()) {
      best_ = placed_;
      bestCost_ = sofar;
      return;
    }
    std::vector<std::pair<Cost, Rect>> options;
    for (const Rect& r : candidates(sizes_[i].width, sizes_[i].height)) {
      options.emplace_back(costOf(r), r);
    }
    // The cheapest first, so that good arrangements are found early and bound the rest.
    std::stable_sort(options.begin(), options.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [cost, r] : options) {
      // The rest cost as much or more, and what follows adds to it.
      if (!(sofar + cost < bestCost_)) break;
      placed_.push_back(r);
      go(i + 1, sofar + cost);
      placed_.pop_back();
    }
  }

  const Surroundings& around_;
  std::span<const Rect> sizes_;
  std::vector<Rect> placed_;
  std::vector<Rect> best_;
  Cost bestCost_{kNever, kNever, kNever, kNever, kNever};
};

}  // namespace

Rect frameOf(const Rect& client, const FrameAllowance& f) {
  return {client.left - f.left, client.top - f.top, client.width + f.left + f.right,
          client.height + f.top + f.bottom};
}

Rect keptOnScreen(const Rect& client, const Rect& screen, const FrameAllowance& f) {
  Rect frame = frameOf(client, f);
  // Right and bottom edges first; then the left and top edges, which win.
  frame.left -= std::max(0, right(frame) - right(screen));
  frame.top -= std::max(0, bottom(frame) - bottom(screen));
  frame.left = std::max(frame.left, screen.left);
  frame.top = std::max(frame.top, screen.top);
  return {frame.left + f.left, frame.top + f.top, client.width, client.height};
}

std::vector<Rect> arrangeFrames(const Surroundings& around, std::span<const Rect> sizes) {
  return Search(around, sizes).run();
}

}  // namespace gp
