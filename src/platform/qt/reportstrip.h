// The strip that shows a window's reported failures until the user dismisses them or acts
// again successfully.
#pragma once

#include <QFrame>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace gp::qtview {

class ReportStrip : public QFrame {
 public:
  ReportStrip(QWidget* parent, std::function<void()> dismiss);

  // Takes the newest reports as they show at `width`: each read whole, wrapped onto as many
  // lines as it needs. Older reports give way when all would be taller than `maxHeight`; a
  // path is shortened in its middle only where it cannot fit otherwise. Returns the height
  // the strip needs, 0 when there is nothing to show.
  int setReports(const std::vector<std::string>& reports, int width, int maxHeight);

  // The text as shown.
  QString shownText() const;

 private:
  // `line` with every part too wide for a line of `width` shortened in its middle, and with
  // `shortenPaths` every path wider than a line too.
  QString fitted(const QString& line, int width, bool shortenPaths) const;
  int heightFor(const QString& text, int width) const;

  QLabel* text_;
  QToolButton* close_;
};

}  // namespace gp::qtview
