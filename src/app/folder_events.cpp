/*
 * Handles file drops, clicks on the history boxes and the flight list's hint in one Qt event
 * filter. The constructor puts the filter on the main window, the list's viewport and the boxes;
 * eventFilter() then goes by event type and by the object that received it. Returning true ends
 * the event there, while false lets the widget handle it as usual.
 */
#include "app/folder_events.h"

#include "app/pages/scan_page.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolTip>
#include <QUrl>

namespace skalorin::app {

// The frame owns this object as its QObject parent. Its list, boxes and scan page must exist by
// now, since they are used here.
FolderEvents::FolderEvents(TForm1 &frame, std::function<void(const QString &)> explore)
    : QObject(&frame), f_(frame), explore_(std::move(explore)) {
  f_.installEventFilter(this);
  f_.lbFlights->viewport()->installEventFilter(this);
  for (HistoryCombo *combo : {f_.cbxLogDir, f_.cbxText, f_.tabScan->cbxScanDir, f_.cbxSearch})
    watchHistory(combo);
}

void FolderEvents::watchHistory(HistoryCombo *combo) {
  combo->installEventFilter(this);
  // The line edit covers most of an editable box and gets the mouse events itself, so it needs the
  // filter too.
  if (combo->lineEdit())
    combo->lineEdit()->installEventFilter(this);
}

bool FolderEvents::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::DragEnter: {
    auto *drag = static_cast<QDragEnterEvent *>(event);
    if (watched == &f_ && drag->mimeData()->hasUrls()) {
      // Without accepting the drag here, Qt would send no drop event.
      drag->acceptProposedAction();
      return true;
    }
    break;
  }
  case QEvent::Drop: {
    auto *drop = static_cast<QDropEvent *>(event);
    if (watched == &f_ && drop->mimeData()->hasUrls()) {
      drop->acceptProposedAction();
      QStringList paths;
      for (const QUrl &url : drop->mimeData()->urls())
        paths << url.toLocalFile();
      f_.FormDropFiles(paths);
      return true;
    }
    break;
  }
  case QEvent::MouseButtonDblClick:
    if (HistoryCombo *combo = comboOf(watched)) {
      // In the other two boxes a double click goes on to the widget.
      if (combo == f_.cbxLogDir || combo == f_.tabScan->cbxScanDir) {
        explore_(combo->text());
        return true;
      }
    }
    break;
  case QEvent::MouseButtonRelease: {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (HistoryCombo *combo = comboOf(watched)) {
      if (mouse->modifiers() & Qt::ControlModifier) {
        // Ctrl with a click empties the history but keeps the current text, which is read before
        // clear() and put back after it. The box's signals are blocked meanwhile, so its listeners
        // do not take this for a change.
        const QString text = combo->text();
        const QSignalBlocker block(combo);
        combo->clear();
        combo->setText(text);
      }
    }
    break;
  }
  case QEvent::ToolTip:
    // The list's hint, also where no flight is listed: the view would show nothing there.
    if (watched == f_.lbFlights->viewport()) {
      QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), f_.lbFlights->toolTip(),
                         f_.lbFlights);
      return true;
    }
    break;
  default:
    break;
  }
  return false;
}

// Finds the box for an event that reached either the box or its line edit; null for other objects.
HistoryCombo *FolderEvents::comboOf(QObject *watched) const {
  for (HistoryCombo *combo : {f_.cbxLogDir, f_.cbxText, f_.tabScan->cbxScanDir, f_.cbxSearch})
    if (watched == combo || watched == combo->lineEdit())
      return combo;
  return nullptr;
}

} // namespace skalorin::app
