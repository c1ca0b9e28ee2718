/*
 * Builds the Tools window from the table of groups. Each group is laid out once into a framed
 * column of rows, its controls are made at those places, and every control is entered in members_
 * with its group and whether it shows while that group is chosen. chooseGroup derives each
 * control's visibility from that record, so a group keeps its open panels while another group is
 * chosen. The panel functions find a group's items by panel name and part, then show, hide or
 * empty them through setShown and box.
 */
#include "toolbox/toolbox.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/numbers.h"
#include "windows/desktop.h"
#include "toolbox/groups.h"

namespace gp {

namespace {

// Layout in twips: the chooser over one framed group at a time, in a column narrow enough to
// stand beside the main window on a 1280 x 800 screen.
constexpr int kWidth = 3510;        // the client area's width, 234 pixels
constexpr int kMargin = 90;         // around the chooser and the group's frame
constexpr int kChooserHeight = 330;
constexpr int kPad = 75;            // inside the group's frame
constexpr int kGap = 60;            // between items and rows
constexpr int kLineHeight = 210;    // one line of text
constexpr int kButtonFace = 105;    // a button's bevels and room around its caption
constexpr int kButtonInset = 60;    // of the caption's width
constexpr int kBoxHeight = 285;
// Derived sizes: the frame is 3510 - 2*90 = 3330 wide, a whole item 3330 - 2*75 = 3180, a half
// item (3180 - 60) / 2 = 1560, and groups start at 90 + 330 + 90 = 510 from the top.
constexpr int kFrameWidth = kWidth - 2 * kMargin;
constexpr int kColumn = kFrameWidth - 2 * kPad;  // an item of the whole width
constexpr int kHalf = (kColumn - kGap) / 2;
constexpr int kGroupTop = kMargin + kChooserHeight + kMargin;

constexpr Colour kFrameColour = rgb(128, 128, 128);
constexpr Colour kTitleColour = rgb(0, 0, 128);

// How wide a character of the window's font (11 pixels high) is, in twips, rounded up: the
// narrow, the wide, capitals and the rest.
int charWidth(char c) {
  switch (c) {
    case ' ': case 'f': case 'i': case 'j': case 'l': case 'r': case 't': case 'I': case 'J':
    case '.': case ',': case ':': case ';': case '(': case ')': case '-': case '/': case '\'':
    case '!': case '|':
      return 50;
    case 'm': case 'w': case 'M': case 'W': case '+': case '<': case '>': case '=': case '%':
      return 150;
    default:
      // Letters not listed above and digits fall here: capitals 115 twips, everything else 95.
      return std::isupper(static_cast<unsigned char>(c)) ? 115 : 95;
  }
}

// The lines `text` takes when wrapped at blanks to `width` twips; bold text is wider.
int textLines(std::string_view text, int width, bool bold) {
  auto wide = [bold](std::string_view s) {
    int w = 0;
    for (char c : s) w += charWidth(c);
    // Bold adds 12 percent, truncated: a 190-twip word measures 190 * 112 / 100 = 212 when bold.
    return bold ? w * 112 / 100 : w;
  };
  const int blank = wide(" ");
  int lines = 1, used = 0;
  bool first = true;  // no word on this line yet
  std::size_t at = 0;
  // The loop runs once past the last blank, so the final word is always counted; empty text still
  // takes one line. A word wider than `width` is never split and takes a line of its own. Example
  // at width 200: "ab cd" measures 190, then 190 + 50 + 190 = 430 > 200, so two lines.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const int word = wide(text.substr(at, end - at));
    if (!first && used + blank + word > width) {
      ++lines;
      used = word;
    } else {
      used += (first ? 0 : blank) + word;
    }
    first = false;
    at = end + 1;
  }
  return lines;
}

int widthOf(const ToolItem& item) {
  // Natural gives a box half the column, and a button or a label the whole of it.
  const bool half = item.width == ToolItem::Width::Half ||
                    (item.width == ToolItem::Width::Natural && item.kind == ToolItem::Kind::Box);
  return half ? kHalf : kColumn;
}

// Heights of an item's parts: a box's label over the box; a button's or a label's text.
int labelHeight(const ToolItem& item, int width) {
  return std::max(item.lines, textLines(item.caption, width, false)) * kLineHeight;
}
// The caption wraps 60 twips narrower than the button. A one-line button is 210 + 105 = 315 high.
int buttonHeight(const ToolItem& item, int width) {
  return std::max(item.lines, textLines(item.caption, width - kButtonInset, false)) *
             kLineHeight +
         kButtonFace;
}
int itemHeight(const ToolItem& item, int width) {
  switch (item.kind) {
    case ToolItem::Kind::Button: return buttonHeight(item, width);
    // The constructor recovers the label's height as the item's height minus kBoxHeight, so the
    // two must stay in step.
    case ToolItem::Kind::Box: return labelHeight(item, width) + kBoxHeight;
    case ToolItem::Kind::Label: return labelHeight(item, width);
  }
  return 0;
}

// Where each item of a group stands, relative to the group frame's top left corner.
struct Placed {
  const ToolItem* item;
  forms::Rect rect;
};

struct GroupLayout {
  int titleHeight = 0;
  std::vector<Placed> items;
  int height = 0;  // of the frame
};

GroupLayout layoutGroup(const ToolGroup& group) {
  GroupLayout g;
  g.titleHeight = textLines(group.title, kColumn, true) * kLineHeight;
  int top = kPad + g.titleHeight + kGap, rowHeight = 0, used = 0;
  for (const ToolItem& item : group.items) {
    const int width = widthOf(item);
    // A row breaks only once it holds an item, so no row is ever empty. Two half items fit, 1620 +
    // 1560 = 3180, but a third, or a whole item after one half (1620 + 3180 > 3180), starts a new
    // row.
    if (used > 0 && (item.newRow || used + width > kColumn)) {
      top += rowHeight + kGap;
      rowHeight = 0;
      used = 0;
    }
    const int height = itemHeight(item, width);
    // Rectangles are relative to the frame's top left corner; the constructor adds kMargin and
    // kGroupTop.
    g.items.push_back({&item, {kPad + used, top, width, height}});
    rowHeight = std::max(rowHeight, height);
    used += width + kGap;
  }
  // A group with no items still gets a frame holding its title: pad, title, gap and pad.
  g.height = top + rowHeight + kPad;
  return g;
}

}  // namespace

