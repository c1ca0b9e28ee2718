// Steps of one view value along one axis: the eye along x, y or z; the focal point along x, y
// or z with the eye kept where it stands; the magnification down or up. Each hides the
// rotation arrows, takes its step from the increment lists of the view panel, repaints the
// wireframe and shows the new eye, focal point and magnification in their boxes.
#pragma once

namespace gp {

class Program;

// The eye by movestep (incrementlist, default 100).
void perpxdec(Program& p);
void perpydec(Program& p);
void perpzdec(Program& p);
void perpxinc(Program& p);
void perpyinc(Program& p);
void perpzinc(Program& p);
// The focal point by focusstep (incrementlist, default 50); the absolute eye stays.
void focusxdec(Program& p);
void focusydec(Program& p);
void focuszdec(Program& p);
void focusxinc(Program& p);
void focusyinc(Program& p);
void focuszinc(Program& p);
// The shown magnification by magstep (magincbox, default 0.001).
void magnifyup(Program& p);
void magnifydown(Program& p);

}  // namespace gp
