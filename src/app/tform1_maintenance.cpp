// Maintaining the log sets of the open folder: combining flights, cleaning a telemetry file,
// deleting lines, deleting a flight and archiving the folder. The core does the file work; the
// window asks, confirms and shows the result.
#include "app/busy_cursor.h"
#include "app/off_window.h"
#include "app/tform1.h"

#include "app/pages/settings_pages.h"
#include "app/strings.h"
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
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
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
  const QList<QListWidgetItem *> selected = flights->selectedItems();
  return selected.size() == 1 ? selected.constFirst() : nullptr;
}

} // namespace

void TForm1::btnCombineLogsClick() {
  CombineLogs();
}

void TForm1::CombineLogs() {
  QStringList keys; // in the order of the list
  for (int i = 0; i < lbFlights->count(); ++i)
    if (lbFlights->item(i)->isSelected())
      keys << lbFlights->item(i)->text();
  maintenance::CombineResult result;
  {
    const BusyCursor busy;
    const QString folder = cbxLogDir->text(), kpath = KPATH;
    result = RunOffWindow(*this, [&](Reporter &r) {
      return maintenance::CombineLogs(folder, kpath, keys, desktop().random(), r);
    });
  }
  if (!result.files.isEmpty()) {
    SelDirAct(QString()); // the new flight is listed
    status(5, result.files.constLast() + QLatin1Char(' ') + RSSAVED);
  }
}

void TForm1::mnCleanCSVClick() {
  QCoreApplication::processEvents();
  const QString file =
      desktop().chooseFileToOpen(this, CAPCLEANCSV, flightlog::DialogFolder({cbxLogDir->text()}), kCsvFilter);
  if (file.isEmpty())
    return;
  btnShowHexTag = 0;
  const BusyCursor busy;
  RunOffWindow(*this, [&](Reporter &r) { return maintenance::CleanTelemetry(file, r); });
}

void TForm1::btnDeleteLnClick() {
  const QString start = tabData->edDeleteLn->text();
  if (start.isEmpty())
    return;
  const QString file =
      desktop().chooseFileToOpen(this, CAPDELETELN, flightlog::DialogFolder({cbxLogDir->text()}), kCsvFilter);
  if (file.isEmpty())
    return;
  const BusyCursor busy;
  RunOffWindow(*this, [&](Reporter &r) { return maintenance::DeleteLines(file, start, r); });
}

void TForm1::mnFlDelClick() {
  const QListWidgetItem *chosen = FlightToDelete(lbFlights);
  if (!chosen)
    return;
  const maintenance::FlightRef flight{flightlog::Layout(folderLayout), V_TYPE, cbxLogDir->text(), KPATH,
                                      chosen->text()};
  const QStringList files = maintenance::FlightFiles(flight);
  if (files.isEmpty())
    return;
  const QString question = QString::fromUtf8(maintenance::text::RSFLDELETE) + QLatin1Char(' ') + flight.key +
                           QStringLiteral("?\n\n") + files.join(QLatin1Char('\n'));
  if (!desktop().confirm(this, CAPFLDEL, question))
    return;
  const int deleted = maintenance::DeleteFlight(flight, *this);
  if (deleted == 0)
    return;
  const QString message = maintenance::FlightDeletedText(flight.key, deleted);
  status(5, message);
  StatusBar1->repaint();
  log(QStringLiteral("\n"));
  log(message);
  log(QStringLiteral("\n"));
  ResetCutMarks();
  FreigabeCut(true);
  TimerDblClick->stop();
  TimerDiashow->stop();
  if (FORM2)
    FORM2->close();
  TPOS = 0;
  SelDirAct(QString());
  status(5, message); // what happened, over the messages of the reopening
}

void TForm1::btnArchiveClick() {
  if (cbxLogDir->text().isEmpty())
    return;
  const QString folder = flightlog::WithoutDelimiter(cbxLogDir->text());
  {
    const QSignalBlocker block(cbxLogDir);
    cbxLogDir->setText(folder);
  }
  const maintenance::ArchiveResult result = maintenance::ArchiveFolder(
      {folder, V_TYPE, folderTEND, tabCommon->rgTimeType->itemIndex()}, desktop().random(), *this);
  if (result.outcome != maintenance::ArchiveResult::Outcome::Renamed)
    return;
  // The history names the folder by its new name.
  QStringList history = cbxLogDir->items();
  for (QString &entry : history)
    if (flightlog::WithoutDelimiter(entry) == folder)
      entry = result.renamed;
  const QSignalBlocker block(cbxLogDir);
  cbxLogDir->setItems(history);
  cbxLogDir->setText(result.renamed);
  SelectDirectoryDialog1.InitialDir = result.renamed;
  OpenDialog1InitialDir = result.renamed;
}

void TForm1::connectMaintenance() {
  for (QAction *a : {mnStartTab, mnMainStart})
    connect(a, &QAction::triggered, this, &TForm1::mnStartTabClick);
  for (QAction *a : {mnStopTab, mnMainStop})
    connect(a, &QAction::triggered, this, &TForm1::mnStopTabClick);
  for (QAction *a : {mnDelTab, mnDelHist, mnMainDel})
    connect(a, &QAction::triggered, this, &TForm1::mnDelTabClick);
  for (QAction *a : {mnCut, mnCutTab})
    connect(a, &QAction::triggered, this, &TForm1::btnCutClick);
  connect(tabData->btnCut, &QPushButton::clicked, this, &TForm1::btnCutClick);
  connect(tabData->btnCombineLogs, &QPushButton::clicked, this, &TForm1::btnCombineLogsClick);
  connect(tabData->btnDeleteLn, &QPushButton::clicked, this, &TForm1::btnDeleteLnClick);
  connect(mnCleanCSV, &QAction::triggered, this, &TForm1::mnCleanCSVClick);
  connect(mnFlDel, &QAction::triggered, this, &TForm1::mnFlDelClick);
  connect(btnArchive, &QPushButton::clicked, this, &TForm1::btnArchiveClick);
  connect(mnArchive, &QAction::triggered, this, &TForm1::btnArchiveClick);
}

} // namespace skalorin::app
