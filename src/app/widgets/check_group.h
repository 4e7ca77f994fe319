#pragma once

#include <QGroupBox>
#include <QStringList>

class QCheckBox;
class QGridLayout;

namespace skalorin::app {

// A group box of independent check items. itemClicked(index) is sent only for the user's clicks;
// doubleClicked(ctrl) for a double click on the box or one of its items.
class CheckGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit CheckGroup(const QString &name, QWidget *parent = nullptr);

  void setItems(const QStringList &items, int columns = 1);
  int count() const { return static_cast<int>(boxes_.size()); }
  bool checked(int index) const;
  void setChecked(int index, bool on);
  QCheckBox *item(int index) const { return boxes_.value(index); }

signals:
  void itemClicked(int index);
  void doubleClicked(bool ctrlHeld);

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QList<QCheckBox *> boxes_;
  QGridLayout *layout_;
};

} // namespace skalorin::app
