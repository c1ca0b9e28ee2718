#include "platform/qt/qtfrontend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace gp {

namespace {

using forms::Control;
using forms::Kind;

QColor toQColor(Colour c) {
  return QColor(static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255),
                static_cast<int>((c >> 16) & 255));
}

QRect toPixels(const forms::Rect& r) {
  return QRect(forms::pixels(r.left), forms::pixels(r.top), forms::pixels(r.width),
               forms::pixels(r.height));
}

QString toQString(const std::string& s) { return QString::fromStdString(s); }

// Line breaks as the widgets show them.
QString displayText(const std::string& s) {
  QString t = toQString(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

Qt::Alignment toQAlign(bool centred) { return centred ? Qt::AlignHCenter : Qt::AlignLeft; }

QImage toImage(const Framebuffer& fb) {
  QImage img(fb.width(), fb.height(), QImage::Format_RGB32);
  const auto& px = fb.pixels();
  for (int y = 0; y < fb.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const std::uint32_t* src = px.data() + static_cast<std::size_t>(y) * fb.width();
    for (int x = 0; x < fb.width(); ++x) {
      std::uint32_t p = src[x];
      line[x] = qRgb(static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255),
                     static_cast<int>((p >> 16) & 255));
    }
  }
  return img;
}

// The control's font, made smaller (by up to a quarter) where `text` would not fit `area`
// otherwise, so that captions sized for the old runtime's font stay readable whole.
QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text) {
  if (text.isEmpty()) return font;
  QFont f = font;
  int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  for (int px = size; px >= std::max(8, size * 3 / 4); --px) {
    f.setPixelSize(px);
    QRect need = QFontMetrics(f).boundingRect(area, flags, text);
    if (need.width() <= area.width() && need.height() <= area.height()) return f;
  }
  return f;  // the smallest tried: the most of the text shows
}

// A framebuffer as an image, converted again only when the framebuffer changed.
class ImageCache {
 public:
  const QImage& of(const Framebuffer& fb) {
    if (&fb != source_ || fb.revision() != revision_ || image_.width() != fb.width() ||
        image_.height() != fb.height()) {
      image_ = toImage(fb);
      source_ = &fb;
      revision_ = fb.revision();
    }
    return image_;
  }

 private:
  const Framebuffer* source_ = nullptr;
  std::uint64_t revision_ = 0;
  QImage image_;
};

// What every control shows alike.
struct Looks {
  QRect rect;
  bool visible = false, enabled = false;
  Colour back = -1, fore = -1;
  double points = 0;
  bool bold = false;
  bool centred = false;
  bool operator==(const Looks&) const = default;
};

Looks looksOf(const Control& c) {
  return Looks{toPixels(c.rect), c.visible, c.enabled, c.backColour, c.foreColour,
               c.fontPoints, c.fontBold, c.centred};
}

// Click on a label or picture box: press and release inside it with the left button.
template <class Base>
class Clickable : public Base {
 public:
  using Base::Base;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    bool click = pressed_ && e->button() == Qt::LeftButton &&
                 this->rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && onClick) onClick();
  }

 private:
  bool pressed_ = false;
};

