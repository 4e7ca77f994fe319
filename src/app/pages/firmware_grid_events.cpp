#include "app/pages/firmware_grid_events.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

namespace skalorin::app {

namespace {

// A table as its clipboard text: the header row and every row, cells separated by tabs.
QString TableText(const QAbstractItemModel *model) {
  QString text;
  if (!model)
    return text;
  for (int c = 0; c < model->columnCount(); ++c)
    text += (c > 0 ? QStringLiteral("\t") : QString()) + model->headerData(c, Qt::Horizontal).toString();
  text += QLatin1Char('\n');
  for (int r = 0; r < model->rowCount(); ++r) {
    for (int c = 0; c < model->columnCount(); ++c)
      text += (c > 0 ? QStringLiteral("\t") : QString()) + model->index(r, c).data().toString();
    text += QLatin1Char('\n');
  }
  return text;
}

} // namespace

// The filter goes with the table. While the table is taken down its viewport may still get events:
// they are told apart by the pointers kept here, nothing of the table is read for them.
FirmwareGridEvents::FirmwareGridEvents(QTableView *grid, std::function<void()> clearValues)
    : QObject(grid), grid_(grid), viewport_(grid->viewport()), clearValues_(std::move(clearValues)) {
  grid->installEventFilter(this);
  grid->viewport()->installEventFilter(this);
}

bool FirmwareGridEvents::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyRelease && watched == grid_) {
    const auto *key = static_cast<QKeyEvent *>(event);
    gridFirmwareKeyUp(key->key(), key->modifiers());
  } else if (event->type() == QEvent::MouseButtonRelease && watched == viewport_) {
    gridFirmwareMouseUp(static_cast<QMouseEvent *>(event)->modifiers());
  }
  return QObject::eventFilter(watched, event);
}

void FirmwareGridEvents::gridFirmwareKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_C && (modifiers & Qt::ControlModifier))
    QApplication::clipboard()->setText(TableText(grid_->model()));
}

void FirmwareGridEvents::gridFirmwareMouseUp(Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ControlModifier)
    clearValues_();
}

} // namespace skalorin::app
