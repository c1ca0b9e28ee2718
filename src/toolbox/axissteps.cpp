// View steps along one axis: a grid of the eye and the focal point by axis, minus and plus,
// and the magnification below.
#include "mainwindow/axissteps.h"

#include "toolbox/groups.h"

namespace gp {

const ToolGroup& axisStepsGroup() {
  static const ToolGroup group{
      "axissteps",
      "View steps along one axis",
      {
          toolLabel("axisstepseye", "Move the eye").wide(2),
          toolLabel("axisstepsfocus", "Move the focal point (eye stays)").wide(2),
          toolButton("perpxdec", "Eye x -", perpxdec).row(),
          toolButton("perpxinc", "Eye x +", perpxinc),
          toolButton("focusxdec", "Focus x -", focusxdec),
          toolButton("focusxinc", "Focus x +", focusxinc),
          toolButton("perpydec", "Eye y -", perpydec).row(),
          toolButton("perpyinc", "Eye y +", perpyinc),
          toolButton("focusydec", "Focus y -", focusydec),
          toolButton("focusyinc", "Focus y +", focusyinc),
          toolButton("perpzdec", "Eye z -", perpzdec).row(),
          toolButton("perpzinc", "Eye z +", perpzinc),
          toolButton("focuszdec", "Focus z -", focuszdec),
          toolButton("focuszinc", "Focus z +", focuszinc),
          toolButton("magnifydown", "Magnification -", magnifydown).row(),
          toolButton("magnifyup", "Magnification +", magnifyup),
      }};
  return group;
}

}  // namespace gp
