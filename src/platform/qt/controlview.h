// One view per control: keeps a widget in line with its control and forwards the user's
// actions on it. Lines and frames have no view; their window draws them.
#pragma once

#include <QMouseEvent>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/frontendimpl.h"

namespace gp::qtview {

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

Looks looksOf(const forms::Control& c);

class ControlView {
 public:
  ControlView(Impl& fe, forms::Control& c) : fe_(fe), control_(c) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  forms::Control& control() const { return control_; }
  virtual QWidget* widget() const = 0;

  // Brings the widget in line with the model; true when something changed.
  bool sync();

 protected:
  virtual void applyLooks(const Looks& l);
  virtual void applyColours(Colour back, Colour fore);
  // Kind-specific properties; true when something changed.
  virtual bool syncOwn() { return false; }

  Impl& fe_;
  forms::Control& control_;

 private:
  std::optional<Looks> looks_;
};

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

// The view of each kind of control, with its widget made in `parent`.
std::unique_ptr<ControlView> makeButtonView(Impl& fe, forms::Button& b, QWidget* parent);
std::unique_ptr<ControlView> makeLabelView(Impl& fe, forms::Control& c, QWidget* parent);
std::unique_ptr<ControlView> makeTextView(Impl& fe, forms::TextBox& box, QWidget* parent);
std::unique_ptr<ControlView> makeListView(Impl& fe, forms::ListControl& list, QWidget* parent);
std::unique_ptr<ControlView> makeComboView(Impl& fe, forms::ComboBox& combo, QWidget* parent);
std::unique_ptr<ControlView> makePictureView(Impl& fe, forms::PictureBox& box,
                                             QWidget* parent);

// The view for `c`; null for a line or frame.
std::unique_ptr<ControlView> makeControlView(Impl& fe, forms::Control& c, QWidget* parent);

}  // namespace gp::qtview
