// The wire design-file readers: a girder file with a panel file, or one file, redrawn as
// wireframe in file order.
#pragma once

namespace gp {

class Program;

void autofile1_Click(Program& p);  // first file of a girder+panel run
void autofile2_Click(Program& p);  // second file: the run
void autowiredraw(Program& p);     // reads the run back from nonuser/temp.txt and draws it
void autofile_Click(Program& p);   // one file, drawn while it is read

}  // namespace gp
