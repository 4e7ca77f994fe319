#include "export/dashware.h"

#include "charts/ground_height.h"
#include "export/telemetry_rows.h"
#include "export/writer_common.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <cstring>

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

// A status byte that KorrSigned leaves as it stands: 0..255 in plain digits.
bool isPlainByte(QByteArrayView field) {
  if (field.isEmpty() || field.size() > 3 || (field.size() > 1 && field[0] == '0'))
    return false;
  int value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + (c - '0');
  }
  return value <= 255;
}

// The record's fields from field 1 on, normalised: gps_used "1" for "true" in any case, else "0"
// (KorrBool); the three status bytes unsigned (KorrSigned, mask 255). The fields between them are
// copied as one piece each, commas included. Written straight into room made for them: the pieces
// are the line's bytes but for the four changed fields, which grow by 3 bytes at most.
void appendRecordFields(QByteArray &out, const model::Fields &f) {
  using namespace model::telemetry;
  const qsizetype at = out.size();
  const char *lineBegin = f[1].data(), *lineEnd = f[f.size() - 1].data() + f[f.size() - 1].size();
  out.resize(at + (lineEnd - lineBegin) + 16);
  char *p = out.data() + at;
  const auto copy = [&](const char *begin, qsizetype n) {
    std::memcpy(p, begin, std::size_t(n));
    p += n;
  };
  const auto span = [&](qsizetype first, qsizetype last) {
    *p++ = ',';
    copy(f[first].data(), f[last].data() + f[last].size() - f[first].data());
  };
  const auto status = [&](qsizetype i) {
    *p++ = ',';
    if (isPlainByte(f[i])) {
      copy(f[i].data(), f[i].size());
      return;
    }
    const QByteArray text = yun_defs::KorrSigned(QString::fromUtf8(f[i]), 255).toUtf8();
    copy(text.constData(), std::min(text.size(), std::max<qsizetype>(f[i].size(), 3)));
  };
  span(1, kGpsUsed - 1);
  *p++ = ',';
  *p++ = model::Trimmed(f[kGpsUsed]).compare("true", Qt::CaseInsensitive) == 0 ? '1' : '0';
  span(kGpsUsed + 1, kMotorStatus - 1);
  status(kMotorStatus);
  status(kImuStatus);
  status(kPressCompassStatus);
  span(kPressCompassStatus + 1, f.size() - 1);
  *p++ = '\n';
  out.resize(p - out.constData());
}

} // namespace

std::optional<QByteArray> DashwareDocument(const model::LineList &log, model::LogContext ctx,
                                           const GroundHeightFn &groundHeight, Reporter &reporter) {
  model::LogBlocks whole(log);
  return DashwareDocument(whole, ctx, groundHeight, reporter);
}

std::optional<QByteArray> DashwareDocument(model::LogBlocks &log, model::LogContext ctx,
                                           const GroundHeightFn &groundHeight, Reporter &reporter) {
  if (log.lines().size() <= 2)
    return std::nullopt;
  model::ReadTelemetryVehicleType(log.lines(), ctx);

  QByteArray head = header(log.lines());
  head += '\n';
  // Read once, for the whole file: the altitude column stays comparable over every take-off.
  const double ground = groundHeight ? groundHeight(FirstValidRecordTime(log, ctx)) : 0.0;
  const int timeSelector = ctx.vehicleType;
  TelemetryRowsText rows = TelemetryRows(
      log, ctx,
      [&](const model::Fields &f, QByteArray &o) {
        const qsizetype distanceAt = o.size();
        o += ',';
        AppendDateTime(o, model::ZeitToDT(f[model::telemetry::kTime], timeSelector));
        o += ',';
        model::AppendFixed(o, sk_common::StrToFloatN(f[model::telemetry::kAltitude]) + ground, 2);
        appendRecordFields(o, f);
        return distanceAt;
      },
      reporter, std::move(head));
  if (rows.rows + 1 < kMinLines)
    return std::nullopt;
  return std::move(rows.text);
}

WriterResult MacheDash(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                       model::FileWriter &files) {
  const auto groundHeight = [&](model::DateTime time) {
    return charts::GetHfromST10(flight.folder, flight.key, time, reporter);
  };
  return WriteNewDocument(
      flight, WriterOutputName(flight, OutFormatItem(settings.outFormat)), 11130,
      [&](model::LogBlocks &log) {
        return DashwareDocument(log, WriterContext(flight, settings), groundHeight, reporter);
      },
      reporter, files);
}

} // namespace skalorin::exporter
