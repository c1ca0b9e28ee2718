#include "platform/qt/imagecache.h"

namespace gp::qtview {

namespace {

// One row: stored pixels (red in the low byte) to opaque QRgb (blue in the low byte).
void convertRow(const std::uint32_t* __restrict src, QRgb* __restrict dst, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = src[x];
    dst[x] = 0xff000000u | ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
  }
}

}  // namespace

QImage toImage(const Framebuffer& fb) {
  QImage img(fb.width(), fb.height(), QImage::Format_RGB32);
  const auto& px = fb.pixels();
  for (int y = 0; y < fb.height(); ++y) {
    convertRow(px.data() + static_cast<std::size_t>(y) * fb.width(),
               reinterpret_cast<QRgb*>(img.scanLine(y)), fb.width());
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
