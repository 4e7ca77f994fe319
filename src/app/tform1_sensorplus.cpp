// The MAVLink reader in the window: runs the core reader with the window's settings, shows its frame
// table, title and charts, and marks an emergency of the flight.
#include "app/tform1.h"

#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "mavlink/frame_table.h"
#include "mavlink/sensor_plus.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace skalorin::app {

namespace {

struct BusyCursor {
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

model::Rgb rgbOf(const QColor &c) {
  return model::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace

mavlink::SensorPlusOptions TForm1::sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                                     bool textOverview) const {
  mavlink::SensorPlusOptions o;
  o.track = track;
  o.grid = grid;
  o.emergencyScan = emergencyScan;
  o.textOverview = textOverview;
  const CheckGroup *filter = tabData->MAVmsg;
  o.filter.assign(size_t(filter->count()), true);
  for (int i = 0; i < filter->count(); ++i)
    o.filter[size_t(i)] = filter->checked(i);
  o.reduced = tabAppLog->cbReduced->isChecked();
  o.baseLoad = tabCommon->speBaseLoad->value();
  o.writeCsv = tabData->cbMAVasCSV->isChecked();
  exporter::ExportSettings &e = o.exportSettings;
  e.outFormat = tabConvert->rgOutFormat->itemIndex();
  e.log.altitudeMode = tabConvert->rgAltitudeType->itemIndex();
  e.log.extrude = tabConvert->cbExtrude->isChecked();
  e.trackName = cbxText->text();
  e.trackColor = rgbOf(tabConvert->ColorButton1->buttonColor());
  e.saturation = tabConvert->tbrSaturation->position();
  e.lineWidth = tabConvert->speLinePath->value();
  e.markers = tabConvert->cbMarker->isChecked();
  e.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return o;
}

bool TForm1::ShowSensorPlus(const QString &fileName, int flightIndex, bool track, bool grid,
                            bool emergencyScan, bool textOverview) {
  mnGoToErr->setEnabled(false);
  const bool knownFlight = flightIndex >= 0 && flightIndex < int(TOPP.size());
  if (knownFlight)
    TOPP[size_t(flightIndex)][5] = 0;
  if (QFileInfo(fileName).size() <= 20)
    return false;
  const BusyCursor busy;
  QApplication::processEvents();
  if (grid) {
    KursorAus();
    SetSensorEnv();
    if (pcMain->currentIndex() > 3 || pcMain->currentWidget() == tabOverview) {
      const QSignalBlocker block(pcMain);
      pcMain->setCurrentWidget(tabDetails);
    }
  }
  mavlink::SensorPlusResult r =
      mavlink::ShowSensorPlus(fileName, sensorPlusOptions(track, grid, emergencyScan, textOverview), *this);
  if (r.emergency && knownFlight)
    TOPP[size_t(flightIndex)][6] |= 0x100;
  if (grid) {
    QTableView *view = tabDetails->gridDetails;
    const int rows = int(r.rows.size());
    detailsModel->setTable(mavlink::MavlinkTable(r.file, std::move(r.rows)));
    views::FitColumns(view, 20);
    view->setColumnWidth(8, 110);
    speDataPoint->setMaximum(qMax(speDataPoint->minimum(), rows));
    sensorPlusShown(r);
  }
  return r.result;
}

// Charts and the chart title of the table display.
void TForm1::sensorPlusShown(const mavlink::SensorPlusResult &result) {
  lastSensorPlusTitle = result.titleLine;
  if (!result.heightLine.isEmpty())
    lastSensorPlusTitle += "\n" + result.heightLine;
}

void TForm1::connectSensorPlus() {
  seams.ShowSensorPlus = [this](const QString &file, int flight, bool track, bool grid, bool emergency,
                                bool text) {
    return ShowSensorPlus(file, flight, track, grid, emergency, text);
  };
}

} // namespace skalorin::app
