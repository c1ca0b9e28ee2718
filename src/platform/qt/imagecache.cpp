#include "platform/qt/imagecache.h"

namespace gp::qtview {

QImage toImage(const Framebuffer& fb) {
  QImage img(fb.width(), fb.height(), QImage::Format_RGB32);
  const auto& px = fb.pixels();
  for (int y = 0; y < fb.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const std::uint32_t* src = px.data() + static_cast<std::size_t>(y) * fb.width();
    for (int x = 0; x < fb.width(); ++x) {
      std::uint32_t p = src[x];
      line[x] = qRgb(static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255),
                     static_cast<int>((p >> 16) & 255));
    }
  }
  return img;
}

const QImage& ImageCache::of(const Framebuffer& fb) {
  if (&fb != source_ || fb.revision() != revision_ || image_.width() != fb.width() ||
      image_.height() != fb.height()) {
    image_ = toImage(fb);
    source_ = &fb;
    revision_ = fb.revision();
  }
  return image_;
}

}  // namespace gp::qtview
