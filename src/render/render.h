// Operations of the painter that the windows call. Each draws on the main window's drawing area.
#pragma once

namespace gp {

class Program;

void wirepaint(Program& p);
void wireredraw(Program& p);
void centerscene(Program& p);
void scenemovex(Program& p);
void scenemovey(Program& p);
void scenemovez(Program& p);
void restorescene(Program& p);
void hidpaint(Program& p);
// Hidden-line pictures: every face filled white and outlined black, farthest first, the
// faces ordered by their nearest corner, their farthest corner or their mean distance.
void hidlinemin(Program& p);
void hidlinemax(Program& p);
void hidlinemean(Program& p);

}  // namespace gp
