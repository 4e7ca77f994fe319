/*
 * Checks how log layouts are recognised from header text, field counts and values. The telemetry
 * and H501 tests split single lines into fields, while the Breeze tests build a whole log, because
 * its checks take the raw bytes or the full list of lines.
 */
#include <gtest/gtest.h>

#include "model/log_formats.h"

using namespace skalorin::model;

TEST(TelemetryLayout, FakeHeaderNamesColumnsOneToTwentyOne) {
  const QString header = telemetry::FakeHeader();
  EXPECT_TRUE(
      header.startsWith(QStringLiteral(",fsk_rssi,voltage,current,altitude,latitude,longitude,tas,")));
  EXPECT_TRUE(header.endsWith(QStringLiteral(",f_mode,gps_status,vehicle_type,error_flags,gps_accH")));
  const QStringList fields = SplitFields(header);
  // The leading comma makes field 0 empty, so the 21 names sit at indexes 1 to 21 of 22 fields.
  // The assertion ends the test before a wrong size could be indexed.
  ASSERT_EQ(fields.size(), telemetry::kColumns);
  EXPECT_EQ(fields[telemetry::kFMode], QStringLiteral("f_mode"));
  EXPECT_EQ(fields[0], QString());
}

TEST(TelemetryLayout, HeaderlessH920AndShownColumns) {
  const QByteArray h920 = "20160101 10:00:00:000,85,22.1,3.2,0,48.1,11.5,0,true,3,12,0,0,0,1,1,1,3,1,1,0,1.2";
  EXPECT_TRUE(telemetry::IsHeaderlessH920(Fields(h920)));
  EXPECT_FALSE(telemetry::IsHeaderlessH920(Fields("a,b")));
  const QByteArray usual =
      "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
      "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
      "gps_status,vehicle_type,error_flags,gps_accH,extra1,extra2";
  EXPECT_FALSE(telemetry::IsHeaderlessH920(Fields(usual)));
  // The header has 24 fields but only 22 are shown; a shorter one keeps its own count, as with 3
  // below.
  EXPECT_EQ(telemetry::ShownColumnCount(Fields(usual)), 22);
  EXPECT_EQ(telemetry::ShownColumnCount(SplitFields(QString::fromLatin1(usual))), 22);
  EXPECT_EQ(telemetry::ShownColumnCount(Fields("a,b,c")), 3);
}

TEST(RemoteLayout, ChannelNames) {
  EXPECT_EQ(remote::ChannelHeaderName(1), QStringLiteral("CH0"));
  EXPECT_EQ(remote::ChannelHeaderName(5), QStringLiteral("CH4"));
}

namespace {
// Puts the app name at line index 2, the column names at index 8 and the records from index 9. An
// empty secondRecord leaves an empty line there.
QByteArray breezeLog(const QByteArray &app, const QByteArray &secondRecord) {
  QByteArray log = "YC\r\nline1\r\n" + app + "\r\nline3\r\nline4\r\nDroneSN12345\r\nline6\r\nline7\r\n";
  log += "time,x,flightMode\r\n";
  log += "2019-05-12 14:03:07,0,3,10,1,0,10,10,10,10,100,0,481234567,115000000,0,0,0,0,0,0,200,255\r\n";
  log += secondRecord + "\r\n";
  return log;
}
const QByteArray kRecord =
    "2019-05-12 14:03:08,0,3,%1,%2,0,%3,%4,%5,%6,100,0,481234567,115000000,1,0,0,0,0,0,200,255";
} // namespace

TEST(BreezeLayout, HeaderLinesAndLargerUnitTest) {
  // Only the percent sign is replaced, so %1 to %6 become 11 to 16, all below the limits for
  // larger units.
  const LineList ios(breezeLog("iOS App", QByteArray(kRecord).replace("%", "1")));
  EXPECT_TRUE(breeze::HasMagic(ios.bytes()));
  EXPECT_FALSE(breeze::IsAndroidLog(ios));
  EXPECT_TRUE(breeze::HasOverviewHeader(ios));
  EXPECT_FALSE(breeze::UsesLargerUnits(ios));
  EXPECT_TRUE(breeze::IsAndroidLog(LineList(breezeLog("Android 9", ""))));

  // One value above its limit switches to ft and ft/s.
  const struct {
    int column;
    double value;
    bool larger;
  } cases[] = {{3, 250, true}, {3, 200, false}, {4, 21, true},  {6, 301, true},
               {7, 801, true}, {8, 1001, true}, {9, 501, true}, {9, 500, false}};
  for (const auto &c : cases) {
    QByteArrayList fields = QByteArray(kRecord).split(',');
    // Every placeholder becomes 1, so only the column under test can cross its limit. Column 9
    // shows the edge: 500 stays, 501 switches.
    for (auto &f : fields)
      if (f.startsWith('%'))
        f = "1";
    fields[c.column] = QByteArray::number(c.value);
    EXPECT_EQ(breeze::UsesLargerUnits(LineList(breezeLog("iOS", fields.join(',')))), c.larger) << c.column;
  }
}

TEST(H501Layout, RecordNeedsFifteenFields) {
  const QByteArray record14 = "14:03:07;7;48.1;11.5;1.2;1.1;0;0;0;7.8;0;0;0;0";
  EXPECT_LT(Fields(record14, kH501Separator).size(), h501::kMinFields);
  EXPECT_EQ(Fields(record14 + ";0", kH501Separator).size(), h501::kMinFields);
}
