// The main window's own panels, start-up folders, Exit, and the two windows it never opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "layout/layoutgirder.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/helpwindows.h"
#include "mainwindow/tarvel.h"
#include "platform/forms.h"
#include "program.h"
#include "testutil.h"

namespace {

using gp::forms::Control;
using gp::forms::Kind;

// Collects the names of every control that is not a frame and whose visibility equals wantVisible.
// The names are sorted, so the comparison does not depend on the order of controls().
std::vector<std::string> names(const std::vector<Control*>& controls, bool wantVisible) {
  std::vector<std::string> out;
  for (Control* c : controls) {
    if (c->kind() != Kind::Frame && c->visible == wantVisible) out.push_back(c->name());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The window must hold 98 controls besides its 2 frames, and no two controls may share a name,
// because the set must be as large as the list. The client area is 15330 by 10605.
TEST(MainWindow, ControlsAndOutlines) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& t = p->tarvel();
  int frames = 0, others = 0;
  std::set<std::string> unique;
  for (Control* c : t.controls()) {
    (c->kind() == Kind::Frame ? frames : others)++;
    unique.insert(c->name());
  }
  EXPECT_EQ(others, 98);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(unique.size(), t.controls().size());
  EXPECT_EQ(t.client.width, 15330);
  EXPECT_EQ(t.client.height, 10605);

  // Hidden when the window opens.
  std::vector<std::string> hidden{
      "floorlist", "designfileslist", "killfilebtn", "closefilelistbtn", "escapefilelistbtn",
      "autofile", "autofile1", "autofile2", "autofile3", "autofile4", "autofile5",
      "selectgirderfile", "selectpanelfile", "selectedbox", "autohintbox", "progressbar",
      "hidpfm", "perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz",
      "magtxt", "magincbox", "incrementlist", "rotincbtn", "rotincbox", "reactivateleftbtn",
      "activaterightbtn", "rotleftbtn", "rotrightbtn", "bmplabel", "capbox", "screencapenter",
      "capescapebtn", "bmplistbox", "displayimagebtn", "delbmpbtn", "closebmpbtn"};
  // Once sorted, this list must equal the hidden controls exactly. A control hidden but not listed
  // fails the test, and so does one listed but shown.
  std::sort(hidden.begin(), hidden.end());
  EXPECT_EQ(names(t.controls(), false), hidden);
}

// Captions are compared exactly, so leading, inner and trailing blanks all count.
TEST(MainWindow, CaptionsKeepTheirBlanks) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& t = p->tarvel();
  struct Case {
    const char* control;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {"shopfm", "show       perp foc mag"},
           {"hidpfm", "  hide         pfm"},
           {"Label2", "Girder+panel  file reader"},
           {"Label4", "  Vertical persp"},
           {"Label5", "  Vertical focus"},
           {"shiftlabel", "   SHIFT"},
           {"vertdec", "--"},
           {"screencapbtn", "Capture screen   bmp"},
           {"retrieveimagetbtn", "Display - Retrieve  image files"},
           {"bmplabel", "       filename.bmp"},
           {"selectgirderfile", " Select a girder file."},
           {"activateleftbtn", "Activate rotation controls (Starts at default view)"},
           {"floor", "1"},
           {"wiresolid", "solid"},
           {"writefilebox", "on"},
       }) {
    SCOPED_TRACE(c.control);
    // Asserting first stops the loop before it dereferences a control that cannot be found.
    ASSERT_NE(t.find(c.control), nullptr);
    EXPECT_EQ(t.find(c.control)->text, c.text);
  }
  EXPECT_EQ(t.autohintbox.text,
            " The idea is to select a girder file and a panel file from the same floor for \n"
            " combining into one autosort and redraw task.  This yields a very different\n"
            " result from autosorting and redrawing girders and panels separately.  \n"
            " \n"
            " You will need to manually redo panels on outside corners after this routine "
            "finishes.\n"
            " \n"
            " This routine also works for roofs and panels, without any need for final "
            "tweaking.\n");
  // Floor, wire/solid and write-file boxes are read-only, while the eye, shift and capture boxes
  // accept typing.
  EXPECT_TRUE(t.floor.readOnly && t.wiresolid.readOnly && t.writefilebox.readOnly);
  EXPECT_FALSE(t.perptxtx.readOnly || t.verttxt.readOnly || t.capbox.readOnly);
}

