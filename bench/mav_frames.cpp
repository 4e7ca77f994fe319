// Reading a 100 MB .tlog frame by frame, beside the plain read of the same bytes.
#include "mav_support.h"
#include "physical_limit.h"

#include "mavlink/file_bytes.h"
#include "mavlink/frame_reader.h"

#include <benchmark/benchmark.h>

namespace {

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_FrameReader", [] { return std::vector<std::string>{bench_mav::tlogFile().toStdString()}; }, 1),
     true);

// The file mapped (the program's reader) and every frame found and its checksum checked.
void BM_FrameReader(benchmark::State &state) {
  const QString &path = bench_mav::tlogFile();
  qint64 bytes = 0, frames = 0;
  for (auto _ : state) {
    const auto file = skalorin::mavlink::FileBytes::open(path);
    skalorin::mavlink::FrameReader reader(file->bytes());
    skalorin::mavlink::Frame frame;
    while (reader.next(frame))
      ++frames;
    bytes += file->size();
  }
  state.SetBytesProcessed(bytes);
  state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameReader)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
