// The height chart page: its reset, the bar colours by vehicle type, the three families' charts, the
// crosshair cursor that picks a record, and the range analysis it runs.
#include "app/tform1.h"

#include "app/busy_cursor.h"
#include "app/form_helpers.h"
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "charts/chart_strings.h"
#include "charts/ground_height.h"
#include "charts/height_profile.h"
#include "charts/range_analysis.h"
#include "details/details_strings.h"
#include "model/datetime.h"
#include "model/yun_defs.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace skalorin::app {

using views::TimeChart;

namespace {

// The common start of the three builders: the family's details table loaded whole, the chart reset.
// Null (and reported) when the file gave no table.
const details::DetailsTable *LoadForChart(TForm1 &f, details::TableKind kind, const QString &fileName) {
  // Analyse later casts this index to its data source, so a new chart starts with the first source
  // selected.
  f.rgQuelle->setItemIndex(0);
  if (kind == details::TableKind::Breeze)
    f.BrAnzeigeCSV(0);
  else if (kind == details::TableKind::H501)
    f.H501AnzeigeCSV(0);
  else
    f.AnzeigeCSV(0);
  // The reset comes before the check below, so a load that yields no table leaves an empty chart
  // instead of the previous flight's curves.
  f.HDiaInit();
  const details::DetailsTable &table = f.detailsModel->table();
  // One model serves all three families, so the kind is compared too; a null list and an empty one
  // both count as no table.
  if (table.context.kind != kind || !table.lines() || table.lines()->isEmpty()) {
    const QString text = fileName + QString::fromUtf8(details::text::NIXDA);
    f.status(5, text);
    f.log(text);
    return nullptr;
  }
  // The caller gets the address of the model's table and does not own it.
  return &table;
}

// What every builder hands to the core.
charts::HeightInput ChartInput(TForm1 &f, const details::DetailsTable &table, const QString &fileName,
                               const std::vector<int> &rows) {
  // The input only points at the table's lines and at the caller's rows, so both must outlive it;
  // that is why each builder keeps rows in a named local. The form's settings are read here,
  // before the work is handed to RunOffWindow.
  charts::HeightInput in;
  in.lines = table.lines().get();
  in.fileName = fileName;
  in.context.settings = CurrentSettings(f);
  in.context.vehicleType = f.folderState().V_TYPE;
  in.context.androidUtc = table.context.androidUtc;
  in.percent = f.tabCommon->cbCap->isChecked();
  in.rows = &rows;
  return in;
}

} // namespace

void TForm1::connectHdia() {
  seams.HDiagramm = [this](const QString &file) { HDiagramm(file); };
  seams.BrHDiagramm = [this](const QString &file) { BrHDiagramm(file); };
  seams.H501HDiagramm = [this](const QString &file) { H501HDiagramm(file); };
  seams.Analyse = [this] { Analyse(); };
  // Empties the six bar series only; the battery and altitude lines stay.
  seams.ClearFlightModeBars = [this] {
    for (int bars : tabHdia->Chart1BarSeries)
      tabHdia->Chart1->clearSeries(bars);
  };
  TimeChart *chart = tabHdia->Chart1;
  connect(chart, &TimeChart::crosshairMoved, this, &TForm1::ChartToolset2DataPointCrosshairTool1Draw);
  connect(chart, &TimeChart::mouseUp, this, &TForm1::Chart1MouseUp);
  connect(mnCursorEin, &QAction::triggered, this, &TForm1::mnCursorEinClick);
  // The three quick charts share one handler, so a gesture on one of them resets the zoom of all
  // three.
  for (TimeChart *quick : {tabAnalyze3->Chart3, tabAnalyze3->Chart4, tabAnalyze3->Chart5})
    connect(quick, &TimeChart::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, bool) { ChartsQuickMouseUp(b, m); });
}

// The index ties a colour to the same place in Chart1BarSeries and in profile.bars. Only entry 2
// depends on the vehicle: 0xF3005D normally, 0xFF0000 for the Thunderbird. The literals need no
// alpha byte, since QColor(QRgb) makes them opaque.
void TForm1::HDiaColor() {
  static constexpr QRgb colours[6] = {0xFF00FF, 0x008000, 0xF3005D, 0x800000, 0xFF8000, 0x0000FF};
  for (int i = 0; i < 6; ++i) {
    const QRgb c = i == 2 && folderState().V_TYPE == model::kVtThunderbird ? 0xFF0000 : colours[i];
    tabHdia->Chart1->setSeriesColor(tabHdia->Chart1BarSeries[i], QColor(c));
  }
}

