#include "platform/qt/windowview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

// A window's top-level widget: draws its lines and frames, and lets the model decide what a
// close by the frame does.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (const forms::Control* c : window_.controls()) {
      if (isShape(*c)) drawShape(p, *c);
    }
  }
  void closeEvent(QCloseEvent* e) override {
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

}  // namespace

WindowView::WindowView(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
  widget_ = std::make_unique<WindowWidget>(fe, window);
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Sans Serif")});
  font.setPixelSize(11);
  widget_->setFont(font);
  if (&window == fe.main) {
    strip_ = new ReportStrip(widget_.get(), [&fe] {
      fe.reports.clear();
      fe.showReports();
    });
  }
}

WindowView::~WindowView() {
  // The widgets go first, silenced: nothing they emit while destroyed reaches the model.
  for (QWidget* child : widget_->findChildren<QWidget*>()) child->blockSignals(true);
  widget_.reset();
}

ControlView* WindowView::view(const forms::Control& c) {
  makeControlViews();
  for (auto& v : controls_) {
    if (&v->control() == &c) return v.get();
  }
  return nullptr;
}

void WindowView::syncContents() {
  if (window_.caption != caption_) {
    caption_ = window_.caption;
    widget_->setWindowTitle(toQString(caption_));
  }
  QRect client = toPixels(window_.client);
  if (client != client_) {
    client_ = client;
    widget_->move(client.topLeft());
    widget_->setFixedSize(client.size());
  }
  if (window_.backColour != back_) {
    back_ = window_.backColour;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window,
                 back_ >= 0 ? toQColor(back_) : QApplication::palette().color(QPalette::Window));
    widget_->setPalette(pal);
  }
  makeControlViews();
  for (auto& v : controls_) v->sync();
  std::vector<ShapeLooks> shapes;
  for (const forms::Control* c : window_.controls()) {
    if (isShape(*c)) shapes.push_back(shapeLooksOf(*c));
  }
  if (shapes != shapes_) {
    shapes_ = std::move(shapes);
    widget_->update();
  }
  if (strip_) strip_->showReports(fe_.reports, reportArea());
}

QRect WindowView::reportArea() const {
  const QRect whole(QPoint(0, 0), widget_->size());
  QRect area = whole;
  int largest = 0;
  for (const forms::Control* c : window_.controls()) {
    if (c->kind() != forms::Kind::PictureBox || !c->visible) continue;
    QRect r = toPixels(c->rect).intersected(whole);
    if (r.width() * r.height() > largest) {
      largest = r.width() * r.height();
      area = r;
    }
  }
  return area;
}

void WindowView::sync() {
  syncContents();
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
  if (forms::Control* c = window_.takeFocusRequest()) {
    if (ControlView* v = view(*c)) v->widget()->setFocus();
  }
}

void WindowView::makeControlViews() {
  const auto& all = window_.controls();
  for (; seen_ < all.size(); ++seen_) {
    std::unique_ptr<ControlView> v = makeControlView(fe_, *all[seen_], widget_.get());
    if (v) {
      if (strip_) v->widget()->stackUnder(strip_);
      controls_.push_back(std::move(v));
    }
  }
}

}  // namespace gp::qtview
