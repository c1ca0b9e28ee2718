/*
 * Wires the reader panel of the main window: the design file manager (show the list, delete the
 * picked file, close it) and the buttons that open each reader's file list. These handlers only
 * change which controls are visible and which file is named. attachReaderPanel points every list
 * at the designs folder and binds the panel's buttons and the lists themselves.
 */
#include "filereader/readerpanel.h"

#include <initializer_list>

#include "filereader/solidreaders.h"
#include "filereader/wirereaders.h"
#include "mainwindow/tarvel.h"
#include "platform/files.h"
#include "windows/desktop.h"

namespace gp {

namespace {

void showList(forms::FileList& list) {
  list.refresh();
  list.visible = true;
}

// "Wire auto" and "Solid auto" of the girder+panel reader.
void openFirstList(Desktop& p, forms::FileList& list) {
  Tarvel& w = p.tarvel();
  w.escapefilelistbtn.visible = true;
  w.selectgirderfile.visible = true;
  showList(list);
  w.autohintbox.visible = true;
}

// "Wire auto" and "Solid auto" of the single file reader.
void openSingleList(Desktop& p, forms::FileList& list) {
  p.tarvel().escapefilelistbtn.visible = true;
  showList(list);
}

}  // namespace

void displayfilelistbtn_Click(Desktop& p) {
  Tarvel& w = p.tarvel();
  showList(w.designfileslist);
  w.closefilelistbtn.visible = true;
}

void designfileslist_Click(Desktop& p) { p.tarvel().killfilebtn.visible = true; }

void killfilebtn_Click(Desktop& p) {
  Tarvel& w = p.tarvel();
  // Only the file picked in the list as it stands; nothing after the list was re-read.
  std::string name = w.designfileslist.fileName();
  if (name.empty()) return;
  // designfile1 keeps the name even when the deletion below does not happen.
  p.reader.designfile1 = name;
  // Whether it went shows in the list, read again below.
  if (auto path = p.work.file("designs", name)) (void)deleteRegularFile(*path);
  w.designfileslist.refresh();
  // Closing hides the list, the close button and the delete button together.
  closefilelistbtn_Click(p);
}

void closefilelistbtn_Click(Desktop& p) {
  Tarvel& w = p.tarvel();
  w.designfileslist.visible = false;
  w.closefilelistbtn.visible = false;
  w.killfilebtn.visible = false;
}

void autowirebtn_Click(Desktop& p) { openFirstList(p, p.tarvel().autofile1); }
void autosolidbtn_Click(Desktop& p) { openFirstList(p, p.tarvel().autofile3); }
void autowiresingle_Click(Desktop& p) { openSingleList(p, p.tarvel().autofile); }
void autosolidsingle_Click(Desktop& p) { openSingleList(p, p.tarvel().autofile5); }

void escapefilelistbtn_Click(Desktop& p) {
  Tarvel& w = p.tarvel();
  // Hides the escape button itself together with the lists and prompts that openFirstList and
  // openSingleList show.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w.escapefilelistbtn, &w.selectgirderfile, &w.autofile, &w.autofile1, &w.autofile3,
           &w.autofile5, &w.autohintbox}) {
    c->visible = false;
  }
}

void attachReaderPanel(Tarvel& w) {
  for (forms::FileList* list : {&w.designfileslist, &w.autofile, &w.autofile1, &w.autofile2,
                                &w.autofile3, &w.autofile4, &w.autofile5}) {
    // Every list reads the designs folder of the working folder, found from the window through
    // desktopOf.
    list->folder = desktopOf(w).work.folder("designs");
  }

  // Each bindClick connects a control to its handler; the last six bind the lists themselves, so a
  // click in a list runs that list's handler.
  bindClick(w.displayfilelistbtn, displayfilelistbtn_Click);
  bindClick(w.designfileslist, designfileslist_Click);
  bindClick(w.killfilebtn, killfilebtn_Click);
  bindClick(w.closefilelistbtn, closefilelistbtn_Click);
  bindClick(w.autowirebtn, autowirebtn_Click);
  bindClick(w.autosolidbtn, autosolidbtn_Click);
  bindClick(w.autowiresingle, autowiresingle_Click);
  bindClick(w.autosolidsingle, autosolidsingle_Click);
  bindClick(w.escapefilelistbtn, escapefilelistbtn_Click);
  bindClick(w.autofile1, autofile1_Click);
  bindClick(w.autofile2, autofile2_Click);
  bindClick(w.autofile, autofile_Click);
  bindClick(w.autofile3, autofile3_Click);
  bindClick(w.autofile4, autofile4_Click);
  bindClick(w.autofile5, autofile5_Click);
}

}  // namespace gp
