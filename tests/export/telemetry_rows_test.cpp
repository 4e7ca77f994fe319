// The Dashware and RaceRender rows of a log read a block at a time.
#include "export/telemetry_rows.h"

#include "flightlog/overview_workers.h"
#include "model/vehicle_type.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace skalorin;
using namespace skalorin::exporter;

namespace {

// Threads that have formatted a row so far, each counted once.
std::atomic<int> threadsSeen{0};

qsizetype countThread(const model::Fields &, QByteArray &out) {
  thread_local bool counted = false;
  if (!counted)
    ++threadsSeen;
  counted = true;
  const qsizetype distanceAt = out.size();
  out += "row\n";
  return distanceAt;
}

} // namespace

// The rows of every block are formatted on the same few threads, kept for the whole file: threads
// started anew for each block would leave their freed buffers in more and more allocator arenas.
TEST(TelemetryRows, KeepTheirThreadsFromBlockToBlock) {
  constexpr qsizetype kLinesPerBlock = 9000, kBlocks = 12; // a few chunks of lines in each block
  const QByteArray line = telemetry_rows::Line(telemetry_rows::GpsFlight(0, 1)[0]) + "\r\n";
  LogFolder folder;
  folder.write("t.csv", telemetry_rows::kHeader + "\r\n" + line.repeated(kLinesPerBlock * kBlocks));
  model::LogBlocks log;
  ASSERT_TRUE(log.open(folder.path() + "/t.csv", 64, kLinesPerBlock * line.size()));
  model::LogContext ctx;
  model::ReadTelemetryVehicleType(log.lines(), ctx);
  NullReporter quiet;
  threadsSeen = 0;
  const TelemetryRowsText rows = TelemetryRows(log, ctx, countThread, quiet);
  EXPECT_EQ(rows.rows, kLinesPerBlock * kBlocks);
  EXPECT_EQ(rows.text, QByteArray("0.0row\n").repeated(kLinesPerBlock * kBlocks));
  EXPECT_LE(threadsSeen, flightlog::WorkerCount(int(kLinesPerBlock / 4096 + 1)));
}
