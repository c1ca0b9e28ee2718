// Operations of the scene store and its data files that the windows call.
// Each takes the program whose state it reads and writes.
#pragma once

namespace gp {

class Program;

void clearscene(Program& p);
void linegroups(Program& p);
// Loads datah/<elementfile> and places it by the placement state; paints it as wireframe.
// With loadmode 1 it only reads the element from the open file scene.file1.
// True when the element was loaded (a failing transformation script still loads it); a
// refused load is reported and leaves the store and the picture as they were.
bool stbas(Program& p);
// The readers of datah/<elementfile> that no window offers. Each runs the file's script and
// paints; it gives true when the file was loaded (a failing script still loads it), and a
// refused file is reported and leaves the store and the picture as they were.
// The older cube layout: four sections of single cubes and framing pairs; segmode 2.
bool cubebas4(Program& p);
// Curved elements, their arcs laid across the x, y or z axis; segmode 3.
bool curvxbas(Program& p);
bool curvybas(Program& p);
bool curvzbas(Program& p);
// The transformation script on the open file scene.file1.
void tranrun(Program& p);
// Start-up: the start configuration and the three start groups.
void loadstart(Program& p);
void groupbtn_Click(Program& p);       // "Display markers"
void displaycubebtn_Click(Program& p); // "Display cube"
void getpalette(Program& p);
// The modes that no window offers: viewmode 2 (modea2) or 1, which makes every later paint
// project without drawing (modea1); imgshown 1 (modeb1) or 2 (modeb2).
void modea1(Program& p);
void modea2(Program& p);
void modeb1(Program& p);
void modeb2(Program& p);
void savepalette(Program& p);

}  // namespace gp
