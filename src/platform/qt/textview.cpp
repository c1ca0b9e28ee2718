// Text boxes: one line, or several wrapped to the box's width. Typed text goes into the model
// at once.
#include <QFrame>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>

#include <algorithm>
#include <utility>

#include <memory>
#include <optional>
#include <string>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

constexpr int kSmallestText = 8;  // pixel size of the smallest text a covered box shows

class TextView : public ControlView {
 public:
  TextView(Impl& fe, forms::TextBox& box, QWidget* parent)
      : ControlView(fe, box), box_(box), parent_(parent) {
    build();
  }
  QWidget* widget() const override {
    // build always sets exactly one of the two, so the result is never null.
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
  }

 protected:
  void applyLooks(const Looks& l) override {
    if (line_) line_->setAlignment(toQAlign(l.centred) | Qt::AlignVCenter);
    ControlView::applyLooks(l);
    // font_ keeps the font the looks set, the size keepTextUncovered shrinks from; resetting
    // cover_ makes it recompute with that font.
    font_ = widget()->font();
    cover_.reset();
  }
  bool syncOwn() override {
    bool changed = false;
    // Switching between one and several lines replaces the widget: the new one takes the old one's
    // place in the stacking order, its geometry, font, palette, enabled state and visibility
    // before the old one is deleted.
    if (box_.multiLine != (multi_ != nullptr)) {
      QWidget* old = widget();
      line_ = nullptr;
      multi_ = nullptr;
      build();
      widget()->stackUnder(old);
      widget()->setGeometry(old->geometry());
      widget()->setFont(old->font());
      widget()->setPalette(old->palette());
      widget()->setEnabled(old->isEnabled());
      // isVisibleTo(parent_) counts only the widget's own hidden state, not that of a hidden
      // window.
      widget()->setVisible(old->isVisibleTo(parent_));
      delete old;
      // Forgetting text and read-only state makes the steps below push both into the new widget.
      text_.reset();
      readOnly_.reset();
      font_ = widget()->font();
      cover_.reset();
      changed = true;
    }
    if (box_.readOnly != readOnly_) {
      readOnly_ = box_.readOnly;
      // Whether typing is taken comes from forms::takesTyping, not from readOnly alone.
      if (line_) line_->setReadOnly(!forms::takesTyping(box_));
      if (multi_) multi_->setReadOnly(!forms::takesTyping(box_));
      changed = true;
    }
    if (box_.text != text_) {
      text_ = box_.text;
      // syncing_ keeps the widget's change signals from writing the model's own text back through
      // typeText.
      syncing_ = true;
      if (line_) {
        line_->setText(displayText(box_.text));
        // The cursor goes to the start so that the beginning of a long text is what shows.
        line_->setCursorPosition(0);
      }
      if (multi_) multi_->setPlainText(displayText(box_.text));
      syncing_ = false;
      changed = true;
    }
    if (keepTextUncovered()) changed = true;
    return changed;
  }

 private:
  // Rows of the box that buttons of its window lie over, at its top and at its bottom: the
  // buttons stay above the box, and its text is shown between them.
  std::pair<int, int> coveredRows() const {
    const QRect box = toPixels(box_.rect);
    int top = 0, bottom = 0;
    for (const forms::Control* c : box_.window().controls()) {
      if (c->kind() != forms::Kind::Button || !c->visible) continue;
      const QRect b = toPixels(c->rect);
      if (!b.intersects(box)) continue;
      // A button reaching over the box's top edge covers rows from the top, one reaching over its
      // bottom edge rows from the bottom; one wholly inside covers neither. Box rows 100..119 and
      // button rows 90..104 give top = 104 - 100 + 1 = 5.
      if (b.top() <= box.top()) {
        top = std::max(top, b.bottom() - box.top() + 1);
      } else if (b.bottom() >= box.bottom()) {
        bottom = std::max(bottom, box.bottom() - b.top() + 1);
      }
    }
    return {top, bottom};
  }

  // Keeps a one-line box's text in the rows no button covers, smaller where it must be.
  bool keepTextUncovered() {
    if (!line_) return false;
    const std::pair<int, int> cover = coveredRows();
    // cover_ starts empty, so the first call always applies margins and font.
    if (cover_ == cover) return false;
    cover_ = cover;
    const int frame = line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line_);
    // The frame already takes its rows, so the text margins are the covered rows beyond it, never
    // negative.
    const int top = std::max(0, cover.first - frame), bottom = std::max(0, cover.second - frame);
    line_->setTextMargins(0, top, 0, bottom);
    QFont f = font_;
    const int rows = line_->height() - cover.first - cover.second;
    // The font shrinks only when something covers the box and its size is set in pixels;
    // pixelSize() is -1 for a size in points.
    if (cover != std::pair<int, int>{0, 0} && f.pixelSize() > 0) {
      // One pixel at a time, until the line's height fits the uncovered rows or the size reaches
      // kSmallestText.
      while (f.pixelSize() > kSmallestText && QFontMetrics(f).height() > rows) {
        f.setPixelSize(f.pixelSize() - 1);
      }
    }
    line_->setFont(f);
    return true;
  }

  void build() {
    if (box_.multiLine) {
      multi_ = new QPlainTextEdit(parent_);
      multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      multi_->setFrameShape(QFrame::Box);
      QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
        if (syncing_) return;
        // Typed text goes into the model at once; text_ then takes the model's text, so the next
        // sync sees no change and leaves the widget alone.
        forms::typeText(box_, multi_->toPlainText().toStdString());
        text_ = box_.text;
      });
    } else {
      line_ = new QLineEdit(parent_);
      // textEdited fires only for the user's edits, not for setText.
      QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& t) {
        if (syncing_) return;
        forms::typeText(box_, t.toStdString());
        text_ = box_.text;
      });
    }
  }

  forms::TextBox& box_;
  QWidget* parent_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  std::optional<std::string> text_;
  std::optional<bool> readOnly_;
  std::optional<std::pair<int, int>> cover_;
  QFont font_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeTextView(Impl& fe, forms::TextBox& box, QWidget* parent) {
  return std::make_unique<TextView>(fe, box, parent);
}

}  // namespace gp::qtview
