// Text boxes: one line, or several wrapped to the box's width. Typed text goes into the model
// at once.
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include <optional>
#include <string>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

class TextView : public ControlView {
 public:
  TextView(Impl& fe, forms::TextBox& box, QWidget* parent)
      : ControlView(fe, box), box_(box), parent_(parent) {
    build();
  }
  QWidget* widget() const override {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
  }

 protected:
  void applyLooks(const Looks& l) override {
    if (line_) line_->setAlignment(toQAlign(l.centred) | Qt::AlignVCenter);
    ControlView::applyLooks(l);
  }
  bool syncOwn() override {
    bool changed = false;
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
      widget()->setVisible(old->isVisibleTo(parent_));
      delete old;
      text_.reset();
      readOnly_.reset();
      changed = true;
    }
    if (box_.readOnly != readOnly_) {
      readOnly_ = box_.readOnly;
      if (line_) line_->setReadOnly(!forms::takesTyping(box_));
      if (multi_) multi_->setReadOnly(!forms::takesTyping(box_));
      changed = true;
    }
    if (box_.text != text_) {
      text_ = box_.text;
      syncing_ = true;
      if (line_) {
        line_->setText(displayText(box_.text));
        line_->setCursorPosition(0);
      }
      if (multi_) multi_->setPlainText(displayText(box_.text));
      syncing_ = false;
      changed = true;
    }
    return changed;
  }

 private:
  void build() {
    if (box_.multiLine) {
      multi_ = new QPlainTextEdit(parent_);
      multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      multi_->setFrameShape(QFrame::Box);
      QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
        if (syncing_) return;
        forms::typeText(box_, multi_->toPlainText().toStdString());
        text_ = box_.text;
      });
    } else {
      line_ = new QLineEdit(parent_);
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
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeTextView(Impl& fe, forms::TextBox& box, QWidget* parent) {
  return std::make_unique<TextView>(fe, box, parent);
}

}  // namespace gp::qtview
