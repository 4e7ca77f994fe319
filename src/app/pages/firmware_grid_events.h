#pragma once

#include <QObject>

#include <functional>

class QTableView;

namespace skalorin::app {

// The keys and clicks of the firmware table on the common settings page: Ctrl+C copies the table,
// a Ctrl+click clears its values (the labels stay).
class FirmwareGridEvents : public QObject {
  Q_OBJECT
public:
  // clearValues empties the table's value column.
  FirmwareGridEvents(QTableView *grid, std::function<void()> clearValues);

  void gridFirmwareKeyUp(int key, Qt::KeyboardModifiers modifiers);
  void gridFirmwareMouseUp(Qt::KeyboardModifiers modifiers);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QTableView *grid_;
  QObject *viewport_;
  std::function<void()> clearValues_;
};

} // namespace skalorin::app
