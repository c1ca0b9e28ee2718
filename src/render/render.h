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

}  // namespace gp
