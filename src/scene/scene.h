// Operations of the scene store and its data files that the windows call.
// Each takes the program whose state it reads and writes.
#pragma once

#include "platform/outcome.h"

namespace gp {

struct Engine;

void clearscene(Engine& e);
void linegroups(Engine& e);
// Loads datah/<elementfile> and places it by the placement state; paints it as wireframe.
// With loadmode 1 it only reads the element from the open file file1.
// True when the element was loaded (a failing transformation script still loads it); a
// refused load is reported and leaves the store and the picture as they were.
[[nodiscard]] bool stbas(Engine& e);
// The readers of datah/<elementfile> that no window offers. Each runs the file's script and
// paints; it gives true when the file was loaded (a failing script still loads it), and a
// refused file is reported and leaves the store and the picture as they were.
// The older cube layout: four sections of single cubes and framing pairs; segmode 2.
[[nodiscard]] bool cubebas4(Engine& e);
// Curved elements, their arcs laid across the x, y or z axis; segmode 3.
[[nodiscard]] bool curvxbas(Engine& e);
[[nodiscard]] bool curvybas(Engine& e);
[[nodiscard]] bool curvzbas(Engine& e);
// The transformation script on the open file file1.
void tranrun(Engine& e);
// Start-up: the start configuration and the three start groups.
void loadstart(Engine& e);
// Display markers: the start groups again, without the start configuration.
void reloadStartGroups(Engine& e);
// Display cube: the cube file az-cube.txt.
void loadCubeFile(Engine& e);
// Entries 1..236 of the palette from pals/<palname> (".pal" added unless the name ends in it,
// in any case); a failure leaves the palette as it was.
Outcome getpalette(Engine& e);
// The modes that no window offers: viewmode 2 (modea2) or 1, which makes every later paint
// project without drawing (modea1); imgshown 1 (modeb1) or 2 (modeb2).
void modea1(Engine& e);
void modea2(Engine& e);
void modeb1(Engine& e);
void modeb2(Engine& e);
// Entries 1..236 of the palette into the same file, in place; a failure leaves the file as it
// was.
Outcome savepalette(Engine& e);

}  // namespace gp