// A command button as the forms runtime drew one: a raised face in its colour, a picture
// centred on it, a caption centred and wrapped to the button's width.
class ButtonWidget : public QAbstractButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QAbstractButton(parent) {}
  QColor face, ink;
  QString caption;
  const Framebuffer* picture = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, face.isValid() ? face : palette().color(QPalette::Button));
    const bool down = isDown();
    const QColor light(255, 255, 255), shade(128, 128, 128), dark(64, 64, 64);
    auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
      p.setPen(topLeft);
      p.drawLine(b.topLeft(), b.topRight());
      p.drawLine(b.topLeft(), b.bottomLeft());
      p.setPen(bottomRight);
      p.drawLine(b.bottomLeft(), b.bottomRight());
      p.drawLine(b.topRight(), b.bottomRight());
    };
    if (down) {
      bevel(r, dark, light);
      bevel(r.adjusted(1, 1, -1, -1), shade, face.isValid() ? face : light);
    } else {
      bevel(r, light, dark);
      bevel(r.adjusted(1, 1, -1, -1), face.isValid() ? face.lighter(110) : light, shade);
    }
    QRect content = r.adjusted(2, 2, -2, -2);
    if (down) content.translate(1, 1);
    p.setClipRect(content);
    // Small buttons give their caption the whole face inside the outer bevel.
    QRect textArea = content.height() < 14 ? content.adjusted(-1, -1, 1, 1) : content;
    if (picture && picture->width() > 0 && picture->height() > 0) {
      QRect area = content;
      if (!caption.isEmpty()) area.setBottom(area.bottom() - fontMetrics().height());
      QSize size(picture->width(), picture->height());
      if (size.width() > area.width() || size.height() > area.height()) {
        size.scale(area.size(), Qt::KeepAspectRatio);
      }
      QRect target(QPoint(0, 0), size);
      target.moveCenter(area.center());
      p.drawImage(target, image_.of(*picture));
      if (!caption.isEmpty()) textArea.setTop(area.bottom() + 1);
    }
    if (!caption.isEmpty()) {
      const int flags = Qt::AlignCenter | Qt::TextWordWrap;
      p.setClipRect(textArea);
      p.setFont(fittedFont(font(), textArea, flags, caption));
      p.setPen(isEnabled() ? (ink.isValid() ? ink : QColor(0, 0, 0)) : shade);
      p.drawText(textArea, flags, caption);
    }
    if (hasFocus()) {
      p.setPen(QPen(dark, 1, Qt::DotLine));
      p.drawRect(content.adjusted(1, 1, -2, -2));
    }
  }

 private:
  ImageCache image_;
};

// A label: its caption wrapped to its width, on its colour or on the window.
class LabelWidget : public Clickable<QWidget> {
 public:
  explicit LabelWidget(QWidget* parent) : Clickable<QWidget>(parent) {}
  QColor back, ink;
  QString caption;
  Qt::Alignment align = Qt::AlignLeft;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back.isValid()) p.fillRect(rect(), back);
    p.setPen(isEnabled() ? (ink.isValid() ? ink : palette().color(QPalette::WindowText))
                         : QColor(128, 128, 128));
    const int flags = static_cast<int>(align) | Qt::AlignTop | Qt::TextWordWrap;
    p.setFont(fittedFont(font(), rect(), flags, caption));
    p.drawText(rect(), flags, caption);
  }
};

// A picture box: its framebuffer at one pixel per pixel from the top left corner.
class PictureWidget : public Clickable<QWidget> {
 public:
  PictureWidget(QWidget* parent, const forms::PictureBox& box)
      : Clickable<QWidget>(parent), box_(box) {}
  QColor back;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), back.isValid() ? back : palette().color(QPalette::Window));
    p.drawImage(0, 0, image_.of(box_.image));
  }

 private:
  const forms::PictureBox& box_;
  ImageCache image_;
};

// A list whose pick (a click on an item, or a keyboard move) is reported once.
class ListWidget : public QListWidget {
 public:
  explicit ListWidget(QWidget* parent) : QListWidget(parent) {}
  std::function<void(int)> onSelect;  // the selection moved to a row
  std::function<void()> onPick;       // the user picked the current row
  bool syncing = false;

  void rowChanged(int row) {
    if (syncing) return;
    if (onSelect) onSelect(row);
    if (pressing_) {
      changedWhilePressed_ = true;
    } else if (row >= 0 && onPick) {
      onPick();
    }
  }

 protected:
  // Keyboard focus alone picks nothing: the view's own move to the first row when it gets the
  // focus without a current row is taken back.
  void focusInEvent(QFocusEvent* e) override {
    const bool wasSyncing = syncing;
    const bool hadRow = currentRow() >= 0;
    syncing = true;
    QListWidget::focusInEvent(e);
    if (!hadRow && currentRow() >= 0) setCurrentRow(-1);
    syncing = wasSyncing;
  }
  void mousePressEvent(QMouseEvent* e) override {
    pressing_ = true;
    changedWhilePressed_ = false;
    QListWidget::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    bool wasPressing = pressing_;
    pressing_ = false;
    if (!wasPressing || e->button() != Qt::LeftButton) return;
    QListWidgetItem* at = itemAt(e->position().toPoint());
    if ((changedWhilePressed_ || (at && at == currentItem())) && currentRow() >= 0 && onPick) {
      onPick();
    }
  }

 private:
  bool pressing_ = false;
  bool changedWhilePressed_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

class QtWindowView;

struct QtFrontEnd::Impl {
  Impl(QtFrontEnd& o, Program& p) : owner(o), program(p), main(&p.mainWindow()) {}

