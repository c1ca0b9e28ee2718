// Rotation of the eye about the structure: the eye walks a square about the model origin,
// turning where its x or y reaches -1800 or 1800.
#pragma once

namespace gp {

class Desktop;
class Tarvel;

// "Activate rotation controls (Starts at default view)": side 1, the step controls shown, and
// a start view with the eye 1850, -1850 about the focal point (0, 0, 180) and the eye height,
// magnification and shifts the boxes show. Refused, with nothing changed, when one of those
// four boxes holds no number.
void activateleftbtn_Click(Desktop& p);
// One step of leftward (clockwise from above) or rightward travel, over a corner when the
// step ends its side.
void rotleftbtn_Click(Desktop& p);
void rotrightbtn_Click(Desktop& p);
// "right" and "left": the side to walk in the new sense from the eye as last read back.
void activaterightbtn_Click(Desktop& p);
void reactivateleftbtn_Click(Desktop& p);

// Connects the rotation controls of the main window and gives the step buttons their arrows.
void attachRotation(Tarvel& tarvel);

}  // namespace gp
