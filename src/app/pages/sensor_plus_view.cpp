/*
 * Runs the MAVLink reader on one file and spreads its result over the window. ShowSensorPlus
 * prepares the pages, calls the reader and, for the table display, fills the details table and
 * hands the result to sensorPlusShown for the charts. showPickedMavlinkFile wraps the same path
 * for a picked file. It learns the vehicle type through lastSensorPlusVehicle, which
 * sensorPlusShown sets, so a run without grid leaves that field unchanged.
 */
#include "app/pages/sensor_plus_view.h"

#include "app/pages/quick_page.h"

#include "app/pages/hdia_page.h"

#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/tform1.h"

#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/color_button.h"
#include "app/widgets/spin_edit.h"
#include "charts/chart_series.h"
#include "mavlink/frame_table.h"
#include "mavlink/mavlink_strings.h"
#include "mavlink/sensor_plus.h"
#include "model/yun_defs.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace skalorin::app {

// The frame is also the QObject parent and deletes this object, so frame_ stays valid for the
// object's life.
SensorPlusView::SensorPlusView(TForm1 &frame) : QObject(&frame), frame_(frame) {}

bool SensorPlusView::ShowSensorPlus(const QString &fileName, int flightIndex, bool track, bool grid,
                                    bool emergencyScan, bool textOverview) {
  TForm1 &f = frame_;
  f.mnGoToErr->setEnabled(false);
  // An index outside TOPP is allowed and only skips the marks: with TOPP empty, even 0 is no known
  // flight.
  const bool knownFlight = flightIndex >= 0 && flightIndex < int(f.TOPP.size());
  if (knownFlight)
    f.TOPP[size_t(flightIndex)][5] = 0;
  // QFileInfo gives size 0 for a file that does not exist, so a missing file ends here too. The
  // mark above is already reset by then.
  if (QFileInfo(fileName).size() <= 20)
    return false;
  const BusyCursor busy;
  QApplication::processEvents();
  if (grid) {
    f.tabHdia->HDiaInit();
    f.tabHdia->KursorAus();
    f.SetSensorEnv();
    // Pages 0 to 3 stay in front unless one of them is tabOverview; from anywhere else the details
    // page comes up. The blocker keeps handlers of the tab change from running in the middle of
    // the load.
    if (f.pcMain->currentIndex() > 3 || f.pcMain->currentWidget() == f.tabOverview) {
      const QSignalBlocker block(f.pcMain);
      f.pcMain->setCurrentWidget(f.tabDetails);
    }
  }
  mavlink::SensorPlusResult r =
      mavlink::ShowSensorPlus(fileName, sensorPlusOptions(track, grid, emergencyScan, textOverview), f);
  // Sets one bit and keeps the others: 0x003 becomes 0x103.
  if (r.emergency && knownFlight)
    f.TOPP[size_t(flightIndex)][6] |= 0x100;
  if (grid) {
    // Counted before the rows are moved into the table, since a moved-from vector has no
    // dependable size. Nothing after the move may read r.rows.
    const int rows = int(r.rows.size());
    f.tabDetails->showTable(mavlink::MavlinkTable(r.file, std::move(r.rows)), 20);
    f.tabDetails->gridDetails->setColumnWidth(8, 110);
    // With fewer rows than the minimum, the minimum is used, so the range never turns upside down.
    f.speDataPoint->setMaximum(qMax(f.speDataPoint->minimum(), rows));
    sensorPlusShown(r);
  }
  return r.result;
}

void SensorPlusView::showPickedMavlinkFile(const QString &fileName) {
  frame_.lbFlightsTag = -1; // no flight of the list is on display: a click on any of them shows it again
  // Set to 0 first so that the test below can tell whether this call found a vehicle. If the file
  // is too short, sensorPlusShown never runs, the field stays 0 and the caption is not changed
  // here.
  lastSensorPlusVehicle = 0;
  frame_.tabDetails->clearRangePanels(fileName);
  ShowSensorPlus(fileName, 0, frame_.tabConvert->cbSensorKML->isChecked(), true, false, false);
  if (lastSensorPlusVehicle != 0)
    frame_.StaticText1->setText(yun_defs::VTypeToStr(lastSensorPlusVehicle));
}

namespace {
charts::ChartSeries toSeries(const std::vector<mavlink::ChartPoint> &points) {
  charts::ChartSeries s;
  s.reserve(points.size());
  for (const mavlink::ChartPoint &p : points)
    s.add(p.x, p.y);
  return s;
}
} // namespace

// Called only for the table display, after the rows were moved out of the result; it relies on the
// titles, the vehicle type and the chart points alone.
void SensorPlusView::sensorPlusShown(const mavlink::SensorPlusResult &result) {
  lastSensorPlusVehicle = result.vehicleType;
  QStringList title{result.titleLine};
  if (!result.heightLine.isEmpty())
    title << result.heightLine;
  // The height chart: bars by landed state (in air, taking off, landing, any other), the relative
  // altitude on the left axis and the distance from the start on the right one.
  HdiaPage *h = frame_.tabHdia;
  views::TimeChart *c1 = h->Chart1;
  // The position is the state's index in heightBars, the value its place in Chart1BarSeries:
  // heightBars[1] fills bar series 5.
  static constexpr int barOfClass[4] = {0, 5, 2, 1};
  for (int k = 0; k < 4; ++k)
    c1->setSeriesData(h->Chart1BarSeries[barOfClass[k]], toSeries(result.charts.heightBars[size_t(k)]));
  c1->setSeriesData(h->Chart1LineSeries2, toSeries(result.charts.relativeAltitude));
  c1->setSeriesData(h->Chart1LineSeries1, toSeries(result.charts.distance));
  c1->setAxisTitle(views::TimeChart::Axis::Right, QString::fromUtf8(mavlink::text::RSDISTHOME) + " [m]");
  c1->setConstantLine(h->Chart1ConstantLine2, 0, false);
  c1->setTitle(title);
  c1->resetZoom();
  // The quick charts: voltage, current and used capacity.
  struct Quick {
    views::TimeChart *chart;
    const std::vector<mavlink::ChartPoint> *points;
    const char *name, *unit;
    ColorButton *color;
  } quick[] = {{frame_.tabAnalyze3->Chart3, &result.charts.voltage, mavlink::text::CSVVOLT, " [V]",
                frame_.tabData->ColorButton2},
               {frame_.tabAnalyze3->Chart4, &result.charts.current, mavlink::text::CSVAMP, " [A]",
                frame_.tabData->ColorButton3},
               {frame_.tabAnalyze3->Chart5, &result.charts.usedCapacity, mavlink::text::CSVUCAP, " [mAh]",
                frame_.tabData->ColorButton4}};
  for (const Quick &q : quick) {
    // Only LineSeries1 is filled below, so any other series left in the chart would stand beside
    // the new file's curve.
    q.chart->clearAllSeries();
    const QString axis = QString::fromUtf8(q.name) + q.unit;
    q.chart->setSeriesData(Analyze3Page::LineSeries1, toSeries(*q.points));
    q.chart->setSeriesColor(Analyze3Page::LineSeries1, q.color->buttonColor());
    q.chart->setAxisTitle(views::TimeChart::Axis::Left, axis);
    q.chart->setTitle({QString::fromUtf8(mavlink::text::RSCHART) + " " + axis});
    q.chart->resetZoom();
  }
}

} // namespace skalorin::app
