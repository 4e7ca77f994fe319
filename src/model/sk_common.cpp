#include "model/sk_common.h"

#include "model/format.h"
#include "model/quick_trig.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <QtEndian>

namespace skalorin::sk_common {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A whole text as a finite number with "." as the decimal point; false when it is none.
bool readDouble(const char *b, const char *e, double &out) {
  while (b < e && isBlank(*b))
    ++b;
  while (e > b && isBlank(e[-1]))
    --e;
  if (b < e && *b == '+' && !(e - b > 1 && b[1] == '-'))
    ++b;
  if (b == e)
    return false;
  double v = 0;
  const auto res = std::from_chars(b, e, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != e || !std::isfinite(v))
    return false;
  out = v;
  return true;
}

// Plain decimals such as "-12.5" or "48.1234567", the bulk of every log, without the general
// parser: a mantissa below 2^53 divided by an exact power of ten (at most 1e22) is the correctly
// rounded value, the same that the general parser gives. False for anything else.
// The number of eight digit bytes of a little-endian word (the first the most significant; bytes
// of 0 count as leading zeros), three multiplications that each join neighbouring groups.
std::uint64_t EightDigits(std::uint64_t word) {
  word = ((word & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
  word = ((word & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
  return (((word & 0x0000FFFF0000FFFFull) * 42949672960001) >> 32) & 0xFFFFFFFFull;
}

bool readPlainDecimal(const char *b, const char *e, double &out) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  static constexpr std::uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  const char *const text = b;
  while (b < e && *b == ' ')
    ++b;
  while (e > b && e[-1] == ' ')
    --e;
  bool negative = false;
  if (b < e && (*b == '-' || *b == '+')) {
    negative = *b == '-';
    ++b;
  }
  // More than 19 digits may wrap the mantissa; such a text goes to the general parser.
  const char *start = b;
  std::uint64_t mantissa = 0;
  while (b < e && unsigned(*b - '0') < 10)
    mantissa = mantissa * 10 + unsigned(*b++ - '0');
  int decimals = 0;
  const bool point = b < e && *b == '.';
  if (point) {
    const char *fraction = ++b;
    // Up to eight decimals at once (the usual coordinate has seven): the eight bytes of the text
    // that end with them, the bytes before the decimals left out.
    const std::ptrdiff_t rest = e - fraction;
    if (rest >= 1 && rest <= 8 && e - text >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, e - 8, sizeof word);
      word = qFromLittleEndian(word);
      const std::uint64_t decimalBytes = rest == 8 ? ~0ull : ~((std::uint64_t(1) << (8 * (8 - rest))) - 1);
      if (DigitBytes(word, decimalBytes)) {
        mantissa = mantissa * kTens[rest] + EightDigits(word & decimalBytes);
        b = e;
      }
    }
    while (b < e && unsigned(*b - '0') < 10)
      mantissa = mantissa * 10 + unsigned(*b++ - '0');
    decimals = int(b - fraction);
  }
  const std::ptrdiff_t digits = b - start - point;
  if (b != e || digits <= 0 || digits > 19 || mantissa > (std::uint64_t(1) << 53) || decimals > 22)
    return false;
  const double v = decimals == 0 ? double(mantissa) : double(mantissa) / kPow10[decimals];
  out = negative ? -v : v;
  return true;
}

} // namespace

double StrToFloatN(QByteArrayView text) {
  const char *d = text.data();
  const std::size_t n = std::size_t(text.size());
  if (n == 0)
    return 0;
  double v = 0;
  if (readPlainDecimal(d, d + n, v))
    return v;
  if (!std::memchr(d, 'E', n))
    return readDouble(d, d + n, v) ? v : 0;

  static constexpr char kDigits[] = {'7', '8', '9'};
  static constexpr double kFactor[] = {1, 10, 100};
  const std::string_view s(d, n);
  for (int t = 0; t < 3; ++t) {
    const char token[] = {'E', kDigits[t], 0};
    if (s.find(token) == std::string_view::npos)
      continue;
    std::string rest;
    rest.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      if ((d[i] == 'E' || d[i] == 'e') && i + 1 < n && d[i + 1] == kDigits[t]) {
        ++i;
        continue;
      }
      rest.push_back(d[i]);
    }
    if (!readDouble(rest.data(), rest.data() + rest.size(), v))
      return 0;
    // The factor can carry a number near the limit beyond it: then it is no finite number either.
    const double scaled = v * kFactor[t];
    return std::isfinite(scaled) ? scaled : 0;
  }
  return readDouble(d, d + n, v) ? v : 0;
}

double StrToFloatN(QStringView text) {
  char buf[128];
  if (text.size() > qsizetype(sizeof buf))
    return StrToFloatN(QByteArrayView(text.toLatin1()));
  for (qsizetype i = 0; i < text.size(); ++i)
    buf[i] = text[i].unicode() < 128 ? char(text[i].unicode()) : '\x7f';
  return StrToFloatN(QByteArrayView(buf, text.size()));
}

int StrToIntDef(QByteArrayView text, int fallback) {
  const char *b = text.data();
  const char *e = b + text.size();
  while (b < e && isBlank(*b))
    ++b;
  if (b < e && *b == '+' && !(e - b > 1 && b[1] == '-'))
    ++b;
  if (b == e)
    return fallback;
  int v = 0;
  const auto res = std::from_chars(b, e, v, 10);
  return res.ec == std::errc() && res.ptr == e ? v : fallback;
}

int StrToIntDef(QStringView text, int fallback) {
  char buf[32];
  // A long text can still be a number (leading zeros): read it without the buffer.
  if (text.size() > qsizetype(sizeof buf))
    return StrToIntDef(QByteArrayView(text.toLatin1()), fallback);
  for (qsizetype i = 0; i < text.size(); ++i)
    buf[i] = text[i].unicode() < 128 ? char(text[i].unicode()) : '\x7f';
  return StrToIntDef(QByteArrayView(buf, text.size()), fallback);
}

double BoolToDouble(QStringView text) {
  const QString t = text.trimmed().toString().toLower();
  if (t == u"false")
    return -1;
  return t == u"true" ? 1 : 0;
}

double BoolToDouble(QByteArrayView text) {
  return BoolToDouble(QStringView(QString::fromUtf8(text)));
}

QString KorrBool(QStringView text) {
  return text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0 ? QStringLiteral("1")
                                                                   : QStringLiteral("0");
}

quint8 StatusToByte(QByteArrayView text) {
  return quint8(StrToIntDef(text, 0) & 0xFF);
}

quint8 StatusToByte(QStringView text) {
  return quint8(StrToIntDef(text, 0) & 0xFF);
}

QString GetFNr(QStringView text) {
  QString out;
  for (QChar c : text.trimmed())
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.')
      out += c;
  return out.isEmpty() ? QStringLiteral("0") : out;
}

double GetFVal(QStringView text) {
  const QByteArray n = GetFNr(text).toLatin1();
  double v = 0;
  return readDouble(n.constData(), n.constData() + n.size(), v) ? v : 0;
}

QString CleanNum(QStringView text) {
  QString out;
  for (QChar c : text)
    if (c >= u'0' && c <= u'9')
      out += c;
  return out;
}

QString CleanDN(QStringView text) {
  const QStringView invalid(INVALIDCHARS);
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == u' ')
      out += u'_';
    else if (!invalid.contains(c))
      out += c;
  }
  return out;
}

