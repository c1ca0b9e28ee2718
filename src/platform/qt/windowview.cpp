/*
 * Mirrors one model window as a top-level widget holding a content widget, which parents the
 * control widgets and paints lines and frames, and a report strip. makeControlViews gives each new
 * control a slot in controls_, indexed like the window's control list, and builds widgets only for
 * visible non-shape controls, or on demand through view. syncContents pushes caption, colour,
 * controls and shapes; sync also shows, hides, raises and focuses. placeStrip sizes the window so
 * that a strip band above or below the client area keeps the controls where they are on the
 * screen.
 */
#include "platform/qt/windowview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

using forms::Kind;

constexpr int kStripMaxHeight = 160;  // a strip added to a window, at most

// A window's top-level widget: lets the model decide what a close by the frame does.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
    // Closing never deletes the widget; widget_ owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    // While quitting, a close goes through without asking the model.
    if (fe_.quitting) {
      e->accept();
      return;
    }
    // The model decides: a secondary window hides, the main window ends the run.
    e->ignore();
    fe_.userClose(window_);
  }

 private:
  Impl& fe_;
  forms::Window& window_;
};

// The client area: the controls' parent; draws the window's lines and frames under them.
class ContentWidget : public QWidget {
 public:
  ContentWidget(QWidget* parent, const forms::Window& window)
      : QWidget(parent), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (const forms::Control* c : window_.controls()) {
      if (isShape(*c)) drawShape(p, *c);
    }
  }

 private:
  const forms::Window& window_;
};

bool isBox(const forms::Control& c) {
  return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox;
}

}  // namespace

WindowView::WindowView(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
  widget_ = std::make_unique<WindowWidget>(fe, window);
  QFont font = QApplication::font();
  // Families are tried in order; the size is fixed at 11 pixels.
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Sans Serif")});
  font.setPixelSize(11);
  widget_->setFont(font);
  content_ = new ContentWidget(widget_.get(), window);
  // Dismissing clears this window's reports and repaints at once.
  strip_ = new ReportStrip(widget_.get(), [this] {
    clearReports();
    if (widget_->isVisible()) widget_->repaint();
  });
}

WindowView::~WindowView() {
  // The widgets go first, silenced: nothing they emit while destroyed reaches the model.
  for (QWidget* child : widget_->findChildren<QWidget*>()) child->blockSignals(true);
  widget_.reset();
}

ControlView* WindowView::view(const forms::Control& c) {
  makeControlViews();
  const auto& all = window_.controls();
  // A control's position in the window's list is its slot in controls_; a control of another
  // window gives null.
  const auto at = std::find(all.begin(), all.end(), &c);
  if (at == all.end()) return nullptr;
  const auto i = static_cast<std::size_t>(at - all.begin());
  // A control still waiting (hidden so far) is made when asked for, such as for focus or flush.
  if (const auto u = std::find(unmade_.begin(), unmade_.end(), i); u != unmade_.end()) {
    unmade_.erase(u);
    placeMade(make(i));
  }
  // Null for a line or frame, whose slot stays empty.
  return controls_[i].get();
}

void WindowView::addReport(const std::string& message) {
  reports_.push_back(message);
  placeStrip();
}

void WindowView::clearReports() {
  if (reports_.empty()) return;
  reports_.clear();
  placeStrip();
}

void WindowView::syncContents() {
  if (window_.caption != caption_) {
    caption_ = window_.caption;
    widget_->setWindowTitle(toQString(caption_));
  }
  // The client rectangle is read on every call; placeStrip lays the window out from it.
  client_ = toPixels(window_.client);
  if (window_.backColour != back_) {
    back_ = window_.backColour;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window,
                 back_ >= 0 ? toQColor(back_) : QApplication::palette().color(QPalette::Window));
    widget_->setPalette(pal);
  }
  makeControlViews();
  for (auto& v : controls_) {
    if (v) v->sync();
  }
  std::vector<ShapeLooks> shapes;
  for (const forms::Control* c : window_.controls()) {
    if (isShape(*c)) shapes.push_back(shapeLooksOf(*c));
  }
  // The content widget repaints only when some line or frame looks different.
  if (shapes != shapes_) {
    shapes_ = std::move(shapes);
    content_->update();
  }
  placeStrip();
}

QRect WindowView::freeBand(const QRect& area, int height) const {
  std::vector<QRect> taken;
  for (const forms::Control* c : window_.controls()) {
    // Pictures (the progress strip along the drawing area's edge) may be covered for a while.
    if (!c->visible || isShape(*c) || c->kind() == Kind::PictureBox) continue;
    const QRect r = toPixels(c->rect);
    // Only controls sharing columns with the area can block a band.
    if (r.left() <= area.right() && r.right() >= area.left()) taken.push_back(r);
  }
  // Searches upward from the area's bottom for a full-width band of `height` rows that no visible
  // control other than a shape or picture crosses; area rows 0..199, height 40 and a button at
  // rows 170..189 reject band 160..199, then return 130..169. Empty when nothing fits.
  int bottom = area.bottom();
  while (bottom - height + 1 >= area.top()) {
    const QRect band(area.left(), bottom - height + 1, area.width(), height);
    int above = bottom + 1;
    for (const QRect& r : taken) {
      if (r.intersects(band)) above = std::min(above, r.top());
    }
    // No control crosses the band; otherwise the next try ends just above the highest one that
    // did.
    if (above > bottom) return band;
    bottom = above - 1;
  }
  return {};
}

