/*
 * Runs the maintenance commands on the open folder's logs: each slot collects what it needs, hands
 * the file work to the maintenance functions and shows the outcome in the frame. Combining,
 * cleaning and deleting lines go through RunOffWindow with a Reporter, while deleting a flight and
 * archiving are called directly and get the frame itself. A cancelled dialog or a refused
 * confirmation ends a command before any file work. When a flight was added or removed, SelDirAct
 * reopens the folder, so a status message that has to last is written after that call.
 */
#include "app/pages/log_maintenance.h"

#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/desktop.h"
#include "app/off_window.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"
#include "flightlog/dialog_folder.h"
#include "flightlog/log_files.h"
#include "maintenance/archive.h"
#include "maintenance/clean.h"
#include "maintenance/combine.h"
#include "maintenance/delete_flight.h"
#include "maintenance/maintenance_strings.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace skalorin::app {

namespace {

const QString kCsvFilter = QStringLiteral("CSV (*.csv);;* (*)");

// The flight the delete command acts on: the current row while it is selected, else the one selected
// row. A current row the user deselected (Ctrl+click) is no choice, and with several rows selected the
// command cannot tell which one is meant.
const QListWidgetItem *FlightToDelete(const QListWidget *flights) {
  const QListWidgetItem *current = flights->currentItem();
  if (current && current->isSelected())
    return current;
  // With rows 2 and 5 selected this gives null and nothing is deleted; with row 5 alone it gives
  // row 5, even if the current row is another one.
  const QList<QListWidgetItem *> selected = flights->selectedItems();
  return selected.size() == 1 ? selected.constFirst() : nullptr;
}

} // namespace

// The frame is the QObject parent and so deletes this object. Its pages, menus and buttons must
// exist by now, because the connections dereference them. The archive button and its menu item
// share one slot.
LogMaintenance::LogMaintenance(TForm1 &frame, Desktop &desktop)
    : QObject(&frame), frame_(frame), desktop_(desktop) {
  connect(frame.tabData->btnCombineLogs, &QPushButton::clicked, this, &LogMaintenance::btnCombineLogsClick);
  connect(frame.tabData->btnDeleteLn, &QPushButton::clicked, this, &LogMaintenance::btnDeleteLnClick);
  connect(frame.mnCleanCSV, &QAction::triggered, this, &LogMaintenance::mnCleanCSVClick);
  connect(frame.mnFlDel, &QAction::triggered, this, &LogMaintenance::mnFlDelClick);
  connect(frame.btnArchive, &QPushButton::clicked, this, &LogMaintenance::btnArchiveClick);
  connect(frame.mnArchive, &QAction::triggered, this, &LogMaintenance::btnArchiveClick);
}

void LogMaintenance::btnCombineLogsClick() {
  CombineLogs();
}

void LogMaintenance::CombineLogs() {
  const QListWidget *flights = frame_.lbFlights;
  QStringList keys; // in the order of the list
  for (int i = 0; i < flights->count(); ++i)
    if (flights->item(i)->isSelected())
      keys << flights->item(i)->text();
  // Declared outside the block so that the busy cursor is gone again before the list is refreshed.
  maintenance::CombineResult result;
  {
    const BusyCursor busy;
    // Text and path are read before the work starts, so the lambda itself touches no widget. It
    // captures these locals by reference, which holds because RunOffWindow returns only with the
    // finished result.
    const QString folder = frame_.cbxLogDir->text(), kpath = frame_.folderState().KPATH;
    model::RandomSource &random = desktop_.random();
    result = RunOffWindow(
        frame_, [&](Reporter &r) { return maintenance::CombineLogs(folder, kpath, keys, random, r); });
  }
  // An empty file list means that no flight was made, so the folder is not reopened.
  if (!result.files.isEmpty()) {
    frame_.SelDirAct(QString()); // the new flight is listed
    frame_.status(5, result.files.constLast() + QLatin1Char(' ') + RSSAVED);
  }
}

void LogMaintenance::mnCleanCSVClick() {
  // Pending events, such as the closing of the menu, are handled before the dialog opens.
  QCoreApplication::processEvents();
  const QString file = desktop_.chooseFileToOpen(
      &frame_, CAPCLEANCSV, flightlog::DialogFolder({frame_.cbxLogDir->text()}), kCsvFilter);
  if (file.isEmpty())
    return;
  // Comes after the cancel check: a cancelled dialog leaves a hex dump in progress where it was.
  frame_.mavlinkTools().askForHexFile();
  const BusyCursor busy;
  RunOffWindow(frame_, [&](Reporter &r) { return maintenance::CleanTelemetry(file, r); });
}

