// Converting a 100,000-record ground-station flight to KML (read, convert, atomic write), beside the
// physical limits of the same bytes on one thread like the subject: the log read into a page-aligned
// buffer, its lines counted with memchr, and the KML's bytes written plainly to a file.
#include "export/kml_writer.h"
#include "model/reporter.h"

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

// The log read whole into a page-aligned buffer.
void BM_PageAlignedRead(benchmark::State &state) {
  const QByteArray path = flight().logPath.toLocal8Bit();
  const std::size_t size = std::size_t(fileSize(flight().logPath));
  void *buffer = nullptr;
  if (posix_memalign(&buffer, 4096, size + 4096) != 0)
    return state.SkipWithError("no memory");
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_RDONLY);
    std::size_t got = 0;
    ssize_t n;
    while ((n = ::read(fd, static_cast<char *>(buffer) + got, size - got)) > 0)
      got += std::size_t(n);
    ::close(fd);
    benchmark::DoNotOptimize(got);
  }
  std::free(buffer);
  state.SetBytesProcessed(qint64(state.iterations()) * qint64(size));
}
BENCHMARK(BM_PageAlignedRead)->Unit(benchmark::kMillisecond);

// Its lines counted with memchr, the bytes already in memory.
void BM_MemchrLineCount(benchmark::State &state) {
  QFile f(flight().logPath);
  f.open(QIODevice::ReadOnly);
  const QByteArray data = f.readAll();
  for (auto _ : state) {
    std::size_t lines = 0;
    const char *p = data.constData(), *end = p + data.size();
    while ((p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p))))) {
      ++lines;
      ++p;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}
BENCHMARK(BM_MemchrLineCount)->Unit(benchmark::kMillisecond);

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
