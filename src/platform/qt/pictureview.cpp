// Picture boxes: the drawing area, the progress strip and the other framebuffers.
#include <QPainter>

#include <cstdint>
#include <memory>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"
#include "platform/qt/frameimage.h"

namespace gp::qtview {

namespace {

// A picture box: its framebuffer at one pixel per pixel from the top left corner.
class PictureWidget : public Clickable<QWidget> {
 public:
  PictureWidget(QWidget* parent, const forms::PictureBox& box)
      : Clickable<QWidget>(parent), box_(box) {
    // With this attribute Qt does not clear the widget before paintEvent, which fills whatever the
    // image leaves uncovered.
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted below
  }
  // Fill for the area beyond the image; an invalid colour means the palette's window colour.
  QColor back;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect picture(0, 0, box_.image.width(), box_.image.height());
    // The background is filled only when the image falls short of the widget in some direction; a
    // 100x50 image in a 100x60 widget leaves 10 rows to fill.
    if (!picture.contains(rect())) {
      p.fillRect(rect(), back.isValid() ? back : palette().color(QPalette::Window));
    }
    p.drawImage(0, 0, imageOf(box_.image));
  }

 private:
  // A reference into the model: the box must outlive the widget.
  const forms::PictureBox& box_;
};

class PictureView : public ControlView {
 public:
  PictureView(Impl& fe, forms::PictureBox& box, QWidget* parent)
      : ControlView(fe, box), box_(box), w_(new PictureWidget(parent, box)) {
    // A click reaches the front end as a user's click on this control.
    w_->onClick = [this] { fe_.userClick(control_); };
  }
  QWidget* widget() const override { return w_; }

 protected:
  void applyColours(Colour back, Colour) override {
    // A negative colour means none, which leaves the palette's colour to the painter.
    w_->back = back >= 0 ? toQColor(back) : QColor();
  }
  bool syncOwn() override {
    // A change is reported only when the image's revision or size differs from the last seen;
    // width_ and height_ start at -1, so the first call always returns true.
    if (box_.image.revision() == revision_ && box_.image.width() == width_ &&
        box_.image.height() == height_) {
      return false;
    }
    revision_ = box_.image.revision();
    width_ = box_.image.width();
    height_ = box_.image.height();
    return true;
  }

 private:
  forms::PictureBox& box_;
  PictureWidget* w_;
  std::uint64_t revision_ = 0;
  int width_ = -1, height_ = -1;
};

}  // namespace

std::unique_ptr<ControlView> makePictureView(Impl& fe, forms::PictureBox& box,
                                             QWidget* parent) {
  return std::make_unique<PictureView>(fe, box, parent);
}

}  // namespace gp::qtview
