// The height chart's crosshair cursor: it picks a record of the details table, shows its values and the
// range an analysis covers, and a click runs the range analysis from that record.
#include "app/pages/hdia_page.h"

#include "app/pages/details_page.h"

#include "app/busy_cursor.h"
#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "charts/chart_strings.h"
#include "charts/height_profile.h"
#include "charts/range_analysis.h"
#include "model/datetime.h"
#include "model/yun_defs.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace skalorin::app {

// With the cursor on, a left click analyses the range; with Ctrl held it also copies the status
// bar. Ctrl with any button, or the middle button alone, resets the zoom even while the cursor is
// off.
void HdiaPage::Chart1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool click) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  if (chartCursorOn && button == Qt::LeftButton && click) {
    Analyse();
    if (ctrl) {
      frame_.StatusToClipboard();
      // Emptied after the copy, which needs the result. While panel 5 holds the RSDATENANALYSE
      // text the crosshair writes no values there, so clearing it lets them appear again.
      frame_.status(5, QString());
    }
  }
  if (ctrl || button == Qt::MiddleButton)
    Chart1->resetZoom();
}

// Follows the crosshair: the point under it selects a table row in speDataPoint, and everything
// after that works from the spin box. A point outside the altitude series therefore keeps the row
// chosen before.
void HdiaPage::ChartToolset2DataPointCrosshairTool1Draw(int point) {
  if (!chartCursorOn)
    return;
  SpinEdit *dataPoint = frame_.speDataPoint;
  const charts::ChartSeries &altitude = Chart1->seriesData(Chart1LineSeries2);
  const details::DetailsTable &table = frame_.tabDetails->table();
  const int rowCount = table.rowCount();
  if (point >= 0 && std::size_t(point) < altitude.size()) {
    // Points and rows are not numbered alike, so the series carries the table row of each point.
    // Rows 0 and 1, and rows beyond the table, are not taken over.
    const int row = altitude.row[std::size_t(point)]; // the record's own row
    if (row > 1 && row < rowCount)
      dataPoint->setValue(row);
  }
  const int first = dataPoint->value();
  const int end = charts::AnalysisRangeEnd(first, frame_.tabData->speNumPoints->value(), rowCount);
  // When the range has no row after the first, the time is 0 and the marker line is hidden.
  const double endTime = end > first ? table.rowTime(end) : 0;
  Chart1->setConstantLine(Chart1ConstantLine1, endTime, endTime > 0);

  frame_.status(3, frame_.tabDetails->rangeTimeText(table.rowTime(first)));
  frame_.status(4, frame_.tabDetails->rangeTimeText(table.rowTime(end)));
  // An analysis result stays readable while the mouse moves; only the two range times above are
  // renewed.
  if (frame_.StatusBar1->panelText(5).contains(QString::fromUtf8(charts::RSDATENANALYSE)))
    return;
  auto cell = [&](int column) { return table.cell(first, column); };
  QString text;
  switch (table.context.kind) {
  case details::TableKind::Telemetry: {
    // The mode column differs between files; HDiagramm stored the one for this flight.
    const int tag = frame_.gridDetailsTag;
    text = cell(2) + QStringLiteral("V - ") + cell(4) + QStringLiteral("m - f_mode=") + cell(tag) +
           QLatin1Char(' ') + yun_defs::FModeToStr(cell(tag).trimmed().toInt(), frame_.vehicleType());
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
  frame_.status(5, text);
}

// Switches the cursor on or off. Switching on empties panel 5, since an analysis text left there
// would keep the crosshair's values out.
void HdiaPage::mnCursorEinClick() {
  if (chartCursorOn) {
    KursorAus();
    return;
  }
  chartCursorOn = true;
  Chart1->setCrosshairEnabled(true);
  frame_.mnCursorEin->setText(CAPCROSSHAIROFF);
  frame_.status(5, QString());
  frame_.StatusBar1->Tag = 1;
}

// Also called when the cursor is already off, by Escape and before a new profile's ranges are set,
// so it must stay harmless to repeat.
void HdiaPage::KursorAus() {
  chartCursorOn = false;
  Chart1->setConstantLine(Chart1ConstantLine1, 0, false);
  Chart1->setCrosshairEnabled(false);
  frame_.mnCursorEin->setText(CAPCROSSHAIRON);
  // The cut span marked so far.
  const double begin = frame_.tabDetails->cutBegin(), end = frame_.tabDetails->cutEnd();
  // Panels 3 and 4 go back from the crosshair's range to the cut span. A limit that is 0 is not
  // marked, and its panel keeps the text it has.
  if (begin > 0)
    frame_.status(3, frame_.tabDetails->rangeTimeText(begin));
  if (end > 0)
    frame_.status(4, frame_.tabDetails->rangeTimeText(end));
  // Cutting is offered only when both limits are marked and in order.
  if (begin > 0 && begin < end) {
    frame_.tabData->btnCut->setEnabled(true);
    frame_.status(5, RSDAUER + QLatin1Char(' ') + model::FormatDateTime(u"= nn:ss.zzz", end - begin));
  }
}

// Analyses the rows from speDataPoint on. The inputs are read after processEvents, because the
// events handled there may still change them.
void HdiaPage::Analyse() {
  const BusyCursor busy;
  QApplication::processEvents();
  charts::AnalyseInput in;
  in.firstRow = frame_.speDataPoint->value();
  in.count = frame_.tabData->speNumPoints->value();
  in.source = model::DataSource(frame_.rgQuelle->itemIndex());
  in.vehicleType = frame_.vehicleType();
  in.speedUnit = model::SpeedUnit(frame_.tabData->rgSpeedUnit->itemIndex());
  in.cutBegin = frame_.tabDetails->cutBegin();
  in.cutEnd = frame_.tabDetails->cutEnd();
  const charts::AnalyseResult r = charts::Analyse(frame_.tabDetails->table(), in);
  frame_.log(r.rangeLog);
  // The range is logged even for a failed analysis, but the cut span stays untouched.
  if (r.error) {
    frame_.status(5, r.message);
    frame_.log(r.message);
    return;
  }
  // The analysis is given the present cut span and may return another; the details page is told
  // only when a limit really changed.
  if (r.cutBegin != in.cutBegin || r.cutEnd != in.cutEnd)
    frame_.tabDetails->markCutSpan(r.cutBegin, r.cutEnd);
  if (!r.message.isEmpty()) {
    frame_.status(5, r.message);
    frame_.log(r.message);
  }
  frame_.StatusBar1->Tag = 1;
}

} // namespace skalorin::app
