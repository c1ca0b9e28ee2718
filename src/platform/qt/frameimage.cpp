#include "platform/qt/frameimage.h"

namespace gp::qtview {

QImage imageOf(const Framebuffer& fb) {
  // Framebuffer pixels are opaque 0xffRRGGBB values, which is what this format holds.
  return QImage(reinterpret_cast<const uchar*>(fb.pixels().data()), fb.width(), fb.height(),
                static_cast<qsizetype>(fb.width()) * 4, QImage::Format_RGB32);
}

}  // namespace gp::qtview
