// Hidden-line pictures: three buttons, one a depth rule.
#include "render/render.h"
#include "toolbox/groups.h"

namespace gp {

const ToolGroup& hiddenLineGroup() {
  static const ToolGroup group{
      "hiddenline",
      "Hidden-line picture (white faces, black outlines)",
      {
          toolButton("hidlinemin", "Order by nearest corner", hidlinemin),
          toolButton("hidlinemax", "Order by farthest corner", hidlinemax),
          toolButton("hidlinemean", "Order by mean distance", hidlinemean),
      }};
  return group;
}

}  // namespace gp
