// The Qt front end on the offscreen platform: windows and controls shown from the forms model,
// the user's actions forwarded through the widgets, and the model's changes shown again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/tarvel.h"
#include "platform/qt/qtfrontend.h"
#include "qtapp.h"
#include "testutil.h"

namespace {

QApplication& app() { return gptest::qtApp(); }

// A started program under the Qt front end, in a fresh working folder.
struct Shown {
  gptest::WorkDir dir;
  gp::Program program{dir.root()};
  gp::QtFrontEnd frontEnd{(app(), program)};

  Shown() {
    dir.copyShippedData();
    frontEnd.start();
  }
  gp::Tarvel& tarvel() { return program.tarvel(); }
  QWidget* widget(const gp::forms::Control& c) { return frontEnd.widget(c); }
  QImage grab(const gp::forms::Window& w) { return frontEnd.widget(w)->grab().toImage(); }
};

QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }

void leftClick(QWidget* target, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(target->mapToGlobal(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

TEST(QtFrontEnd, MainWindowShowsWithItsDrawingArea) {
  Shown s;
  QWidget* main = s.frontEnd.widget(s.tarvel());
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QString("Tesmor Girder and Panel"));
  EXPECT_EQ(main->size(), QSize(1022, 707));
  QWidget* viewport = s.widget(s.tarvel().viewport);
  ASSERT_NE(viewport, nullptr);
  EXPECT_TRUE(viewport->isVisible());
  EXPECT_EQ(viewport->geometry(), QRect(120, 0, 897, 581));
  // Controls hidden at start stay hidden; the others show.
  EXPECT_FALSE(s.widget(s.tarvel().hidpfm)->isVisible());
  EXPECT_TRUE(s.widget(s.tarvel().shopfm)->isVisible());
  EXPECT_EQ(s.widget(s.tarvel().floor)->geometry(), QRect(360, 584, 33, 19));
}

TEST(QtFrontEnd, AClickOnAWidgetRunsTheHandlerAndShowsWhatItChanged) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.shopfm.onClick = [&t] {
    t.shopfm.visible = false;
    t.hidpfm.visible = true;
    t.perptxtx.visible = true;
    t.perptxtx.text = "1850";
    t.exitbtn.text = "Leave";
    t.caption = "Changed";
  };
  auto* button = qobject_cast<QAbstractButton*>(s.widget(t.shopfm));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_FALSE(s.widget(t.shopfm)->isVisible());
  EXPECT_TRUE(s.widget(t.hidpfm)->isVisible());
  auto* box = qobject_cast<QLineEdit*>(s.widget(t.perptxtx));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), QString("1850"));
  EXPECT_EQ(s.widget(t.exitbtn)->accessibleName(), QString("Leave"));
  EXPECT_EQ(s.frontEnd.widget(t)->windowTitle(), QString("Changed"));
}

TEST(QtFrontEnd, TypedTextGoesIntoTheModelAtOnce) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  auto* box = qobject_cast<QLineEdit*>(s.widget(t.verttxt));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  box->insert(" -12 ");
  EXPECT_EQ(t.verttxt.text, " -12 ");
  // A box the user cannot type into is read-only in the window too.
  t.floor.readOnly = true;
  s.frontEnd.sync();
  EXPECT_TRUE(qobject_cast<QLineEdit*>(s.widget(t.floor))->isReadOnly());
}

TEST(QtFrontEnd, MultiLineBoxesShowAndMirrorSeveralLines) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.autohintbox.multiLine = true;
  t.autohintbox.text = "one\r\ntwo";
  t.autohintbox.visible = true;
  s.frontEnd.sync();
  auto* box = qobject_cast<QPlainTextEdit*>(s.widget(t.autohintbox));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->toPlainText(), QString("one\ntwo"));
  box->selectAll();
  box->insertPlainText("three");
  EXPECT_EQ(t.autohintbox.text, "three");
}

