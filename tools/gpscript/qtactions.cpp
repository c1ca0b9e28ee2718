/*
 * Acts out script commands on the Qt front end's widgets and starts a Qt run of a script.
 * runScriptWithQt points Qt at an offscreen screen through DefaultScreen, unless QT_QPA_PLATFORM
 * is already set. It filters Qt's own messages, creates the QApplication, then deletes the
 * temporary screen file. It starts the front end and passes a QtActions to runScript. QtActions
 * finds each control's widget through the front end and drives it either with the widget's own
 * calls or with synthetic mouse clicks, processing pending events where the program must see the
 * result.
 */
#include "qtactions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/qtfrontend.h"
#include "program.h"
#include "script.h"

namespace gpscript {

namespace {

using gp::forms::Control;
using gp::forms::Kind;

// A left click at `at` inside `target`, as the window system delivers one.
void mouseClick(QWidget* target, QPoint at) {
  const QPointF local(at), global(target->mapToGlobal(at));
  // The press holds the left button down, and the release reports no button held. sendEvent
  // delivers each event at once, before returning.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

class QtActions : public Actions {
 public:
  explicit QtActions(gp::QtFrontEnd& frontEnd) : fe_(frontEnd) {}

  void click(Control& control) override {
    QWidget* w = fe_.widget(control);
    // Buttons use click(), which emits clicked as a user's click does. Any other widget gets a
    // click at its centre.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->click();
    } else {
      mouseClick(w, w->rect().center());
    }
  }

  void pick(gp::forms::ListControl& list, int index) override {
    QWidget* w = fe_.widget(list);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->setCurrentIndex(index);
      // setCurrentIndex does not emit activated, which Qt raises only for a user's choice, so it
      // is emitted here by hand.
      emit combo->activated(index);
      return;
    }
    auto* view = qobject_cast<QListWidget*>(w);
    QListWidgetItem* item = view->item(index);
    // The item is scrolled into view first so that its rectangle lies inside the viewport, where
    // the list receives its mouse events.
    view->scrollToItem(item);
    QRect at = view->visualItemRect(item);
    mouseClick(view->viewport(), at.center());
  }

  void type(Control& box, const std::string& text) override {
    QWidget* w = fe_.widget(box);
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    // An editable combo box takes the text through its line edit. Selecting all before inserting
    // replaces the old contents, as typing over a selection would.
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    if (edit) {
      edit->setFocus();
      edit->selectAll();
      edit->insert(QString::fromStdString(text));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
      multi->setFocus();
      multi->selectAll();
      multi->insertPlainText(QString::fromStdString(text));
    }
    settle();
  }

  void close(gp::forms::Window& window) override { fe_.widget(window)->close(); }

  std::optional<ShotError> shot(gp::forms::Window& window,
                                const std::filesystem::path& file) override {
    // Pending front-end changes are synced and their events handled before grab, so the image
    // shows the current state.
    fe_.sync();
    QCoreApplication::processEvents();
    QWidget* w = fe_.widget(window);
    if (!w) return ShotError{false, "window " + window.name() + " has no widget"};
    if (!w->grab().save(QString::fromStdString(file.string()), "PNG")) {
      return ShotError{true, "cannot write " + file.string()};
    }
    return std::nullopt;
  }

  // An empty string means the control can be reached; otherwise the string gives the reason it
  // cannot.
  std::string reachable(const Control& control) override {
    QWidget* w = fe_.widget(control);
    if (!w) return "has no widget";
    if (!w->isVisible()) return "not shown in the Qt window";
    if (!w->isEnabled()) return "disabled in the Qt window";
    return {};
  }

  void settle() override { QCoreApplication::processEvents(); }

 private:
  gp::QtFrontEnd& fe_;
};

// Qt's own diagnostics, kept apart from the program's reports; notes about the environment
// of a display-less run are dropped.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug and info messages are dropped entirely. Warnings and worse go to stderr with a "qt:"
  // prefix.
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.contains(QLatin1String("XDG_RUNTIME_DIR")) ||
      message.contains(QLatin1String("propagateSizeHints"))) {
    return;
  }
  std::fprintf(stderr, "qt: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

// The offscreen platform on a screen of the size a headless run assumes, unless a platform is
// chosen: its configuration file, removed again once the platform has read it.
class DefaultScreen {
 public:
  DefaultScreen() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    const gp::forms::Rect screen = gp::forms::kDefaultScreenArea;
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // mkstemp rewrites the XXXXXX in place, so it is given the writable buffer of `pattern`.
    char name[] = "gpscript-screen-XXXXXX";
    std::string pattern = (folder / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      const std::string json =
          "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
          std::to_string(gp::forms::pixels(screen.width)) +
          ", \"height\": " + std::to_string(gp::forms::pixels(screen.height)) +
          ", \"logicalDpi\": 96, \"dpr\": 1}]}\n";
      const bool written = ::write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
      ::close(fd);
      // Only a fully written file is used. Otherwise the plain offscreen platform runs with its
      // own default screen.
      if (written) file_ = pattern;
    }
    const std::string platform =
        file_.empty() ? std::string("offscreen") : "offscreen:configfile=" + file_.string();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  }
  ~DefaultScreen() { forget(); }
  DefaultScreen(const DefaultScreen&) = delete;
  DefaultScreen& operator=(const DefaultScreen&) = delete;

  void forget() {
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    file_.clear();
  }

 private:
  std::filesystem::path file_;
};

int runScriptWithQt(gp::Program& program, std::istream& in, std::ostream& out, std::ostream& err,
                    int argc, char** argv) {
  // The screen must be set up before QApplication reads QT_QPA_PLATFORM. The file may be removed
  // once the constructor has read it.
  DefaultScreen screen;
  qInstallMessageHandler(qtMessage);
  QApplication app(argc, argv);
  screen.forget();
  // Closing the last window with a script command must not quit the application while the script
  // continues.
  QApplication::setQuitOnLastWindowClosed(false);
  gp::QtFrontEnd frontEnd(program);
  frontEnd.start();
  // Events posted while the front end starts are handled before the first command runs.
  QCoreApplication::processEvents();
  QtActions actions(frontEnd);
  return runScript(program, in, actions, out, err);
}

}  // namespace gpscript
