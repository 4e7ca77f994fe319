// What the readers work out from a text log's first lines and records, over any file's bytes: the
// flight-mode column and vehicle type of a telemetry file, its shown columns, the record filters,
// and the Breeze log's header tests.
#include "support.h"

#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

using namespace skalorin;
using namespace skalorin::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  // The first byte sets the settings the readers depend on.
  LogContext ctx;
  ctx.settings.cleanHPlus = data[0] & 1;
  ctx.settings.thunderbird = data[0] & 2;
  const LineList lines(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));

  const Fields header(lines[0], kGroundStationSeparator);
  const bool found = ReadTelemetryVehicleType(lines, ctx);
  // A found flight-mode column lies inside the header (a headerless H920 file has at least 20 fields).
  if (found)
    FUZZ_CHECK(ctx.fModeColumn >= 0 && ctx.fModeColumn < header.size());
  else
    FUZZ_CHECK(ctx.fModeColumn == 17);
  const qsizetype shown = telemetry::ShownColumnCount(header);
  FUZZ_CHECK(shown >= 0 && shown <= header.size());
  FUZZ_CHECK(telemetry::ShownColumnCount(header.toStringList()) == shown);
  (void)telemetry::IsHeaderlessH920(header);

  Fields record;
  double previousSpeed = 0;
  for (qsizetype i = 1; i < std::min<qsizetype>(lines.size(), 64); ++i) {
    record.split(lines[i], kGroundStationSeparator);
    (void)ctx.skipsE7Record(lines[i]);
    (void)CheckVT(ctx, record[ctx.vehicleTypeColumn()], record[ctx.fModeColumn]);
    (void)record[ctx.compassStatusColumn()];
    (void)record[ctx.errorFlagsColumn()];
    (void)record[ctx.gpsAccColumn()];
    const double speed = sk_common::StrToFloatN(record[telemetry::kSpeed]);
    const bool valid = HPlusRecordValid(ctx.settings, sk_common::StrToFloatN(record[telemetry::kAltitude]),
                                        previousSpeed, speed);
    previousSpeed = speed;
    for (int type : {ctx.vehicleType, 3, 10, 14, 90, 91})
      (void)IsFlyingMode(record[type == 90 ? breeze::kTakeOff : ctx.fModeColumn], type, valid);
    (void)IsMotorStart(record[ctx.fModeColumn], record[ctx.vehicleTypeColumn()]);
  }

  // The same bytes as a Breeze log.
  (void)breeze::HasMagic(lines.bytes());
  (void)breeze::IsAndroidLog(lines);
  (void)breeze::HasOverviewHeader(lines);
  (void)breeze::UsesLargerUnits(lines);
  (void)breeze::UsesLargerUnits(Fields(lines[breeze::kUnitTestLine], kBreezeSeparator));
  return 0;
}
