// The strip in the main window that shows reported failures until the user dismisses them.
#pragma once

#include <QFrame>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace gp::qtview {

class ReportStrip : public QFrame {
 public:
  ReportStrip(QWidget* parent, std::function<void()> dismiss);

  // Shows the newest reports along the bottom of `area` (in the window), over what lies there;
  // hides the strip when there are none.
  void showReports(const std::vector<std::string>& reports, const QRect& area);

 private:
  QLabel* text_;
};

}  // namespace gp::qtview
