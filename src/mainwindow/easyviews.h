#pragma once

#include "platform/forms.h"

namespace gp {

class Easyviews : public forms::Window {
 public:
  explicit Easyviews(Program& program);
};

}  // namespace gp