QString FormSR(QStringView text, int width) {
  const qsizetype n = model::CharCount(text);
  return n >= width ? text.toString() : QString(width - n, u' ') + text.toString();
}

QString IntToStrFL(qint32 number, int width) {
  return FormSR(QString::number(number), width);
}

QString Tabs(QStringView text, QStringView suffix, int width) {
  const qsizetype n = model::CharCount(text);
  return text.toString() + QString(std::max<qsizetype>(0, width - n), u' ') + suffix.toString();
}

namespace {
constexpr long double kRadPerDegree = 3.141592653589793238462643383279502884L / 180.0L;
} // namespace

namespace {

// The sine and cosine of a latitude (radians) by `sinCos`, which takes angles up to pi/4 and
// may decline an angle (then the platform's sincosl gives them).
template <typename SinCos>
void LatitudeSinCos(long double x, long double &sine, long double &cosine, SinCos sinCos) {
  const long double ax = fabsl(x);
  // Beyond pi/4, where most latitudes lie, sincosl reduces its argument the costly way. There
  // the sine and cosine are the cosine and sine of pi/2 - |x|, which needs no reduction: pi/2 in
  // two parts, the subtraction of the first exact, so the difference is as exact as a reduction.
  constexpr long double kHalfPiHi = 0xc.90fdaa22168c235p-3L;       // pi/2 rounded up to 64 bits
  constexpr long double kHalfPiLo = -2.508278806334166011778e-20L; // pi/2 - kHalfPiHi
  if (ax > kHalfPiHi / 2 && ax <= kHalfPiHi) {
    const long double y = (kHalfPiHi - ax) + kHalfPiLo;
    if (!sinCos(y, cosine, sine))
      sincosl(y, &cosine, &sine);
    if (x < 0)
      sine = -sine;
    return;
  }
  if (!sinCos(x, sine, cosine))
    sincosl(x, &sine, &cosine);
}

} // namespace

KoordPoint::KoordPoint(double latitude, double longitude) : lat(latitude), lon(longitude) {
  LatitudeSinCos((long double)latitude * kRadPerDegree, sinLat, cosLat, model::QuickSinCos);
}

