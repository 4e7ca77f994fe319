/*
 * Prepares one flight's log for the row readers and writes the coordinate, altitude and time texts
 * of its records. PrepareTrackLog has to run first: RecordTime depends on the time selector, the
 * UTC flag and the date it leaves in the TrackLog. The coordinate writers hand back the number
 * beside the text, and the range checks take both, so that a text is parsed again just near a
 * limit. The QString and QByteArray overloads produce the same characters for either kind of
 * buffer.
 */
#include "export/track_log.h"

#include "export/gpx_document.h"
#include "export/text_run.h"
#include "flightlog/family.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace skalorin::exporter {

using model::DateTime;

TrackLog PrepareTrackLog(const ExportFlight &flight, const ExportSettings &settings,
                         model::LogBlocks blocks) {
  TrackLog log;
  log.blocks = std::move(blocks);
  // Bound to the moved-in blocks: the parameter has been moved from by now.
  const model::LineList &lines = log.blocks.lines();
  log.ctx.settings = settings.log;
  log.ctx.vehicleType = flight.vehicleType;
  switch (flightlog::FamilyOf(flight.vehicleType).id) {
  case flightlog::Family::Breeze:
    log.family = TrackFamily::Breeze;
    log.firstDataLine = model::breeze::kFirstRecordLine;
    log.timeSelector = model::kZeitBreeze;
    log.ctx.androidUtc = model::breeze::IsAndroidLog(lines);
    break;
  case flightlog::Family::H501:
    log.family = TrackFamily::H501;
    log.separator = model::kH501Separator;
    log.timeSelector = model::kZeitH501;
    log.h501Date = model::DateFromPrefix(flight.key);
    break;
  default:
    // The file says what it is; the folder's type of an earlier file does not.
    model::ReadTelemetryVehicleType(lines, log.ctx);
    // Has to follow the call above, which puts the file's own type into the context.
    if (log.ctx.vehicleType == model::kVtType13) {
      log.family = TrackFamily::Type13;
      log.timeSelector = model::kZeitType13;
    }
    break;
  }
  // The data line and the separator depend on the family, so this waits for the switch; RecordTime
  // below also needs the selector, the UTC flag and the H501 date.
  const model::Fields first(lines[log.firstDataLine], log.separator);
  const DateTime start = RecordTime(log, first[0]);
  log.startUtc = start > 0 ? model::LocalToUTC(start) : 0;
  return log;
}

