// The main window.
#pragma once

#include "platform/forms.h"

namespace gp {

class Desktop;

// Handlers of the main window's own panels.
void shopfm_Click(Desktop& p);      // "show       perp foc mag"
void hidpfm_Click(Desktop& p);      // "  hide         pfm"
// Each of the three pairs below shows a hidden pick list from its button and hides it again on a
// click in the list; the selection stays for the next step to read.
void incrementbtn_Click(Desktop& p);
void incrementlist_Click(Desktop& p);
void magincbtn_Click(Desktop& p);
void magincbox_Click(Desktop& p);
void rotincbtn_Click(Desktop& p);
void rotincbox_Click(Desktop& p);
void fillscreen_Click(Desktop& p);  // "Clear screen"
void exitbtn_Click(Desktop& p);     // "Exit"
// Both hide the three layout windows first and then hand over to the engine: one reloads the start
// groups, the other loads the cube file.
void groupbtn_Click(Desktop& p);       // "Display markers"
void displaycubebtn_Click(Desktop& p); // "Display cube"

// Every control is a member, built in declaration order from its window, name, rectangle and, for
// most, a caption. The constructor then hides the on-demand controls and binds the handlers, and
// formLoad fills the lists. Handlers take the Desktop, which reaches this window through tarvel().
class Tarvel : public forms::Window {
 public:
  // Leaves the pick lists and file lists empty until formLoad.
  explicit Tarvel(Desktop& program);

  // The load handler, run once at start-up.
  void formLoad();
  // Closing by the frame does what Exit does.
  void closeByFrame() override;

