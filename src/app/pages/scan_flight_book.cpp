// The flight book over a folder tree: one book per family whose logs lie in it, listed in the result
// table and saved where the user chooses.
#include "app/desktop.h"
#include "app/form_helpers.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/atomic_file.h"
#include "model/datetime.h"
#include "reports/flight_book.h"
#include "reports/report_strings.h"
#include "views/scan_result_model.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace skalorin::app {

namespace {

QString T(const char *utf8) {
  return QString::fromUtf8(utf8);
}

} // namespace

// The scan folder of a run, checked: folders of the history that are gone disappear; an empty or
// missing folder is reported with the tag and gives an empty text. The folder is shown without a
// trailing delimiter and put into the history.
QString ScanPage::scanFolderChecked(int errorTag) {
  HistoryCombo *combo = cbxScanDir;
  QStringList history = combo->items();
  for (qsizetype i = history.size() - 1; i >= 0; --i)
    if (!QFileInfo(history[i]).isDir())
      history.removeAt(i);
  const QString text = combo->text();
  {
    const QSignalBlocker block(combo);
    combo->setItems(history);
    combo->setText(text);
  }
  if (text.isEmpty() || !QFileInfo(text).isDir()) {
    frame_.logError(errorTag, RSERROR);
    return {};
  }
  SetText(combo, flightlog::WithoutDelimiter(text));
  PushHistory(combo, frame_.tabCommon->speItems->value());
  return combo->text();
}

void ScanPage::btnFlugBuchClick() {
  if (scanRunning_)
    return; // a run lets events through between its files; a second one waits for it
  scanRunning_ = true;
  const auto done = qScopeGuard([this] { scanRunning_ = false; });
  PushHistory(frame_.cbxText, frame_.tabCommon->speItems->value());
  scanResultModel->clear();
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, CAPNACHWEIS);
  ProgressBarScan->setValue(0);
  btnScanErrTag = 1;
  scanResultKind = -1;
  gridScanResultTag = 0;
  const flightlog::Family family = flightlog::FamilyOf(frame_.vehicleType()).id;
  const int errorTag = family == flightlog::Family::Breeze ? 6387
                       : family == flightlog::Family::H501 ? 7593
                                                           : 6175;
  flightBookFolder_ = scanFolderChecked(errorTag);
  if (flightBookFolder_.isEmpty())
    return;
  // Every family whose logs lie in the tree gets its book; the numbers run on from book to book. A
  // cancelled save dialog ends the run: the books saved before it stay saved.
  flightBookNumber_ = 1;
  if (YFlugbuch() && BrFlugbuch())
    H501Flugbuch();
  if (flightBookNumber_ == 1) {
    frame_.status(5, T(reports::text::RSNOTFOUND));
    frame_.log(T(reports::text::RSNOTFOUND));
  }
  scanResultModel->setHeader(0, RSNUM + QLatin1Char('(') + QString::number(flightBookNumber_ - 1) +
                                    QLatin1Char(')'));
}

bool ScanPage::YFlugbuch() {
  return runFlightBook(reports::Family::GroundStation);
}

bool ScanPage::BrFlugbuch() {
  return runFlightBook(reports::Family::Breeze);
}

bool ScanPage::H501Flugbuch() {
  return runFlightBook(reports::Family::H501);
}

bool ScanPage::runFlightBook(reports::Family family) {
  const model::LogSettings settings = CurrentSettings(frame_);
  reports::FlightBook book;
  {
    const BusyCursor busy;
    QCoreApplication::processEvents();
    book = reports::ListFlightBook(flightBookFolder_, family, flightBookNumber_);
    if (book.files.isEmpty())
      return true;
    frame_.status(0, QString::number(book.folders));
    frame_.status(1, QString::number(book.files.size()));
    frame_.log(QString::number(book.files.size()) + T(reports::text::RSTURNS));
    ProgressBarScan->setMaximum(int(book.files.size()));
    ProgressBarScan->setValue(0);
    reports::SummariseFlightBook(book, settings, frame_, [&](int i, const reports::ResultRow *row) {
      if (row)
        scanResultModel->appendRow(row->number, row->text);
      ProgressBarScan->setValue(i + 1);
      QCoreApplication::processEvents();
    });
  }
  flightBookNumber_ = book.totals.flightNumber;
  if (book.badFiles > 0)
    frame_.log(QString::number(book.badFiles) + T(reports::text::RSBADFILES));
  if (book.flights() == 0) // no flight, no book
    return true;
  const reports::ReportHeader header{frame_.cbxText->text(), model::FromQDateTime(desktop_.clock().now())};
  const int format = rgCSVtext->itemIndex();
  QStringList output;
  if (format == 0)
    output = reports::WriteFlugbuchText(book, settings, header);
  else if (format == 1)
    output = reports::WriteFlugbuchCSV(book, settings, header);
  for (const QString &text : reports::FlightBookTotalTexts(book, settings)) {
    frame_.status(5, text);
    frame_.log(text);
  }
  const QString proposed = flightlog::WithDelimiter(flightBookFolder_) +
                           (format < 0 ? QString() : reports::FlightBookFileName(family, format == 1));
  const QString chosen =
      desktop_.chooseFileToSave(&frame_, T(reports::text::RSPROTSAVE), proposed, QString());
  if (chosen.isEmpty())
    return false;
  ProgressBarScan->setValue(0);
  QString error;
  if (model::WriteFileAtomic(chosen, reports::FlightBookBytes(output), &error)) {
    SaveDialog1FileName = chosen;
    frame_.status(5, chosen + QLatin1Char(' ') + RSSAVED);
    frame_.log(chosen + QLatin1Char(' ') + RSSAVED);
  } else {
    frame_.logError(family == reports::Family::GroundStation ? 6175
                    : family == reports::Family::Breeze      ? 6387
                                                             : 7593,
                    chosen + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
  }
  return true;
}

} // namespace skalorin::app
