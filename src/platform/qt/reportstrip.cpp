#include "platform/qt/reportstrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <utility>

#include "platform/qt/convert.h"

namespace gp::qtview {

ReportStrip::ReportStrip(QWidget* parent, std::function<void()> dismiss) : QFrame(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 244, 200));
  pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
  setPalette(pal);
  setFrameShape(QFrame::Box);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 2, 2);
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  layout->addWidget(text_, 1);
  auto* close = new QToolButton(this);
  close->setText(QStringLiteral("Dismiss"));
  close->setAccessibleName(QStringLiteral("Dismiss"));
  layout->addWidget(close, 0, Qt::AlignTop);
  QObject::connect(close, &QToolButton::clicked, this, std::move(dismiss));
  hide();
}

void ReportStrip::showReports(const std::vector<std::string>& reports, const QRect& area) {
  if (reports.empty()) {
    hide();
    return;
  }
  constexpr std::size_t kShown = 3;
  QStringList lines;
  std::size_t first = reports.size() > kShown ? reports.size() - kShown : 0;
  if (first > 0) lines << QStringLiteral("(%1 earlier)").arg(first);
  for (std::size_t i = first; i < reports.size(); ++i) {
    lines << QStringLiteral("error: ") + toQString(reports[i]);
  }
  text_->setText(lines.join(QLatin1Char('\n')));
  int height = text_->fontMetrics().lineSpacing() * static_cast<int>(lines.size()) + 10;
  setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
  raise();
  QFrame::show();
}

}  // namespace gp::qtview
