#include "export/dashware.h"
#include "support/telemetry_rows.h"

#include <QList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::exporter;
using telemetry_rows::Rec;
using ::testing::Contains;

namespace {

// Document lines without the final empty one.
QList<QByteArray> linesOf(const QByteArray &doc) {
  // Splitting text that ends in a line end leaves an empty last piece. It is checked and dropped,
  // so that the size is the header plus the rows.
  QList<QByteArray> out = doc.split('\n');
  EXPECT_TRUE(out.last().isEmpty()) << "the document ends with a line end";
  out.removeLast();
  return out;
}

struct DashwareRun {
  std::optional<QByteArray> doc;
  QList<QByteArray> lines;
  // One entry for each call of the ground height callback, so the size tells how often the height
  // was asked for.
  std::vector<model::DateTime> groundHeightTimes;
  RecordingReporter rep;
};

// The Dashware document of records, with a ground height of 500 m.
DashwareRun dashware(const std::vector<Rec> &records, bool allData = false,
                     const QByteArray &header = telemetry_rows::kHeader) {
  DashwareRun run;
  model::LogContext ctx;
  ctx.settings.dashwAll = allData;
  run.doc = DashwareDocument(
      model::LineList(telemetry_rows::Telemetry(records, header)), ctx,
      [&](model::DateTime t) {
        run.groundHeightTimes.push_back(t);
        // Added to the height above the start: a record at 10.0 m gets the altitude 510.00 and
        // keeps 10.0 in its ascent column.
        return 500.0;
      },
      run.rep);
  if (run.doc)
    run.lines = linesOf(*run.doc);
  return run;
}

// Two ground records (mode 16, motors off), then a flight of n records north from (48, 11).
std::vector<Rec> groundThenFlight(int n) {
  std::vector<Rec> out = {{0, 16, 0.0, 48.0, 11.0}, {1, 16, 0.0, 48.0, 11.0}};
  return out + telemetry_rows::GpsFlight(2, n);
}

TEST(Dashware, HeaderTakesTheInputColumnsFromFieldOneWithAscent) {
  // The first column, T, gives way to distance_from_start, datetime and altitude, and Altitude is
  // renamed ascent. The others keep name and order, so 22 input columns become 24.
  const QByteArray header = "T,fsk_rssi,voltage,current,Altitude,latitude,longitude,tas,gps_used,fix_type,"
                            "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,"
                            "f_mode,gps_status,vehicle_type,error_flags,gps_accH";
  const auto run = dashware(telemetry_rows::GpsFlight(0, 12), false, header);
  ASSERT_TRUE(run.doc);
  EXPECT_EQ(run.lines[0],
            "distance_from_start,datetime,altitude,fsk_rssi,voltage,current,ascent,latitude,"
            "longitude,tas,gps_used,fix_type,satellites_num,roll,yaw,pitch,motor_status,"
            "imu_status,press_compass_status,f_mode,gps_status,vehicle_type,error_flags,gps_accH");
  // A row with a field too many or too few would shift its values under the wrong column names.
  for (const QByteArray &line : run.lines)
    EXPECT_EQ(line.count(','), run.lines[0].count(',')) << line.constData();
}

TEST(Dashware, FirstRowsWithAndWithoutAllData) {
  std::vector<Rec> records = groundThenFlight(10);
  // Written as the unsigned byte 229 (256 - 27). Record 0 is on the ground, so only the run with
  // all data shows it.
  records[0].imu = -27; // a signed status byte
  // The case of "true" does not matter, so this gives 1; the "yes" of the next record is not
  // recognised and gives 0.
  records[2].used = "TRUE";
  records[3].used = "yes";
  struct Case {
    bool allData;
    std::vector<QByteArray> firstRows;
  } cases[] = {
      {false,
       {"0.0,2019-05-12 "
        "14:00:02.000,510.00,-60,16.00,0,10.0,48.0000000,11.0000000,2.0,1,3,15,0,0,0,255,229,245,3,"
        "0,5,0,1.0",
        "11.1,2019-05-12 "
        "14:00:03.000,511.00,-60,15.90,0,11.0,48.0001000,11.0000000,3.0,0,3,15,0,0,0,255,229,245,"
        "3,0,5,0,1.0"}},
      {true,
       {"0.0,2019-05-12 "
        "14:00:00.000,500.00,-60,16.00,0,0.0,48.0000000,11.0000000,0.0,1,3,15,0,0,0,255,229,245,16,"
        "0,5,0,1.0",
        "0.0,2019-05-12 "
        "14:00:01.000,500.00,-60,16.00,0,0.0,48.0000000,11.0000000,0.0,1,3,15,0,0,0,255,229,245,16,"
        "0,5,0,1.0",
        "0.0,2019-05-12 "
        "14:00:02.000,510.00,-60,16.00,0,10.0,48.0000000,11.0000000,2.0,1,3,15,0,0,0,255,229,245,3,"
        "0,5,0,1.0"}},
  };
  for (const Case &c : cases) {
    const auto run = dashware(records, c.allData);
    ASSERT_TRUE(run.doc) << c.allData;
    // The header plus ten flying records, or plus all twelve when the two on the ground are kept.
    ASSERT_EQ(run.lines.size(), 1 + (c.allData ? 12 : 10)) << c.allData;
    for (std::size_t i = 0; i < c.firstRows.size(); ++i)
      EXPECT_EQ(run.lines[qsizetype(i) + 1], c.firstRows[i]) << c.allData << " row " << i;
    // The ground height is read once, at the first valid record (on the ground, 14:00:00).
    ASSERT_EQ(run.groundHeightTimes.size(), 1u);
    EXPECT_EQ(model::FormatDateTime(u"hh:nn:ss", run.groundHeightTimes[0]), "14:00:00");
  }
}

TEST(Dashware, MotorStartClearsTheStartPointWithoutAllData) {
  // A first flight, a landing with motor start (mode 8) 0.001 degree north, a second flight there.
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 6);
  // Gets no row itself, but makes the next flying record the new start point. Without that, the
  // second flight would begin at about 111 m, its distance from the first start, instead of 0.0.
  records.push_back({6, 8, 0.0, 48.001, 11.0});
  for (int i = 0; i < 6; ++i)
    records.push_back({7 + i, 3, 5.0, 48.001 + 0.0001 * i, 11.0});
  const auto run = dashware(records);
  ASSERT_TRUE(run.doc);
  ASSERT_EQ(run.lines.size(), 13);
  EXPECT_TRUE(run.lines[6].startsWith("55.6,")) << run.lines[6].constData(); // 5 steps of 11.1 m
  EXPECT_TRUE(run.lines[7].startsWith("0.0,2019-05-12 14:00:07.000,505.00,")) << run.lines[7].constData();
  EXPECT_TRUE(run.lines[8].startsWith("11.1,")) << run.lines[8].constData();
  // Only the start point is cleared; the ground height found for the first flight serves the
  // second as well.
  EXPECT_EQ(run.groundHeightTimes.size(), 1u);
}

