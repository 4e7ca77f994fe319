// The height chart of a flight: its reset, the bar colours by vehicle type and the three families'
// charts, computed by the core from the details table the chart loads.
#include "app/pages/hdia_page.h"

#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/form_helpers.h"
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "charts/chart_strings.h"
#include "charts/ground_height.h"
#include "charts/height_profile.h"
#include "details/details_strings.h"
#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/yun_defs.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QCheckBox>

namespace skalorin::app {

using views::TimeChart;

// The flight is stored before the dispatch because HDiagramm takes the folder and key for its
// ground height from shown_, not from its argument. Breeze and H501 each have their own file and
// chart method; every other family is read as telemetry.
void HdiaPage::showFlight(const ShownFlight &flight) {
  shown_ = flight;
  switch (flightlog::FamilyOf(flight.vehicleType).id) {
  case flightlog::Family::Breeze:
    BrHDiagramm(flightlog::BreezeFile(flight.folder, flight.key));
    break;
  case flightlog::Family::H501:
    H501HDiagramm(flightlog::H501File(flight.folder, flight.key));
    break;
  default:
    HDiagramm(flightlog::TelemetryFile(flight.folder, flight.kpath, flight.key));
    break;
  }
}

// Empties the chart only. shown_ keeps the last flight, so it must not be read as proof that a
// flight is on display.
void HdiaPage::clear() {
  HDiaInit();
}

// The index into colours is also the index into Chart1BarSeries and into the profile's bars, so
// the three must keep the same order. Only entry 2 depends on the vehicle: 0xF3005D becomes
// 0xFF0000 for the Thunderbird.
void HdiaPage::HDiaColor() {
  static constexpr QRgb colours[6] = {0xFF00FF, 0x008000, 0xF3005D, 0x800000, 0xFF8000, 0x0000FF};
  for (int i = 0; i < 6; ++i) {
    const QRgb c = i == 2 && frame_.vehicleType() == model::kVtThunderbird ? 0xFF0000 : colours[i];
    Chart1->setSeriesColor(Chart1BarSeries[i], QColor(c));
  }
}

// Brings the chart to its empty state for the current vehicle type and the cbCap setting. Both are
// read afresh at each call, so a changed setting shows up with the next reset.
void HdiaPage::HDiaInit() {
  const quint8 vehicleType = frame_.vehicleType();
  const bool percent = frame_.tabCommon->cbCap->isChecked();
  Chart1->setTitle({});
  Chart1->clearAllSeries();
  Chart1->resetZoom();
  Chart1->setAxisTitle(TimeChart::Axis::Left, QStringLiteral("Ascent [m]"));
  Chart1->setAxisTitle(TimeChart::Axis::Right,
                       percent ? QStringLiteral("LiPo [%]") : QStringLiteral("LiPo [V]"));
  Chart1->setAxisTitleColor(TimeChart::Axis::Left, frame_.palette().color(QPalette::WindowText));
  Chart1->setBarWidth(vehicleType == model::kVtBlade350      ? 0.6
                      : vehicleType == model::kVtThunderbird ? 0.5
                                                             : 1.0);
  HDiaColor();
  Chart1->setBarTransparency(50);
  Chart1->setSeriesColor(Chart1LineSeries1, QColor(0x0000FF));
  // The warning level belongs to the voltage scale, so the line is hidden when the battery axis is
  // in percent.
  Chart1->setConstantLine(Chart1ConstantLine2, charts::WarningLevel(vehicleType), !percent);
  // This line marks the end of the analysis range. It stays hidden until the crosshair sets it.
  Chart1->setConstantLine(Chart1ConstantLine1, 0, false);
}

// Takes away the bars alone; the battery and altitude lines are separate series and stay.
void HdiaPage::ClearFlightModeBars() {
  for (int bars : Chart1BarSeries)
    Chart1->clearSeries(bars);
}

// Loads the details table for the chart and returns it, or nullptr once the failure is reported in
// panel 5 and the log. Only the telemetry load is given the collector; the other two kinds ignore
// it. The pointer refers to the table of the details page, so it is good only until that page
// loads another one.
const details::DetailsTable *HdiaPage::loadForChart(details::TableKind kind, const QString &fileName,
                                                    details::RecordCollector *collector) {
  // The chart is built from source 0, so the radio group is set to match the load that follows.
  frame_.rgQuelle->setItemIndex(0);
  if (kind == details::TableKind::Breeze)
    frame_.tabDetails->BrAnzeigeCSV(0);
  else if (kind == details::TableKind::H501)
    frame_.tabDetails->H501AnzeigeCSV(0);
  else
    frame_.tabDetails->AnzeigeCSV(0, collector);
  // The reset comes before the check, so a failed load leaves an empty chart and not the curves of
  // the flight before.
  HDiaInit();
  const details::DetailsTable &table = frame_.tabDetails->table();
  // The kind is compared because the page may still hold a table of another kind. The null test
  // must stand before isEmpty.
  if (table.context.kind != kind || !table.lines() || table.lines()->isEmpty()) {
    const QString text = fileName + QString::fromUtf8(details::text::NIXDA);
    frame_.status(5, text);
    frame_.log(text);
    return nullptr;
  }
  return &table;
}

// Gathers what the core needs to compute a profile from a loaded table. The lines and rows are
// borrowed as plain pointers, so the table's lines and the caller's rows must outlive the
// computation. The ground height is not set here; HDiagramm adds it for telemetry.
charts::HeightInput HdiaPage::chartInput(const details::DetailsTable &table, const QString &fileName,
                                         const std::vector<int> &rows) const {
  charts::HeightInput in;
  in.lines = table.lines().get();
  in.fileName = fileName;
  in.context.settings = CurrentSettings(frame_);
  in.context.vehicleType = frame_.vehicleType();
  in.context.androidUtc = table.context.androidUtc;
  in.percent = frame_.tabCommon->cbCap->isChecked();
  in.rows = &rows;
  return in;
}

// The profile is collected from the records the details load reads; from the table's lines only when
// that load did not give them all (a load put off behind another one).
void HdiaPage::HDiagramm(const QString &fileName) {
  const BusyCursor busy;
  // The lambda holds its own copies, so it stays valid when shown_ changes and can be called away
  // from the window's thread.
  const QString folder = shown_.folder, key = shown_.key;
  const auto groundHeight = [folder, key](Reporter &r) { return charts::GetHfromST10(folder, key, 0, r); };
  charts::HeightInput settings;
  settings.fileName = fileName;
  settings.context.settings = CurrentSettings(frame_);
  settings.percent = frame_.tabCommon->cbCap->isChecked();
  settings.groundHeight = groundHeight;
  // The collector has to exist before the load, which feeds it the records. That is why its
  // settings carry no lines or rows.
  charts::HeightCollector collector(settings);
  const details::DetailsTable *table = loadForChart(details::TableKind::Telemetry, fileName, &collector);
  if (!table)
    return;
  frame_.mnCursorEin->setEnabled(true);
  charts::HeightProfile profile;
  if (collector.collected(table->lines())) {
    profile = collector.finish(frame_);
  } else {
    const std::vector<int> rows = charts::RowsOfLines(*table);
    // The collector missed records, so the profile is computed again from the finished table, with
    // the same ground height.
    charts::HeightInput in = chartInput(*table, fileName, rows);
    in.groundHeight = groundHeight;
    profile = RunOffWindow(frame_, [&](Reporter &r) { return charts::HDiagramm(in, r); });
  }
  // The file's flight-mode column tells the vehicle type and the details table's mode column.
  frame_.takeFileVehicleType(profile.vehicleType);
  // The crosshair later reads the flight mode from this column of the table.
  frame_.gridDetailsTag = profile.fModeColumn;
  // Taken out first because the call below moves the profile away. A file of 500 lines gives a
  // data point maximum of 500 and 499 records; with 2 lines or fewer the ranges are not set up.
  const int lines = int(profile.lineCount);
  showHeightProfile(std::move(profile), fileName, lines, lines - 1, lines > 2);
}

// The same steps as for telemetry but without a collector: the profile always comes from the
// loaded table's lines.
void HdiaPage::BrHDiagramm(const QString &fileName) {
  const BusyCursor busy;
  const details::DetailsTable *table = loadForChart(details::TableKind::Breeze, fileName);
  if (!table)
    return;
  const std::vector<int> rows = charts::RowsOfLines(*table);
  const charts::HeightInput in = chartInput(*table, fileName, rows);
  charts::HeightProfile profile =
      RunOffWindow(frame_, [&](Reporter &r) { return charts::BrHDiagramm(in, r); });
  const int lines = int(profile.lineCount);
  // Here 500 lines give a maximum of 491 and 490 records. The smallest file that passes, with 11
  // lines, gives 2 and 1, so neither number can reach zero.
  showHeightProfile(std::move(profile), fileName, lines - 9, lines - 10, lines > 10);
  // The Breeze logs its battery in percent whatever cbCap says.
  Chart1->setAxisTitle(TimeChart::Axis::Right, QStringLiteral("LiPo [%]"));
}

// Counts like the telemetry chart, 500 lines giving 500 and 499, but asks for more than 10 lines
// before it sets up the ranges.
void HdiaPage::H501HDiagramm(const QString &fileName) {
  const BusyCursor busy;
  const details::DetailsTable *table = loadForChart(details::TableKind::H501, fileName);
  if (!table)
    return;
  const std::vector<int> rows = charts::RowsOfLines(*table);
  const charts::HeightInput in = chartInput(*table, fileName, rows);
  charts::HeightProfile profile =
      RunOffWindow(frame_, [&](Reporter &r) { return charts::H501HDiagramm(in, r); });
  const int lines = int(profile.lineCount);
  showHeightProfile(std::move(profile), fileName, lines, lines - 1, lines > 10);
}

// The computed profile into Chart1 (its points moved, not copied), and the range set-up when the
// file has enough records.
void HdiaPage::showHeightProfile(charts::HeightProfile profile, const QString &fileName, int dataPointMax,
                                 int records, bool enough) {
  for (int i = 0; i < 6; ++i)
    Chart1->setSeriesData(Chart1BarSeries[i], std::move(profile.bars[std::size_t(i)]));
  Chart1->setSeriesData(Chart1LineSeries1, std::move(profile.battery));
  Chart1->setSeriesData(Chart1LineSeries2, std::move(profile.altitude));
  Chart1->setSeriesColor(Chart1LineSeries1, QColor(QRgb(profile.batteryColour)));
  // The profile can only take the warning line away. Whether it was shown, and at what level, was
  // decided by HDiaInit.
  if (!profile.warningLine)
    Chart1->setConstantLine(Chart1ConstantLine2, 0, false);
  // With too few records the curves and the title are still shown, but the spin boxes, the status
  // panels and the cursor stay as they were.
  if (enough) {
    // Must come before the status texts below: with a cut span marked, KursorAus writes its
    // duration to panel 5, which the file name then replaces.
    KursorAus();
    SpinEdit *dataPoint = frame_.speDataPoint;
    // The maximum is kept from falling below the box's minimum; the tool tip shows the count as
    // computed.
    dataPoint->setMaximum(std::max(dataPoint->minimum(), dataPointMax));
    dataPoint->setToolTip(HNTSPINEDIT3 + QStringLiteral(", max. ") + QString::number(dataPointMax));
    SpinEdit *numPoints = frame_.tabData->speNumPoints;
    numPoints->setDataMaximum(charts::NumPointsMaximum(profile.lineCount, numPoints->minimum()));
    // Thinner outlines keep dense charts legible.
    Chart1->setBarPenWidth((profile.lineCount <= 1500 ? 4 : 2) +
                           (profile.vehicleType == model::kVtThunderbird ? 2 : 0));
    const QString from = QString::fromUtf8(charts::RSHDIAFROM) + fileName;
    frame_.status(5, from);
    frame_.log(from);
    frame_.status(1, QString::number(records));
    frame_.log(QString::number(records) + QLatin1Char(' ') + QString::fromUtf8(details::text::RSDS));
  }
  Chart1->setTitle(profile.title);
  // The zoom is reset once more now that the new points are in, so the chart opens unzoomed.
  Chart1->resetZoom();
}

} // namespace skalorin::app
