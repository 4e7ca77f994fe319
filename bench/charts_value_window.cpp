// The value chart of a column of a 100,000-record telemetry file opened from the loaded details
// table (the values computed from the table, handed to the value window and drawn once), beside the
// details-table load of the same file and the physical reference: the bytes read into a
// page-aligned buffer with their lines counted by memchr. One thread, as the program.
#include "app/desktop.h"
#include "app/tform2.h"
#include "details/details_load.h"
#include "model/reporter.h"
#include "physical_limit.h"
#include "values/value_chart.h"
#include "values/value_count.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

namespace {

constexpr int kRecords = 100000;

QApplication &app() {
  static int argc = 1;
  static char name[] = "bench_charts_value_window";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

skalorin::details::LoadRequest request() {
  skalorin::details::LoadRequest r;
  r.fileName = telemetryFile();
  r.visibleRows = 40;
  return r;
}

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_ValueChartOpen", [] { return std::vector<std::string>{telemetryFile().toStdString()}; }, 1),
     true);

// The details table's load of the file into its model, as the flight display does it.
void BM_DetailsLoad(benchmark::State &state) {
  skalorin::views::DetailsModel model;
  for (auto _ : state) {
    skalorin::NullReporter quiet;
    model.setTable(skalorin::details::AnzeigeCSV(request(), quiet).table);
    benchmark::DoNotOptimize(model.rowCount());
  }
  state.SetBytesProcessed(qint64(state.iterations()) * QFile(telemetryFile()).size());
}
BENCHMARK(BM_DetailsLoad)->Unit(benchmark::kMillisecond);

// A header click on a loaded table: the column's values, the window filled and drawn.
// Arg: the column (2 voltage, 4 altitude, 5 latitude as the distance from the start point).
void BM_ValueChartOpen(benchmark::State &state) {
  QApplication &application = app();
  (void)application;
  skalorin::NullReporter quiet;
  const skalorin::details::DetailsTable table = skalorin::details::AnzeigeCSV(request(), quiet).table;
  skalorin::app::SystemDesktop desktop;
  skalorin::app::TForm2 form(desktop);
  form.resize(1000, 300);
  form.show();
  const int column = int(state.range(0));
  for (auto _ : state) {
    const skalorin::values::ValueChart chart = skalorin::values::DiaWerte(table, column);
    form.showChart(chart);
    form.Chart1->redraw();
    benchmark::DoNotOptimize(chart.values.size());
  }
  state.SetItemsProcessed(state.iterations() * (table.rowCount() - 2));
}
BENCHMARK(BM_ValueChartOpen)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// The value count of the flight-mode column (segments) and of a value-mode column.
void BM_ValueCount(benchmark::State &state) {
  skalorin::NullReporter quiet;
  const skalorin::details::DetailsTable table = skalorin::details::AnzeigeCSV(request(), quiet).table;
  const int column = int(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(skalorin::values::ZhlWerte(table, column, quiet).rows.size());
  state.SetItemsProcessed(state.iterations() * (table.rowCount() - 1));
}
BENCHMARK(BM_ValueCount)->Arg(17)->Arg(10)->Unit(benchmark::kMillisecond);

// The count of the flight-mode column shown in the window's table: in this file the mode changes
// with every record, the worst case of a segment count (100,000 rows).
void BM_ValueCountShown(benchmark::State &state) {
  QApplication &application = app();
  (void)application;
  skalorin::NullReporter quiet;
  const skalorin::details::DetailsTable table = skalorin::details::AnzeigeCSV(request(), quiet).table;
  skalorin::app::SystemDesktop desktop;
  skalorin::app::TForm2 form(desktop);
  form.resize(720, 300);
  form.show();
  for (auto _ : state) {
    form.showCount(skalorin::values::ZhlWerte(table, 17, quiet));
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * (table.rowCount() - 1));
}
BENCHMARK(BM_ValueCountShown)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
