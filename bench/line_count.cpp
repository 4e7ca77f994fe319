#include "physical_limit.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

// Baseline for every log benchmark: counting the lines of a telemetry-sized buffer.
static QByteArray makeLog(int records) {
  QByteArray data = "time,fsk_rssi,voltage\n";
  for (int i = 0; i < records; ++i)
    data += "20190512 14:03:07:250,85,16.2,0,12.5,48.1234567,11.1234567,0.5\n";
  return data;
}

static void BM_CountLines(benchmark::State &state) {
  const QByteArray data = makeLog(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(data.count('\n'));
  state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
}
BENCHMARK(BM_CountLines)->Arg(100000);

// The same bytes read from a file into a page-aligned buffer, and read and counted with memchr.
static const bool limits = (bench_limit::RegisterLimits(
                                "BM_CountLines/100000",
                                [] {
                                  static const std::string file = bench_limit::FileOf(makeLog(100000));
                                  return std::vector<std::string>{file};
                                },
                                1),
                            true);

BENCHMARK_MAIN();
