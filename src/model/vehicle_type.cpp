/*
 * Works out a log's vehicle type and flight-mode column, then judges single records by them.
 * ReadTelemetryVehicleType has to run first, since it stores both in the LogContext; CheckVT takes
 * the type from there, while IsFlyingMode and IsMotorStart get it as an argument. Number fields
 * are parsed with a fallback, so an unreadable text leads to a fixed answer.
 */
#include "model/vehicle_type.h"

#include "model/log_formats.h"
#include "model/sk_common.h"

#include <cmath>

namespace skalorin::model {

using sk_common::StrToIntDef;

bool OverwriteVT(LogContext &ctx) {
  if (!ctx.settings.thunderbird || ctx.vehicleType != kVtTyphoonH)
    return false;
  ctx.vehicleType = kVtThunderbird;
  return true;
}

bool GetDefVT(LogContext &ctx) {
  // The type is set first because OverwriteVT only replaces a Typhoon H.
  ctx.vehicleType = kVtTyphoonH;
  return OverwriteVT(ctx);
}

namespace {

// Field 19 of a header list must exist for the headerless-file test; a shorter list is no header.
constexpr qsizetype kMinHeaderFields = telemetry::kVehicleType + 1;

// `is(i, name)` tells whether header field i is exactly the name.
template <typename Is> bool findFMode(qsizetype count, Is is, LogContext &ctx) {
  if (count < kMinHeaderFields)
    return false;
  if (is(telemetry::kVehicleType, "1")) { // the first record of a headerless H920 file
    ctx.fModeColumn = telemetry::kFMode;
    ctx.vehicleType = kVtH920;
    return true;
  }
  // The leftmost match of either spelling wins. "f_mode" leaves the type untouched, "fMode"
  // settles it as well.
  for (qsizetype i = 0; i < count; ++i) {
    if (is(i, telemetry::kFModeName)) {
      ctx.fModeColumn = int(i);
      return true;
    }
    if (is(i, telemetry::kFModeNameHPlus)) {
      ctx.fModeColumn = int(i);
      ctx.vehicleType = kVtTyphoonHPlus;
      return true;
    }
  }
  return false;
}

} // namespace

bool FModeFinden(const Fields &header, LogContext &ctx) {
  return findFMode(
      header.size(), [&](qsizetype i, const char *name) { return header[i] == QByteArrayView(name); }, ctx);
}

bool FModeFinden(const QStringList &header, LogContext &ctx) {
  return findFMode(
      header.size(), [&](qsizetype i, const char *name) { return header[i] == QLatin1String(name); }, ctx);
}

bool ReadTelemetryVehicleType(const LineList &lines, LogContext &ctx) {
  const Fields header(lines.line(0), kGroundStationSeparator);
  const bool found = FModeFinden(header, ctx);
  if (found && telemetry::IsHeaderlessH920(header))
    return true;
  // A header spelled the H Plus way makes an H Plus file; a found "f_mode" never does, whatever
  // the context held before.
  const bool hPlusHeader = found && header.is(ctx.fModeColumn, telemetry::kFModeNameHPlus);
  if (hPlusHeader || (!found && ctx.vehicleType == kVtTyphoonHPlus))
    return found;
  const Fields second(lines.line(2), kGroundStationSeparator);
  ctx.vehicleType = StrToIntDef(second[ctx.vehicleTypeColumn()], kVtTyphoonH);
  OverwriteVT(ctx);
  return found;
}

bool CheckVT(const LogContext &ctx, QByteArrayView vehicleTypeText, QByteArrayView fModeText) {
  if (ctx.vehicleType != kVtTyphoonHPlus || !ctx.settings.cleanHPlus)
    return true;
  // Records of an H Plus file carry the Typhoon H code 5 in this field; an unreadable text reads
  // as 0 and drops the record.
  if (StrToIntDef(Trimmed(vehicleTypeText), 0) != kVtTyphoonH)
    return false;
  const int mode = StrToIntDef(fModeText, 0);
  return mode != 0 && mode <= 19;
}

bool HPlusRecordValid(const LogSettings &settings, double altitude, double referenceSpeed, double speed) {
  if (!settings.cleanHPlus)
    return true;
  // Together the two tests mean an altitude above 2: -5 passes the first but fails the second.
  if (std::fabs(altitude) > 2 && altitude > 1)
    return true;
  // With a speed of 3.0, a reference of 1.0 passes (2.0 apart) and one of 0.5 fails (2.5 apart).
  return std::fabs(speed) > 0.5 && std::fabs(speed - referenceSpeed) < 2.4;
}

namespace {

// Both ends of a range belong to it; {18, 18} stands for a single mode.
bool inSet(int mode, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto &[lo, hi] : ranges)
    if (mode >= lo && mode <= hi)
      return true;
  return false;
}

} // namespace

bool IsFlyingMode(QByteArrayView fModeText, int vehicleType, bool hPlusValid) {
  switch (vehicleType) {
  case kVtBreeze:
    return Trimmed(fModeText) != QByteArrayView("0");
  case kVtH501:
    return true;
  default:
    break;
  }
  // 999 lies outside every range below, so an unreadable mode is not flying. A fallback of 0 would
  // count as flying for several types.
  const int mode = StrToIntDef(fModeText, 999);
  switch (vehicleType) {
  case kVtH920:
  case kVtQ500:
  case kVtChroma:
  case kVtTyphoonH:
  case kVtH920Plus:
    return inSet(mode, {{0, 7}, {9, 14}, {18, 18}, {20, 24}, {26, 29}, {31, 33}});
  case kVtBlade350:
    return inSet(mode, {{8, 14}, {25, 25}});
  case kVtTyphoonHPlus:
    return hPlusValid && inSet(mode, {{4, 7}, {10, 10}, {12, 13}, {17, 17}});
  case kVtThunderbird:
    return inSet(mode, {{0, 1}, {3, 3}, {12, 13}, {20, 20}, {33, 33}});
  default:
    return false;
  }
}

bool IsMotorStart(QByteArrayView fModeText, QByteArrayView vehicleTypeText) {
  const int type = StrToIntDef(vehicleTypeText, 0);
  if (type < kVtH920 || type > kVtH920Plus)
    return false;
  // The mode is compared as text, so "08" is no motor start.
  return Trimmed(fModeText) == QByteArrayView(type == kVtBlade350 ? "5" : "8");
}

} // namespace skalorin::model
