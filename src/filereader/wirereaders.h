// The wire design-file readers: a girder file with a panel file, or one file, redrawn as
// wireframe in file order.
#pragma once

namespace gp {

class Desktop;

void autofile1_Click(Desktop& p);  // first file of a girder+panel run
void autofile2_Click(Desktop& p);  // second file: the run
void autowiredraw(Desktop& p);     // reads the run back from nonuser/temp.txt and draws it
void autofile_Click(Desktop& p);   // one file, drawn while it is read

}  // namespace gp
