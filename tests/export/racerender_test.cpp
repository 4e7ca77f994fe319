#include "export/racerender.h"
#include "support/telemetry_rows.h"

#include <QList>
#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::exporter;
using telemetry_rows::Rec;

namespace {

QList<QByteArray> linesOf(const std::optional<QByteArray> &doc) {
  if (!doc)
    return {};
  // The last piece, after the final line end, is empty and is dropped without a check.
  QList<QByteArray> out = doc->split('\n');
  out.removeLast();
  return out;
}

QList<QByteArray> raceRender(const QByteArray &log, int vehicleType, bool allData = false) {
  model::LogContext ctx;
  ctx.vehicleType = vehicleType;
  ctx.settings.dashwAll = allData;
  // Local to the call: messages are not looked at here, only rows.
  RecordingReporter rep;
  return linesOf(RaceRenderDocument(model::LineList(log), ctx, rep));
}

// A Breeze log: the nine header lines, then one record a second from 2018-07-21 18:12:40 (UTC from
// the iOS app: kept as it stands), flying when `takeOff` is not "0", moving north 0.0001 degree a
// record from 48.0865970, 11.2802250.
struct BreezeRec {
  // Sets both the time, 40 + sec, and the latitude. It must stay below 20 for the seconds to
  // remain valid.
  int sec;
  const char *takeOff = "1";
  int gps = 141; // bit 7: fix; 13 satellites
  // Replaces the whole time text when not null; the latitude still follows sec.
  const char *time = nullptr;
};

QByteArray breezeLog(const std::vector<BreezeRec> &records) {
  QByteArray out =
      "YCBL,1.0\r\nHardware:Breeze 4K\r\nApp:Breeze Cam 1.2.7 iOS 12.1.4\r\n"
      "Firmware:Autopilot 1.0.14\r\nCamera:C07_V1.1.24\r\nDroneSN:BR1A0000C4EA5F71 \r\n"
      "Flight:0017\r\nRecords:168\r\n"
      "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,gpsDistanceY,"
      "speed,altitude,imuStatus,latitude,longitude,autoTakeOffState,roll,pitch,yaw,motorStatus,"
      "errorFlags,gpsStatus,battery\r\n";
  int index = 0;
  for (const BreezeRec &r : records) {
    const QString time = r.time ? QString::fromLatin1(r.time)
                                : QStringLiteral("2018-07-21 18:12:%1").arg(40 + r.sec, 2, 10, QChar('0'));
    // Positions are in units of 1e-7 degree, so 1000 a record is 0.0001 degree. Altitude and
    // angles are in hundredths: 1234 comes out as 12.3 and a yaw of -8400 as -84.00.
    out += QStringLiteral("%1,%2,3,0,0,0,0,0,0,150,1234,-1,%3,112802250,%4,-243,-207,-8400,0,0,%5,252\r\n")
               .arg(time)
               .arg(index++)
               .arg(480865970 + 1000 * r.sec)
               .arg(QLatin1String(r.takeOff))
               .arg(r.gps)
               .toLatin1();
  }
  return out;
}

TEST(RaceRender, TelemetryRows) {
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 8);
  // Shows as 0 in the sixth field of the second row, where the first row has 1.
  records[1].used = "false";
  const auto lines = raceRender(telemetry_rows::Telemetry(records), model::kVtTyphoonH);
  ASSERT_EQ(lines.size(), 11); // three comment and header lines, eight records
  EXPECT_EQ(lines[0], "# RaceRender Data");
  EXPECT_EQ(lines[1], "# Yuneec Typhoon H");
  EXPECT_EQ(lines[2], kRaceRenderHeader);
  EXPECT_EQ(lines[3], "14:00:00.000,11.00000000,48.00000000,10.0,0.0,1,2.0,0,0,0,3,-60,16.00,15,1.0");
  EXPECT_EQ(lines[4], "14:00:01.000,11.00000000,48.00010000,11.0,11.1,0,3.0,0,0,0,3,-60,15.90,15,1.0");
}

