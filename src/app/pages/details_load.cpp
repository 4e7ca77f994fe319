// The details table's loads: runs the core loaders with the frame's state, shows their table and
// keeps what they hand back (vehicle type, positions, marks).
#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/off_window.h"
#include "app/pages/overview_page.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/details_load.h"
#include "details/settings_snapshot.h"
#include "export/export_settings.h"
#include "flightlog/log_files.h"
#include "flightlog/overview.h"
#include "model/sk_common.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <utility>

namespace skalorin::app {

details::LoadRequest DetailsPage::detailsRequest(int mode, int source) const {
  details::LoadRequest r;
  r.mode = model::LoadMode(mode);
  r.source = model::DataSource(source);
  r.vehicleType = frame_.vehicleType();
  r.fModeColumn = frame_.gridDetailsTag;
  r.flightKey = frame_.currentFlightKey();
  details::TakeSettings(frame_.settings(), r);
  r.androidUtc = frame_.btnArchiveTag != 0;
  r.timePosition = TPOS;
  const int flight = frame_.lbFlights->currentRow();
  if (const FlightPositions *shown = frame_.folderState().TOPP.at(flight); shown && source >= 0 && source < 4)
    r.savedTopRow = shown->topRow[size_t(source)];
  if (source >= 0 && source < 4)
    r.cellFocus = {CELLFOCUS[size_t(source)].x(), CELLFOCUS[size_t(source)].y()};
  r.searchColumn = Label3Tag;
  r.searchText = frame_.cbxSearch->text();
  r.outFormatText = exporter::OutFormatItem(frame_.settings().outFormat);
  r.visibleRows = visibleTableRows();
  return r;
}

void DetailsPage::showDetails(details::LoadResult result, int fitSample, const QString &fileName) {
  QTableView *grid = gridDetails;
  const int source = int(result.table.context.source);
  // The file's own vehicle type (the table's context holds it) is the shown flight's from now on:
  // the height chart, the range analysis and the cut read it through the frame.
  if (result.vehicleType)
    frame_.takeFileVehicleType(*result.vehicleType);
  if (result.fModeColumn)
    frame_.gridDetailsTag = *result.fModeColumn;
  if (result.table.context.kind == details::TableKind::Breeze) {
    frame_.btnArchiveTag = result.table.context.androidUtc ? 1 : 0;
    btnCloseTag = result.table.context.largerUnits ? 1 : 0;
  }
  if (result.vehicleCaption)
    frame_.StaticText1->setText(*result.vehicleCaption);
  if (result.copterText) {
    frame_.cbxText->setText(*result.copterText);
    frame_.pushCopterText();
  }
  frame_.mnGoToErr->setEnabled(result.errorSearch);
  const int flight = frame_.lbFlights->currentRow();
  if (FlightPositions *shown = frame_.TOPP().at(flight); result.firstErrorRow && shown)
    shown->errorRow = *result.firstErrorRow;
  if (result.dataPointMax) {
    frame_.speDataPoint->setMaximum(qMax(frame_.speDataPoint->minimum(), *result.dataPointMax));
    frame_.speDataPoint->setToolTip(HNTSPINEDIT3 + ", max. " + QString::number(*result.dataPointMax));
  }
  if (result.numPointsMax)
    frame_.tabData->speNumPoints->setDataMaximum(*result.numPointsMax);

  // Panel 0 is the size of the file shown, as the sensor tables have it, so that it never keeps the
  // count of the table shown before; empty when there is no such file.
  const QFileInfo shown(fileName);
  frame_.status(0, shown.isFile() ? QString::number(shown.size()) : QString());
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
  if (frame_.pcMain->currentWidget() == this)
    grid->setFocus();
  updateTimePosition();
}

// What the hints and colours read besides the table: the settings in force and the flight's own peak
// height and top speed from the overview, found by its key.
void DetailsPage::captureTableSettings(details::TableContext &context) const {
  details::TakeSettings(frame_.settings(), context);
  context.peakHeight = 0;
  context.topSpeed = 0;
  const flightlog::Overview *overview = frame_.tabOverview->overview();
  if (!overview || context.flightKey.isEmpty())
    return;
  for (const flightlog::OverviewRow &row : overview->rows)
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
bool DetailsPage::startDetailsLoad(std::function<void()> again) {
  if (loadingDetails_) {
    pendingDetailsLoad_ = std::move(again);
    return false;
  }
  loadingDetails_ = true;
  return true;
}

void DetailsPage::endDetailsLoad() {
  loadingDetails_ = false;
  if (auto next = std::exchange(pendingDetailsLoad_, nullptr))
    next();
}

void DetailsPage::AnzeigeCSV(int mode, details::RecordCollector *collector) {
  // A load put off until the one running ends gives no collector its records: the asker has gone on.
  if (!startDetailsLoad([this, mode] { AnzeigeCSV(mode); }))
    return;
  const int source = frame_.rgQuelle->itemIndex();
  if (source == 3) {
    endDetailsLoad();
    ReadMAV(mode);
    return;
  }
  {
    // The time position is taken before pending events run: scrolling the old table moves it.
    details::LoadRequest request = detailsRequest(mode, source);
    request.collector = collector;
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      frame_.mnGoToErr->setEnabled(false);
      frame_.tabData->TreeView1->clear(); // rebuilt for the new table after the display
      const QString dir = flightlog::WithDelimiter(frame_.cbxLogDir->text());
      request.fileName = source == 1 ? flightlog::RemoteGPSFile(dir, request.flightKey)
                         : source == 2
                             ? flightlog::RemoteFile(dir, request.flightKey)
                             : flightlog::TelemetryFile(dir, frame_.folderState().KPATH, request.flightKey);
      releaseLargeTable();
      showDetails(RunOffWindow(frame_, [&](Reporter &r) { return details::AnzeigeCSV(request, r); }), 100,
                  request.fileName);
    }
  }
  endDetailsLoad();
}

void DetailsPage::BrAnzeigeCSV(int mode) {
  oneFileDetails(mode, true);
}

void DetailsPage::H501AnzeigeCSV(int mode) {
  oneFileDetails(mode, false);
}

// The Breeze and H501 families: one log file per flight, always shown as data source 0.
void DetailsPage::oneFileDetails(int mode, bool breeze) {
  if (!startDetailsLoad([this, mode, breeze] { oneFileDetails(mode, breeze); }))
    return;
  {
    btnCloseTag = 0; // until a Breeze log in the larger units is shown
    details::LoadRequest request = detailsRequest(mode, 0);
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      frame_.mnGoToErr->setEnabled(false);
      frame_.rgQuelle->setItemIndex(0);
      const QString dir = flightlog::WithDelimiter(frame_.cbxLogDir->text());
      if (breeze) {
        request.fileName = flightlog::BreezeFile(dir, request.flightKey);
        releaseLargeTable();
        showDetails(RunOffWindow(frame_, [&](Reporter &r) { return details::BrAnzeigeCSV(request, r); }), 20,
                    request.fileName);
      } else {
        request.fileName = flightlog::H501File(dir, request.flightKey);
        // The H501 table keeps the widths it has; the first one after another kind of table is
        // fitted to its values.
        const bool fitted = detailsModel->table().context.kind == details::TableKind::H501;
        releaseLargeTable();
        showDetails(RunOffWindow(frame_, [&](Reporter &r) { return details::H501AnzeigeCSV(request, r); }),
                    fitted ? 0 : 20, request.fileName);
      }
    }
  }
  endDetailsLoad();
}

