// What a user sees in the real windows: every window on the screen, a reported failure read
// whole in the window where the user acted and gone once the user acts again successfully,
// and every button clickable where it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/tarvel.h"
#include "platform/qt/qtfrontend.h"
#include "qtapp.h"
#include "testutil.h"
#include "toolbox/toolbox.h"

namespace {

// A started program under the Qt front end, in a fresh working folder.
struct Shown {
  gptest::WorkDir dir;
  gp::Program program;
  gp::QtFrontEnd frontEnd;

  explicit Shown(gp::Program::Options options = {})
      : program((gptest::qtApp(), dir.root()), options), frontEnd(program) {
    dir.copyShippedData();
    frontEnd.start();
  }
  gp::Tarvel& tarvel() { return program.tarvel(); }
  QWidget* widget(const gp::forms::Control& c) { return frontEnd.widget(c); }
  QWidget* widget(const gp::forms::Window& w) { return frontEnd.widget(w); }
  void click(const gp::forms::Control& c) {
    auto* b = qobject_cast<QAbstractButton*>(widget(c));
    ASSERT_NE(b, nullptr) << c.name();
    b->click();
  }
  // The strip of a window: the frame that holds its Dismiss button.
  QWidget* strip(const gp::forms::Window& w) {
    for (auto* b : widget(w)->findChildren<QToolButton*>()) {
      if (b->text() == "Dismiss") return b->parentWidget();
    }
    return nullptr;
  }
  QLabel* stripText(const gp::forms::Window& w) {
    QWidget* s = strip(w);
    return s ? s->findChild<QLabel*>() : nullptr;
  }
};

QRect toPixels(const gp::forms::Rect& r) {
  return QRect(gp::forms::pixels(r.left), gp::forms::pixels(r.top), gp::forms::pixels(r.width),
               gp::forms::pixels(r.height));
}

// The height `label` needs to show its whole text wrapped at its width.
int neededHeight(const QLabel* label) {
  return label->fontMetrics()
      .boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap,
                    label->text())
      .height();
}

// True when every line of `label`'s text, wrapped at its width, fits that width.
bool everyLineFits(const QLabel* label) {
  for (const QString& word : label->text().split(QRegularExpression("[ \n/]"))) {
    if (label->fontMetrics().horizontalAdvance(word) > label->width()) return false;
  }
  return true;
}

}  // namespace

// On the screen the test runs on (1280 x 800 unless GP_TEST_SCREEN names another): the main
// and quick-view windows where their own places say, moved in only where the screen is too
// narrow; every frame on the screen, the title bars always; the layout windows apart where
// the screen has room.
TEST(QtWindows, OpenOnThisScreen) {
  const gptest::ScreenSize size = gptest::testScreen();
  Shown s;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(available, QRect(0, 0, size.width, size.height));
  const gp::forms::Rect area = s.frontEnd.screenArea();
  EXPECT_EQ(toPixels(area), available);

  gp::Tarvel& t = s.tarvel();
  for (const gp::forms::Button* opener : {&t.postbeambtn, &t.orange1btn, &t.roofbtn, &t.fastchange}) {
    s.click(*opener);
  }
  std::vector<const gp::forms::Window*> windows;
  for (const gp::forms::Window* w : s.program.windows()) {
    if (w->visible()) windows.push_back(w);
  }
  ASSERT_EQ(windows.size(), 5u);
  for (const gp::forms::Window* w : windows) {
    SCOPED_TRACE(w->name());
    QWidget* widget = s.widget(*w);
    ASSERT_TRUE(widget->isVisible());
    // The client area where the program placed it.
    EXPECT_EQ(widget->geometry(), toPixels(w->client));
    const QRect frame = widget->frameGeometry();
    EXPECT_TRUE(available.contains(frame.topLeft()));
    if (frame.width() <= available.width()) {
      EXPECT_TRUE(available.contains(frame));
    }
  }
  const QRect mainClient = s.widget(s.tarvel())->geometry();
  EXPECT_EQ(mainClient.topLeft(), QPoint(size.width >= 1040 ? 10 : 4, 29));
  EXPECT_EQ(s.widget(s.program.easyviews())->geometry().topLeft(), QPoint(4, 23));
  if (size.width >= 1280 && size.height >= 800) {
    const QRect girder = s.widget(s.program.layoutgirder())->frameGeometry();
    const QRect panels = s.widget(s.program.layoutpanels())->frameGeometry();
    const QRect roof = s.widget(s.program.layoutroof())->frameGeometry();
    EXPECT_FALSE(girder.intersects(panels));
    EXPECT_FALSE(girder.intersects(roof));
    EXPECT_FALSE(panels.intersects(roof));
  }
}

