#include "model/datetime.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace skalorin::model {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + std::int64_t(doe) - 719468;
}

void civilFromDays(std::int64_t z, int &y, int &m, int &d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(std::int64_t(yoe) + era * 400 + (m <= 2));
}

constexpr std::int64_t kEpochDay = 25569; // 1970-01-01 as a day number

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isFieldLetter(char c) {
  switch (c) {
  case 'y':
  case 'm':
  case 'd':
  case 'h':
  case 'n':
  case 's':
  case 'z':
  case 'Y':
  case 'M':
  case 'D':
  case 'H':
  case 'N':
  case 'S':
  case 'Z':
    return true;
  default:
    return false;
  }
}

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A date and a time of day as one date-time. Before 1899-12-30 the day counts backwards while the
// fraction stays the time of that day, so the time is taken away there.
DateTime combine(DateTime date, DateTime time) {
  return date < 0 ? date - time : date + time;
}

} // namespace

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
    return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap);
}

DateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day))
    return 0;
  return DateTime(daysFromCivil(year, unsigned(month), unsigned(day)) + kEpochDay);
}

DateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    return 0;
  return (double(hour) * 3600000.0 + double(minute) * 60000.0 + double(second) * 1000.0 + double(msec)) /
         kMSecsPerDay;
}

DateTimeParts DecodeDateTime(DateTime value) {
  DateTimeParts p;
  if (!std::isfinite(value))
    return p;
  // Before 1899-12-30 the day counts backwards while the fraction is still the time of that day
  // (-1.25 is 1899-12-29 06:00), as the platform's date-times have it.
  double day = std::trunc(value);
  std::int64_t ms = std::int64_t(std::llround(std::fabs(value - day) * kMSecsPerDay));
  if (ms >= std::int64_t(kMSecsPerDay)) {
    ms -= std::int64_t(kMSecsPerDay);
    day += value < 0 ? -1 : 1;
  }
  civilFromDays(std::int64_t(day) - kEpochDay, p.year, p.month, p.day);
  p.hour = int(ms / 3600000);
  p.minute = int(ms / 60000 % 60);
  p.second = int(ms / 1000 % 60);
  p.msec = int(ms % 1000);
  return p;
}

DateTime ScanDateTime(std::string_view pattern, std::string_view text) {
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, msec = 0;
  bool twoDigitYear = false;
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size();) {
    const char pc = pattern[p];
    if (!isFieldLetter(pc)) {
      if (t >= text.size() || text[t] != pc)
        return 0;
      ++p;
      ++t;
      continue;
    }
    std::size_t run = 1;
    while (p + run < pattern.size() && lower(pattern[p + run]) == lower(pc))
      ++run;
    p += run;
    int value = 0;
    std::size_t digits = 0;
    while (digits < run && t < text.size() && isDigit(text[t])) {
      value = value * 10 + (text[t++] - '0');
      ++digits;
    }
    if (digits == 0)
      return 0;
    switch (lower(pc)) {
    case 'y':
      year = value;
      twoDigitYear = run <= 2;
      break;
    case 'm':
      month = value;
      break;
    case 'd':
      day = value;
      break;
    case 'h':
      hour = value;
      break;
    case 'n':
      minute = value;
      break;
    case 's':
      second = value;
      break;
    case 'z':
      msec = value;
      break;
    }
  }
  if (twoDigitYear)
    year += year < 50 ? 2000 : 1900;
  DateTime date = 0;
  if (year >= 0 || month >= 0 || day >= 0) {
    date = EncodeDate(year < 0 ? 1899 : year, month < 0 ? 1 : month, day < 0 ? 1 : day);
    if (date == 0 && !(year == 1899 && month == 12 && day == 30))
      return 0;
  }
  if (hour > 23 || minute > 59 || second > 59 || msec > 999)
    return 0;
  return combine(date, EncodeTime(hour, minute, second, msec));
}

QString FormatDateTime(QStringView pattern, DateTime value) {
  const DateTimeParts p = DecodeDateTime(value);
  QString out;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype end = pattern.indexOf(c, i + 1);
      out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
      i = end < 0 ? pattern.size() : end + 1;
      continue;
    }
    const char l = lower(char(c.toLatin1()));
    if (c.unicode() > 127 || !isFieldLetter(l)) {
      out += c;
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower())
      ++run;
    i += run;
    int value = 0, width = run >= 2 ? 2 : 1;
    switch (l) {
    case 'y':
      value = run <= 2 ? p.year % 100 : p.year;
      width = run <= 2 ? 2 : 4;
      break;
    case 'm':
      value = p.month;
      break;
    case 'd':
      value = p.day;
      break;
    case 'h':
      value = p.hour;
      break;
    case 'n':
      value = p.minute;
      break;
    case 's':
      value = p.second;
      break;
    case 'z':
      value = p.msec;
      width = run >= 3 ? 3 : 1;
      break;
    }
    out += QString::number(value).rightJustified(width, u'0');
  }
  return out;
}