// One empty design file and one empty bitmap are written before start, so each file list has
// exactly one item to show.
TEST(MainWindow, LoadHandlerFillsListsAndPointsFileLists) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "");
  dir.write("bmps/house.bmp", "");
  auto p = gptest::makeProgram(dir);
  p->start();
  gp::Tarvel& t = p->tarvel();
  using Items = std::vector<std::string>;
  // The lists must hold their items in this order, including the trailing blank of ".01 " and the
  // lone blank item.
  EXPECT_EQ(t.incrementlist.items,
            (Items{"500", "300", "100", "50", "10", "5", "1", ".1", ".01 ", " "}));
  EXPECT_EQ(t.rotincbox.items, (Items{"500", "300", "100", "50", " "}));
  EXPECT_EQ(t.magincbox.items, (Items{".03", ".02", ".01", ".005", ".002", ".001", " "}));
  EXPECT_EQ(t.floorlist.items, (Items{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  // Start-up selects nothing in any of these lists, so each listIndex is -1.
  for (const gp::forms::ListBox* l : {&t.incrementlist, &t.rotincbox, &t.magincbox, &t.floorlist}) {
    EXPECT_EQ(l->listIndex, -1) << l->name();
  }
  for (gp::forms::FileList* l : {&t.designfileslist, &t.autofile, &t.autofile1, &t.autofile2,
                                 &t.autofile3, &t.autofile4, &t.autofile5}) {
    EXPECT_EQ(l->folder, p->work.folder("designs")) << l->name();
    EXPECT_EQ(l->items, Items{"girders1.txt"}) << l->name();
  }
  EXPECT_EQ(t.bmplistbox.folder, p->work.folder("bmps"));
  EXPECT_EQ(t.bmplistbox.items, Items{"house.bmp"});
  EXPECT_TRUE(t.visible());
}

// The four user folders are deleted before start, and start must make each of them again.
TEST(MainWindow, StartUpMakesMissingUserFolders) {
  gptest::WorkDir dir;
  for (const char* d : {"designs", "bmps", "nonuser", "caps"}) {
    std::filesystem::remove_all(dir.path(d));
  }
  auto p = gptest::makeProgram(dir);
  p->start();
  for (const char* d : {"designs", "bmps", "nonuser", "caps"}) {
    EXPECT_TRUE(std::filesystem::is_directory(dir.path(d))) << d;
  }
}

// A plain file named bmps stands where the folder belongs. Start must report a message naming
// bmps, leave the file's contents alone, still make caps, and still show the main window.
TEST(MainWindow, StartUpReportsAFolderItCannotMake) {
  gptest::WorkDir dir;
  std::filesystem::remove_all(dir.path("bmps"));
  dir.write("bmps", "a file where the folder belongs");
  auto p = gptest::makeProgram(dir);
  p->start();
  const auto& m = p->report.messages();
  EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const std::string& s) {
    return s.find("bmps") != std::string::npos;
  }));
  EXPECT_EQ(dir.read("bmps"), "a file where the folder belongs");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("caps")));
  EXPECT_TRUE(p->tarvel().visible());
}

// Each click and what is shown and hidden afterwards.
TEST(MainWindow, PanelToggles) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  p->start();
  gp::Tarvel& t = p->tarvel();
  const std::vector<Control*> boxes{&t.perptxtx,  &t.perptxty,  &t.perptxtz, &t.focustxtx,
                                    &t.focustxty, &t.focustxtz, &t.magtxt};
  // True only when all seven eye, focus and magnification boxes share the given visibility.
  auto boxesShown = [&](bool shown) {
    return std::all_of(boxes.begin(), boxes.end(), [&](Control* c) { return c->visible == shown; });
  };
  // shopfm shows the seven boxes and hidpfm and hides itself, and hidpfm reverses that. The two
  // shift boxes stay visible throughout.
  t.shopfm.onClick();
  EXPECT_TRUE(boxesShown(true));
  EXPECT_TRUE(t.hidpfm.visible);
  EXPECT_FALSE(t.shopfm.visible);
  EXPECT_TRUE(t.verttxt.visible && t.horiztxt.visible);
  t.hidpfm.onClick();
  EXPECT_TRUE(boxesShown(false));
  EXPECT_FALSE(t.hidpfm.visible);
  EXPECT_TRUE(t.shopfm.visible);
  EXPECT_TRUE(t.verttxt.visible && t.horiztxt.visible);

  struct Case {
    Control* opener;
    gp::forms::ListControl* list;
    const char* item;
  };
  // Each opener shows its list, and clicking the list with an item chosen hides it. The chosen
  // item must still be selected when the list is opened again.
  for (const Case& c : {Case{&t.incrementbtn, &t.incrementlist, ".01 "},
                        Case{&t.magincbtn, &t.magincbox, ".005"},
                        Case{&t.rotincbtn, &t.rotincbox, "300"}}) {
    SCOPED_TRACE(c.list->name());
    c.opener->onClick();
    EXPECT_TRUE(c.list->visible);
    ASSERT_TRUE(c.list->select(c.item));
    c.list->onClick();
    EXPECT_FALSE(c.list->visible);
    EXPECT_EQ(c.list->selected(), c.item);
    c.opener->onClick();
    EXPECT_TRUE(c.list->visible);
    EXPECT_EQ(c.list->selected(), c.item);
  }
}

