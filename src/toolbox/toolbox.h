// The Tools window: the operations that no other window carries, one labelled group a tool.
// A group is a table of items; the window makes their controls and lays them out.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/forms.h"

namespace gp {

class Desktop;

// One control of a tool group. Items fill rows of four cells, left to right in table order.
struct ToolItem {
  enum class Kind { Button, Box, Label };
  Kind kind = Kind::Button;
  const char* name = "";
  // A button's caption, the short label over a box (a label control named after the box
  // with "label" added, shown and hidden with it), a label's text.
  const char* caption = "";
  void (*handler)(Desktop&) = nullptr;  // a button's operation
  bool shown = true;                    // shown when the window opens
  int cells = 1;                        // width in cells, 1..4
  int lines = 1;                        // height of a label, in text lines
  bool newRow = false;                  // starts a new row

  constexpr ToolItem wide(int n) const {
    ToolItem c = *this;
    c.cells = n;
    return c;
  }
  constexpr ToolItem tall(int n) const {
    ToolItem c = *this;
    c.lines = n;
    return c;
  }
  constexpr ToolItem row() const {
    ToolItem c = *this;
    c.newRow = true;
    return c;
  }
};

// A button always shown: an open operation, or an operation without a panel.
constexpr ToolItem toolButton(const char* name, const char* caption, void (*handler)(Desktop&)) {
  return {ToolItem::Kind::Button, name, caption, handler, true};
}
// A button of a panel, hidden until the panel's open operation shows it.
constexpr ToolItem panelButton(const char* name, const char* caption, void (*handler)(Desktop&)) {
  return {ToolItem::Kind::Button, name, caption, handler, false};
}
// A text box with its label, hidden until its panel opens.
constexpr ToolItem panelBox(const char* name, const char* caption) {
  return {ToolItem::Kind::Box, name, caption, nullptr, false};
}
// A text box with its label, always shown.
constexpr ToolItem toolBox(const char* name, const char* caption) {
  return {ToolItem::Kind::Box, name, caption, nullptr, true};
}
// A label: `shown` when the window opens or not.
constexpr ToolItem toolLabel(const char* name, const char* caption, bool shown = true) {
  return {ToolItem::Kind::Label, name, caption, nullptr, shown};
}

struct ToolGroup {
  const char* name;   // the group's frame is "<name>group", its title "<name>title"
  const char* title;
  std::vector<ToolItem> items;
};

// The groups of the window, top to bottom and column by column.
const std::vector<const ToolGroup*>& toolGroups();

class Toolbox : public forms::Window {
 public:
  explicit Toolbox(Desktop& program);

  // Right of `main` when the screen has room for the whole window there; else at the screen's
  // right edge. Never past the screen's left or top edge.
  void placeBeside(const forms::Window& main, const forms::Rect& screen);

  // A control of the window by name; a name the window has not is a fault of the program.
  forms::Control& control(std::string_view name);
  forms::TextBox& box(std::string_view name);
  // Shows or hides a control, and a box's label with it.
  void setShown(std::string_view name, bool shown);
};

// A panel of a tool: the boxes its enter operation reads and its other controls (buttons,
// a prompt). Its open operation shows them all with the focus in the first box; entering or
// escaping empties the boxes and hides them all.
struct ToolPanel {
  std::vector<std::string_view> boxes;
  std::vector<std::string_view> others;
};
void openPanel(Desktop& p, const ToolPanel& panel);
// Empties the panel's boxes, all but `kept`, and hides the panel.
void closePanel(Desktop& p, const ToolPanel& panel, std::string_view kept = {});

// Hides the named controls.
void hidePanel(Desktop& p, std::initializer_list<std::string_view> names);
// Empties the named text boxes.
void emptyBoxes(Desktop& p, std::initializer_list<std::string_view> boxes);

}  // namespace gp
