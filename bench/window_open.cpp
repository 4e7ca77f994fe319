// Opening a folder in the main window, at 500, 2,000 and 8,000 flights of a few records each: the whole
// open (probe, scan, overview table, flight list, log, the last flight's details) against the probe
// and scan alone, in the same run. What the window adds beyond the scan should not grow with the
// number of flights: BM_WindowBeyondScan times it directly, each open less a probe and scan of the
// same folder run just before it. Beside them the physical limit of the same files.
#include "app/app_log.h"
#include "app/tform1.h"
#include "app/widgets/history_combo.h"
#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "flightlog/overview_workers.h"
#include "model/reporter.h"

#include "physical_limit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include <malloc.h>

namespace {

QApplication &app() {
  static QTemporaryDir home;
  static const bool homeSet = (qputenv("HOME", home.path().toLocal8Bit()), true);
  (void)homeSet;
  static int argc = 1;
  static char name[] = "bench_window_open";
  static char *argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

// A ground-station folder of `flights` short flights (40 records, 30 of them flying with GPS).
class Folder {
public:
  explicit Folder(int flights) {
    QDir().mkpath(dir_.filePath("Telemetry"));
    for (int f = 1; f <= flights; ++f) {
      QFile file(dir_.filePath(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0'))));
      if (!file.open(QIODevice::WriteOnly))
        std::abort();
      QByteArray out = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                       "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                       "gps_status,vehicle_type,error_flags,gps_accH\r\n";
      char line[256];
      for (int i = 0; i < 40; ++i) {
        const bool flying = i >= 5 && i < 35;
        std::snprintf(
            line, sizeof line,
            "201905%02d %02d:%02d:%02d:000,-60,%d.%d,0,%d.0,48.%07d,11.%07d,%d.0,true,3,15,0,0,0,255,229,"
            "245,%d,0,5,0,0.9\r\n",
            1 + f % 28, 8 + f / 200 % 12, f % 60, i, 16 - i / 20, i % 10, flying ? 10 + i : 0,
            1234567 + 37 * i + f, 7654321 + 29 * i, flying ? 5 : 0, flying ? 3 : 16);
        out += line;
      }
      file.write(out);
      files_.push_back(file.fileName().toStdString());
    }
  }
  QString path() const { return dir_.path(); }
  const std::vector<std::string> &files() const { return files_; }

private:
  QTemporaryDir dir_;
  std::vector<std::string> files_;
};

const Folder &FolderOf(int flights) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  auto &f = folders[flights];
  if (!f)
    f = std::make_unique<Folder>(flights);
  return *f;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double HeapInUseMiB() {
  return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The probe and the scan of the folder, as the open runs them.
int ProbeAndScan(const Folder &folder) {
  skalorin::NullReporter quiet;
  const skalorin::flightlog::FolderProbe probe = skalorin::flightlog::CheckNumTurns(folder.path(), 5, quiet);
  return skalorin::flightlog::BuildOverview(folder.path(), probe, {}, quiet).realFlights;
}

// The main window at its size, shown, its first events run.
struct ShownWindow {
  ShownWindow() {
    form.resize(1200, 800);
    form.show();
    QCoreApplication::processEvents();
  }
  // The folder opened as a pick in the folder box opens it, with the events that follow run; each open
  // starts from an empty log, as the first open of a session does.
  void open(const Folder &folder) {
    form.cbxLogDir->setText(folder.path());
    form.SelDirAct(QString());
    QCoreApplication::processEvents();
  }
  QApplication &application = app(); // before the window
  skalorin::app::TForm1 form;
};

// Beside the time: the peak resident memory of the opens, the window thread's own time per open, and
// the heap the open folder keeps (after an open, over the window before its first). The peak counts
// what the benchmarks before left resident: run one size alone for its own.
void BM_WindowOpen(benchmark::State &state) {
  const Folder &folder = FolderOf(int(state.range(0)));
  ShownWindow window;
  const double heapBefore = HeapInUseMiB();
  bench_limit::ResetPeakMemory();
  double windowThreadMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.form.AppLog->clear();
    state.ResumeTiming();
    const double cpu = ThreadCpuMs();
    window.open(folder);
    windowThreadMs += ThreadCpuMs() - cpu;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["peak_rss_MiB"] = bench_limit::PeakMemoryMiB();
  state.counters["window_thread_ms"] = windowThreadMs / double(state.iterations());
  state.counters["kept_heap_MiB"] = HeapInUseMiB() - heapBefore;
}

// The open less a probe and scan of the same folder run just before it, iteration by iteration: what
// the window adds beyond the scan. Its slope over the three sizes is what grows with the rows.
void BM_WindowBeyondScan(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  const Folder &folder = FolderOf(int(state.range(0)));
  ShownWindow window;
  const double heapBefore = HeapInUseMiB();
  bench_limit::ResetPeakMemory();
  int flights = 0;
  for (auto _ : state) {
    window.form.AppLog->clear();
    const Clock::time_point scanStart = Clock::now();
    flights += ProbeAndScan(folder);
    const Clock::time_point openStart = Clock::now();
    window.open(folder);
    const Clock::time_point end = Clock::now();
    const std::chrono::duration<double> beyond = (end - openStart) - (openStart - scanStart);
    state.SetIterationTime(std::max(0.0, beyond.count()));
  }
  benchmark::DoNotOptimize(flights);
  state.counters["peak_rss_MiB"] = bench_limit::PeakMemoryMiB();
  state.counters["kept_heap_MiB"] = HeapInUseMiB() - heapBefore;
}

void BM_ProbeAndScan(benchmark::State &state) {
  app();
  const Folder &folder = FolderOf(int(state.range(0)));
  int flights = 0;
  for (auto _ : state)
    flights += ProbeAndScan(folder);
  benchmark::DoNotOptimize(flights);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_WindowOpen)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowBeyondScan)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ProbeAndScan)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool limits = [] {
  for (const int flights : {500, 2000, 8000})
    bench_limit::RegisterLimits(
        "BM_WindowOpen/" + std::to_string(flights), [flights] { return FolderOf(flights).files(); },
        skalorin::flightlog::WorkerCount(flights));
  return true;
}();

} // namespace

BENCHMARK_MAIN();