KoordPoint::KoordPoint(double latitude, double longitude, model::NearSinCos &near)
    : lat(latitude), lon(longitude) {
  LatitudeSinCos((long double)latitude * kRadPerDegree, sinLat, cosLat,
                 [&near](long double x, long double &s, long double &c) { return near.sinCos(x, s, c); });
}

long double KoordLonCosine(long double lonDelta) {
  long double c = 0;
  return model::QuickCos(lonDelta, c) ? c : cosl(lonDelta);
}

long double KoordLonDelta(const KoordPoint &a, const KoordPoint &b) {
  return ((long double)a.lon - (long double)b.lon) * kRadPerDegree;
}

long double KoordCosine(const KoordPoint &a, const KoordPoint &b, long double cosLonDelta) {
  return a.cosLat * b.cosLat * cosLonDelta + a.sinLat * b.sinLat;
}

long double KoordCosine(const KoordPoint &a, const KoordPoint &b) {
  return KoordCosine(a, b, KoordLonCosine(KoordLonDelta(a, b)));
}

namespace {

constexpr long double kLongestDistance = 30000.0L, kShortestDistance = 0.005L;

// The distance of a cosine as it stands: the extended-precision arccos of the platform.
double ExactKoordDistance(long double cosine) {
  const long double d = acosl(cosine) * (long double)kEarthRadius;
  if (std::isnan(double(d)) || d > kLongestDistance || d < kShortestDistance)
    return 0;
  return double(d);
}

// The arccos of a cosine near 1 (angles up to 0.006) as 2·asin(sqrt((1 - c) / 2)) by its series:
// within 2 units in the last place of a long double, as the platform's acosl is within 1.5.
long double NearOneArccos(long double cosine) {
  const long double h = (1.0L - cosine) * 0.5L; // exact: the sine squared of half the angle
  // Below 1e-10 (steps up to about 120 m) the terms after h/6 stay under a hundredth of a unit.
  const long double p = h < 1e-10L
                            ? 1.0L + h * (1.0L / 6)
                            : 1.0L + h * (1.0L / 6 + h * (3.0L / 40 + h * (5.0L / 112 + h * (35.0L / 1152))));
  return 2.0L * sqrtl(h) * p;
}

constexpr long double kNearOne = 0.999982L; // the cosine of 0.006 is about 0.999982000054

// The distance of a cosine of a short step without acosl, where that gives the very double of
// ExactKoordDistance: the two extended values lie a few units apart in their last place, so they
// round to the same double unless they lie near the midpoint between two doubles (or near a limit);
// there it says false and the caller takes the exact form.
bool QuickKoordDistance(long double cosine, double &out) {
  if constexpr (std::numeric_limits<long double>::digits != 64 ||
                std::endian::native != std::endian::little) {
    return false;
  } else {
    if (cosine < kNearOne)
      return false;
    const long double d = NearOneArccos(cosine) * (long double)kEarthRadius;
    constexpr long double kNear = 1e-12L;
    if (std::fabs(d - kLongestDistance) < kLongestDistance * kNear ||
        std::fabs(d - kShortestDistance) < kShortestDistance * kNear)
      return false;
    if (d > kLongestDistance || d < kShortestDistance) {
      out = 0;
      return true;
    }
    // What the rounding to a double drops, against half a unit of d's binade (a power of two that
    // d rounded up to stands for the binade below); a margin of 1/16 of that half is far above the
    // few long-double units between the two arccos forms. Read from the double, as reading the
    // bits of an x87 value back from memory stalls.
    const double rounded = double(d);
    const long double dropped = d - (long double)rounded; // exact
    std::uint64_t bits = 0;
    std::memcpy(&bits, &rounded, sizeof bits);
    int e = int(bits >> 52) - 1023;
    if ((bits & ((std::uint64_t(1) << 52) - 1)) == 0 && (long double)rounded >= d)
      --e;
    const std::uint64_t halfBits = std::uint64_t(e - 53 + 1023) << 52;
    double half = 0;
    std::memcpy(&half, &halfBits, sizeof half);
    if (fabsl(dropped) > half * (1 - 1.0 / 16))
      return false;
    out = rounded;
    return true;
  }
}

} // namespace

double KoordDistance(long double cosine) {
  if (!(cosine >= -1.0L && cosine <= 1.0L)) // no arccos: the neutral result
    return 0;
  double quick = 0;
  return QuickKoordDistance(cosine, quick) ? quick : ExactKoordDistance(cosine);
}

double DeltaKoord(const KoordPoint &a, const KoordPoint &b) {
  if (a.lat == b.lat && a.lon == b.lon)
    return 0;
  return KoordDistance(KoordCosine(a, b));
}

double DeltaKoord(double lat1, double lon1, double lat2, double lon2) {
  if (lat1 == lat2 && lon1 == lon2)
    return 0;
  return DeltaKoord(KoordPoint(lat1, lon1), KoordPoint(lat2, lon2));
}

} // namespace skalorin::sk_common
