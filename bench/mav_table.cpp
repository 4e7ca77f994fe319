// Opening a 100 MB .tlog in the MAVLink table (the reader in its table mode, the lazy frame table and
// one screenful of cells), beside the plain read of the same bytes; and the memory of the open, at
// its peak and as the table holds it, against the goal of the file's size + 40 MB. Two files: the
// demo H520 flight's message mix repeated (system status in one frame of twelve), and the generated
// flight of mav_support.h (system status in one frame of 120).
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
         "BM_OpenInTable/demo_mix",
         [] { return std::vector<std::string>{bench_mav::demoMixTlogFile().toStdString()}; }, 1),
     bench_limit::RegisterLimits(
         "BM_OpenInTable/generated",
         [] { return std::vector<std::string>{bench_mav::tlogFile().toStdString()}; }, 1),
     true);

// Memory: the peak resident size while the file opens (the kernel's high-water mark, set back to the
// present size before each open) and what the open table still holds, both over the size before.
void openInTable(benchmark::State &state, const QString &path) {
  using namespace skalorin;
  if (path.isEmpty()) {
    state.SkipWithError("the demo flight of samples/ is missing");
    return;
  }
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
  state.counters["goal_MB"] = fileMB + 40;
}
void BM_OpenInTable_demo_mix(benchmark::State &state) {
  openInTable(state, bench_mav::demoMixTlogFile());
}
void BM_OpenInTable_generated(benchmark::State &state) {
  openInTable(state, bench_mav::tlogFile());
}
BENCHMARK(BM_OpenInTable_demo_mix)
    ->Name("BM_OpenInTable/demo_mix")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenInTable_generated)
    ->Name("BM_OpenInTable/generated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
