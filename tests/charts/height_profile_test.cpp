/*
 * Builds height profiles from small logs held in memory and checks their points, rows, titles,
 * colours and messages. Ground-station records mostly go through one helper, which sets up the
 * input, runs the builder and hands back the profile with its lines and reporter; the Breeze and
 * H501 logs are written out as text and passed to their own builders. The remaining tests call the
 * flight mode classes and the range arithmetic directly, without a log.
 */
#include "charts/height_profile.h"

#include "model/battery.h"
#include "model/datetime.h"
#include "model/reporter.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <gtest/gtest.h>

using namespace skalorin;
using charts::HeightInput;
using charts::HeightProfile;
using telemetry_rows::Rec;

namespace {

// Keeps the lines the input points to and the messages beside the finished profile, so a test can
// look at both after the helper has returned.
struct Built {
  model::LineList lines;
  RecordingReporter reporter;
  HeightProfile profile;
};

// The profile of a ground-station file built from records.
std::unique_ptr<Built> Profile(const std::vector<Rec> &records, int vehicleType = 5, bool percent = false,
                               double ground = 0, int speedUnit = 0) {
  auto b = std::make_unique<Built>();
  b->lines = model::LineList(telemetry_rows::Telemetry(records));
  HeightInput in;
  in.lines = &b->lines;
  in.fileName = "Telemetry_1.csv";
  in.context.vehicleType = vehicleType;
  in.context.settings.speedUnit = skalorin::model::SpeedUnit(speedUnit);
  in.percent = percent;
  // Stands in for a ground height lookup: the builder gets the height through this callback, so a
  // test can set it without any RemoteGPS file.
  in.groundHeight = [ground](Reporter &) { return ground; };
  b->profile = charts::HDiagramm(in, b->reporter);
  return b;
}

std::vector<double> Values(const charts::ChartSeries &s) {
  return s.y;
}

} // namespace

