/*
 * Runs two long jobs over a folder tree and lists what they find in one result table: flight books
 * per vehicle family, and a search for files with a chosen problem. Both check and set
 * scanRunning_, because they let window events through while they work. Each run leaves marks
 * behind (btnScanErrTag, scanResultKind, scanResultVType, SaveDialog1FileName), and a later double
 * click reads them to decide what to open. An event filter passes mouse, key and resize events of
 * the result and firmware tables on to the handlers at the end. Mouse releases store the clicked
 * row for the double click that follows.
 */
#include "app/form_helpers.h"
#include "app/pages/applog_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "flightlog/history.h"
#include "flightlog/log_files.h"
#include "model/atomic_file.h"
#include "model/datetime.h"
#include "reports/flight_book.h"
#include "reports/problem_scan.h"
#include "reports/report_strings.h"
#include "views/scan_result_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

// The scan page's two commands over a folder tree, the flight book and the problem scan, and the
// handlers of the result table and of the firmware table.
namespace skalorin::app {

namespace {

QString T(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// The path column fills the result table.
void FillPathColumn(QTableView *grid) {
  // The 30 pixels are kept free at the right edge, and the column does not shrink below 50. A
  // table 500 wide with a first column of 50 gives 420; one 100 wide would give 20 and gets 50.
  grid->setColumnWidth(1, std::max(50, grid->width() - grid->columnWidth(0) - 30));
}

// A table as its clipboard text: the header row and every row, cells separated by tabs.
QString TableText(const QAbstractItemModel *model) {
  QString text;
  // A table without a model gives an empty text, without even a header line.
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

// The events of the two tables that have no signal of their own. The tables are looked at through
// their own pointers: while the window is taken down they may still get events.
class ScanTableEvents : public QObject {
public:
  // Qt sends the mouse events of a table to its viewport, and key and resize events to the table
  // itself, so both objects are known here, and the header's viewport as well.
  ScanTableEvents(TForm1 *form, QTableView *result, QTableView *firmware)
      : QObject(form), f_(form), result_(result), resultView_(result->viewport()),
        headerView_(result->horizontalHeader()->viewport()), firmware_(firmware),
        firmwareView_(firmware->viewport()) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      auto *mouse = static_cast<QMouseEvent *>(event);
      // A release on the header is passed on with the position (-1, -1). No cell lies there, so
      // the handler clears the stored row, and a double click on the header opens no file.
      if (watched == resultView_)
        f_->gridScanResultMouseUp(mouse->button(), mouse->position().toPoint());
      else if (watched == headerView_)
        f_->gridScanResultMouseUp(mouse->button(), QPoint(-1, -1)); // the header row
      else if (watched == firmwareView_)
        f_->gridFirmwareMouseUp(mouse->modifiers());
      break;
    }
    case QEvent::MouseButtonDblClick:
      // Qt delivers press, release and then the double click, so the first release has already
      // stored the row when this arrives.
      if (watched == resultView_ || watched == headerView_)
        f_->gridScanResultDblClick();
      break;
    case QEvent::KeyRelease: {
      auto *key = static_cast<QKeyEvent *>(event);
      if (watched == result_)
        f_->gridScanResultKeyUp(key->key(), key->modifiers());
      else if (watched == firmware_)
        f_->gridFirmwareKeyUp(key->key(), key->modifiers());
      break;
    }
    case QEvent::Resize:
      // The second test guards against a table that is already gone, when the pointer has turned
      // null.
      if (watched == result_ && result_)
        FillPathColumn(result_);
      break;
    default:
      break;
    }
    // The events are only watched: false lets the tables go on with their own selection and
    // scrolling.
    return false;
  }

private:
  TForm1 *f_;
  QPointer<QTableView> result_;
  // These plain pointers are compared with the watched object and not followed, so they need no
  // guard of their own.
  QObject *resultView_, *headerView_;
  QPointer<QTableView> firmware_;
  QObject *firmwareView_;
};

} // namespace

