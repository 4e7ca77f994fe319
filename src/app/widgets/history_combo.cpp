#include "app/widgets/history_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace skalorin::app {

HistoryCombo::HistoryCombo(const QString &name, QWidget *parent, bool lowerCase) : QComboBox(parent) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(8);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (!editingFinishes_)
      emit picked(index);
  });
  connect(this, &QComboBox::currentIndexChanged, this, [this] { showStart(); });
  if (lowerCase) {
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &typed) {
      const QString lower = typed.toLower();
      if (lower != typed) {
        const int pos = lineEdit()->cursorPosition();
        lineEdit()->setText(lower);
        lineEdit()->setCursorPosition(pos);
      }
    });
  }
}

void HistoryCombo::setText(const QString &text) {
  setEditText(text);
  showStart();
}

void HistoryCombo::showStart() {
  if (showsStart_)
    lineEdit()->home(false);
}

void HistoryCombo::focusOutEvent(QFocusEvent *event) {
  const QScopedValueRollback finishing(editingFinishes_, true);
  QComboBox::focusOutEvent(event);
}

void HistoryCombo::keyPressEvent(QKeyEvent *event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QScopedValueRollback finishing(editingFinishes_, editingFinishes_ || enter);
  QComboBox::keyPressEvent(event);
}

QStringList HistoryCombo::items() const {
  QStringList list;
  for (int i = 0; i < count(); ++i)
    list << itemText(i);
  return list;
}

void HistoryCombo::setItems(const QStringList &items) {
  const QString keep = currentText();
  clear();
  addItems(items);
  setText(keep);
}

} // namespace skalorin::app