TEST(MainWindow, ClearScreenCoversTheDrawingAreaAndKeepsTheBoxes) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  p->start();
  gp::Tarvel& t = p->tarvel();
  // With components 10, 20.5 and 30, the fill must be rgb(10, 20, 30).
  p->scene.bgr = 10;
  p->scene.bgg = 20.5;  // a component is taken as a whole number first
  p->scene.bgb = 30;
  // The image is filled with rgb(1, 2, 3) first, so any pixel the clear leaves alone can be seen.
  t.viewport.image.fill(gp::rgb(1, 2, 3));
  t.perptxtx.text = "1850";
  t.verttxt.text = "170";
  gp::RecordingCanvas rec;
  t.viewport.setTap(&rec);
  t.fillscreen.onClick();
  t.viewport.setTap(nullptr);
  // Clear screen draws exactly 1010 lines, one for each row from 1 to 1010, each from x 1 to 1450.
  ASSERT_EQ(rec.lines.size(), 1010u);
  EXPECT_EQ(rec.lines.front().y1, 1);
  EXPECT_EQ(rec.lines.back().y1, 1010);
  EXPECT_EQ(rec.lines.front().x1, 1);
  EXPECT_EQ(rec.lines.front().x2, 1450);
  const gp::Colour bg = gp::rgb(10, 20, 30);
  EXPECT_EQ(t.viewport.image.pixel(1, 1), bg);
  EXPECT_EQ(t.viewport.image.pixel(896, 580), bg);
  EXPECT_EQ(t.viewport.image.pixel(0, 0), gp::rgb(1, 2, 3));  // the lines start at 1
  EXPECT_EQ(t.perptxtx.text, "1850");
  EXPECT_EQ(t.verttxt.text, "170");
}

// Lists every path under the work folder, sorted, with each regular file's contents after a colon.
// Two snapshots are equal only if no file or folder was added, removed or rewritten.
std::vector<std::string> folderSnapshot(const gptest::WorkDir& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.root())) {
    out.push_back(e.path().string() + (e.is_regular_file() ? ":" + dir.read(
        std::filesystem::relative(e.path(), dir.root()).string()) : std::string()));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A design file of one girder line exists before start. The snapshot is taken after start, so only
// what Exit does afterwards is compared.
TEST(MainWindow, ExitClosesEveryOpenWindowAndWritesNothing) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "\"girder\",1,0,0,0,90,0,0,16,4,64\r\n");
  auto p = gptest::makeProgram(dir);
  p->start();
  std::vector<std::string> before = folderSnapshot(dir);
  p->layoutgirder().show();
  p->easyviews().show();
  p->instructions().show();
  // Three more windows are shown before Exit. Exit must hide every window without creating any,
  // end the run and leave the folder unchanged.
  std::size_t created = p->windows().size();
  p->tarvel().exitbtn.onClick();
  EXPECT_TRUE(p->ended());
  for (gp::forms::Window* w : p->windows()) EXPECT_FALSE(w->visible()) << w->name();
  EXPECT_EQ(p->windows().size(), created);  // closing makes no window
  EXPECT_EQ(folderSnapshot(dir), before);
}

// Closing the main window by its frame must end the run and also hide the roof layout window that
// was open.
TEST(MainWindow, ClosingByTheFrameExits) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  p->start();
  p->layoutroof().show();
  p->tarvel().closeByFrame();
  EXPECT_TRUE(p->ended());
  EXPECT_FALSE(p->tarvel().visible());
  EXPECT_FALSE(p->layoutroof().visible());
}