// The same on a screen of 1024 x 768, in a process of its own.
TEST(QtWindows, OpenOnASmallerScreen) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd = "GP_TEST_SCREEN=1024x768 QT_QPA_PLATFORM=offscreen '" + self +
                          "' --gtest_filter=QtWindows.OpenOnThisScreen >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0);
}

// A message that wraps and one with a deep path are read whole: the strip is as tall as its
// wrapped text; a path wraps where it can and is shortened in its middle only where a part of
// it is wider than a whole line.
TEST(ReportStrip, AMessageIsReadWhole) {
  const std::string deep =
      "/home/someone/projects/buildings/a/very/deep/folder/of/design/files/for/the/house/"
      "by/the/lake/as/it/was/drawn/in/the/summer/of/the/year/before/last/with/every/floor/"
      "datah/st-roof.txt";
  const std::string longPart(400, 'x');
  struct Case {
    const char* name;
    std::string message;
    bool shortened;  // a part of it shown shortened
  } cases[] = {
      {"wrapped", "the roof piece was not drawn, but its record was written to designs/roofs1.txt; " 
                  "the element file it needs cannot be read, so look in the folder datah for a "
                  "file of that name and put a good copy of it back before placing again",
       false},
      {"a deep path", "cannot load element: cannot open " + deep + ": no such file", false},
      {"a part wider than a line", "cannot open " + longPart + ": no such file", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shown s;
    gp::Tarvel& t = s.tarvel();
    t.fillscreen.onClick = [&] { s.program.report.error(c.message); };
    s.click(t.fillscreen);
    QLabel* text = s.stripText(t);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible());
    EXPECT_GT(text->fontMetrics().horizontalAdvance(text->text()), text->width());  // it wraps
    EXPECT_LE(neededHeight(text), text->height());
    EXPECT_TRUE(everyLineFits(text));
    const QString whole = QString::fromStdString("error: " + c.message);
    if (c.shortened) {
      EXPECT_TRUE(text->text().contains(QChar(0x2026)));
      EXPECT_TRUE(text->text().endsWith(": no such file"));
    } else {
      EXPECT_EQ(text->text(), whole);
    }
    // Over the bottom of the drawing area, covering none of the buttons around it.
    const QRect strip = s.strip(t)->geometry();
    EXPECT_TRUE(QRect(120, 0, 897, 581).contains(strip));
  }
}

// In the main window the strip lies over the drawing area where no open list lies, so that
// every item stays within reach; the progress strip along the area's edge does not count.
TEST(ReportStrip, InTheMainWindowItCoversNoOpenList) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.fillscreen.onClick = [&] { s.program.report.error("a failure"); };
  for (gp::forms::Control* open : std::vector<gp::forms::Control*>{
           &t.incrementlist, &t.magincbox, &t.floorlist, &t.autohintbox, &t.progressbar}) {
    open->visible = true;
    s.frontEnd.sync();
    s.click(t.fillscreen);
    const QRect strip = s.strip(t)->geometry();
    EXPECT_TRUE(QRect(120, 0, 897, 581).contains(strip)) << open->name();
    for (const gp::forms::Control* list : std::vector<const gp::forms::Control*>{
             &t.incrementlist, &t.magincbox, &t.floorlist, &t.autohintbox}) {
      if (list->visible) {
        EXPECT_FALSE(strip.intersects(s.widget(*list)->geometry()))
            << list->name() << " with " << open->name() << " open";
      }
    }
  }
}

