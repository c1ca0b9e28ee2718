// One view per window: its top-level widget, the views of its controls, and the strip that
// shows the failures of the actions started in it.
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
  // The top-level widget; the controls lie in its content widget, which shows the client area.
  QWidget* widget() const { return widget_.get(); }
  QWidget* content() const { return content_; }
  ReportStrip* strip() const { return strip_; }

  // The view of `c`, made now if it was not yet; null for a line or frame.
  ControlView* view(const forms::Control& c);

  // Everything but the window's own visibility.
  void syncContents();

  // Contents, then the window shown or hidden as the model has it, and a requested focus.
  void sync();

  // The reports shown in this window, oldest first.
  const std::vector<std::string>& reports() const { return reports_; }
  void addReport(const std::string& message);
  void clearReports();

 private:
  // Views for the controls shown; a control's widget is made when it is first shown (or
  // asked for), since a window starts with many of its controls hidden.
  void makeControlViews();
  // Makes the view of control i; true when a control after it has a widget already.
  bool make(std::size_t i);
  // After widgets were made: those made among earlier ones (`inserted`) are put in order,
  // and the buttons over boxes raised.
  void placeMade(bool inserted);
  // The widgets in the window's order, as if all were made at once: each above those before
  // it, the focus moving on from one to the next; then the buttons over the boxes.
  void restack();
  // Buttons above the boxes they overlap, so that the whole button can be clicked.
  void stackButtons();
  // The strip shown over the drawing area where no control lies (the window with a drawing
  // area), else in a band added above or below the client area, where the screen has room;
  // the window's geometry follows.
  void placeStrip();
  // A band of `height` rows in `area` that no shown control but a picture covers, the lowest
  // one; an empty rectangle when there is none.
  QRect freeBand(const QRect& area, int height) const;

  Impl& fe_;
  forms::Window& window_;
  // One per control of the window, in its order; null for a line or frame and for a control
  // whose widget is not made yet.
  std::vector<std::unique_ptr<ControlView>> controls_;
  std::vector<std::size_t> unmade_;  // controls with a widget still to make
  std::size_t madeEnd_ = 0;          // one past the last control with a widget
  std::unique_ptr<QWidget> widget_;
  QWidget* content_ = nullptr;
  ReportStrip* strip_ = nullptr;
  std::vector<std::string> reports_;
  std::uint64_t shownCount_ = 0;
  std::size_t seen_ = 0;
  std::string caption_;
  QRect client_;    // the client area on the screen, as the model places it
  QRect geometry_;  // the top-level widget's geometry as last set
  int bandAbove_ = 0, bandBelow_ = 0;
  Colour back_ = -2;
  std::vector<ShapeLooks> shapes_;
};

}  // namespace gp::qtview
