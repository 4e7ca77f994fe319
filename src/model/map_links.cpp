/*
 * Turns a row of a details table into a web-map link. The table's column count, vehicle type and
 * data source select the two position columns and the way their cells are read; the cell texts
 * then go to one of the two link builders. Both builders normalise each coordinate themselves, so
 * degrees and integers of 1e-7 degree end in the same notation. Nothing is stored between calls.
 */
#include "model/map_links.h"

#include "model/format.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

#include <cmath>

namespace skalorin::model {

double CoordinateDegreesOf(double value) {
  // Degrees end at 180, so a larger magnitude means the integer form. The test uses the absolute
  // value to catch south and west too: -1234567890 becomes -123.456789, while 180 stays as it is.
  return std::fabs(value) > 181 ? value / 1e7 : value;
}

double CoordinateDegrees(QStringView text) {
  return CoordinateDegreesOf(sk_common::StrToFloatN(text));
}

double CoordinateDegrees(QByteArrayView text) {
  return CoordinateDegreesOf(sk_common::StrToFloatN(text));
}

QString NormalizeCoordinate(QStringView text) {
  return FormatFloat(u"0.00000000", CoordinateDegrees(text));
}

QString GoogleMapsLink(QStringView latitude, QStringView longitude) {
  return QLatin1String(GMAPURL) + QStringLiteral("?q=") + NormalizeCoordinate(latitude) + QLatin1Char(',') +
         NormalizeCoordinate(longitude) + QStringLiteral("&z=") + QString::number(kMapZoom) +
         QStringLiteral("&t=h&om=0");
}

QString OSMLink(QStringView latitude, QStringView longitude) {
  // The same normalised coordinates as the Google Maps link: an integer of 1e-7 degree taken as it
  // stands would open another place.
  const QString lat = NormalizeCoordinate(latitude), lon = NormalizeCoordinate(longitude);
  // The position is written twice: mlat and mlon set the marker, the part behind # sets zoom and
  // map centre.
  return QLatin1String(OSMURL) + QStringLiteral("?mlat=") + lat + QStringLiteral("&mlon=") + lon +
         QStringLiteral("#map=") + QString::number(kMapZoom) + QLatin1Char('/') + lat + QLatin1Char('/') +
         lon + QStringLiteral("&layers=S");
}

std::optional<MapColumns> MapLinkColumns(int columnCount, int vehicleType, int dataSource) {
  using F = MapCoordinateForm;
  // The column count is tested first because it decides alone: a table of 80 columns uses 5 and 6
  // whatever the other two arguments say.
  if (columnCount == kSensorTableColumns)
    return MapColumns{5, 6, F::AsGiven};
  // These three types have layouts of their own and return before dataSource is looked at.
  switch (vehicleType) {
  case kVtType13:
    return MapColumns{type13::kLatitude, type13::kLongitude, F::AsGiven};
  case kVtBreeze:
    return MapColumns{breeze::kLatitude, breeze::kLongitude, F::BreezeInteger};
  case kVtH501:
    return MapColumns{h501::kLatitude, h501::kLongitude, F::AsGiven};
  default:
    break;
  }
  switch (dataSource) {
  case 0:
    return MapColumns{telemetry::kLatitude, telemetry::kLongitude, F::AsGiven};
  case 1:
    // This file stores the longitude before the latitude, so the indexes are 2 and 1, not
    // ascending as in the other layouts.
    return MapColumns{remote_gps::kLatitude, remote_gps::kLongitude, F::DecimalDegrees};
  default:
    return std::nullopt;
  }
}

namespace {

QString cellAs(const QStringList &row, int column, MapCoordinateForm form) {
  // value() gives an empty string when the row is too short, where operator[] would need a valid
  // index.
  const QString cell = row.value(column);
  switch (form) {
  case MapCoordinateForm::BreezeInteger:
    return yun_defs::BrCoordFormat(cell);
  case MapCoordinateForm::DecimalDegrees:
    return FormatFloat(u"0.00000000", sk_common::StrToFloatN(cell));
  default:
    return cell;
  }
}

template <typename Link>
std::optional<QString> linkOfRow(const QStringList &row, int columnCount, int vehicleType, int dataSource,
                                 Link link) {
  const auto columns = MapLinkColumns(columnCount, vehicleType, dataSource);
  if (!columns)
    return std::nullopt;
  // The strings from cellAs live until link returns, so the views taken of them inside the link
  // builders stay valid.
  return link(cellAs(row, columns->latitude, columns->form), cellAs(row, columns->longitude, columns->form));
}

} // namespace

std::optional<QString> GoogleMapsLinkOfRow(const QStringList &row, int columnCount, int vehicleType,
                                           int dataSource) {
  return linkOfRow(row, columnCount, vehicleType, dataSource,
                   [](const QString &lat, const QString &lon) { return GoogleMapsLink(lat, lon); });
}

std::optional<QString> OSMLinkOfRow(const QStringList &row, int columnCount, int vehicleType,
                                    int dataSource) {
  return linkOfRow(row, columnCount, vehicleType, dataSource,
                   [](const QString &lat, const QString &lon) { return OSMLink(lat, lon); });
}

} // namespace skalorin::model
