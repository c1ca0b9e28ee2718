#pragma once

#include "platform/forms.h"

namespace gp {

class Layoutpanels : public forms::Window {
 public:
  explicit Layoutpanels(Program& program);
};

}  // namespace gp
