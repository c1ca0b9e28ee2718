// The face-number panel: one face painted or outlined by its number.
#pragma once

namespace gp {

class Desktop;

// facepaintmode := 1 (paint the face) or 2 (outline it); shows the panel, focus in its box.
void openfacebox1(Desktop& p);
void openfacebox2(Desktop& p);
// Empties the face-number box and hides the panel.
void escapefacebox(Desktop& p);
// facenum := the number typed in the box; empties and hides the panel; then paints the face
// (facepaintmode 1) or outlines it (2); any other mode draws nothing. A box that holds no
// number or a face outside the face table is refused: reported, the panel left open.
void enterfacebox(Desktop& p);

}  // namespace gp
