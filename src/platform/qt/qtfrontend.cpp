/*
 * Keeps one WindowView per program window and passes the model's requests (refresh, flush, quit)
 * and the user's actions on to them. makeViews builds the views lazily in the order of the
 * program's window list, so the view list only grows and view i shows window i. Every handler run
 * through act or userAction ends in sync unless the run is quitting. Reports from the model's
 * channel are printed to stderr and shown in the strip of the window whose action raised them, or
 * else in the main window.
 */
#include "platform/qt/qtfrontend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <stdexcept>

#include "platform/qt/frontendimpl.h"
#include "platform/qt/windowview.h"

namespace gp {

using qtview::ControlView;
using qtview::WindowView;

QtFrontEnd::Impl::Impl(QtFrontEnd& o, forms::Application& p) : owner(o), app(p), main(&p.mainWindow()) {}
QtFrontEnd::Impl::~Impl() = default;

void QtFrontEnd::Impl::makeViews() {
  const auto& all = app.windows();
  // Starts at the number of views already made, so only windows added since the last call get a
  // view; this relies on the program only appending to its window list.
  for (std::size_t i = windows.size(); i < all.size(); ++i) {
    windows.push_back(std::make_unique<WindowView>(*this, *all[i]));
  }
}

WindowView& QtFrontEnd::Impl::view(const forms::Window& w) {
  makeViews();
  for (auto& v : windows) {
    if (&v->window() == &w) return *v;
  }
  // Every window of the program is in its list; a window of another program is a misuse.
  throw std::logic_error("window " + w.name() + " does not belong to this program");
}

void QtFrontEnd::Impl::report(const std::string& message) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
  ++reportCount;
  // A report goes to the window whose action is running while that window is shown, otherwise to
  // the main window.
  forms::Window* target = origin && origin->visible() ? origin : main;
  view(*target).addReport(message);
}

void QtFrontEnd::Impl::userAction(forms::Window& from, bool runsHandler,
                                  const std::function<void()>& handler) {
  // The outer origin is saved and put back so that a nested action leaves the enclosing one's
  // origin in place.
  forms::Window* const outer = origin;
  const std::size_t before = reportCount;
  origin = &from;
  forms::runHandler(app, handler);
  origin = outer;
  // A handler run that raised no new report clears the reports of every window; an action that
  // runs no handler leaves them shown.
  if (runsHandler && reportCount == before) {
    for (auto& v : windows) v->clearReports();
  }
  if (!quitting) owner.sync();
}

// ---------------------------------------------------------------------------------------------

QtFrontEnd::QtFrontEnd(forms::Application& app) : impl_(std::make_unique<Impl>(*this, app)) {
  app.frontEnd = this;
  // The sink lives as long as this front end; the destructor removes it again.
  app.report.setSink([this](const std::string& message) { impl_->report(message); });
}

// quitting is set first so that refresh, flush and act return early while the views are being
// destroyed; the program's front end is reset only if it still points here.
QtFrontEnd::~QtFrontEnd() {
  impl_->quitting = true;
  if (impl_->app.frontEnd == this) impl_->app.frontEnd = nullptr;
  impl_->app.report.setSink(nullptr);
  impl_->windows.clear();
}

void QtFrontEnd::start() {
  act([this] { impl_->app.start(); });
}

void QtFrontEnd::act(const std::function<void()>& handler) {
  forms::runHandler(impl_->app, handler);
  if (!impl_->quitting) sync();
}

void QtFrontEnd::sync() {
  impl_->makeViews();
  for (auto& v : impl_->windows) v->sync();
}

void QtFrontEnd::refresh(forms::Window& window) {
  if (impl_->quitting) return;
  WindowView& v = impl_->view(window);
  v.syncContents();
  // repaint paints at once, so the change shows even while a handler keeps the event loop busy.
  if (v.widget()->isVisible()) v.widget()->repaint();
}

void QtFrontEnd::flush(forms::Control& control) {
  if (impl_->quitting) return;
  WindowView& wv = impl_->view(control.window());
  ControlView* cv = wv.view(control);
  if (!cv) {
    // A line or frame: the window draws it.
    wv.syncContents();
    if (wv.widget()->isVisible()) wv.widget()->repaint();
    return;
  }
  cv->sync();
  if (cv->widget()->isVisible()) cv->widget()->repaint();
}

void QtFrontEnd::quit() {
  if (impl_->quitting) return;
  impl_->quitting = true;
  // Windows are hidden first; exit(0) makes the running event loop return once control gets back
  // to it.
  for (auto& v : impl_->windows) v->widget()->hide();
  QCoreApplication::exit(0);
}

forms::Rect QtFrontEnd::screenArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the base class's area is used.
  if (!screen) return FrontEnd::screenArea();
  const QRect r = screen->availableGeometry();
  constexpr int t = forms::kTwipsPerPixel;
  // The screen's available pixel geometry, scaled into the model's twips.
  return {r.left() * t, r.top() * t, r.width() * t, r.height() * t};
}

QWidget* QtFrontEnd::widget(const forms::Window& window) const {
  for (auto& v : impl_->windows) {
    if (&v->window() == &window) return v->widget();
  }
  return nullptr;
}

QWidget* QtFrontEnd::widget(const forms::Control& control) const {
  for (auto& v : impl_->windows) {
    if (&v->window() == &control.window()) {
      ControlView* cv = v->view(control);
      // Null for a line or frame, which has no widget of its own.
      return cv ? cv->widget() : nullptr;
    }
  }
  return nullptr;
}

const std::vector<std::string>& QtFrontEnd::shownReports() const {
  return shownReports(*impl_->main);
}

const std::vector<std::string>& QtFrontEnd::shownReports(const forms::Window& window) const {
  // view throws std::logic_error for a window of another program.
  return impl_->view(window).reports();
}

void QtFrontEnd::dismissReports() {
  for (auto& v : impl_->windows) v->clearReports();
}

}  // namespace gp
