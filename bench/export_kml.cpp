// Converting a 100,000-record ground-station flight to KML (read, convert, atomic write), beside the
// physical limits of the same bytes on one thread like the subject: the log read into a page-aligned
// buffer, its lines counted with memchr, and the KML's bytes written plainly to a file.
#include "export/kml_writer.h"
#include "model/reporter.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace skalorin;

constexpr int kRecords = 100000;

// The flight: Telemetry/Telemetry_1.csv of a log folder.
const exporter::ExportFlight &flight() {
  static const exporter::ExportFlight f = [] {
    const QString log = BenchTelemetryFile(kRecords);
    const QString folder = QFileInfo(log).path() + "/F";
    QDir().mkpath(folder + "/Telemetry");
    QFile::remove(folder + "/Telemetry/Telemetry_1.csv");
    QFile::copy(log, folder + "/Telemetry/Telemetry_1.csv");
    exporter::ExportFlight out;
    out.folder = folder + "/";
    out.kpath = "Telemetry/";
    out.key = "1";
    out.logPath = folder + "/Telemetry/Telemetry_1.csv";
    return out;
  }();
  return f;
}

QString outputFile() {
  return flight().folder + "Telemetry1.kml";
}

qint64 fileSize(const QString &path) {
  return QFileInfo(path).size();
}

// The physical limit on the subject's one thread: the log read into a page-aligned buffer, and read
// with its lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_MacheKML", [] { return std::vector<std::string>{flight().logPath.toStdString()}; }, 1),
     true);

// As many bytes as the KML has, written plainly to a new file (and flushed to the disk, as the
// atomic write of the subject does).
void BM_PlainWriteOfOutput(benchmark::State &state) {
  NullReporter quiet;
  exporter::MacheKML(flight(), exporter::ExportSettings{}, quiet);
  QFile f(outputFile());
  f.open(QIODevice::ReadOnly);
  const QByteArray data = f.readAll();
  const QByteArray path = (flight().folder + "plain.out").toLocal8Bit();
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t put = 0;
    ssize_t n;
    while (put < std::size_t(data.size()) &&
           (n = ::write(fd, data.constData() + put, std::size_t(data.size()) - put)) > 0)
      put += std::size_t(n);
    ::fsync(fd);
    ::close(fd);
    benchmark::DoNotOptimize(put);
  }
  state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}
BENCHMARK(BM_PlainWriteOfOutput)->Unit(benchmark::kMillisecond);

// The subject: MacheKML of the flight, from reading the log to the written file.
void BM_MacheKML(benchmark::State &state) {
  NullReporter quiet;
  const exporter::ExportSettings settings;
  flight(); // the log is made before the clock runs
  for (auto _ : state)
    benchmark::DoNotOptimize(exporter::MacheKML(flight(), settings, quiet));
  state.SetBytesProcessed(qint64(state.iterations()) * fileSize(flight().logPath));
  state.counters["output_MB"] = double(fileSize(outputFile())) / 1e6;
}
BENCHMARK(BM_MacheKML)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
