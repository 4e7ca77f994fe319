// The MAVLink reader in the window: runs the core reader with the window's settings, shows its frame
// table, title and charts, and marks an emergency of the flight.
#include "app/busy_cursor.h"
#include "app/tform1.h"

#include "app/pages/applog_page.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "charts/chart_series.h"
#include "mavlink/frame_table.h"
#include "mavlink/mavlink_strings.h"
#include "mavlink/sensor_plus.h"
#include "mavlink/settings_snapshot.h"
#include "views/chart_layer.h"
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

// Starts from the saved settings and the program's file name, then sets the four switches that
// differ from call to call. The problem scan uses it too, with all four off.
mavlink::SensorPlusOptions TForm1::sensorPlusOptions(bool track, bool grid, bool emergencyScan,
                                                     bool textOverview) const {
  mavlink::SensorPlusOptions o =
      mavlink::SensorPlusOptionsOf(settings(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  o.track = track;
  o.grid = grid;
  o.emergencyScan = emergencyScan;
  o.textOverview = textOverview;
  return o;
}

bool TForm1::ShowSensorPlus(const QString &fileName, int flightIndex, bool track, bool grid,
                            bool emergencyScan, bool textOverview) {
  mnGoToErr->setEnabled(false);
  const bool knownFlight = flightIndex >= 0 && flightIndex < int(TOPP.size());
  // The field is cleared before the size check, so it is 0 even if the file turns out too small to
  // read.
  if (knownFlight)
    TOPP[size_t(flightIndex)][5] = 0;
  // A missing file has size 0 and ends here too.
  if (QFileInfo(fileName).size() <= 20)
    return false;
  const BusyCursor busy;
  QApplication::processEvents();
  // Only the table display touches the window's pages; a call without it just reads the file and
  // reports its result.
  if (grid) {
    tabHdia->HDiaInit();
    tabHdia->KursorAus();
    SetSensorEnv();
    // A page that lies behind the fourth one, or the overview, gives way to the details table. The
    // signals are blocked so that the switch does not start a display of its own.
    if (pcMain->currentIndex() > 3 || pcMain->currentWidget() == tabOverview) {
      const QSignalBlocker block(pcMain);
      pcMain->setCurrentWidget(tabDetails);
    }
  }
  mavlink::SensorPlusResult r =
      mavlink::ShowSensorPlus(fileName, sensorPlusOptions(track, grid, emergencyScan, textOverview), *this);
  // The bit is added to the field, so other marks of the flight stay; an index outside TOPP leaves
  // no mark.
  if (r.emergency && knownFlight)
    TOPP[size_t(flightIndex)][6] |= 0x100;
  if (grid) {
    // Counted before the rows are moved into the table. The charts below need titles and points of
    // the result, but no rows.
    const int rows = int(r.rows.size());
    tabDetails->showTable(mavlink::MavlinkTable(r.file, std::move(r.rows)), 20);
    tabDetails->gridDetails->setColumnWidth(8, 110);
    speDataPoint->setMaximum(qMax(speDataPoint->minimum(), rows));
    sensorPlusShown(r);
  }
  return r.result;
}

namespace {
// Copies the points into the form the charts take, with the space reserved beforehand.
charts::ChartSeries toSeries(const std::vector<mavlink::ChartPoint> &points) {
  charts::ChartSeries s;
  s.reserve(points.size());
  for (const mavlink::ChartPoint &p : points)
    s.add(p.x, p.y);
  return s;
}
} // namespace

// Charts and the chart title of the table display.
void TForm1::sensorPlusShown(const mavlink::SensorPlusResult &result) {
  // Kept beyond this call. With a height line present the stored title gets it after a line break,
  // while the chart receives the two as separate lines.
  lastSensorPlusTitle = result.titleLine;
  lastSensorPlusVehicle = result.vehicleType;
  QStringList title{result.titleLine};
  if (!result.heightLine.isEmpty()) {
    lastSensorPlusTitle += "\n" + result.heightLine;
    title << result.heightLine;
  }
  // The height chart: bars by landed state (in air, taking off, landing, any other), the relative
  // altitude on the left axis and the distance from the start on the right one.
  HdiaPage *h = tabHdia;
  views::TimeChart *c1 = h->Chart1;
  // Maps the landed state to the bar series of the chart: state 0 goes to series 0, state 1 to
  // series 5, state 2 to series 2 and state 3 to series 1. The order of the states is that of
  // heightBars.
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
  } quick[] = {
      {tabAnalyze3->Chart3, &result.charts.voltage, mavlink::text::CSVVOLT, " [V]", tabData->ColorButton2},
      {tabAnalyze3->Chart4, &result.charts.current, mavlink::text::CSVAMP, " [A]", tabData->ColorButton3},
      {tabAnalyze3->Chart5, &result.charts.usedCapacity, mavlink::text::CSVUCAP, " [mAh]",
       tabData->ColorButton4}};
  for (const Quick &q : quick) {
    // Removes everything the charts showed before, including the link-loss series that
    // AnzeigeSchnell puts on Chart3.
    q.chart->clearAllSeries();
    const QString axis = QString::fromUtf8(q.name) + q.unit;
    q.chart->setSeriesData(Analyze3Page::LineSeries1, toSeries(*q.points));
    q.chart->setSeriesColor(Analyze3Page::LineSeries1, q.color->buttonColor());
    q.chart->setAxisTitle(views::TimeChart::Axis::Left, axis);
    // AnzeigeSchnell clears this title again when the charts are filled from chosen columns.
    q.chart->setTitle({QString::fromUtf8(mavlink::text::RSCHART) + " " + axis});
    q.chart->resetZoom();
  }
}

// Makes the reader callable through seams; the six arguments are passed on in the same order.
void TForm1::connectSensorPlus() {
  seams.ShowSensorPlus = [this](const QString &file, int flight, bool track, bool grid, bool emergency,
                                bool text) {
    return ShowSensorPlus(file, flight, track, grid, emergency, text);
  };
}

} // namespace skalorin::app
