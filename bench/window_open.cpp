// Opening a folder in the main window, at 500 and at 2,000 flights of a few records each: the whole
// open (probe, scan, overview table, flight list, log, the last flight's details) against the probe
// and scan alone, in the same run. What the window adds beyond the scan should not grow with the
// number of flights. Beside them the physical limit of the same files.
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

#include <cstdio>
#include <map>
#include <memory>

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

// The folder opened as a pick in the folder box opens it, with the events that follow run.
void BM_WindowOpen(benchmark::State &state) {
  app();
  const Folder &folder = FolderOf(int(state.range(0)));
  skalorin::app::TForm1 form;
  form.resize(1200, 800);
  form.show();
  QCoreApplication::processEvents();
  bench_limit::ResetPeakMemory();
  for (auto _ : state) {
    state.PauseTiming(); // each open starts from an empty log, as the first open of a session does
    form.AppLog->clear();
    state.ResumeTiming();
    form.cbxLogDir->setText(folder.path());
    form.SelDirAct(QString());
    QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["peak_rss_MiB"] = bench_limit::PeakMemoryMiB();
}

// The probe and the scan of the same folder, as the open runs them.
void BM_ProbeAndScan(benchmark::State &state) {
  app();
  const Folder &folder = FolderOf(int(state.range(0)));
  skalorin::NullReporter quiet;
  int flights = 0;
  for (auto _ : state) {
    const skalorin::flightlog::FolderProbe probe =
        skalorin::flightlog::CheckNumTurns(folder.path(), 5, quiet);
    flights += skalorin::flightlog::BuildOverview(folder.path(), probe, {}, quiet).realFlights;
  }
  benchmark::DoNotOptimize(flights);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_WindowOpen)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProbeAndScan)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
const bool limits500 =
    (bench_limit::RegisterLimits(
         "BM_WindowOpen/500", [] { return FolderOf(500).files(); }, skalorin::flightlog::WorkerCount(500)),
     true);
const bool limits2000 =
    (bench_limit::RegisterLimits(
         "BM_WindowOpen/2000", [] { return FolderOf(2000).files(); }, skalorin::flightlog::WorkerCount(2000)),
     true);

} // namespace

BENCHMARK_MAIN();
