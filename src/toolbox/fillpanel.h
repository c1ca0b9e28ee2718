// The panels of the fill tool and of the typed colour macro on the Tools window.
#pragma once

namespace gp {

class Desktop;

// Choose the fill density (500, 2000, 8000 steps), then show the fill panel with the focus
// in its face box.
void openfillbox(Desktop& p);
void openfillbox1(Desktop& p);
void openfillbox2(Desktop& p);
// fillfacenum := the face box, framecol := the colour box, the panel closed, then the fill.
// A face number outside the face table or a colour outside 1..236, like a box that holds no
// number, is refused: reported, the panel left open as typed, nothing changed. The three
// behave alike.
void enterfillbox(Desktop& p);
void enterfillbox1(Desktop& p);
void enterfillbox2(Desktop& p);
// Closes the fill panel; the density chosen stays.
void escapefillbox(Desktop& p);

// Shows the colour-macro panel with the focus in its first-face box.
void openmacrobox(Desktop& p);
// Paints the typed range (first face, last face, face step, first colour, colour step), then
// closes the panel. A box that holds no number is refused: reported, the panel left open.
void entermacrobox(Desktop& p);
void escapemacrobox(Desktop& p);

}  // namespace gp
