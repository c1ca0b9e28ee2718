// The panels of the fill tool and of the typed colour macro on the Tools window.
#pragma once

namespace gp {

class Program;

// Choose the fill density (500, 2000, 8000 steps), then show the fill panel with the focus
// in its face box.
void openfillbox(Program& p);
void openfillbox1(Program& p);
void openfillbox2(Program& p);
// fillfacenum := the face box, framecol := the colour box, the panel closed, then the fill
// when the colour lies in 1..236. The three behave alike.
void enterfillbox(Program& p);
void enterfillbox1(Program& p);
void enterfillbox2(Program& p);
// Closes the fill panel; the density chosen stays.
void escapefillbox(Program& p);

// Shows the colour-macro panel with the focus in its first-face box.
void openmacrobox(Program& p);
// Paints the typed range (first face, last face, face step, first colour, colour step), then
// closes the panel.
void entermacrobox(Program& p);
void escapemacrobox(Program& p);

}  // namespace gp
