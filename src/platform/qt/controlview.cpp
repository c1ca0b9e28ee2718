/*
 * Keeps each control's widget in line with the model. The common looks (geometry, visibility,
 * enabled state, font, colours) are compared with the last ones applied and pushed only on change.
 * Each kind then syncs its own properties, and makeControlView picks the view for each kind of
 * control.
 */
#include "platform/qt/controlview.h"

#include <QFont>
#include <QPalette>

#include <cmath>

#include "platform/qt/convert.h"

namespace gp::qtview {

using forms::Kind;

Looks looksOf(const forms::Control& c) {
  return Looks{toPixels(c.rect), c.visible, c.enabled, c.backColour, c.foreColour,
               c.fontPoints, c.fontBold, c.centred};
}

// looks_ is empty until the first sync, so the first call always applies everything. A repaint is
// requested only when something changed.
bool ControlView::sync() {
  bool changed = false;
  Looks now = looksOf(control_);
  if (!looks_ || *looks_ != now) {
    applyLooks(now);
    looks_ = now;
    changed = true;
  }
  if (syncOwn()) changed = true;
  if (changed && widget()) widget()->update();
  return changed;
}

void ControlView::applyLooks(const Looks& l) {
  QWidget* w = widget();
  w->setGeometry(l.rect);
  w->setEnabled(l.enabled);
  // Starting from the parent's font lets a control with no size of its own keep the window's font.
  // Points become pixels at 96 per inch, so 12 points gives 16 pixels.
  QFont f = w->parentWidget()->font();
  if (l.points > 0) f.setPixelSize(static_cast<int>(std::lround(l.points * 96.0 / 72.0)));
  f.setBold(l.bold);
  w->setFont(f);
  applyColours(l.back, l.fore);
  w->setVisible(l.visible);
}

// Without a colour, the base is white and the text is black.
void ControlView::applyColours(Colour back, Colour fore) {
  QWidget* w = widget();
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, back >= 0 ? toQColor(back) : QColor(255, 255, 255));
  pal.setColor(QPalette::Text, fore >= 0 ? toQColor(fore) : QColor(0, 0, 0));
  w->setPalette(pal);
}

std::unique_ptr<ControlView> makeControlView(Impl& fe, forms::Control& c, QWidget* parent) {
  switch (c.kind()) {
    case Kind::Button:
      return makeButtonView(fe, static_cast<forms::Button&>(c), parent);
    case Kind::Label:
      return makeLabelView(fe, c, parent);
    case Kind::TextBox:
      return makeTextView(fe, static_cast<forms::TextBox&>(c), parent);
    case Kind::ListBox:
    case Kind::FileList:
      return makeListView(fe, static_cast<forms::ListControl&>(c), parent);
    case Kind::ComboBox:
      return makeComboView(fe, static_cast<forms::ComboBox&>(c), parent);
    case Kind::PictureBox:
      return makePictureView(fe, static_cast<forms::PictureBox&>(c), parent);
    // Lines and frames are drawn by their window, so they get no view.
    case Kind::Line:
    case Kind::Frame:
      break;
  }
  return nullptr;
}

}  // namespace gp::qtview