DateTime RecordTime(const TrackLog &log, QByteArrayView timeField) {
  const DateTime t = model::ZeitToDT(timeField, log.timeSelector, log.ctx.androidUtc);
  if (t <= 0)
    return 0;
  // The date is 0 for families other than H501, which leaves their time as it is. It is added
  // after the test above, so an unreadable H501 time gives 0 and not midnight of the flight's day.
  return t + log.h501Date;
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
  // "0.5" passes; "05.1", ".5" and "12" do not.
  if (intDigits == 0 || (intDigits > 1 && t[intStart] == '0') || i >= t.size() || t[i] != '.')
    return false;
  const qsizetype fracStart = ++i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9')
    ++i;
  const qsizetype fracDigits = i - fracStart;
  // Anything after the decimals, such as the exponent in "1.5E3", fails here.
  if (i != t.size() || fracDigits < 1 || fracDigits > 8)
    return false;
  qsizetype significant = 0;
  bool nonZero = false;
  // Counts from the first digit that is not 0, later zeros included: "0.00123400" has 6
  // significant digits.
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

namespace {
template <typename Out> void appendLatin1(Out &out, QByteArrayView text) {
  if constexpr (std::is_same_v<Out, QString>)
    out.append(QLatin1String(text));
  else
    AppendBytes(out, {text});
}

template <typename Out> double appendCoordText(Out &out, QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  const double v = sk_common::StrToFloatN(trimmed);
  // Copying the digits spares the formatter for the usual field. Larger values must not take this
  // path, as they still have to be turned into degrees.
  if (std::fabs(v) <= 181 && IsPlainEightDecimals(trimmed)) {
    const qsizetype decimals = trimmed.size() - trimmed.indexOf('.') - 1;
    appendLatin1(out, trimmed);
    // Pads to eight decimals: "47.1234" has 4, so four zeros follow and the text is "47.12340000".
    appendLatin1(out, QByteArrayView("00000000", 8 - decimals));
    return v;
  }
  const double degrees = model::CoordinateDegreesOf(v);
  if constexpr (std::is_same_v<Out, QString>)
    out.append(model::FormatFloat(u"0.00000000", degrees));
  else
    model::AppendFixed(out, degrees, 8);
  // Not rounded to the eight decimals of the text, so near a limit the two can fall on different
  // sides of it.
  return degrees;
}
} // namespace

double AppendCoordText(QString &out, QByteArrayView field) {
  return appendCoordText(out, field);
}

double AppendCoordText(QByteArray &out, QByteArrayView field) {
  return appendCoordText(out, field);
}

Coord CoordText(QByteArrayView field) {
  Coord c;
  c.value = AppendCoordText(c.text, field);
  return c;
}

// A point on the equator or the zero meridian still counts, since one field other than 0 is
// enough.
bool HasPosition(QByteArrayView latitude, QByteArrayView longitude) {
  return sk_common::StrToFloatN(model::Trimmed(latitude)) != 0 ||
         sk_common::StrToFloatN(model::Trimmed(longitude)) != 0;
}

bool CoordinateWithin(QByteArrayView text, double value, double low, double high, bool highIncluded) {
  // Far more than a text's rounding to eight decimals and the reading's error.
  constexpr double kNearLimit = 1e-6;
  // A NaN fails this comparison and both of the next, and so ends up at the text check.
  if (value > low + kNearLimit && value < high - kNearLimit)
    return true;
  if (value < low - kNearLimit || value > high + kNearLimit)
    return false;
  if (!IsXsdDecimal(text))
    return false;
  // The text decides here: 89.999999999 is written "90.00000000", which is within a limit of 90
  // when highIncluded is set and outside it when not.
  const double written = text.toDouble();
  return written >= low && (highIncluded ? written <= high : written < high);
}

bool CoordinateWithin(QStringView text, double value, double low, double high, bool highIncluded) {
  // The margin is wider than the other overload's, so whatever is accepted here would be accepted
  // there too.
  if (value > low + 1 && value < high - 1) // the common case, without the copy
    return true;
  return CoordinateWithin(QByteArrayView(text.toLatin1()), value, low, high, highIncluded);
}

bool OnTheGlobe(QStringView latText, double latitude, QStringView lonText, double longitude) {
  return CoordinateWithin(latText, latitude, -90, 90, true) &&
         CoordinateWithin(lonText, longitude, -180, 180, true);
}

bool OnTheGlobe(QByteArrayView latText, double latitude, QByteArrayView lonText, double longitude) {
  return CoordinateWithin(latText, latitude, -90, 90, true) &&
         CoordinateWithin(lonText, longitude, -180, 180, true);
}

void AppendAltitudeText(QString &out, QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  // A plain decimal keeps its digits as logged: " 12.50 " gives "12.50" with its last zero.
  if (IsXsdDecimal(trimmed)) // ASCII only, so its bytes are its text
    out.append(QLatin1String(trimmed));
  else
    out.append(model::FloatToStr(sk_common::StrToFloatN(field)));
}

void AppendAltitudeText(QByteArray &out, QByteArrayView field) {
  const QByteArrayView trimmed = model::Trimmed(field);
  if (IsXsdDecimal(trimmed))
    out.append(trimmed);
  else
    out.append(model::FloatToStr(sk_common::StrToFloatN(field)).toUtf8());
}

QString AltitudeText(QByteArrayView field) {
  QString text;
  AppendAltitudeText(text, field);
  return text;
}

namespace {
// Fills from the right with leading zeros and no terminator: 7 in two digits gives "07". Digits
// beyond the width are dropped, and the value must not be negative.
void PutDigits(char *out, int value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value /= 10)
    out[i] = char('0' + value % 10);
}

} // namespace

qsizetype WriteUtcStamp(char *out, DateTime utc, bool withMs) {
  const model::DateTimeParts p = model::DecodeDateTime(utc);
  // The year has four places in the form; nothing has been written to the buffer when this
  // returns.
  if (p.year < 1 || p.year > 9999)
    return -1;
  static constexpr char kForm[24] = {0, 0,   0, 0, '-', 0, 0, '-', 0, 0, 'T', 0,
                                     0, ':', 0, 0, ':', 0, 0, '.', 0, 0, 0,   'Z'};
  // Copies all 24 bytes even without milliseconds, so the shorter stamp needs the full room too.
  // The zeros are places for the digits put in below.
  std::memcpy(out, kForm, sizeof kForm);
  PutDigits(out, p.year, 4);
  PutDigits(out + 5, p.month, 2);
  PutDigits(out + 8, p.day, 2);
  PutDigits(out + 11, p.hour, 2);
  PutDigits(out + 14, p.minute, 2);
  PutDigits(out + 17, p.second, 2);
  if (!withMs) {
    // Replaces the point before the milliseconds; what the form left after it lies beyond the
    // returned length.
    out[19] = 'Z';
    return 20;
  }
  PutDigits(out + 20, p.msec, 3);
  return 24;
}

void AppendUtcStamp(QString &out, DateTime utc, bool withMs) {
  char b[24];
  // The buffer has no terminating zero, so the length must go along with it.
  const qsizetype n = WriteUtcStamp(b, utc, withMs);
  if (n < 0)
    out.append(
        model::FormatDateTime(withMs ? u"yyyy-mm-dd'T'hh:nn:ss.zzz'Z'" : u"yyyy-mm-dd'T'hh:nn:ss'Z'", utc));
  else
    out.append(QLatin1String(b, n));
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
