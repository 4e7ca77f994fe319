/*
 * Builds a grid of check boxes from a list of texts and turns their mouse events into signals that
 * carry an item's index or the state of Ctrl.
 */
#include "app/widgets/check_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMouseEvent>

namespace skalorin::app {

CheckGroup::CheckGroup(const QString &name, QWidget *parent)
    : QGroupBox(parent), layout_(new QGridLayout(this)) {
  setObjectName(name);
  layout_->setContentsMargins(8, 4, 8, 4);
  layout_->setVerticalSpacing(2);
}

void CheckGroup::setItems(const QStringList &items, int columns) {
  // Deleting a box also takes it out of the layout, so the grid is empty for the new items.
  qDeleteAll(boxes_);
  boxes_.clear();
  const int n = static_cast<int>(items.size());
  const int rows = (n + columns - 1) / std::max(1, columns);
  for (int i = 0; i < n; ++i) {
    auto *box = new QCheckBox(items[i], this);
    box->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
    box->installEventFilter(this);
    connect(box, &QCheckBox::clicked, this, [this, i] { emit itemClicked(i); });
    // Fills column by column: five items in two columns give three rows, so item 3 goes to row 0
    // of column 1.
    layout_->addWidget(box, i % rows, i / rows);
    boxes_ << box;
  }
}

bool CheckGroup::checked(int index) const {
  // value() gives null for an index out of range, which reads as unchecked.
  const QCheckBox *box = boxes_.value(index);
  return box && box->isChecked();
}

void CheckGroup::setChecked(int index, bool on) {
  if (QCheckBox *box = boxes_.value(index))
    box->setChecked(on);
}

void CheckGroup::mouseDoubleClickEvent(QMouseEvent *event) {
  emit doubleClicked(event->modifiers() & Qt::ControlModifier);
}

bool CheckGroup::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    emit doubleClicked(static_cast<QMouseEvent *>(event)->modifiers() & Qt::ControlModifier);
    // Consumed, so the second press does not toggle the box again; the first click has already
    // done so.
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

} // namespace skalorin::app
