// Scripts that use the Tools window choose a tool's group before they use its controls, as a
// user does: the controls of the other groups are hidden.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "toolbox/toolbox.h"

namespace gptest {

// The chooser's entry of the group that holds the Tools control `name` (a box's label too);
// empty for a name no group holds.
inline std::string toolGroupOf(const std::string& name) {
  static const std::map<std::string, std::string> groups = [] {
    std::map<std::string, std::string> m;
    for (const gp::ToolGroup* g : gp::toolGroups()) {
      for (const gp::ToolItem& item : g->items) {
        m[item.name] = g->choice;
        if (item.kind == gp::ToolItem::Kind::Box) m[std::string(item.name) + "label"] = g->choice;
      }
    }
    return m;
  }();
  const auto it = groups.find(name);
  return it == groups.end() ? std::string() : it->second;
}

// `script` with a line `pick toolbox.toolgroup "<group>"` before each line that clicks, picks,
// types into or asks whether shown a Tools control of another group than the one chosen last
// in the script (before the first such line always).
inline std::string choosingToolGroups(const std::string& script) {
  std::istringstream in(script);
  std::string out, line, chosen;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command, target;
    words >> command >> target;
    const std::string prefix = "toolbox.";
    if ((command == "click" || command == "pick" || command == "type" || command == "visible") &&
        target.rfind(prefix, 0) == 0) {
      const std::string name = target.substr(prefix.size());
      if (name == "toolgroup") {
        chosen.clear();  // chosen by the script itself
      } else if (const std::string group = toolGroupOf(name);
                 !group.empty() && group != chosen) {
        out += "pick toolbox.toolgroup \"" + group + "\"\n";
        chosen = group;
      }
    }
    out += line + "\n";
  }
  return out;
}

// Whether the Tools control `name` shows once a user chooses its group (chosen here).
inline bool shownInItsGroup(gp::Toolbox& t, std::string_view name) {
  gp::forms::Control& c = t.control(name);
  t.chooseGroup(t.groupOf(c));
  return c.visible;
}

}  // namespace gptest
