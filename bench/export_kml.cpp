// Converting a 100,000-record ground-station flight to KML (read, convert, atomic write), beside the
// physical limits of the same bytes: the log read into a page-aligned buffer, its lines counted with
// memchr, and that read plus the KML's bytes written plainly to a file, or through the atomic write
// (with its sync) as the subject does. Wall-clock times: the subject writes the track's elements
// on several threads.
#include "export/kml_writer.h"
#include "model/atomic_file.h"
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

// The physical limit: the log read into a page-aligned buffer, and read with its lines counted by
// memchr. One file is read on one thread, however many the subject works on after.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_MacheKML", [] { return std::vector<std::string>{flight().logPath.toStdString()}; }, 1),
     true);

// The KML's bytes, as MacheKML writes them.
const QByteArray &outputBytes() {
  static const QByteArray bytes = [] {
    NullReporter quiet;
    exporter::MacheKML(flight(), exporter::ExportSettings{}, quiet);
    QFile f(outputFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  return bytes;
}

// The log read into a page-aligned buffer with a memchr line count, and the KML's bytes written to
// a new file: plainly (write(2), no sync), or through WriteFileAtomic as MacheKML does, whose sync
// to the disk before the rename is most of a write's time.
void readAndWrite(benchmark::State &state, bool atomic) {
  const QByteArray &data = outputBytes();
  const std::string input = flight().logPath.toStdString();
  const QString outputPath = flight().folder + "reference.kml";
  const QByteArray output = QFile::encodeName(outputPath);
  bench_limit::AlignedBuffer buffer;
  for (auto _ : state) {
    const long long n = bench_limit::ReadWhole(input, buffer);
    benchmark::DoNotOptimize(bench_limit::CountLines(buffer.data(), n));
    if (atomic) {
      model::WriteFileAtomic(outputPath, data);
    } else {
      const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      std::size_t put = 0;
      ssize_t w;
      while (put < std::size_t(data.size()) &&
             (w = ::write(fd, data.constData() + put, std::size_t(data.size()) - put)) > 0)
        put += std::size_t(w);
      ::close(fd);
    }
    ::unlink(output.constData());
  }
  state.SetBytesProcessed(qint64(state.iterations()) * fileSize(flight().logPath));
  state.counters["output_MB"] = double(data.size()) / 1e6;
}
void BM_MacheKML_limit_read_memchr_lines_plain_write(benchmark::State &state) {
  readAndWrite(state, false);
}
BENCHMARK(BM_MacheKML_limit_read_memchr_lines_plain_write)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_MacheKML_limit_read_memchr_lines_atomic_write(benchmark::State &state) {
  readAndWrite(state, true);
}
BENCHMARK(BM_MacheKML_limit_read_memchr_lines_atomic_write)->Unit(benchmark::kMillisecond)->UseRealTime();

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
BENCHMARK(BM_MacheKML)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