  QtFrontEnd& owner;
  Program& program;
  forms::Window* main;
  std::vector<std::unique_ptr<QtWindowView>> windows;
  std::vector<std::string> reports;
  bool quitting = false;

  QtWindowView& view(const forms::Window& w);
  void makeViews();
  void showReports();

  void userClick(Control& c) {
    if (!quitting) owner.act([&c] { forms::runClick(c); });
  }
  void userClose(forms::Window& w) {
    if (!quitting) owner.act([&w] { w.closeByFrame(); });
  }
};

namespace {

using Impl = QtFrontEnd::Impl;

class ControlView {
 public:
  ControlView(Impl& fe, Control& c) : fe_(fe), control_(c) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() const { return control_; }
  virtual QWidget* widget() const = 0;

  // Brings the widget in line with the model; true when something changed.
  bool sync() {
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

 protected:
  virtual void applyLooks(const Looks& l) {
    QWidget* w = widget();
    w->setGeometry(l.rect);
    w->setEnabled(l.enabled);
    QFont f = w->parentWidget()->font();
    if (l.points > 0) f.setPixelSize(static_cast<int>(std::lround(l.points * 96.0 / 72.0)));
    f.setBold(l.bold);
    w->setFont(f);
    applyColours(l.back, l.fore);
    w->setVisible(l.visible);
  }
  virtual void applyColours(Colour back, Colour fore) {
    QWidget* w = widget();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, back >= 0 ? toQColor(back) : QColor(255, 255, 255));
    pal.setColor(QPalette::Text, fore >= 0 ? toQColor(fore) : QColor(0, 0, 0));
    w->setPalette(pal);
  }
  // Kind-specific properties; true when something changed.
  virtual bool syncOwn() { return false; }

  Impl& fe_;
  Control& control_;

 private:
  std::optional<Looks> looks_;
};

class ButtonView : public ControlView {
 public:
  ButtonView(Impl& fe, forms::Button& b, QWidget* parent)
      : ControlView(fe, b), button_(b), w_(new ButtonWidget(parent)) {
    QObject::connect(w_, &QAbstractButton::clicked, w_, [this] { fe_.userClick(control_); });
  }
  QWidget* widget() const override { return w_; }

 protected:
  void applyColours(Colour back, Colour fore) override {
    w_->face = back >= 0 ? toQColor(back) : QColor();
    w_->ink = fore >= 0 ? toQColor(fore) : QColor();
  }
  bool syncOwn() override {
    bool changed = false;
    if (button_.text != text_) {
      text_ = button_.text;
      w_->caption = displayText(text_);
      w_->setAccessibleName(w_->caption);
      changed = true;
    }
    const Framebuffer* pic = button_.picture.get();
    std::uint64_t rev = pic ? pic->revision() : 0;
    if (pic != picture_ || rev != pictureRevision_) {
      picture_ = pic;
      pictureRevision_ = rev;
      pictureHold_ = button_.picture;  // kept alive while shown
      w_->picture = pic;
      changed = true;
    }
    return changed;
  }

 private:
  forms::Button& button_;
  ButtonWidget* w_;
  std::string text_;
  const Framebuffer* picture_ = nullptr;
  std::uint64_t pictureRevision_ = 0;
  std::shared_ptr<const Framebuffer> pictureHold_;
};

class LabelView : public ControlView {
 public:
  LabelView(Impl& fe, Control& c, QWidget* parent)
      : ControlView(fe, c), w_(new LabelWidget(parent)) {
    w_->onClick = [this] { fe_.userClick(control_); };
  }
  QWidget* widget() const override { return w_; }

 protected:
  void applyLooks(const Looks& l) override {
    w_->align = toQAlign(l.centred);
    ControlView::applyLooks(l);
  }
  void applyColours(Colour back, Colour fore) override {
    w_->back = back >= 0 ? toQColor(back) : QColor();
    w_->ink = fore >= 0 ? toQColor(fore) : QColor();
  }
  bool syncOwn() override {
    if (control_.text == text_) return false;
    text_ = control_.text;
    w_->caption = displayText(text_);
    return true;
  }

 private:
  LabelWidget* w_;
  std::string text_;
};

// A text box: one line, or several wrapped to its width. Typed text goes into the model at once.
class TextView : public ControlView {
 public:
  TextView(Impl& fe, forms::TextBox& box, QWidget* parent)
      : ControlView(fe, box), box_(box), parent_(parent) {
    build();
  }
  QWidget* widget() const override {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
  }