// Gives the result table its model, column widths and sorting, installs the event filter on both
// tables and connects the commands. The table's handlers use scanResultModel, so this has to run
// before them.
void TForm1::connectScan() {
  QTableView *grid = tabScan->gridScanResult;
  scanResultModel = new views::ScanResultModel(grid);
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, RSRESULT);
  QAbstractItemModel *old = grid->model();
  grid->setModel(scanResultModel);
  // Setting a new model does not delete the former one, so it is released here, once the event
  // loop gets to it.
  if (old && old != scanResultModel)
    old->deleteLater();
  // Stretching would overrule the width of the path column, which FillPathColumn works out at each
  // resize.
  grid->horizontalHeader()->setStretchLastSection(false);
  grid->setColumnWidth(0, 50);
  grid->setColumnWidth(1, 366);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->horizontalHeader()->setSectionsClickable(true);
  // Every click on a header sorts by its column, ascending and descending in turn.
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, order = Qt::DescendingOrder](int column) mutable {
            // The order starts as descending and is turned before use, so the first click sorts
            // ascending. It is shared by both columns: a click on column 0 and then on column 1
            // sorts ascending, then descending.
            order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            scanResultModel->sort(column, order);
          });
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideLeft); // a long path keeps its file name in sight

  // One filter object serves both tables with their viewports and the result table's header.
  auto *events = new ScanTableEvents(this, grid, tabCommon->gridFirmware);
  grid->installEventFilter(events);
  grid->viewport()->installEventFilter(events);
  grid->horizontalHeader()->viewport()->installEventFilter(events);
  tabCommon->gridFirmware->installEventFilter(events);
  tabCommon->gridFirmware->viewport()->installEventFilter(events);

  connect(tabScan->btnFlugBuch, &QPushButton::clicked, this, &TForm1::btnFlugBuchClick);
  connect(mnMainScanRec, &QAction::triggered, this, &TForm1::btnFlugBuchClick);
  connect(tabScan->btnScanErr, &QPushButton::clicked, this, &TForm1::btnScanErrClick);
}

// The scan folder of a run, checked: folders of the history that are gone disappear; an empty or
// missing folder is reported with the tag and gives an empty text. The folder is shown without a
// trailing delimiter and put into the history.
QString TForm1::scanFolderChecked(int errorTag) {
  HistoryCombo *combo = tabScan->cbxScanDir;
  QStringList history = combo->items();
  // Going from the end keeps the indexes still to be visited valid after a removal.
  for (qsizetype i = history.size() - 1; i >= 0; --i)
    if (!QFileInfo(history[i]).isDir())
      history.removeAt(i);
  // The text is read before the list is replaced and put back after it, so the folder entered
  // survives even when it was dropped from the history.
  const QString text = combo->text();
  {
    const QSignalBlocker block(combo);
    combo->setItems(history);
    combo->setText(text);
  }
  if (text.isEmpty() || !QFileInfo(text).isDir()) {
    logError(errorTag, RSERROR);
    return {};
  }
  // The text is cut first and then put into the history, so that "logs/" and "logs" do not become
  // two entries.
  SetText(combo, flightlog::WithoutDelimiter(text));
  PushHistory(combo, tabCommon->speItems->value());
  return combo->text();
}

void TForm1::btnFlugBuchClick() {
  if (scanRunning_)
    return; // a run lets events through between its files; a second one waits for it
  scanRunning_ = true;
  // Frees the flag on each way out, also on the early return for a bad folder; a flag left set
  // would block both commands from then on.
  const auto done = qScopeGuard([this] { scanRunning_ = false; });
  PushHistory(cbxText, tabCommon->speItems->value());
  scanResultModel->clear();
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, CAPNACHWEIS);
  tabScan->ProgressBarScan->setValue(0);
  // Marks the table as a flight book. A double click then opens the saved book or the scan folder
  // and not a listed file.
  btnScanErrTag = 1;
  scanResultKind = -1;
  gridScanResultTag = 0;
  // The number reported with a folder error depends on the current vehicle type, while
  // runFlightBook picks it by the family of the book.
  const int errorTag = V_TYPE == model::kVtBreeze ? 6387 : V_TYPE == model::kVtH501 ? 7593 : 6175;
  flightBookFolder_ = scanFolderChecked(errorTag);
  if (flightBookFolder_.isEmpty())
    return;
  // Every family whose logs lie in the tree gets its book; the numbers run on from book to book. A
  // cancelled save dialog ends the run: the books saved before it stay saved.
  flightBookNumber_ = 1;
  // The calls are chained by their results: false means a cancelled save dialog, and the families
  // after it are skipped. A family without logs returns true and lets the next one run.
  if (YFlugbuch() && BrFlugbuch())
    H501Flugbuch();
  // The number is that of the next flight, so 1 after the run means that no flight was found.
  if (flightBookNumber_ == 1) {
    status(5, T(reports::text::RSNOTFOUND));
    log(T(reports::text::RSNOTFOUND));
  }
  // With 12 flights listed the next number is 13, and the header shows 12. The flights of a book
  // whose saving was cancelled count too, because their rows are in the table.
  scanResultModel->setHeader(0, RSNUM + QLatin1Char('(') + QString::number(flightBookNumber_ - 1) +
                                    QLatin1Char(')'));
}

