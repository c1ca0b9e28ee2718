// Labels.
#include <QPainter>

#include <memory>
#include <string>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"
#include "platform/qt/fittedfont.h"

namespace gp::qtview {

namespace {

// A label: its caption wrapped to its width, on its colour or on the window.
class LabelWidget : public Clickable<QWidget> {
 public:
  // Clickable reports a left press and release inside the label as one click.
  explicit LabelWidget(QWidget* parent) : Clickable<QWidget>(parent) {}
  // An invalid back colour means no fill, so the window shows through; an invalid ink uses the
  // palette's window text colour.
  QColor back, ink;
  QString caption;
  Qt::Alignment align = Qt::AlignLeft;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back.isValid()) p.fillRect(rect(), back);
    p.setPen(isEnabled() ? (ink.isValid() ? ink : palette().color(QPalette::WindowText))
                         : QColor(128, 128, 128));
    // Horizontal alignment comes from the control's centred flag; the text always starts at the
    // top and wraps.
    const int flags = static_cast<int>(align) | Qt::AlignTop | Qt::TextWordWrap;
    p.setFont(fittedFont(font(), rect(), flags, caption));
    p.drawText(rect(), flags, caption);
  }
};

class LabelView : public ControlView {
 public:
  LabelView(Impl& fe, forms::Control& c, QWidget* parent)
      : ControlView(fe, c), w_(new LabelWidget(parent)) {
    w_->onClick = [this] { fe_.userClick(control_); };
  }
  QWidget* widget() const override { return w_; }

 protected:
  // Alignment is the one look the base class does not apply, so it is stored here before the base
  // applies the rest.
  void applyLooks(const Looks& l) override {
    w_->align = toQAlign(l.centred);
    ControlView::applyLooks(l);
  }
  // The label paints its own colours instead of using the base class's palette roles.
  void applyColours(Colour back, Colour fore) override {
    w_->back = back >= 0 ? toQColor(back) : QColor();
    w_->ink = fore >= 0 ? toQColor(fore) : QColor();
  }
  // The model's text is compared with the last copy shown, and line breaks are converted only when
  // it changed.
  bool syncOwn() override {
    if (control_.text == text_) return false;
    text_ = control_.text;
    w_->caption = displayText(text_);
    return true;
  }

 private:
  LabelWidget* w_;
  std::string text_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(Impl& fe, forms::Control& c, QWidget* parent) {
  return std::make_unique<LabelView>(fe, c, parent);
}

}  // namespace gp::qtview
