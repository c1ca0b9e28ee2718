// Operations of the painter that the windows call. Each draws on the main window's drawing area.
#pragma once

namespace gp {

struct Engine;

void wirepaint(Engine& e);
void wireredraw(Engine& e);
void centerscene(Engine& e);
void scenemovex(Engine& e);
void scenemovey(Engine& e);
void scenemovez(Engine& e);
void restorescene(Engine& e);
void hidpaint(Engine& e);
// Hidden-line pictures: every face filled white and outlined black, farthest first, the
// faces ordered by their nearest corner, their farthest corner or their mean distance.
void hidlinemin(Engine& e);
void hidlinemax(Engine& e);
void hidlinemean(Engine& e);

}  // namespace gp
