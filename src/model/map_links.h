#pragma once

// Web-map links of a position: Google Maps and OpenStreetMap, and which columns of a details table
// hold the position.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace skalorin::model {

// Base addresses of the two map services (settings constants).
inline constexpr char GMAPURL[] = "https://maps.google.com/maps";
inline constexpr char OSMURL[] = "https://www.openstreetmap.org/";
inline constexpr int kMapZoom = 16;

// A coordinate text in degrees: read by StrToFloatN; a value above 181 in magnitude is an integer of
// 1e-7 degree ("481234567" is 48.1234567). For the map links and every writer.
double CoordinateDegrees(QStringView text);
double CoordinateDegrees(QByteArrayView text);
// The same rule for a number already read.
double CoordinateDegreesOf(double value);
// The coordinate as the links and writers write it: CoordinateDegrees with eight decimals
// ("481234567" gives "48.12345670", a text that is no number "0.00000000").
QString NormalizeCoordinate(QStringView text);

// GMAPURL "?q=" lat "," lon "&z=16&t=h&om=0", each coordinate normalised.
QString GoogleMapsLink(QStringView latitude, QStringView longitude);
// OSMURL "?mlat=" lat "&mlon=" lon "#map=16/" lat "/" lon "&layers=S", each coordinate normalised as
// for the Google Maps link.
QString OSMLink(QStringView latitude, QStringView longitude);

// How the position cells of a table are read before they go into a link.
enum class MapCoordinateForm {
  AsGiven,        // the cell text
  BreezeInteger,  // integer of 1e-7 degree (yun_defs::BrCoordFormat)
  DecimalDegrees, // StrToFloatN formatted "0.00000000" (ground-station GPS)
};

struct MapColumns {
  int latitude = 0;
  int longitude = 0;
  MapCoordinateForm form = MapCoordinateForm::AsGiven;
};

// Number of columns of the sensor CSV table, whose rows hold the position in fields 5 and 6.
inline constexpr int kSensorTableColumns = 80;

// The position columns of the details table shown, tested in this order: the 80-column sensor
// table (5, 6), vehicle type 13 rows (9, 10), a Breeze log (12, 13), an H501 file (2, 3), the
// telemetry (source 0: 5, 6), the ground-station GPS (source 1: 2, 1); nothing for the other sources.
std::optional<MapColumns> MapLinkColumns(int columnCount, int vehicleType, int dataSource);

// The links of a table row by MapLinkColumns; nothing when the table holds no position.
std::optional<QString> GoogleMapsLinkOfRow(const QStringList &row, int columnCount, int vehicleType,
                                           int dataSource);
std::optional<QString> OSMLinkOfRow(const QStringList &row, int columnCount, int vehicleType, int dataSource);

} // namespace skalorin::model
