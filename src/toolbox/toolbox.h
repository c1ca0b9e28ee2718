// The Tools window: the operations that no other window carries, one labelled group a tool.
// A chooser at the top shows one group at a time; a group is a table of items, and the window
// makes their controls and lays them out in one narrow column under the chooser.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/forms.h"
#include "windows/arrange.h"

namespace gp {

class Desktop;

// One control of a tool group. Items fill the rows of the column left to right in table
// order, each half the column's width or the whole of it; a row is as tall as its tallest
// item, and an item is as tall as its caption needs at its width.
//
// An item of a panel carries the panel's name: the panel is its items in table order, opened
// and closed by that name (openPanel, showPanelPart, closePanel). An item of a part of a panel
// shows only when that part is asked for (a prompt whose go button depends on how it opened).
struct ToolItem {
  enum class Kind { Button, Box, Label };
  // Natural: a box takes half the column, a button or a label the whole of it.
  enum class Width { Natural, Half, Whole };
  Kind kind = Kind::Button;
  const char* name = "";
  // A button's caption, the short label over a box (a label control named after the box
  // with "label" added, shown and hidden with it), a label's text.
  const char* caption = "";
  void (*handler)(Desktop&) = nullptr;  // a button's operation
  bool shown = true;                    // shown when its group is first chosen
  const char* panel = "";               // the panel it belongs to; "" for none
  const char* part = "";                // its part of the panel; "" for the whole
  bool kept = false;                    // a box that keeps its text when its panel closes
  Width width = Width::Natural;
  int lines = 1;                        // text lines at the least (a text the program sets)
  bool newRow = false;                  // starts a new row

  constexpr ToolItem half() const {
    ToolItem c = *this;
    c.width = Width::Half;
    return c;
  }
  constexpr ToolItem whole() const {
    ToolItem c = *this;
    c.width = Width::Whole;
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
  constexpr ToolItem inPart(const char* of) const {
    ToolItem c = *this;
    c.part = of;
    return c;
  }
  constexpr ToolItem keptOnClose() const {
    ToolItem c = *this;
    c.kept = true;
    return c;
  }
};

// A button always shown: an open operation, or an operation without a panel.
constexpr ToolItem toolButton(const char* name, const char* caption, void (*handler)(Desktop&)) {
  return {ToolItem::Kind::Button, name, caption, handler, true};
}
// A button of panel `panel`, hidden until the panel opens.
constexpr ToolItem panelButton(const char* panel, const char* name, const char* caption,
                               void (*handler)(Desktop&)) {
  return {ToolItem::Kind::Button, name, caption, handler, false, panel};
}
// A text box with its label, of panel `panel`, hidden until the panel opens.
constexpr ToolItem panelBox(const char* panel, const char* name, const char* caption) {
  return {ToolItem::Kind::Box, name, caption, nullptr, false, panel};
}
// A label of panel `panel`, hidden until the panel opens.
constexpr ToolItem panelLabel(const char* panel, const char* name, const char* caption) {
  return {ToolItem::Kind::Label, name, caption, nullptr, false, panel};
}
// A text box with its label, always shown.
constexpr ToolItem toolBox(const char* name, const char* caption) {
  return {ToolItem::Kind::Box, name, caption, nullptr, true};
}
// A label always shown.
constexpr ToolItem toolLabel(const char* name, const char* caption) {
  return {ToolItem::Kind::Label, name, caption, nullptr, true};
}

struct ToolGroup {
  const char* name;    // the group's frame is "<name>group", its title "<name>title"
  const char* choice;  // its entry in the chooser
  const char* title;
  std::vector<ToolItem> items;
};

// The groups of the window, in the chooser's order.
const std::vector<const ToolGroup*>& toolGroups();

class Toolbox : public forms::Window {
 public:
  explicit Toolbox(Desktop& program);

  // The chooser: one entry a group, in the order of toolGroups().
  forms::ComboBox& toolgroup;

  // Shows group `index` as it was left (a panel open or not) and hides the others.
  void chooseGroup(std::size_t index);
  std::size_t chosenGroup() const { return chosen_; }
  // The group a control of the window belongs to; toolGroups().size() for the chooser.
  std::size_t groupOf(const forms::Control& c) const;

  // Placed by the arrangement of windows around the main window: beside it where the screen
  // has room, else over its drawing area rather than its controls; always on the screen.
  void placeBeside(const Surroundings& around);

  // A control of the window by name; a name the window has not is a fault of the program.
  forms::Control& control(std::string_view name);
  forms::TextBox& box(std::string_view name);
  // Shows or hides a control, and a box's label with it: at once when its group is the one
  // chosen, else when that group is chosen next.
  void setShown(std::string_view name, bool shown);
  // Whether the control shows while its group is chosen.
  bool shownInGroup(std::string_view name) const;

 private:
  struct Member {
    std::size_t group;
    bool shown;  // while its group is chosen
  };
  bool showing(const Member& m) const {
    return m.shown && (m.group == chosen_ || m.group == toolGroups().size());
  }
  std::unordered_map<const forms::Control*, Member> members_;
  std::size_t chosen_ = 0;
};

// The chooser's pick: shows the picked group.
void choosetoolgroup(Desktop& p);

// A panel of a tool is the items of its group that carry its name: the boxes its enter
// operation reads and its other controls (buttons, a prompt). A name the group has no panel
// of is a fault of the program.
//
// Shows the panel's items that belong to no part, and those of part `part` when one is named,
// with the focus in the first box shown; hides nothing.
void openPanel(Desktop& p, const ToolGroup& group, std::string_view panel,
               std::string_view part = {});
// Shows the items of part `part` of the panel and hides those of its other parts; the rest
// of the panel stays as it is.
void showPanelPart(Desktop& p, const ToolGroup& group, std::string_view panel,
                   std::string_view part);
// Empties the panel's boxes but those kept on closing, and hides all of its items.
void closePanel(Desktop& p, const ToolGroup& group, std::string_view panel);

// Empties every text box of `group`.
void emptyBoxes(Desktop& p, const ToolGroup& group);

}  // namespace gp
