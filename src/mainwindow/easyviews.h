// The quick-view window: preset eye and focal points on a plan of the structure and on two
// height scales. A preset writes the window's boxes and the main window's view boxes; SET in
// the main window applies them.
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

namespace gp {

class Desktop;

class Tarvel;

class Easyviews : public forms::Window {
 public:
  explicit Easyviews(Desktop& program);

  // What a preset button sets: its group fixes the boxes it writes.
  enum class Group { FocusXY, PerpXY, PerpZ, FocusZ };
  struct Preset {
    Group group;
    int first;       // x, or the height of a height preset
    int second;      // y (x-y presets only)
    int left, top;   // position of the button, twips
    bool copiesFocusX = false;  // also copies efocusxbox into the main window's focus x
  };
  // The presets in the order of the window's operations.
  static const std::vector<Preset>& presets();
  // A preset's button name: its group, then its values, "m" for a minus sign.
  static std::string presetName(const Preset& preset);

  // Runs a preset's click.
  void applyPreset(const Preset& preset);

  // The window's copies of the main window's eye and focus boxes.
  forms::TextBox eperpxbox{*this, "eperpxbox", {7320, 9240, 615, 285}};
  forms::TextBox eperpybox{*this, "eperpybox", {8040, 9240, 615, 285}};
  forms::TextBox eperpzbox{*this, "eperpzbox", {8760, 9240, 615, 285}};
  forms::TextBox efocusxbox{*this, "efocusxbox", {7320, 9840, 615, 285}};
  forms::TextBox efocusybox{*this, "efocusybox", {8040, 9840, 615, 285}};
  forms::TextBox efocuszbox{*this, "efocuszbox", {8760, 9840, 615, 285}};

  forms::Button easysetbtn{*this, "easysetbtn", {9960, 9120, 1935, 495}, "Close window"};
};

// "Quick view change": shows the window in front and fills its six boxes from the main
// window's view boxes.
void fastchange_Click(Desktop& p);
// "Close window": hides it; its boxes keep their texts.
void easysetbtn_Click(Desktop& p);

// Connects "Quick view change" of the main window.
void attachQuickView(Tarvel& tarvel);

}  // namespace gp
