#include "model/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace skalorin::model {

namespace {

constexpr int kSignificant = 15;

// |value| at 15 significant digits: digits d0 d1 ... (no leading zero) with d0 at 10^exp10.
struct Decimal {
  std::string digits; // empty for zero
  int exp10 = 0;
};

Decimal toDecimal(double absValue) {
  Decimal d;
  if (absValue == 0.0)
    return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific, kSignificant - 1);
  std::string_view text(buf, res.ptr - buf);
  const auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.')
      d.digits.push_back(c);
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exp10);
  while (!d.digits.empty() && d.digits.back() == '0')
    d.digits.pop_back();
  return d;
}

// Integer and fraction digits of |value| rounded half away from zero to `decimals` places. The
// integer part is empty when it is zero; the fraction has exactly `decimals` digits.
void fixedDigits(double absValue, int decimals, std::string &intPart, std::string &fracPart) {
  Decimal d = toDecimal(absValue);
  const int keep = d.exp10 + decimals + 1; // digits that stay
  if (keep < 0 || d.digits.empty()) {
    d.digits.clear();
  } else if (keep < int(d.digits.size())) {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exp10;
      }
    }
  }
  intPart.clear();
  fracPart.assign(decimals, '0');
  for (int k = 0; k < int(d.digits.size()); ++k) {
    const int place = d.exp10 - k;
    if (place >= 0) {
      if (intPart.empty())
        intPart.assign(place + 1, '0');
      intPart[intPart.size() - 1 - place] = d.digits[k];
    } else if (-place <= decimals) {
      fracPart[-place - 1] = d.digits[k];
    }
  }
}

bool allZero(const std::string &a, const std::string &b) {
  for (char c : a)
    if (c != '0')
      return false;
  for (char c : b)
    if (c != '0')
      return false;
  return true;
}

std::string grouped(const std::string &intPart) {
  std::string out;
  const int n = int(intPart.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0)
      out.push_back(',');
    out.push_back(intPart[i]);
  }
  return out;
}

QString nonFinite(double value) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Fixed notation with `decimals` places, optionally grouped; "-" only when a digit is not zero.
QString fixedText(double value, int decimals, bool group) {
  if (!std::isfinite(value))
    return nonFinite(value);
  std::string intPart, fracPart;
  fixedDigits(std::fabs(value), decimals, intPart, fracPart);
  if (intPart.empty())
    intPart = "0";
  std::string out;
  if (std::signbit(value) && !allZero(intPart, fracPart))
    out.push_back('-');
  out += group ? grouped(intPart) : intPart;
  if (decimals > 0)
    out += "." + fracPart;
  return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString padded(const QString &text, int width, bool left) {
  const qsizetype n = CharCount(text);
  if (width <= n)
    return text;
  const QString fill(width - n, QLatin1Char(' '));
  return left ? text + fill : fill + text;
}

QString leftChars(const QString &text, int count) {
  qsizetype i = 0;
  for (int c = 0; c < count && i < text.size(); ++c)
    i += (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
  return text.left(i);
}

} // namespace

namespace {

// The integer part of a number given to an integer directive; one beyond the 64-bit range is held at
// its end, not a value out of nowhere (a damaged log can give any number).
std::int64_t truncatedInteger(double value) {
  if (std::isnan(value))
    return 0;
  if (value >= 9223372036854775807.0)
    return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0)
    return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(std::trunc(value));
}

constexpr double kPowers10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// AppendFixed of a value whose scaled magnitude lies clearly off a tie: it is the nearest integer,
// whatever the rounding at 15 significant digits does. False when the full way must be taken.
bool appendFixedFast(QByteArray &out, double value, int decimals) {
  const double scaled = std::fabs(value) * kPowers10[decimals];
  if (!(scaled < 1e15))
    return false;
  const double below = std::floor(scaled);
  // The 15-digit rounding moves the value by at most half a unit in its 15th digit, the scaling by
  // an ulp: a tie nearer than that is left to the decimal way.
  if (std::fabs(scaled - below - 0.5) <= scaled * 1e-14 + 1e-300)
    return false;
  std::uint64_t n = std::uint64_t(scaled - below < 0.5 ? below : below + 1);
  char text[32];
  char *end = text + sizeof text, *p = end;
  for (int k = 0; k < decimals; ++k, n /= 10)
    *--p = char('0' + n % 10);
  if (decimals > 0)
    *--p = '.';
  do {
    *--p = char('0' + n % 10);
    n /= 10;
  } while (n != 0);
  const bool nonZero = std::any_of(p, end, [](char c) { return c > '0' && c <= '9'; });
  if (std::signbit(value) && nonZero)
    *--p = '-';
  out.append(p, end - p);
  return true;
}

} // namespace

