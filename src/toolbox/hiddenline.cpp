// Hidden-line pictures: three buttons, one a depth rule.
#include "program.h"
#include "render/render.h"
#include "toolbox/groups.h"

namespace gp {

const ToolGroup& hiddenLineGroup() {
  static const ToolGroup group{
      "hiddenline",
      "Hidden-line picture (white faces, black outlines)",
      {
          toolButton("hidlinemin", "Order by nearest corner",
                     [](Program& p) { hidlinemin(p.engine()); }),
          toolButton("hidlinemax", "Order by farthest corner",
                     [](Program& p) { hidlinemax(p.engine()); }),
          toolButton("hidlinemean", "Order by mean distance",
                     [](Program& p) { hidlinemean(p.engine()); }),
      }};
  return group;
}

}  // namespace gp
