/*
 * Writes small logs for the telemetry, H501 and Breeze families, has them summarised and checks
 * the resulting flight book lines. Summarise does the work: it stores the bytes in a temporary
 * folder, reads a FlightSummary from them, and appends its block, totals and result row to a Book.
 * The tests then ask the Book for a line by its German label. Each Book starts with fresh totals,
 * so flight numbers begin at 1 and no test depends on another.
 */
#include <gtest/gtest.h>

#include "model/vehicle_type.h"
#include "reports/print.h"
#include "reports/summary.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "support/zone_guard.h"

#include <QRegularExpression>

using namespace skalorin;
using namespace skalorin::reports;
using namespace telemetry_rows;

namespace {

// A summary turned into its block, as the flight book writes it.
struct Book {
  FlightSummary summary;
  QStringList blocks;
  BookTotals totals;
  ResultRow row;
  bool reported = false;
  RecordingReporter reporter;

  QString value(const QString &label) const {
    for (const QString &line : blocks)
      if (line.section(';', 0, 0) == label)
        return line.section(';', 1, 1);
    return QStringLiteral("<none>");
  }
  QStringList labels() const {
    QStringList out;
    for (const QString &line : blocks)
      out << line.section(';', 0, 0);
    return out;
  }
};

// The file name matters as well as the data, since an H501 log takes its date from it. The folder
// lives only as long as this call, so later checks must work from the Book and cannot go back to
// the file. The same settings go to the reading and to the writing step, as both take them.
Book Summarise(Family family, const QString &name, const QByteArray &data, model::LogSettings settings = {}) {
  LogFolder folder;
  folder.write(name, data);
  Book book;
  model::LogContext context;
  context.settings = settings;
  // The type stands for the family here: 90 for Breeze, 91 for H501, and 5 for the ground station
  // logs, whose records carry a vehicle type of their own.
  context.vehicleType = family == Family::Breeze ? 90 : family == Family::H501 ? 91 : 5;
  book.summary = ReadSummary(family, folder.path() + '/' + name, context, book.reporter);
  book.reported = AppendSummaryBlock(book.summary, settings, book.blocks, book.totals, book.row);
  return book;
}

Book Telem(const std::vector<Rec> &records, model::LogSettings settings = {}) {
  return Summarise(Family::GroundStation, "Telemetry_00001.csv", Telemetry(records), settings);
}

// `count` records on the ground (mode 16) from second `first` on.
std::vector<Rec> Ground(int first, int count) {
  std::vector<Rec> out;
  for (int i = 0; i < count; ++i)
    out.push_back({first + i, 16});
  return out;
}

// `count` in-flight records without a position.
std::vector<Rec> NoGps(int first, int count, int mode = 3) {
  std::vector<Rec> out;
  for (int i = 0; i < count; ++i)
    out.push_back({first + i, mode, 5.0 + i, 0, 0, 1.0});
  return out;
}

} // namespace

// How many records fly and have a position decides between no block, the short and the full one.
struct BlockCase {
  const char *name;
  std::vector<Rec> records;
  FlightSummary::Block block;
};

class TelemetryBlockTest : public testing::TestWithParam<BlockCase> {};

// A block of None must also make AppendSummaryBlock return false, which tells the caller that
// nothing was written.
TEST_P(TelemetryBlockTest, ChoosesTheBlock) {
  const Book b = Telem(GetParam().records);
  EXPECT_EQ(b.summary.block, GetParam().block);
  EXPECT_EQ(b.reported, GetParam().block != FlightSummary::Block::None);
}

