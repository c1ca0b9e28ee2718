// Command buttons.
#include <QAbstractButton>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"
#include "platform/qt/fittedfont.h"
#include "platform/qt/frameimage.h"

namespace gp::qtview {

namespace {

// A command button as the forms runtime drew one: a raised face in its colour, a picture
// centred on it, a caption centred and wrapped to the button's width.
class ButtonWidget : public QAbstractButton {
 public:
  // The view sets these fields and paintEvent reads them. An invalid face colour falls back to the
  // palette's button colour, and an invalid ink falls back to black.
  explicit ButtonWidget(QWidget* parent) : QAbstractButton(parent) {}
  QColor face, ink;
  QString caption;
  // The widget does not own this picture; ButtonView keeps it alive through pictureHold_.
  const Framebuffer* picture = nullptr;

 protected:
  // Paints in order: the face, two bevels, the picture, the caption clipped to its own area, then
  // the focus mark on top.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, face.isValid() ? face : palette().color(QPalette::Button));
    const bool down = isDown();
    const QColor light(255, 255, 255), shade(128, 128, 128), dark(64, 64, 64);
    auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
      p.setPen(topLeft);
      p.drawLine(b.topLeft(), b.topRight());
      p.drawLine(b.topLeft(), b.bottomLeft());
      p.setPen(bottomRight);
      p.drawLine(b.bottomLeft(), b.bottomRight());
      p.drawLine(b.topRight(), b.bottomRight());
    };
    // Pressed, the dark edge moves to the top left so the face looks sunk, and the content shifts
    // one pixel down and right.
    if (down) {
      bevel(r, dark, light);
      bevel(r.adjusted(1, 1, -1, -1), shade, face.isValid() ? face : light);
    } else {
      bevel(r, light, dark);
      bevel(r.adjusted(1, 1, -1, -1), face.isValid() ? face.lighter(110) : light, shade);
    }
    QRect content = r.adjusted(2, 2, -2, -2);
    if (down) content.translate(1, 1);
    p.setClipRect(content);
    // Small buttons give their caption the whole face inside the outer bevel.
    QRect textArea = content.height() < 14 ? content.adjusted(-1, -1, 1, 1) : content;
    // A caption reserves one text line at the bottom. The picture is only ever scaled down,
    // keeping its aspect ratio: 64x32 in a 40x40 area becomes 40x20, centred.
    if (picture && picture->width() > 0 && picture->height() > 0) {
      QRect area = content;
      if (!caption.isEmpty()) area.setBottom(area.bottom() - fontMetrics().height());
      QSize size(picture->width(), picture->height());
      if (size.width() > area.width() || size.height() > area.height()) {
        size.scale(area.size(), Qt::KeepAspectRatio);
      }
      QRect target(QPoint(0, 0), size);
      target.moveCenter(area.center());
      p.drawImage(target, imageOf(*picture));
      // The caption then takes only the strip below the picture.
      if (!caption.isEmpty()) textArea.setTop(area.bottom() + 1);
    }
    if (!caption.isEmpty()) {
      const int flags = Qt::AlignCenter | Qt::TextWordWrap;
      p.setClipRect(textArea);
      p.setFont(fittedFont(font(), textArea, flags, caption));
      // A disabled button draws its caption in the grey of the bevel shade.
      p.setPen(isEnabled() ? (ink.isValid() ? ink : QColor(0, 0, 0)) : shade);
      p.drawText(textArea, flags, caption);
    }
    if (hasFocus()) {
      p.setPen(QPen(dark, 1, Qt::DotLine));
      p.drawRect(content.adjusted(1, 1, -2, -2));
    }
  }
};

class ButtonView : public ControlView {
 public:
  ButtonView(Impl& fe, forms::Button& b, QWidget* parent)
      : ControlView(fe, b), button_(b), w_(new ButtonWidget(parent)) {
    // Clicks go to the front end, which ignores them while it is quitting.
    QObject::connect(w_, &QAbstractButton::clicked, w_, [this] { fe_.userClick(control_); });
  }
  QWidget* widget() const override { return w_; }

 protected:
  void applyColours(Colour back, Colour fore) override {
    w_->face = back >= 0 ? toQColor(back) : QColor();
    w_->ink = fore >= 0 ? toQColor(fore) : QColor();
  }
  // The last text, picture pointer and revision applied are compared with the model's. A picture
  // redrawn in place keeps its pointer but bumps its revision, so it still counts as changed.
  bool syncOwn() override {
    bool changed = false;
    if (button_.text != text_) {
      text_ = button_.text;
      w_->caption = displayText(text_);
      w_->setAccessibleName(w_->caption);
      changed = true;
    }
    const Framebuffer* pic = button_.picture.get();
    std::uint64_t rev = pic ? pic->revision() : 0;
    if (pic != picture_ || rev != pictureRevision_) {
      picture_ = pic;
      pictureRevision_ = rev;
      // Holding the shared pointer keeps w_->picture valid even after the model replaces or drops
      // its picture.
      pictureHold_ = button_.picture;  // kept alive while shown
      w_->picture = pic;
      changed = true;
    }
    return changed;
  }

 private:
  forms::Button& button_;
  ButtonWidget* w_;
  std::string text_;
  const Framebuffer* picture_ = nullptr;
  std::uint64_t pictureRevision_ = 0;
  std::shared_ptr<const Framebuffer> pictureHold_;
};

}  // namespace

std::unique_ptr<ControlView> makeButtonView(Impl& fe, forms::Button& b, QWidget* parent) {
  return std::make_unique<ButtonView>(fe, b, parent);
}

}  // namespace gp::qtview
