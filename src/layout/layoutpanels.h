// The panels layout window: 164 buttons placing wall panels, and the cut selector.
#pragma once

#include <vector>

#include "layout/families.h"
#include "platform/forms.h"

namespace gp {

class Desktop;

class Layoutpanels : public forms::Window {
 public:
  explicit Layoutpanels(Desktop& program);

  // The client area's size; where it opens is the program's choice.
  static constexpr forms::Rect kSize{0, 0, 7680, 6240};

  forms::Label Label1;
  forms::Label Label2;
  forms::Button snipleftbtn;
  forms::Button sniprighbtn;
  forms::Button snipbothbtn;
  forms::Label Label3;
  forms::Label Label4;
  forms::Label Label5;
  forms::ComboBox panelsnipper;
  // The placement buttons in element-number order.
  std::vector<PlacementButton> placements;
};

}  // namespace gp