bool TForm1::YFlugbuch() {
  return runFlightBook(reports::Family::GroundStation);
}

bool TForm1::BrFlugbuch() {
  return runFlightBook(reports::Family::Breeze);
}

bool TForm1::H501Flugbuch() {
  return runFlightBook(reports::Family::H501);
}

// Lists, summarises and saves the book of one family. The result tells whether the run may go on,
// not whether a book was written: it is true without logs, without flights and after a failed
// write, and false when the save dialog was cancelled.
bool TForm1::runFlightBook(reports::Family family) {
  const model::LogSettings settings = CurrentSettings(*this);
  QProgressBar *progress = tabScan->ProgressBarScan;
  reports::FlightBook book;
  {
    const BusyCursor busy;
    QCoreApplication::processEvents();
    // The numbering starts at the number the book before it left behind.
    book = reports::ListFlightBook(flightBookFolder_, family, flightBookNumber_);
    if (book.files.isEmpty())
      return true;
    status(0, QString::number(book.folders));
    status(1, QString::number(book.files.size()));
    log(QString::number(book.files.size()) + T(reports::text::RSTURNS));
    progress->setMaximum(int(book.files.size()));
    progress->setValue(0);
    // The callback comes with an index counted from 0 and a row that may be null. Without a row
    // the table gets no line, but the progress still moves on. Letting events through keeps the
    // window alive, which is why scanRunning_ is needed.
    reports::SummariseFlightBook(book, settings, *this, [&](int i, const reports::ResultRow *row) {
      if (row)
        scanResultModel->appendRow(row->number, row->text);
      progress->setValue(i + 1);
      QCoreApplication::processEvents();
    });
  }
  // Taken over before the ways out below, so the next family continues the count even if this book
  // is not saved.
  flightBookNumber_ = book.totals.flightNumber;
  if (book.badFiles > 0)
    log(QString::number(book.badFiles) + T(reports::text::RSBADFILES));
  if (book.flights() == 0) // no flight, no book
    return true;
  const reports::ReportHeader header{cbxText->text(), model::FromQDateTime(desktop().clock().now())};
  // 0 writes text and 1 writes CSV. Any other index leaves the output empty, and below 0 the
  // dialog is offered just the folder without a file name.
  const int format = tabScan->rgCSVtext->itemIndex();
  QStringList output;
  if (format == 0)
    output = reports::WriteFlugbuchText(book, settings, header);
  else if (format == 1)
    output = reports::WriteFlugbuchCSV(book, settings, header);
  for (const QString &text : reports::FlightBookTotalTexts(book, settings)) {
    status(5, text);
    log(text);
  }
  const QString proposed = flightlog::WithDelimiter(flightBookFolder_) +
                           (format < 0 ? QString() : reports::FlightBookFileName(family, format == 1));
  // The block with the busy cursor has ended by now, so the dialog opens with the normal cursor.
  const QString chosen = desktop().chooseFileToSave(this, T(reports::text::RSPROTSAVE), proposed, QString());
  if (chosen.isEmpty())
    return false;
  progress->setValue(0);
  QString error;
  if (model::WriteFileAtomic(chosen, reports::FlightBookBytes(output), &error)) {
    // Remembered for the double click on the table. With several books saved in one run, the last
    // one is opened.
    SaveDialog1FileName = chosen;
    status(5, chosen + QLatin1Char(' ') + RSSAVED);
    log(chosen + QLatin1Char(' ') + RSSAVED);
  } else {
    logError(family == reports::Family::GroundStation ? 6175
             : family == reports::Family::Breeze      ? 6387
                                                      : 7593,
             chosen + QLatin1Char(' ') + RSNOTSAVED + QStringLiteral(": ") + error);
  }
  return true;
}

