#include "physical_limit.h"

#include <benchmark/benchmark.h>

#include "model/datetime.h"
#include "model/line_list.h"
#include "model/log_formats.h"
#include "model/sk_common.h"

#include <QByteArray>
#include <cstdio>

using namespace skalorin::model;
using skalorin::sk_common::StrToFloatN;

// A telemetry file of `records` records in the usual 22-column layout, values changing per record.
static QByteArray makeTelemetry(int records) {
  QByteArray data = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                    "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                    "gps_status,vehicle_type,error_flags,gps_accH\r\n";
  data.reserve(qsizetype(records) * 140);
  char line[256];
  for (int i = 0; i < records; ++i) {
    const int ms = i * 100;
    const int s = ms / 1000 % 60, m = ms / 60000 % 60, h = 10 + ms / 3600000;
    const int n = std::snprintf(
        line, sizeof line,
        "20190512 %02d:%02d:%02d:%03d,%d,%.1f,%.2f,%.2f,%.7f,%.7f,%.2f,%s,3,%d,%.2f,%.2f,"
        "%.2f,%d,%d,%d,%d,0,5,%d,%.1f\r\n",
        h, m, s, ms % 1000, -(40 + i % 50), 16.8 - i * 1e-5, 0.5 + (i % 7) * 0.1, (i % 1200) * 0.05,
        48.1234567 + i * 1e-7, 11.1234567 + i * 2e-7, (i % 150) * 0.1, i % 2 ? "true" : "false", 10 + i % 8,
        (i % 30) - 15.0, (i % 360) * 1.0, (i % 20) - 10.0, 255, 85, 81, i % 20, i % 4, 0.8 + (i % 10) * 0.1);
    data.append(line, n);
  }
  return data;
}

static const QByteArray &telemetryFile() {
  static const QByteArray data = makeTelemetry(100000);
  return data;
}

// Runs `perRecord` over the fields of every record of the file, the line list built anew each time.
template <typename PerRecord> static void overRecords(benchmark::State &state, PerRecord perRecord) {
  const QByteArray &data = telemetryFile();
  for (auto _ : state) {
    const LineList lines(data);
    Fields fields;
    double sum = 0;
    for (qsizetype i = 1; i < lines.size(); ++i)
      sum += perRecord(fields.split(lines[i], kGroundStationSeparator));
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
  state.SetItemsProcessed(int64_t(state.iterations()) * 100000);
}

// Baseline: the line list and every line split into its fields.
static void BM_SplitLines(benchmark::State &state) {
  overRecords(state, [](const Fields &fields) { return double(fields.size()); });
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

// Full decode: the same split, then every numeric field through StrToFloatN and the time stamp
// through ZeitToDT.
static void BM_DecodeRecords(benchmark::State &state) {
  overRecords(state, [](const Fields &fields) {
    double sum = ZeitToDT(fields[telemetry::kTime], 5);
    for (qsizetype f = 1; f < fields.size(); ++f)
      if (f != telemetry::kGpsUsed)
        sum += StrToFloatN(fields[f]);
    return sum;
  });
}
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond);

// The physical limit of the same bytes, on the one thread the decode runs on.
static const bool limits = (bench_limit::RegisterLimits(
                                "BM_DecodeRecords",
                                [] {
                                  static const std::string file = bench_limit::FileOf(telemetryFile());
                                  return std::vector<std::string>{file};
                                },
                                1),
                            true);

BENCHMARK_MAIN();
