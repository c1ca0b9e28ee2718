// Steps of one view value along one axis: the eye along x, y or z; the focal point along x, y
// or z with the eye kept where it stands; the magnification down or up. Each hides the
// rotation arrows, takes its step from the increment lists of the view panel, repaints the
// wireframe and shows the new eye, focal point and magnification in their boxes.
#pragma once

namespace gp {

class Desktop;

// The eye by movestep (incrementlist, default 100).
void perpxdec(Desktop& p);
void perpydec(Desktop& p);
void perpzdec(Desktop& p);
void perpxinc(Desktop& p);
void perpyinc(Desktop& p);
void perpzinc(Desktop& p);
// The focal point by focusstep (incrementlist, default 50); the absolute eye stays.
void focusxdec(Desktop& p);
void focusydec(Desktop& p);
void focuszdec(Desktop& p);
void focusxinc(Desktop& p);
void focusyinc(Desktop& p);
void focuszinc(Desktop& p);
// The shown magnification by magstep (magincbox, default 0.001).
void magnifyup(Desktop& p);
void magnifydown(Desktop& p);

}  // namespace gp