void DetailsPage::AnzeigePX4CSV(const QString &fileName, int mode) {
  if (!startDetailsLoad([this, fileName, mode] { AnzeigePX4CSV(fileName, mode); }))
    return;
  {
    const BusyCursor busy;
    QApplication::processEvents();
    if (!pendingDetailsLoad_) {
      frame_.SetSensorEnv();
      frame_.mnGoogleMap->setEnabled(true);
      frame_.mnOSM->setEnabled(true);
      frame_.mnGoToErr->setEnabled(false);
      {
        const QSignalBlocker block(frame_.pcMain);
        frame_.pcMain->setCurrentWidget(this);
      }
      details::LoadRequest request = detailsRequest(mode, 3);
      request.fileName = fileName;
      releaseLargeTable();
      showDetails(RunOffWindow(frame_, [&](Reporter &r) { return details::AnzeigePX4CSV(request, r); }), 10,
                  fileName);
    }
  }
  endDetailsLoad();
}

void DetailsPage::releaseLargeTable() {
  const auto &lines = detailsModel->table().lines();
  if (lines && lines->bytes().size() > releaseTableAbove_)
    clearDetailsTable();
}

void DetailsPage::clearDetailsTable() {
  detailsModel->setTable(details::DetailsTable::blank(5, 14));
}

} // namespace skalorin::app