TEST(QtFrontEnd, AListPickMirrorsTheSelectionAndRunsThePickOnce) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  auto& list = t.incrementlist;
  list.clear();
  for (const char* item : {"500", "300", "100", ".01 ", " "}) list.addItem(item);
  list.visible = true;
  int picks = 0;
  int pickedIndex = -2;
  list.onClick = [&] {
    ++picks;
    pickedIndex = list.listIndex;
    list.visible = false;
  };
  s.frontEnd.sync();
  auto* view = qobject_cast<QListWidget*>(s.widget(list));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->count(), 5);
  EXPECT_EQ(view->item(3)->text(), QString(".01 "));
  EXPECT_EQ(view->currentRow(), -1);

  leftClick(view->viewport(), view->visualItemRect(view->item(3)).center());
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(pickedIndex, 3);
  EXPECT_EQ(list.listIndex, 3);
  EXPECT_FALSE(view->isVisible());

  // Picking the selected item again is a pick too.
  list.visible = true;
  s.frontEnd.sync();
  leftClick(view->viewport(), view->visualItemRect(view->item(3)).center());
  EXPECT_EQ(picks, 2);

  // The model's selection shows in the list without running the pick.
  list.listIndex = 1;
  s.frontEnd.sync();
  EXPECT_EQ(view->currentRow(), 1);
  list.clear();
  list.addItem("9");
  s.frontEnd.sync();
  EXPECT_EQ(view->count(), 1);
  EXPECT_EQ(view->currentRow(), -1);
  EXPECT_EQ(picks, 2);
}

// Reaching a list with the keyboard picks nothing: the file manager offers no deletion and a
// reader starts no run until the user picks a name; an arrow key then picks as a click does.
TEST(QtFrontEnd, KeyboardFocusOnAListPicksNothing) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  s.dir.write("designs/girders1.txt", "\"girder\",1,8,8,41,90,0,0,16,4,64\r\n");
  s.dir.write("designs/girders2.txt", "\"girder\",1,8,8,41,90,0,0,16,4,64\r\n");
  struct Case {
    const char* name;
    gp::forms::Button& opener;
    gp::forms::ListControl& list;
  };
  const Case cases[] = {
      {"file manager", t.displayfilelistbtn, t.designfileslist},
      {"girder+panel reader", t.autowirebtn, t.autofile1},
      {"increment list", t.incrementbtn, t.incrementlist},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qobject_cast<QAbstractButton*>(s.widget(c.opener))->click();
    auto* view = qobject_cast<QListWidget*>(s.widget(c.list));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    ASSERT_GE(view->count(), 2);
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason,
                                   Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
      view->clearFocus();
      view->setFocus(reason);
      QCoreApplication::processEvents();
      s.frontEnd.sync();
      EXPECT_EQ(c.list.listIndex, -1) << reason;
      EXPECT_TRUE(view->isVisible()) << reason;
    }
    EXPECT_FALSE(t.killfilebtn.visible);
    EXPECT_FALSE(t.selectedbox.visible);
  }
  // Delete file with nothing picked deletes nothing.
  qobject_cast<QAbstractButton*>(s.widget(t.displayfilelistbtn))->click();
  t.killfilebtn.visible = true;
  s.frontEnd.sync();
  qobject_cast<QAbstractButton*>(s.widget(t.killfilebtn))->click();
  EXPECT_TRUE(s.dir.exists("designs/girders1.txt"));
  // The down arrow picks the first name, as a click on it does.
  qobject_cast<QAbstractButton*>(s.widget(t.displayfilelistbtn))->click();
  auto* view = qobject_cast<QListWidget*>(s.widget(t.designfileslist));
  view->setFocus(Qt::TabFocusReason);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &down);
  s.frontEnd.sync();
  EXPECT_EQ(t.designfileslist.fileName(), "girders1.txt");
  EXPECT_TRUE(t.killfilebtn.visible);
}

TEST(QtFrontEnd, AComboPickSetsItsTextAndTypingChangesOnlyTheText) {
  Shown s;
  gp::forms::Window& roof = s.program.layoutroof();
  auto& combo = roof.make<gp::forms::ComboBox>("testcombo", gp::forms::Rect{0, 0, 1455, 315});
  combo.items = {"Full panel", "snip left side"};
  combo.text = "Full panel";
  int picks = 0;
  combo.onClick = [&] { ++picks; };
  roof.show();
  s.frontEnd.sync();
  auto* box = qobject_cast<QComboBox*>(s.widget(combo));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->currentText(), QString("Full panel"));
  emit box->activated(1);
  EXPECT_EQ(combo.text, "snip left side");
  EXPECT_EQ(combo.listIndex, 1);
  EXPECT_EQ(picks, 1);
  box->lineEdit()->selectAll();
  box->lineEdit()->insert("typed");
  EXPECT_EQ(combo.text, "typed");
  EXPECT_EQ(picks, 1);
  combo.text = "Full panel";
  s.frontEnd.sync();
  EXPECT_EQ(box->currentText(), QString("Full panel"));
}

