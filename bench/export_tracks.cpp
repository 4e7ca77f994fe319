// Converting a 100,000-record ground-station flight (ten records a second) with its pilot's path
// (RemoteGPS, one record a second) to KML and to GPX, beside the physical limit of the same bytes:
// the inputs read into a page-aligned buffer with their lines counted by memchr, plus a plain copy of
// the document's bytes. Neither side syncs: the subjects are the log read and the document built in
// memory (BM_BuildKML, BM_BuildGPX); the whole command with its atomic write, whose sync to the disk
// is most of a write's time, is timed beside them (BM_MacheKML, BM_MacheGPX). Wall-clock times: the
// writers read and write on several threads. Each subject also reports the peak of memory it takes
// beyond what the process held before (peak_MiB) beside its input and its output.
//
// SKALORIN_BENCH_KEEP=<folder> keeps the flight and both documents there (for bench/peer_gpsbabel.sh).
#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "export/writer_report.h"
#include "model/reporter.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <malloc.h>
#include <unistd.h>

namespace {

using namespace skalorin;

constexpr int kRecords = 100000;
constexpr int kPilotRecords = kRecords / 10;

// RemoteGPS record i: a second apart from the flight's start, the pilot walking slowly.
QByteArray PilotRecord(int i) {
  return QString::asprintf("20190512 %02d:%02d:%02d:000,11.%07d,48.%07d,%d.%d,300,0.%d,%d.0\r\n",
                           14 + i / 3600, i / 60 % 60, i % 60, 7654321 - i / 4, 1234567 - i / 3, 520 + i % 7,
                           i % 10, i % 9, i % 360)
      .toLatin1();
}

// The flight: Telemetry/Telemetry_1.csv and RemoteGPS/RemoteGPS_1.csv of a log folder.
const exporter::ExportFlight &flight() {
  static const exporter::ExportFlight f = [] {
    const QString log = BenchTelemetryFile(kRecords);
    const QString folder = QFileInfo(log).path() + "/F";
    QDir().mkpath(folder + "/Telemetry");
    QDir().mkpath(folder + "/RemoteGPS");
    QFile::remove(folder + "/Telemetry/Telemetry_1.csv");
    QFile::copy(log, folder + "/Telemetry/Telemetry_1.csv");
    QFile pilot(folder + "/RemoteGPS/RemoteGPS_1.csv");
    if (!pilot.open(QIODevice::WriteOnly))
      std::abort();
    pilot.write("time,longitude,latitude,altitude,accuracy,speed,angle\r\n");
    for (int i = 0; i < kPilotRecords; ++i)
      pilot.write(PilotRecord(i));
    exporter::ExportFlight out;
    out.folder = folder + "/";
    out.kpath = "Telemetry/";
    out.key = "1";
    out.logPath = folder + "/Telemetry/Telemetry_1.csv";
    return out;
  }();
  return f;
}

QString pilotFile() {
  return flight().folder + "RemoteGPS/RemoteGPS_1.csv";
}

qint64 fileSize(const QString &path) {
  return QFileInfo(path).size();
}

qint64 inputBytes() {
  return fileSize(flight().logPath) + fileSize(pilotFile());
}

using Build = exporter::TrackDocument (*)(const exporter::ExportFlight &, const exporter::ExportSettings &,
                                          model::LogBlocks, Reporter &);

// What the subject does but the write: the log read, the document built in memory.
QByteArray readAndBuild(Build build) {
  NullReporter quiet;
  model::LogBlocks log;
  if (!exporter::LoadLog(flight().logPath, log, exporter::kTrackFirstLines, quiet))
    std::abort();
  return build(flight(), exporter::ExportSettings{}, std::move(log), quiet).bytes;
}

const QByteArray &document(bool gpx) {
  static const QByteArray kml = readAndBuild(exporter::BuildKML), gpxBytes = readAndBuild(exporter::BuildGPX);
  static const bool kept = [] {
    const QByteArray keep = qgetenv("SKALORIN_BENCH_KEEP");
    if (keep.isEmpty())
      return false;
    const QString dir = QString::fromLocal8Bit(keep);
    QDir().mkpath(dir);
    for (const auto &[name, bytes] : {std::pair{"flight.kml", &kml}, std::pair{"flight.gpx", &gpxBytes}}) {
      QFile f(dir + "/" + name);
      if (f.open(QIODevice::WriteOnly))
        f.write(*bytes);
    }
    QFile::remove(dir + "/Telemetry_1.csv");
    QFile::copy(flight().logPath, dir + "/Telemetry_1.csv");
    return true;
  }();
  (void)kept;
  return gpx ? gpxBytes : kml;
}

// The physical limit: the flight's two files read into a page-aligned buffer, and read with their
// lines counted by memchr, on one thread.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_BuildTrack",
         [] {
           return std::vector<std::string>{flight().logPath.toStdString(), pilotFile().toStdString()};
         },
         1),
     true);

