#pragma once

// Small helpers every reader, writer and colouring routine calls: tolerant numbers from log text,
// file-name-safe texts, report padding, the distance between two positions, battery and speed texts.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace skalorin::model {
class NearSinCos;
}

namespace skalorin::sk_common {

// Tolerant number of a log field. An upper-case "E7", "E8" or "E9" (searched in this order) is an
// integer of 1e-7 degree written in scientific notation: every occurrence of the first one found is
// removed, in any letter case, and the number multiplied by 1, 10 or 100 ("4.81234567E8" gives
// 48.1234567). Any other text reads as a number with "." as the decimal point; blanks around it are
// allowed. A text that is no finite number ("", "abc", "inf", "nan") gives 0.
double StrToFloatN(QByteArrayView text);
double StrToFloatN(QStringView text);
inline double StrToFloatN(const QString &text) {
  return StrToFloatN(QStringView(text));
}
inline double StrToFloatN(const QByteArray &text) {
  return StrToFloatN(QByteArrayView(text));
}
inline double StrToFloatN(const char *text) {
  return StrToFloatN(QByteArrayView(text));
}

// Whether the bytes of a little-endian word are ASCII digits wherever `mask` has its byte set. A
// byte is a digit when it and the byte 6 above it both begin with 3; a carry out of a byte above
// 0xF9 only meets a word that has a non-digit there anyway.
inline bool DigitBytes(std::uint64_t word, std::uint64_t mask) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kThrees = 0x3030303030303030ull;
  return ((((word & kHigh) ^ kThrees) | (((word + 0x0606060606060606ull) & kHigh) ^ kThrees)) & mask) == 0;
}

// A text as a signed 32-bit decimal integer the way the platform reads it: blanks before it and a
// sign are allowed, nothing after it; `fallback` when it is none or out of range.
int StrToIntDef(QByteArrayView text, int fallback);
int StrToIntDef(QStringView text, int fallback);

// "false" gives -1, "true" 1, anything else 0 (trimmed, any letter case).
double BoolToDouble(QStringView text);
double BoolToDouble(QByteArrayView text);
// "1" when the text is "true" (trimmed, any letter case), else "0".
QString KorrBool(QStringView text);
// The low eight bits of the text read as a signed 32-bit integer (the caller trims it); 0 when it
// is none: "-1" gives 255, "300" gives 44.
quint8 StatusToByte(QStringView text);
quint8 StatusToByte(QByteArrayView text);
// Of the trimmed text only the digits, "-" and the decimal point, in order; "0" when none is left.
QString GetFNr(QStringView text);
// GetFNr of the text as a number; 0 when it is none.
double GetFVal(QStringView text);
// Only the digits of the text, in order (may be empty).
QString CleanNum(QStringView text);

// Characters that may not stand in a file name.
inline constexpr char16_t INVALIDCHARS[] = u"\"&*/:<>?\\|";
// A file-name-safe text: blanks become "_", INVALIDCHARS are dropped, all else is kept.
QString CleanDN(QStringView text);
// Right-aligned: blanks in front until the text is at least `width` characters long.
QString FormSR(QStringView text, int width);
// A signed 32-bit number right-aligned by FormSR.
QString IntToStrFL(qint32 number, int width);
// Blanks appended until the text is at least `width` characters long, then the suffix.
QString Tabs(QStringView text, QStringView suffix, int width);

// Earth radius in metres used for every distance.
inline constexpr double kEarthRadius = 6365692.0;

// Distance in metres between two positions in decimal degrees, computed in extended precision
// (steps of a few centimetres stay visible). 0 for equal points, for distances above 30000 m or
// below 0.005 m, and when the computation has no result.
double DeltaKoord(double lat1, double lon1, double lat2, double lon2);

// A position with the sine and cosine of its latitude worked out once, for code that measures many
// distances to the same points (a flight's start point, the record before). Gives exactly the
// distances of the form above.
struct KoordPoint {
  double lat = 0, lon = 0;
  long double sinLat = 0, cosLat = 1;
  KoordPoint() = default;
  KoordPoint(double latitude, double longitude);
  // The same point, its sine and cosine worked out from those of a latitude near it (a track's
  // points one after another).
  KoordPoint(double latitude, double longitude, model::NearSinCos &near);
};
double DeltaKoord(const KoordPoint &a, const KoordPoint &b);
// The two halves of that distance: the cosine of the angle between two positions (the smaller, the
// farther apart), and the distance of such a cosine with the limits of DeltaKoord (equal points,
// which DeltaKoord gives as 0 at once, are the caller's to leave out).
long double KoordCosine(const KoordPoint &a, const KoordPoint &b);
double KoordDistance(long double cosine);
// KoordCosine in two steps, for code that keeps the cosines of the longitude differences it meets:
// the difference in radians, and the cosine of the angle from the cosine of that difference.
long double KoordLonDelta(const KoordPoint &a, const KoordPoint &b);
// The cosine of such a difference (the platform's cosl, bit for bit).
long double KoordLonCosine(long double lonDelta);
long double KoordCosine(const KoordPoint &a, const KoordPoint &b, long double cosLonDelta);

} // namespace skalorin::sk_common
