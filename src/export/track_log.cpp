#include "export/track_log.h"

#include "export/gpx_document.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <cmath>

namespace skalorin::exporter {

using model::DateTime;

TrackLog PrepareTrackLog(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines) {
  TrackLog log;
  log.lines = std::move(lines);
  log.ctx.settings = settings.log;
  log.ctx.vehicleType = flight.vehicleType;
  switch (flight.vehicleType) {
  case model::kVtBreeze:
    log.family = TrackFamily::Breeze;
    log.firstDataLine = model::breeze::kFirstRecordLine;
    log.timeSelector = model::kZeitBreeze;
    log.ctx.androidUtc = model::breeze::IsAndroidLog(log.lines);
    break;
  case model::kVtH501:
    log.family = TrackFamily::H501;
    log.separator = model::kH501Separator;
    log.timeSelector = model::kZeitH501;
    log.h501Date = model::DateFromPrefix(flight.key);
    break;
  default:
    // The file says what it is; the folder's type of an earlier file does not.
    model::ReadTelemetryVehicleType(log.lines, log.ctx);
    if (log.ctx.vehicleType == model::kVtType13) {
      log.family = TrackFamily::Type13;
      log.timeSelector = model::kZeitType13;
    }
    break;
  }
  const model::Fields first(log.lines[log.firstDataLine], log.separator);
  const DateTime start = RecordTime(log, first[0]);
  log.startUtc = start > 0 ? model::LocalToUTC(start) : 0;
  return log;
}

DateTime RecordTime(const TrackLog &log, QByteArrayView timeField) {
  const DateTime t = model::ZeitToDT(timeField, log.timeSelector, log.ctx.androidUtc);
  if (t <= 0)
    return 0;
  return t + log.h501Date;
}

Coord CoordText(QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  double v = sk_common::StrToFloatN(trimmed);
  if (std::fabs(v) > 181) {
    // Digits that lost their point: read as a fraction of one degree.
    QByteArray digits = trimmed.startsWith('-') ? QByteArray("-0.") : QByteArray("0.");
    for (const char c : trimmed)
      if (c >= '0' && c <= '9')
        digits += c;
    v = sk_common::StrToFloatN(digits);
  }
  return Coord{model::FormatFloat(u"0.00000000", v), v};
}

bool HasPosition(QByteArrayView latitude, QByteArrayView longitude) {
  return sk_common::StrToFloatN(model::Trimmed(latitude)) != 0 ||
         sk_common::StrToFloatN(model::Trimmed(longitude)) != 0;
}

bool OnTheGlobe(double latitude, double longitude) {
  return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

QString AltitudeText(QByteArrayView field) {
  const QString text = Text(model::Trimmed(field));
  if (IsXsdDecimal(text))
    return text;
  return model::FloatToStr(sk_common::StrToFloatN(field));
}

QString UtcStamp(DateTime utc) {
  return model::FormatDateTime(u"yyyy-mm-dd'T'hh:nn:ss'Z'", utc);
}

QString UtcStampMs(DateTime utc) {
  return model::FormatDateTime(u"yyyy-mm-dd'T'hh:nn:ss.zzz'Z'", utc);
}

} // namespace skalorin::exporter
