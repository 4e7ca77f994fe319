// The three quick charts of a flight: each edit's column read from the file of its source, beside the
// window's thread, and drawn in the edit's colour.
#include "app/pages/quick_page.h"

#include "app/busy_cursor.h"
#include "app/form_helpers.h"
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/color_button.h"
#include "app/widgets/labeled_edit.h"
#include "charts/chart_strings.h"
#include "charts/quick_charts.h"
#include "model/line_list.h"
#include "views/chart_layer.h"

#include <QApplication>

#include <array>
#include <map>

namespace skalorin::app {

using views::TimeChart;

void Analyze3Page::AnzeigeSchnell(const ShownFlight &flight) {
  const BusyCursor busy;
  QApplication::processEvents();
  TimeChart *charts[3] = {Chart3, Chart4, Chart5};
  const LabeledEdit *edits[3] = {data_.LabeledEdit1, data_.LabeledEdit2, data_.LabeledEdit3};
  const ColorButton *colours[3] = {data_.ColorButton2, data_.ColorButton3, data_.ColorButton4};
  Chart3->clearSeries(Chart3LineSeries2);
  model::LogContext ctx;
  ctx.settings = CurrentSettings(frame_);
  ctx.vehicleType = frame_.vehicleType();
  ctx.fModeColumn = frame_.gridDetailsTag;
  ctx.androidUtc = frame_.btnArchiveTag != 0;
  const QString folder = flight.folder, key = flight.key, kpath = flight.kpath;
  QString columns[3];
  int sources[3];
  for (int i = 0; i < 3; ++i) {
    columns[i] = edits[i]->text();
    sources[i] = edits[i]->Tag;
  }
  // The files are read and the series made beside the window's thread. Each file once per fill,
  // however many charts read it; the one log file of a family serves sources 0, 90 and 91 alike.
  std::array<charts::QuickSeries, 3> series = RunOffWindow(frame_, [&](Reporter &) {
    std::map<int, model::LineList> files;
    auto linesOf = [&](int source) -> const model::LineList & {
      const int slot = source == charts::kQuickRemoteGPS || source == charts::kQuickRemote ? source : 0;
      auto it = files.find(slot);
      if (it == files.end()) {
        model::LineList lines;
        const QString file = charts::QuickSourceFile(source, folder, kpath, key);
        if (!file.isEmpty())
          lines.load(file);
        it = files.emplace(slot, std::move(lines)).first;
      }
      return it->second;
    };
    std::array<charts::QuickSeries, 3> made;
    for (int i = 0; i < 3; ++i)
      made[std::size_t(i)] = charts::SchnellSeries(linesOf(sources[i]), columns[i], sources[i], ctx);
    return made;
  });
  charts::ChartSeries linkLost;
  for (int i = 0; i < 3; ++i) {
    TimeChart *chart = charts[i];
    const QString &column = columns[i];
    chart->setSeriesColor(LineSeries1, colours[i]->buttonColor());
    chart->setTitle({}); // a MAVLink flight titles these charts with its own series
    chart->setAxisTitle(TimeChart::Axis::Left, column);
    chart->setToolTip(QString::fromUtf8(charts::RSDIAFOR) + QLatin1Char(' ') + column);
    charts::QuickSeries &made = series[std::size_t(i)];
    chart->setAxisTitle(TimeChart::Axis::Left, made.axisTitle);
    chart->setSeriesData(LineSeries1, std::move(made.values));
    for (std::size_t k = 0; k < made.linkLost.size(); ++k)
      linkLost.add(made.linkLost.x[k], made.linkLost.y[k], made.linkLost.row[k]);
  }
  Chart3->setSeriesData(Chart3LineSeries2, std::move(linkLost));
  for (TimeChart *chart : charts)
    chart->resetZoom();
}

void Analyze3Page::setEditSources() {
  for (LabeledEdit *edit : {data_.LabeledEdit1, data_.LabeledEdit2, data_.LabeledEdit3})
    edit->Tag = charts::EditSourceForFamily(frame_.vehicleType(), edit->Tag);
}

} // namespace skalorin::app
