#pragma once

// Number and text formatting as the program writes it everywhere: locale-independent (the point is
// the decimal separator, always), decimal rounding half away from zero, widths counted in characters.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace skalorin::model {

// value formatted by a picture: "0" a digit that is always written, "#" a digit written only when
// significant, "." the decimal point, "," (before the point) groups the integer digits by three,
// text in single or double quotes and any other character are copied as they stand.
// FormatFloat(u"0.00", 2.675) == "2.68" (the value is taken at 15 significant digits first).
QString FormatFloat(QStringView pattern, double value);
inline QString FormatFloat(const char *pattern, double value) {
  return FormatFloat(QStringView(QString::fromLatin1(pattern)), value);
}

// FormatFloat with the picture "0" or "0." and `decimals` zeros (0..9), appended to bytes: the same
// text, without the allocations, for writers that put out a number per record.
void AppendFixed(QByteArray &out, double value, int decimals);

// Shortest text of the value at 15 significant digits: "0.3" for 0.1 + 0.2, "1E20", "1.5E-5".
QString FloatToStr(double value);

// Nearest integer, a tie going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as the
// platform's Round does. Not-a-number and values beyond the 64-bit range give 0.
std::int64_t Round(double value);

// Upper-case hexadecimal of the bits, at least `digits` digits (no sign).
QString HexDigits(std::uint64_t bits, int digits);

// Upper-case hexadecimal, at least `digits` digits. A negative value is written as its two's
// complement in the width of its type, at least 32 bits: IntToHex(-1, 2) == "FFFFFFFF",
// IntToHex(qint64(-1), 2) is sixteen "F".
template <std::integral T> QString IntToHex(T value, int digits) {
  if constexpr (sizeof(T) <= 4)
    return HexDigits(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)), digits);
  else
    return HexDigits(static_cast<std::uint64_t>(value), digits);
}

// One argument of Format: an integer, a floating-point number or a text.
class FormatArg {
public:
  template <std::integral T> FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
  template <std::floating_point T> FormatArg(T v) : value_(static_cast<double>(v)) {}
  FormatArg(const QString &s) : value_(s) {}
  FormatArg(QStringView s) : value_(s.toString()) {}
  FormatArg(const char *utf8) : value_(QString::fromUtf8(utf8)) {}

  const std::variant<std::int64_t, double, QString> &value() const { return value_; }

private:
  std::variant<std::int64_t, double, QString> value_;
};

// Printf-like formatting with the platform's directives: "%" ["-"] [width] ["." precision] type,
// type one of d (integer; precision = least digits), u, x (upper-case hex), s (precision = most
// characters), f (fixed, precision default 2), n (as f, with "," grouping); "%%" is a percent sign.
// Widths and precisions of texts count characters, not bytes: Format(u"%-10s", {"Höhe: "}) is 10
// characters long. A directive without an argument is dropped.
QString Format(QStringView format, std::initializer_list<FormatArg> args);
inline QString Format(const char *format, std::initializer_list<FormatArg> args) {
  return Format(QStringView(QString::fromUtf8(format)), args);
}

// Number of characters (code points) of a text; what every width here counts.
qsizetype CharCount(QStringView text);

} // namespace skalorin::model
