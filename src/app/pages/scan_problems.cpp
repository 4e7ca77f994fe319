// The problem scan over a folder tree: every file of the tree that shows the chosen problem is
// listed in the result table.
#include "app/form_helpers.h"
#include "app/pages/applog_page.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/scan_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "flightlog/log_files.h"
#include "mavlink/sensor_plus.h"
#include "reports/problem_scan.h"
#include "reports/report_strings.h"
#include "views/scan_result_model.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace skalorin::app {

namespace {

QString T(const char *utf8) {
  return QString::fromUtf8(utf8);
}

} // namespace

// Runs in three stages: the choices are copied from the controls into options, the tree's files
// are listed and scanned while rows are added, and the totals are reported. Options are fixed
// before the first event is let through, so a control changed during the run does not alter them.
void ScanPage::btnScanErrClick() {
  // The run processes events between files, so a second click can arrive here while the first is
  // still at work.
  if (scanRunning_)
    return;
  HistoryCombo *dir = cbxScanDir;
  if (dir->text().trimmed().isEmpty())
    return;
  const int kind = rgErrType->itemIndex();
  // The index is -1 when no kind is chosen; kScanKinds itself is already out of range.
  if (kind < 0 || kind >= reports::kScanKinds)
    return;
  scanRunning_ = true;
  // Clears the flag on every way out, an exception included; otherwise the button would stay dead.
  const auto done = qScopeGuard([this] { scanRunning_ = false; });
  // With 1 left here, a double click would open the saved flight book instead of the listed file.
  btnScanErrTag = 0;
  frame_.mavlinkTools().askForHexFile();
  // The remembered row belongs to the old list and must not pick a path from the new one.
  gridScanResultTag = 0;
  scanResultModel->clear();
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, CAPPROB + QStringLiteral(" - ") + RSFLDIR);
  QProgressBar *progress = ProgressBarScan;
  progress->setValue(0);

  HistoryCombo *search = frame_.cbxSearch;
  reports::ScanOptions options;
  options.kind = kind;
  options.settings = CurrentSettings(frame_);
  options.vehicleFilter = cbVehicleType->isChecked();
  options.vehicleFilterIndex = rgVehicleType->itemIndex();
  options.columnName = frame_.tabData->LabeledEdit1->text();
  options.columnSource = frame_.tabData->LabeledEdit1->Tag;
  options.folderVehicleType = frame_.vehicleType();
  double threshold = 0;
  // The text goes back into the field before searchText is read from it, so the options carry it
  // as VoltageThreshold left it. For other kinds the threshold stays 0.
  if (kind == reports::kScanVoltageBelow) {
    QString text = search->text();
    threshold = reports::VoltageThreshold(text);
    SetText(search, text);
  }
  options.searchText = search->text();
  options.sensorPlus = frame_.sensorPlus().sensorPlusOptions(false, false, false, false);
  const QString folder = flightlog::WithoutDelimiter(dir->text());
  SetText(dir, folder);

  reports::ScanRun run;
  {
    const BusyCursor busy;
    QCoreApplication::processEvents();
    run = reports::ListScanFiles(folder, options);
    frame_.status(0, QString::number(run.folders));
    frame_.status(1, QString::number(run.files.size()));
    frame_.log(QString());
    frame_.log(rgErrType->items().value(kind));
    frame_.log(folder);
    frame_.log(QString::number(run.files.size()) + QLatin1Char(' ') + T(reports::text::RSFILES));
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator instead of a value.
    progress->setMaximum(std::max(1, int(run.files.size())));
    int found = 0;
    reports::RunScan(run, options, threshold, frame_, [&](int i, bool match) {
      if (match) {
        ++found;
        // Column 1 must hold the path exactly as listed: gridScanResultDblClick reads it back from
        // there to open the file.
        scanResultModel->appendRow(QString::number(found), run.files[i]);
      }
      progress->setValue(i);
      QCoreApplication::processEvents();
    });
  }
  // The voltage kind is left out because its field was already rewritten before the run.
  if (!run.searchValue.isEmpty() && kind != reports::kScanVoltageBelow)
    SetText(search, run.searchValue);
  const int count = int(run.matches.size());
  scanResultModel->setHeader(0, RSNUM + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')'));
  // Kept with the results because the double click has to judge them by the kind they were found
  // with, whatever rgErrType shows by then.
  scanResultKind = kind;
  scanResultVType = frame_.vehicleType();
  if (run.unreadable > 0)
    frame_.log(QString::number(run.unreadable) + T(reports::text::RSUNREADABLE));
  if (count == 0) {
    frame_.status(5, T(reports::text::RSNOTFOUND));
    frame_.log(T(reports::text::RSNOTFOUND));
  } else {
    const QString text = QString::number(count) + T(reports::text::RSFOUND);
    frame_.status(5, text);
    frame_.log(text);
    // Only a folder that gave at least one match enters the history.
    PushHistory(dir, frame_.tabCommon->speItems->value());
  }
  // The callback reports indexes from 0, so three files end at 2 of 3; this fills the bar.
  progress->setValue(progress->maximum());
  if (kind == reports::kScanPX4Text)
    frame_.pcMain->setCurrentWidget(frame_.tabAppLog);
}

} // namespace skalorin::app
