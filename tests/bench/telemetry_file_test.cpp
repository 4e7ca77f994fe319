/*
 * Checks generated telemetry through the model's own line and field readers, so that generator and
 * readers agree on the layout. The first test loads a whole file and looks at its header, vehicle
 * type and first record; the second walks single records by index.
 */
#include "bench/telemetry_file.h"

#include "model/line_list.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <gtest/gtest.h>

using namespace skalorin::model;

// The benchmarks' telemetry file must be what the readers expect of a ground station's file, or they
// measure the reading of broken records.
namespace {

TEST(BenchTelemetryFile, HeaderIsTheTelemetryLayoutOfATyphoonH) {
  LineList lines;
  ASSERT_TRUE(lines.load(BenchTelemetryFile(200)));
  // The header line plus the 200 records asked for.
  ASSERT_EQ(lines.size(), 201);
  const Fields header(lines.line(0), kGroundStationSeparator);
  ASSERT_EQ(header.size(), telemetry::kColumns);
  for (int i = 1; i < telemetry::kColumns; ++i)
    EXPECT_EQ(header.text(i), QLatin1String(telemetry::kHeaderNames[std::size_t(i)])) << i;
  LogContext ctx;
  EXPECT_TRUE(ReadTelemetryVehicleType(lines, ctx));
  EXPECT_EQ(ctx.fModeColumn, telemetry::kFMode);
  EXPECT_EQ(ctx.vehicleType, kVtTyphoonH);
  // A loaded line comes without its CR LF, so the record's last two bytes are cut before
  // comparing.
  EXPECT_EQ(lines.line(1), QByteArrayView(BenchTelemetryRecord(0)).chopped(2));
}

TEST(BenchTelemetryFile, EveryRecordHasEachFieldInItsColumn) {
  using skalorin::sk_common::StrToIntDef;
  for (int i = 0; i < 2000; ++i) {
    const QByteArray record = BenchTelemetryRecord(i);
    ASSERT_TRUE(record.endsWith("\r\n")) << i;
    const QByteArrayView line = QByteArrayView(record).chopped(2);
    ASSERT_FALSE(line.contains('\r') || line.contains('\n')) << i;
    const Fields f(line, kGroundStationSeparator);
    ASSERT_EQ(f.size(), telemetry::kColumns) << i;
    // The fallback -1 is no expected value, so an unreadable number fails here. Records 0, 50, 100
    // carry mode 6, the others 3.
    EXPECT_EQ(StrToIntDef(f[telemetry::kFMode], -1), i % 50 == 0 ? 6 : 3) << i;
    EXPECT_EQ(StrToIntDef(f[telemetry::kVehicleType], -1), kVtTyphoonH) << i;
    EXPECT_EQ(StrToIntDef(f[telemetry::kErrorFlags], -1), i % 40 == 0 ? 4 : 0) << i;
    EXPECT_EQ(f.text(telemetry::kGpsAccH), QStringLiteral("1.%1").arg(i % 10)) << i;
    EXPECT_EQ(f.text(telemetry::kGpsUsed), QStringLiteral("true")) << i;
  }
}

} // namespace