DateTime FromQDateTime(const QDateTime &value) {
  if (!value.isValid())
    return 0;
  const QDate d = value.date();
  const QTime t = value.time();
  return combine(EncodeDate(d.year(), d.month(), d.day()),
                 EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

QDateTime ToQDateTime(DateTime value, Qt::TimeSpec zone) {
  const DateTimeParts p = DecodeDateTime(value);
  return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec), zone);
}

DateTime FromUnixTime(double seconds) {
  return kUnixEpoch + seconds / kSecsPerDay;
}

DateTime UTCToLocal(DateTime utc) {
  return FromQDateTime(ToQDateTime(utc, Qt::UTC).toLocalTime());
}

DateTime LocalToUTC(DateTime local) {
  return FromQDateTime(ToQDateTime(local, Qt::LocalTime).toUTC());
}

namespace {

constexpr double kMinutesPerDay = 1440.0;
constexpr std::int64_t kMsPerDay = 86400000;

// The offset of a local time by LocalToUTC, in whole seconds.
std::int64_t offsetSecondsAt(DateTime local) {
  return std::llround((local - LocalToUTC(local)) * kSecsPerDay);
}

// A span of the local minute of `local` with the offset LocalToUTC gives it.
LocalZoneSpan minuteSpan(DateTime local) {
  const DateTime minute = std::floor(local * kMinutesPerDay) / kMinutesPerDay;
  return {minute, minute + 1 / kMinutesPerDay, offsetSecondsAt(local) * 1000};
}

} // namespace

LocalZoneSpan LocalZoneSpanAt(DateTime local) {
  const LocalZoneSpan minute = minuteSpan(local);
  const std::int64_t offset = minute.offsetMs / 1000;
  const QTimeZone zone = QTimeZone::systemTimeZone();
  const QDateTime at = ToQDateTime(local - double(offset) / kSecsPerDay, Qt::UTC);
  if (!zone.isValid() || !at.isValid() || zone.offsetFromUtc(at) != offset)
    return minute;
  // The offset holds in UTC from the change before to the change after; in local time, without the
  // times either change makes ambiguous or skips.
  constexpr double kUnbounded = 1e9;
  LocalZoneSpan span{-kUnbounded, kUnbounded, minute.offsetMs};
  const QTimeZone::OffsetData before = zone.previousTransition(at.addMSecs(1));
  if (before.atUtc.isValid()) {
    const std::int64_t earlier = zone.offsetFromUtc(before.atUtc.addSecs(-1));
    span.from = FromQDateTime(before.atUtc) + double(std::max(offset, earlier)) / kSecsPerDay;
  }
  const QTimeZone::OffsetData after = zone.nextTransition(at);
  if (after.atUtc.isValid())
    span.until = FromQDateTime(after.atUtc) +
                 double(std::min<std::int64_t>(offset, after.offsetFromUtc)) / kSecsPerDay;
  // The table agrees with LocalToUTC at both ends, or the minute is all that is sure.
  const DateTime lastMs = span.until - 1 / kMSecsPerDay;
  if (!span.contains(local) || (span.from > -kUnbounded && offsetSecondsAt(span.from) != offset) ||
      (span.until < kUnbounded && offsetSecondsAt(lastMs) != offset))
    return minute;
  return span;
}

DateTime UtcClock::toUtc(DateTime local) {
  if (local <= 0)
    return 0;
  if (!span_.contains(local))
    span_ = LocalZoneSpanAt(local);
  // As LocalToUTC computes it: the local time to the millisecond, moved by the offset, encoded again.
  DateTime day = std::trunc(local);
  std::int64_t ms = std::llround((local - day) * kMSecsPerDay) - span_.offsetMs;
  const std::int64_t days = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
  ms -= days * kMsPerDay;
  day += double(days);
  if (day < 0) // before 1899-12-30 the fraction counts the other way
    return LocalToUTC(local);
  return day + double(ms) / kMSecsPerDay;
}

DateTime Now() {
  return FromQDateTime(QDateTime::currentDateTime());
}

DateTime NowUTC() {
  return FromQDateTime(QDateTime::currentDateTimeUtc());
}

std::string_view ZeitPattern(int selector) {
  switch (selector) {
  case kZeitType13:
    return "yyyy-mm-dd hh:nn:ss.zzz";
  case kZeitBreeze:
    return "yyyy-mm-dd hh:nn:ss";
  case kZeitH501:
    return "hh:nn:ss";
  default:
    return "yyyymmdd hh:nn:ss:zzz";
  }
}

namespace {

// Eight bytes of a text as one number, the first byte lowest.
std::uint64_t bytesAt(const char *p) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, 8);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
  w = __builtin_bswap64(w);
#endif
  return w;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101ull;

