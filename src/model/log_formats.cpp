/*
 * Tells variants of a text log apart by fixed fields and lines, and builds header and flag texts.
 * The functions keep no state: each looks where the column constants point and compares with a
 * mark or limit. For the Breeze unit scale, one overload picks the line and the other judges its
 * fields.
 */
#include "model/log_formats.h"

#include "model/sk_common.h"

namespace skalorin::model {

namespace telemetry {

bool IsHeaderlessH920(const Fields &line0) {
  return line0.is(kVehicleType, "1");
}

QString FakeHeader() {
  // Each name brings its own comma and the loop starts at 1, so field 0 stays empty and the names
  // keep their column indexes.
  QString header;
  for (int i = 1; i < kColumns; ++i)
    header += QLatin1Char(',') + QLatin1String(kHeaderNames[std::size_t(i)]);
  return header;
}

// The H Plus spelling "gpsAccH" does not match, so such a header keeps all its columns.
qsizetype ShownColumnCount(const QStringList &header) {
  for (qsizetype i = 0; i < header.size(); ++i)
    if (header[i].contains(QLatin1String(kGpsAccName)))
      return i + 1;
  return header.size();
}

qsizetype ShownColumnCount(const Fields &header) {
  for (qsizetype i = 0; i < header.size(); ++i)
    if (header[i].indexOf(QByteArrayView(kGpsAccName)) >= 0)
      return i + 1;
  return header.size();
}

} // namespace telemetry

namespace remote {
QString ChannelHeaderName(int column) {
  return QStringLiteral("CH%1").arg(column - 1);
}
} // namespace remote

namespace breeze {

bool HasMagic(QByteArrayView bytes) {
  return bytes.startsWith(QByteArrayView(kMagic));
}

bool IsAndroidLog(const LineList &log) {
  // Without its first letter the mark fits both "Android" and "android".
  return log.line(kAppLine).indexOf(QByteArrayView("ndroid")) >= 0;
}

bool HasOverviewHeader(const LineList &log) {
  return log.line(kSerialLine).indexOf(QByteArrayView("DroneSN")) >= 0 &&
         log.line(kColumnNamesLine).indexOf(QByteArrayView("flightMode")) >= 0;
}

bool UsesLargerUnits(const Fields &r) {
  using sk_common::StrToFloatN;
  return StrToFloatN(r[kLength1Dm]) > 200 || StrToFloatN(r[kLength2Dm]) > 20 ||
         StrToFloatN(r[kLength3Dm]) > 300 || StrToFloatN(r[kLength4Dm]) > 800 ||
         StrToFloatN(r[kLength5Dm]) > 1000 || StrToFloatN(r[kSpeedCm]) > 500;
}

bool UsesLargerUnits(const LineList &log) {
  return UsesLargerUnits(Fields(log.line(kUnitTestLine), kBreezeSeparator));
}

} // namespace breeze

namespace h501 {

QString LinkFlagsToStr(int flags) {
  // Higher bits are masked out: 8 gives "---", while 3 gives "NavData TeleData " with the last
  // blank kept.
  if ((flags & 7) == 0)
    return QStringLiteral("---");
  QString text;
  if (flags & 1)
    text += QStringLiteral("NavData ");
  if (flags & 2)
    text += QStringLiteral("TeleData ");
  if (flags & 4)
    text += QStringLiteral("Control");
  return text;
}

} // namespace h501

} // namespace skalorin::model
