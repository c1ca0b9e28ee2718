// Framebuffers shown as Qt images.
#pragma once

#include <QImage>

#include "platform/canvas.h"

namespace gp::qtview {

// `fb` as an image that reads its pixels where they lie, without a copy: valid while `fb`
// lives and keeps its size.
QImage imageOf(const Framebuffer& fb);

}  // namespace gp::qtview