void LogMaintenance::btnDeleteLnClick() {
  // The start text decides which lines go, so without it the file dialog is not even opened.
  const QString start = frame_.tabData->edDeleteLn->text();
  if (start.isEmpty())
    return;
  const QString file = desktop_.chooseFileToOpen(
      &frame_, CAPDELETELN, flightlog::DialogFolder({frame_.cbxLogDir->text()}), kCsvFilter);
  if (file.isEmpty())
    return;
  const BusyCursor busy;
  RunOffWindow(frame_, [&](Reporter &r) { return maintenance::DeleteLines(file, start, r); });
}

void LogMaintenance::mnFlDelClick() {
  const QListWidgetItem *chosen = FlightToDelete(frame_.lbFlights);
  if (!chosen)
    return;
  const maintenance::FlightRef flight{flightlog::Layout(frame_.folderState().layout), frame_.vehicleType(),
                                      frame_.cbxLogDir->text(), frame_.folderState().KPATH, chosen->text()};
  // The files are collected before the question so that the user sees each name that is about to
  // go; with none found there is nothing to ask.
  const QStringList files = maintenance::FlightFiles(flight);
  if (files.isEmpty())
    return;
  const QString question = QString::fromUtf8(maintenance::text::RSFLDELETE) + QLatin1Char(' ') + flight.key +
                           QStringLiteral("?\n\n") + files.join(QLatin1Char('\n'));
  if (!desktop_.confirm(&frame_, CAPFLDEL, question))
    return;
  // A count of 0 leaves the page, the marks and the list as they are.
  const int deleted = maintenance::DeleteFlight(flight, frame_);
  if (deleted == 0)
    return;
  const QString message = maintenance::FlightDeletedText(flight.key, deleted);
  frame_.status(5, message);
  // repaint() draws at once instead of waiting for the event loop, so the message is visible while
  // the folder is being reopened.
  frame_.StatusBar1->repaint();
  frame_.log(QStringLiteral("\n"));
  frame_.log(message);
  frame_.log(QStringLiteral("\n"));
  // Cut marks, slide show, value window and time position may still refer to the deleted flight,
  // so they are reset before the list is rebuilt.
  frame_.tabDetails->ResetCutMarks();
  frame_.tabDetails->FreigabeCut(true);
  frame_.TimerDiashow->stop();
  if (frame_.FORM2)
    frame_.FORM2->close();
  frame_.tabDetails->resetTimePosition();
  frame_.SelDirAct(QString());
  frame_.status(5, message); // what happened, over the messages of the reopening
}

void LogMaintenance::btnArchiveClick() {
  HistoryCombo *logDir = frame_.cbxLogDir;
  if (logDir->text().isEmpty())
    return;
  // Without its trailing delimiter the path can be compared with the history entries further down.
  const QString folder = flightlog::WithoutDelimiter(logDir->text());
  {
    // Blocked so that the tidied text does not set off whatever listens to the box; the block ends
    // before the archiving starts.
    const QSignalBlocker block(logDir);
    logDir->setText(folder);
  }
  const maintenance::ArchiveResult result = maintenance::ArchiveFolder(
      {folder, frame_.vehicleType(), frame_.folderState().TEND, frame_.tabCommon->rgTimeType->itemIndex()},
      desktop_.random(), frame_);
  if (result.outcome != maintenance::ArchiveResult::Outcome::Renamed)
    return;
  // The history names the folder by its new name.
  QStringList history = logDir->items();
  // Entries are compared without their delimiter, so both "logs/a" and "logs/a/" take the new
  // name.
  for (QString &entry : history)
    if (flightlog::WithoutDelimiter(entry) == folder)
      entry = result.renamed;
  // Holds to the end of the method: neither the new history nor the new text is announced as a
  // choice by the user.
  const QSignalBlocker block(logDir);
  logDir->setItems(history);
  logDir->setText(result.renamed);
  // The old path is gone after the renaming, so both dialogs must start from the new one.
  frame_.SelectDirectoryDialog1.InitialDir = result.renamed;
  frame_.OpenDialog1InitialDir = result.renamed;
}

} // namespace skalorin::app