// The help window starts hidden, showing the hint, the start picture and the first elements text.
// Its topic buttons carry a picture and no caption.
TEST(HelpWindow, TopicButtonsShowTheirOwnTexts) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Instructions& w = p->instructions();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.caption, "Tesmor Panel and Girder");
  EXPECT_FALSE(w.filereadertext2.visible);
  EXPECT_TRUE(w.elementstext1.visible && w.hinttext.visible && w.startpicbox.visible);
  for (gp::forms::Button* b :
       {&w.elementsbtn, &w.filereaderbtn, &w.displaybtn, &w.viewcontrolbtn, &w.capturesbtn}) {
    EXPECT_TRUE(b->text.empty() && b->picture) << b->name();
  }
  const std::vector<Control*> all{&w.hinttext,       &w.startpicbox,     &w.elementstext1,
                                  &w.elementstext2,  &w.filereadertext,  &w.filereadertext2,
                                  &w.displaytext,    &w.viewcontrolstext, &w.capturetext};
  struct Case {
    Control* button;
    std::set<Control*> shown;
  };
  // Each topic button must show exactly its own texts among the nine controls in all and hide
  // every other one, the hint and start picture included.
  for (const Case& c : {Case{&w.elementsbtn, {&w.elementstext1, &w.elementstext2}},
                        Case{&w.filereaderbtn, {&w.filereadertext, &w.filereadertext2}},
                        Case{&w.displaybtn, {&w.displaytext}},
                        Case{&w.viewcontrolbtn, {&w.viewcontrolstext}},
                        Case{&w.capturesbtn, {&w.capturetext}}}) {
    SCOPED_TRACE(c.button->name());
    c.button->onClick();
    for (Control* t : all) EXPECT_EQ(t->visible, c.shown.count(t) == 1) << t->name();
  }
  // The return button must hide a window that is shown.
  w.show();
  w.returntomainbtn.onClick();
  EXPECT_FALSE(w.visible());
}

TEST(HelpWindow, NeverCalledProceduresShowStartOrHint) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Instructions& w = p->instructions();
  // showhelphint opens the help window with only the hint text shown. showhelpstart then shows the
  // start picture and hides the hint.
  gp::showhelphint(*p);
  EXPECT_TRUE(w.visible());
  EXPECT_TRUE(w.hinttext.visible);
  EXPECT_FALSE(w.startpicbox.visible || w.elementstext1.visible || w.capturetext.visible);
  EXPECT_EQ(w.hinttext.text,
            "\n\n \n It is possible to temporarily confuse the\n"
            " rotation controls by having used the other\n view change tools.\n\n"
            " Simply continuing to click on the rotation\n"
            " arrow buttons will soon restore their proper\n function.\n");
  gp::showhelpstart(*p);
  EXPECT_TRUE(w.startpicbox.visible);
  EXPECT_FALSE(w.hinttext.visible || w.elementstext2.visible || w.displaytext.visible);
}

// Showing the start window leaves the main window hidden. The start button hides the start window
// and shows the main window.
TEST(StartWindow, StartButtonShowsTheMainWindow) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Startform& s = p->startform();
  EXPECT_EQ(s.caption, "Tesmor Girder and Panel");
  EXPECT_EQ(s.titlelabel.text, "Tesmor  Girder and Panel  building set");
  EXPECT_EQ(s.startprogrambtn.text, "S T A R T");
  s.show();
  EXPECT_FALSE(p->tarvel().visible());
  s.startprogrambtn.onClick();
  EXPECT_FALSE(s.visible());
  EXPECT_TRUE(p->tarvel().visible());
}

TEST(MainWindow, ClearPictureEmptiesTheDrawingArea) {
  gptest::WorkDir dir;
  auto p = gptest::makeProgram(dir);
  gp::Framebuffer& img = p->tarvel().viewport.image;
  // A red line from the corner marks the image, so clearpicture must leave the corner matching an
  // inner pixel and no longer red.
  img.line(0, 0, 896, 580, gp::rgb(255, 0, 0));
  gp::clearpicture(*p);
  EXPECT_EQ(img.pixel(0, 0), img.pixel(400, 300));
  EXPECT_NE(img.pixel(0, 0), gp::rgb(255, 0, 0));
}

}  // namespace
