// One view per window: its top-level widget, the views of its controls, and in the main
// window the report strip.
#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/controlview.h"
#include "platform/qt/frontendimpl.h"
#include "platform/qt/reportstrip.h"
#include "platform/qt/shapes.h"

namespace gp::qtview {

class WindowView {
 public:
  WindowView(Impl& fe, forms::Window& window);
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  forms::Window& window() const { return window_; }
  QWidget* widget() const { return widget_.get(); }
  ReportStrip* strip() const { return strip_; }

  // The view of `c` (made when the window has gained controls); null for a line or frame.
  ControlView* view(const forms::Control& c);

  // Everything but the window's own visibility.
  void syncContents();

  // Where reports show: the bottom of the largest picture box (the drawing area), so that no
  // button is covered; the whole window when it has none.
  QRect reportArea() const;

  // Contents, then the window shown or hidden as the model has it, and a requested focus.
  void sync();

 private:
  void makeControlViews();

  Impl& fe_;
  forms::Window& window_;
  std::vector<std::unique_ptr<ControlView>> controls_;
  std::unique_ptr<QWidget> widget_;
  std::uint64_t shownCount_ = 0;
  ReportStrip* strip_ = nullptr;
  std::size_t seen_ = 0;
  std::string caption_;
  QRect client_;
  Colour back_ = -2;
  std::vector<ShapeLooks> shapes_;
};

}  // namespace gp::qtview
