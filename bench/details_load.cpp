// Opening a 100,000-record telemetry file in the details table: the loader, the table model and
// one screenful of cells, beside a plain read of the same file.
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "views/details_model.h"

#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 100000;

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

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

} // namespace

BENCHMARK_MAIN();