TEST(RaceRender, PaddedAndMixedCaseFieldsKeepTheirValues) {
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 8);
  records[2].used = " TRUE ";
  records[3].used = "True";
  // Not equal to "true" in any case, so it must give 0: only the padding and the case of ASCII
  // letters are forgiven.
  records[4].used = "trué";
  const QByteArray log = telemetry_rows::Telemetry(records).replace(",48.0003000,", ", 48.0003000\t,");
  // Makes sure the replacement found its text; otherwise the test would pass on a log without
  // padding.
  ASSERT_TRUE(log.contains("\t,"));
  const auto lines = raceRender(log, model::kVtTyphoonH);
  ASSERT_EQ(lines.size(), 11);
  const auto fields = [&](int record) { return lines[3 + record].split(','); };
  EXPECT_EQ(fields(2)[5], "1");
  EXPECT_EQ(fields(3)[5], "1");
  EXPECT_EQ(fields(4)[5], "0");
  EXPECT_EQ(fields(3)[2], "48.00030000");
}

TEST(RaceRender, SevenTelemetryRecordsGiveNoFile) {
  // With the three leading lines this makes ten, one too few; the eight records of the tests above
  // give a document.
  EXPECT_TRUE(
      raceRender(telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 7)), model::kVtTyphoonH).isEmpty());
}

TEST(RaceRender, BreezeRows) {
  std::vector<BreezeRec> records = {{0, "0"}, {1, "0"}};
  for (int i = 2; i < 9; ++i)
    records.push_back({i});
  // This record and the next are left out even with all data, which only brings back the two on
  // the ground: 2 + 7 + 1 rows instead of 7 + 1.
  records.push_back({9, "1", 13});                 // no GPS fix
  records.push_back({10, "1", 141, "not a time"}); // no time
  records.push_back({11, "1", 141, "2018-07-21 18:12:51"});
  // A flying record without its battery field before the last record: skipped, the record after it
  // is written.
  QByteArray log = breezeLog(records);
  // The search from the end finds the start of the last record's line, so the short line goes in
  // whole just before it.
  log.insert(
      log.lastIndexOf("2018-07-21 18:12:51"),
      "2018-07-21 18:12:50,11,3,0,0,0,0,0,0,150,1234,-1,480875970,112802250,1,-243,-207,-8400,0,0,141\r\n");
  struct Case {
    bool allData;
    int lines;
    QByteArray first;
  } cases[] = {
      {false, 4 + 8, "18:12:42.000,11.2802250,48.0867970,12.3,0.0,1,0,-84.00,-2.07,-2.43,3,0,99,13,0"},
      {true, 4 + 10, "18:12:40.000,11.2802250,48.0865970,12.3,0.0,1,0,-84.00,-2.07,-2.43,3,0,99,13,0"},
  };
  for (const Case &c : cases) {
    const auto lines = raceRender(log, model::kVtBreeze, c.allData);
    ASSERT_EQ(lines.size(), c.lines) << c.allData;
    EXPECT_EQ(lines[0], "# RaceRender Data");
    EXPECT_EQ(lines[1], "# Yuneec Breeze");
    EXPECT_EQ(lines[2], "# DroneSN:BR1A0000C4EA5F71");
    EXPECT_EQ(lines[3], kRaceRenderHeader);
    EXPECT_EQ(lines[4], c.first) << c.allData;
    // Distances from the first written record: 0.0001 degree north is 11.1 m.
    EXPECT_TRUE(lines[5].startsWith(c.allData ? "18:12:41.000,11.2802250,48.0866970,12.3,11.1,"
                                              : "18:12:43.000,11.2802250,48.0868970,12.3,11.1,"))
        << lines[5].constData();
    // The last good record is still written, so the three unusable ones before it were skipped and
    // did not end the document.
    EXPECT_TRUE(lines.last().startsWith("18:12:51.000,")) << lines.last().constData();
  }
}

TEST(RaceRender, TimeKeepsItsMilliseconds) {
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 8);
  QByteArray log = telemetry_rows::Telemetry(records);
  // The milliseconds follow the third colon. The leading zero matters: 050 must become .050, not
  // .50 or .5.
  log.replace("20190512 14:00:00:000", "20190512 10:15:30:050");
  const auto lines = raceRender(log, model::kVtTyphoonH);
  ASSERT_EQ(lines.size(), 11);
  EXPECT_TRUE(lines[3].startsWith("10:15:30.050,")) << lines[3].constData();
}

} // namespace