 protected:
  void applyLooks(const Looks& l) override {
    if (line_) line_->setAlignment(toQAlign(l.centred) | Qt::AlignVCenter);
    ControlView::applyLooks(l);
  }
  bool syncOwn() override {
    bool changed = false;
    if (box_.multiLine != (multi_ != nullptr)) {
      QWidget* old = widget();
      line_ = nullptr;
      multi_ = nullptr;
      build();
      widget()->stackUnder(old);
      widget()->setGeometry(old->geometry());
      widget()->setFont(old->font());
      widget()->setPalette(old->palette());
      widget()->setEnabled(old->isEnabled());
      widget()->setVisible(old->isVisibleTo(parent_));
      delete old;
      text_.reset();
      readOnly_.reset();
      changed = true;
    }
    if (box_.readOnly != readOnly_) {
      readOnly_ = box_.readOnly;
      if (line_) line_->setReadOnly(box_.readOnly);
      if (multi_) multi_->setReadOnly(box_.readOnly);
      changed = true;
    }
    if (box_.text != text_) {
      text_ = box_.text;
      syncing_ = true;
      if (line_) {
        line_->setText(displayText(box_.text));
        line_->setCursorPosition(0);
      }
      if (multi_) multi_->setPlainText(displayText(box_.text));
      syncing_ = false;
      changed = true;
    }
    return changed;
  }

 private:
  void build() {
    if (box_.multiLine) {
      multi_ = new QPlainTextEdit(parent_);
      multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      multi_->setFrameShape(QFrame::Box);
      QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
        if (syncing_) return;
        box_.text = multi_->toPlainText().toStdString();
        text_ = box_.text;
      });
    } else {
      line_ = new QLineEdit(parent_);
      QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& t) {
        if (syncing_) return;
        box_.text = t.toStdString();
        text_ = box_.text;
      });
    }
  }

  forms::TextBox& box_;
  QWidget* parent_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  std::optional<std::string> text_;
  std::optional<bool> readOnly_;
  bool syncing_ = false;
};

// List boxes and file lists: items and selection mirrored both ways; a pick runs the handler.
class ListView : public ControlView {
 public:
  ListView(Impl& fe, forms::ListControl& list, QWidget* parent)
      : ControlView(fe, list), list_(list), w_(new ListWidget(parent)) {
    w_->setSelectionMode(QAbstractItemView::SingleSelection);
    w_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w_->setUniformItemSizes(true);
    w_->setFrameShape(QFrame::Box);
    w_->onSelect = [this](int row) {
      list_.listIndex = row;
      index_ = row;
    };
    w_->onPick = [this] { fe_.userClick(control_); };
    QObject::connect(w_, &QListWidget::currentRowChanged, w_,
                     [this](int row) { w_->rowChanged(row); });
  }
  QWidget* widget() const override { return w_; }

 protected:
  bool syncOwn() override {
    bool changed = false;
    w_->syncing = true;
    if (list_.items != items_) {
      items_ = list_.items;
      w_->clear();
      for (const std::string& item : items_) w_->addItem(toQString(item));
      index_ = -2;
      changed = true;
    }
    if (list_.listIndex != index_) {
      index_ = list_.listIndex;
      int row = index_ >= 0 && index_ < w_->count() ? index_ : -1;
      w_->setCurrentRow(row);
      if (row < 0) w_->clearSelection();
      changed = true;
    }
    w_->syncing = false;
    return changed;
  }

 private:
  forms::ListControl& list_;
  ListWidget* w_;
  std::vector<std::string> items_;
  int index_ = -2;
};

