#pragma once

// Date-times as the logs and every writer use them: days since 30 December 1899, the time of day as
// the fraction, 0 meaning "no time" to every caller.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string_view>

namespace skalorin::model {

using DateTime = double;

inline constexpr double kMSecsPerDay = 86400000.0;
inline constexpr double kSecsPerDay = 86400.0;
inline constexpr DateTime kUnixEpoch = 25569.0; // 1970-01-01

struct DateTimeParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, msec = 0;
};

// Day number of a calendar date (0 for 1899-12-30); 0 also when the date does not exist.
DateTime EncodeDate(int year, int month, int day);
// Fraction of a day; 0 when a part is out of range (hour 0..23, minute and second 0..59, msec 0..999).
DateTime EncodeTime(int hour, int minute, int second, int msec);
// Date and time of day, the time rounded to the millisecond.
DateTimeParts DecodeDateTime(DateTime value);
bool IsValidDate(int year, int month, int day);

// Reads `text` from its first character by a pattern: yyyy (or yy) year, mm month, dd day, hh hour,
// nn minute, ss second, zzz milliseconds (each up to that many digits); every other pattern
// character must stand in the text as it is. Characters after the pattern's end are ignored.
// Gives 0 when the text does not fit or names no real date or time.
DateTime ScanDateTime(std::string_view pattern, std::string_view text);

// Writes a date-time by a pattern: yyyy, yy, mm / m month, dd / d day, hh / h hour, nn / n minute
// (minutes are always "n": "mm" is the month even right after "hh"), ss / s second, zzz / z
// milliseconds; text in single or double quotes and any other character are copied.
QString FormatDateTime(QStringView pattern, DateTime value);

// Conversion between UTC and the local zone by the zone's rules at that date-time itself
// (daylight saving of a summer log stays right when read in winter).
DateTime UTCToLocal(DateTime utc);
DateTime LocalToUTC(DateTime local);

// A stretch of local time over which the local zone keeps one UTC offset: LocalToUTC(t) is t to the
// millisecond, moved back by the offset, for every local t in [from, until).
struct LocalZoneSpan {
  DateTime from = 0, until = 0;
  std::int64_t offsetMs = 0; // local minus UTC
  bool contains(DateTime local) const { return local >= from && local < until; }
};
// The span around a local time: its offset by the zone rules of its date, held from the zone's
// change before it to the change after it (from the zone's table of changes, not by asking the
// zone at every time). A local time that a change makes ambiguous or skips, or one where the
// table and LocalToUTC disagree, gets a span of its own minute.
LocalZoneSpan LocalZoneSpanAt(DateTime local);

// LocalToUTC for the many times of a log in turn: the offset is looked up once per zone span (a
// log that stays within one span asks the zone once), each time keeping the rules of its own date.
class UtcClock {
public:
  // UTC of a local time, the same value as LocalToUTC gives; 0 for 0 (no time) and before.
  DateTime toUtc(DateTime local);

private:
  LocalZoneSpan span_;
};

// Between date-times and Qt's: the fields are taken as they stand, as local time or as UTC.
DateTime FromQDateTime(const QDateTime &value);
QDateTime ToQDateTime(DateTime value, Qt::TimeSpec zone = Qt::LocalTime);
// Unix seconds (UTC) as a UTC date-time.
DateTime FromUnixTime(double seconds);

// The current local date-time and the current UTC date-time.
DateTime Now();
DateTime NowUTC();

// Time stamp forms of the text logs, chosen by the vehicle-type code of the file.
enum ZeitSelector : int {
  kZeitType13 = 13, // "yyyy-mm-dd hh:nn:ss.zzz"
  kZeitBreeze = 90, // "yyyy-mm-dd hh:nn:ss", UTC when the log comes from the Android app
  kZeitH501 = 91,   // "hh:nn:ss", time of day only
};

// Pattern ZeitToDT reads for a selector; every other selector reads "yyyymmdd hh:nn:ss:zzz".
std::string_view ZeitPattern(int selector);

// A log time stamp as a date-time, by the pattern of the selector; 0 when it does not fit. With
// selector 90 and `androidUtc` (the Breeze log was recorded by the Android app) the text is UTC and
// is moved to local time.
DateTime ZeitToDT(std::string_view text, int selector, bool androidUtc = false);
DateTime ZeitToDT(QByteArrayView text, int selector, bool androidUtc = false);
DateTime ZeitToDT(QStringView text, int selector, bool androidUtc = false);
inline DateTime ZeitToDT(const QString &text, int selector, bool androidUtc = false) {
  return ZeitToDT(QStringView(text), selector, androidUtc);
}
inline DateTime ZeitToDT(const QByteArray &text, int selector, bool androidUtc = false) {
  return ZeitToDT(QByteArrayView(text), selector, androidUtc);
}
inline DateTime ZeitToDT(const char *text, int selector, bool androidUtc = false) {
  return ZeitToDT(std::string_view(text), selector, androidUtc);
}

// Date of an H501 flight from its key: the first 10 characters read as "yyyy-mm-dd"; when they do
// not fit, the date of `now` (whole days).
DateTime DateFromPrefix(QStringView key, DateTime now);
inline DateTime DateFromPrefix(QStringView key) {
  return DateFromPrefix(key, Now());
}

} // namespace skalorin::model