// Typed key by key, the cut box of the panels window shows just what was typed, which is what a
// placement reads: it completes nothing on its own.
TEST(QtFrontEnd, ATypedComboTextIsWhatTheProgramReads) {
  Shown s;
  qobject_cast<QAbstractButton*>(s.widget(s.tarvel().orange1btn))->click();
  QCoreApplication::processEvents();
  auto& combo = s.program.layoutpanels().panelsnipper;
  auto* box = qobject_cast<QComboBox*>(s.widget(combo));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  box->window()->activateWindow();
  box->setFocus();
  box->lineEdit()->selectAll();
  for (QChar ch : QString("snip r")) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(box->lineEdit(), &key);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(box->lineEdit()->text(), QString("snip r"));
  EXPECT_EQ(combo.text, "snip r");
}

TEST(QtFrontEnd, PicturesAndShapesArePainted) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.viewport.image.fill(gp::rgb(0, 0, 0));
  t.viewport.image.setPixel(10, 20, gp::rgb(255, 0, 0));
  auto picture = std::make_shared<gp::Framebuffer>(21, 11, gp::rgb(0, 0, 255));
  t.orange1btn.picture = picture;
  s.frontEnd.sync();
  QImage shot = s.grab(t);
  // The drawing area at one pixel per pixel, from (120, 0) in the window.
  EXPECT_EQ(rgbAt(shot, 130, 20), 0xff0000u);
  EXPECT_EQ(rgbAt(shot, 131, 20), 0x000000u);
  // The button's picture centred on it (105 x 57 pixels at the top left corner).
  EXPECT_EQ(rgbAt(shot, 52, 28), 0x0000ffu);
  EXPECT_NE(rgbAt(shot, 52, 10), 0x0000ffu);
  // The outline Shape1 (120, 584, 177 x 57), black, one pixel wide.
  EXPECT_EQ(rgbAt(shot, 120, 600), 0x000000u);
  EXPECT_EQ(rgbAt(shot, 200, 584), 0x000000u);
  EXPECT_NE(rgbAt(shot, 200, 585), 0x000000u);
  // A picture changed in the model shows after the next sync.
  picture->fill(gp::rgb(0, 255, 0));
  s.frontEnd.sync();
  EXPECT_EQ(rgbAt(s.grab(t), 52, 28), 0x00ff00u);
}

TEST(QtFrontEnd, FlushShowsAControlDuringALongHandler) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  QRgb seen = 0;
  bool shownDuringHandler = false;
  t.fillscreen.onClick = [&] {
    t.progressbar.visible = true;
    t.progressbar.image.fill(gp::rgb(255, 255, 255));
    t.progressbar.image.line(0, 5, 16, 5, gp::rgb(0, 128, 0));
    s.program.flush(t.progressbar);
    QWidget* strip = s.widget(t.progressbar);
    shownDuringHandler = strip->isVisible();
    seen = strip->grab().toImage().pixel(8, 5) & 0xffffffu;
  };
  qobject_cast<QAbstractButton*>(s.widget(t.fillscreen))->click();
  EXPECT_TRUE(shownDuringHandler);
  EXPECT_EQ(seen, 0x008000u);
}

TEST(QtFrontEnd, ReportsShowInTheMainWindowUntilDismissed) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.fillscreen.onClick = [&] { s.program.report.error("cannot read datah/start.txt"); };
  qobject_cast<QAbstractButton*>(s.widget(t.fillscreen))->click();
  EXPECT_EQ(s.frontEnd.shownReports(), std::vector<std::string>{"cannot read datah/start.txt"});
  QToolButton* dismiss = nullptr;
  for (auto* b : s.frontEnd.widget(t)->findChildren<QToolButton*>()) {
    if (b->text() == "Dismiss") dismiss = b;
  }
  ASSERT_NE(dismiss, nullptr);
  EXPECT_TRUE(dismiss->isVisible());
  // Shown over the bottom of the drawing area, covering none of the buttons around it.
  QRect strip = dismiss->parentWidget()->geometry();
  EXPECT_TRUE(QRect(120, 0, 897, 581).contains(strip)) << strip.y() << " " << strip.height();
  EXPECT_EQ(strip.bottom(), 580);
  // The work goes on meanwhile: other controls still take clicks.
  int clicks = 0;
  t.shopfm.onClick = [&] { ++clicks; };
  qobject_cast<QAbstractButton*>(s.widget(t.shopfm))->click();
  EXPECT_EQ(clicks, 1);
  dismiss->click();
  EXPECT_TRUE(s.frontEnd.shownReports().empty());
  EXPECT_FALSE(dismiss->isVisible());
}

