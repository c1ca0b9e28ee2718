// The solid design-file readers: a girder file with a panel file, or one file, redrawn as
// solid elements farthest first, with the progress strip.
#pragma once

namespace gp {

class Desktop;

void autofile3_Click(Desktop& p);  // first file of a girder+panel run
void autofile4_Click(Desktop& p);  // second file: the run
void autofile5_Click(Desktop& p);  // one file: the run

}  // namespace gp
