// Opening a 100 MB .tlog in the MAVLink table (the reader in its table mode, the lazy frame table and
// one screenful of cells), beside the plain read of the same bytes; and the memory the open table
// holds, against the goal of 2 x file size + 100 MB.
#include "mav_support.h"
#include "physical_limit.h"

#include "mavlink/frame_table.h"
#include "mavlink/sensor_plus.h"
#include "model/reporter.h"

#include <benchmark/benchmark.h>

namespace {

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_OpenInTable", [] { return std::vector<std::string>{bench_mav::tlogFile().toStdString()}; }, 1),
     true);

void BM_OpenInTable(benchmark::State &state) {
  using namespace skalorin;
  const QString &path = bench_mav::tlogFile();
  qint64 bytes = 0;
  double tableMB = 0, fileMB = 0;
  for (auto _ : state) {
    const qint64 before = bench_mav::residentBytes();
    NullReporter quiet;
    mavlink::SensorPlusOptions o;
    o.grid = true;
    mavlink::SensorPlusResult r = mavlink::ShowSensorPlus(path, o, quiet);
    const details::DetailsTable table = mavlink::MavlinkTable(r.file, std::move(r.rows));
    qint64 chars = 0;
    for (int row = 1; row <= 40; ++row)
      for (int c = 0; c < 40; ++c)
        chars += table.cell(row, c).size();
    benchmark::DoNotOptimize(chars);
    tableMB = double(bench_mav::residentBytes() - before) / (1 << 20);
    fileMB = double(r.fileSize) / (1 << 20);
    bytes += r.fileSize;
  }
  state.SetBytesProcessed(bytes);
  state.counters["table_MB"] = tableMB;
  state.counters["goal_MB"] = 2 * fileMB + 100;
}
BENCHMARK(BM_OpenInTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
