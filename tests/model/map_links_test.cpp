/*
 * Checks map links from the coordinate text up to whole table rows. MapLinkColumns picks the
 * latitude and longitude fields from column count, vehicle type and source; the row functions are
 * expected to use the same positions and to give no link where there are none. Both map services
 * must normalise coordinates alike.
 */
#include <gtest/gtest.h>

#include "model/line_list.h"
#include "model/map_links.h"

using namespace skalorin::model;

namespace {
QString google(const char *q) {
  return QStringLiteral("https://maps.google.com/maps?q=%1&z=16&t=h&om=0").arg(q);
}
} // namespace

TEST(MapLinks, GoogleMapsLinkNormalisesEachCoordinate) {
  // 481234567 times 1e-7 is 48.1234567, written with eight decimals, and 4.81234567E8 must give
  // the same. Unreadable or empty text becomes 0. -0.000000001 rounds to zero and must lose its
  // minus sign.
  const struct {
    const char16_t *lat, *lon;
    const char *q;
  } cases[] = {
      {u"48.1234567", u"11.5", "48.12345670,11.50000000"},
      {u"481234567", u"115000000", "48.12345670,11.50000000"}, // integers of 1e-7 degree
      {u"-481234567", u"-5000000", "-48.12345670,-0.50000000"},
      {u"4.81234567E8", u"1.15E8", "48.12345670,11.50000000"},
      {u"abc", u"", "0.00000000,0.00000000"},
      {u"-0.000000001", u"180.5", "0.00000000,180.50000000"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(GoogleMapsLink(QStringView(c.lat), QStringView(c.lon)), google(c.q)) << c.q;
}

TEST(MapLinks, OSMLinkNormalisesLikeTheGoogleLink) {
  // An integer of 1e-7 degree taken as it stands would open another place.
  EXPECT_EQ(
      OSMLink(u"481234567", u"11.5"),
      QStringLiteral("https://www.openstreetmap.org/?mlat=48.12345670&mlon=11.50000000#map=16/48.12345670/"
                     "11.50000000&layers=S"));
}

TEST(MapLinks, ColumnsByTableKind) {
  const struct {
    int columns, vehicleType, source;
    std::optional<int> lat, lon;
  } cases[] = {
      {80, 90, 2, 5, 6},
      {22, 13, 0, 9, 10},
      {22, 90, 0, 12, 13},
      {20, 91, 1, 2, 3},
      {22, 5, 0, 5, 6},
      {7, 5, 1, 2, 1},
      {13, 5, 2, std::nullopt, {}},
      {80, 5, 3, 5, 6},
      {22, 10, 3, std::nullopt, {}},
  };
  for (const auto &c : cases) {
    const auto cols = MapLinkColumns(c.columns, c.vehicleType, c.source);
    // Ends the test on a mismatch, so the optionals below are read only when both sides hold a
    // value.
    ASSERT_EQ(cols.has_value(), c.lat.has_value()) << c.columns << "/" << c.vehicleType << "/" << c.source;
    if (cols) {
      EXPECT_EQ(cols->latitude, *c.lat);
      EXPECT_EQ(cols->longitude, *c.lon);
    }
  }
}

TEST(MapLinks, LinksOfATelemetryRowAndOfABreezeRow) {
  const QStringList telemetry = SplitFields(QStringLiteral(
      "20190512 14:03:07:250,85,16.2,0,12.5,48.1234567,11.5,0.5,true,3,12,0,0,0,1,1,1,3,0,5,0,1.2"));
  EXPECT_EQ(GoogleMapsLinkOfRow(telemetry, 22, 5, 0), google("48.12345670,11.50000000"));

  // Type 90 moves the position to fields 12 and 13, stored as integers: 115000000 becomes 11.5.
  const QStringList breeze = SplitFields(QStringLiteral(
      "2019-05-12 14:03:07,0,3,10,1,0,10,10,10,10,100,0,481234567,115000000,1,0,0,0,0,0,200,255"));
  EXPECT_EQ(GoogleMapsLinkOfRow(breeze, 22, 90, 0), google("48.12345670,11.50000000"));
  EXPECT_EQ(
      OSMLinkOfRow(breeze, 22, 90, 0),
      QStringLiteral("https://www.openstreetmap.org/?mlat=48.12345670&mlon=11.50000000#map=16/48.12345670/"
                     "11.50000000&layers=S"));

  // This table has longitude in field 1 and latitude in field 2, so reading them in the usual
  // order would swap the two.
  const QStringList gps = SplitFields(QStringLiteral("20190512 14:03:07:250,11.5,48.1234567,500,0,0,0"));
  EXPECT_EQ(
      OSMLinkOfRow(gps, 7, 5, 1),
      QStringLiteral("https://www.openstreetmap.org/?mlat=48.12345670&mlon=11.50000000#map=16/48.12345670/"
                     "11.50000000&layers=S"));
  EXPECT_EQ(GoogleMapsLinkOfRow(telemetry, 22, 5, 2), std::nullopt); // the Remote table has no position
  EXPECT_EQ(OSMLinkOfRow(telemetry, 22, 5, 2), std::nullopt);
}
