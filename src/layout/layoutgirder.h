// The girder layout window: 130 buttons placing posts, beams and vertical beams on a floor.
#pragma once

#include <vector>

#include "layout/families.h"
#include "platform/forms.h"

namespace gp {

class Desktop;

class Layoutgirder : public forms::Window {
 public:
  explicit Layoutgirder(Desktop& program);

  // The client area's size; where it opens is the program's choice.
  static constexpr forms::Rect kSize{0, 0, 9255, 6855};

  forms::Label Label1;
  forms::Label Label2;
  // The placement buttons in element-number order.
  std::vector<PlacementButton> placements;
};

}  // namespace gp
