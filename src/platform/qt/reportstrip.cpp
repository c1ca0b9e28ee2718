/*
 * Lays out a window's reports as plain, word-wrapped text beside a Dismiss button, in a pale
 * yellow box with dark red text. setReports chooses how many of the newest reports to show and
 * whether paths get shortened, using fitted to shorten words too wide for a line and heightFor to
 * measure each candidate text. It returns the height the caller should give the strip. The strip
 * starts hidden; its owner sets its geometry and shows it.
 */
#include "platform/qt/reportstrip.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

constexpr int kMarginLeft = 6, kMarginOther = 2;
constexpr std::size_t kShown = 3;  // the newest reports shown; older ones are counted

}  // namespace

ReportStrip::ReportStrip(QWidget* parent, std::function<void()> dismiss) : QFrame(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 244, 200));
  pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
  setPalette(pal);
  setFrameShape(QFrame::Box);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kMarginLeft, kMarginOther, kMarginOther, kMarginOther);
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(text_, 1);
  close_ = new QToolButton(this);
  close_->setText(QStringLiteral("Dismiss"));
  close_->setAccessibleName(QStringLiteral("Dismiss"));
  layout->addWidget(close_, 0, Qt::AlignTop);
  // Passing this as context ties the connection to the strip's life; a click calls the owner's
  // callback.
  QObject::connect(close_, &QToolButton::clicked, this, std::move(dismiss));
  hide();
}

QString ReportStrip::fitted(const QString& line, int width, bool shortenPaths) const {
  const QFontMetrics fm = text_->fontMetrics();
  // Each space-separated word is measured on its own against the line width.
  QStringList words = line.split(QLatin1Char(' '));
  for (QString& word : words) {
    if (fm.horizontalAdvance(word) <= width) continue;
    if (shortenPaths && word.contains(QLatin1Char('/'))) {
      word = fm.elidedText(word, Qt::ElideMiddle, width);
      continue;
    }
    // A line may break after each "/": only a part between two that is wider than a whole
    // line is shortened.
    QStringList parts = word.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
      // Every part but the last is measured with its slash, which stays on its line;
      // "a/longname/b" is measured as "a/", "longname/" and "b".
      const QString slash = i + 1 < parts.size() ? QStringLiteral("/") : QString();
      if (fm.horizontalAdvance(parts[i] + slash) > width) {
        parts[i] = fm.elidedText(parts[i] + slash, Qt::ElideMiddle, width);
        // join puts the slash back, so one left at the end by elision is removed to keep it from
        // doubling.
        if (!slash.isEmpty() && parts[i].endsWith(QLatin1Char('/'))) parts[i].chop(1);
      }
    }
    word = parts.join(QLatin1Char('/'));
  }
  return words.join(QLatin1Char(' '));
}

int ReportStrip::heightFor(const QString& text, int width) const {
  // A height of 1 << 20 leaves the bounding rectangle room for every wrapped line, so its height
  // is the whole text's.
  const QRect need = text_->fontMetrics().boundingRect(
      QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  // The Dismiss button sets the least content height, even for a single short line.
  const int content = std::max(need.height(), close_->sizeHint().height());
  return content + 2 * kMarginOther + 2 * frameWidth();
}

int ReportStrip::setReports(const std::vector<std::string>& reports, int width, int maxHeight) {
  if (reports.empty()) {
    text_->clear();
    return 0;
  }
  const int spacing = std::max(0, layout()->spacing());
  // The label's width is the strip's minus both frame sides, both margins, the spacing and the
  // button, and at least 1; e.g. width 400, frame 1, spacing 6, button 60 gives 400 - 2 - 6 - 2 -
  // 6 - 60 = 324.
  const int textWidth = std::max(
      1, width - 2 * frameWidth() - kMarginLeft - kMarginOther - spacing - close_->sizeHint().width());
  QString text;
  int height = 0;
  // The newest reports that fit, at least the newest one; paths shortened in their middle
  // only when even that one would not fit whole.
  for (bool shortenPaths : {false, true}) {
    for (std::size_t shown = std::min(kShown, reports.size()); shown >= 1; --shown) {
      const std::size_t first = reports.size() - shown;
      QStringList lines;
      // Hidden older reports are counted; with 5 reports and 3 shown the first line reads "(2
      // earlier)".
      if (first > 0) lines << QStringLiteral("(%1 earlier)").arg(first);
      for (std::size_t i = first; i < reports.size(); ++i) {
        const QStringList parts =
            (QStringLiteral("error: ") + displayText(reports[i])).split(QLatin1Char('\n'));
        for (const QString& part : parts) lines << fitted(part, textWidth, shortenPaths);
      }
      text = lines.join(QLatin1Char('\n'));
      height = heightFor(text, textWidth);
      if (height <= maxHeight) break;
    }
    if (height <= maxHeight) break;
  }
  text_->setText(text);
  // When even the newest report with shortened paths is too tall, its text is still set and the
  // returned height is capped at maxHeight, and at least 1 so a strip with reports never gets
  // height 0.
  return std::min(height, std::max(maxHeight, 1));
}

QString ReportStrip::shownText() const { return text_->text(); }

}  // namespace gp::qtview
