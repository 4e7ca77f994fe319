#include "export/dashware.h"

#include "export/writer_common.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

namespace skalorin::exporter {

namespace {

// Output lines below this count give no file.
constexpr int kMinLines = 11;

// "distance_from_start,datetime,altitude," and the header's fields from field 1 on, the first
// "altitude" of them (any case) named "ascent": the input time column gives way to the three
// leading columns, so the header has as many columns as the rows.
QByteArray header(const model::LineList &log) {
  const bool headerless = FirstTelemetryRecord(log) == 0;
  QString names =
      headerless ? model::telemetry::FakeHeader() : QString::fromUtf8(model::Trimmed(log.line(0)));
  const qsizetype comma = names.indexOf(QLatin1Char(','));
  names = comma < 0 ? QString() : names.mid(comma + 1);
  const qsizetype at = names.indexOf(QLatin1String("altitude"), 0, Qt::CaseInsensitive);
  if (at >= 0)
    names.replace(at, 8, QStringLiteral("ascent"));
  QByteArray out = "distance_from_start,datetime,altitude";
  if (comma >= 0)
    out += ',' + names.toUtf8();
  return out;
}

void appendField(QByteArray &out, qsizetype index, QByteArrayView field) {
  using namespace model::telemetry;
  switch (index) {
  case kGpsUsed:
    out += sk_common::KorrBool(QString::fromLatin1(field)).toLatin1();
    return;
  case kMotorStatus:
  case kImuStatus:
  case kPressCompassStatus:
    out += yun_defs::KorrSigned(QString::fromUtf8(field), 255).toUtf8();
    return;
  default:
    out += field;
  }
}

} // namespace

std::optional<QByteArray> DashwareDocument(const model::LineList &log, model::LogContext ctx,
                                           const GroundHeightFn &groundHeight, Reporter &reporter) {
  if (log.size() <= 2)
    return std::nullopt;
  model::ReadTelemetryVehicleType(log, ctx);

  QByteArray out = header(log);
  out += '\n';
  out.reserve(log.bytes().size() + log.bytes().size() / 4);
  int lines = 1;
  std::optional<double> ground;
  TelemetryWalk walk(log, ctx, reporter);
  TelemetryRow row;
  while (walk.next(row)) {
    if (!ground)
      ground = groundHeight ? groundHeight(walk.firstValidTime()) : 0.0;
    const model::Fields &f = *row.fields;
    out += model::FormatFloat(u"0.0", row.distance).toLatin1();
    out += ',';
    AppendDateTime(out, row.time);
    out += ',';
    out += model::FormatFloat(u"0.00", sk_common::StrToFloatN(f[model::telemetry::kAltitude]) + *ground)
               .toLatin1();
    for (qsizetype i = 1; i < f.size(); ++i) {
      out += ',';
      appendField(out, i, f[i]);
    }
    out += '\n';
    ++lines;
  }
  if (lines < kMinLines)
    return std::nullopt;
  return out;
}

} // namespace skalorin::exporter
