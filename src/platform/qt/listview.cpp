// List boxes, file lists and combo boxes.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/controlview.h"
#include "platform/qt/convert.h"

namespace gp::qtview {

namespace {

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
      forms::selectItem(list_, row);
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
      forms::selectItem(combo_, index);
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
          forms::typeText(combo_, t.toStdString());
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

}  // namespace

std::unique_ptr<ControlView> makeListView(Impl& fe, forms::ListControl& list, QWidget* parent) {
  return std::make_unique<ListView>(fe, list, parent);
}

std::unique_ptr<ControlView> makeComboView(Impl& fe, forms::ComboBox& combo, QWidget* parent) {
  return std::make_unique<ComboView>(fe, combo, parent);
}

}  // namespace gp::qtview