// Brings Chart1 to an empty state with axes, colours and bar width for the current vehicle type.
// showHeightProfile builds on it and later changes only what the computed profile decides.
void TForm1::HDiaInit() {
  HdiaPage *page = tabHdia;
  TimeChart *chart = page->Chart1;
  const bool percent = tabCommon->cbCap->isChecked();
  chart->setTitle({});
  chart->clearAllSeries();
  chart->resetZoom();
  chart->setAxisTitle(TimeChart::Axis::Left, QStringLiteral("Ascent [m]"));
  chart->setAxisTitle(TimeChart::Axis::Right,
                      percent ? QStringLiteral("LiPo [%]") : QStringLiteral("LiPo [V]"));
  chart->setAxisTitleColor(TimeChart::Axis::Left, palette().color(QPalette::WindowText));
  chart->setBarWidth(folderState().V_TYPE == model::kVtBlade350      ? 0.6
                     : folderState().V_TYPE == model::kVtThunderbird ? 0.5
                                                                     : 1.0);
  HDiaColor();
  chart->setBarTransparency(50);
  chart->setSeriesColor(page->Chart1LineSeries1, QColor(0x0000FF));
  // The warning line is shown only while the axis is in volts: with cbCap checked the last
  // argument is false.
  chart->setConstantLine(page->Chart1ConstantLine2, charts::WarningLevel(folderState().V_TYPE), !percent);
  // The mark for the end of the analysis range stays hidden until the crosshair handler places it.
  chart->setConstantLine(page->Chart1ConstantLine1, 0, false);
}

// Loads the table, computes the profile in RunOffWindow and touches the form again only after that
// call has returned.
void TForm1::HDiagramm(const QString &fileName) {
  const BusyCursor busy;
  const details::DetailsTable *table = LoadForChart(*this, details::TableKind::Telemetry, fileName);
  if (!table)
    return;
  mnCursorEin->setEnabled(true);
  const std::vector<int> rows = charts::RowsOfLines(*table);
  charts::HeightInput in = ChartInput(*this, *table, fileName, rows);
  const QString folder = cbxLogDir->text(), key = currentFlightKey();
  // The ground height callback holds folder and key as copies but the reporter by reference. The
  // reporter is handed in by RunOffWindow, so the callback left in the input must not be called
  // after this statement.
  const charts::HeightProfile profile = RunOffWindow(*this, [&](Reporter &r) {
    in.groundHeight = [folder, key, &r] { return charts::GetHfromST10(folder, key, 0, r); };
    return charts::HDiagramm(in, r);
  });
  takeFileVehicleType(profile.vehicleType);
  // Remembers which table column holds the flight mode; the crosshair handler reads its f_mode
  // text through this number.
  gridDetailsTag = profile.fModeColumn;
  const int lines = int(profile.lineCount);
  // One line is not counted as a record: 500 lines give a spin box maximum of 500 and 499 records.
  // The range set-up needs at least three lines.
  showHeightProfile(profile, fileName, lines, lines - 1, lines > 2);
}

void TForm1::BrHDiagramm(const QString &fileName) {
  const BusyCursor busy;
  const details::DetailsTable *table = LoadForChart(*this, details::TableKind::Breeze, fileName);
  if (!table)
    return;
  const std::vector<int> rows = charts::RowsOfLines(*table);
  const charts::HeightInput in = ChartInput(*this, *table, fileName, rows);
  const charts::HeightProfile profile =
      RunOffWindow(*this, [&](Reporter &r) { return charts::BrHDiagramm(in, r); });
  const int lines = int(profile.lineCount);
  // Ten lines are not counted as records here: 500 lines give a maximum of 491 and 490 records,
  // and 11 lines, the smallest file with a range set-up, give 2 and 1.
  showHeightProfile(profile, fileName, lines - 9, lines - 10, lines > 10);
  // The Breeze logs its battery in percent whatever cbCap says.
  tabHdia->Chart1->setAxisTitle(TimeChart::Axis::Right, QStringLiteral("LiPo [%]"));
}

void TForm1::H501HDiagramm(const QString &fileName) {
  const BusyCursor busy;
  const details::DetailsTable *table = LoadForChart(*this, details::TableKind::H501, fileName);
  if (!table)
    return;
  const std::vector<int> rows = charts::RowsOfLines(*table);
  const charts::HeightInput in = ChartInput(*this, *table, fileName, rows);
  const charts::HeightProfile profile =
      RunOffWindow(*this, [&](Reporter &r) { return charts::H501HDiagramm(in, r); });
  const int lines = int(profile.lineCount);
  // Counts like HDiagramm but asks for more than 10 lines: a file of 10 gets its curves without
  // the range set-up, one of 11 gets a maximum of 11 and 10 records.
  showHeightProfile(profile, fileName, lines, lines - 1, lines > 10);
}