// Combo boxes: a pick sets the text and runs the handler; typing changes only the text.
class ComboView : public ControlView {
 public:
  ComboView(Impl& fe, forms::ComboBox& combo, QWidget* parent)
      : ControlView(fe, combo), combo_(combo), w_(new QComboBox(parent)) {
    w_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w_, &QComboBox::activated, w_, [this](int index) {
      if (syncing_ || index < 0 || index >= static_cast<int>(combo_.items.size())) return;
      combo_.listIndex = index;
      combo_.text = combo_.items[static_cast<std::size_t>(index)];
      index_ = index;
      text_ = combo_.text;
      fe_.userClick(control_);
    });
  }
  QWidget* widget() const override { return w_; }

 protected:
  bool syncOwn() override {
    bool changed = false;
    syncing_ = true;
    if (combo_.editable != editable_) {
      editable_ = combo_.editable;
      w_->setEditable(combo_.editable);
      // The box shows what was typed and nothing more: no completion of its own.
      if (combo_.editable) w_->setCompleter(nullptr);
      if (QLineEdit* edit = w_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& t) {
          if (syncing_) return;
          combo_.text = t.toStdString();
          text_ = combo_.text;
        });
      }
      text_.reset();
      changed = true;
    }
    if (combo_.items != items_) {
      items_ = combo_.items;
      w_->clear();
      for (const std::string& item : items_) w_->addItem(toQString(item));
      index_ = -2;
      text_.reset();
      changed = true;
    }
    if (combo_.listIndex != index_) {
      index_ = combo_.listIndex;
      w_->setCurrentIndex(index_ >= 0 && index_ < w_->count() ? index_ : -1);
      text_.reset();
      changed = true;
    }
    if (combo_.editable && combo_.text != text_) {
      text_ = combo_.text;
      w_->setEditText(toQString(combo_.text));
      changed = true;
    }
    syncing_ = false;
    return changed;
  }

 private:
  forms::ComboBox& combo_;
  QComboBox* w_;
  std::optional<bool> editable_;
  std::vector<std::string> items_;
  int index_ = -2;
  std::optional<std::string> text_;
  bool syncing_ = false;
};

class PictureView : public ControlView {
 public:
  PictureView(Impl& fe, forms::PictureBox& box, QWidget* parent)
      : ControlView(fe, box), box_(box), w_(new PictureWidget(parent, box)) {
    w_->onClick = [this] { fe_.userClick(control_); };
  }
  QWidget* widget() const override { return w_; }

 protected:
  void applyColours(Colour back, Colour) override {
    w_->back = back >= 0 ? toQColor(back) : QColor();
  }
  bool syncOwn() override {
    if (box_.image.revision() == revision_ && box_.image.width() == width_ &&
        box_.image.height() == height_) {
      return false;
    }
    revision_ = box_.image.revision();
    width_ = box_.image.width();
    height_ = box_.image.height();
    return true;
  }

 private:
  forms::PictureBox& box_;
  PictureWidget* w_;
  std::uint64_t revision_ = 0;
  int width_ = -1, height_ = -1;
};

// Lines and frames have no widget: the window draws them under its controls.
struct ShapeLooks {
  bool visible = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
  Colour border = 0, fill = -1;
  bool operator==(const ShapeLooks&) const = default;
};

ShapeLooks shapeLooksOf(const Control& c) {
  ShapeLooks s;
  s.visible = c.visible;
  s.border = c.foreColour;
  if (c.kind() == Kind::Line) {
    const auto& l = static_cast<const forms::LineShape&>(c);
    s.x1 = l.x1;
    s.y1 = l.y1;
    s.x2 = l.x2;
    s.y2 = l.y2;
    s.width = l.widthPx;
  } else {
    const auto& f = static_cast<const forms::FrameShape&>(c);
    s.x1 = f.rect.left;
    s.y1 = f.rect.top;
    s.x2 = f.rect.width;
    s.y2 = f.rect.height;
    s.width = f.widthPx;
    s.fill = f.fill;
  }
  return s;
}

void drawShape(QPainter& p, const Control& c) {
  ShapeLooks s = shapeLooksOf(c);
  if (!s.visible) return;
  QColor ink = toQColor(s.border < 0 ? 0 : s.border);
  int width = std::max(1, s.width);
  if (c.kind() == Kind::Line) {
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPoint(forms::pixels(s.x1), forms::pixels(s.y1)),
               QPoint(forms::pixels(s.x2), forms::pixels(s.y2)));
    return;
  }
  QRect r = toPixels(static_cast<const forms::FrameShape&>(c).rect);
  if (s.fill >= 0) p.fillRect(r, toQColor(s.fill));
  // The outline lies inside the frame's rectangle.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRect(QRect(r.left(), r.top(), r.width(), width));
  p.drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
  p.drawRect(QRect(r.left(), r.top(), width, r.height()));
  p.drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
  p.setBrush(Qt::NoBrush);
}