const std::vector<const ToolGroup*>& toolGroups() {
  // A group's position here is its chooser index and the group number stored in members_.
  static const std::vector<const ToolGroup*> groups{
      &paintChoiceGroup(),   &singleFaceGroup(),    &hiddenLineGroup(),   &fillGroup(),
      &colourMacroGroup(),   &lineToolGroup(),      &quadToolGroup(),     &shadeToolGroup(),
      &readersGroup(),       &axisStepsGroup(),     &runLengthGroup(),    &paletteEntryAGroup(),
      &paletteEntryBGroup(), &backgroundGroup(),    &colourRampGroup(),   &paletteFileGroup(),
  };
  return groups;
}

Toolbox::Toolbox(Desktop& program)
    : forms::Window(program, "toolbox", "Tools", {}),
      toolgroup(make<forms::ComboBox>(
          "toolgroup", forms::Rect{kMargin, kMargin, kFrameWidth, kChooserHeight}, false)) {
  const auto& groups = toolGroups();
  const std::size_t chooser = groups.size();
  // The chooser's group number is one past the last group, and showing() always shows that number.
  members_[&toolgroup] = {chooser, true};
  bindClick(toolgroup, choosetoolgroup);
  // The client area is sized to the tallest group, so every group fits without resizing the
  // window.
  int tallest = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const ToolGroup& group = *groups[i];
    toolgroup.addItem(group.choice);
    const GroupLayout layout = layoutGroup(group);
    tallest = std::max(tallest, layout.height);
    auto member = [&](forms::Control& c, bool shown) { members_[&c] = {i, shown}; };
    const std::string name = group.name;
    member(make<forms::FrameShape>(name + "group",
                                   forms::Rect{kMargin, kGroupTop, kFrameWidth, layout.height},
                                   kFrameColour),
           true);
    auto& title = make<forms::Label>(
        name + "title", forms::Rect{kMargin + kPad, kGroupTop + kPad, kColumn, layout.titleHeight},
        group.title);
    title.fontBold = true;
    title.foreColour = kTitleColour;
    member(title, true);
    for (const Placed& at : layout.items) {
      const ToolItem& item = *at.item;
      const forms::Rect r{kMargin + at.rect.left, kGroupTop + at.rect.top, at.rect.width,
                          at.rect.height};
      switch (item.kind) {
        case ToolItem::Kind::Button: {
          auto& b = make<forms::Button>(item.name, r, item.caption);
          // A button without a handler is still made but does nothing when clicked.
          if (item.handler) bindClick(b, item.handler);
          member(b, item.shown);
          break;
        }
        case ToolItem::Kind::Box: {
          const int label = r.height - kBoxHeight;
          member(make<forms::Label>(std::string(item.name) + "label",
                                    forms::Rect{r.left, r.top, r.width, label}, item.caption),
                 item.shown);
          member(make<forms::TextBox>(item.name,
                                      forms::Rect{r.left, r.top + label, r.width, kBoxHeight}),
                 item.shown);
          break;
        }
        case ToolItem::Kind::Label:
          member(make<forms::Label>(item.name, r, item.caption), item.shown);
          break;
      }
    }
  }
  client.width = kWidth;
  client.height = kGroupTop + tallest + kMargin;
  // Gives the first group its visible state; until then every control keeps whatever visibility it
  // was made with.
  chooseGroup(0);
}

