// Opening a 100,000-record telemetry file in the details table: the loader, the table model and
// one screenful of cells, beside a plain read of the same file; and scrolling the whole table page by
// page with and without the cell hints and colours.
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "views/details_decorator.h"
#include "views/details_model.h"

#include "mav_support.h"

#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 100000;

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

// The physical reference: the same bytes into a page-aligned buffer, line ends counted with memchr.
void BM_PhysicalRead(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(bench_mav::plainReadCount(path, &bytes));
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PhysicalRead)->Unit(benchmark::kMillisecond);

// The file read whole and its lines counted.
void BM_PlainRead(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    benchmark::DoNotOptimize(data.count('\n'));
    bytes += data.size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// The file read line by line, as a program without a line index reads it.
void BM_PlainReadByLine(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    qint64 lines = 0;
    char buffer[4096];
    qint64 got;
    while ((got = f.readLine(buffer, sizeof buffer)) > 0) {
      ++lines;
      bytes += got;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PlainReadByLine)->Unit(benchmark::kMillisecond);

// The same file read into the line list every text reader starts from.
void BM_LineListRead(benchmark::State &state) {
  const QString &path = telemetryFile();
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::model::LineList lines;
    lines.load(path);
    benchmark::DoNotOptimize(lines.size());
    bytes += lines.bytes().size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LineListRead)->Unit(benchmark::kMillisecond);

void BM_LoadIntoModelAndShowOneScreen(benchmark::State &state) {
  const QString &path = telemetryFile();
  skalorin::details::LoadRequest request;
  request.fileName = path;
  request.visibleRows = 40;
  skalorin::views::DetailsModel model;
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::NullReporter quiet;
    skalorin::details::LoadResult result = skalorin::details::AnzeigeCSV(request, quiet);
    model.setTable(std::move(result.table));
    qsizetype chars = 0;
    for (int r = 0; r < 40; ++r)
      for (int c = 0; c < model.columnCount(); ++c)
        chars += model.index(r, c).data().toString().size();
    benchmark::DoNotOptimize(chars);
    bytes += QFile(path).size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LoadIntoModelAndShowOneScreen)->Unit(benchmark::kMillisecond);

constexpr int kPageRows = 40;

// What the table's delegate asks of every cell it paints.
constexpr int kPaintRoles[] = {Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole,
                               Qt::CheckStateRole, Qt::DecorationRole,    Qt::DisplayRole,
                               Qt::BackgroundRole};

qsizetype paintPage(const skalorin::views::DetailsModel &model, int firstRow) {
  qsizetype n = 0;
  const int last = std::min(model.rowCount(), firstRow + kPageRows);
  for (int r = firstRow; r < last; ++r)
    for (int c = 0; c < model.columnCount(); ++c) {
      const QModelIndex cell = model.index(r, c);
      for (int role : kPaintRoles)
        n += model.data(cell, role).isValid();
    }
  // The cell under the mouse asks for its hint.
  n += model.data(model.index(firstRow, 17), Qt::ToolTipRole).isValid();
  return n;
}

// Opening with the hints and colours on: the load and the first screen painted with its colours.
void BM_LoadWithColoursAndShowOneScreen(benchmark::State &state) {
  const QString &path = telemetryFile();
  skalorin::details::LoadRequest request;
  request.fileName = path;
  request.visibleRows = kPageRows;
  skalorin::views::DetailsModel model;
  skalorin::views::DetailsDecorator decorator;
  model.setDecorator(&decorator);
  qint64 bytes = 0;
  for (auto _ : state) {
    skalorin::NullReporter quiet;
    model.setTable(skalorin::details::AnzeigeCSV(request, quiet).table);
    benchmark::DoNotOptimize(paintPage(model, 0));
    bytes += QFile(path).size();
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_LoadWithColoursAndShowOneScreen)->Unit(benchmark::kMillisecond);

// Every page of the loaded table painted once, top to bottom; arg 1: with the hints and colours.
void BM_ScrollWholeTable(benchmark::State &state) {
  skalorin::details::LoadRequest request;
  request.fileName = telemetryFile();
  skalorin::NullReporter quiet;
  skalorin::views::DetailsModel model;
  model.setTable(skalorin::details::AnzeigeCSV(request, quiet).table);
  skalorin::views::DetailsDecorator decorator;
  if (state.range(0))
    model.setDecorator(&decorator);
  qint64 cells = 0;
  for (auto _ : state) {
    for (int first = 0; first < model.rowCount(); first += kPageRows)
      benchmark::DoNotOptimize(paintPage(model, first));
    cells += qint64(model.rowCount()) * model.columnCount();
  }
  state.SetItemsProcessed(cells);
}
BENCHMARK(BM_ScrollWholeTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