// The reference of a document: the inputs read with a memchr line count, and the document's bytes
// copied plainly into memory of their own.
void readAndCopy(benchmark::State &state, bool gpx) {
  const QByteArray &bytes = document(gpx);
  const std::string inputs[] = {flight().logPath.toStdString(), pilotFile().toStdString()};
  bench_limit::AlignedBuffer buffer, copy;
  for (auto _ : state) {
    long long lines = 0;
    for (const std::string &input : inputs) {
      const long long n = bench_limit::ReadWhole(input, buffer);
      lines += bench_limit::CountLines(buffer.data(), n);
    }
    benchmark::DoNotOptimize(lines);
    std::memcpy(copy.reserve(std::size_t(bytes.size())), bytes.constData(), std::size_t(bytes.size()));
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(qint64(state.iterations()) * inputBytes());
  state.counters["output_MB"] = double(bytes.size()) / 1e6;
}
void BM_BuildKML_limit_read_memchr_lines_copy(benchmark::State &state) {
  readAndCopy(state, false);
}
BENCHMARK(BM_BuildKML_limit_read_memchr_lines_copy)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_BuildGPX_limit_read_memchr_lines_copy(benchmark::State &state) {
  readAndCopy(state, true);
}
BENCHMARK(BM_BuildGPX_limit_read_memchr_lines_copy)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak of memory one run takes beyond what the process holds before it (what earlier runs freed
// is given back to the system first, so that it counts again when it is taken again).
double peakOfOneRun(Build build) {
  malloc_trim(0);
  bench_limit::ResetPeakMemory();
  const double held = bench_limit::PeakMemoryMiB();
  benchmark::DoNotOptimize(readAndBuild(build));
  return bench_limit::PeakMemoryMiB() - held;
}

void buildTrack(benchmark::State &state, Build build, bool gpx) {
  const QByteArray &bytes = document(gpx); // the files are made before the clock runs
  for (auto _ : state)
    benchmark::DoNotOptimize(readAndBuild(build));
  state.SetBytesProcessed(qint64(state.iterations()) * inputBytes());
  state.counters["output_MB"] = double(bytes.size()) / 1e6;
  state.counters["input_MB"] = double(inputBytes()) / 1e6;
  state.counters["peak_MiB"] = peakOfOneRun(build);
}
void BM_BuildKML(benchmark::State &state) {
  buildTrack(state, exporter::BuildKML, false);
}
BENCHMARK(BM_BuildKML)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_BuildGPX(benchmark::State &state) {
  buildTrack(state, exporter::BuildGPX, true);
}
BENCHMARK(BM_BuildGPX)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole commands, from reading the log to the written (and synced) file.
void BM_MacheKML(benchmark::State &state) {
  NullReporter quiet;
  const exporter::ExportSettings settings;
  document(false);
  for (auto _ : state)
    benchmark::DoNotOptimize(exporter::MacheKML(flight(), settings, quiet));
}
BENCHMARK(BM_MacheKML)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_MacheGPX(benchmark::State &state) {
  NullReporter quiet;
  const exporter::ExportSettings settings;
  document(true);
  const QString output = flight().folder + "Telemetry1.gpx";
  for (auto _ : state) {
    QFile::remove(output); // the GPX writer keeps an existing file
    benchmark::DoNotOptimize(exporter::MacheGPX(flight(), settings, quiet));
  }
}
BENCHMARK(BM_MacheGPX)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
