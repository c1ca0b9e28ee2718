// View steps along one axis: a grid of the eye and the focal point by axis, minus and plus,
// and the magnification below.
#include "mainwindow/axissteps.h"

#include "toolbox/groups.h"

namespace gp {

// Builds the group once, on the first call, as a function-local static; every later call returns a
// reference to that same group. Under two labels the buttons come in minus/plus pairs for each
// axis, each marked half, and the magnification pair comes last.
const ToolGroup& axisStepsGroup() {
  // Each button binds its id to the step operation of the same name from mainwindow/axissteps.h,
  // so renaming an operation there means changing the entry here too.
  static const ToolGroup group{
      "axissteps",
      "View steps along one axis",
      "View steps along one axis",
      {
          toolLabel("axisstepseye", "Move the eye"),
          toolButton("perpxdec", "Eye x -", perpxdec).half(),
          toolButton("perpxinc", "Eye x +", perpxinc).half(),
          toolButton("perpydec", "Eye y -", perpydec).half(),
          toolButton("perpyinc", "Eye y +", perpyinc).half(),
          toolButton("perpzdec", "Eye z -", perpzdec).half(),
          toolButton("perpzinc", "Eye z +", perpzinc).half(),
          toolLabel("axisstepsfocus", "Move the focal point (eye stays)"),
          toolButton("focusxdec", "Focus x -", focusxdec).half(),
          toolButton("focusxinc", "Focus x +", focusxinc).half(),
          toolButton("focusydec", "Focus y -", focusydec).half(),
          toolButton("focusyinc", "Focus y +", focusyinc).half(),
          toolButton("focuszdec", "Focus z -", focuszdec).half(),
          toolButton("focuszinc", "Focus z +", focuszinc).half(),
          toolButton("magnifydown", "Magnification -", magnifydown).half(),
          toolButton("magnifyup", "Magnification +", magnifyup).half(),
      }};
  return group;
}

}  // namespace gp