// A failure of a placement shows in the layout window where the user clicked, in a band of
// its own that covers none of its buttons; the main window shows nothing. It is gone once the
// user acts again successfully, wherever that is.
TEST(ReportStrip, ShownWhereTheUserActedUntilTheyActAgain) {
  Shown s;
  s.click(s.tarvel().roofbtn);
  gp::Layoutroof& roof = s.program.layoutroof();
  QWidget* window = s.widget(roof);
  const QRect before = window->geometry();
  const auto buttonsAt = [&] {
    std::vector<QRect> at;
    for (const gp::PlacementButton& b : roof.placements) {
      QWidget* w = s.widget(*roof.find(b.name));
      at.push_back(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    return at;
  };
  const std::vector<QRect> buttons = buttonsAt();

  std::filesystem::remove(s.dir.path("datah/st-roof.txt"));
  s.click(*roof.find("roofx0y0"));
  EXPECT_EQ(s.frontEnd.shownReports(roof).size(), 2u);
  EXPECT_TRUE(s.frontEnd.shownReports().empty());
  QWidget* strip = s.strip(roof);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_FALSE(s.strip(s.tarvel())->isVisible());
  EXPECT_TRUE(s.stripText(roof)->text().contains("roof piece was not drawn"));
  EXPECT_LE(neededHeight(s.stripText(roof)), s.stripText(roof)->height());
  // The window grew by the strip; its buttons stayed where they were, and the strip covers
  // none of them.
  EXPECT_EQ(window->height(), before.height() + strip->height());
  EXPECT_EQ(buttonsAt(), buttons);
  const QRect stripOnScreen(strip->mapToGlobal(QPoint(0, 0)), strip->size());
  for (const QRect& b : buttons) EXPECT_FALSE(b.intersects(stripOnScreen));

  // A click that reports nothing: the message no longer applies.
  s.click(s.tarvel().shopfm);
  EXPECT_TRUE(s.frontEnd.shownReports(roof).empty());
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(window->geometry(), before);
}

// A click that fails again keeps what is shown and adds to it; a click on a control without
// an action is no action; a failure in a window that is not shown shows in the main window.
TEST(ReportStrip, OnlyASuccessfulActionClearsIt) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  int failures = 0;
  t.fillscreen.onClick = [&] { s.program.report.error("failure " + std::to_string(++failures)); };
  s.click(t.fillscreen);
  s.click(t.fillscreen);
  EXPECT_EQ(s.frontEnd.shownReports(), (std::vector<std::string>{"failure 1", "failure 2"}));
  // A label without a handler, clicked: nothing ran, nothing changes.
  ASSERT_FALSE(t.floorlabel.onClick);
  QWidget* label = s.widget(t.floorlabel);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(label, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                      label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(label, &release);
  EXPECT_EQ(s.frontEnd.shownReports().size(), 2u);
  // A failure started in a window that the action hid shows in the main window.
  gp::forms::Window& roof = s.program.layoutroof();
  roof.show();
  s.frontEnd.sync();
  auto& testbutton = roof.make<gp::forms::Button>("testbutton", gp::forms::Rect{0, 0, 300, 300});
  testbutton.onClick = [&] {
    roof.hide();
    s.program.report.error("from a hidden window");
  };
  s.frontEnd.sync();
  s.click(testbutton);
  EXPECT_TRUE(s.frontEnd.shownReports(roof).empty());
  EXPECT_EQ(s.frontEnd.shownReports().back(), "from a hidden window");
}

// The SHIFT "+" and "--" buttons overlap the V and H boxes: each button is found wherever it
// shows, and the box's text shows between them.
TEST(ShiftButtons, ClickableWhereTheyShowAndTheBoxReadable) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  QWidget* content = s.widget(t.viewport)->parentWidget();
  for (const gp::forms::Button* b : {&t.vertinc, &t.vertdec, &t.horizinc, &t.horizdec}) {
    SCOPED_TRACE(b->name());
    const QRect r = toPixels(b->rect);
    for (QPoint at : {r.center(), r.topLeft() + QPoint(1, 1), r.bottomRight() - QPoint(1, 1),
                      QPoint(r.center().x(), r.bottom() - 1), QPoint(r.center().x(), r.top() + 1)}) {
      EXPECT_EQ(content->childAt(at), s.widget(*b)) << at.x() << ", " << at.y();
    }
  }
  // Each box shows its text in the rows its buttons leave free: dark ink there, and the rows
  // under the buttons hold the buttons' faces only.
  const QImage shot = s.widget(t)->grab().toImage();
  struct Case {
    const gp::forms::TextBox* box;
    const gp::forms::Button* above;
    const gp::forms::Button* below;
  } cases[] = {{&t.verttxt, &t.vertinc, &t.vertdec}, {&t.horiztxt, &t.horizinc, &t.horizdec}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->name());
    ASSERT_FALSE(c.box->text.empty());
    const QRect box = toPixels(c.box->rect);
    const int top = toPixels(c.above->rect).bottom() + 1, bottom = toPixels(c.below->rect).top();
    ASSERT_GT(bottom - top, 6);
    int inkRows = 0;
    for (int y = top; y < bottom; ++y) {
      bool ink = false;
      for (int x = box.left() + 2; x < box.right() - 1 && !ink; ++x) {
        const QRgb px = shot.pixel(x, y);
        ink = qRed(px) < 100 && qGreen(px) < 100 && qBlue(px) < 100;
      }
      if (ink) ++inkRows;
    }
    EXPECT_GE(inkRows, 5);
    auto* edit = qobject_cast<QLineEdit*>(s.widget(*c.box));
    ASSERT_NE(edit, nullptr);
    EXPECT_LE(edit->fontMetrics().height(), bottom - top);
  }
}
