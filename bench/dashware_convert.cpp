// Converting a 100,000-record flight to a Dashware CSV (read, convert, atomic write), beside the
// physical references of the same run: the input read into a page-aligned buffer with a memchr line
// count (on one thread and on the converter's threads), that read plus a plain write of the output's
// bytes, and the same with the sync an atomic write does. Wall-clock times: the converter works on
// several threads.
#include "export/dashware.h"
#include "flightlog/overview_workers.h"
#include "model/atomic_file.h"
#include "model/reporter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <thread>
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

// A flight of flying records with GPS (every one is written), five a second.
Flight &flight() {
  static Flight f = [] {
    Flight f;
    QDir(f.dir.path()).mkpath(QStringLiteral("Telemetry"));
    f.flight.folder = f.dir.path() + QLatin1Char('/');
    f.flight.kpath = QStringLiteral("Telemetry/");
    f.flight.key = QStringLiteral("00001");
    f.flight.logPath = f.flight.folder + QStringLiteral("Telemetry/Telemetry_00001.csv");
    f.settings.outFormat = exporter::kFormatDashware;
    QFile file(f.flight.logPath);
    if (!file.open(QIODevice::WriteOnly))
      std::abort();
    file.write("time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
               "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
               "gps_status,vehicle_type,error_flags,gps_accH\r\n");
    for (int i = 0; i < kRecords; ++i) {
      const int ms = i * 200;
      file.write(
          QString::asprintf("20190512 %02d:%02d:%02d:%03d,-%d,15.%d,0,%d.%d,48.%07d,11.%07d,%d.%d,true,3,"
                            "%d,0.%d,%d.5,-0.%d,0,229,245,3,0,5,0,1.%d\r\n",
                            14 + ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000, 60 + i % 30,
                            i % 10, 10 + i % 120, i % 10, 1234567 + i, 7654321 - i, i % 12, i % 10,
                            10 + i % 8, i % 9, i % 360, i % 7, i % 10)
              .toLatin1());
    }
    f.inputSize = file.size();
    file.close();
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

// The input read whole into a page-aligned buffer and its lines counted with memchr.
qint64 physicalRead(const QString &path, std::size_t capacity) {
  static std::unique_ptr<char, decltype(&std::free)> buffer(nullptr, &std::free);
  static std::size_t size = 0;
  if (size < capacity) {
    size = (capacity + 4095) / 4096 * 4096;
    buffer.reset(static_cast<char *>(std::aligned_alloc(4096, size)));
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  qint64 got = 0, n;
  while ((n = ::read(fd, buffer.get() + got, size - std::size_t(got))) > 0)
    got += n;
  ::close(fd);
  qint64 lines = 0;
  for (const char *p = buffer.get(), *end = p + got;
       (p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
    ++lines;
  benchmark::DoNotOptimize(lines);
  return got;
}

void BM_PhysicalRead(benchmark::State &state) {
  Flight &f = flight();
  for (auto _ : state)
    physicalRead(f.flight.logPath, std::size_t(f.inputSize));
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
BENCHMARK(BM_PhysicalRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The physical read and a plain write of the output's bytes to a new file; with `sync` also the
// fdatasync that an atomic write (QSaveFile) does before it renames its file into place.
void physicalReadAndWrite(benchmark::State &state, bool sync) {
  Flight &f = flight();
  for (auto _ : state) {
    physicalRead(f.flight.logPath, std::size_t(f.inputSize));
    const int fd = ::open(QFile::encodeName(f.output).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, f.outputBytes.constData(), std::size_t(f.outputBytes.size())));
    if (sync)
      ::fdatasync(fd);
    ::close(fd);
    ::unlink(QFile::encodeName(f.output).constData());
  }
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
void BM_PhysicalReadAndWrite(benchmark::State &state) {
  physicalReadAndWrite(state, false);
}
BENCHMARK(BM_PhysicalReadAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PhysicalReadAndSyncedWrite(benchmark::State &state) {
  physicalReadAndWrite(state, true);
}
BENCHMARK(BM_PhysicalReadAndSyncedWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The physical read on as many threads as the converter uses: each reads its slice of the file.
void BM_PhysicalReadThreads(benchmark::State &state) {
  Flight &f = flight();
  const int threads = flightlog::WorkerCount(int(f.inputSize / (1 << 20)) + 1);
  const std::size_t slice = (std::size_t(f.inputSize) / std::size_t(threads) + 4095) / 4096 * 4096;
  std::vector<char *> buffers;
  for (int t = 0; t < threads; ++t)
    buffers.push_back(static_cast<char *>(std::aligned_alloc(4096, slice)));
  for (auto _ : state) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
      pool.emplace_back([&, t] {
        const int fd = ::open(QFile::encodeName(f.flight.logPath).constData(), O_RDONLY);
        const qint64 got = ::pread(fd, buffers[std::size_t(t)], slice, off_t(std::size_t(t) * slice));
        ::close(fd);
        qint64 lines = 0;
        for (const char *p = buffers[std::size_t(t)], *end = p + std::max<qint64>(got, 0);
             (p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
          ++lines;
        benchmark::DoNotOptimize(lines);
      });
    for (std::thread &t : pool)
      t.join();
  }
  for (char *b : buffers)
    std::free(b);
  state.counters["threads"] = threads;
  state.SetBytesProcessed(state.iterations() * f.inputSize);
}
BENCHMARK(BM_PhysicalReadThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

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
