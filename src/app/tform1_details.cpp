// The details table in the window: runs the core loaders with the window's state, shows their table
// and keeps what they hand back (vehicle type, positions, marks).
#include "app/busy_cursor.h"
#include "app/off_window.h"
#include "app/tform1.h"

#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/details_load.h"
#include "flightlog/history.h"
#include "flightlog/log_files.h"
#include "model/sk_common.h"
#include "views/details_model.h"
#include "views/overview_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <utility>

namespace skalorin::app {

void TForm1::setUpDetailsTable() {
  QTableView *grid = tabDetails->gridDetails;
  detailsModel = new views::DetailsModel(grid);
  detailsModel->setTable(details::DetailsTable::blank(5, 14));
  grid->setModel(detailsModel);
  grid->setColumnWidth(0, 130);
  views::UseFixedRowHeight(grid);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connectDetailsTable();
}

details::LoadRequest TForm1::detailsRequest(int mode, int source) const {
  details::LoadRequest r;
  r.mode = model::LoadMode(mode);
  r.source = model::DataSource(source);
  r.vehicleType = folderState().V_TYPE;
  r.fModeColumn = gridDetailsTag;
  r.flightKey = currentFlightKey();
  r.thunderbird = tabCommon->cbThunder->isChecked();
  r.cleanHPlus = tabCommon->cbCleanHplus->isChecked();
  r.androidUtc = btnArchiveTag != 0;
  r.timePosition = TPOS;
  const int flight = lbFlights->currentRow();
  if (const FlightPositions *shown = folderState().TOPP.at(flight); shown && source >= 0 && source < 4)
    r.savedTopRow = shown->topRow[size_t(source)];
  if (source >= 0 && source < 4)
    r.cellFocus = {CELLFOCUS[size_t(source)].x(), CELLFOCUS[size_t(source)].y()};
  r.searchColumn = Label3Tag;
  r.searchText = cbxSearch->text();
  r.outFormatText = tabConvert->rgOutFormat->itemText();
  const int rowHeight = qMax(1, tabDetails->gridDetails->verticalHeader()->defaultSectionSize());
  r.visibleRows = qMax(1, tabDetails->gridDetails->viewport()->height() / rowHeight);
  return r;
}

void TForm1::showDetails(details::LoadResult result, int fitSample, const QString &fileName) {
  QTableView *grid = tabDetails->gridDetails;
  const int source = int(result.table.context.source);
  if (result.vehicleType)
    takeFileVehicleType(*result.vehicleType);
  if (result.fModeColumn)
    gridDetailsTag = *result.fModeColumn;
  if (result.table.context.kind == details::TableKind::Breeze) {
    btnArchiveTag = result.table.context.androidUtc ? 1 : 0;
    btnCloseTag = result.table.context.largerUnits ? 1 : 0;
  }
  if (result.vehicleCaption)
    StaticText1->setText(*result.vehicleCaption);
  if (result.copterText) {
    cbxText->setText(*result.copterText);
    pushCopterText();
  }
  mnGoToErr->setEnabled(result.errorSearch);
  const int flight = lbFlights->currentRow();
  if (FlightPositions *shown = TOPP().at(flight); result.firstErrorRow && shown)
    shown->errorRow = *result.firstErrorRow;
  if (result.dataPointMax) {
    speDataPoint->setMaximum(qMax(speDataPoint->minimum(), *result.dataPointMax));
    speDataPoint->setToolTip(HNTSPINEDIT3 + ", max. " + QString::number(*result.dataPointMax));
  }
  if (result.numPointsMax)
    tabData->speNumPoints->setDataMaximum(*result.numPointsMax);

  // Panel 0 is the size of the file shown, as the sensor tables have it, so that it never keeps the
  // count of the table shown before; empty when there is no such file.
  const QFileInfo shown(fileName);
  status(0, shown.isFile() ? QString::number(shown.size()) : QString());
  captureTableSettings(result.table.context);
  detailsModel->setTable(std::move(result.table));
  if (fitSample > 0)
    views::FitColumns(grid, fitSample);
  grid->doItemsLayout(); // the scroll range of the new table, before it is scrolled
  if (detailsModel->rowCount() > 0) {
    grid->scrollTo(detailsModel->index(views::DetailsModel::toModelRow(result.topRow), 0),
                   QAbstractItemView::PositionAtTop);
    if (result.current) {
      const QModelIndex cell =
          detailsModel->index(views::DetailsModel::toModelRow(result.current->row), result.current->col);
      const QSignalBlocker block(grid->selectionModel());
      grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
      if (result.cellFocus)
        grid->scrollTo(cell);
    }
  }
  if (result.cellFocus && source >= 0 && source < 4)
    CELLFOCUS[size_t(source)] = QPoint(result.cellFocus->col, result.cellFocus->row);
  if (pcMain->currentWidget() == tabDetails)
    grid->setFocus();
  updateTimePosition();
}

// What the hints and colours read besides the table: the settings in force and the flight's own peak
// height and top speed from the overview, found by its key.
void TForm1::captureTableSettings(details::TableContext &context) const {
  context.speedUnit = model::SpeedUnit(tabData->rgSpeedUnit->itemIndex());
  context.voltRule = tabCommon->rgVoltRule->itemIndex();
  context.cleanHPlus = tabCommon->cbCleanHplus->isChecked();
  context.peakHeight = 0;
  context.topSpeed = 0;
  if (!overviewModel || context.flightKey.isEmpty())
    return;
  for (const flightlog::OverviewRow &row : overviewModel->overview().rows)
    if (row.cells[0] == context.flightKey) {
      context.peakHeight = sk_common::GetFVal(row.cells[5]);
      context.topSpeed = sk_common::GetFVal(row.cells[8]);
      return;
    }
}

// One load of the details table at a time. A load asked for while one lets pending events run (the
// user chose another flight or source meanwhile) takes its place: the running one gives up after
// the events and the last one asked for runs when it has ended, so the table shows what was chosen
// last and never one flight's file under another flight's positions.
bool TForm1::startDetailsLoad(std::function<void()> again) {
  if (loadingDetails_) {
    pendingDetailsLoad_ = std::move(again);
    return false;
  }
  loadingDetails_ = true;
  return true;
}

void TForm1::endDetailsLoad() {
  loadingDetails_ = false;
  if (auto next = std::exchange(pendingDetailsLoad_, nullptr))
    next();
}

void TForm1::AnzeigeCSV(int mode) {
  if (!startDetailsLoad([this, mode] { AnzeigeCSV(mode); }))
    return;
  const int source = rgQuelle->itemIndex();
  if (source == 3) {
    endDetailsLoad();
    if (seams.ReadMAV)
      seams.ReadMAV(mode);
    else
      showNotYet(flightlog::SensorFile(flightlog::WithDelimiter(cbxLogDir->text()), currentFlightKey()));
    return;
  }
  {
    // The time position is taken before pending events run: scrolling the old table moves it.
    details::LoadRequest request = detailsRequest(mode, source);
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      mnGoToErr->setEnabled(false);
      tabData->TreeView1->clear(); // rebuilt for the new table after the display
      const QString dir = flightlog::WithDelimiter(cbxLogDir->text());
      request.fileName = source == 1 ? flightlog::RemoteGPSFile(dir, request.flightKey)
                         : source == 2
                             ? flightlog::RemoteFile(dir, request.flightKey)
                             : flightlog::TelemetryFile(dir, folderState().KPATH, request.flightKey);
      releaseLargeTable();
      showDetails(RunOffWindow(*this, [&](Reporter &r) { return details::AnzeigeCSV(request, r); }), 100,
                  request.fileName);
    }
  }
  endDetailsLoad();
}

