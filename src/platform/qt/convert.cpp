/*
 * Converts colours, twips rectangles and texts from the forms model into Qt values.
 */
#include "platform/qt/convert.h"

namespace gp::qtview {

// 0x00FF8000 gives red 0, green 128, blue 255.
QColor toQColor(Colour c) {
  return QColor(static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255),
                static_cast<int>((c >> 16) & 255));
}

QRect toPixels(const forms::Rect& r) {
  return QRect(forms::pixels(r.left), forms::pixels(r.top), forms::pixels(r.width),
               forms::pixels(r.height));
}

QString toQString(const std::string& s) { return QString::fromStdString(s); }

// "\r\n" is replaced first so that it becomes one break, not two; a lone "\r" left over then
// becomes a break.
QString displayText(const std::string& s) {
  QString t = toQString(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

Qt::Alignment toQAlign(bool centred) { return centred ? Qt::AlignHCenter : Qt::AlignLeft; }

}  // namespace gp::qtview
