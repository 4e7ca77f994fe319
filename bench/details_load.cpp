// Opening a 100,000-record telemetry file in the details table: the loader, the table model and
// one screenful of cells, beside the physical limit of the same file.
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "views/details_model.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

constexpr int kRecords = 100000;

const QString &telemetryFile() {
  return BenchTelemetryFile(kRecords);
}

// The physical limit of the same file, on the one thread the loader runs on.
const bool limits = (bench_limit::RegisterLimits(
                         "BM_LoadIntoModelAndShowOneScreen",
                         [] { return std::vector<std::string>{telemetryFile().toStdString()}; }, 1),
                     true);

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
  {
    // The records are well formed: the loader reports none of them.
    skalorin::RecordingReporter check;
    const skalorin::details::LoadResult result = skalorin::details::AnzeigeCSV(request, check);
    if (result.table.rowCount() != kRecords + 1 || !check.lines.filter("'90").isEmpty()) {
      state.SkipWithError("the generated file is not well formed");
      return;
    }
  }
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