// The computed profile into Chart1, and the range set-up when the file has enough records.
void TForm1::showHeightProfile(const charts::HeightProfile &profile, const QString &fileName,
                               int dataPointMax, int records, bool enough) {
  HdiaPage *page = tabHdia;
  TimeChart *chart = page->Chart1;
  for (int i = 0; i < 6; ++i)
    chart->setSeriesData(page->Chart1BarSeries[i], profile.bars[std::size_t(i)]);
  chart->setSeriesData(page->Chart1LineSeries1, profile.battery);
  chart->setSeriesData(page->Chart1LineSeries2, profile.altitude);
  // Replaces the blue that HDiaInit gave the battery line.
  chart->setSeriesColor(page->Chart1LineSeries1, QColor(QRgb(profile.batteryColour)));
  // The profile can only take the warning line away; otherwise the level and visibility from
  // HDiaInit stand.
  if (!profile.warningLine)
    chart->setConstantLine(page->Chart1ConstantLine2, 0, false);
  // A shorter file still gets its curves and title, while the cursor, the spin box limits and the
  // status panels are left as they are.
  if (enough) {
    // Must come before the status texts below, because KursorAus may write the length of the cut
    // into panel 5.
    KursorAus();
    // Never lets the maximum fall below the minimum; the tool tip still names the unadjusted
    // number.
    speDataPoint->setMaximum(std::max(speDataPoint->minimum(), dataPointMax));
    speDataPoint->setToolTip(HNTSPINEDIT3 + QStringLiteral(", max. ") + QString::number(dataPointMax));
    SpinEdit *numPoints = tabData->speNumPoints;
    numPoints->setDataMaximum(charts::NumPointsMaximum(profile.lineCount, numPoints->minimum()));
    // Thinner outlines keep dense charts legible.
    chart->setBarPenWidth((profile.lineCount <= 1500 ? 4 : 2) +
                          (profile.vehicleType == model::kVtThunderbird ? 2 : 0));
    const QString from = QString::fromUtf8(charts::RSHDIAFROM) + fileName;
    status(5, from);
    log(from);
    status(1, QString::number(records));
    log(QString::number(records) + QLatin1Char(' ') + QString::fromUtf8(details::text::RSDS));
  }
  chart->setTitle(profile.title);
  chart->resetZoom();
}

// With the cursor on, a left click analyses the range at the crosshair. With Ctrl held it also
// copies the status and empties panel 5, and then goes on to the zoom reset below, which works
// without the cursor as well.
void TForm1::Chart1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool click) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  if (chartCursorOn && button == Qt::LeftButton && click) {
    Analyse();
    if (ctrl) {
      StatusToClipboard();
      status(5, QString());
    }
  }
  if (ctrl || button == Qt::MiddleButton)
    tabHdia->Chart1->resetZoom();
}

void TForm1::ChartsQuickMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if ((modifiers & Qt::ControlModifier) || button == Qt::MiddleButton)
    for (TimeChart *chart : {tabAnalyze3->Chart3, tabAnalyze3->Chart4, tabAnalyze3->Chart5})
      chart->resetZoom();
}

