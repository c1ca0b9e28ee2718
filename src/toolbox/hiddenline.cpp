// Hidden-line pictures: three buttons, one a depth rule.
#include "windows/desktop.h"
#include "render/render.h"
#include "toolbox/groups.h"

namespace gp {

// Three buttons with no panel and no typed value: each calls its hidden-line painter on the
// engine, so the only choice is the depth rule of the button pressed.
const ToolGroup& hiddenLineGroup() {
  static const ToolGroup group{
      "hiddenline",
      "Hidden-line picture",
      "Hidden-line picture (white faces, black outlines)",
      {
          toolButton("hidlinemin", "Order by nearest corner",
                     [](Desktop& p) { hidlinemin(p.engine()); }),
          toolButton("hidlinemax", "Order by farthest corner",
                     [](Desktop& p) { hidlinemax(p.engine()); }),
          toolButton("hidlinemean", "Order by mean distance",
                     [](Desktop& p) { hidlinemean(p.engine()); }),
      }};
  return group;
}

}  // namespace gp
