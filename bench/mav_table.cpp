// Opening a 100 MB .tlog in the MAVLink table (the reader in its table mode, the lazy frame table and
// one screenful of cells), beside the plain read of the same bytes; and the memory of the open, at
// its peak and as the table holds it, against the goal of 2 x file size + 100 MB.
#include "mav_support.h"
#include "physical_limit.h"

#include "mavlink/frame_table.h"
#include "mavlink/sensor_plus.h"
#include "model/reporter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_OpenInTable", [] { return std::vector<std::string>{bench_mav::tlogFile().toStdString()}; }, 1),
     true);

// Memory: the peak resident size while the file opens (the kernel's high-water mark, set back to the
// present size before each open) and what the open table still holds, both over the size before.
void BM_OpenInTable(benchmark::State &state) {
  using namespace skalorin;
  const QString &path = bench_mav::tlogFile();
  qint64 bytes = 0;
  double peakMB = 0, heldMB = 0, fileMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0); // what the last round freed goes back, so that this one is measured from scratch
    state.ResumeTiming();
    const double beforeMB = double(bench_mav::residentBytes()) / (1 << 20);
    bench_limit::ResetPeakMemory();
    details::DetailsTable table;
    {
      NullReporter quiet;
      mavlink::SensorPlusOptions o;
      o.grid = true;
      mavlink::SensorPlusResult r = mavlink::ShowSensorPlus(path, o, quiet);
      table = mavlink::MavlinkTable(r.file, std::move(r.rows));
      fileMB = double(r.fileSize) / (1 << 20);
      bytes += r.fileSize;
    }
    qint64 chars = 0;
    for (int row = 1; row <= 40; ++row)
      for (int c = 0; c < 40; ++c)
        chars += table.cell(row, c).size();
    benchmark::DoNotOptimize(chars);
    peakMB = bench_limit::PeakMemoryMiB() - beforeMB;
    heldMB = double(bench_mav::residentBytes()) / (1 << 20) - beforeMB;
  }
  state.SetBytesProcessed(bytes);
  state.counters["peak_MB"] = peakMB;
  state.counters["held_MB"] = heldMB;
  state.counters["goal_MB"] = 2 * fileMB + 100;
}
BENCHMARK(BM_OpenInTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
