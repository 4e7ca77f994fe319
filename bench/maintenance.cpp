// The maintenance commands on a 100,000-record telemetry file: a cut of half the flight, the WiFi
// clean-up and a line deletion, each reading the file, choosing its lines and writing the new file
// (and backup) atomically; beside them the physical limits of the same file: a read into a
// page-aligned buffer and a memchr line count, on one thread like the subjects.
#include "maintenance/clean.h"
#include "maintenance/cut.h"
#include "model/reporter.h"

#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace skalorin;

const QString &source() {
  return BenchTelemetryFile(100000);
}

QByteArray readAll(const QString &path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

// A log folder holding the flight "00001" with the given telemetry bytes.
struct BenchFolder {
  QTemporaryDir dir;
  QString telemetry;
  explicit BenchFolder(const QByteArray &bytes) {
    QDir(dir.path()).mkpath("Telemetry");
    telemetry = dir.filePath("Telemetry/Telemetry_00001.csv");
    writeAll(telemetry, bytes);
  }
};

// Every third record sent over the WiFi link (second field 0).
QByteArray withWifiRecords(const QByteArray &bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  qsizetype line = 0, start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    end = end < 0 ? bytes.size() : end + 1;
    QByteArray l = bytes.mid(start, end - start);
    if (line > 0 && line % 3 == 0) {
      const qsizetype a = l.indexOf(','), b = l.indexOf(',', a + 1);
      l.replace(a + 1, b - a - 1, "0");
    }
    out += l;
    start = end;
    ++line;
  }
  return out;
}

// The physical limit on the subjects' one thread: the log read into a page-aligned buffer, and read
// with its lines counted by memchr.
const bool limits =
    (bench_limit::RegisterLimits(
         "BM_CutHalfOfTheFlight", [] { return std::vector<std::string>{source().toStdString()}; }, 1),
     true);

// Half of the flight (14:00 to 15:23:20 of 14:00 to 16:46:40) cut to a new flight.
void BM_CutHalfOfTheFlight(benchmark::State &state) {
  const QByteArray bytes = readAll(source());
  BenchFolder folder(bytes);
  const maintenance::CutSpan span{model::ZeitToDT("20190512 14:00:00:000", 5),
                                  model::ZeitToDT("20190512 15:23:20:000", 5)};
  model::SequenceRandom random({0});
  NullReporter quiet;
  for (auto _ : state) {
    const auto result =
        maintenance::CutYuneec({folder.dir.path(), "Telemetry/", "00001", 5, span}, random, quiet);
    state.PauseTiming();
    for (const QString &f : result.files)
      QFile::remove(f);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_CutHalfOfTheFlight)->Unit(benchmark::kMillisecond);

// A third of the records dropped as WiFi records, the file kept in a backup first.
void BM_CleanTelemetry(benchmark::State &state) {
  const QByteArray bytes = withWifiRecords(readAll(source()));
  BenchFolder folder(bytes);
  NullReporter quiet;
  for (auto _ : state) {
    const auto result = maintenance::CleanTelemetry(folder.telemetry, quiet);
    state.PauseTiming();
    QFile::remove(result.backup);
    writeAll(folder.telemetry, bytes);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_CleanTelemetry)->Unit(benchmark::kMillisecond);

// The first ten minutes (6,000 records) deleted by their leading text, the file kept in a backup.
void BM_DeleteLines(benchmark::State &state) {
  const QByteArray bytes = readAll(source());
  BenchFolder folder(bytes);
  NullReporter quiet;
  for (auto _ : state) {
    const auto result = maintenance::DeleteLinesInFile(folder.telemetry, "20190512 14:0", quiet);
    state.PauseTiming();
    QFile::remove(result.backup);
    writeAll(folder.telemetry, bytes);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DeleteLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
