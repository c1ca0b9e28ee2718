// The forms model on its own: an application of two windows, without the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace {

using namespace gp::forms;

// A front end that records the name of each window asked to refresh and counts quit calls; flush
// does nothing.
struct Recorder : FrontEnd {
  std::vector<std::string> refreshed;
  int quits = 0;
  void refresh(Window& w) override { refreshed.push_back(w.name()); }
  void flush(Control&) override {}
  void quit() override { ++quits; }
};

class Main : public Window {
 public:
  explicit Main(Application& app) : Window(app, "main", "Main", {}) {}
  // Each control is built with the window it belongs to, and find() later returns this very member
  // by its name.
  Button go{*this, "go", {0, 0, 600, 300}, "Go"};
  TextBox box{*this, "box", {0, 300, 600, 300}};
  TextBox shown{*this, "shown", {0, 600, 600, 300}};
  ComboBox combo{*this, "combo", {0, 900, 600, 300}};
  // The trailing false is the only difference from combo, and it makes takesTyping return false
  // for this control.
  ComboBox fixedCombo{*this, "fixed", {0, 1200, 600, 300}, false};
  ListBox list{*this, "list", {0, 1500, 600, 900}};
  FileList files{*this, "files", {0, 2400, 600, 900}};
};

class App : public Application {
 public:
  // The window is made on first use and only then passed to created(), so windows() stays empty
  // until something asks for main().
  Main& main() {
    if (!main_) {
      main_ = std::make_unique<Main>(*this);
      created(*main_);
    }
    return *main_;
  }
  Window& mainWindow() override { return main(); }
  // Only "main" names a window; any other name gives nullptr.
  Window* window(std::string_view name) override { return name == "main" ? &main() : nullptr; }
  void start() override { main().show(); }

 private:
  std::unique_ptr<Main> main_;
};

}  // namespace

TEST(FormsModel, WindowsAreListedAsCreatedAndRefreshThroughTheFrontEnd) {
  App app;
  Recorder fe;
  EXPECT_TRUE(app.windows().empty());
  app.main().refresh();  // no front end yet: nothing happens
  app.frontEnd = &fe;
  app.start();
  ASSERT_EQ(app.windows().size(), 1u);
  EXPECT_EQ(app.windows()[0], &app.main());
  EXPECT_TRUE(app.main().visible());
  app.main().refresh();
  EXPECT_EQ(fe.refreshed, std::vector<std::string>{"main"});
  EXPECT_EQ(app.main().find("box"), &app.main().box);
  EXPECT_EQ(app.main().find("nothing"), nullptr);
  // A second end() must not quit again: the front end sees exactly one quit, and ended() stays
  // true.
  app.end();
  app.end();
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(fe.quits, 1);
}

TEST(FormsModel, AFailingHandlerIsReportedNotThrown) {
  App app;
  app.report.setEcho(false);
  int runs = 0;
  app.main().go.onClick = [&] {
    ++runs;
    throw std::runtime_error("the handler failed");
  };
  // runClick catches the exception from the handler, which still ran once, and records its message
  // in app.report.
  EXPECT_NO_THROW(runClick(app.main().go));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(app.report.messages(), std::vector<std::string>{"the handler failed"});
  EXPECT_NO_THROW(runClick(app.main().box));  // no handler: nothing
}

TEST(FormsModel, WhatAUserCanActOnAndTypeInto) {
  App app;
  Main& m = app.main();
  m.shown.readOnly = true;
  EXPECT_FALSE(userCanAct(m.go));  // window not shown
  m.show();
  EXPECT_TRUE(userCanAct(m.go));
  // userCanAct needs the window shown and the control both enabled and visible; each condition is
  // turned off alone here.
  m.go.enabled = false;
  EXPECT_FALSE(userCanAct(m.go));
  m.go.enabled = true;
  m.go.visible = false;
  EXPECT_FALSE(userCanAct(m.go));
  struct Case {
    const Control* control;
    bool typing;
  } cases[] = {{&m.box, true}, {&m.shown, false}, {&m.combo, true}, {&m.fixedCombo, false},
               {&m.list, false}, {&m.go, false}};
  // Only a text box that is not read-only and an editable combo box take typing; the list, the
  // button and the fixed combo do not.
  for (const auto& c : cases) EXPECT_EQ(takesTyping(*c.control), c.typing) << c.control->name();
}

TEST(FormsModel, PicksSelectAndRunTypingOnlyChangesText) {
  App app;
  Main& m = app.main();
  int picks = 0;
  m.combo.items = {"one", "two"};
  m.combo.onClick = [&] { ++picks; };
  m.list.items = {"a", "b"};
  m.list.onClick = [&] { ++picks; };
  // selectItem sets the text from the chosen item but runs no onClick, while pickItem below does
  // run it.
  selectItem(m.combo, 1);
  EXPECT_EQ(m.combo.text, "two");
  EXPECT_EQ(picks, 0);
  pickItem(m.list, 0);
  EXPECT_EQ(m.list.selected(), "a");
  EXPECT_EQ(m.list.text, "");  // a list box shows no text of its own
  EXPECT_EQ(picks, 1);
  // Typing replaces the text, yet it leaves listIndex on the earlier selection and runs no
  // handler.
  typeText(m.combo, "typed");
  EXPECT_EQ(m.combo.text, "typed");
  EXPECT_EQ(m.combo.listIndex, 1);
  EXPECT_EQ(picks, 1);
}

TEST(FormsModel, AFileListShowsTheRegularFilesOfItsFolderSorted) {
  std::random_device rd;
  // A random suffix keeps separate runs apart in the shared temporary folder.
  const auto dir = std::filesystem::temp_directory_path() / ("gp-forms-" + std::to_string(rd()));
  std::filesystem::create_directories(dir / "sub");
  for (const char* name : {"b.txt", "a.txt"}) std::ofstream(dir / name) << "x";
  App app;
  FileList& files = app.main().files;
  files.folder = dir;
  files.listIndex = 1;
  // Refresh lists only regular files, so sub is left out. It sorts them and drops the stale
  // selection to -1.
  files.refresh();
  EXPECT_EQ(files.items, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(files.listIndex, -1);
  std::filesystem::remove_all(dir);
  // A folder that no longer exists gives an empty list rather than an error.
  files.refresh();
  EXPECT_TRUE(files.items.empty());
}