// The same mode text falls into different classes by vehicle type: "4" is class 1 for type 5 but
// class 5 for types 10 and 91. Class 0 means no bar. Text that is no number gives 1 for types 5
// and 10 and 0 for type 90, while "1.5" for type 91 gives -1.
TEST(FlightModeClass, ByFamily) {
  struct Case {
    int type;
    const char *mode;
    int cls;
  } cases[] = {
      {5, "3", 1},  {5, "4", 1},   {5, "26", 2},  {5, "14", 3},  {5, "12", 4}, {5, "31", 5},
      {5, "1", 6},  {5, "8", 0},   {5, "x", 1},   {1, "33", 2},  {10, "5", 1}, {10, "13", 3},
      {10, "4", 5}, {10, "7", 6},  {10, "x", 1},  {3, "25", 1},  {3, "9", 3},  {3, "8", 4},
      {3, "11", 6}, {14, "3", 1},  {14, "33", 2}, {14, "20", 3}, {14, "1", 5}, {14, "0", 6},
      {90, "1", 2}, {90, "18", 2}, {90, "16", 4}, {90, "2", 6},  {90, "3", 0}, {90, "x", 0},
      {91, "7", 2}, {91, "0", 3},  {91, "9", 4},  {91, "4", 5},  {91, "6", 6}, {91, "1.5", -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(charts::FlightModeClass(c.type, QByteArray(c.mode)), c.cls) << c.type << " " << c.mode;
}

TEST(HeightProfile, GroundStationBarsLinesAndRows) {
  // Modes 3 (class 1), 6 (2), 13 (3), 12 (4), 2 (5), 0 (6) and 8 (no bar); altitudes 8000 and 7999.
  std::vector<Rec> recs;
  const int modes[] = {3, 6, 13, 12, 2, 0, 8};
  for (int i = 0; i < 7; ++i)
    recs.push_back({i, modes[i], 10.0 + i, 48, 11});
  // An altitude of 8000 is outside the range and 7999 is the highest whole metre inside it. Both
  // records have mode 3, so class 1 ends up with two bars, from the first and the last record, and
  // not three.
  recs.push_back({7, 3, 8000, 48, 11});
  recs.push_back({8, 3, 7999, 48, 11});
  const auto b = Profile(recs);
  const HeightProfile &p = b->profile;
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(p.bars[c].size(), c == 0 ? 2u : 1u) << "class " << c + 1;
  // With no row list given, a point's row is its line number below the header: record 0 is row 1
  // and record 8 is row 9.
  EXPECT_EQ(p.bars[0].row, (std::vector<int>{1, 9}));
  EXPECT_EQ(p.altitude.size(), 8u) << "mode 8 on the line, 8000 nowhere";
  // The record at 8000 loses its altitude point but keeps its battery point, hence nine here
  // against eight above.
  EXPECT_EQ(p.battery.size(), 9u);
  EXPECT_EQ(p.altitude.row.back(), 9);
  EXPECT_DOUBLE_EQ(p.altitude.x[0], model::ZeitToDT("20190512 14:00:00:000", 5));
  EXPECT_EQ(p.title, QStringList{"Gipfelhöhe: 7999.00m"});
  EXPECT_EQ(p.batteryColour, charts::kBatteryBlue);
  EXPECT_EQ(p.fModeColumn, 17);
}

TEST(HeightProfile, BatteryInVoltsOrPercent) {
  const std::vector<Rec> recs = telemetry_rows::GpsFlight(0, 3, 16.0);
  EXPECT_EQ(Values(Profile(recs)->profile.battery), (std::vector<double>{16.0, 15.9, 15.8}));
  // The expected percentages come from the model's own conversion with default settings, so this
  // checks that the profile applies it, not the conversion's figures.
  const model::LogSettings settings;
  EXPECT_EQ(Values(Profile(recs, 5, true)->profile.battery),
            (std::vector<double>{double(model::VtoProz(settings, 5, 16.0)),
                                 double(model::VtoProz(settings, 5, 15.9)),
                                 double(model::VtoProz(settings, 5, 15.8))}));
}

TEST(HeightProfile, TitleWarnings) {
  std::vector<Rec> noGps = {{0, 3, 20}, {1, 3, 30}};
  // Speed unit 2 puts the peak in feet: 30 m / 0.3048 = 98.43 ft. The records leave out the
  // position, which brings the GPS warning.
  const auto a = Profile(noGps, 5, false, 0, 2);
  EXPECT_EQ(a->profile.title, (QStringList{"Gipfelhöhe: 98.43ft", "Kein GPS!"}));
  EXPECT_EQ(a->profile.batteryColour, charts::kBatteryNoGps);

  std::vector<Rec> simulator = telemetry_rows::GpsFlight(0, 2);
  // Only the second of the two records is altered, yet the title and the battery colour of the
  // whole profile change.
  simulator[1].current = 2.5;
  simulator[1].imu = 231; // field 15
  const auto s = Profile(simulator);
  EXPECT_EQ(s->profile.title, (QStringList{"Gipfelhöhe: 11.00m", "Simulatorflug"}));
  EXPECT_EQ(s->profile.batteryColour, charts::kBatterySimulator);
}

TEST(HeightProfile, ThunderbirdHeightsRelativeToTheGroundStation) {
  std::vector<Rec> recs = {{0, 3, 210, 48, 11}, {1, 3, 150, 48, 11}, {2, 3, 230, 48, 11}};
  const auto b = Profile(recs, 14, false, 200);
  // Heights are taken less the ground's 200: 210 gives 10 and 230 gives 30. The record at 150
  // repeats the 10 before it instead of dropping to -50.
  EXPECT_EQ(Values(b->profile.altitude), (std::vector<double>{10, 10, 30})) << "150 is below 160: held";
  EXPECT_DOUBLE_EQ(b->profile.peak, 30);
  EXPECT_EQ(b->profile.title.last(), "Absolute Höhe vom GCS-GPS: 200.00m");
  EXPECT_TRUE(b->reporter.lines.contains("Absolute Höhe vom GCS-GPS: 200.00m"));

  // Without a ground height the hold starts at the first altitude, not at 0.
  std::vector<Rec> low = {{0, 3, 0.5, 48, 11}, {1, 3, 5, 48, 11}, {2, 3, 0.8, 48, 11}};
  EXPECT_EQ(Values(Profile(low, 14)->profile.altitude), (std::vector<double>{0.5, 5, 5}));
}

TEST(HeightProfile, BreezeLog) {
  QByteArray log =
      "YCBL,1.0\nHardware:Breeze 4K\nApp:Breeze Cam 1.2.7 iOS\nFirmware:x\nCamera:x\n"
      "DroneSN:BR1\nFlight:0017\nRecords:3\n"
      "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,gpsDistanceY,"
      "speed,altitude,imuStatus,latitude,longitude,autoTakeOffState,roll,pitch,yaw,motorStatus,"
      "errorFlags,gpsStatus\n";
  // The altitude field is in hundredths, 1250 giving 12.5, and the last field is the battery on a
  // scale to 255, so 51 gives 20 percent. The bar class follows autoTakeOffState, not flightMode:
  // 1 and 16 give classes 2 and 4, though flightMode is 3 in both records.
  log += "2018-07-21 18:12:40,0,3,0,0,0,0,0,0,0,1250,-1,0,0,1,0,0,0,0,0,139,255\n";
  log += "2018-07-21 18:12:41,1,3,0,0,0,0,0,0,0,2500,-1,0,0,16,0,0,0,0,0,139,51\n";
  // Too few fields for a record: it adds no point, so battery and altitude stay at two values.
  log += "short,line\n";
  model::LineList lines{log};
  HeightInput in;
  in.lines = &lines;
  in.fileName = "/logs/17.log";
  RecordingReporter reporter;
  const HeightProfile p = charts::BrHDiagramm(in, reporter);
  EXPECT_EQ(Values(p.battery), (std::vector<double>{100, 20}));
  EXPECT_EQ(Values(p.altitude), (std::vector<double>{12.5, 25}));
  EXPECT_EQ(p.bars[1].size(), 1u);
  EXPECT_EQ(p.bars[3].size(), 1u);
  EXPECT_EQ(p.batteryColour, charts::kBatteryNoGps);
  EXPECT_FALSE(p.warningLine);
  // The message names the file without its folder.
  EXPECT_TRUE(reporter.lines.contains("17.log ist leer"));
  EXPECT_EQ(p.title, QStringList{"Gipfelhöhe: 25.00m"});
}

TEST(HeightProfile, H501ModeThatIsNoIntegerKeepsItsLinePoints) {
  model::LineList lines{
      QByteArray("Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode\n"
                 "10:11:12;7;48.1;11.2;1.5;0;0;0;0;8.3;71;12;0;0;1\n"
                 "10:11:13;x;48.1;11.2;2.5;0;0;0;0;8.2;71;12;0;0;1\n")};
  HeightInput in;
  in.lines = &lines;
  RecordingReporter reporter;
  const HeightProfile p = charts::H501HDiagramm(in, reporter);
  // Altitudes are scaled by ten, 1.5 becoming 15, and the peak is taken from the scaled values;
  // the voltage stays as written.
  EXPECT_EQ(Values(p.altitude), (std::vector<double>{15, 25}));
  EXPECT_EQ(Values(p.battery), (std::vector<double>{8.3, 8.2}));
  // The mode comes from the second field: 7 gives the class 2 bar, while "x" gives no bar and one
  // message naming data point 2.
  EXPECT_EQ(p.bars[1].size(), 1u);
  ASSERT_EQ(reporter.lines.size(), 1);
  EXPECT_TRUE(reporter.lines[0].startsWith("'10067: Datenpunkt     2")) << reporter.lines[0].toStdString();
  EXPECT_DOUBLE_EQ(p.peak, 25);
}

TEST(HeightProfile, PointsKeepTheRowsTheTableGaveTheirLines) {
  const auto recs = telemetry_rows::GpsFlight(0, 3);
  model::LineList lines(telemetry_rows::Telemetry(recs));
  const std::vector<int> rows = {-1, 1, -1, 2}; // line 2 is not in the table
  HeightInput in;
  in.lines = &lines;
  in.rows = &rows;
  RecordingReporter reporter;
  EXPECT_EQ(charts::HDiagramm(in, reporter).altitude.row, (std::vector<int>{1, -1, 2}));
}

TEST(HeightProfile, WarningLevelAndRange) {
  EXPECT_NEAR(charts::WarningLevel(1), 19.8, 1e-9);
  EXPECT_NEAR(charts::WarningLevel(6), 19.8, 1e-9);
  EXPECT_NEAR(charts::WarningLevel(5), 13.2, 1e-9);
  EXPECT_NEAR(charts::WarningLevel(91), 6.6, 1e-9);
  EXPECT_NEAR(charts::WarningLevel(2), 9.9, 1e-9);
  // 10 and 20 end at 31, one past their sum. With 90 the same sum would give 111, so the end is
  // held at 100, one below the third argument.
  EXPECT_EQ(charts::AnalysisRangeEnd(10, 20, 101), 31);
  EXPECT_EQ(charts::AnalysisRangeEnd(90, 20, 101), 100);
  // 1000 less twice 5 is 990. For 12 the same sum would leave only 2, and the result is 5 instead.
  EXPECT_EQ(charts::NumPointsMaximum(1000, 5), 990);
  EXPECT_EQ(charts::NumPointsMaximum(12, 5), 5);
}
