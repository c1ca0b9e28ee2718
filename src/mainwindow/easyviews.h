// The quick-view window.
#pragma once

#include "platform/forms.h"

namespace gp {

class Easyviews : public forms::Window {
 public:
  explicit Easyviews(Program& program);

  // The window's copies of the main window's eye and focus boxes.
  forms::TextBox eperpxbox{*this, "eperpxbox", {7320, 9240, 615, 285}};
  forms::TextBox eperpybox{*this, "eperpybox", {8040, 9240, 615, 285}};
  forms::TextBox eperpzbox{*this, "eperpzbox", {8760, 9240, 615, 285}};
  forms::TextBox efocusxbox{*this, "efocusxbox", {7320, 9840, 615, 285}};
  forms::TextBox efocusybox{*this, "efocusybox", {8040, 9840, 615, 285}};
  forms::TextBox efocuszbox{*this, "efocuszbox", {8760, 9840, 615, 285}};
};

}  // namespace gp
