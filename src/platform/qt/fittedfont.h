// Captions sized for the old runtime's font, kept readable whole.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace gp::qtview {

// The control's font, made smaller (by up to a quarter) where `text` would not fit `area`
// otherwise.
QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text);

}  // namespace gp::qtview
