/*
 * Loads the sensor file of the selected flight into the details table, either complete or reduced
 * to the records that match a search. ReadMAV works out the file name and ShowSensorH does the
 * loading; the rest of the window reaches them through seams.ReadMAV.
 */
#include "app/busy_cursor.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "flightlog/log_files.h"
#include "mavlink/sensor_file.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTableView>

// The sensor file of a ground-station flight, record by record (data source 3).
namespace skalorin::app {

void TForm1::ReadMAV(int mode) {
  if (lbFlights->count() == 0 || !lbFlights->currentItem())
    return;
  ShowSensorH(
      flightlog::SensorFile(flightlog::WithDelimiter(cbxLogDir->text()), lbFlights->currentItem()->text()),
      mode);
}

void TForm1::ShowSensorH(const QString &fileName, int mode) {
  mnGoToErr->setEnabled(false);
  const BusyCursor busy;
  QApplication::processEvents();
  std::optional<mavlink::SensorFilter> filter;
  // Mode 1 filters by Label3Tag and the search text, which is trimmed and put in capitals in the
  // box itself. Other modes pass no filter.
  if (mode == 1) {
    cbxSearch->setText(cbxSearch->text().trimmed().toUpper());
    filter = mavlink::SensorFilter{Label3Tag, cbxSearch->text()};
  }
  mavlink::SensorTableResult result =
      mavlink::LoadSensorTable(fileName, filter, tabConvert->rgOutFormat->itemText(), *this);
  // Leaves the former table and its context in place.
  if (!result.shown)
    return;
  result.table.context.flightKey = currentFlightKey();
  result.table.context.vehicleType = folderState().V_TYPE;
  detailsModel->setTable(std::move(result.table));
  views::FitColumns(tabDetails->gridDetails, 10);
  // The maximum is kept from falling below the minimum when there are no records.
  speDataPoint->setMaximum(qMax(speDataPoint->minimum(), result.records));
}

void TForm1::connectSensorFile() {
  seams.ReadMAV = [this](int mode) { ReadMAV(mode); };
}

} // namespace skalorin::app