TEST(QtFrontEnd, ClosingBySecondaryFrameHidesMainFrameEnds) {
  Shown s;
  gp::forms::Window& roof = s.program.layoutroof();
  roof.show();
  s.frontEnd.sync();
  QWidget* roofWidget = s.frontEnd.widget(roof);
  ASSERT_NE(roofWidget, nullptr);
  EXPECT_TRUE(roofWidget->isVisible());
  roofWidget->close();
  EXPECT_FALSE(roof.visible());
  EXPECT_FALSE(roofWidget->isVisible());
  EXPECT_FALSE(s.program.ended());
  // Shown again, it is the same window.
  roof.show();
  s.frontEnd.sync();
  EXPECT_EQ(s.frontEnd.widget(roof), roofWidget);
  EXPECT_TRUE(roofWidget->isVisible());

  s.frontEnd.widget(s.tarvel())->close();
  EXPECT_TRUE(s.program.ended());
  EXPECT_FALSE(s.frontEnd.widget(s.tarvel())->isVisible());
}

TEST(QtFrontEnd, WindowsCreatedDuringAHandlerAreShown) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  t.fastchange.onClick = [&] { s.program.layoutroof().show(); };
  std::size_t before = s.program.windows().size();
  qobject_cast<QAbstractButton*>(s.widget(t.fastchange))->click();
  ASSERT_EQ(s.program.windows().size(), before + 1);
  QWidget* roof = s.frontEnd.widget(s.program.layoutroof());
  ASSERT_NE(roof, nullptr);
  EXPECT_TRUE(roof->isVisible());
  EXPECT_EQ(roof->windowTitle(), QString("Roof Layout"));
}

// Captions wider than their control wrap onto several lines inside it.
TEST(QtFrontEnd, CaptionsWrapWhereTheControlIsTooNarrow) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  struct Case {
    gp::forms::Control* control;
    int minLines;
  } cases[] = {
      {&t.shopfm, 3},  // "show       perp foc mag" on a button 41 px wide
      {&t.hidpfm, 2},  // "  hide         pfm" on the same button
  };
  for (const Case& c : cases) c.control->visible = true;
  s.frontEnd.sync();
  for (const Case& c : cases) {
    QWidget* w = s.widget(*c.control);
    ASSERT_NE(w, nullptr);
    const QImage shot = w->grab().toImage();
    // Rows that hold dark text ink inside the two-pixel bevel, counted as separate bands.
    int bands = 0;
    bool inBand = false;
    for (int y = 2; y < shot.height() - 2; ++y) {
      bool ink = false;
      for (int x = 2; x < shot.width() - 2 && !ink; ++x) {
        const QRgb px = shot.pixel(x, y);
        ink = qRed(px) < 100 && qGreen(px) < 100 && qBlue(px) < 100;
      }
      if (ink && !inBand) ++bands;
      inBand = ink;
    }
    EXPECT_GE(bands, c.minLines) << c.control->name();
  }
}

// A control's widget is made when the control is first shown; it still takes its place in the
// window's order: the focus moves through the controls in that order, and a control lies over
// the controls before it (buttons aside, which lie over the boxes they overlap).
TEST(QtFrontEnd, ControlsShownLaterTakeTheirPlaceInTheWindowsOrder) {
  Shown s;
  gp::Tarvel& t = s.tarvel();
  int shownLater = 0;
  for (gp::forms::Control* c : t.controls()) {
    if (!c->visible) ++shownLater;
    c->visible = true;
  }
  ASSERT_GT(shownLater, 10);
  s.frontEnd.sync();

  // The controls' names, in the window's order: of those that take the focus, and of those
  // but buttons.
  std::map<const QObject*, std::string> names;
  std::vector<std::string> focusable, notButtons;
  for (gp::forms::Control* c : t.controls()) {
    if (QWidget* w = s.widget(*c)) {
      names[w] = c->name();
      if (w->focusPolicy() != Qt::NoFocus) focusable.push_back(c->name());
      if (c->kind() != gp::forms::Kind::Button) notButtons.push_back(c->name());
    }
  }
  ASSERT_GT(focusable.size(), 10u);
  ASSERT_FALSE(names.empty());
  QWidget* content = s.widget(*t.controls().front())->parentWidget();

  std::vector<std::string> focusChain;
  for (QWidget* w = content->nextInFocusChain(); w != content && focusChain.size() < 10000;
       w = w->nextInFocusChain()) {
    if (names.count(w) && w->focusPolicy() != Qt::NoFocus) focusChain.push_back(names[w]);
  }
  EXPECT_EQ(focusChain, focusable);

  std::vector<std::string> bottomToTop;
  for (const QObject* o : content->children()) {
    const auto n = names.find(o);
    if (n != names.end() && std::find(notButtons.begin(), notButtons.end(), n->second) !=
                                notButtons.end()) {
      bottomToTop.push_back(n->second);
    }
  }
  EXPECT_EQ(bottomToTop, notButtons);
}
