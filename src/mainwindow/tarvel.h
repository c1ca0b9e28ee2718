// The main window.
#pragma once

#include "platform/forms.h"

namespace gp {

class Tarvel : public forms::Window {
 public:
  explicit Tarvel(Program& program);

  // The load handler, run once at start-up.
  void formLoad();
  // Closing by the frame does what Exit does.
  void closeByFrame() override;

  forms::PictureBox viewport{*this, "viewport", {1800, 0, 13455, 8715}, 897, 581};

  forms::TextBox perptxtx{*this, "perptxtx", {12000, 2520, 1215, 375}};
  forms::TextBox perptxty{*this, "perptxty", {12000, 3000, 1215, 375}};
  forms::TextBox perptxtz{*this, "perptxtz", {12000, 3480, 1215, 405}};
  forms::TextBox focustxtx{*this, "focustxtx", {12000, 4080, 1215, 375}};
  forms::TextBox focustxty{*this, "focustxty", {12000, 4560, 1215, 375}};
  forms::TextBox focustxtz{*this, "focustxtz", {12000, 5040, 1215, 375}};
  forms::TextBox magtxt{*this, "magtxt", {12000, 5640, 1215, 375}};
  forms::TextBox verttxt{*this, "verttxt", {12360, 9480, 495, 285}};
  forms::TextBox horiztxt{*this, "horiztxt", {12360, 10080, 495, 285}};
};

}  // namespace gp