void TForm1::BrAnzeigeCSV(int mode) {
  oneFileDetails(mode, true);
}

void TForm1::H501AnzeigeCSV(int mode) {
  oneFileDetails(mode, false);
}

// The Breeze and H501 families: one log file per flight, always shown as data source 0.
void TForm1::oneFileDetails(int mode, bool breeze) {
  if (!startDetailsLoad([this, mode, breeze] { oneFileDetails(mode, breeze); }))
    return;
  {
    btnCloseTag = 0; // until a Breeze log in the larger units is shown
    details::LoadRequest request = detailsRequest(mode, 0);
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      mnGoToErr->setEnabled(false);
      rgQuelle->setItemIndex(0);
      const QString dir = flightlog::WithDelimiter(cbxLogDir->text());
      if (breeze) {
        request.fileName = flightlog::BreezeFile(dir, request.flightKey);
        releaseLargeTable();
        showDetails(RunOffWindow(*this, [&](Reporter &r) { return details::BrAnzeigeCSV(request, r); }), 20,
                    request.fileName);
      } else {
        request.fileName = flightlog::H501File(dir, request.flightKey);
        // The H501 table keeps the widths it has; the first one after another kind of table is
        // fitted to its values.
        const bool fitted = detailsModel->table().context.kind == details::TableKind::H501;
        releaseLargeTable();
        showDetails(RunOffWindow(*this, [&](Reporter &r) { return details::H501AnzeigeCSV(request, r); }),
                    fitted ? 0 : 20, request.fileName);
      }
    }
  }
  endDetailsLoad();
}

void TForm1::AnzeigePX4CSV(const QString &fileName, int mode) {
  if (!startDetailsLoad([this, fileName, mode] { AnzeigePX4CSV(fileName, mode); }))
    return;
  {
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      SetSensorEnv();
      mnGoogleMap->setEnabled(true);
      mnOSM->setEnabled(true);
      mnGoToErr->setEnabled(false);
      {
        const QSignalBlocker block(pcMain);
        pcMain->setCurrentWidget(tabDetails);
      }
      details::LoadRequest request = detailsRequest(mode, 3);
      request.fileName = fileName;
      releaseLargeTable();
      showDetails(RunOffWindow(*this, [&](Reporter &r) { return details::AnzeigePX4CSV(request, r); }), 10,
                  fileName);
    }
  }
  endDetailsLoad();
}

void TForm1::releaseLargeTable() {
  const auto &lines = detailsModel->table().lines();
  if (lines && lines->bytes().size() > releaseTableAbove)
    clearDetailsTable();
}

void TForm1::clearDetailsTable() {
  detailsModel->setTable(details::DetailsTable::blank(5, 14));
}

void TForm1::showNotYet(const QString &fileName) {
  clearDetailsTable();
  status(1, QString());
  status(5, fileName + RSNOTSHOWNYET);
  log(fileName + RSNOTSHOWNYET);
}

void TForm1::pushCopterText() {
  QStringList items = cbxText->items();
  flightlog::AddToHistory(items, cbxText->text(), tabCommon->speItems->value());
  const QString text = cbxText->text();
  const QSignalBlocker block(cbxText);
  cbxText->setItems(items);
  cbxText->setText(text);
}

} // namespace skalorin::app
