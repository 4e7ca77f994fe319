// The charts: the redraw after a zoom of a million points against that of a hundred thousand, and
// the height chart of a 100,000-record flight (fill plus first draw) against the details table of the
// same file; beside them the physical limits of that file: a read into a page-aligned buffer and a
// memchr line count, on one thread like the subjects.
#include "charts/height_profile.h"
#include "details/details_load.h"
#include "model/reporter.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

using skalorin::charts::ChartSeries;
using skalorin::views::TimeChart;

constexpr int kRecords = 100000;
constexpr double kStart = 43597.5; // 2019-05-12 12:00

QApplication &app() {
  static int argc = 1;
  static char name[] = "bench_charts";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

// The physical limit on the subject's one thread: the log read into a page-aligned buffer, and read
// with its lines counted by memchr.
const bool limits = (bench_limit::RegisterLimits(
                         "BM_HeightChartFillAndFirstDraw",
                         [] { return std::vector<std::string>{telemetryFile().toStdString()}; }, 1),
                     true);

// A height-chart-like chart of n records: altitude line, battery line, bars of six classes.
struct BigChart {
  QApplication &application = app(); // before the first widget
  TimeChart chart{QStringLiteral("Chart1")};
  explicit BigChart(int n) {
    chart.resize(1200, 600);
    chart.show();
    const int alt = chart.addSeries("alt", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::gray);
    const int volt = chart.addSeries("volt", TimeChart::Style::Line, TimeChart::Axis::Right, Qt::blue);
    ChartSeries a, v, bars[6];
    const double step = 0.1 / 86400;
    for (int i = 0; i < n; ++i) {
      const double t = kStart + i * step, h = 50 + 40 * std::sin(i / 5000.0) + (i % 7);
      a.add(t, h, i + 1);
      v.add(t, 16.8 - 2.0 * i / n, i + 1);
      bars[(i / (n / 60 + 1)) % 6].add(t, h, i + 1);
    }
    for (auto &b : bars)
      chart.setSeriesData(chart.addSeries("bars", TimeChart::Style::Bars, TimeChart::Axis::Left, Qt::green),
                          std::move(b));
    chart.setSeriesData(alt, std::move(a));
    chart.setSeriesData(volt, std::move(v));
    chart.redraw();
  }
};

// One wheel step in and the redraw.
void BM_ZoomRedraw(benchmark::State &state) {
  BigChart big(int(state.range(0)));
  const double first = big.chart.visibleFirst(), last = big.chart.visibleLast();
  const double inset = (last - first) * (1 - 1 / 1.1) / 2;
  bool in = false;
  for (auto _ : state) {
    in = !in;
    if (in)
      big.chart.zoomTo(first + inset, last - inset);
    else
      big.chart.zoomTo(first + inset * 0.9, last - inset * 0.9);
    big.chart.redraw();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZoomRedraw)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The height chart's eight series: six of bars, the battery and the altitude lines.
struct HeightChart {
  QApplication &application = app(); // before the first widget
  TimeChart chart{QStringLiteral("Chart1")};
  std::vector<int> series;
  HeightChart() {
    chart.resize(1200, 600);
    chart.show();
    for (int i = 0; i < 8; ++i)
      series.push_back(chart.addSeries(QString::number(i),
                                       i < 6 ? TimeChart::Style::Bars : TimeChart::Style::Line,
                                       i == 6 ? TimeChart::Axis::Right : TimeChart::Axis::Left, Qt::red));
  }
  void fill(skalorin::charts::HeightProfile p) {
    for (int i = 0; i < 6; ++i)
      chart.setSeriesData(series[std::size_t(i)], std::move(p.bars[std::size_t(i)]));
    chart.setSeriesData(series[6], std::move(p.battery));
    chart.setSeriesData(series[7], std::move(p.altitude));
  }
};

// The details table of the file, as the window loads it (the height chart's common start).
skalorin::details::LoadResult LoadDetails() {
  skalorin::details::LoadRequest request;
  request.fileName = telemetryFile();
  request.visibleRows = 40;
  skalorin::NullReporter quiet;
  return skalorin::details::AnzeigeCSV(request, quiet);
}

void BM_DetailsLoad(benchmark::State &state) {
  skalorin::views::DetailsModel model;
  for (auto _ : state)
    model.setTable(LoadDetails().table);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DetailsLoad)->Unit(benchmark::kMillisecond);

// The height chart's own part: the profile from the table's lines, the eight series into the chart,
// the first draw. With `Arg(1)` also the details load before it, as the window does it; `Arg(2)`
// without the draw; `Arg(3)` drawn in the window's look (translucent bars with outlines).
void BM_HeightChartFillAndFirstDraw(benchmark::State &state) {
  HeightChart height;
  TimeChart &chart = height.chart;
  if (state.range(0) == 3) {
    chart.setBarTransparency(50);
    chart.setBarPenWidth(2);
  }
  skalorin::details::LoadResult loaded = LoadDetails();
  for (auto _ : state) {
    if (state.range(0) == 1)
      loaded = LoadDetails();
    const skalorin::details::DetailsTable &table = loaded.table;
    const std::vector<int> rows = skalorin::charts::RowsOfLines(table);
    skalorin::charts::HeightInput in;
    in.lines = table.lines().get();
    in.rows = &rows;
    skalorin::NullReporter quiet;
    height.fill(skalorin::charts::HDiagramm(in, quiet));
    if (state.range(0) != 2)
      chart.redraw();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_HeightChartFillAndFirstDraw)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The details load with the height profile collected in its pass over the lines.
skalorin::details::LoadResult LoadCollecting(skalorin::charts::HeightCollector &collector) {
  skalorin::details::LoadRequest request;
  request.fileName = telemetryFile();
  request.visibleRows = 40;
  request.collector = &collector;
  skalorin::NullReporter quiet;
  return skalorin::details::AnzeigeCSV(request, quiet);
}

// The height chart as the window builds it now: `Arg(1)` the details load that collects the profile,
// then the profile, the eight series into the chart and the first draw (compare with
// BM_HeightChartFillAndFirstDraw/1); `Arg(0)` the profile from the collected values and the first draw
// (compare with /0; the collected values are copied outside the timing).
void BM_HeightChartCollected(benchmark::State &state) {
  HeightChart height;
  const skalorin::charts::HeightInput settings;
  skalorin::charts::HeightCollector collected(settings);
  skalorin::details::LoadResult loaded = LoadCollecting(collected);
  if (!collected.collected(loaded.table.lines())) {
    state.SkipWithError("the load collected no profile");
    return;
  }
  for (auto _ : state) {
    std::optional<skalorin::charts::HeightCollector> collector;
    if (state.range(0) == 1) {
      collector.emplace(settings);
      loaded = LoadCollecting(*collector);
    } else {
      state.PauseTiming();
      collector.emplace(collected);
      state.ResumeTiming();
    }
    skalorin::NullReporter quiet;
    height.fill(collector->finish(quiet));
    height.chart.redraw();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_HeightChartCollected)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
