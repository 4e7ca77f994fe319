#include "physical_limit.h"

#include <benchmark/benchmark.h>

#include "flightlog/folder_probe.h"
#include "flightlog/log_files.h"
#include "flightlog/overview.h"
#include "flightlog/overview_fields.h"
#include "flightlog/overview_track.h"
#include "flightlog/overview_workers.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/vehicle_type.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace skalorin;

// A ground-station folder of 500 flights of 6,000 telemetry records each, and one of 16 flights of
// 100,000 records each, written once into temporary folders: the overview scan against the
// physical limit (the same files read into a page-aligned buffer and their lines counted, on the
// scan's threads), and a plain read and split of the same files on one thread.
namespace {

constexpr int kFlights = 500;
constexpr int kRecords = 6000;
constexpr int kLongFlights = 16;
constexpr int kLongRecords = 100000;

class BenchFolder {
public:
  BenchFolder(int flights, int records) : flights_(flights) {
    QDir().mkpath(dir_.filePath("Telemetry"));
    for (int f = 1; f <= flights; ++f) {
      QFile file(dir_.filePath(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0'))));
      if (!file.open(QIODevice::WriteOnly))
        std::abort();
      file.write(flight(f, records));
      bytes_ += file.size();
      files_.push_back(file.fileName().toStdString());
    }
  }
  QString path() const { return dir_.path(); }
  qint64 bytes() const { return bytes_; }
  int flights() const { return flights_; }
  const std::vector<std::string> &files() const { return files_; }

private:
  static QByteArray flight(int f, int records) {
    QByteArray out = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                     "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                     "gps_status,vehicle_type,error_flags,gps_accH\r\n";
    char line[256];
    for (int i = 0; i < records; ++i) {
      const int ms = i * 200;
      const bool flying = i > 50 && i < records - 50;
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
  int flights_ = 0;
  std::vector<std::string> files_;
};

const BenchFolder &Folder() {
  static const BenchFolder folder(kFlights, kRecords);
  return folder;
}

const BenchFolder &LongFolder() {
  static const BenchFolder folder(kLongFlights, kLongRecords);
  return folder;
}

// The first `n` flights of a folder.
flightlog::FolderProbe Probe(const BenchFolder &folder, int n) {
  NullReporter quiet;
  flightlog::FolderProbe probe = flightlog::CheckNumTurns(folder.path(), 5, quiet);
  probe.keys = probe.keys.mid(0, n);
  return probe;
}
flightlog::FolderProbe Probe(int n) {
  return Probe(Folder(), n);
}

// The threads the scan of a folder runs on.
int ScanThreads(int flights) {
  return flightlog::WorkerCount(flights);
}

// The field split of every line of every file, on one thread: the cost of the lines alone.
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
}

void ScanFolder(benchmark::State &state, const BenchFolder &folder) {
  const flightlog::FolderProbe probe = Probe(folder, int(state.range(0)));
  NullReporter quiet;
  int flights = 0;
  bench_limit::ResetPeakMemory();
  for (auto _ : state) {
    const flightlog::Overview overview = flightlog::BuildOverview(folder.path(), probe, {}, quiet);
    flights += overview.realFlights;
  }
  benchmark::DoNotOptimize(flights);
  state.SetBytesProcessed(state.iterations() * folder.bytes() * probe.count() / folder.flights());
  state.SetItemsProcessed(state.iterations() * probe.count());
  state.counters["threads"] = ScanThreads(probe.count());
  state.counters["peak_rss_MiB"] = bench_limit::PeakMemoryMiB();
}

void BM_OverviewScan(benchmark::State &state) {
  ScanFolder(state, Folder());
}

// Flights of 100,000 records: the peak memory shows whether the scan holds a file per thread.
void BM_OverviewScanLongFlights(benchmark::State &state) {
  ScanFolder(state, LongFolder());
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

// The positions of a flight's records as the scan measures them (flying, with a coordinate pair).
using Track = std::vector<std::pair<double, double>>;

std::vector<Track> FlightTracks(const flightlog::FolderProbe &probe) {
  std::vector<Track> tracks;
  for (const QString &key : probe.keys) {
    model::LineList lines;
    lines.load(flightlog::TelemetryFile(Folder().path(), probe.kpath, key));
    Track track;
    flightlog::RecordFields fields;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      fields.split(lines[i]);
      const double lat = sk_common::StrToFloatN(fields[5]), lon = sk_common::StrToFloatN(fields[6]);
      if (fields[17] != "16" && lat != 0 && lon != 0) // mode 16 is on the ground
        track.push_back({lat, lon});
    }
    tracks.push_back(std::move(track));
  }
  return tracks;
}

// The floor of the distances: the route and the greatest distance of the same flights, from
// positions already read, in the extended precision the overview keeps.
void BM_FloorTrackDistances(benchmark::State &state) {
  const std::vector<Track> tracks = FlightTracks(Probe(int(state.range(0))));
  double sum = 0;
  for (auto _ : state) {
    for (const Track &points : tracks) {
      flightlog::OverviewTrack track;
      track.start(points[0].first, points[0].second);
      for (const auto &[lat, lon] : points)
        track.add(lat, lon);
      sum += track.route() + track.maxDistance();
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of the reading: the same files read once as the scan reads them (block by block, each
// record's fields picked from the separator marks of its block) and the fields the overview uses
// read (time, voltage, height, speed, latitude, longitude), nothing measured or kept.
void BM_FloorReadFields(benchmark::State &state) {
  const flightlog::FolderProbe probe = Probe(int(state.range(0)));
  double sum = 0;
  for (auto _ : state) {
    for (const QString &key : probe.keys) {
      model::LineList lines;
      flightlog::StampReader clock(model::kVtTyphoonH);
      flightlog::RecordFields split;
      lines.stream(flightlog::TelemetryFile(Folder().path(), probe.kpath, key), ',',
                   [&](qsizetype first, qsizetype end, const model::SeparatorMarks &marks) {
                     model::bits::WithFastestBits([&]<class Bits>() {
                       using Short = model::MarkedLine<Bits, 2>;
                       static constexpr qsizetype kColumns[] = {0, 2, 4, 5, 6, 7};
                       QByteArrayView f[std::size(kColumns)];
                       for (qsizetype i = qMax<qsizetype>(first, 1); i < end; ++i) {
                         const QByteArrayView line = lines[i];
                         const qsizetype begin = lines.offset(i);
                         if (Short::fits(marks, begin, line)) {
                           Short(marks, begin, line).pick(kColumns, int(std::size(kColumns)), f);
                         } else {
                           split.split(line);
                           for (std::size_t c = 0; c < std::size(kColumns); ++c)
                             f[c] = split[kColumns[c]];
                         }
                         sum += clock.read(f[0]);
                         for (std::size_t c = 1; c < std::size(kColumns); ++c)
                           sum += sk_common::StrToFloatN(f[c]);
                       }
                     });
                   });
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(state.iterations() * Folder().bytes() * probe.count() / kFlights);
  state.SetItemsProcessed(state.iterations() * probe.count());
}

// Wall-clock times: the scan reads its files on several threads. Each subject is followed by the
// physical limit of the same files on the same number of threads.
BENCHMARK(BM_PlainSplit)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OverviewScan)->Arg(50)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool overviewLimits =
    (bench_limit::RegisterLimits(
         "BM_OverviewScan/500", [] { return Folder().files(); }, ScanThreads(kFlights)),
     true);
BENCHMARK(BM_OverviewScanLongFlights)->Arg(kLongFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool longLimits =
    (bench_limit::RegisterLimits(
         "BM_OverviewScanLongFlights/16", [] { return LongFolder().files(); }, ScanThreads(kLongFlights)),
     true);
BENCHMARK(BM_FlightScanOneThread)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorTrackDistances)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorReadFields)->Arg(kFlights)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool oneThreadLimits = (bench_limit::RegisterLimits(
                                  "BM_FlightScanOneThread/500", [] { return Folder().files(); }, 1),
                              true);

} // namespace

BENCHMARK_MAIN();
