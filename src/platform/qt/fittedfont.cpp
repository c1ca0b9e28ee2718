/*
 * Shrinks a font one pixel at a time until the text's wrapped bounds fit the area.
 */
#include "platform/qt/fittedfont.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

namespace gp::qtview {

QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text) {
  if (text.isEmpty()) return font;
  QFont f = font;
  // pixelSize() is -1 for a font set in points, so the resolved size is used instead.
  int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // Stops at three quarters of the size, but never below 8: 16 tries down to 12. A font already
  // under 8 pixels is returned unchanged.
  for (int px = size; px >= std::max(8, size * 3 / 4); --px) {
    f.setPixelSize(px);
    QRect need = QFontMetrics(f).boundingRect(area, flags, text);
    if (need.width() <= area.width() && need.height() <= area.height()) return f;
  }
  return f;  // the smallest tried: the most of the text shows
}

}  // namespace gp::qtview