TEST(Dashware, TenLinesGiveNoFileElevenDo) {
  // The header counts as a line: nine records make ten lines and no file, ten records make eleven.
  EXPECT_FALSE(dashware(telemetry_rows::GpsFlight(0, 9)).doc);
  EXPECT_TRUE(dashware(telemetry_rows::GpsFlight(0, 10)).doc);
  EXPECT_FALSE(dashware({}).doc);
}

TEST(Dashware, BadLinesAreSkippedAndTheFileGoesOn) {
  QByteArray log = telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 5));
  log += "20190512 14:00:05:000,-60,16\r\n";                           // short
  log += telemetry_rows::Line({6, 3, 9000.0, 48.0006, 11.0}) + "\r\n"; // altitude
  log +=
      "20190512 14:00:07:000,-60,16,0,5,north,11,0,true,3,15,0,0,0,255,229,245,3,0,5,0,1.0\r\n"; // no number
  for (const Rec &r : telemetry_rows::GpsFlight(8, 6))
    log += telemetry_rows::Line(r) + "\r\n";
  RecordingReporter rep;
  // An empty ground height function is allowed; the document is still made.
  const auto doc = DashwareDocument(model::LineList(log), model::LogContext{}, {}, rep);
  ASSERT_TRUE(doc);
  // The header and the 5 + 6 good records; the three bad lines between them leave no row.
  EXPECT_EQ(linesOf(*doc).size(), 12);
  EXPECT_EQ(rep.panel(5), "ungültige Daten");
  // Data points count from 1 and include the bad ones: after five good records, the short line is
  // 6, the altitude 7 and the word in place of a number 8.
  EXPECT_THAT(rep.lines, Contains("'Datenpunkt     8: ungültige Daten"));
}

} // namespace
