// Converting a 100,000-record flight to a Dashware CSV (read, convert, atomic write), beside the
// physical references of the same run: the input read into a page-aligned buffer (with a memchr
// line count) on one thread and on the converter's threads, that read plus a plain write of the
// output's bytes, the same with the sync an atomic write does, and with the atomic write itself.
// Wall-clock times: the converter works on several threads.
#include "export/dashware.h"
#include "flightlog/overview_workers.h"
#include "model/atomic_file.h"
#include "model/reporter.h"
#include "physical_limit.h"
#include "telemetry_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace skalorin;

constexpr int kRecords = 100000;

struct Flight {
  QTemporaryDir dir;
  exporter::ExportFlight flight;
  exporter::ExportSettings settings;
  QString output;
  QByteArray outputBytes;
  qint64 inputSize = 0;
};

// A ground-station flight of the benchmarks' telemetry in a folder of its own.
Flight &flight() {
  static Flight f = [] {
    Flight f;
    QDir(f.dir.path()).mkpath(QStringLiteral("Telemetry"));
    f.flight.folder = f.dir.path() + QLatin1Char('/');
    f.flight.kpath = QStringLiteral("Telemetry/");
    f.flight.key = QStringLiteral("00001");
    f.flight.logPath = f.flight.folder + QStringLiteral("Telemetry/Telemetry_00001.csv");
    f.settings.outFormat = exporter::kFormatDashware;
    // The benchmarks' telemetry file: every record flies with GPS, so every one is written.
    if (!QFile::copy(BenchTelemetryFile(kRecords), f.flight.logPath))
      std::abort();
    f.inputSize = QFileInfo(f.flight.logPath).size();
    NullReporter quiet;
    const auto r = exporter::MacheDash(f.flight, f.settings, quiet);
    f.output = r.output;
    f.outputBytes = r.bytes;
    QFile::remove(f.output);
    if (f.outputBytes.isEmpty())
      std::abort();
    return f;
  }();
  return f;
}

// How the references write the output's bytes to a new file.
enum class Write { Plain, Synced, Atomic };

// The input read into a page-aligned buffer with a memchr line count, and the output's bytes
// written to a new file: plainly; plainly with the syncs that an atomic write does (fdatasync of the
// file, fsync of its folder once the name is in place); or through WriteNewFileAtomic itself, as
// MacheDash writes.
void readAndWrite(benchmark::State &state, Write how) {
  Flight &f = flight();
  const std::string input = f.flight.logPath.toStdString();
  const QByteArray output = QFile::encodeName(f.output);
  bench_limit::AlignedBuffer buffer;
  for (auto _ : state) {
    const long long n = bench_limit::ReadWhole(input, buffer);
    benchmark::DoNotOptimize(bench_limit::CountLines(buffer.data(), n));
    if (how == Write::Atomic) {
      model::WriteNewFileAtomic(f.output, f.outputBytes);
    } else {
      const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      benchmark::DoNotOptimize(::write(fd, f.outputBytes.constData(), std::size_t(f.outputBytes.size())));
      if (how == Write::Synced)
        ::fdatasync(fd);
      ::close(fd);
      if (how == Write::Synced) {
        const int folder = ::open(QFile::encodeName(f.dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(folder);
        ::close(folder);
      }
    }
    ::unlink(output.constData());
  }
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
void BM_MacheDash_limit_read_memchr_lines_plain_write(benchmark::State &state) {
  readAndWrite(state, Write::Plain);
}
BENCHMARK(BM_MacheDash_limit_read_memchr_lines_plain_write)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_MacheDash_limit_read_memchr_lines_synced_write(benchmark::State &state) {
  readAndWrite(state, Write::Synced);
}
BENCHMARK(BM_MacheDash_limit_read_memchr_lines_synced_write)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_MacheDash_limit_read_memchr_lines_atomic_write(benchmark::State &state) {
  readAndWrite(state, Write::Atomic);
}
BENCHMARK(BM_MacheDash_limit_read_memchr_lines_atomic_write)->Unit(benchmark::kMillisecond)->UseRealTime();

// The read references on one thread and on as many as the converter uses.
const bool limits = [] {
  const auto files = [] { return std::vector<std::string>{flight().flight.logPath.toStdString()}; };
  bench_limit::RegisterLimits("BM_MacheDash", files, 1);
  bench_limit::RegisterLimits("BM_MacheDash_threads", files, flightlog::WorkerCount(kRecords / 4096 + 1));
  return true;
}();

// MacheDash itself: read, convert, atomic write of a new file (removed after each run).
void BM_MacheDash(benchmark::State &state) {
  Flight &f = flight();
  for (auto _ : state) {
    NullReporter quiet;
    const auto r = exporter::MacheDash(f.flight, f.settings, quiet);
    if (r.outcome != exporter::WriteOutcome::Written)
      state.SkipWithError("not written");
    ::unlink(QFile::encodeName(f.output).constData());
  }
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
BENCHMARK(BM_MacheDash)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its parts: the document from the lines in memory, and the atomic write of its bytes.
void BM_DashwareDocumentOnly(benchmark::State &state) {
  Flight &f = flight();
  const model::LineList lines = [&] {
    model::LineList l;
    l.load(f.flight.logPath);
    return l;
  }();
  for (auto _ : state) {
    NullReporter quiet;
    benchmark::DoNotOptimize(exporter::DashwareDocument(lines, model::LogContext{}, {}, quiet));
  }
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
BENCHMARK(BM_DashwareDocumentOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AtomicWriteOnly(benchmark::State &state) {
  Flight &f = flight();
  for (auto _ : state) {
    model::WriteNewFileAtomic(f.output, f.outputBytes);
    ::unlink(QFile::encodeName(f.output).constData());
  }
  state.SetBytesProcessed(state.iterations() * f.outputBytes.size());
}
BENCHMARK(BM_AtomicWriteOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