class WindowWidget : public QWidget {
 public:
  WindowWidget(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (const Control* c : window_.controls()) {
      if (c->kind() == Kind::Line || c->kind() == Kind::Frame) drawShape(p, *c);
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

// The strip in the main window that shows reported failures until the user dismisses them.
class ReportStrip : public QFrame {
 public:
  explicit ReportStrip(QWidget* parent, std::function<void()> dismiss) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 244, 200));
    pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    setPalette(pal);
    setFrameShape(QFrame::Box);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    layout->addWidget(text_, 1);
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("Dismiss"));
    close->setAccessibleName(QStringLiteral("Dismiss"));
    layout->addWidget(close, 0, Qt::AlignTop);
    QObject::connect(close, &QToolButton::clicked, this, std::move(dismiss));
    hide();
  }

  // Shows the newest reports along the bottom of `area` (in the window), over what lies there.
  void showReports(const std::vector<std::string>& reports, const QRect& area) {
    if (reports.empty()) {
      hide();
      return;
    }
    constexpr std::size_t kShown = 3;
    QStringList lines;
    std::size_t first = reports.size() > kShown ? reports.size() - kShown : 0;
    if (first > 0) lines << QStringLiteral("(%1 earlier)").arg(first);
    for (std::size_t i = first; i < reports.size(); ++i) {
      lines << QStringLiteral("error: ") + toQString(reports[i]);
    }
    text_->setText(lines.join(QLatin1Char('\n')));
    int height = text_->fontMetrics().lineSpacing() * static_cast<int>(lines.size()) + 10;
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    raise();
    QFrame::show();
  }

 private:
  QLabel* text_;
};

}  // namespace

