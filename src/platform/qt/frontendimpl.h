// The front end's own state, shared by its window and control views.
#pragma once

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
  std::vector<std::string> reports;
  bool quitting = false;

  qtview::WindowView& view(const forms::Window& w);
  void makeViews();
  void showReports();

  void userClick(forms::Control& c) {
    if (!quitting) owner.act([&c] { forms::runClick(c); });
  }
  void userClose(forms::Window& w) {
    if (!quitting) owner.act([&w] { w.closeByFrame(); });
  }
};

namespace qtview {
using Impl = QtFrontEnd::Impl;
}

}  // namespace gp
