/*
 * Checks the quick charts: which three columns a profile picks, how one column of a log becomes
 * values with row numbers, and which columns the tree offers for a flight. The series cases pass
 * bytes straight to SchnellSeries through the Series helper, while the tree cases read sample
 * flights or a temporary folder. The same source numbers recur in all parts: 0 is telemetry, 1 the
 * RemoteGPS file, 2 the Remote file with the CH columns, and 90 and 91 are families with a single
 * log of their own.
 */
#include "charts/quick_charts.h"

#include "model/log_formats.h"
#include "model/yun_defs.h"
#include "support/fifo.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <gtest/gtest.h>

using namespace skalorin;
using charts::Profile;
using charts::QuickSeries;
using telemetry_rows::Rec;

namespace {

const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

// Charts one column of a log held in memory. The defaults describe telemetry of vehicle type 5
// with speeds left in m/s; each call builds a fresh context, so no setting carries over to the
// next.
QuickSeries Series(const QByteArray &file, const QString &column, int source, int vehicleType = 5,
                   int speedUnit = 0, int fModeColumn = 17) {
  model::LogContext ctx;
  ctx.vehicleType = vehicleType;
  ctx.fModeColumn = fModeColumn;
  ctx.settings.speedUnit = skalorin::model::SpeedUnit(speedUnit);
  return charts::SchnellSeries(model::LineList(file), column, source, ctx);
}

} // namespace

// CH columns come from source 2 while the rest of such a profile stays on source 0, so each column
// carries its own source. Types 5 and 10 differ in the spelling of names and in the second column
// of index 0, tas against voltage.
TEST(QuickProfiles, EveryProfileByFamily) {
  struct Case {
    int type, index;
    std::array<QString, 3> columns;
    std::array<int, 3> sources;
    bool resets;
  } cases[] = {
      {5, 0, {"fsk_rssi", "tas", "gps_accH"}, {0, 0, 0}, true},
      {5, 1, {"f_mode", "CH4", "voltage"}, {0, 2, 0}, false},
      {5, 2, {"error_flags1", "motor_status", "press_compass_status"}, {0, 0, 0}, false},
      {5, 3, {"gps_accH", "gps_used", "imu_status"}, {0, 0, 0}, false},
      {5, 4, {"CH0", "altitude", "voltage"}, {2, 0, 0}, false},
      {5, 5, {"CH2", "pitch", "tas"}, {2, 0, 0}, false},
      {5, 6, {"CH1", "roll", "tas"}, {2, 0, 0}, false},
      {5, 7, {"CH3", "yaw", "error_flags1"}, {2, 0, 0}, false},
      {5, 8, {"pitch", "roll", "yaw"}, {0, 0, 0}, false},
      {10, 0, {"fskRssi", "voltage", "gpsAccH"}, {0, 0, 0}, true},
      {10, 1, {"fMode", "CH4", "voltage"}, {0, 2, 0}, false},
      {10, 2, {"errorFlags1", "motorStatus", "pressCompassStatus"}, {0, 0, 0}, false},
      {10, 3, {"gpsAccH", "gpsUsed", "imuStatus"}, {0, 0, 0}, false},
      {10, 4, {"CH0", "altitude", "voltage"}, {2, 0, 0}, false},
      {10, 5, {"CH2", "pitch", "tas"}, {2, 0, 0}, false},
      {10, 6, {"CH1", "roll", "tas"}, {2, 0, 0}, false},
      {10, 7, {"CH3", "yaw", "errorFlags1"}, {2, 0, 0}, false},
      {10, 8, {"pitch", "roll", "yaw"}, {0, 0, 0}, false},
      {90, 4, {"pitch", "roll", "yaw"}, {90, 90, 90}, true},
      {91, 0, {"Heading", "Roll", "Pitch"}, {91, 91, 91}, true},
  };
  for (const Case &c : cases) {
    const Profile p = charts::ProfileFor(c.type, c.index);
    EXPECT_TRUE(p.setsColumns) << c.type << "/" << c.index;
    EXPECT_EQ(p.columns, c.columns) << c.type << "/" << c.index;
    EXPECT_EQ(p.sources, c.sources) << c.type << "/" << c.index;
    EXPECT_EQ(p.resetsColours, c.resets) << c.type << "/" << c.index;
  }
  // Type 5 has the indexes 0 to 8, so 9 is one past the end. A missing profile shows in
  // setsColumns alone, which has to be tested before the columns are used.
  EXPECT_FALSE(charts::ProfileFor(12, 1).setsColumns);
  EXPECT_FALSE(charts::ProfileFor(11, 1).setsColumns);
  EXPECT_FALSE(charts::ProfileFor(5, 9).setsColumns);
}

