// The front end's own state, shared by its window and control views.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qtfrontend.h"

namespace gp {

namespace qtview {
class WindowView;
}

struct QtFrontEnd::Impl {
  Impl(QtFrontEnd& o, forms::Application& p);
  ~Impl();

  QtFrontEnd& owner;
  forms::Application& app;
  forms::Window* main;
  std::vector<std::unique_ptr<qtview::WindowView>> windows;
  bool quitting = false;
  // The window where the action under way started (null: none, or the program's start-up),
  // and the reports made so far.
  forms::Window* origin = nullptr;
  std::size_t reportCount = 0;

  qtview::WindowView& view(const forms::Window& w);
  void makeViews();

  // A report shows in the window where the action started, when that window is shown; else
  // in the main window.
  void report(const std::string& message);
  // Runs a user's action started in `from`. One that runs a handler and reports nothing has
  // succeeded: the reports shown so far no longer apply and go.
  void userAction(forms::Window& from, bool runsHandler, const std::function<void()>& handler);

  void userClick(forms::Control& c) {
    if (!quitting) userAction(c.window(), static_cast<bool>(c.onClick), [&c] { forms::runClick(c); });
  }
  void userClose(forms::Window& w) {
    if (!quitting) userAction(w, true, [&w] { w.closeByFrame(); });
  }
};

namespace qtview {
using Impl = QtFrontEnd::Impl;
}

}  // namespace gp
