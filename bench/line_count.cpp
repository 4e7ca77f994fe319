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

BENCHMARK_MAIN();
