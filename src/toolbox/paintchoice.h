// The painter choice: which solid painter runs, with the two face classes typed for it.
#pragma once

namespace gp {

class Desktop;

// paintmode := 1 (nearest corner first), 2 (farthest corner first) or 3 (mean distance);
// shows the panel's prompt, its two class boxes and its two buttons, focus in the first box.
void openpaintbox1(Desktop& p);
void openpaintbox2(Desktop& p);
void openpaintbox3(Desktop& p);
// Shows the hint on the face classes.
void showpaintitem(Desktop& p);
// Empties both class boxes and hides the panel with its hint.
void escapepaintbox(Desktop& p);
// faceclassa and faceclassb := the numbers typed in the two boxes; empties and hides the
// panel; then runs the painter that paintmode names (any other value paints nothing). A box
// that holds no number is refused: reported, the panel left open, nothing changed.
void enterpaintbox(Desktop& p);

}  // namespace gp
