#include "flightlog/overview_fields.h"

#include "model/bit_scan.h"
#include "model/datetime.h"
#include "model/line_list.h"
#include "model/yun_defs.h"

#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace skalorin::flightlog {

RecordFields &RecordFields::split(QByteArrayView line, char separator) {
  line_ = line.data();
  long_ = false;
  count_ = 0;
  const char *const d = line.data();
  const qsizetype n = line.size();
  if (n == 0)
    return *this;
  ends_[0] = -1;
  qsizetype k = 1;
  // The separators of sixteen bytes as a mask, bit j for byte `at` + j (only the line's bytes).
  auto block = [d, n, separator](qsizetype at) -> std::uint64_t {
#ifdef SKALORIN_SSE2
    if (at + 16 <= n)
      return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(
          _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + at)), _mm_set1_epi8(separator))));
    if (n >= 16) // the line's last sixteen bytes, without those before `at`
      return unsigned(_mm_movemask_epi8(
                 _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + n - 16)),
                                _mm_set1_epi8(separator)))) >>
             (16 - (n - at));
#endif
    std::uint64_t mask = 0;
    for (qsizetype j = at; j < n && j < at + 16; ++j)
      mask |= std::uint64_t(d[j] == separator) << (j - at);
    return mask;
  };
  for (qsizetype base = 0; base < n; base += 64) {
    const std::uint64_t mask = block(base) | (base + 16 < n ? block(base + 16) << 16 : 0) |
                               (base + 32 < n ? block(base + 32) << 32 : 0) |
                               (base + 48 < n ? block(base + 48) << 48 : 0);
    for (std::uint64_t m = mask; m != 0; m &= m - 1)
      ends_[std::size_t(k++)] = base + __builtin_ctzll(m);
    if (k > kMost) {
      long_ = true;
      many_.split(line, separator);
      return *this;
    }
  }
  ends_[std::size_t(k)] = n;
  count_ = k;
  return *this;
}

StampReader::StampReader(int selector, bool androidUtc)
    : selector_(selector), androidUtc_(androidUtc),
      // Stamps to the second repeat for several records; those to the millisecond seldom do.
      memo_(selector == model::kZeitBreeze || selector == model::kZeitH501),
      groundStation_(selector != model::kZeitBreeze && selector != model::kZeitH501 &&
                     selector != model::kZeitType13) {}

double StampReader::read(QByteArrayView text) {
  if (groundStation_)
    return groundStation(text);
  if (!memo_)
    return model::ZeitToDT(text, selector_, androidUtc_);
  if (last_.same(text))
    return last_.value();
  const double v = model::ZeitToDT(text, selector_, androidUtc_);
  last_.keep(text, v);
  return v;
}

namespace {

// Whether the eight bytes at p are digits where `mask` has its bytes set (byte i of the text is
// byte i of the word).
bool Digits(const char *p, std::uint64_t mask) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  return sk_common::DigitBytes(qFromLittleEndian(w), mask);
}

} // namespace

// "yyyymmdd hh:nn:ss:zzz" with every digit in place, as ZeitToDT reads it: the day from the date,
// 0 for an invalid date or time; any other shape goes to ZeitToDT.
double StampReader::groundStation(QByteArrayView t) {
  // Several records a second: the milliseconds are all that is new.
  if (t.size() >= 21 && second_.same(t.first(18))) {
    std::uint32_t w = 0; // the milliseconds' three digits behind the colon before them
    std::memcpy(&w, t.data() + 17, sizeof w);
    if (sk_common::DigitBytes(qFromLittleEndian(w), 0xFFFFFF00ull)) {
      const Second kept = second_.value();
      if (kept.msecs < 0)
        return 0;
      const int msecs = kept.msecs + (t[18] - '0') * 100 + (t[19] - '0') * 10 + (t[20] - '0');
      const double time = double(msecs) / model::kMSecsPerDay;
      return kept.day < 0 ? kept.day - time : kept.day + time;
    }
  }
  if (t.size() < 21 || t[8] != ' ' || t[11] != ':' || t[14] != ':' || t[17] != ':' ||
      !Digits(t.data(), ~0ull) || !Digits(t.data() + 8, 0xFF00FFFF00FFFF00ull) ||
      !Digits(t.data() + 13, 0xFFFFFF00FFFF00FFull))
    return model::ZeitToDT(t, selector_, androidUtc_);
  auto num = [&t](int at, int len) {
    int v = 0;
    for (int i = at; i < at + len; ++i)
      v = v * 10 + (t[i] - '0');
    return v;
  };
  const QByteArrayView date = t.first(8);
  if (!day_.same(date)) {
    const int year = num(0, 4), month = num(4, 2), day = num(6, 2);
    // EncodeDate gives 0 for an invalid date and for day 0 itself (1899-12-30): an invalid date is
    // kept as -0.5, which no day is.
    const double value = model::EncodeDate(year, month, day);
    day_.keep(date, value == 0 && !(year == 1899 && month == 12 && day == 30) ? -0.5 : value);
  }
  const double day = day_.value();
  const int hour = num(9, 2), minute = num(12, 2), second = num(15, 2);
  const bool invalid = day == -0.5 || hour > 23 || minute > 59 || second > 59;
  const int toSecond = ((hour * 60 + minute) * 60 + second) * 1000;
  second_.keep(t.first(18), {day, invalid ? -1 : toSecond});
  if (invalid)
    return 0;
  // The milliseconds of the day are an integer: the one division is EncodeTime's.
  const double time = double(toSecond + num(18, 3)) / model::kMSecsPerDay;
  return day < 0 ? day - time : day + time;
}

double BreezeCoordinate(QByteArrayView field) {
  // BrCoordToFloat puts the point before the last seven digits and reads the plain decimal:
  // for at most 12 digits that is the integer over 1e7, rounded once.
  const bool negative = field.startsWith('-');
  const QByteArrayView digits = negative ? field.sliced(1) : field;
  if (digits.isEmpty() || digits.size() > 12)
    return yun_defs::BrCoordToFloat(QString::fromLatin1(field));
  std::uint64_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9')
      return yun_defs::BrCoordToFloat(QString::fromLatin1(field));
    n = n * 10 + std::uint64_t(c - '0');
  }
  const double v = double(n) / 1e7;
  return negative ? -v : v;
}

bool IsTrue(QByteArrayView field) {
  return FieldIs(field, "true") || model::Trimmed(field).compare("true", Qt::CaseInsensitive) == 0;
}

} // namespace skalorin::flightlog
