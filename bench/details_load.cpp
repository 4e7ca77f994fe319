// Opening a 100,000-record telemetry file in the details table: the loader, the table model and
// one screenful of cells, beside a plain read of the same file.
#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"
#include "views/details_model.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kRecords = 100000;

const QString &telemetryFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("Telemetry_1.csv");
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
      return p;
    f.write("time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
            "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
            "gps_status,vehicle_type,error_flags,gps_accH\r\n");
    for (int i = 0; i < kRecords; ++i) {
      const int ms = i * 100;
      const QByteArray line =
          QString::asprintf("20190512 %02d:%02d:%02d:%03d,-%d,15.%d,0,%d.%d,48.%07d,11.%07d,%d.%d,true,3,"
                            "%d,0.%d,%d.5,-0.%d,15,65,85,%d,0,5,%d,1.%d\r\n",
                            14 + ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000, 60 + i % 30,
                            i % 10, i % 120, i % 10, 1234567 + i, 7654321 - i, i % 12, i % 10, 10 + i % 8,
                            i % 9, i % 360, i % 7, i % 40 == 0 ? 4 : 0, i % 10)
              .toLatin1();
      f.write(line);
    }
    return p;
  }();
  return path;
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
