// Framebuffers shown as Qt images.
#pragma once

#include <QImage>

#include <cstdint>

#include "platform/canvas.h"

namespace gp::qtview {

QImage toImage(const Framebuffer& fb);

// A framebuffer as an image, converted again only when the framebuffer changed.
class ImageCache {
 public:
  const QImage& of(const Framebuffer& fb);

 private:
  const Framebuffer* source_ = nullptr;
  std::uint64_t revision_ = 0;
  QImage image_;
};

}  // namespace gp::qtview
