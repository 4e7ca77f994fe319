#pragma once

#include <QComboBox>

namespace skalorin::app {

// An editable combo box that keeps a history of entries. With lowerCase set, typed text becomes
// lower case as it is typed.
class HistoryCombo : public QComboBox {
public:
  explicit HistoryCombo(const QString &name, QWidget *parent = nullptr, bool lowerCase = false);
  QStringList items() const;
  void setItems(const QStringList &items);
  QString text() const { return currentText(); }
  void setText(const QString &text) { setEditText(text); }
};

} // namespace skalorin::app