// Whether each byte is a decimal digit ('0' is 0x30 to '9' is 0x39: the high half 3, and adding 6
// leaves it there; no byte carries into the next).
bool allDigits(std::uint64_t w) {
  constexpr std::uint64_t high = 0xF0 * kEachByte, threes = 0x30 * kEachByte;
  return (w & high) == threes && ((w + 0x06 * kEachByte) & high) == threes;
}

// Whether the bytes of `w` are digits except where `mask` marks the bytes of `marks`.
bool digitsAndMarks(std::uint64_t w, std::uint64_t mask, std::uint64_t marks) {
  return (w & mask) == marks && allDigits((w & ~mask) | (0x30 * kEachByte & mask));
}

int digit(const char *t, int at) {
  return t[at] - '0';
}

// The ground-station form "yyyymmdd hh:nn:ss:zzz" with every digit in place, read at fixed
// positions; false when the text is not in that exact shape (the pattern reader then decides).
bool readGroundStationStamp(std::string_view text, DateTime &out) {
  if (text.size() < 21)
    return false;
  const char *t = text.data();
  // "yyyymmdd", " hh:nn:s" and "n:ss:zzz" (bytes 13 to 20).
  const std::uint64_t date = bytesAt(t), clock = bytesAt(t + 8), rest = bytesAt(t + 13);
  constexpr std::uint64_t clockMask = 0xFFull | 0xFFull << 24 | 0xFFull << 48;
  constexpr std::uint64_t clockMarks =
      std::uint64_t(' ') | std::uint64_t(':') << 24 | std::uint64_t(':') << 48;
  constexpr std::uint64_t restMask = 0xFFull << 8 | 0xFFull << 32;
  constexpr std::uint64_t restMarks = std::uint64_t(':') << 8 | std::uint64_t(':') << 32;
  if (!allDigits(date) || !digitsAndMarks(clock, clockMask, clockMarks) ||
      !digitsAndMarks(rest, restMask, restMarks))
    return false;
  // The records of a log share their date: its day number is kept from the stamp before.
  struct LastDate {
    std::uint64_t text = 0;
    DateTime date = 0;
    bool dayZero = false;
    bool set = false;
  };
  thread_local LastDate last;
  if (!last.set || last.text != date) {
    const int year = digit(t, 0) * 1000 + digit(t, 1) * 100 + digit(t, 2) * 10 + digit(t, 3);
    const int month = digit(t, 4) * 10 + digit(t, 5), day = digit(t, 6) * 10 + digit(t, 7);
    last.text = date;
    last.date = EncodeDate(year, month, day);
    last.dayZero = year == 1899 && month == 12 && day == 30; // day 0, a valid date
    last.set = true;
  }
  const int hour = digit(t, 9) * 10 + digit(t, 10), minute = digit(t, 12) * 10 + digit(t, 13);
  const int second = digit(t, 15) * 10 + digit(t, 16);
  if ((last.date == 0 && !last.dayZero) || hour > 23 || minute > 59 || second > 59) {
    out = 0;
    return true;
  }
  // EncodeTime's sum of exact products is this exact count of milliseconds.
  const int ms = digit(t, 18) * 100 + digit(t, 19) * 10 + digit(t, 20);
  const std::int64_t total = ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + ms;
  out = combine(last.date, double(total) / kMSecsPerDay);
  return true;
}

} // namespace

DateTime ZeitToDT(std::string_view text, int selector, bool androidUtc) {
  DateTime value = 0;
  if (selector != kZeitType13 && selector != kZeitBreeze && selector != kZeitH501 &&
      readGroundStationStamp(text, value))
    return value;
  value = ScanDateTime(ZeitPattern(selector), text);
  if (selector == kZeitBreeze && androidUtc && value != 0)
    return UTCToLocal(value);
  return value;
}

DateTime ZeitToDT(QByteArrayView text, int selector, bool androidUtc) {
  return ZeitToDT(std::string_view(text.data(), std::size_t(text.size())), selector, androidUtc);
}

DateTime ZeitToDT(QStringView text, int selector, bool androidUtc) {
  char buf[64];
  const qsizetype n = std::min<qsizetype>(text.size(), sizeof buf);
  for (qsizetype i = 0; i < n; ++i)
    buf[i] = text[i].unicode() < 128 ? char(text[i].unicode()) : '\x7f';
  return ZeitToDT(std::string_view(buf, std::size_t(n)), selector, androidUtc);
}

DateTime DateFromPrefix(QStringView key, DateTime now) {
  char buf[10];
  if (key.size() >= 10) {
    for (int i = 0; i < 10; ++i)
      buf[i] = key[i].unicode() < 128 ? char(key[i].unicode()) : '\x7f';
    const DateTime d = ScanDateTime("yyyy-mm-dd", std::string_view(buf, 10));
    if (d != 0)
      return d;
  }
  return std::floor(now);
}

} // namespace skalorin::model
