#include "export/track_log.h"

#include "export/gpx_document.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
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

DateTime UtcClock::toUtc(DateTime local) {
  if (local <= 0)
    return 0;
  const double minute = std::floor(local * 1440);
  if (minute != minute_) {
    minute_ = minute;
    delta_ = model::LocalToUTC(local) - local;
  }
  return local + delta_;
}

namespace {
// Whether FormatFloat "0.00000000" of the field's value is the field itself with zeros appended: a
// plain decimal (sign, digits without a leading zero, a point, one to eight decimals) of at most 15
// significant digits, the precision at which FormatFloat takes a value, and not zero.
bool IsPlainEightDecimals(QByteArrayView t) {
  qsizetype i = t.startsWith('-') ? 1 : 0;
  const qsizetype intStart = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9')
    ++i;
  const qsizetype intDigits = i - intStart;
  if (intDigits == 0 || (intDigits > 1 && t[intStart] == '0') || i >= t.size() || t[i] != '.')
    return false;
  const qsizetype fracStart = ++i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9')
    ++i;
  const qsizetype fracDigits = i - fracStart;
  if (i != t.size() || fracDigits < 1 || fracDigits > 8)
    return false;
  qsizetype significant = 0;
  bool nonZero = false;
  for (qsizetype k = intStart; k < t.size(); ++k) {
    if (t[k] == '.')
      continue;
    nonZero = nonZero || t[k] != '0';
    if (nonZero)
      ++significant;
  }
  return nonZero && significant <= 15;
}
} // namespace

double AppendCoordText(QString &out, QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  const double v = sk_common::StrToFloatN(trimmed);
  if (std::fabs(v) <= 181 && IsPlainEightDecimals(trimmed)) {
    const qsizetype decimals = trimmed.size() - trimmed.indexOf('.') - 1;
    out.append(QLatin1String(trimmed));
    out.append(QLatin1String("00000000", 8 - decimals));
    return v;
  }
  const double degrees = model::CoordinateDegreesOf(v);
  out.append(model::FormatFloat(u"0.00000000", degrees));
  return degrees;
}

Coord CoordText(QByteArrayView field) {
  Coord c;
  c.value = AppendCoordText(c.text, field);
  return c;
}

bool HasPosition(QByteArrayView latitude, QByteArrayView longitude) {
  return sk_common::StrToFloatN(model::Trimmed(latitude)) != 0 ||
         sk_common::StrToFloatN(model::Trimmed(longitude)) != 0;
}

bool OnTheGlobe(double latitude, double longitude) {
  return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

void AppendAltitudeText(QString &out, QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  if (IsXsdDecimal(trimmed)) // ASCII only, so its bytes are its text
    out.append(QLatin1String(trimmed));
  else
    out.append(model::FloatToStr(sk_common::StrToFloatN(field)));
}

QString AltitudeText(QByteArrayView field) {
  QString text;
  AppendAltitudeText(text, field);
  return text;
}

namespace {
void PutDigits(char *out, int value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value /= 10)
    out[i] = char('0' + value % 10);
}

} // namespace

void AppendUtcStamp(QString &out, DateTime utc, bool withMs) {
  const model::DateTimeParts p = model::DecodeDateTime(utc);
  if (p.year < 1 || p.year > 9999) {
    out.append(
        model::FormatDateTime(withMs ? u"yyyy-mm-dd'T'hh:nn:ss.zzz'Z'" : u"yyyy-mm-dd'T'hh:nn:ss'Z'", utc));
    return;
  }
  char b[24] = {0, 0, 0, 0, '-', 0, 0, '-', 0, 0, 'T', 0, 0, ':', 0, 0, ':', 0, 0, '.', 0, 0, 0, 'Z'};
  PutDigits(b, p.year, 4);
  PutDigits(b + 5, p.month, 2);
  PutDigits(b + 8, p.day, 2);
  PutDigits(b + 11, p.hour, 2);
  PutDigits(b + 14, p.minute, 2);
  PutDigits(b + 17, p.second, 2);
  if (!withMs) {
    b[19] = 'Z';
    out.append(QLatin1String(b, 20));
    return;
  }
  PutDigits(b + 20, p.msec, 3);
  out.append(QLatin1String(b, 24));
}

QString UtcStamp(DateTime utc) {
  QString s;
  AppendUtcStamp(s, utc, false);
  return s;
}

QString UtcStampMs(DateTime utc) {
  QString s;
  AppendUtcStamp(s, utc, true);
  return s;
}

} // namespace skalorin::exporter
