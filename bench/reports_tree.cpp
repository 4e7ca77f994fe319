#include <benchmark/benchmark.h>

#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "flightlog/overview_workers.h"
#include "reports/flight_book.h"
#include "reports/problem_scan.h"
#include "reports/tree_walk.h"

#include "physical_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using namespace skalorin;

// The flight book and the problem scan over a folder tree of ground-station flights, beside the
// overview scan of the same flights and the physical limit of reading them: every file read into a
// page-aligned buffer, and read with its lines counted by memchr, on as many threads as the subjects use.
namespace {

constexpr int kRecords = 1500; // five minutes at five records a second

// A tree with one FlightLog folder of `flights` flights and a few other folders around it.
class BenchTree {
public:
  explicit BenchTree(int flights) : flights_(flights) {
    for (const char *sub : {"Telemetry", "Remote", "RemoteGPS", "Sensor"})
      QDir().mkpath(folder() + '/' + sub);
    for (const char *other : {"2018/Fotos", "2019/Notizen/alt", "Videos"})
      QDir().mkpath(dir_.filePath(other));
    for (int f = 1; f <= flights; ++f) {
      QFile file(folder() + QStringLiteral("/Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0')));
      if (!file.open(QIODevice::WriteOnly))
        std::abort();
      file.write(flight(f));
      bytes_ += file.size();
    }
  }
  QString root() const { return dir_.path(); }
  QString folder() const { return dir_.filePath("2019/FlightLog"); }
  qint64 bytes() const { return bytes_; }
  int flights() const { return flights_; }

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
          "245,%d,0,5,%d,0.9\r\n",
          1 + f % 28, 10 + ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000, 55 + i % 20,
          16.6 - i * 0.0003, flying ? 30 + 20 * std::sin(a) : 0.0, 48.086 + 0.001 * std::sin(a),
          11.28 + 0.0015 * std::cos(a), flying ? 6.5 : 0.0, std::sin(a) * 3, a * 10, -3.0, flying ? 6 : 16,
          i % 97 == 0 ? 32 : 0);
      out += line;
    }
    return out;
  }

  QTemporaryDir dir_;
  int flights_;
  qint64 bytes_ = 0;
};

const BenchTree &Tree(int flights) {
  static std::map<int, std::unique_ptr<BenchTree>> trees;
  auto &tree = trees[flights];
  if (!tree)
    tree = std::make_unique<BenchTree>(flights);
  return *tree;
}

void Count(benchmark::State &state, const BenchTree &tree) {
  state.SetBytesProcessed(state.iterations() * tree.bytes());
  state.SetItemsProcessed(state.iterations() * tree.flights());
  state.counters["peak_MiB"] = bench_limit::PeakMemoryMiB();
  state.counters["threads"] = flightlog::WorkerCount(tree.flights());
}

// The telemetry files of a tree, for the physical references on the subjects' threads.
std::vector<std::string> TreeFiles(int flights) {
  const BenchTree &tree = Tree(flights);
  std::vector<std::string> paths;
  for (const QString &f :
       reports::ListTreeFiles(reports::ListTreeFolders(tree.root()), {QStringLiteral("Telemetry_*.csv")}))
    paths.push_back(QFile::encodeName(f).toStdString());
  return paths;
}

const bool limits = [] {
  for (const char *subject : {"BM_FlightBook/1000", "BM_ProblemScan/1000", "BM_OverviewScan/1000"})
    bench_limit::RegisterLimits(
        subject, [] { return TreeFiles(1000); }, flightlog::WorkerCount(1000));
  return true;
}();

void BM_OverviewScan(benchmark::State &state) {
  const BenchTree &tree = Tree(int(state.range(0)));
  bench_limit::ResetPeakMemory();
  NullReporter quiet;
  const flightlog::FolderProbe probe = flightlog::CheckNumTurns(tree.folder(), 5, quiet);
  int flights = 0;
  for (auto _ : state)
    flights += flightlog::BuildOverview(tree.folder(), probe, {}, quiet).realFlights;
  benchmark::DoNotOptimize(flights);
  Count(state, tree);
}

// The whole flight book: the tree walked, every flight summarised, the text report written.
void BM_FlightBook(benchmark::State &state) {
  const BenchTree &tree = Tree(int(state.range(0)));
  bench_limit::ResetPeakMemory();
  NullReporter quiet;
  qsizetype lines = 0;
  for (auto _ : state) {
    reports::FlightBook book = reports::ListFlightBook(tree.root(), reports::Family::GroundStation);
    reports::SummariseFlightBook(book, {}, quiet, {});
    lines += reports::WriteFlugbuchText(book, {}, {}).size();
    if (book.flights() != tree.flights())
      state.SkipWithError("flights missing");
  }
  benchmark::DoNotOptimize(lines);
  Count(state, tree);
}

// A problem scan that reads every record of every file: compass warnings with no long run.
void BM_ProblemScan(benchmark::State &state) {
  const BenchTree &tree = Tree(int(state.range(0)));
  bench_limit::ResetPeakMemory();
  reports::ScanOptions options;
  options.kind = reports::kScanCompassCount;
  NullReporter quiet;
  qsizetype matches = 0;
  for (auto _ : state) {
    reports::ScanRun run = reports::ListScanFiles(tree.root(), options);
    reports::RunScan(run, options, 0, quiet, {});
    matches += run.matches.size();
    if (run.files.size() != tree.flights())
      state.SkipWithError("files missing");
  }
  benchmark::DoNotOptimize(matches);
  Count(state, tree);
}

// The smaller tree before the larger: each subject's own peak memory shows whether it grows with the
// number of files. Wall-clock times: all of them use several threads.
BENCHMARK(BM_FlightBook)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProblemScan)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OverviewScan)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
