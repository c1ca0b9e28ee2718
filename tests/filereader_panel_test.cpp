// The reader panel of the main window: which controls each event shows and hides, the
// texts it shows, and the design file manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "filereader_fixture.h"

namespace {

using frtest::click;
using frtest::pick;

// The names of the panel's controls that are shown.
std::set<std::string> shownPanelControls(gp::Tarvel& w) {
  // Only these fifteen panel controls are looked at; the buttons that open the panel, such as
  // displayfilelistbtn or autowirebtn, never appear in the result.
  std::set<std::string> shown;
  for (gp::forms::Control* c :
       std::initializer_list<gp::forms::Control*>{
           &w.designfileslist, &w.killfilebtn, &w.closefilelistbtn, &w.escapefilelistbtn,
           &w.selectgirderfile, &w.selectpanelfile, &w.selectedbox, &w.autohintbox, &w.autofile,
           &w.autofile1, &w.autofile2, &w.autofile3, &w.autofile4, &w.autofile5, &w.progressbar}) {
    if (c->visible) shown.insert(c->name());
  }
  return shown;
}

// One user action and the exact set of panel controls that must be shown after it, not just the
// ones it adds.
struct Step {
  const char* action;  // "click CONTROL" or "pick LIST NAME"
  std::set<std::string> shown;
};

// The action is split at its first blank into verb and rest; a pick's rest is split again, so
// "pick autofile3 girders1.txt" gives list "autofile3" and name "girders1.txt", and a name may
// itself hold blanks.
void run(gp::Tarvel& w, const std::string& action) {
  std::string verb = action.substr(0, action.find(' '));
  std::string rest = action.substr(verb.size() + 1);
  if (verb == "click") {
    click(*w.find(rest));
  } else {
    std::string list = rest.substr(0, rest.find(' '));
    // The control named after "pick" must be a FileList, since the cast is not checked.
    pick(*static_cast<gp::forms::FileList*>(w.find(list)), rest.substr(list.size() + 1));
  }
}

// The steps run against one program, so each expected set depends on all earlier steps. For
// example, autosolidsingle clicked while autowirebtn's list is open adds autofile5 to the controls
// already shown, instead of replacing them.
TEST(ReaderPanel, EventsShowAndHideTheirControls) {
  gptest::WorkDir dir;
  // Empty design files are enough, since the lists show only names and these steps draw nothing
  // that is checked.
  dir.write("designs/girders1.txt", "");
  dir.write("designs/panels1.txt", "");
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  const Step steps[] = {
      {"click displayfilelistbtn", {"designfileslist", "closefilelistbtn"}},
      {"pick designfileslist girders1.txt", {"designfileslist", "closefilelistbtn", "killfilebtn"}},
      {"click closefilelistbtn", {}},
      {"click autowirebtn", {"escapefilelistbtn", "selectgirderfile", "autofile1", "autohintbox"}},
      {"click autosolidsingle",
       {"escapefilelistbtn", "selectgirderfile", "autofile1", "autohintbox", "autofile5"}},
      {"click escapefilelistbtn", {}},
      {"click autosolidbtn", {"escapefilelistbtn", "selectgirderfile", "autofile3", "autohintbox"}},
      {"pick autofile3 girders1.txt", {"selectedbox", "autohintbox", "selectpanelfile", "autofile4"}},
      {"click autowiresingle",
       {"selectedbox", "autohintbox", "selectpanelfile", "autofile4", "escapefilelistbtn", "autofile"}},
      // The readers' "Close file list" leaves the second list of a started run.
      {"click escapefilelistbtn", {"selectedbox", "selectpanelfile", "autofile4"}},
      {"pick autofile4 panels1.txt", {}},
      {"click autowirebtn", {"escapefilelistbtn", "selectgirderfile", "autofile1", "autohintbox"}},
      {"pick autofile1 panels1.txt", {"selectedbox", "autohintbox", "selectpanelfile", "autofile2"}},
      {"pick autofile2 girders1.txt", {}},
      {"click autowiresingle", {"escapefilelistbtn", "autofile"}},
      {"pick autofile girders1.txt", {}},
      {"click autosolidsingle", {"escapefilelistbtn", "autofile5"}},
      {"pick autofile5 girders1.txt", {}},
  };
  // A new program shows none of the panel's controls before any event.
  EXPECT_TRUE(shownPanelControls(w).empty());
  for (const Step& s : steps) {
    run(w, s.action);
    EXPECT_EQ(shownPanelControls(w), s.shown) << "after " << s.action;
  }
}

TEST(ReaderPanel, TextsOfTheReaders) {
  gptest::WorkDir dir;
  dir.write("designs/girders2.txt", "");
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  EXPECT_EQ(w.autohintbox.text,
            " The idea is to select a girder file and a panel file from the same floor for \n"
            " combining into one autosort and redraw task.  This yields a very different\n"
            " result from autosorting and redrawing girders and panels separately.  \n"
            " \n"
            " You will need to manually redo panels on outside corners after this routine finishes.\n"
            " \n"
            " This routine also works for roofs and panels, without any need for final tweaking.\n");
  EXPECT_EQ(w.selectgirderfile.text, " Select a girder file.");
  EXPECT_EQ(w.selectpanelfile.text, " Select a panel file.");
  click(w.autowirebtn);
  pick(w.autofile1, "girders2.txt");
  // The picked name goes into selectedbox behind a fixed prefix, and also becomes
  // reader.designfile1.
  EXPECT_EQ(w.selectedbox.text, "You selected:  girders2.txt");
  EXPECT_EQ(p->reader.designfile1, "girders2.txt");
  // The floor comes from the digit in the picked name, so "girders2.txt" sets floortext to "2".
  EXPECT_EQ(p->modes.floortext, "2");
}

TEST(ReaderPanel, ListsShowTheRegularFilesOfTheDesignFolder) {
  gptest::WorkDir dir;
  dir.write("designs/roofs1.txt", "");
  dir.write("designs/girders1.txt", "");
  dir.write("bmps/other.bmp", "");
  // The subfolder, the symbolic link and the file in bmps are all left out of every list, and the
  // written order is roofs then girders, but the expected lists are in name order.
  std::filesystem::create_directories(dir.path("designs/sub"));
  std::filesystem::create_symlink(dir.path("designs/roofs1.txt"), dir.path("designs/link.txt"));
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  const std::vector<std::string> expected{"girders1.txt", "roofs1.txt"};
  click(w.displayfilelistbtn);
  EXPECT_EQ(w.designfileslist.items, expected);
  // Each of the four reader buttons fills its own first list from the same folder.
  for (auto [button, list] : {std::pair{&w.autowirebtn, &w.autofile1}, {&w.autosolidbtn, &w.autofile3},
                              {&w.autowiresingle, &w.autofile}, {&w.autosolidsingle, &w.autofile5}}) {
    click(*button);
    EXPECT_EQ(list->items, expected) << list->name();
  }
  // A list is re-read each time it is opened.
  dir.write("designs/panels1.txt", "");
  click(w.autosolidsingle);
  EXPECT_EQ(w.autofile5.items, (std::vector<std::string>{"girders1.txt", "panels1.txt", "roofs1.txt"}));
}

// Picking a name and clicking killfilebtn removes that file with no confirming step, leaves the
// other design files alone and hides all three file manager controls.
TEST(DeleteFile, DeletesThePickedFileAtOnce) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "x");
  dir.write("designs/panels1.txt", "y");
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  click(w.displayfilelistbtn);
  pick(w.designfileslist, "panels1.txt");
  click(w.killfilebtn);
  EXPECT_FALSE(dir.exists("designs/panels1.txt"));
  EXPECT_TRUE(dir.exists("designs/girders1.txt"));
  // The pick passes through reader.designfile1, which still holds the deleted name afterwards.
  EXPECT_EQ(p->reader.designfile1, "panels1.txt");
  EXPECT_FALSE(w.designfileslist.visible);
  EXPECT_FALSE(w.killfilebtn.visible);
  EXPECT_FALSE(w.closefilelistbtn.visible);
  click(w.displayfilelistbtn);
  EXPECT_EQ(w.designfileslist.items, std::vector<std::string>{"girders1.txt"});
}