void Toolbox::chooseGroup(std::size_t index) {
  // A bad index throws before chosen_ changes, so the window's state is left as it was.
  if (index >= toolGroups().size()) {
    throw std::logic_error("the Tools window has no group " + std::to_string(index));
  }
  chosen_ = index;
  forms::selectItem(toolgroup, static_cast<int>(index));
  // Every control made in the constructor is entered in members_, and at() depends on that.
  for (forms::Control* c : controls()) {
    c->visible = showing(members_.at(c));
  }
}

std::size_t Toolbox::groupOf(const forms::Control& c) const { return members_.at(&c).group; }

void choosetoolgroup(Desktop& p) {
  Toolbox& t = p.toolbox();
  // A negative listIndex means no entry is picked and is ignored.
  if (t.toolgroup.listIndex >= 0) t.chooseGroup(static_cast<std::size_t>(t.toolgroup.listIndex));
}

void Toolbox::placeBeside(const Surroundings& around) {
  // Turns the client size into a frame size with the default allowance, asks for one place, then
  // converts the frame's corner back to the client's.
  const FrameAllowance allowance;
  const forms::Rect size = frameOf(client, allowance);
  const std::vector<forms::Rect> frames = arrangeFrames(around, std::span(&size, 1));
  client.left = frames.front().left + allowance.left;
  client.top = frames.front().top + allowance.top;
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
  auto set = [&](forms::Control& c) {
    Member& m = members_.at(&c);
    // The stored flag always changes; visibility follows it only while the control's group is
    // chosen.
    m.shown = shown;
    c.visible = showing(m);
  };
  forms::Control& c = control(name);
  set(c);
  if (c.kind() == forms::Kind::TextBox) {
    // A box's label is found by name and gets the same flag; a box without one is left alone.
    if (forms::Control* label = find(std::string(name) + "label")) set(*label);
  }
}

bool Toolbox::shownInGroup(std::string_view name) const {
  const forms::Control* c = find(name);
  // Reports the stored flag, not the current visibility, and gives false for an unknown name.
  return c && members_.at(c).shown;
}

namespace {

// The items of `panel` in `group`, in table order.
std::vector<const ToolItem*> panelItems(const ToolGroup& group, std::string_view panel) {
  std::vector<const ToolItem*> items;
  for (const ToolItem& item : group.items) {
    // An empty panel name matches nothing and so always throws: items without a panel never form
    // one.
    if (!panel.empty() && item.panel == panel) items.push_back(&item);
  }
  if (items.empty()) {
    throw std::logic_error("the Tools group " + std::string(group.name) + " has no panel " +
                           std::string(panel));
  }
  return items;
}

}  // namespace

void openPanel(Desktop& p, const ToolGroup& group, std::string_view panel,
               std::string_view part) {
  Toolbox& t = p.toolbox();
  const ToolItem* firstBox = nullptr;
  for (const ToolItem* item : panelItems(group, panel)) {
    // Part-less items always show. With no part named, items that do belong to a part stay hidden,
    // since their part is never empty.
    if (*item->part != '\0' && item->part != part) continue;
    t.setShown(item->name, true);
    if (!firstBox && item->kind == ToolItem::Kind::Box) firstBox = item;
  }
  // The focus goes to the first box in table order among the items just shown.
  if (firstBox) t.setFocus(t.control(firstBox->name));
}

void showPanelPart(Desktop& p, const ToolGroup& group, std::string_view panel,
                   std::string_view part) {
  Toolbox& t = p.toolbox();
  for (const ToolItem* item : panelItems(group, panel)) {
    // Part-less items keep their visibility.
    if (*item->part != '\0') t.setShown(item->name, item->part == part);
  }
}

void closePanel(Desktop& p, const ToolGroup& group, std::string_view panel) {
  Toolbox& t = p.toolbox();
  for (const ToolItem* item : panelItems(group, panel)) {
    // Text is cleared before hiding; a kept box keeps what was typed for the next opening.
    if (item->kind == ToolItem::Kind::Box && !item->kept) t.box(item->name).text.clear();
    t.setShown(item->name, false);
  }
}

void emptyBoxes(Desktop& p, const ToolGroup& group) {
  Toolbox& t = p.toolbox();
  for (const ToolItem& item : group.items) {
    // Clears every box of the group, whatever its panel, including kept ones and those always
    // shown.
    if (item.kind == ToolItem::Kind::Box) t.box(item.name).text.clear();
  }
}

}  // namespace gp
