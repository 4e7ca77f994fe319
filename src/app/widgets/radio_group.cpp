/*
 * Shows a list of texts as radio buttons whose ids in the button group are their indexes in the
 * list, so the checked id is the chosen item. A new list or column count builds the buttons anew
 * and then sets the earlier choice again by its index.
 */
#include "app/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace skalorin::app {

RadioGroup::RadioGroup(const QString &name, QWidget *parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  setObjectName(name);
  layout_->setContentsMargins(8, 4, 8, 4);
  layout_->setVerticalSpacing(2);
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
  // A switch unchecks one button and checks another: the change is told once, for the new one; a
  // choice taken back (setItemIndex(-1)) is told as -1.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked || buttons_->checkedId() == -1)
      emit itemIndexChanged(checked ? id : -1);
  });
}

void RadioGroup::setItems(const QStringList &items) {
  const int keep = itemIndex();
  items_ = items;
  rebuild();
  // An index past the end of a shorter list is refused, which leaves nothing chosen.
  setItemIndex(keep);
}

void RadioGroup::setColumns(int columns) {
  const int keep = itemIndex();
  // At least 1, because rebuild() divides by it.
  columns_ = std::max(1, columns);
  rebuild();
  setItemIndex(keep);
}

void RadioGroup::rebuild() {
  for (QAbstractButton *b : buttons_->buttons()) {
    buttons_->removeButton(b);
    delete b;
  }
  // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, so item 3 goes to
  // row 0 of column 1.
  const int rows = (count() + columns_ - 1) / columns_;
  for (int i = 0; i < count(); ++i) {
    auto *b = new QRadioButton(items_[i], this);
    b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
    buttons_->addButton(b, i);
    layout_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

int RadioGroup::itemIndex() const {
  return buttons_->checkedId();
}

bool RadioGroup::setItemIndex(int index) {
  if (index < -1 || index >= count())
    return false;
  if (index == -1) {
    if (QAbstractButton *b = buttons_->checkedButton()) {
      // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
      // that moment.
      buttons_->setExclusive(false);
      b->setChecked(false);
      buttons_->setExclusive(true);
    }
    return true;
  }
  buttons_->button(index)->setChecked(true);
  return true;
}

QString RadioGroup::itemText() const {
  return items_.value(itemIndex());
}

} // namespace skalorin::app
