#include "toolbox/toolbox.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/numbers.h"
#include "windows/desktop.h"
#include "toolbox/groups.h"

namespace gp {

namespace {

// Layout in twips: groups are framed boxes stacked in columns of four cells.
constexpr int kCell = 1380;
constexpr int kGap = 60;           // between cells and rows
constexpr int kPad = 90;           // inside a group's frame
constexpr int kTitleHeight = 300;  // the group's title line
constexpr int kButtonHeight = 420; // two lines of caption
constexpr int kLineHeight = 210;   // one line of a label
constexpr int kBoxHeight = 285;
constexpr int kMargin = 90;        // around and between groups and columns
constexpr int kBesideGap = 120;    // between the main window and this one
constexpr int kColumnWidth = 2 * kPad + 4 * kCell + 3 * kGap;
// The tallest column: the window fits a 1280 x 800 screen with its frame and title bar.
constexpr int kMaxHeight = 700 * forms::kTwipsPerPixel;

constexpr Colour kFrameColour = rgb(128, 128, 128);
constexpr Colour kTitleColour = rgb(0, 0, 128);

int itemHeight(const ToolItem& item) {
  switch (item.kind) {
    case ToolItem::Kind::Button: return kButtonHeight;
    case ToolItem::Kind::Box: return kLineHeight + kBoxHeight;
    case ToolItem::Kind::Label: return item.lines * kLineHeight;
  }
  return 0;
}

// Where each item of a group stands, relative to the group's top left corner.
struct Placed {
  const ToolItem* item;
  int left, top, width;
};

// Lays out a group's rows; returns the group's height.
int layoutGroup(const ToolGroup& group, std::vector<Placed>& out) {
  int top = kTitleHeight, rowHeight = 0, cell = 0;
  for (const ToolItem& item : group.items) {
    const int cells = std::clamp(item.cells, 1, 4);
    if (cell > 0 && (item.newRow || cell + cells > 4)) {
      top += rowHeight + kGap;
      rowHeight = 0;
      cell = 0;
    }
    out.push_back({&item, kPad + cell * (kCell + kGap), top, cells * kCell + (cells - 1) * kGap});
    rowHeight = std::max(rowHeight, itemHeight(item));
    cell += cells;
  }
  return top + rowHeight + kPad;
}

// The height of a column holding groups first..last, margins included.
int columnHeight(const std::vector<int>& heights, std::size_t first, std::size_t last) {
  int h = kMargin;
  for (std::size_t i = first; i <= last; ++i) h += heights[i] + kMargin;
  return h;
}

// Splits the groups, in their order, into the fewest columns that fit kMaxHeight, balanced
// so that the tallest column is as short as it can be; returns each column's first group.
std::vector<std::size_t> columnStarts(const std::vector<int>& heights) {
  const std::size_t n = heights.size();
  if (n == 0) return {0};
  // best[k][j]: the least tallest column of groups 0..j-1 in k columns, with where the last
  // column starts.
  constexpr int kNone = std::numeric_limits<int>::max();
  for (std::size_t k = 1; k <= n; ++k) {
    std::vector<std::vector<int>> best(k + 1, std::vector<int>(n + 1, kNone));
    std::vector<std::vector<std::size_t>> start(k + 1, std::vector<std::size_t>(n + 1, 0));
    best[0][0] = 0;
    for (std::size_t c = 1; c <= k; ++c) {
      for (std::size_t j = 1; j <= n; ++j) {
        for (std::size_t s = c - 1; s < j; ++s) {
          if (best[c - 1][s] == kNone) continue;
          const int tallest = std::max(best[c - 1][s], columnHeight(heights, s, j - 1));
          if (tallest < best[c][j]) {
            best[c][j] = tallest;
            start[c][j] = s;
          }
        }
      }
    }
    if (best[k][n] <= kMaxHeight || k == n) {
      std::vector<std::size_t> firsts(k);
      std::size_t j = n;
      for (std::size_t c = k; c >= 1; --c) {
        firsts[c - 1] = start[c][j];
        j = start[c][j];
      }
      return firsts;
    }
  }
  return {0};
}

}  // namespace

const std::vector<const ToolGroup*>& toolGroups() {
  static const std::vector<const ToolGroup*> groups{
      &paintChoiceGroup(),
      &singleFaceGroup(),
      &hiddenLineGroup(),
      &fillGroup(),
      &colourMacroGroup(),
      &lineToolGroup(),
      &quadToolGroup(),
      &shadeToolGroup(),
      &readersGroup(),
      &axisStepsGroup(),
      &runLengthGroup(),
      &paletteEditorGroup(),
  };
  return groups;
}

Toolbox::Toolbox(Desktop& program) : forms::Window(program, "toolbox", "Tools", {}) {
  const auto& groups = toolGroups();
  std::vector<std::vector<Placed>> placed(groups.size());
  std::vector<int> heights;
  for (std::size_t i = 0; i < groups.size(); ++i) heights.push_back(layoutGroup(*groups[i], placed[i]));
  const std::vector<std::size_t> firsts = columnStarts(heights);
  int x = kMargin, y = kMargin, bottom = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const ToolGroup* group = groups[i];
    const int height = heights[i];
    if (i > 0 && std::find(firsts.begin(), firsts.end(), i) != firsts.end()) {
      x += kColumnWidth + kMargin;
      y = kMargin;
    }
    const std::string name = group->name;
    make<forms::FrameShape>(name + "group", forms::Rect{x, y, kColumnWidth, height}, kFrameColour);
    auto& title = make<forms::Label>(name + "title",
                                     forms::Rect{x + kPad, y + kGap, 4 * kCell, kLineHeight},
                                     group->title);
    title.fontBold = true;
    title.foreColour = kTitleColour;
    for (const Placed& at : placed[i]) {
      const ToolItem& item = *at.item;
      const int left = x + at.left, top = y + at.top;
      forms::Control* made = nullptr;
      switch (item.kind) {
        case ToolItem::Kind::Button: {
          auto& b = make<forms::Button>(item.name, forms::Rect{left, top, at.width, kButtonHeight},
                                        item.caption);
          if (item.handler) bindClick(b, item.handler);
          made = &b;
          break;
        }
        case ToolItem::Kind::Box: {
          auto& label = make<forms::Label>(std::string(item.name) + "label",
                                           forms::Rect{left, top, at.width, kLineHeight},
                                           item.caption);
          label.visible = item.shown;
          made = &make<forms::TextBox>(item.name,
                                       forms::Rect{left, top + kLineHeight, at.width, kBoxHeight});
          break;
        }
        case ToolItem::Kind::Label:
          made = &make<forms::Label>(item.name,
                                     forms::Rect{left, top, at.width, item.lines * kLineHeight},
                                     item.caption);
          break;
      }
      made->visible = item.shown;
    }
    y += height + kMargin;
    bottom = std::max(bottom, y);
  }
  const int columns = static_cast<int>(firsts.size());
  client.width = columns * (kColumnWidth + kMargin) + kMargin;
  client.height = bottom;
}

