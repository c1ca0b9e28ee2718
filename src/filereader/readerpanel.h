// The design file reader panel of the main window.
#pragma once

namespace gp {

class Program;
class Tarvel;

// Connects the handlers of these controls of the main window.
void attachReaderPanel(Tarvel& tarvel);

// The panel's own handlers: the file manager and the buttons that open the readers' lists.
void displayfilelistbtn_Click(Program& p);
void designfileslist_Click(Program& p);
void killfilebtn_Click(Program& p);
void closefilelistbtn_Click(Program& p);
void autowirebtn_Click(Program& p);
void autosolidbtn_Click(Program& p);
void autowiresingle_Click(Program& p);
void autosolidsingle_Click(Program& p);
void escapefilelistbtn_Click(Program& p);

}  // namespace gp