// Runs the chosen problem scan over the folder. The settings are collected from the widgets into
// the options first, as the user can still operate the window while files are being read.
void TForm1::btnScanErrClick() {
  if (scanRunning_)
    return;
  HistoryCombo *dir = tabScan->cbxScanDir;
  if (dir->text().trimmed().isEmpty())
    return;
  const int kind = tabScan->rgErrType->itemIndex();
  if (kind < 0 || kind >= reports::kScanKinds)
    return;
  scanRunning_ = true;
  const auto done = qScopeGuard([this] { scanRunning_ = false; });
  // Marks the table as a list of found files, so that a double click opens the flight behind the
  // row.
  btnScanErrTag = 0;
  btnShowHexTag = 0; // the next hex dump asks for its file
  gridScanResultTag = 0;
  scanResultModel->clear();
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, CAPPROB + QStringLiteral(" - ") + RSFLDIR);
  QProgressBar *progress = tabScan->ProgressBarScan;
  progress->setValue(0);

  reports::ScanOptions options;
  options.kind = kind;
  options.settings = CurrentSettings(*this);
  options.vehicleFilter = tabScan->cbVehicleType->isChecked();
  options.vehicleFilterIndex = tabScan->rgVehicleType->itemIndex();
  options.columnName = tabData->LabeledEdit1->text();
  options.columnSource = tabData->LabeledEdit1->Tag;
  options.folderVehicleType = V_TYPE;
  double threshold = 0;
  if (kind == reports::kScanVoltageBelow) {
    // The box is written back after the threshold has been taken from its text, and the search
    // text below is read from the box. It therefore has to come after this step.
    QString text = cbxSearch->text();
    threshold = reports::VoltageThreshold(text);
    SetText(cbxSearch, text);
  }
  options.searchText = cbxSearch->text();
  // The reader is used for searching here: no track, no table, no emergency scan and no text
  // overview.
  options.sensorPlus = sensorPlusOptions(false, false, false, false);
  const QString folder = flightlog::WithoutDelimiter(dir->text());
  SetText(dir, folder);

  reports::ScanRun run;
  {
    const BusyCursor busy;
    QCoreApplication::processEvents();
    run = reports::ListScanFiles(folder, options);
    status(0, QString::number(run.folders));
    status(1, QString::number(run.files.size()));
    log(QString());
    log(tabScan->rgErrType->items().value(kind));
    log(folder);
    log(QString::number(run.files.size()) + QLatin1Char(' ') + T(reports::text::RSFILES));
    // At least 1, because a QProgressBar with a range of 0 to 0 shows an endless busy bar instead
    // of an empty one.
    progress->setMaximum(std::max(1, int(run.files.size())));
    int found = 0;
    // Called with the index of a file and whether it matched. Matches are numbered on their own:
    // if the files 0, 4 and 7 match, their rows carry 1, 2 and 3.
    reports::RunScan(run, options, threshold, *this, [&](int i, bool match) {
      if (match) {
        ++found;
        scanResultModel->appendRow(QString::number(found), run.files[i]);
      }
      progress->setValue(i);
      QCoreApplication::processEvents();
    });
  }
  // A search value the scan reports goes back into the search box. For the voltage scan the box
  // was already set before the run and is left alone.
  if (!run.searchValue.isEmpty() && kind != reports::kScanVoltageBelow)
    SetText(cbxSearch, run.searchValue);
  const int count = int(run.matches.size());
  scanResultModel->setHeader(0, RSNUM + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')'));
  // Kind and vehicle type are stored with the result, since the choices on the page may have
  // changed by the time a row is opened.
  scanResultKind = kind;
  scanResultVType = V_TYPE;
  if (run.unreadable > 0)
    log(QString::number(run.unreadable) + T(reports::text::RSUNREADABLE));
  if (count == 0) {
    status(5, T(reports::text::RSNOTFOUND));
    log(T(reports::text::RSNOTFOUND));
  } else {
    const QString text = QString::number(count) + T(reports::text::RSFOUND);
    status(5, text);
    log(text);
    // A folder enters the history here only if the scan found something in it.
    PushHistory(dir, tabCommon->speItems->value());
  }
  // The callback sets the zero-based file index, so after 10 files the bar stands at 9; this fills
  // it up.
  progress->setValue(progress->maximum());
  if (kind == reports::kScanPX4Text)
    pcMain->setCurrentWidget(tabAppLog);
}

