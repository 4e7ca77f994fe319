// The scan page's result table: its header and sorting, the row a click chose, the double click that
// opens what a row lists, and the copy to the clipboard.
#include "app/form_helpers.h"
#include "app/pages/applog_page.h"
#include "app/pages/mavlink_tools.h"
#include "app/pages/scan_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/log_context.h"
#include "reports/problem_scan.h"
#include "views/scan_result_model.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

namespace skalorin::app {

void ScanPage::setUpResultTable() {
  QTableView *grid = gridScanResult;
  scanResultModel = new views::ScanResultModel(grid);
  scanResultModel->setHeader(0, RSNUM);
  scanResultModel->setHeader(1, RSRESULT);
  grid->setModel(scanResultModel);
  grid->horizontalHeader()->setStretchLastSection(false);
  grid->setColumnWidth(0, 50);
  grid->setColumnWidth(1, 366);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->horizontalHeader()->setSectionsClickable(true);
  // Every click on a header sorts by its column, ascending and descending in turn.
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, order = Qt::DescendingOrder](int column) mutable {
            order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            scanResultModel->sort(column, order);
          });
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideLeft); // a long path keeps its file name in sight

  // The table's mouse releases, double clicks, keys and size have no signal of their own.
  grid->installEventFilter(this);
  grid->viewport()->installEventFilter(this);
  grid->horizontalHeader()->viewport()->installEventFilter(this);
}

bool ScanPage::eventFilter(QObject *watched, QEvent *event) {
  QObject *rows = gridScanResult->viewport();
  QObject *header = gridScanResult->horizontalHeader()->viewport();
  switch (event->type()) {
  case QEvent::MouseButtonRelease:
    if (watched == rows)
      gridScanResultMouseUp(static_cast<QMouseEvent *>(event)->button(),
                            static_cast<QMouseEvent *>(event)->position().toPoint());
    else if (watched == header)
      gridScanResultMouseUp(static_cast<QMouseEvent *>(event)->button(), QPoint(-1, -1)); // no row
    break;
  case QEvent::MouseButtonDblClick:
    if (watched == rows || watched == header)
      gridScanResultDblClick();
    break;
  case QEvent::KeyRelease:
    if (watched == gridScanResult) {
      const auto *key = static_cast<QKeyEvent *>(event);
      gridScanResultKeyUp(key->key(), key->modifiers());
    }
    break;
  case QEvent::Resize:
    if (watched == gridScanResult)
      gridScanResultResize();
    break;
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}

void ScanPage::gridScanResultMouseUp(Qt::MouseButton button, const QPoint &pos) {
  gridScanResultTag = 0;
  if (button != Qt::LeftButton)
    return;
  const QModelIndex index = gridScanResult->indexAt(pos);
  if (index.isValid())
    gridScanResultTag = index.row() + 1; // row 0 is the header
}

void ScanPage::gridScanResultDblClick() {
  if (btnScanErrTag == 1) {
    // A flight book: the book saved last, or the scanned folder when there is none (any more).
    if (!SaveDialog1FileName.isEmpty() && QFileInfo(SaveDialog1FileName).isFile())
      frame_.openOrShowUrl(QUrl::fromLocalFile(SaveDialog1FileName));
    else
      frame_.openOrShowUrl(QUrl::fromLocalFile(flightlog::WithDelimiter(cbxScanDir->text())));
    return;
  }
  if (gridScanResultTag <= 0)
    return;
  const QString path = scanResultModel->cell(gridScanResultTag - 1, 1);
  if (path.isEmpty())
    return;
  const int kind = scanResultKind;
  if (kind == reports::kScanPX4Emergency || kind == reports::kScanPX4Text) {
    frame_.sensorPlus().showPickedMavlinkFile(path);
    frame_.pcMain->setCurrentWidget(frame_.tabAppLog);
    return;
  }
  if (kind < 0 || kind > reports::kScanSensorFW)
    return;
  if ((kind == reports::kScanSensor || kind == reports::kScanSensorFW) &&
      flightlog::FamilyOf(scanResultVType).px4Sensor)
    return; // the listed files are PX4 sensor files of no flight
  QString folder = frame_.GetFlightLogDir(path);
  if (folder == path && QFileInfo(path).isFile()) // a log directly in its folder
    folder = QFileInfo(path).absolutePath();
  SetText(frame_.cbxLogDir, folder);
  frame_.SelDirAct(path);
  // The table of the file found: the radio channels for the stick and team-mode kinds.
  const LabeledEdit *column = frame_.tabData->LabeledEdit1;
  int source = 0;
  if (kind == reports::kScanStickCalib || kind == reports::kScanTeamMode)
    source = 2;
  else if (kind == reports::kScanFindValue && column->Tag >= 0 && column->Tag <= 3)
    source = column->Tag;
  if (frame_.lbFlights->count() == 0)
    return;
  frame_.rgQuelle->setItemIndex(source);
  frame_.cbxSearch->setEnabled(true);
  frame_.pcMain->setCurrentWidget(frame_.tabDetails);
  frame_.showSelectedFlight();
}

void ScanPage::gridScanResultKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_C && (modifiers & Qt::ControlModifier))
    QApplication::clipboard()->setText(scanResultModel->tableText());
}

// The path column fills the table.
void ScanPage::gridScanResultResize() {
  QTableView *grid = gridScanResult;
  grid->setColumnWidth(1, std::max(50, grid->width() - grid->columnWidth(0) - 30));
}

} // namespace skalorin::app
