/*
 * Builds the main window and wires it up. The constructor hides the controls that only appear on
 * demand, makes three status boxes read-only, binds the window's own click handlers, and then lets
 * the view, placement, reader, rotation, quick-view and capture code bind theirs. formLoad runs
 * after construction: it fills the pick lists, makes the user folders and points the file lists at
 * them, and then starts the engine's start-up load. The handlers below toggle pick lists and view
 * boxes, clear the drawing area, hide the layout windows before the engine loads markers or the
 * cube, and unload every created window on Exit.
 */
#include "mainwindow/tarvel.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "filereader/readerpanel.h"
#include "layout/placementcontrols.h"
#include "mainwindow/capture.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/rotation.h"
#include "mainwindow/viewpanel.h"
#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "windows/desktop.h"
#include "scene/scene.h"

namespace gp {

namespace {

// The constructor sets this as autohintbox's text; its explicit line breaks only show because that
// box is made multi-line.
const char* const kAutoHint =
    " The idea is to select a girder file and a panel file from the same floor for \n"
    " combining into one autosort and redraw task.  This yields a very different\n"
    " result from autosorting and redrawing girders and panels separately.  \n"
    " \n"
    " You will need to manually redo panels on outside corners after this routine finishes.\n"
    " \n"
    " This routine also works for roofs and panels, without any need for final tweaking.\n";

// The user's folders; the program writes into them, so start-up makes the missing ones.
void makeUserFolders(Desktop& p) {
  // Each folder is handled on its own, so one failure is reported and the other folders are still
  // made.
  for (const char* name : {"designs", "bmps", "nonuser", "caps"}) {
    std::filesystem::path dir = p.work.folder(name);
    std::error_code ec;
    // The error-code overloads do not throw. A folder that already exists is skipped, and a failed
    // check falls through to the creation attempt.
    if (std::filesystem::is_directory(dir, ec)) continue;
    std::filesystem::create_directories(dir, ec);
    // The second is_directory check catches a path that exists but is not a folder, even when ec
    // stays clear. The system message is added only when ec holds one.
    if (ec || !std::filesystem::is_directory(dir)) {
      p.report.error(std::string("cannot create the folder ") + name +
                     (ec ? ": " + ec.message() : std::string()));
    }
  }
}

// Sets the same visibility on every listed control; each pointer must be non-null.
void setVisible(std::initializer_list<forms::Control*> controls, bool visible) {
  for (forms::Control* c : controls) c->visible = visible;
}

}  // namespace

Tarvel::Tarvel(Desktop& program)
    : forms::Window(program, "tarvel", "Tesmor Girder and Panel", {150, 435, 15330, 10605}) {
  // Everything listed starts hidden and is shown later by another control. For example, shopfm
  // brings up the seven view boxes and hidpfm, and activateleftbtn brings up rotincbtn.
  setVisible({&floorlist, &designfileslist, &killfilebtn, &closefilelistbtn, &escapefilelistbtn,
              &autofile, &autofile1, &autofile2, &autofile3, &autofile4, &autofile5,
              &selectgirderfile, &selectpanelfile, &selectedbox, &autohintbox, &progressbar,
              &hidpfm, &perptxtx, &perptxty, &perptxtz, &focustxtx, &focustxty, &focustxtz,
              &magtxt, &magincbox, &incrementlist, &rotincbtn, &rotincbox, &reactivateleftbtn,
              &activaterightbtn, &rotleftbtn, &rotrightbtn, &bmplabel, &capbox, &screencapenter,
              &capescapebtn, &bmplistbox, &displayimagebtn, &delbmpbtn, &closebmpbtn},
             false);
  // Only their buttons change these three.
  floor.readOnly = true;
  wiresolid.readOnly = true;
  writefilebox.readOnly = true;
  autohintbox.multiLine = true;
  autohintbox.text = kAutoHint;

  // The window's own handlers are bound here. Each other panel binds its own through its attach
  // function, which may also set control state, as attachRotation gives the step buttons their
  // pictures.
  bindClick(shopfm, shopfm_Click);
  bindClick(hidpfm, hidpfm_Click);
  bindClick(incrementbtn, incrementbtn_Click);
  bindClick(incrementlist, incrementlist_Click);
  bindClick(magincbtn, magincbtn_Click);
  bindClick(magincbox, magincbox_Click);
  bindClick(rotincbtn, rotincbtn_Click);
  bindClick(rotincbox, rotincbox_Click);
  bindClick(fillscreen, fillscreen_Click);
  bindClick(exitbtn, exitbtn_Click);
  bindClick(groupbtn, groupbtn_Click);
  bindClick(displaycubebtn, displaycubebtn_Click);
  attachViewPanel(*this);

  attachPlacementControls(*this);
  attachReaderPanel(*this);
  attachRotation(*this);
  attachQuickView(*this);
  attachCapture(*this);
}

void Tarvel::formLoad() {
  Desktop& p = desktopOf(*this);
  // The blank last item has no leading number, so a step that reads it uses readIncrement's
  // fallback.
  for (const char* item : {"500", "300", "100", "50", "10", "5", "1", ".1", ".01 ", " "}) {
    incrementlist.addItem(item);
  }
  for (const char* item : {"500", "300", "100", "50", " "}) rotincbox.addItem(item);
  for (const char* item : {".03", ".02", ".01", ".005", ".002", ".001", " "}) {
    magincbox.addItem(item);
  }
  for (const char* item : {"9", "8", "7", "6", "5", "4", "3", "2", "1"}) floorlist.addItem(item);

  // The folders are made before the lists are pointed at them, so each list's first refresh can
  // find its folder.
  makeUserFolders(p);
  for (forms::FileList* list : {&designfileslist, &bmplistbox, &autofile, &autofile1, &autofile2,
                                &autofile3, &autofile4, &autofile5}) {
    // bmplistbox lists bmps; designfileslist and the six autofile lists list designs.
    list->folder = p.work.folder(list == &bmplistbox ? "bmps" : "designs");
    list->refresh();
  }

  // The engine's start-up load runs last, after the lists are filled and the folders made.
  loadstart(p.engine());
}

void Tarvel::closeByFrame() { exitbtn_Click(desktopOf(*this)); }

namespace {

// The seven view boxes and the button that hides them shown or hidden, then the button that
// shows them the other way.
void showViewBoxes(Tarvel& t, bool shown) {
  setVisible({&t.perptxtx, &t.perptxty, &t.perptxtz, &t.focustxtx, &t.focustxty, &t.focustxtz,
              &t.magtxt, &t.hidpfm},
             shown);
  // shopfm shares hidpfm's rectangle, so the two swap in place.
  t.shopfm.visible = !shown;
}

}  // namespace

void shopfm_Click(Desktop& p) { showViewBoxes(p.tarvel(), true); }
void hidpfm_Click(Desktop& p) { showViewBoxes(p.tarvel(), false); }

// Each button shows its pick list, and a click in the list hides it again; the selection stays for
// readIncrement to read at the next step.
void incrementbtn_Click(Desktop& p) { p.tarvel().incrementlist.visible = true; }
void incrementlist_Click(Desktop& p) { p.tarvel().incrementlist.visible = false; }
void magincbtn_Click(Desktop& p) { p.tarvel().magincbox.visible = true; }
void magincbox_Click(Desktop& p) { p.tarvel().magincbox.visible = false; }
void rotincbtn_Click(Desktop& p) { p.tarvel().rotincbox.visible = true; }
void rotincbox_Click(Desktop& p) { p.tarvel().rotincbox.visible = false; }

// Draws background-colour lines over x 1 to 1450 and y 1 to 1010, the same area SET clears.
void fillscreen_Click(Desktop& p) { clearWithLines(p, 1450, 1010); }

namespace {

// The layout windows hidden; they stay loaded, and the element buttons show them again.
void hideLayoutWindows(Desktop& p) {
  p.layoutpanels().hide();
  p.layoutgirder().hide();
  p.layoutroof().hide();
}

}  // namespace

void groupbtn_Click(Desktop& p) {
  hideLayoutWindows(p);
  reloadStartGroups(p.engine());
}

void displaycubebtn_Click(Desktop& p) {
  hideLayoutWindows(p);
  loadCubeFile(p.engine());
}

void exitbtn_Click(Desktop& p) {
  // Only windows already created are closed; closing creates none.
  for (const char* name : {"startform", "tarvel", "easyviews", "instructions", "layoutgirder",
                           "layoutpanels", "layoutroof", "toolbox"}) {
    // Names are closed in the order listed, and every created window of a given name is unloaded.
    for (forms::Window* w : p.windows()) {
      if (w->name() == name) w->unload();
    }
  }
  p.end();
}

}  // namespace gp