void AppendFixed(QByteArray &out, double value, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  if (appendFixedFast(out, value, decimals))
    return;
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e15)) {
    out += fixedText(value, decimals, false).toLatin1();
    return;
  }
  // The 15 significant digits d[0..14], d[0] at 10^exp10, as toDecimal has them.
  char digits[15] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  int exp10 = 0;
  if (magnitude != 0) {
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kSignificant - 1);
    const char *p = buf;
    for (int k = 0; p < res.ptr && *p != 'e'; ++p)
      if (*p != '.')
        digits[k++] = *p;
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp10);
  }
  // Round half away from zero at 10^-decimals: digits from `keep` on are dropped.
  const int keep = exp10 + decimals + 1;
  int top = exp10; // place of the leading digit after rounding
  if (keep <= 0) {
    const bool up = keep == 0 && digits[0] >= '5';
    std::fill(std::begin(digits), std::end(digits), '0');
    if (up) {
      digits[0] = '1';
      top = -decimals;
    }
  } else if (keep < kSignificant) {
    const bool up = digits[keep] >= '5';
    std::fill(digits + keep, std::end(digits), '0');
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        std::copy_backward(digits, digits + kSignificant - 1, digits + kSignificant);
        digits[0] = '1';
        ++top;
      }
    }
  }
  // Digit at a place: digits[top - place] when it is one of the fifteen, else 0.
  const auto at = [&](int place) {
    const int k = top - place;
    return k >= 0 && k < kSignificant ? digits[k] : '0';
  };
  char text[48];
  char *p = text;
  bool nonZero = false;
  for (int place = std::max(top, 0); place >= -decimals; --place) {
    const char d = at(place);
    nonZero = nonZero || d != '0';
    *p++ = d;
    if (place == 0 && decimals > 0)
      *p++ = '.';
  }
  if (std::signbit(value) && nonZero)
    out += '-';
  out.append(text, p - text);
}

QString FormatFloat(QStringView pattern, double value) {
  // Split the picture into the literal text before, the number picture, and the literal text after.
  QString prefix, suffix;
  int minInt = 0, minFrac = 0, maxFrac = 0;
  bool seenPoint = false, seenDigit = false, group = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype end = pattern.indexOf(c, i + 1);
      const QStringView lit = pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
      (seenDigit ? suffix : prefix) += lit;
      i = end < 0 ? pattern.size() : end;
    } else if (c == u'0' || c == u'#') {
      seenDigit = true;
      if (seenPoint) {
        ++maxFrac;
        if (c == u'0')
          minFrac = maxFrac;
      } else if (c == u'0') {
        ++minInt;
      }
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      seenDigit = true;
    } else if (c == u',' && !seenPoint) {
      group = true;
    } else {
      (seenDigit ? suffix : prefix) += c;
    }
  }
  if (!std::isfinite(value))
    return nonFinite(value);
  std::string intPart, fracPart;
  fixedDigits(std::fabs(value), maxFrac, intPart, fracPart);
  while (int(fracPart.size()) > minFrac && fracPart.back() == '0')
    fracPart.pop_back();
  if (int(intPart.size()) < minInt)
    intPart.insert(0, minInt - intPart.size(), '0');
  std::string body;
  if (std::signbit(value) && !allZero(intPart, fracPart))
    body.push_back('-');
  body += group ? grouped(intPart) : intPart;
  if (!fracPart.empty())
    body += "." + fracPart;
  if (intPart.empty() && fracPart.empty() && !seenDigit)
    body.clear();
  return prefix + QString::fromLatin1(body.data(), qsizetype(body.size())) + suffix;
}

