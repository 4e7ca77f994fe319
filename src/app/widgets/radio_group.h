#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace skalorin::app {

// A group box of exclusive choices with an item index, as the settings and choosers need it.
// clicked(index) is sent only for the user's clicks, never for setItemIndex; itemIndexChanged(index)
// for every change of the chosen item, the program's too.
class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit RadioGroup(const QString &name, QWidget *parent = nullptr);

  void setItems(const QStringList &items);
  QStringList items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  // -1 when no item is chosen.
  int itemIndex() const;
  // Out-of-range indexes are ignored (the choice stays as it was).
  bool setItemIndex(int index);
  // The text of the chosen item, empty when none is chosen.
  QString itemText() const;
  QString itemText(int index) const { return items_.value(index); }
  void setColumns(int columns);

signals:
  void clicked(int index);
  void itemIndexChanged(int index);

private:
  void rebuild();

  QStringList items_;
  QButtonGroup *buttons_;
  QGridLayout *layout_;
  int columns_ = 1;
};

} // namespace skalorin::app
