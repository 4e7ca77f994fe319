#pragma once

#include <QComboBox>

namespace skalorin::app {

// An editable combo box that keeps a history of entries. With lowerCase set, typed text becomes
// lower case as it is typed.
class HistoryCombo : public QComboBox {
  Q_OBJECT
public:
  explicit HistoryCombo(const QString &name, QWidget *parent = nullptr, bool lowerCase = false);
  QStringList items() const;
  void setItems(const QStringList &items);
  QString text() const { return currentText(); }
  void setText(const QString &text);
  // Whether a text that the program puts in (or an entry picked from the list) is shown from its
  // start: a long name then shows its beginning, not its end.
  void setShowsStart(bool showsStart) { showsStart_ = showsStart; }

signals:
  // The user picked an entry of the list (in the pop-up or with the arrow keys). Unlike
  // activated(), never sent when the editor is left or Return is pressed: the combo box then
  // "activates" an entry that merely equals the text.
  void picked(int index);

protected:
  void focusOutEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void showStart();
  bool editingFinishes_ = false;
  bool showsStart_ = false;
};

} // namespace skalorin::app
