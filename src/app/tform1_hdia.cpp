// The height chart page: its reset, the bar colours by vehicle type, the three families' charts, and
// the crosshair cursor that picks a record.
#include "app/tform1.h"

#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "model/battery.h"
#include "views/chart_layer.h"

#include <QCheckBox>

namespace skalorin::app {

using views::TimeChart;

void TForm1::HDiaColor() {
  static constexpr QRgb colours[6] = {0xFF00FF, 0x008000, 0xF3005D, 0x800000, 0xFF8000, 0x0000FF};
  for (int i = 0; i < 6; ++i) {
    const QRgb c = i == 2 && V_TYPE == model::kVtThunderbird ? 0xFF0000 : colours[i];
    tabHdia->Chart1->setSeriesColor(tabHdia->Chart1BarSeries[i], QColor(c));
  }
}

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
  chart->setBarWidth(V_TYPE == model::kVtBlade350 ? 0.6 : V_TYPE == model::kVtThunderbird ? 0.5 : 1.0);
  HDiaColor();
  chart->setBarTransparency(50);
  chart->setSeriesColor(page->Chart1LineSeries1, QColor(0x0000FF));
  // The warning level: 3.3 V per cell of the vehicle type's pack.
  chart->setConstantLine(page->Chart1ConstantLine2, 3.3 * model::CellCount(V_TYPE), !percent);
  chart->setConstantLine(page->Chart1ConstantLine1, 0, false);
}

} // namespace skalorin::app
