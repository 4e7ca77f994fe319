#include <benchmark/benchmark.h>

#include "flightlog/folder_probe.h"
#include "flightlog/log_files.h"
#include "flightlog/overview.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/vehicle_type.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

using namespace skalorin;

// A ground-station folder of 500 flights of 6,000 telemetry records each, written once into a
// temporary folder: the overview scan against a plain read and split of the same files.
namespace {

constexpr int kFlights = 500;
constexpr int kRecords = 6000;

class BenchFolder {
public:
  BenchFolder() {
    QDir().mkpath(dir_.filePath("Telemetry"));
    for (int f = 1; f <= kFlights; ++f) {
      QFile file(dir_.filePath(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0'))));
      if (!file.open(QIODevice::WriteOnly))
        std::abort();
      file.write(flight(f));
      bytes_ += file.size();
    }
  }
  QString path() const { return dir_.path(); }
  qint64 bytes() const { return bytes_; }

private:
  static QByteArray flight(int f) {
    QByteArray out = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                     "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                     "gps_status,vehicle_type,error_flags,gps_accH\r\n";
    char line[256];
    for (int i = 0; i < kRecords; ++i) {
      const int ms = i * 200;
      const bool flying = i > 50 && i < kRecords - 50;
      const double a = i * 0.002;
      std::snprintf(
          line, sizeof line,
          "201905%02d %02d:%02d:%02d:%03d,-%d,%.2f,0,%.2f,%.7f,%.7f,%.2f,true,3,15,%.2f,%.2f,%.2f,255,229,"
          "245,%d,0,5,0,0.9\r\n",
          1 + f % 28, 10 + ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000, 55 + i % 20,
          16.6 - i * 0.0003, flying ? 30 + 20 * std::sin(a) : 0.0, 48.086 + 0.001 * std::sin(a),
          11.28 + 0.0015 * std::cos(a), flying ? 6.5 : 0.0, std::sin(a) * 3, a * 10, -3.0, flying ? 6 : 16);
      out += line;
    }
    return out;
  }

  QTemporaryDir dir_;
  qint64 bytes_ = 0;
};

const BenchFolder &Folder() {
  static const BenchFolder folder;
  return folder;
}

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The first `n` flights of the folder.
flightlog::FolderProbe Probe(int n) {
  NullReporter quiet;
  flightlog::FolderProbe probe = flightlog::CheckNumTurns(Folder().path(), 5, quiet);
  probe.keys = probe.keys.mid(0, n);
  return probe;
}

void BM_PlainSplit(benchmark::State &state) {
  const flightlog::FolderProbe probe = Probe(int(state.range(0)));
  qint64 fields = 0;
  for (auto _ : state) {
    for (const QString &key : probe.keys) {
      model::LineList lines;
      lines.load(flightlog::TelemetryFile(Folder().path(), probe.kpath, key));
      model::Fields split;
      for (qsizetype i = 0; i < lines.size(); ++i)
        fields += split.split(lines[i]).size();
    }
  }
  benchmark::DoNotOptimize(fields);
  state.SetBytesProcessed(state.iterations() * Folder().bytes() * probe.count() / kFlights);
  state.SetItemsProcessed(state.iterations() * probe.count());
  state.counters["peak_rss_MiB"] = double(PeakRssKiB()) / 1024;
}

void BM_OverviewScan(benchmark::State &state) {
  const flightlog::FolderProbe probe = Probe(int(state.range(0)));
  NullReporter quiet;
  int flights = 0;
  for (auto _ : state) {
    const flightlog::Overview overview = flightlog::BuildOverview(Folder().path(), probe, {}, quiet);
    flights += overview.realFlights;
  }
  benchmark::DoNotOptimize(flights);
  state.SetBytesProcessed(state.iterations() * Folder().bytes() * probe.count() / kFlights);
  state.SetItemsProcessed(state.iterations() * probe.count());
  state.counters["peak_rss_MiB"] = double(PeakRssKiB()) / 1024;
}

// The scanner alone, file after file on one thread: the cost of a flight that the worker threads
// of the overview share.
void BM_FlightScanOneThread(benchmark::State &state) {
  const flightlog::FolderProbe probe = Probe(int(state.range(0)));
  NullReporter quiet;
  int flying = 0;
  for (auto _ : state) {
    for (const QString &key : probe.keys) {
      model::LogContext context;
      context.vehicleType = probe.vehicleType;
      model::OverwriteVT(context);
      flying += flightlog::WerteTelemetry(flightlog::TelemetryFile(Folder().path(), probe.kpath, key),
                                          context, quiet)
                    .flying;
    }
  }
  benchmark::DoNotOptimize(flying);
  state.SetBytesProcessed(state.iterations() * Folder().bytes() * probe.count() / kFlights);
  state.SetItemsProcessed(state.iterations() * probe.count());
}

// The smaller folder first: the peak memory of the larger one shows whether it grows with the
// number of flights. Wall-clock times: the scan reads its files on several threads.
BENCHMARK(BM_PlainSplit)->Arg(50)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OverviewScan)->Arg(50)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlightScanOneThread)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
