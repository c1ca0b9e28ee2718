#pragma once

#include "platform/forms.h"

namespace gp {

class Layoutroof : public forms::Window {
 public:
  explicit Layoutroof(Program& program);
};

}  // namespace gp
