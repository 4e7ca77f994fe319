// The peak memory of each writer of the convert command, and of a convert run over many flights,
// beside the sizes of the input and the output. Peak resident memory only rises in a process, so
// bench/writer_memory.sh starts this program once per case; each case reports the peak that one
// run takes beyond what the process held before it (peak_MiB), its input (input_MB) and its output
// (output_MB), and its time.
//
//   BM_WriterPeak/<format>  one ground-station flight of SKALORIN_BENCH_RECORDS records (default
//                           100,000, ten a second) with its pilot's path (one record a second),
//                           converted by the writer of the format: 0 KML, 1 KMZ, 2 GPX, 3 Dashware,
//                           4 RaceRender, 5 CCC; the whole command with its atomic write
//   BM_ConvertPeak/<n>      the convert command (KML) over a folder of n flights of 6,000 records
#include "export/convert.h"
#include "model/reporter.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <malloc.h>

namespace {

using namespace skalorin;

int records() {
  const int n = qEnvironmentVariableIntValue("SKALORIN_BENCH_RECORDS");
  return n > 0 ? n : 100000;
}

// RemoteGPS record i: a second apart from the flight's start, the pilot walking slowly.
QByteArray PilotRecord(int i) {
  return QString::asprintf("20190512 %02d:%02d:%02d:000,11.%07d,48.%07d,%d.%d,300,0.%d,%d.0\r\n",
                           14 + i / 3600, i / 60 % 60, i % 60, 7654321 - i / 4, 1234567 - i / 3, 520 + i % 7,
                           i % 10, i % 9, i % 360)
      .toLatin1();
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    std::abort();
}

// A ground-station log folder holding the telemetry of `flights` flights with their pilots' paths,
// each a copy of the benchmarks' telemetry file of `records` records.
struct LogFolder {
  QTemporaryDir dir;
  exporter::ConvertFolder convert;
  qint64 inputBytes = 0;

  LogFolder(int flights, int records) {
    const QString telemetry = BenchTelemetryFile(records);
    QByteArray pilot = "time,longitude,latitude,altitude,accuracy,speed,angle\r\n";
    for (int i = 0; i < records / 10; ++i)
      pilot += PilotRecord(i);
    convert.folder = dir.path();
    convert.kpath = "Telemetry/";
    QDir().mkpath(dir.filePath("Telemetry"));
    for (int k = 1; k <= flights; ++k) {
      const QString key = QString::number(k);
      const QString log = dir.filePath("Telemetry/Telemetry_" + key + ".csv");
      if (!QFile::copy(telemetry, log))
        std::abort();
      writeFile(dir.filePath("RemoteGPS/RemoteGPS_" + key + ".csv"), pilot);
      convert.keys << key;
      inputBytes += QFileInfo(log).size() + pilot.size();
    }
  }

  // The outputs of the last run: their bytes, and gone so that the next run writes them anew (the
  // GPX and Dashware writers keep an existing file).
  qint64 takeOutputs() {
    qint64 bytes = 0;
    for (const QFileInfo &f : QDir(dir.path()).entryInfoList(QDir::Files)) {
      bytes += f.size();
      QFile::remove(f.filePath());
    }
    return bytes;
  }
};

// Runs `run` once and gives the peak of memory it took beyond what the process held before (what
// earlier runs freed is given back to the system first, so that it counts again).
template <typename Run> double peakOfOneRun(Run run) {
  malloc_trim(0);
  bench_limit::ResetPeakMemory();
  const double held = bench_limit::PeakMemoryMiB();
  run();
  return bench_limit::PeakMemoryMiB() - held;
}

void convert(benchmark::State &state, LogFolder &folder, int format, int records) {
  exporter::ExportSettings settings;
  settings.outFormat = format;
  NullReporter quiet;
  const auto run = [&] { exporter::ConvertFlights(folder.convert, settings, quiet); };
  folder.takeOutputs();
  const double peak = peakOfOneRun(run);
  const qint64 output = folder.takeOutputs();
  for (auto _ : state) {
    run();
    state.PauseTiming();
    folder.takeOutputs();
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = peak;
  state.counters["input_MB"] = double(folder.inputBytes) / 1e6;
  state.counters["output_MB"] = double(output) / 1e6;
  state.counters["records"] = records;
}

void BM_WriterPeak(benchmark::State &state) {
  LogFolder folder(1, records());
  convert(state, folder, int(state.range(0)), records());
}
BENCHMARK(BM_WriterPeak)
    ->DenseRange(exporter::kFormatKml, exporter::kFormatCcc)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_ConvertPeak(benchmark::State &state) {
  constexpr int kRecords = 6000;
  LogFolder folder(int(state.range(0)), kRecords);
  convert(state, folder, exporter::kFormatKml, kRecords);
}
BENCHMARK(BM_ConvertPeak)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