void TForm1::gridScanResultMouseUp(Qt::MouseButton button, const QPoint &pos) {
  // Cleared first, so a click with another button or beside the rows leaves no old row picked.
  gridScanResultTag = 0;
  if (button != Qt::LeftButton)
    return;
  // The row is stored one higher than in the model: the first result gives 1, and 0 means that
  // nothing is picked.
  const QModelIndex index = tabScan->gridScanResult->indexAt(pos);
  if (index.isValid())
    gridScanResultTag = index.row() + 1; // row 0 is the header
}

// Opens what the picked row stands for, going by the marks of the last run. For a flight book it
// is the saved file or the folder, for the two PX4 kinds the log page, and for the remaining
// supported kinds the flight itself in the details table.
void TForm1::gridScanResultDblClick() {
  if (btnScanErrTag == 1) {
    if (!SaveDialog1FileName.isEmpty() && QFileInfo(SaveDialog1FileName).isFile())
      openOrShowUrl(QUrl::fromLocalFile(SaveDialog1FileName));
    else
      openInFileBrowser(flightlog::WithDelimiter(tabScan->cbxScanDir->text()));
    return;
  }
  if (gridScanResultTag <= 0)
    return;
  // Takes the stored number back to a model row; column 1 holds the path.
  const QString path = scanResultModel->cell(gridScanResultTag - 1, 1);
  if (path.isEmpty())
    return;
  const int kind = scanResultKind;
  if (kind == reports::kScanPX4Emergency || kind == reports::kScanPX4Text) {
    showPickedMavlinkFile(path);
    pcMain->setCurrentWidget(tabAppLog);
    return;
  }
  // No finished scan gives -1, and kinds beyond the sensor firmware scan have no flight to open.
  if (kind < 0 || kind > reports::kScanSensorFW)
    return;
  if ((kind == reports::kScanSensor || kind == reports::kScanSensorFW) &&
      scanResultVType == model::kVtTyphoonHPlus)
    return; // the listed files are PX4 sensor files of no flight
  QString folder = GetFlightLogDir(path);
  // When the returned folder is the file's own path, the folder that holds the file is used
  // instead: "a/b.csv" then gives "a".
  if (folder == path && QFileInfo(path).isFile()) // a log directly in its folder
    folder = QFileInfo(path).absolutePath();
  SetText(cbxLogDir, folder);
  SelDirAct(path);
  // The table of the file found: the radio channels for the stick and team-mode kinds.
  int source = 0;
  // For a value search the source of the first edit is taken over if it lies from 0 to 3; a Tag of
  // 90, for example, stays at table 0.
  if (kind == reports::kScanStickCalib || kind == reports::kScanTeamMode)
    source = 2;
  else if (kind == reports::kScanFindValue && tabData->LabeledEdit1->Tag >= 0 &&
           tabData->LabeledEdit1->Tag <= 3)
    source = tabData->LabeledEdit1->Tag;
  // Asked after SelDirAct, which was given the new folder's file: without a flight there is no
  // table to show.
  if (lbFlights->count() == 0)
    return;
  // Source and page are set before showSelectedFlight, so that the flight is read with the table
  // meant for this kind.
  rgQuelle->setItemIndex(source);
  cbxSearch->setEnabled(true);
  pcMain->setCurrentWidget(tabDetails);
  showSelectedFlight();
}

void TForm1::gridScanResultKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  // Ctrl must still be held when C is released; this copies the whole table, not just the
  // selection.
  if (key == Qt::Key_C && (modifiers & Qt::ControlModifier))
    QApplication::clipboard()->setText(scanResultModel->tableText());
}

void TForm1::gridScanResultResize() {
  FillPathColumn(tabScan->gridScanResult);
}

void TForm1::gridFirmwareKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_C && (modifiers & Qt::ControlModifier))
    QApplication::clipboard()->setText(TableText(tabCommon->gridFirmware->model()));
}

void TForm1::gridFirmwareMouseUp(Qt::KeyboardModifiers modifiers) {
  // A plain click does nothing; the column is cleared only with Ctrl held down.
  if (!(modifiers & Qt::ControlModifier))
    return;
  clearFirmwareColumn(); // the labels stay
}

} // namespace skalorin::app
