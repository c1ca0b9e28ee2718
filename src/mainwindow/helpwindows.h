// The help window and the start window, which the program defines but never opens, and the
// main window's procedures that would show them.
#pragma once

#include <memory>

#include "platform/forms.h"

namespace gp {

class Desktop;

class Instructions : public forms::Window {
 public:
  explicit Instructions(Desktop& program);

  forms::Button elementsbtn{*this, "elementsbtn", {120, 120, 1815, 13095}};
  forms::Button filereaderbtn{*this, "filereaderbtn", {2280, 11160, 2655, 2055}};
  forms::Button displaybtn{*this, "displaybtn", {5160, 11160, 1215, 2055}};
  forms::Button viewcontrolbtn{*this, "viewcontrolbtn", {6600, 11160, 10095, 2055}};
  forms::Button capturesbtn{*this, "capturesbtn", {16920, 11160, 2175, 2055}};
  forms::Button returntomainbtn{*this, "returntomainbtn", {2280, 10440, 3375, 495},
                                "Return to main window"};
  forms::PictureBox startpicbox{*this, "startpicbox", {2160, 120, 16935, 9855}, 16935 / 15,
                                9855 / 15};
  forms::TextBox elementstext1{*this, "elementstext1", {2160, 120, 7335, 10095}};
  forms::TextBox elementstext2{*this, "elementstext2", {9960, 120, 7455, 10095}};
  forms::TextBox filereadertext{*this, "filereadertext", {2160, 120, 7455, 10095}};
  forms::TextBox filereadertext2{*this, "filereadertext2", {9960, 120, 7455, 10095}};
  forms::TextBox displaytext{*this, "displaytext", {3360, 3840, 5655, 6375}};
  forms::TextBox viewcontrolstext{*this, "viewcontrolstext", {6600, 1320, 8655, 8895}};
  forms::TextBox capturetext{*this, "capturetext", {11880, 1080, 7215, 9135}};
  forms::TextBox hinttext{*this, "hinttext", {6600, 8280, 5655, 2655}};
};

class Startform : public forms::Window {
 public:
  explicit Startform(Desktop& program);

  forms::Label titlelabel{*this, "titlelabel", {1680, 1560, 8895, 735},
                          "Tesmor  Girder and Panel  building set"};
  forms::Label versionlabel{*this, "versionlabel", {2520, 5400, 4455, 255}};
  forms::Button startprogrambtn{*this, "startprogrambtn", {5040, 6600, 1935, 855}, "S T A R T"};
};

// Handlers of the two windows.
void startprogrambtn_Click(Desktop& p);
void returntomainbtn_Click(Desktop& p);
void elementsbtn_Click(Desktop& p);
void filereaderbtn_Click(Desktop& p);
void displaybtn_Click(Desktop& p);
void viewcontrolbtn_Click(Desktop& p);
void capturesbtn_Click(Desktop& p);

// Procedures of the main window that nothing calls.
void showhelpstart(Desktop& p);  // the help window on its start picture
void showhelphint(Desktop& p);   // the help window on its hint
void clearpicture(Desktop& p);   // the drawing area's picture emptied

}  // namespace gp