class QtWindowView {
 public:
  QtWindowView(Impl& fe, forms::Window& window) : fe_(fe), window_(window) {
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
  ~QtWindowView() {
    // The widgets go first, silenced: nothing they emit while destroyed reaches the model.
    for (QWidget* child : widget_->findChildren<QWidget*>()) child->blockSignals(true);
    widget_.reset();
  }
  QtWindowView(const QtWindowView&) = delete;
  QtWindowView& operator=(const QtWindowView&) = delete;

  forms::Window& window() const { return window_; }
  QWidget* widget() const { return widget_.get(); }
  ReportStrip* strip() const { return strip_; }

  ControlView* view(const Control& c) {
    makeControlViews();
    for (auto& v : controls_) {
      if (&v->control() == &c) return v.get();
    }
    return nullptr;
  }

  // Everything but the window's own visibility.
  void syncContents() {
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
    for (const Control* c : window_.controls()) {
      if (c->kind() == Kind::Line || c->kind() == Kind::Frame) shapes.push_back(shapeLooksOf(*c));
    }
    if (shapes != shapes_) {
      shapes_ = std::move(shapes);
      widget_->update();
    }
    if (strip_) strip_->showReports(fe_.reports, reportArea());
  }

  // Where reports show: the bottom of the largest picture box (the drawing area), so that no
  // button is covered; the whole window when it has none.
  QRect reportArea() const {
    const QRect whole(QPoint(0, 0), widget_->size());
    QRect area = whole;
    int largest = 0;
    for (const Control* c : window_.controls()) {
      if (c->kind() != Kind::PictureBox || !c->visible) continue;
      QRect r = toPixels(c->rect).intersected(whole);
      if (r.width() * r.height() > largest) {
        largest = r.width() * r.height();
        area = r;
      }
    }
    return area;
  }

  void sync() {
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
    if (Control* c = window_.takeFocusRequest()) {
      if (ControlView* v = view(*c)) v->widget()->setFocus();
    }
  }

 private:
  void makeControlViews() {
    const auto& all = window_.controls();
    for (; seen_ < all.size(); ++seen_) {
      Control* c = all[seen_];
      QWidget* parent = widget_.get();
      std::unique_ptr<ControlView> v;
      switch (c->kind()) {
        case Kind::Button:
          v = std::make_unique<ButtonView>(fe_, static_cast<forms::Button&>(*c), parent);
          break;
        case Kind::Label:
          v = std::make_unique<LabelView>(fe_, *c, parent);
          break;
        case Kind::TextBox:
          v = std::make_unique<TextView>(fe_, static_cast<forms::TextBox&>(*c), parent);
          break;
        case Kind::ListBox:
        case Kind::FileList:
          v = std::make_unique<ListView>(fe_, static_cast<forms::ListControl&>(*c), parent);
          break;
        case Kind::ComboBox:
          v = std::make_unique<ComboView>(fe_, static_cast<forms::ComboBox&>(*c), parent);
          break;
        case Kind::PictureBox:
          v = std::make_unique<PictureView>(fe_, static_cast<forms::PictureBox&>(*c), parent);
          break;
        case Kind::Line:
        case Kind::Frame:
          break;
      }
      if (v) {
        if (strip_) v->widget()->stackUnder(strip_);
        controls_.push_back(std::move(v));
      }
    }
  }

  Impl& fe_;
  forms::Window& window_;
  std::vector<std::unique_ptr<ControlView>> controls_;
  std::unique_ptr<WindowWidget> widget_;
  std::uint64_t shownCount_ = 0;
  ReportStrip* strip_ = nullptr;
  std::size_t seen_ = 0;
  std::string caption_;
  QRect client_;
  Colour back_ = -2;
  std::vector<ShapeLooks> shapes_;
};

void QtFrontEnd::Impl::makeViews() {
  const auto& all = program.windows();
  for (std::size_t i = windows.size(); i < all.size(); ++i) {
    windows.push_back(std::make_unique<QtWindowView>(*this, *all[i]));
  }
}

QtWindowView& QtFrontEnd::Impl::view(const forms::Window& w) {
  makeViews();
  for (auto& v : windows) {
    if (&v->window() == &w) return *v;
  }
  // Every window of the program is in its list; a window of another program is a misuse.
  throw std::logic_error("window " + w.name() + " does not belong to this program");
}

void QtFrontEnd::Impl::showReports() {
  for (auto& v : windows) {
    if (v->strip()) v->strip()->showReports(reports, v->reportArea());
  }
}

// ---------------------------------------------------------------------------------------------

QtFrontEnd::QtFrontEnd(Program& program) : impl_(std::make_unique<Impl>(*this, program)) {
  program.frontEnd = this;
  program.report.setSink([this](const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    impl_->reports.push_back(message);
    impl_->showReports();
  });
}

QtFrontEnd::~QtFrontEnd() {
  impl_->quitting = true;
  if (impl_->program.frontEnd == this) impl_->program.frontEnd = nullptr;
  impl_->program.report.setSink(nullptr);
  impl_->windows.clear();
}

void QtFrontEnd::start() {
  act([this] { impl_->program.start(); });
}

void QtFrontEnd::act(const std::function<void()>& handler) {
  forms::runHandler(impl_->program, handler);
  if (!impl_->quitting) sync();
}

void QtFrontEnd::sync() {
  impl_->makeViews();
  for (auto& v : impl_->windows) v->sync();
}

void QtFrontEnd::refresh(forms::Window& window) {
  if (impl_->quitting) return;
  QtWindowView& v = impl_->view(window);
  v.syncContents();
  if (v.widget()->isVisible()) v.widget()->repaint();
}

void QtFrontEnd::flush(forms::Control& control) {
  if (impl_->quitting) return;
  QtWindowView& wv = impl_->view(control.window());
  ControlView* cv = wv.view(control);
  if (!cv) {
    // A line or frame: the window draws it.
    wv.syncContents();
    if (wv.widget()->isVisible()) wv.widget()->repaint();
    return;
  }
  cv->sync();
  if (cv->widget()->isVisible()) cv->widget()->repaint();
}

void QtFrontEnd::quit() {
  if (impl_->quitting) return;
  impl_->quitting = true;
  for (auto& v : impl_->windows) v->widget()->hide();
  QCoreApplication::exit(0);
}

forms::Rect QtFrontEnd::screenArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return FrontEnd::screenArea();
  const QRect r = screen->availableGeometry();
  constexpr int t = forms::kTwipsPerPixel;
  return {r.left() * t, r.top() * t, r.width() * t, r.height() * t};
}

QWidget* QtFrontEnd::widget(const forms::Window& window) const {
  for (auto& v : impl_->windows) {
    if (&v->window() == &window) return v->widget();
  }
  return nullptr;
}

QWidget* QtFrontEnd::widget(const forms::Control& control) const {
  for (auto& v : impl_->windows) {
    if (&v->window() == &control.window()) {
      ControlView* cv = v->view(control);
      return cv ? cv->widget() : nullptr;
    }
  }
  return nullptr;
}

const std::vector<std::string>& QtFrontEnd::shownReports() const { return impl_->reports; }

void QtFrontEnd::dismissReports() {
  impl_->reports.clear();
  impl_->showReports();
}

}  // namespace gp
