/*
 * Keeps an editable combo box's history apart from what the user is typing. A flag raised while
 * the base class handles a loss of focus or a Return key holds back picked() for an activation
 * that comes from it. setItems() swaps the list and then puts back the text with its cursor or
 * selection.
 */
#include "app/widgets/history_combo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace skalorin::app {

HistoryCombo::HistoryCombo(const QString &name, QWidget *parent, bool lowerCase) : QComboBox(parent) {
  setObjectName(name);
  setEditable(true);
  // Return adds no entry to the list; the history comes in through setItems().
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
        // setText() moves the cursor to the end, so its place is kept. It does not send
        // textEdited, so this handler does not call itself.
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
  // Or-ing in the old value keeps a flag that is already up; the rollback restores it on return.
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
  // The text and where the user is in it stay as they are: a new history while the user types
  // neither moves the cursor nor drops a selection.
  if (items == this->items())
    return;
  QLineEdit *edit = lineEdit();
  // All of this is read before clear(), which empties the editor too.
  const bool offered = completer() && completer()->popup() && completer()->popup()->isVisible();
  const QString keep = currentText();
  const int cursor = edit->cursorPosition();
  const int selectionStart = edit->selectionStart();
  const int selectionLength = edit->selectionLength();
  clear();
  addItems(items);
  setEditText(keep);
  // selectionStart() is -1 without a selection; then only the cursor is put back.
  if (selectionStart >= 0)
    edit->setSelection(selectionStart, selectionLength);
  else
    edit->setCursorPosition(cursor);
  if (offered) // the list offered below the box shows the new history
    completer()->complete();
}

} // namespace skalorin::app
