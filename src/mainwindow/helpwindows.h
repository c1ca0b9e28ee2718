// The help window and the start window, which the program defines but never opens.
#pragma once

#include "platform/forms.h"

namespace gp {

class Instructions : public forms::Window {
 public:
  explicit Instructions(Program& program);
};

class Startform : public forms::Window {
 public:
  explicit Startform(Program& program);
};

}  // namespace gp