TEST(QuickProfiles, ErrorsTakeTheErrorFlagsTheHeaderHas) {
  // Without a header the profile names error_flags1, as the table above expects. A header with the
  // older name has to win over that default, or the chart would look for a column the log lacks.
  const QStringList old = model::SplitFields(QString::fromLatin1(telemetry_rows::kHeader)); // "error_flags"
  EXPECT_EQ(charts::ProfileFor(5, 2, old).columns[0], "error_flags");
  EXPECT_EQ(charts::ProfileFor(5, 7, old).columns[2], "error_flags");
  QStringList newer = old;
  // Field 20 is the one the older header calls error_flags, so after the swap only the newer name
  // is there to be found.
  newer.replace(20, "error_flags1");
  EXPECT_EQ(charts::ProfileFor(5, 2, newer).columns[0], "error_flags1");
}

TEST(QuickSeries, TelemetryColumns) {
  std::vector<Rec> recs = {{0, 3, 7999}, {1, 3, 8000}, {2, 3, 20}, {3, 3, 30}};
  QByteArray file = telemetry_rows::Telemetry(recs);
  file.replace("14:00:02:000,-60", "14:00:02:000,0"); // fsk_rssi 0 in the third record
  file += "20190512 14:00:09:000,-60,16\r\n";         // too few fields: left out, the rest counts
  file += telemetry_rows::Line({10, 3, 40}) + "\r\n";

  // Column names match regardless of case. 7999 is charted and 8000 is left out, so the limit lies
  // between them.
  const QuickSeries alt = Series(file, "ALTITUDE", 0);
  EXPECT_TRUE(alt.found);
  EXPECT_EQ(alt.values.y, (std::vector<double>{7999, 20, 30, 40}));
  // Row 2 held the 8000 and row 5 is the short line. A dropped record still uses up its number, so
  // each point keeps leading to its own line of the log.
  EXPECT_EQ(alt.values.row, (std::vector<int>{1, 3, 4, 6}));

  const QuickSeries rssi = Series(file, "fsk_rssi", 0);
  // Five full records less the one with fsk_rssi 0, which goes to linkLost as -1 under its row 3.
  // The record with altitude 8000 counts here, since that limit does not concern this column.
  EXPECT_EQ(rssi.values.size(), 4u);
  ASSERT_EQ(rssi.linkLost.size(), 1u);
  EXPECT_EQ(rssi.linkLost.y[0], -1);
  EXPECT_EQ(rssi.linkLost.row[0], 3);

  EXPECT_EQ(Series(file, "gps_used", 0).values.y[0], 1);
  // Speed unit 1 is km/h: 10 m/s times 3.6 is 36.
  EXPECT_NEAR(Series(telemetry_rows::Telemetry({{0, 3, 0, 0, 0, 10}}), "tas", 0, 5, 1).values.y[0], 36, 1e-9);
  EXPECT_FALSE(Series(file, "nothing", 0).found);
  EXPECT_FALSE(Series(file, "time", 0).found) << "the time column is never charted";
  EXPECT_TRUE(Series(file, "altitude", 7).values.empty()) << "unknown source";
}

TEST(QuickSeries, HeaderlessH920TakesTheFakeHeader) {
  QByteArray file;
  for (int i = 0; i < 3; ++i) {
    // The altitudes are 10, 11 and 12, and no line names the columns, so the name altitude can
    // only be found through the header supplied for vehicle type 1.
    Rec r{i, 3, 10.0 + i};
    r.vehicle = 1;
    file += telemetry_rows::Line(r) + "\r\n";
  }
  const QuickSeries s = Series(file, "altitude", 0, 1);
  EXPECT_TRUE(s.found);
  EXPECT_EQ(s.values.y, (std::vector<double>{11, 12})) << "the first record stands where the header would";
}

TEST(QuickSeries, OtherSources) {
  const QuickSeries ch = Series("time,CH0,CH1\n20190512 14:00:00:000,2048,100\n", "CH1", 2);
  EXPECT_EQ(ch.axisTitle, yun_defs::ChToStr(u"CH1", 2));
  EXPECT_EQ(ch.values.y, std::vector<double>{100});

  QByteArray breeze =
      "1\n2\n3\n4\n5\n6\n7\n8\ncreateTime,index,flightMode,dX,dY,r,dZ,gX,gY,speed,altitude,imu,"
      "latitude,longitude\n2018-07-21 18:12:40,0,3,0,0,0,0,0,0,0,1250,-1,480865970,112802250\n";
  const QuickSeries lat = Series(breeze, "latitude", 90);
  ASSERT_EQ(lat.values.size(), 1u);
  EXPECT_NEAR(lat.values.y[0], 48.086597, 1e-9);
  EXPECT_EQ(lat.values.row[0], 9);

  // H501 logs are split at semicolons, and their altitude is multiplied by 10: 1.5 is charted as
  // 15.
  const QuickSeries alt = Series("Time;Link;Lat;Lon;Alt\n10:11:12;3;48.1;11.2;1.5\n", "alt", 91);
  EXPECT_EQ(alt.values.y, std::vector<double>{15});
}