// The cases sit on both sides of each limit. Header, 5 ground and 4 flight records make ten lines
// and give nothing; one more ground record gives the full block. With enough lines, 3 records in
// flight give nothing and 4 the short block. In the last case 1 + 3 records fly, but only 3 have a
// position, one too few for the full block.
INSTANTIATE_TEST_SUITE_P(
    Counts, TelemetryBlockTest,
    testing::Values(BlockCase{"TenLinesNothing", Ground(0, 5) + GpsFlight(10, 4), FlightSummary::Block::None},
                    BlockCase{"ElevenLinesFull", Ground(0, 6) + GpsFlight(10, 4), FlightSummary::Block::Full},
                    BlockCase{"ThreeInFlight", Ground(0, 8) + NoGps(10, 3), FlightSummary::Block::None},
                    BlockCase{"FourInFlightShort", Ground(0, 8) + NoGps(10, 4), FlightSummary::Block::Short},
                    BlockCase{"ThreeWithPositionShort", Ground(0, 8) + NoGps(10, 1) + GpsFlight(20, 3),
                              FlightSummary::Block::Short}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProtoWerte, FullBlockLinesAndTotals) {
  // 14:00:00 to 14:05:00 in flight, on the ground until 14:06:00, in flight 14:06:01 to 14:10:00.
  std::vector<Rec> records = GpsFlight(0, 301) + Ground(301, 60) + GpsFlight(361, 240);
  // The flight parts last 300 s (seconds 0 to 300) and 239 s (361 to 600), together 539 s or
  // 00:08:59, while "von" and "bis" span the full ten minutes.
  const Book b = Telem(records);
  ASSERT_TRUE(b.reported);
  EXPECT_EQ(b.labels(), (QStringList{"Flug Nummer", "Kopter Typ", "Datum", "von", "bis", "Dauer",
                                     "Startposition", "Modus", "Gipfelhöhe", "Entfernung", "Strecke",
                                     "Höchstgeschw.", "Durchschn. Geschw.", "Rest Batt"}));
  EXPECT_EQ(b.value("Flug Nummer"), "1");
  EXPECT_EQ(b.value("Kopter Typ"), "Yuneec Typhoon H");
  EXPECT_EQ(b.value("Datum"), "2019-05-12");
  EXPECT_EQ(b.value("von"), "14:00:00");
  EXPECT_EQ(b.value("bis"), "14:10:00");
  EXPECT_EQ(b.value("Dauer"), "00:08:59"); // the minute on the ground does not count
  EXPECT_EQ(b.value("Startposition"), "https://maps.google.com/maps?q=48.00000000,11.00000000&z=16&t=h&om=0");
  EXPECT_EQ(b.row.number, "1");
  EXPECT_EQ(b.row.text, "Flugnachweis: 2019-05-12 14:00:00 - 14:10:00");
  // The totals hold the number for the next flight, so it is 2 after the first block.
  EXPECT_EQ(b.totals.flightNumber, 2);
  // Total time is kept in days, so the factor 86400 turns it back into seconds.
  EXPECT_NEAR(b.totals.totalTime * 86400, 539, 1e-6);
  EXPECT_GT(b.totals.totalDistance, 0);
}

// Modes 3, 3, 4, 3 give three entries: a repeated mode adds nothing, but a return to an earlier
// one is listed again. The ground mode 16 does not appear.
TEST(ProtoWerte, ModeTextFollowsEveryChange) {
  const Book b = Telem(Ground(0, 8) + NoGps(10, 2, 3) + NoGps(12, 1, 4) + NoGps(13, 1, 3));
  EXPECT_EQ(b.value("Modus"),
            "Angle mode (Purple solid)->Angle mode (Purple flashing) - GPS off->Angle mode (Purple solid)");
}

TEST(ProtoWerte, ImperialUnits) {
  std::vector<Rec> records = Ground(0, 8) + NoGps(10, 4);
  // The last record alone sets both maxima, as the others stay at 8 m and 1 m/s or below. 100 m
  // are 328.08 ft and 10 m/s are 22.37 mph, each shown with one decimal.
  records.back().alt = 100;
  records.back().speed = 10;
  model::LogSettings mph;
  // The speed unit also switches the heights; there is no separate setting for feet in this test.
  mph.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  const Book b = Telem(records, mph);
  EXPECT_EQ(b.value("Gipfelhöhe"), "328.1ft");
  EXPECT_EQ(b.value("Höchstgeschw."), "22.4mph");
}

TEST(ProtoWerte, NoBatteryLineWithoutVoltage) {
  std::vector<Rec> records = Ground(0, 8) + NoGps(10, 4);
  // 0.5 V stands for a missing reading, so the line is dropped instead of showing an empty
  // battery. The last check shows that the same flight at the default 16 V does have it.
  for (Rec &r : records)
    r.volt = 0.5;
  const Book b = Telem(records);
  ASSERT_TRUE(b.reported);
  EXPECT_EQ(b.value("Rest Batt"), "<none>");
  EXPECT_EQ(Telem(Ground(0, 8) + NoGps(10, 4)).value("Rest Batt"), "16.0V = ~79%");
}

TEST(ProtoWerte, RecordsWithoutTimeTakeNoPartInTheTimes) {
  QByteArray data = Telemetry(Ground(0, 8) + GpsFlight(10, 5));
  // Only the time is spoilt, the other fields stay. The flight then starts with the record at
  // second 11 and lasts until 14, which gives the three seconds below.
  data.replace("20190512 14:00:10:000", "garbage"); // the first in-flight record
  const Book b = Summarise(Family::GroundStation, "Telemetry_1.csv", data);
  EXPECT_EQ(b.value("Datum"), "2019-05-12");
  EXPECT_EQ(b.value("von"), "14:00:11");
  EXPECT_EQ(b.value("Dauer"), "00:00:03");
}

// Both ends are included in the loop, so `seconds` is the time from first to last flight record. A
// flight of 10 s is dropped and one of 11 s kept, unless cleanHPlus is off.
TEST(ProtoWerte, HPlusTenSecondRule) {
  auto hplus = [](int seconds) {
    std::vector<Rec> records = Ground(0, 8);
    for (int i = 0; i <= seconds; ++i)
      records.push_back({10 + i, 5, 20, 0, 0, 1.0});
    for (Rec &r : records)
      r.vehicle = 5;
    // The header is copied before the column is renamed, so the shared one keeps "f_mode" for the
    // other tests.
    return Telemetry(records, QByteArray(kHeader).replace("f_mode", "fMode"));
  };
  EXPECT_FALSE(Summarise(Family::GroundStation, "Telemetry_1.csv", hplus(10)).reported);
  EXPECT_TRUE(Summarise(Family::GroundStation, "Telemetry_1.csv", hplus(11)).reported);
  model::LogSettings noClean;
  noClean.cleanHPlus = false;
  EXPECT_TRUE(Summarise(Family::GroundStation, "Telemetry_1.csv", hplus(10), noClean).reported);
}

TEST(ProtoWerte, SimulatorFlightsCountOnlyWithTheSetting) {
  for (const bool full : {true, false}) {
    std::vector<Rec> records = Ground(0, 8) + (full ? GpsFlight(10, 5) : NoGps(10, 5));
    // The simulator is recognised by values in the records, here current 3 together with imu 231,
    // and not by the file name or a setting.
    for (Rec &r : records) {
      r.current = 3;
      r.imu = 231;
    }
    model::LogSettings counted;
    counted.simulator = true;
    // Without the setting the flight still gets its block and the remark, but adds nothing to the
    // total time. The loop checks this for the full and the short block.
    const Book off = Telem(records), on = Telem(records, counted);
    EXPECT_EQ(off.value(""), "Simulatorflug") << full;
    EXPECT_EQ(off.totals.totalTime, 0) << full;
    EXPECT_GT(on.totals.totalTime, 0) << full;
  }
}

TEST(ProtoWerte, BadFilesAreReportedAndCounted) {
  // A header too short, and a first record without the vehicle-type column.
  const Book shortHeader = Summarise(Family::GroundStation, "Telemetry_1.csv",
                                     "a,b,c\n" + Telemetry(Ground(0, 12)).mid(kHeader.size() + 2));
  // A failed summary has no block, but leaves its message with the reporter.
  EXPECT_TRUE(shortHeader.summary.failed);
  EXPECT_FALSE(shortHeader.reported);
  EXPECT_TRUE(shortHeader.reporter.lines.last().startsWith("'5094: "));

  QByteArray data = Telemetry(Ground(0, 8) + NoGps(10, 4));
  const qsizetype first = data.indexOf('\n') + 1;
  // The cut line becomes record 1, directly after the header.
  data.insert(first, "20190512 14:00:00:000,1,2\r\n");
  // The inserted line is 27 bytes long, so `first + 30` lies inside the ground record after it.
  // The search from there finds that record's end, and the line that follows is removed. One line
  // in and one out keeps the line count unchanged, so the failure comes from the cut record and
  // not from the file's length.
  data.remove(data.indexOf('\n', first + 30) + 1,
              data.indexOf('\n', data.indexOf('\n', first + 30) + 1) - data.indexOf('\n', first + 30));
  const Book shortLine = Summarise(Family::GroundStation, "Telemetry_1.csv", data);
  EXPECT_TRUE(shortLine.summary.failed);
  EXPECT_FALSE(shortLine.reported);
  EXPECT_TRUE(shortLine.reporter.lines.contains(
      QRegularExpression("^'Datenpunkt     1: .* ungültige Daten Datensätze$")));
}

// A file that cannot be opened sets `unreadable`, with a single message that names the path.
TEST(ProtoWerte, UnreadableFile) {
  RecordingReporter reporter;
  model::LogContext context;
  const FlightSummary s = ProtoWerte("/nonexistent/Telemetry_1.csv", context, reporter);
  EXPECT_TRUE(s.unreadable);
  EXPECT_EQ(reporter.lines, QStringList{"/nonexistent/Telemetry_1.csv nicht vorhanden"});
}

namespace {

QByteArray H501(const std::vector<QByteArray> &records) {
  QByteArray out =
      "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;Video;Photo;"
      "Percent;Speed\n";
  for (const QByteArray &r : records)
    out += r + '\n';
  return out;
}

// Seven decimals keep the small latitude steps of the tests, and the longitude is fixed. The 20
// fields must stay in the order of the header in H501 above.
QByteArray H501Rec(const char *time, int link, double lat, double alt, int speed) {
  return QStringLiteral("%1;%2;%3;11.0;%4;0;0;0;0;8.3;70;12;0;0;1;0;0;0;99;%5")
      .arg(QLatin1String(time))
      .arg(link)
      .arg(lat, 0, 'f', 7)
      .arg(alt, 0, 'f', 1)
      .arg(speed)
      .toLatin1();
}

} // namespace

// The highest altitude written is 6.0 and the expected height 60.0 m. Speeds count in tenths of a
// metre per second: 80 is 8 m/s, or 28.8 km/h.
TEST(H501ProtoWerte, DateFromNameHeightsTimesTen) {
  std::vector<QByteArray> records;
  for (int i = 0; i < 6; ++i)
    records.push_back(
        H501Rec(QStringLiteral("10:11:%1").arg(12 + i).toLatin1(), 3, 48 + 0.0001 * i, 1.0 + i, 50));
  // The second group runs from 10:20:10 to 10:20:15. Counted from 10:11:12 that makes 00:09:03,
  // unlike the telemetry logs, where time on the ground is left out.
  for (int i = 0; i < 6; ++i) // a pause and then on again
    records.push_back(H501Rec(QStringLiteral("10:20:%1").arg(10 + i).toLatin1(), 2, 48.0005, 2.0, 80));
  const Book b = Summarise(Family::H501, "H501_2017-05-21_10-11-12.csv", H501(records));
  ASSERT_TRUE(b.reported);
  EXPECT_EQ(b.value("Datum"), "2017-05-21");
  EXPECT_EQ(b.value("Dauer"), "00:09:03"); // first to last record, pauses included
  EXPECT_EQ(b.value("Gipfelhöhe"), "60.0m");
  EXPECT_EQ(b.value("Höchstgeschw."), "28.8km/h");
  EXPECT_EQ(b.value(""), "Kein GPS!"); // the link flags of the last position have bit 0 clear
  EXPECT_EQ(b.value("Rest Batt"), "<none>");
  EXPECT_EQ(b.value("Modus"), "<none>");
  EXPECT_EQ(b.value("Kopter Typ"), "Kesmo's flight data recorder for Hubsan");
}

// Twelve records are enough lines for a flight, so it is the link value 0 that keeps the block
// away.
TEST(H501ProtoWerte, NoLinkNoFlight) {
  std::vector<QByteArray> records;
  for (int i = 0; i < 12; ++i)
    records.push_back(H501Rec("10:11:12", 0, 48, 1, 0));
  EXPECT_FALSE(Summarise(Family::H501, "H501_2017-05-21_10-11-12.csv", H501(records)).reported);
}

namespace {

// The app line decides how times are read and the serial line whether the log is accepted, so both
// are parameters. Altitudes are in hundredths of a metre: ten records climb from 500 to 1400,
// which the test below expects as 14.0 m. Seconds start at 10 to keep two digits, so up to 50
// records give valid times.
QByteArray Breeze(const char *app, const char *serial, int records, int takeOff = 1) {
  QByteArray out = QByteArray("YCBL,1.0\nHardware:Breeze 4K\n") + app + "\nFirmware:1\nCamera:1\n" + serial +
                   "\nFlight:0017\nRecords:1\n"
                   "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,"
                   "gpsDistanceY,speed,altitude,imuStatus,latitude,longitude,autoTakeOffSta\n";
  for (int i = 0; i < records; ++i)
    out += QStringLiteral("2018-07-21 18:12:%1,%2,3,0,0,0,0,0,0,0,%3,-1,%4,112802250,%5,0,0,0,0,0,139,252\n")
               .arg(10 + i)
               .arg(i)
               .arg(500 + 100 * i)
               .arg(480865970 + 1000 * i)
               .arg(takeOff)
               .toLatin1();
  return out;
}

} // namespace

TEST(BrProtoWerte, FullBlockWithoutSpeedOrBattery) {
  const Book b = Summarise(Family::Breeze, "17.log", Breeze("App:Breeze Cam iOS", "DroneSN:BR1A", 10));
  ASSERT_TRUE(b.reported);
  EXPECT_EQ(b.value("Kopter Typ"), "Yuneec Breeze:BR1A");
  EXPECT_EQ(b.value("Modus"), "No task selected");
  EXPECT_EQ(b.value("Gipfelhöhe"), "14.0m");
  EXPECT_EQ(b.value("von"), "18:12:10");
  EXPECT_EQ(b.value("Höchstgeschw."), "<none>");
  EXPECT_EQ(b.value("Rest Batt"), "<none>");
}

// The semicolon separates the columns of the block, so one inside the serial has to come out as a
// comma or the value would be cut at "BR1A".
TEST(BrProtoWerte, SemicolonInTheSerialLineKeepsTheColumns) {
  const Book b = Summarise(Family::Breeze, "17.log", Breeze("App:Breeze Cam iOS", "DroneSN:BR1A;x", 10));
  EXPECT_EQ(b.value("Kopter Typ"), "Yuneec Breeze:BR1A,x");
}

TEST(BrProtoWerte, AndroidTimesAreUtcPerFile) {
  // The guard must live through the call, because the UTC times are turned into local ones while
  // the log is read. In July Berlin is two hours ahead, so 18:12:10 becomes 20:12:10. The iOS log
  // above keeps its times as written.
  const ZoneGuard berlin("Europe/Berlin");
  const Book b = Summarise(Family::Breeze, "17.log", Breeze("App:Breeze Cam Android 6", "DroneSN:BR1A", 10));
  EXPECT_EQ(b.value("von"), "20:12:10");
}

TEST(BrProtoWerte, OtherLogsAreNotRead) {
  // No "DroneSN", or no "YC" magic: nothing, and no bad-record messages for the lines.
  for (QByteArray data : {Breeze("App:x", "Serial:BR1A", 10), Breeze("App:x", "DroneSN:BR1A", 10)}) {
    // The first log already lacks "DroneSN"; the second has it and loses the magic instead, so
    // each fails for one reason. `data` is a copy and may be changed.
    if (data.contains("DroneSN"))
      data[0] = 'X';
    // The added line would count as a bad record if the log were read, so the empty reporter shows
    // that reading stopped before the records.
    const Book b = Summarise(Family::Breeze, "yuneec_1.log", data + "short,line\n");
    EXPECT_FALSE(b.reported);
    EXPECT_TRUE(b.reporter.lines.isEmpty());
  }
}