// Turns the chart point under the crosshair into a table row, puts that row into speDataPoint and
// refreshes the range end line, the two range times and the record's text from it.
void TForm1::ChartToolset2DataPointCrosshairTool1Draw(int point) {
  if (!chartCursorOn)
    return;
  HdiaPage *page = tabHdia;
  const charts::ChartSeries &altitude = page->Chart1->seriesData(page->Chart1LineSeries2);
  const details::DetailsTable &table = detailsModel->table();
  const int rowCount = table.rowCount();
  // The series keeps the table row of each point, so the point number is never used as a row
  // itself. A point outside the series, row 0 or 1, or a row past the table leaves the spin box at
  // its last value.
  if (point >= 0 && std::size_t(point) < altitude.size()) {
    const int row = altitude.row[std::size_t(point)]; // the record's own row
    if (row > 1 && row < rowCount)
      speDataPoint->setValue(row);
  }
  // Read back from the spin box instead of taken from the point, so the display still has a start
  // row when the point was rejected.
  const int first = speDataPoint->value();
  const int end = charts::AnalysisRangeEnd(first, tabData->speNumPoints->value(), rowCount);
  // A range that does not reach past its first row gets time 0, which hides the end line.
  const double endTime = end > first ? table.rowTime(end) : 0;
  page->Chart1->setConstantLine(page->Chart1ConstantLine1, endTime, endTime > 0);

  status(3, rangeTimeText(table.rowTime(first)));
  status(4, rangeTimeText(table.rowTime(end)));
  // While panel 5 shows an analysis text, moving the crosshair updates the range times but does
  // not overwrite that text.
  if (StatusBar1->panelText(5).contains(QString::fromUtf8(charts::RSDATENANALYSE)))
    return;
  auto cell = [&](int column) { return table.cell(first, column); };
  QString text;
  // The column numbers belong to the table kind: the height is in column 4 in metres for telemetry
  // and H501, but in column 10 in centimetres for the Breeze. A mode cell that is no number
  // becomes mode 0 through toInt.
  switch (table.context.kind) {
  case details::TableKind::Telemetry: {
    const int tag = gridDetailsTag;
    text = cell(2) + QStringLiteral("V - ") + cell(4) + QStringLiteral("m - f_mode=") + cell(tag) +
           QLatin1Char(' ') + yun_defs::FModeToStr(cell(tag).trimmed().toInt(), folderState().V_TYPE);
    break;
  }
  case details::TableKind::H501:
    text = cell(9) + QStringLiteral("V - ") + cell(4) + QStringLiteral("m");
    break;
  case details::TableKind::Breeze:
    text = cell(10) + QStringLiteral("cm - f_mode=") + cell(2) + QLatin1Char(' ') +
           yun_defs::BrFModeToStr(cell(2).trimmed().toInt());
    break;
  default:
    return;
  }
  status(5, text);
}

// Toggles the cursor; the menu text names the action that the next click will take.
void TForm1::mnCursorEinClick() {
  if (chartCursorOn) {
    KursorAus();
    return;
  }
  chartCursorOn = true;
  tabHdia->Chart1->setCrosshairEnabled(true);
  mnCursorEin->setText(CAPCROSSHAIROFF);
  status(5, QString());
  StatusBar1->Tag = 1;
}

// Also called when a new profile is shown. The flag is cleared first, so a crosshair signal
// arriving during the calls below is ignored.
void TForm1::KursorAus() {
  chartCursorOn = false;
  HdiaPage *page = tabHdia;
  page->Chart1->setConstantLine(page->Chart1ConstantLine1, 0, false);
  page->Chart1->setCrosshairEnabled(false);
  mnCursorEin->setText(CAPCROSSHAIRON);
  // The cut span marked so far.
  if (CUTB > 0)
    status(3, rangeTimeText(CUTB));
  if (CUTE > 0)
    status(4, rangeTimeText(CUTE));
  // 0 stands for a mark not set. The button is enabled only for a begin strictly before the end,
  // so two equal marks give no cut.
  if (CUTB > 0 && CUTB < CUTE) {
    tabData->btnCut->setEnabled(true);
    status(5, RSDAUER + QLatin1Char(' ') + model::FormatDateTime(u"= nn:ss.zzz", CUTE - CUTB));
  }
}

// Runs the analysis over the rows chosen in the two spin boxes and takes over the cut marks it
// returns. It serves both the chart click and the Analyse seam.
void TForm1::Analyse() {
  const BusyCursor busy;
  // Handles waiting events before the analysis blocks the window. They may change the form, so the
  // inputs are read afterwards.
  QApplication::processEvents();
  charts::AnalyseInput in;
  in.firstRow = speDataPoint->value();
  in.count = tabData->speNumPoints->value();
  in.source = model::DataSource(rgQuelle->itemIndex());
  in.vehicleType = folderState().V_TYPE;
  in.speedUnit = model::SpeedUnit(tabData->rgSpeedUnit->itemIndex());
  in.cutBegin = CUTB;
  in.cutEnd = CUTE;
  const charts::AnalyseResult r = charts::Analyse(detailsModel->table(), in);
  // Logged before the error check, so a failed analysis also leaves its range in the log.
  log(r.rangeLog);
  if (r.error) {
    status(5, r.message);
    log(r.message);
    return;
  }
  // Written back only on a change, together with the flight list row that the marks belong to; an
  // error has already returned and leaves the old marks untouched.
  if (r.cutBegin != CUTB || r.cutEnd != CUTE) {
    CUTB = r.cutBegin;
    CUTE = r.cutEnd;
    CUTBIDX = lbFlights->currentRow();
    FreigabeCut(false);
  }
  if (!r.message.isEmpty()) {
    status(5, r.message);
    log(r.message);
  }
  StatusBar1->Tag = 1;
}

} // namespace skalorin::app