QString FloatToStr(double value) {
  if (!std::isfinite(value))
    return nonFinite(value);
  if (value == 0.0)
    return QStringLiteral("0");
  const Decimal d = toDecimal(std::fabs(value));
  std::string out = std::signbit(value) ? "-" : "";
  if (d.exp10 < -4 || d.exp10 >= kSignificant) {
    out += d.digits[0];
    if (d.digits.size() > 1)
      out += "." + d.digits.substr(1);
    out += "E" + std::to_string(d.exp10);
  } else if (d.exp10 < 0) {
    out += "0." + std::string(-d.exp10 - 1, '0') + d.digits;
  } else {
    std::string digits = d.digits;
    if (int(digits.size()) <= d.exp10)
      digits.append(d.exp10 + 1 - digits.size(), '0');
    out += digits.substr(0, d.exp10 + 1);
    if (int(digits.size()) > d.exp10 + 1)
      out += "." + digits.substr(d.exp10 + 1);
  }
  return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

std::int64_t Round(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
    return 0;
  return static_cast<std::int64_t>(std::nearbyint(value));
}

QString HexDigits(std::uint64_t bits, int digits) {
  QString text = QString::number(bits, 16).toUpper();
  if (text.size() < digits)
    text.prepend(QString(digits - text.size(), QLatin1Char('0')));
  return text;
}

qsizetype CharCount(QStringView text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
      ++n;
  return n;
}

QString Format(QStringView format, std::initializer_list<FormatArg> args) {
  QString out;
  auto next = args.begin();
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    qsizetype j = i + 1;
    const bool left = j < format.size() && format[j] == u'-';
    if (left)
      ++j;
    int width = 0, precision = -1;
    while (j < format.size() && format[j].isDigit())
      width = width * 10 + format[j++].digitValue();
    if (j < format.size() && format[j] == u'.') {
      precision = 0;
      ++j;
      while (j < format.size() && format[j].isDigit())
        precision = precision * 10 + format[j++].digitValue();
    }
    if (j >= format.size()) { // an unfinished directive stays as written
      out += format.mid(i);
      break;
    }
    const char type = char(format[j].toLower().toLatin1());
    i = j;
    if (next == args.end())
      continue;
    const auto &v = (next++)->value();
    const double asDouble = std::holds_alternative<double>(v)         ? std::get<double>(v)
                            : std::holds_alternative<std::int64_t>(v) ? double(std::get<std::int64_t>(v))
                                                                      : 0.0;
    const std::int64_t asInt =
        std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : truncatedInteger(asDouble);
    QString text;
    switch (type) {
    case 'd':
    case 'u':
    case 'x': {
      std::uint64_t magnitude = asInt < 0 ? 0 - std::uint64_t(asInt) : std::uint64_t(asInt);
      if (type == 'x') {
        text = HexDigits(asInt < 0 ? std::uint64_t(asInt) : magnitude, precision);
      } else {
        text = QString::number(magnitude);
        if (precision > text.size())
          text.prepend(QString(precision - text.size(), QLatin1Char('0')));
        if (asInt < 0 && type == 'd')
          text.prepend(u'-');
        else if (asInt < 0)
          text = QString::number(std::uint32_t(asInt));
      }
      break;
    }
    case 'f':
    case 'n':
      text = fixedText(asDouble, precision < 0 ? 2 : precision, type == 'n');
      break;
    case 's':
      text = std::holds_alternative<QString>(v)  ? std::get<QString>(v)
             : std::holds_alternative<double>(v) ? FloatToStr(asDouble)
                                                 : QString::number(asInt);
      if (precision >= 0)
        text = leftChars(text, precision);
      break;
    default:
      text = std::holds_alternative<QString>(v) ? std::get<QString>(v) : FloatToStr(asDouble);
      break;
    }
    out += padded(text, width, left);
  }
  return out;
}

} // namespace skalorin::model
