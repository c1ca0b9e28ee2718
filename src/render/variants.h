// The farthest-first solid painters, the side shading they share with the single-face
// painters, and the painters of one face by number.
#pragma once

namespace gp {

struct Engine;

// Side code and shading of face `face` (an index inside the face table) with `turns` quarter
// turns: kinds 5 and 6 give sides 5 and 6; kinds 1..4 with turns 0..3 give side
// ((kind - 1 - turns) mod 4) + 1; any other kind or turn count leaves faceside as it was.
// Then facecol is lowered by 1 when the side equals faceclassa and raised by 1 when it
// equals faceclassb, both in the store; hatchcol := facecol.
void sideshade(Engine& e, int face, double turns);

// Every non-empty face of slots 1..7000, farthest first, shaded by its side and hatched with
// 1800 steps, then framed: ordered by the farthest corner, or by the mean of the four corner
// distances.
void hidpaintmax(Engine& e);
void hidpaintmean(Engine& e);

// Face `facenum`, shaded by its side with the turns of the placement orientation (0, 90, 180,
// 270), hatched with 1800 steps.
void hatchface(Engine& e);
// Face `facenum`, shaded by its side with its own turn count, hatched with 1800 steps and
// framed.
void paintface(Engine& e);
// Face `facenum` filled white with one pass of 1201 lines, then its four sides in black.
void outlineface(Engine& e);

}  // namespace gp