  forms::PictureBox viewport{*this, "viewport", {1800, 0, 13455, 8715}, 897, 581};
  forms::Button orange1btn{*this, "orange1btn", {0, 0, 1575, 855}};
  forms::Button orange2btn{*this, "orange2btn", {0, 840, 1575, 855}};
  forms::Button orange3btn{*this, "orange3btn", {0, 1680, 1575, 975}};
  forms::Button yellow1btn{*this, "yellow1btn", {0, 2640, 1575, 855}};
  forms::Button yellow2btn{*this, "yellow2btn", {0, 3480, 1575, 855}};
  forms::Button yellow3btn{*this, "yellow3btn", {0, 4320, 1575, 855}};
  forms::Button door2btn{*this, "door2btn", {0, 5160, 1575, 975}};
  forms::Button door4btn{*this, "door4btn", {0, 6120, 1575, 975}};
  forms::Button postbeambtn{*this, "postbeambtn", {0, 7200, 1575, 975}};
  forms::Button roofbtn{*this, "roofbtn", {0, 8160, 1575, 855}};
  // floor starts at 1 and is read-only. floorlist, hidden at start, holds floors 9 down to 1 and
  // sits above it.
  forms::Label floorlabel{*this, "floorlabel", {4680, 8760, 615, 255}, "Floor"};
  forms::TextBox floor{*this, "floor", {5400, 8760, 495, 285}, "1"};
  forms::Button floorbtn{*this, "floorbtn", {4680, 9240, 1215, 375}, "Change floor"};
  forms::ListBox floorlist{*this, "floorlist", {5160, 6720, 495, 1815}};
  // wiresolid and writefilebox show the draw and record modes, starting at solid and on. Both are
  // read-only, so only the buttons above them change them.
  forms::Button wiresolidbtn{*this, "wiresolidbtn", {0, 9120, 855, 495}, "Draw mode"};
  forms::TextBox wiresolid{*this, "wiresolid", {0, 9600, 855, 285}, "solid"};
  forms::Button writefilebtn{*this, "writefilebtn", {960, 9120, 735, 495}, "Record mode"};
  forms::TextBox writefilebox{*this, "writefilebox", {960, 9600, 735, 285}, "on"};
  forms::Label Label2{*this, "Label2", {1920, 8880, 2295, 255}, "Girder+panel  file reader"};
  forms::Button autowirebtn{*this, "autowirebtn", {1920, 9240, 1095, 255}, "Wire auto"};
  forms::Button autosolidbtn{*this, "autosolidbtn", {3240, 9240, 1095, 255}, "Solid auto"};
  forms::Label readerlabel{*this, "readerlabel", {2280, 9720, 1575, 255}, "Single file reader"};
  forms::Button autowiresingle{*this, "autowiresingle", {1920, 10080, 1095, 255}, "Wire auto"};
  forms::Button autosolidsingle{*this, "autosolidsingle", {3240, 10080, 1095, 255}, "Solid auto"};
  forms::Button displayfilelistbtn{*this, "displayfilelistbtn", {4680, 9840, 1215, 615}, "Display files"};
  // designfileslist and the six autofile lists all read the designs folder. autofile1, 3 and 5
  // share one rectangle, autofile2 and 4 share another to their right, and autofile has a slightly
  // taller one.
  forms::FileList designfileslist{*this, "designfileslist", {3240, 120, 1815, 6525}};
  forms::Button killfilebtn{*this, "killfilebtn", {3360, 7440, 1335, 495}, "Delete file"};
  forms::Button closefilelistbtn{*this, "closefilelistbtn", {3360, 8040, 1335, 495}, "Close file list"};
  forms::Button escapefilelistbtn{*this, "escapefilelistbtn", {1560, 6840, 1335, 495}, "Close file list"};
  forms::FileList autofile{*this, "autofile", {5880, 1200, 1455, 5355}};
  forms::FileList autofile1{*this, "autofile1", {5880, 1320, 1455, 5160}};
  forms::FileList autofile2{*this, "autofile2", {8040, 1320, 1455, 5160}};
  forms::FileList autofile3{*this, "autofile3", {5880, 1320, 1455, 5160}};
  forms::FileList autofile4{*this, "autofile4", {8040, 1320, 1455, 5160}};
  forms::FileList autofile5{*this, "autofile5", {5880, 1320, 1455, 5160}};
  // The two select boxes start with their prompts and, together with selectedbox, autohintbox and
  // progressbar, are hidden at start.
  forms::TextBox selectgirderfile{*this, "selectgirderfile", {3600, 480, 2055, 615}, " Select a girder file."};
  forms::TextBox selectpanelfile{*this, "selectpanelfile", {5760, 480, 2055, 615}, " Select a panel file."};
  forms::TextBox selectedbox{*this, "selectedbox", {4320, 0, 2535, 375}};
  forms::TextBox autohintbox{*this, "autohintbox", {5880, 6720, 7455, 1815}};
  forms::PictureBox progressbar{*this, "progressbar", {2280, 0, 255, 10575}, 17, 705};
  forms::Button groupbtn{*this, "groupbtn", {6120, 9360, 975, 495}, "Display markers"};
  forms::Button displaycubebtn{*this, "displaycubebtn", {6120, 9960, 975, 495}, "Display cube"};
  forms::Button fillscreen{*this, "fillscreen", {6120, 8760, 975, 495}, "Clear screen"};
  forms::Button exitbtn{*this, "exitbtn", {0, 10080, 855, 375}, "Exit"};
  // SET reads all nine view boxes and redraws in the absolute frame; Default view redraws from
  // fixed values relative to the focal point.
  forms::Button cventerbtn{*this, "cventerbtn", {7200, 9480, 975, 375}, "SET"};
  forms::Button defaultviewbtn{*this, "defaultviewbtn", {7200, 9960, 975, 495}, "Default view"};
  forms::Button fastchange{*this, "fastchange", {7200, 8760, 975, 615}, "Quick view change"};
  // shopfm and hidpfm share one rectangle, and only one of them is visible at a time; hidpfm
  // starts hidden.
  forms::Button shopfm{*this, "shopfm", {12960, 9360, 615, 1095}, "show       perp foc mag"};
  forms::Button hidpfm{*this, "hidpfm", {12960, 9360, 615, 1095}, "  hide         pfm"};
  // The seven view boxes start hidden. Activating rotation reads eye z and magnification from
  // them, and a rotation step rewrites the eye boxes and reads x and y back.
  forms::TextBox perptxtx{*this, "perptxtx", {12000, 2520, 1215, 375}};
  forms::TextBox perptxty{*this, "perptxty", {12000, 3000, 1215, 375}};
  forms::TextBox perptxtz{*this, "perptxtz", {12000, 3480, 1215, 405}};
  forms::TextBox focustxtx{*this, "focustxtx", {12000, 4080, 1215, 375}};
  forms::TextBox focustxty{*this, "focustxty", {12000, 4560, 1215, 375}};
  forms::TextBox focustxtz{*this, "focustxtz", {12000, 5040, 1215, 375}};
  forms::TextBox magtxt{*this, "magtxt", {12000, 5640, 1215, 375}};
  // Each + and - pair steps one value: Vertical persp moves eye z, Vertical focus moves focus z
  // and eye z the opposite way, and Magnification moves mag by ten times its increment.
  forms::Label Label4{*this, "Label4", {9960, 9240, 1095, 255}, "  Vertical persp"};
  forms::Button vertperpplusbtn{*this, "vertperpplusbtn", {11160, 9240, 375, 315}, "+"};
  forms::Button vertperpminusbtn{*this, "vertperpminusbtn", {11640, 9240, 375, 315}, "-"};
  forms::Label Label5{*this, "Label5", {9960, 9600, 1215, 255}, "  Vertical focus"};
  forms::Button vertfocusplusbtn{*this, "vertfocusplusbtn", {11160, 9600, 375, 315}, "+"};
  forms::Button vertfocusminusbtn{*this, "vertfocusminusbtn", {11640, 9600, 375, 315}, "-"};
  forms::Label Label6{*this, "Label6", {10080, 9960, 1095, 255}, "Magnification"};
  forms::Button magplusbtn{*this, "magplusbtn", {11160, 9960, 375, 315}, "+"};
  forms::Button magminusbtn{*this, "magminusbtn", {11640, 9960, 375, 315}, "-"};
  // magincbox, hidden until magincbtn is clicked, holds the magnification increment; when nothing
  // is chosen it is 0.001.
  forms::Button magincbtn{*this, "magincbtn", {11160, 10320, 855, 255}, "mag incr"};
  forms::ListBox magincbox{*this, "magincbox", {10440, 6840, 1335, 1740}};
  // The shift boxes stay visible. Each + and -- steps its box's shown value by the incrementlist
  // choice, or by 50 when nothing is chosen.
  forms::Label shiftlabel{*this, "shiftlabel", {12240, 9150, 615, 255}, "   SHIFT"};
  forms::Label vert{*this, "vert", {12165, 9525, 135, 255}, "V"};
  forms::Button vertinc{*this, "vertinc", {12360, 9360, 495, 195}, "+"};
  forms::TextBox verttxt{*this, "verttxt", {12360, 9480, 495, 285}};
  forms::Button vertdec{*this, "vertdec", {12360, 9720, 495, 195}, "--"};
  forms::Label horizlabel{*this, "horizlabel", {12165, 10125, 135, 255}, "H"};
  forms::Button horizinc{*this, "horizinc", {12360, 9960, 495, 195}, "+"};
  forms::TextBox horiztxt{*this, "horiztxt", {12360, 10080, 495, 285}};
  forms::Button horizdec{*this, "horizdec", {12360, 10320, 495, 195}, "--"};
  // incrementlist sets the step of the eye, focus and shift buttons; when nothing is chosen it is
  // 100 for the eye and 50 for focus and shift.
  forms::Button incrementbtn{*this, "incrementbtn", {12240, 8760, 1095, 375}, "Increment"};
  forms::ListBox incrementlist{*this, "incrementlist", {9840, 6120, 1575, 2460}};
  // activateleftbtn and rotincbtn start at the same point. Activating hides the first and shows
  // the second, which brings up rotincbox, the rotation step (100 when nothing is chosen).
  forms::Button activateleftbtn{*this, "activateleftbtn", {8400, 8760, 3615, 375}, "Activate rotation controls (Starts at default view)"};
  forms::Button rotincbtn{*this, "rotincbtn", {8400, 8760, 1455, 255}, "rotation increment"};
  forms::ListBox rotincbox{*this, "rotincbox", {8280, 7320, 1575, 1260}};
  // leftlabel shares reactivateleftbtn's rectangle and rightlabel shares activaterightbtn's. Both
  // buttons start hidden, so the labels show until a leftward step shows activaterightbtn or its
  // click shows reactivateleftbtn.
  forms::Label leftlabel{*this, "leftlabel", {8400, 9240, 615, 255}, "left"};
  forms::Label rightlabel{*this, "rightlabel", {9120, 9240, 615, 255}, "right"};
  forms::Button reactivateleftbtn{*this, "reactivateleftbtn", {8400, 9240, 615, 255}, "left"};
  forms::Button activaterightbtn{*this, "activaterightbtn", {9120, 9240, 615, 255}, "right"};
  // Hidden at start. Each step shows the button of its own sense and hides the other, and
  // attachRotation gives both their arrows.
  forms::Button rotleftbtn{*this, "rotleftbtn", {8400, 9600, 615, 975}};
  forms::Button rotrightbtn{*this, "rotrightbtn", {9120, 9600, 615, 975}};
  // The capture buttons stay visible; the prompt below them (bmplabel, capbox, Enter and escape)
  // starts hidden.
  forms::Button screencapbtn{*this, "screencapbtn", {13560, 8760, 1695, 375}, "Capture screen   bmp"};
  forms::Button retrieveimagetbtn{*this, "retrieveimagetbtn", {13680, 9960, 1575, 495}, "Display - Retrieve  image files"};
  forms::Label bmplabel{*this, "bmplabel", {13680, 9480, 1575, 255}, "       filename.bmp"};
  forms::TextBox capbox{*this, "capbox", {13560, 9120, 1695, 285}};
  forms::Button screencapenter{*this, "screencapenter", {14400, 9720, 855, 255}, "Enter"};
  forms::Button capescapebtn{*this, "capescapebtn", {13680, 9720, 735, 255}, "escape"};
  forms::FileList bmplistbox{*this, "bmplistbox", {13320, 120, 1815, 6525}};
  forms::Button displayimagebtn{*this, "displayimagebtn", {13560, 6840, 1335, 495}, "Display image"};
  forms::Button delbmpbtn{*this, "delbmpbtn", {13680, 7440, 975, 495}, "Delete file"};
  forms::Button closebmpbtn{*this, "closebmpbtn", {13560, 8040, 1335, 495}, "Close file list"};

  // Shape1 frames Label2 and the two girder+panel auto buttons; Shape4, just below, frames
  // readerlabel and the two single-file buttons.
  forms::FrameShape Shape1{*this, "Shape1", {1800, 8760, 2655, 855}};
  forms::FrameShape Shape4{*this, "Shape4", {1800, 9600, 2655, 855}};
};

}  // namespace gp
