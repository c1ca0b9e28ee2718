// The roof layout window: 35 buttons placing roof pieces, one per bay of a floor.
#pragma once

#include <vector>

#include "layout/families.h"
#include "platform/forms.h"

namespace gp {

class Desktop;

class Layoutroof : public forms::Window {
 public:
  explicit Layoutroof(Desktop& program);

  // The client area's size; where it opens is the program's choice.
  static constexpr forms::Rect kSize{0, 0, 6645, 4935};

  forms::Label Label1;
  forms::Label Label2;
  // The placement buttons in element-number order.
  std::vector<PlacementButton> placements;
};

}  // namespace gp
