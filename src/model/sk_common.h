#pragma once

// Small helpers every reader, writer and colouring routine calls: tolerant numbers from log text,
// file-name-safe texts, report padding, the distance between two positions, battery and speed texts.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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

// Earth radius in metres used for every distance.
inline constexpr double kEarthRadius = 6365692.0;

// Distance in metres between two positions in decimal degrees, computed in extended precision
// (steps of a few centimetres stay visible). 0 for equal points, for distances above 30000 m or
// below 0.005 m, and when the computation has no result.
double DeltaKoord(double lat1, double lon1, double lat2, double lon2);

} // namespace skalorin::sk_common
