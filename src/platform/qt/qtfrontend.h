// Shows the program's windows with Qt Widgets: one widget per control, kept in line with the
// forms model after every handler, and the user's actions forwarded to the handlers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"

class QWidget;

namespace gp {

class QtFrontEnd final : public forms::FrontEnd {
 public:
  // Needs a QApplication. Takes over the program's report channel and front end.
  explicit QtFrontEnd(forms::Application& app);
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // Runs the program's start-up (load handler, main window shown) and shows what it shows.
  void start();

  void refresh(forms::Window& window) override;
  void flush(forms::Control& control) override;
  void quit() override;
  forms::Rect screenArea() const override;

  // Brings every window's widgets in line with the model, making widgets for windows and
  // controls that appeared since the last call; repaints what changed.
  void sync();

  // Runs `handler` as a user's action does (failures reported), then syncs.
  void act(const std::function<void()>& handler);

  // The widget showing a window or a control (after sync); null when there is none yet.
  QWidget* widget(const forms::Window& window) const;
  QWidget* widget(const forms::Control& control) const;

  // The reports shown in the main window, or in `window`, and not yet gone, oldest first.
  const std::vector<std::string>& shownReports() const;
  const std::vector<std::string>& shownReports(const forms::Window& window) const;
  // Dismisses the reports of every window.
  void dismissReports();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gp