TEST(ColumnTree, DemoFlightsOfEachFamily) {
  const charts::ColumnTree ground = charts::LoadTree(kSamples + "FlightLog", "Telemetry/", "00001");
  // The size is asserted first because the indexing below would run past the end of a shorter
  // list. In each node the time column is skipped, so the list starts with the second field of the
  // header.
  ASSERT_EQ(ground.nodes.size(), 3u);
  EXPECT_EQ(ground.nodes[0].title, "Telemetry");
  EXPECT_EQ(ground.nodes[0].columns.first(), "fsk_rssi");
  EXPECT_EQ(ground.nodes[0].columns.last(), "gps_accH");
  EXPECT_EQ(ground.nodes[1].title, "RemoteGPS");
  EXPECT_EQ(ground.nodes[1].columns.first(), "longitude");
  EXPECT_EQ(ground.nodes[2].title, "Remote");
  EXPECT_EQ(ground.nodes[2].columns.first(), "CH0");
  EXPECT_EQ(ground.editSource, -1);

  const charts::ColumnTree breeze = charts::LoadTree(kSamples + "Breeze", "", "17");
  ASSERT_EQ(breeze.nodes.size(), 1u);
  EXPECT_EQ(breeze.nodes[0].title, "FlightLog");
  EXPECT_EQ(breeze.nodes[0].columns.first(), "index");
  EXPECT_EQ(breeze.editSource, 90);

  const charts::ColumnTree h501 = charts::LoadTree(kSamples + "H501", "", "2017-05-01_10-11-12");
  ASSERT_EQ(h501.nodes.size(), 1u);
  EXPECT_EQ(h501.nodes[0].title, "H501_");
  EXPECT_EQ(h501.nodes[0].columns.first(), "Link");
  EXPECT_EQ(h501.editSource, 91);
}

// FIFOs named like the flight's side files are no side files: the tree lists the telemetry alone,
// without waiting on them.
TEST(ColumnTree, FifosNamedLikeSideFilesAreLeftOut) {
  LogFolder folder;
  folder.write("Telemetry/Telemetry_00001.csv", "time,a,b,c,d,e,gps_accH\n1,2,3,4,5,6,7\n1,2,3,4,5,6,7\n");
  // Opening a FIFO for reading normally blocks until a writer opens it, so a loader that went by
  // the names alone would hang here instead of failing.
  const QStringList fifos{folder.path() + "/RemoteGPS/RemoteGPS_00001.csv",
                          folder.path() + "/Remote/Remote_00001.csv"};
  for (const QString &fifo : fifos)
    MakeFifo(fifo);
  const FifoWatch watch(fifos);
  const charts::ColumnTree tree = charts::LoadTree(folder.path(), "Telemetry/", "00001");
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].title, "Telemetry");
}

TEST(ColumnTree, ShortFiles) {
  LogFolder folder;
  folder.write("7.log", "1\n2\n3\n4\n5\n6\n7\nheader,a,b,c,d,e,f\n"); // 8 lines: no header line yet
  folder.write("H501_2017-01-01_00-00-00.csv", "Time;Link;Lat;Lon;Alt;Volt\n10:11:12;3;48;11;1;8\n");
  // The node exists even without a header line; only its column list is empty.
  EXPECT_TRUE(charts::LoadTree(folder.path(), "", "7").nodes[0].columns.isEmpty());
  EXPECT_EQ(charts::LoadTree(folder.path(), "", "2017-01-01_00-00-00").nodes[0].columns.size(), 5);
  // The first field is dropped, the field starting with gps_accH ends the list under its bare
  // name, and whatever follows it, here e, is ignored.
  EXPECT_EQ(charts::AddHeaderNodes({"t", "a", "b", "c", "d", "gps_accH_xy", "e"}),
            (QStringList{"a", "b", "c", "d", "gps_accH"}));
  EXPECT_TRUE(charts::AddHeaderNodes({"t", "a", "b", "c", "d"}).isEmpty());
}

// For 90 and 91 the family's own number replaces whatever source was set. Type 5 keeps 0, 1 and 2
// and falls back to 0 for a source of another family.
TEST(QuickSources, EachFamilyReadsItsOwnFiles) {
  struct Case {
    int vehicleType, source, expected;
  } cases[] = {
      {5, 0, 0}, {5, 1, 1},   {5, 2, 2},   {5, 90, 0},   {5, 91, 0},  {10, 91, 0},
      {1, 7, 0}, {90, 0, 90}, {90, 2, 90}, {90, 91, 90}, {91, 0, 91}, {91, 90, 91},
  };
  for (const Case &c : cases)
    EXPECT_EQ(charts::EditSourceForFamily(c.vehicleType, c.source), c.expected)
        << c.vehicleType << " " << c.source;
}