TEST(DeleteFile, WithoutACurrentPickNothingIsDeleted) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "x");
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  // A sentinel value, so the test can show that the delete click assigns nothing when there is no
  // current pick.
  p->reader.designfile1 = "before";
  click(w.displayfilelistbtn);
  pick(w.designfileslist, "girders1.txt");
  // "Display files" re-reads the list: the pick is gone, "Delete file" stays shown.
  click(w.displayfilelistbtn);
  click(w.killfilebtn);
  EXPECT_TRUE(dir.exists("designs/girders1.txt"));
  EXPECT_EQ(p->reader.designfile1, "before");
  // The list stays shown because nothing was deleted, unlike after a successful delete.
  EXPECT_TRUE(w.designfileslist.visible);
}

TEST(DeleteFile, OnlyARegularFileIsDeleted) {
  gptest::WorkDir dir;
  dir.write("designs/girders1.txt", "x");
  auto p = gptest::makeProgram(dir);
  gp::Tarvel& w = p->tarvel();
  click(w.displayfilelistbtn);
  pick(w.designfileslist, "girders1.txt");
  // The file became a folder after the list was read.
  std::filesystem::remove(dir.path("designs/girders1.txt"));
  std::filesystem::create_directories(dir.path("designs/girders1.txt/inner"));
  // A folder standing under the picked name is neither removed nor reported, yet the list is
  // hidden as after a delete.
  click(w.killfilebtn);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("designs/girders1.txt/inner")));
  EXPECT_TRUE(p->report.messages().empty());
  EXPECT_FALSE(w.designfileslist.visible);
}

}  // namespace
