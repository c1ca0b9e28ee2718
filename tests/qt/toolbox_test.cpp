// The Tools window as a user sees it in the real window: beside the main window on a screen of
// 1280 x 800, over the top right corner of the picture on 1024 x 768, never over the name box
// its run-length panel asks for, and every caption of every group read whole at the window's
// font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "mainwindow/paleditor.h"
#include "mainwindow/tarvel.h"
#include "platform/qt/qtfrontend.h"
#include "qtapp.h"
#include "testutil.h"
#include "toolbox/toolbox.h"
#include "windows/arrange.h"

namespace {

// A program started with the Tools window under the Qt front end.
struct ShownTools {
  gptest::WorkDir dir;
  gp::Program program;
  gp::QtFrontEnd frontEnd;
  ShownTools() : program((gptest::qtApp(), dir.root()), {.tools = true}), frontEnd(program) {
    dir.copyShippedData();
    frontEnd.start();
  }
  gp::Toolbox& tools() { return program.toolbox(); }
  // Chooses group `index` in the chooser's widget, as a user's pick does.
  void choose(std::size_t index) {
    auto* combo = qobject_cast<QComboBox*>(frontEnd.widget(tools().toolgroup));
    ASSERT_NE(combo, nullptr);
    const int i = static_cast<int>(index);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    ASSERT_EQ(tools().chosenGroup(), index);
  }
  void click(const gp::forms::Control& c) {
    auto* b = qobject_cast<QAbstractButton*>(frontEnd.widget(c));
    ASSERT_NE(b, nullptr) << c.name();
    b->click();
  }
  // A control's widget on the screen.
  QRect onScreen(const gp::forms::Control& c) {
    const QWidget* w = frontEnd.widget(c);
    return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
  }
};

std::size_t groupIndex(const char* choice) {
  const auto& groups = gp::toolGroups();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (std::string(groups[i]->choice) == choice) return i;
  }
  return groups.size();
}

// A window's frame as the program allows for it, in pixels.
QRect frameAround(const QRect& client) {
  const gp::FrameAllowance f;
  const int t = gp::forms::kTwipsPerPixel;
  return client.adjusted(-f.left / t, -f.top / t, f.right / t, f.bottom / t);
}

std::int64_t area(const QRect& r) { return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height(); }

}  // namespace

// On the screen the test runs on (1280 x 800 unless GP_TEST_SCREEN names another), with the
// run-length panel open and its name box shown in the main window.
TEST(QtToolsWindow, BesideThePictureOnThisScreen) {
  const gptest::ScreenSize size = gptest::testScreen();
  ShownTools s;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen, QRect(0, 0, size.width, size.height));
  s.choose(groupIndex("Run-length picture file"));
  s.click(s.tools().control("oldcapshowa"));
  gp::Tarvel& main = s.program.tarvel();
  ASSERT_TRUE(main.capbox.visible);
  const QRect tools = s.frontEnd.widget(s.tools())->geometry();
  const QRect toolsFrame = frameAround(tools);
  const QRect mainFrame = frameAround(s.frontEnd.widget(main)->geometry());
  const QRect picture = s.onScreen(main.viewport);
  EXPECT_TRUE(s.frontEnd.widget(s.tools())->isVisible());
  EXPECT_TRUE(screen.contains(toolsFrame)) << toolsFrame.x() << " " << toolsFrame.y();
  const gp::forms::Control* asked[] = {&main.capbox, &main.capescapebtn};
  for (const gp::forms::Control* c : asked) {
    const QRect r = s.onScreen(*c);
    ASSERT_FALSE(r.isEmpty()) << c->name();
    EXPECT_FALSE(toolsFrame.intersects(r)) << c->name();
  }
  if (size.width >= 1280 && size.height >= 800) {
    EXPECT_FALSE(toolsFrame.intersects(mainFrame));
  } else {
    EXPECT_LE(3 * area(toolsFrame.intersected(picture)), area(picture));
    EXPECT_EQ(area(toolsFrame.intersected(mainFrame)), area(toolsFrame.intersected(picture)));
  }
}

TEST(QtToolsWindow, BesideThePictureOnASmallerScreen) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd = "GP_TEST_SCREEN=1024x768 QT_QPA_PLATFORM=offscreen '" + self +
                          "' --gtest_filter=QtToolsWindow.BesideThePictureOnThisScreen "
                          ">/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0);
}

// Each group chosen with all its panels open (the ramp's hint showing its text): every button's
// and label's text fits its widget at the window's own font, and every entry of the chooser
// fits the chooser.
TEST(QtToolsWindow, EveryCaptionIsReadWhole) {
  ShownTools s;
  gp::Toolbox& t = s.tools();
  auto* combo = qobject_cast<QComboBox*>(s.frontEnd.widget(t.toolgroup));
  ASSERT_NE(combo, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     combo);
  for (const std::string& choice : t.toolgroup.items) {
    EXPECT_LE(combo->fontMetrics().horizontalAdvance(QString::fromStdString(choice)),
              field.width())
        << choice;
  }
  const auto& groups = gp::toolGroups();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i]->choice);
    s.choose(i);
    s.frontEnd.act([&] {
      for (const gp::ToolItem& item : groups[i]->items) t.setShown(item.name, true);
      if (t.find("palhint") && t.groupOf(t.control("palhint")) == i) gp::palramphint(s.program);
    });
    int checked = 0;
    for (const gp::forms::Control* c : t.controls()) {
      if (!c->visible || c->text.empty()) continue;
      const bool button = c->kind() == gp::forms::Kind::Button;
      if (!button && c->kind() != gp::forms::Kind::Label) continue;
      const QWidget* w = s.frontEnd.widget(*c);
      ASSERT_NE(w, nullptr) << c->name();
      ASSERT_TRUE(w->isVisible()) << c->name();
      // A button's caption lies inside its bevels; a label's fills it.
      const QRect room = button ? w->rect().adjusted(2, 2, -2, -2) : w->rect();
      const int flags = (button ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                        Qt::TextWordWrap;
      const QRect need =
          QFontMetrics(w->font()).boundingRect(room, flags, QString::fromStdString(c->text));
      EXPECT_LE(need.width(), room.width()) << c->name();
      EXPECT_LE(need.height(), room.height()) << c->name() << ": \"" << c->text << "\"";
      ++checked;
    }
    EXPECT_GT(checked, 1);
  }
}
