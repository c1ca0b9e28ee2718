// Loading element files of the older cube layout and of the curved-element layout: the file
// name typed into a box, one button a reader.
#include <string>

#include "platform/forms.h"
#include "windows/desktop.h"
#include "scene/scene.h"
#include "toolbox/groups.h"

namespace gp {

namespace {

// The element file typed into the box, blanks around it trimmed, becomes the element file of
// the placement state; then `reader` loads it.
void loadTyped(Desktop& p, bool (*reader)(Engine&)) {
  const std::string& typed = p.toolbox().box("elementfilebox").text;
  const auto first = typed.find_first_not_of(" \t");
  const auto last = typed.find_last_not_of(" \t");
  p.place.elementfile = first == std::string::npos ? "" : typed.substr(first, last - first + 1);
  reader(p.engine());
}

}  // namespace

const ToolGroup& readersGroup() {
  static const ToolGroup group{
      "readers",
      "Older cube and curved element files",
      "Older cube and curved element files",
      {
          toolBox("elementfilebox", "Element file in datah (name.txt)").whole(),
          toolButton("cubebas4", "Load older cube file",
                     [](Desktop& p) { loadTyped(p, cubebas4); }),
          toolButton("curvxbas", "Load curves across X", [](Desktop& p) { loadTyped(p, curvxbas); }),
          toolButton("curvybas", "Load curves across Y", [](Desktop& p) { loadTyped(p, curvybas); }),
          toolButton("curvzbas", "Load curves across Z", [](Desktop& p) { loadTyped(p, curvzbas); }),
      }};
  return group;
}

}  // namespace gp