void Toolbox::placeBeside(const forms::Window& main, const forms::Rect& screen) {
  const int right = screen.left + screen.width, lower = screen.top + screen.height;
  int left = main.client.left + main.client.width + kBesideGap;
  if (left + client.width > right) left = right - client.width;
  client.left = std::max(left, screen.left);
  int top = main.client.top;
  if (top + client.height > lower) top = lower - client.height;
  client.top = std::max(top, screen.top);
}

forms::Control& Toolbox::control(std::string_view name) {
  forms::Control* c = find(name);
  if (!c) throw std::logic_error("the Tools window has no control " + std::string(name));
  return *c;
}

forms::TextBox& Toolbox::box(std::string_view name) {
  forms::Control& c = control(name);
  if (c.kind() != forms::Kind::TextBox) {
    throw std::logic_error("the Tools window's " + std::string(name) + " is no text box");
  }
  return static_cast<forms::TextBox&>(c);
}

void Toolbox::setShown(std::string_view name, bool shown) {
  forms::Control& c = control(name);
  c.visible = shown;
  if (c.kind() == forms::Kind::TextBox) {
    if (forms::Control* label = find(std::string(name) + "label")) label->visible = shown;
  }
}

void openPanel(Desktop& p, const ToolPanel& panel) {
  Toolbox& t = p.toolbox();
  for (std::string_view name : panel.boxes) t.setShown(name, true);
  for (std::string_view name : panel.others) t.setShown(name, true);
  if (!panel.boxes.empty()) t.setFocus(t.control(panel.boxes.front()));
}

void closePanel(Desktop& p, const ToolPanel& panel, std::string_view kept) {
  Toolbox& t = p.toolbox();
  for (std::string_view name : panel.boxes) {
    if (name != kept) t.box(name).text.clear();
    t.setShown(name, false);
  }
  for (std::string_view name : panel.others) t.setShown(name, false);
}

void hidePanel(Desktop& p, std::initializer_list<std::string_view> names) {
  Toolbox& t = p.toolbox();
  for (std::string_view name : names) t.setShown(name, false);
}

void emptyBoxes(Desktop& p, std::initializer_list<std::string_view> boxes) {
  Toolbox& t = p.toolbox();
  for (std::string_view name : boxes) t.box(name).text.clear();
}

}  // namespace gp
