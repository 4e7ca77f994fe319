/*
 * Checks two readers of text headers: the semicolon-separated fields in the first line of a sensor
 * file, and the name and value lines of a Breeze header.
 */
#include "mavlink/sensor_header.h"

#include <gtest/gtest.h>

using namespace skalorin::mavlink;

TEST(SensorHeader, FirmwareFieldsOfTheFirstLine) {
  struct Case {
    QByteArray bytes;
    int count;
    std::vector<const char *> fields;
  } cases[] = {
      {"C1.2;G3.4;A5.6;?;RS7\r\xbc\x05rest of file", 4, {"C1.2", "G3.4", "A5.6", "?", "RS7"}},
      {"cam;gimbal;auto\nxxxxxxxxxxxxxxx", 2, {"cam", "gimbal", "auto"}},
      {"a;b;c;d;e;f;g;h;i;j;k;l;m\n", 8, {"a", "b", "c", "d", "e", "f", "g", "h"}},
      {"short;file\n", 0, {}},
      // A field not ended within the first 128 bytes is dropped.
      {"v1;" + QByteArray(200, 'z'), 1, {"v1"}},
  };
  for (const Case &c : cases) {
    TarrFW fields;
    // Filled beforehand to show that entries the line doesn't supply are cleared and not left from
    // an earlier file.
    fields.fill(QStringLiteral("stale"));
    // The count is one less than the fields when the line ends them: four for C1.2 to RS7. With
    // thirteen fields it stops at 8.
    EXPECT_EQ(SensorHeaderFields(c.bytes, fields), c.count) << c.bytes.toStdString();
    for (size_t k = 0; k < fields.size(); ++k)
      EXPECT_EQ(fields[k], k < c.fields.size() ? QString::fromLatin1(c.fields[k]) : QString())
          << c.bytes.toStdString() << " entry " << k;
  }
  TarrFW fields;
  EXPECT_EQ(ReadSensorHeader(QStringLiteral("/nonexistent/Sensor_1.bin"), fields), 0);
}

TEST(SensorHeader, PlatformLinesOfABreezeHeader) {
  const skalorin::model::LineList full = skalorin::model::LineList(QByteArray(
      "header0\nApp: Breeze Cam\nRecorder: Android 8.1\nabc\nDroneSN: 123:45\nFirmware v1\nmore\n"));
  // The first line is skipped and the next five become rows, so "more" is left out. The split is
  // at the first colon: " 123:45" keeps its own colon and its leading space. A line without one
  // gives a name with no value, or a blank pair for abc.
  const PlatformInfo info = ReadPlatformLines(full);
  EXPECT_TRUE(info.androidApp);
  ASSERT_EQ(info.rows.size(), 5u);
  EXPECT_EQ(info.rows[0], std::make_pair(QStringLiteral("App"), QStringLiteral(" Breeze Cam")));
  EXPECT_EQ(info.rows[2], std::make_pair(QString(), QString()));
  EXPECT_EQ(info.rows[3], std::make_pair(QStringLiteral("DroneSN"), QStringLiteral(" 123:45")));
  EXPECT_EQ(info.rows[4], std::make_pair(QStringLiteral("Firmware v1"), QString()));
  EXPECT_EQ(info.logged.size(), 5);

  const PlatformInfo shortHeader = ReadPlatformLines(skalorin::model::LineList(QByteArray("h\nApp: iOS\n")));
  EXPECT_FALSE(shortHeader.androidApp);
  EXPECT_EQ(shortHeader.rows.size(), 1u);
}
