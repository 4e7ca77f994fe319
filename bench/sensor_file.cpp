// Opening a 100 MB Yuneec sensor file in its table (the record search, the lazy table and one
// screenful of cells), beside the plain read of the same bytes.
#include "physical_limit.h"

#include "mavlink/sensor_file.h"
#include "model/reporter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A firmware line, then records as a camera's sensor log has them: a start byte, a length, six header
// bytes, the payload and two checksum bytes; payloads of 20 to 60 bytes.
const QString &sensorFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("Sensor_00001.bin");
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
      std::abort();
    QByteArray out = "CAM_1;GIMBAL_2;AP_3;X;RS_4\r\n";
    qint64 written = 0;
    for (int i = 0; written + out.size() < 100LL * 1024 * 1024; ++i) {
      const int payload = 20 + i % 41;
      out += char(0xBC);
      out += char(payload + 2);
      const char head[] = {char(i), 1, 2, char(i % 7 * 30), 0x10, 0x20};
      out.append(head, 6);
      for (int k = 0; k < payload; ++k)
        out += char((i + k) % 251 == 0xBC ? 0 : (i + k) % 251);
      out += "\xAA\xBB";
      if (out.size() > (1 << 20)) {
        written += f.write(out);
        out.clear();
      }
    }
    f.write(out);
    return p;
  }();
  return path;
}

// The physical limit on the subject's one thread: the same bytes read into a page-aligned buffer, and
// read with their lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_SensorTable", [] { return std::vector<std::string>{sensorFile().toStdString()}; }, 1),
     true);

void BM_SensorTable(benchmark::State &state) {
  using namespace skalorin;
  qint64 bytes = 0, records = 0;
  for (auto _ : state) {
    NullReporter quiet;
    const mavlink::SensorTableResult r = mavlink::LoadSensorTable(sensorFile(), std::nullopt, ".kml", quiet);
    qint64 chars = 0;
    for (int row = 1; row <= 40; ++row)
      for (int c = 0; c < 40; ++c)
        chars += r.table.cell(row, c).size();
    benchmark::DoNotOptimize(chars);
    records += r.records;
    bytes += QFileInfo(sensorFile()).size();
  }
  state.SetBytesProcessed(bytes);
  state.counters["records"] = benchmark::Counter(double(records), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SensorTable)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
