// The solid design-file readers: a girder file with a panel file, or one file, redrawn as
// solid elements farthest first, with the progress strip.
#pragma once

namespace gp {

class Program;

void autofile3_Click(Program& p);  // first file of a girder+panel run
void autofile4_Click(Program& p);  // second file: the run
void autofile5_Click(Program& p);  // one file: the run

}  // namespace gp
