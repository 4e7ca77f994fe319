// The sensor file of a ground-station flight, record by record (data source 3).
#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/pages/settings_pages.h"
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

namespace skalorin::app {

// The file name is built from the log folder and the text of the current flight, so without a
// current flight nothing is loaded and the table stays.
void DetailsPage::ReadMAV(int mode) {
  QListWidget *flights = frame_.lbFlights;
  if (flights->count() == 0 || !flights->currentItem())
    return;
  ShowSensorH(flightlog::SensorFile(flightlog::WithDelimiter(frame_.cbxLogDir->text()),
                                    flights->currentItem()->text()),
              mode);
}

void DetailsPage::ShowSensorH(const QString &fileName, int mode) {
  // The jump to errors works for source 0 only; mnGoToErrClick returns at once for the others.
  frame_.mnGoToErr->setEnabled(false);
  const BusyCursor busy;
  // Lets the busy cursor appear before the load blocks the window; other waiting events run here
  // as well.
  QApplication::processEvents();
  std::optional<mavlink::SensorFilter> filter;
  HistoryCombo *search = frame_.cbxSearch;
  if (mode == 1) {
    // The text goes back into the box, so that it shows exactly what the filter below compares
    // with.
    search->setText(search->text().trimmed().toUpper());
    filter = mavlink::SensorFilter{Label3Tag, search->text()};
  }
  mavlink::SensorTableResult result =
      mavlink::LoadSensorTable(fileName, filter, frame_.tabConvert->rgOutFormat->itemText(), frame_);
  // Nothing has been replaced yet: the table shown before stays on display.
  if (!result.shown)
    return;
  // The context must be complete before the table is moved into the model.
  result.table.context.flightKey = frame_.currentFlightKey();
  result.table.context.vehicleType = frame_.vehicleType();
  showTable(std::move(result.table), 10);
  // QSpinBox lowers its minimum when the maximum falls below it; with a minimum of 1 and 0 records
  // the maximum therefore stays 1.
  frame_.speDataPoint->setMaximum(qMax(frame_.speDataPoint->minimum(), result.records));
}

} // namespace skalorin::app
