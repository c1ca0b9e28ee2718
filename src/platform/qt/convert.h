// Conversions between the forms model's values and Qt's: colours, twips rectangles, texts.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

#include "platform/canvas.h"
#include "platform/forms.h"

namespace gp::qtview {

// A colour as the forms model stores it (red in the low byte).
QColor toQColor(Colour c);

// A rectangle in twips as whole pixels.
QRect toPixels(const forms::Rect& r);

QString toQString(const std::string& s);

// Line breaks as the widgets show them.
QString displayText(const std::string& s);

Qt::Alignment toQAlign(bool centred);

}  // namespace gp::qtview
