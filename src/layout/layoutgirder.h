#pragma once

#include "platform/forms.h"

namespace gp {

class Layoutgirder : public forms::Window {
 public:
  explicit Layoutgirder(Program& program);
};

}  // namespace gp