void WindowView::placeStrip() {
  int above = 0, below = 0;
  if (!reports_.empty()) {
    QRect band;
    // Only the main window tries to lay its strip over a picture.
    if (&window_ == fe_.main) {
      // Over the drawing area, the largest picture box shown.
      QRect area;
      for (const forms::Control* c : window_.controls()) {
        if (c->kind() != Kind::PictureBox || !c->visible) continue;
        // The picture is clipped to the client area, so a box reaching past its edge counts only
        // in part.
        const QRect r = toPixels(c->rect).intersected(QRect(QPoint(0, 0), client_.size()));
        if (r.width() * r.height() > area.width() * area.height()) area = r;
      }
      if (!area.isEmpty()) {
        const int height = strip_->setReports(reports_, area.width(), area.height());
        band = freeBand(area, height);
      }
    }
    if (band.isEmpty()) {
      // A band of the window's own: below its controls where the screen has room for it,
      // else above them; the controls stay where they are on the screen.
      const int height = strip_->setReports(reports_, client_.width(), kStripMaxHeight);
      const forms::Rect s = fe_.owner.screenArea();
      const QRect screen = toPixels(s);
      const int titleBar =
          widget_->isVisible() ? widget_->geometry().top() - widget_->frameGeometry().top() : 0;
      // Above only when a band below would leave the screen and one above, with the title bar,
      // still fits.
      if (client_.bottom() + height > screen.bottom() &&
          client_.top() - height - titleBar >= screen.top()) {
        above = height;
        band = QRect(0, -height, client_.width(), height);
      } else {
        below = height;
        band = QRect(0, client_.height(), client_.width(), height);
      }
    }
    // band is in client coordinates; moving it down by `above` puts a band above at widget row 0.
    strip_->setGeometry(band.translated(0, above));
    strip_->raise();
    strip_->show();
  } else {
    strip_->hide();
  }
  bandAbove_ = above;
  bandBelow_ = below;
  // The content moves down by `above` while the window's top moves up by the same amount, so the
  // controls keep their screen positions.
  content_->setGeometry(0, above, client_.width(), client_.height());
  const QRect geometry(client_.left(), client_.top() - above, client_.width(),
                       client_.height() + above + below);
  // The window is resized and moved only when its geometry changed.
  if (geometry != geometry_) {
    geometry_ = geometry;
    widget_->setFixedSize(geometry.size());
    widget_->setGeometry(geometry);
  }
}

void WindowView::sync() {
  syncContents();
  // A new show count means the program showed the window again, even if it never went hidden.
  const bool shownAgain = window_.showCount() != shownCount_;
  shownCount_ = window_.showCount();
  if (window_.visible() && (shownAgain || !widget_->isVisible())) {
    widget_->show();
    // Brought to the front each time the program shows it, as the old runtime did;
    // platforms without a window manager (offscreen) have no front.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
      widget_->raise();
      widget_->activateWindow();
    }
  } else if (!window_.visible() && widget_->isVisible()) {
    widget_->hide();
  }
  // Focus is handled after showing; view makes the control's widget if it is still waiting.
  if (forms::Control* c = window_.takeFocusRequest()) {
    if (ControlView* v = view(*c)) v->widget()->setFocus();
  }
}

void WindowView::makeControlViews() {
  const auto& all = window_.controls();
  // seen_ counts controls that have a slot; each new one gets an empty slot, and non-shapes also
  // wait in unmade_.
  for (; seen_ < all.size(); ++seen_) {
    controls_.emplace_back();
    if (!isShape(*all[seen_])) unmade_.push_back(seen_);
  }
  bool made = false, inserted = false;
  // Hidden controls keep waiting; each visible one is made and leaves the list.
  std::erase_if(unmade_, [&](std::size_t i) {
    if (!all[i]->visible) return false;
    made = true;
    if (make(i)) inserted = true;
    return true;
  });
  // Stacking is redone once for every control made in this pass.
  if (made) placeMade(inserted);
}

void WindowView::placeMade(bool inserted) {
  // A widget made ahead of one already made breaks the order, so stacking and tab order are
  // rebuilt; one made after all others already lies above them as the newest child, and only the
  // buttons need raising.
  if (inserted) {
    restack();
  } else {
    stackButtons();
  }
}

bool WindowView::make(std::size_t i) {
  controls_[i] = makeControlView(fe_, *window_.controls()[i], content_);
  // madeEnd_ is one past the highest slot made; with slots 0 and 3 made it is 4, and making slot 1
  // returns true.
  const bool inserted = i < madeEnd_;
  madeEnd_ = std::max(madeEnd_, i + 1);
  return inserted;
}

void WindowView::restack() {
  QWidget* previous = nullptr;
  for (auto& v : controls_) {
    if (!v) continue;
    QWidget* w = v->widget();
    // Raising in list order leaves the last control on top, so stacking follows the control list,
    // and tab order does the same for widgets that take focus.
    w->raise();
    if (w->focusPolicy() != Qt::NoFocus) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  stackButtons();
}

void WindowView::stackButtons() {
  const auto& all = window_.controls();
  for (auto& v : controls_) {
    if (!v || v->control().kind() != Kind::Button) continue;
    const QRect button = toPixels(v->control().rect);
    // A button crossing a text or combo box is raised above it whatever the list order, the cover
    // that TextView keeps its text away from.
    const bool overBox = std::any_of(all.begin(), all.end(), [&](const forms::Control* o) {
      return isBox(*o) && toPixels(o->rect).intersects(button);
    });
    if (overBox) v->widget()->raise();
  }
}

}  // namespace gp::qtview
