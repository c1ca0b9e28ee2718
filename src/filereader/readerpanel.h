// The design file reader panel of the main window.
#pragma once

namespace gp {

class Desktop;
class Tarvel;

// Connects the handlers of these controls of the main window.
void attachReaderPanel(Tarvel& tarvel);

// The panel's own handlers: the file manager and the buttons that open the readers' lists.
void displayfilelistbtn_Click(Desktop& p);
void designfileslist_Click(Desktop& p);
void killfilebtn_Click(Desktop& p);
void closefilelistbtn_Click(Desktop& p);
void autowirebtn_Click(Desktop& p);
void autosolidbtn_Click(Desktop& p);
void autowiresingle_Click(Desktop& p);
void autosolidsingle_Click(Desktop& p);
void escapefilelistbtn_Click(Desktop& p);

}  // namespace gp
