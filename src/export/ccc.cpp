#include "export/ccc.h"

#include "export/text_run.h"
#include "export/writer_common.h"
#include "export/writer_report.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <cmath>

namespace skalorin::exporter {

namespace {

// |a - b| the short way round the circle, 0..180 degrees.
double turnBetween(double a, double b) {
  return std::fabs(std::remainder(a - b, 360.0));
}

void keyLine(QByteArray &out, const char *key, const QString &value) {
  out += "            \"";
  out += key;
  out += "\": ";
  out += value.toLatin1();
  out += ",\n";
}

void keyLine(QByteArray &out, const char *key, double value) {
  keyLine(out, key, model::FloatToStr(value));
}

} // namespace

std::vector<TWayPH> CCCWaypoints(const model::LineList &log, model::LogContext ctx, int spacing,
                                 Reporter &reporter) {
  LogBlocks whole(log);
  return CCCWaypoints(whole, ctx, spacing, reporter);
}

std::vector<TWayPH> CCCWaypoints(LogBlocks &log, model::LogContext ctx, int spacing, Reporter &reporter) {
  using namespace model::telemetry;
  std::vector<TWayPH> out;
  model::ReadTelemetryVehicleType(log.lines(), ctx);
  const int mode = ctx.fModeColumn, type = ctx.vehicleTypeColumn();
  sk_common::KoordPoint last;
  double lastYaw = 0;
  model::Fields f;
  for (qsizetype i = FirstTelemetryRecord(log.lines());; ++i) {
    if (i - log.first() >= log.lines().size() && !log.next())
      break;
    const QByteArrayView line = log.lines().line(i - log.first());
    if (ctx.skipsE7Record(line))
      continue;
    f.split(line, model::kGroundStationSeparator);
    if (f.size() <= 20 || !model::CheckVT(ctx, f[type], f[mode]))
      continue;
    const auto lat = PlainNumber(f[kLatitude]), lon = PlainNumber(f[kLongitude]);
    if (!lat || !lon) {
      ReportBadRecord(reporter, i);
      continue;
    }
    const double altitude = sk_common::StrToFloatN(f[kAltitude]);
    if ((*lat == 0 && *lon == 0) || altitude < -1000 || altitude > 7999 ||
        !model::IsFlyingMode(f[mode], ctx.vehicleType, true))
      continue;
    const auto roll = PlainNumber(f[kRoll]), pitch = PlainNumber(f[kPitch]);
    if (!roll || !pitch) {
      ReportBadRecord(reporter, i);
      continue;
    }

    const TWayPH point{sk_common::StrToFloatN(f[kYaw]),
                       *roll,
                       std::int32_t(out.size()),
                       altitude,
                       model::CoordinateDegrees(f[kLongitude]),
                       model::CoordinateDegrees(f[kLatitude]),
                       *pitch};
    const sk_common::KoordPoint here(point.latitude, point.longitude);
    if (!out.empty()) {
      const double d = sk_common::DeltaKoord(last, here);
      if (!(d > spacing || turnBetween(point.yaw, lastYaw) > kCCCTurn))
        continue;
      last = here;
      lastYaw = point.yaw;
      if (d >= kCCCMaxStep)
        continue;
    }
    last = here;
    lastYaw = point.yaw;
    out.push_back(point);
  }
  return out;
}

QByteArray CCCDocument(const std::vector<TWayPH> &waypoints) {
  QByteArray out = "{\n    \"way_points\": [\n";
  ReserveDocument(out, qsizetype(waypoints.size()) * 400); // nine key lines a point
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    const TWayPH &w = waypoints[i];
    out += "        {\n";
    keyLine(out, "yaw", w.yaw);
    keyLine(out, "roll", w.roll);
    keyLine(out, "pointerIndex", QString::number(w.pointerIndex));
    keyLine(out, "altitude", w.altitude);
    keyLine(out, "longitude", w.longitude);
    keyLine(out, "latitude", w.latitude);
    keyLine(out, "pitch", w.pitch);
    keyLine(out, "gimbalYam", w.gimbalYaw);
    keyLine(out, "gimbalPitch", w.gimbalPitch);
    out += i + 1 < waypoints.size() ? "        },\n" : "        }\n";
  }
  out += "    ]\n}\n";
  return out;
}

WriterResult MacheCCC(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files) {
  WriterResult result;
  result.output = WriterOutputName(flight, QStringLiteral("CCC"));
  LogBlocks log;
  if (!LoadLog(flight.logPath, log, kWriterFirstLines, reporter)) {
    result.outcome = WriteOutcome::Missing;
    return result;
  }
  static_assert(kCCCMinLines < kWriterFirstLines); // the first block tells
  if (log.lines().size() <= kCCCMinLines)
    return result;
  const std::vector<TWayPH> points =
      CCCWaypoints(log, WriterContext(flight, settings), settings.distWP, reporter);
  if (points.size() < std::size_t(kCCCMinWaypoints)) {
    reporter.logError(11430, QString::fromUtf8(text::RSERROR));
    result.outcome = WriteOutcome::Failed;
    return result;
  }
  QByteArray doc = CCCDocument(points);
  result.outcome = SaveOutput(result.output, doc, true, 11426, reporter, files);
  if (result.outcome != WriteOutcome::Written)
    return result;
  Tell(reporter, QString::number(points.size()) + QString::fromUtf8(text::RSNUMWP));
  result.bytes = std::move(doc);
  return result;
}

} // namespace skalorin::exporter
