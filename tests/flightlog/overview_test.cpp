/*
 * Writes small made-up flight logs into a folder, builds the overview from them and compares
 * cells, row forms, warning bits and totals with values worked out by hand. Each log goes through
 * Folder::open, which probes the folder and then calls BuildOverview, so files must be written
 * before that call. Telemetry logs come from the shared helpers GpsFlight and Telemetry; H501 and
 * Breeze logs are put together here line by line. A RecordingReporter catches the messages and
 * panel texts given out on the way. The last test skips the files and feeds hand-filled rows
 * straight to OverviewDump.
 */
#include <gtest/gtest.h>

#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "model/format.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace skalorin;
using namespace skalorin::flightlog;
using namespace telemetry_rows;

// Readable cell texts in failure messages.
void PrintTo(const QString &text, std::ostream *os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

class Folder : public LogFolder {
public:
  // Probes the folder anew at each call, so a file written or replaced since the last call is
  // seen. The 5 fits settings without thunderbird; the reference test passes 14 for those with it.
  Overview open(Reporter &reporter, const model::LogSettings &settings = {}) {
    return BuildOverview(path(), CheckNumTurns(path(), 5, reporter), settings, reporter);
  }
};

using Cells = std::vector<QString>;

// Copies into a vector so that both sides of EXPECT_EQ have one type: a wrong number of cells
// fails too, and a failure prints each text through PrintTo.
Cells ToCells(const OverviewCells &c) {
  return Cells(c.begin(), c.end());
}

} // namespace

// One log and the single row it must give. The cells stand in column order: key, date, start, end,
// duration, greatest height, greatest distance, route, top speed and two battery cells.
struct RowCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char *name;
  std::vector<Rec> records;
  // Number of a model::SpeedUnit, cast in the test body: 0 expects metres and km/h, 2 feet and
  // mph.
  int speedUnit;
  Cells cells;
  quint32 warnBits;
  RowForm form;
};

class TelemetryRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(TelemetryRowTest, GivesTheRow) {
  const RowCase &c = GetParam();
  Folder folder;
  folder.write("Telemetry/Telemetry_00001.csv", Telemetry(c.records));
  RecordingReporter reporter;
  model::LogSettings settings;
  settings.speedUnit = skalorin::model::SpeedUnit(c.speedUnit);
  const Overview overview = folder.open(reporter, settings);
  // Stops the test here when the row is missing, as rows[0] below would read past the end.
  ASSERT_EQ(overview.rows.size(), 1u);
  EXPECT_EQ(ToCells(overview.rows[0].cells), c.cells);
  EXPECT_EQ(overview.rows[0].warnBits, c.warnBits);
  EXPECT_EQ(overview.rows[0].form, c.form);
}

// The expected distances count steps of 0.0001 degree of latitude, 11.1 m each: six records in a
// line make five steps, 55.6 m. In two_segments the second segment begins at the start point
// again, so the route is 44.4 m out, 44.4 m back and 44.4 m out, 133.3 m, while the greatest
// distance stays 44.4 m. In warnings_and_emergency, 0x123 is 0x100 for the emergency plus 32, 2
// and 1 from the flying records; the 64 of the ground record is absent. The simulator text takes
// the place of the distance and leaves the route standing.
INSTANTIATE_TEST_SUITE_P(
    Forms, TelemetryRowTest,
    testing::Values(
        // Six flying GPS records between ground records: form C.
        RowCase{"form_C",
                std::vector<Rec>{{0, 16, 0, 48.0, 11.0}} + GpsFlight(1, 6) +
                    std::vector<Rec>{{7, 16, 0, 48.0005, 11.0}},
                0,
                {"00001", "2019-05-12", "14:00:01", "14:00:06", "00:05", "15.0m", "55.6m", "55.6m",
                 "25.2km/h", "16.0V", "15.5V"},
                0,
                RowForm::C},
        // Many flying records, but only three with coordinates: form B, without distance and route.
        RowCase{"form_B",
                GpsFlight(0, 3) + std::vector<Rec>{{3, 3, 30, 0, 0, 1, 15.2},
                                                   {4, 3, 31, 0, 0, 1, 15.1},
                                                   {5, 3, 29, 0, 0, 1, 15.0},
                                                   {6, 3, 28, 0, 0, 1, 14.9}},
                0,
                {"00001", "2019-05-12", "14:00:00", "14:00:06", "00:06", "31.0m", "", "", "14.4km/h", "16.0V",
                 "14.9V"},
                0,
                RowForm::B},
        // Too few flying records: form A from the first record to the file's last one, not counted.
        RowCase{"form_A",
                std::vector<Rec>{{0, 16, 0, 0, 0, 0, 16.4}, {5, 8}} + GpsFlight(6, 2) +
                    std::vector<Rec>{{20, 16, 0, 0, 0, 0, 15.9}},
                0,
                {"00001", "2019-05-12", "14:00:00", "14:00:20", "00:20", "", "", "", "", "16.4V", ""},
                0,
                RowForm::A},
        // Two flying segments with a ground phase of 100 s between them: 4 s + 4 s of flight.
        RowCase{"two_segments",
                GpsFlight(0, 5) + std::vector<Rec>{{10, 16}, {50, 16}} + GpsFlight(105, 5),
                0,
                {"00001", "2019-05-12", "14:00:00", "14:01:49", "00:08", "14.0m", "44.4m", "133.3m",
                 "21.6km/h", "16.0V", "15.6V"},
                0,
                RowForm::C},
        // A record at 8000 m is left out entirely: no time, no voltage, no position.
        RowCase{"record_at_8000_m",
                GpsFlight(0, 5) + std::vector<Rec>{{30, 3, 8000, 48.1, 11.1, 50, 25.0, 3}},
                0,
                {"00001", "2019-05-12", "14:00:00", "14:00:04", "00:04", "14.0m", "44.4m", "44.4m",
                 "21.6km/h", "16.0V", "15.6V"},
                0,
                RowForm::C},
        // Warning bits 0 and 1 mark the lowest voltage; mode 12 is the emergency; bits of ground
        // records do not count.
        RowCase{"warnings_and_emergency",
                std::vector<Rec>{{0, 16, 0, 0, 0, 0, 16, 64}} + GpsFlight(1, 4) +
                    std::vector<Rec>{{5, 3, 12, 48.0004, 11, 2, 14.8, 1},
                                     {6, 12, 11, 48.0005, 11, 1, 14.5, 3 + 32}},
                0,
                {"00001", "2019-05-12", "14:00:01", "14:00:06", "00:05", "13.0m", "55.6m", "55.6m",
                 "18.0km/h", "16.0V", "14.5V !!"},
                0x123,
                RowForm::C},
        // Current above 0 with the IMU status 231 is a simulator flight.
        RowCase{"simulator",
                std::vector<Rec>{{0, 3, 5, 48.0, 11.0, 1, 16, 0, "true", 1.5, 231}} + GpsFlight(1, 4),
                0,
                {"00001", "2019-05-12", "14:00:00", "14:00:04", "00:04", "13.0m", "Simulatorflug", "33.3m",
                 "18.0km/h", "16.0V", "15.7V"},
                0,
                RowForm::C},
        // "mph" gives feet and miles per hour.
        RowCase{"mph",
                GpsFlight(0, 6),
                2,
                {"00001", "2019-05-12", "14:00:00", "14:00:05", "00:05", "49.2ft", "182.3ft", "182.3ft",
                 "15.7mph", "16.0V", "15.5V"},
                0,
                RowForm::C}),
    [](const testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

TEST(Overview, TotalsFileCountAndDump) {
  Folder folder;
  // Flight 1 lasts 1:00:05, flight 2 five seconds; flight 3 is a form A row and adds nothing.
  std::vector<Rec> longFlight = GpsFlight(0, 3);
  // Also a flying record, so the gap of 3603 s before it counts as flight in full, unlike the
  // ground phase in two_segments. Its position adds a third step, which makes the route 33.3 m.
  longFlight.push_back({3605, 3, 12, 48.0003, 11.0, 4, 15.0});
  folder.write("Telemetry/Telemetry_00001.csv", Telemetry(longFlight));
  folder.write("Telemetry/Telemetry_00002.csv", Telemetry(GpsFlight(0, 6)));
  folder.write("Telemetry/Telemetry_00003.csv", Telemetry({{0, 16}, {1, 3}, {2, 16}}));
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  ASSERT_EQ(overview.rows.size(), 3u);
  // A row writes a single-digit hour without a leading zero, while the totals below pad it to two
  // digits.
  EXPECT_EQ(overview.rows[0].cells[4], "1:00:05");
  EXPECT_EQ(overview.realFlights, 2);
  // The average speed below is the summed route over the summed duration, not a mean of the rows:
  // 88.9 m in 3610 s is 0.089 km/h, shown as 0.09.
  ASSERT_TRUE(overview.hasTotals);
  // Route 33.3 m + 55.6 m in 1:00:10.
  EXPECT_EQ(ToCells(overview.totals),
            (Cells{"Summen", " Flüge: 2", "", "", "01:00:10", "", "", "0.09km", "Ø 0.09km/h", "", ""}));
  // Counts files, so the form A row is included here though it is missing from the two flights of
  // the totals. The same text goes to the reporter's panel 0.
  EXPECT_EQ(overview.header[0], "Dateien: 3");
  EXPECT_EQ(reporter.panel(0), "Dateien: 3");

  const QStringList dump = OverviewDump(overview);
  // An opening brace, then the header, three rows and the totals, then a closing brace.
  ASSERT_EQ(dump.size(), 1 + 5 + 1);
  EXPECT_EQ(dump.first(), "{");
  EXPECT_EQ(dump.last(), "}");
  // Cells are set to the right in 14 places and joined without a separator, so column n starts at
  // 14 * n and the first 28 characters are two cells.
  EXPECT_EQ(dump[1].left(28), "    Dateien: 3         Datum");
  EXPECT_EQ(dump[1].mid(14 * 8, 14), " Höchstgeschw.");
  EXPECT_EQ(dump[5].left(28), "        Summen      Flüge: 2");
  for (qsizetype i = 1; i < dump.size() - 1; ++i)
    EXPECT_EQ(dump[i].size(), 14 * 11) << i;
}

TEST(Overview, TotalsOfADayOrMore) {
  Folder folder;
  for (int f = 1; f <= 3; ++f) {
    std::vector<Rec> r = GpsFlight(0, 3);
    // Nine hours after 14:00:00 is 23:00:00, still the same day. Three such flights give 27 hours,
    // which the totals write as one day and three hours.
    r.push_back({9 * 3600, 3, 12, 48.0003, 11.0, 4, 15.0});
    folder.write(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f), Telemetry(r));
  }
  RecordingReporter reporter;
  EXPECT_EQ(folder.open(reporter).totals[4], "1d 03:00:00");
}

TEST(Overview, RecordsWithoutAReadableTimeAreLeftOutOfTheTimes) {
  // The first and the last flying record have a broken time stamp; the flight runs from 14:00:01
  // to 14:00:04 (the GPS values still count them).
  QByteArray log = Telemetry(GpsFlight(0, 6));
  // The second zero of the year becomes a letter O. QByteArray::replace changes nothing when it
  // finds no match, so both patterns must equal the written stamps to the last digit; otherwise
  // the row would run from 14:00:00 to 14:00:05.
  log.replace("20190512 14:00:00:000", "2019O512 14:00:00:000");
  log.replace("20190512 14:00:05:000", "20190512 14:0");
  Folder folder;
  folder.write("Telemetry/Telemetry_00001.csv", log);
  // A form A row starts at the first record whose time can be read.
  QByteArray hop = Telemetry({{0, 16}, {1, 16}, {7, 16}});
  // Spoils the first of three ground records, so the row runs from second 1 to second 7, six
  // seconds.
  hop.replace("20190512 14:00:00:000", "x");
  folder.write("Telemetry/Telemetry_00002.csv", hop);
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  ASSERT_EQ(overview.rows.size(), 2u);
  EXPECT_EQ(ToCells(overview.rows[0].cells),
            (Cells{"00001", "2019-05-12", "14:00:01", "14:00:04", "00:03", "15.0m", "55.6m", "55.6m",
                   "25.2km/h", "16.0V", "15.5V"}));
  EXPECT_EQ(ToCells(overview.rows[1].cells),
            (Cells{"00002", "2019-05-12", "14:00:01", "14:00:07", "00:06", "", "", "", "", "16.0V", ""}));
  // The three seconds of the first row alone: the six of the form A row are not added.
  EXPECT_EQ(overview.totals[4], "00:00:03");

  // With no readable time at all the time cells stay empty.
  QByteArray timeless = Telemetry(GpsFlight(0, 6));
  // Puts dashes into the date of every record, a form that telemetry stamps are not read in. The
  // date cell goes empty with the times, the duration shows 00:00, and height, distance and
  // voltage stay as they were.
  timeless.replace("20190512 ", "2019-05-12 ");
  folder.write("Telemetry/Telemetry_00001.csv", timeless);
  EXPECT_EQ(ToCells(folder.open(reporter).rows[0].cells),
            (Cells{"00001", "", "", "", "00:00", "15.0m", "55.6m", "55.6m", "25.2km/h", "16.0V", "15.5V"}));
}

TEST(Overview, EachFileIsReadInItsOwnContext) {
  Folder folder;
  // An H Plus file (fMode): mode 3 does not count as flying there ...
  QByteArray hplus = kHeader;
  // This column name is what marks the file as H Plus. The change is made to a copy, so kHeader
  // keeps f_mode for the second file.
  hplus.replace("f_mode", "fMode");
  folder.write("Telemetry/Telemetry_00001.csv", Telemetry(GpsFlight(0, 6), hplus));
  // ... but in the Typhoon H file after it, it does.
  folder.write("Telemetry/Telemetry_00002.csv", Telemetry(GpsFlight(0, 6)));
  // The H Plus file has the lower number and so comes first: a file kind carried over from it
  // would turn the second row into form A as well.
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  EXPECT_EQ(overview.rows[0].form, RowForm::A);
  EXPECT_EQ(overview.rows[1].form, RowForm::C);
  EXPECT_EQ(overview.realFlights, 1);
}

TEST(Overview, BadFilesKeepTheirRowEmptyAndTheOthersShow) {
  Folder folder;
  folder.write("Telemetry/Telemetry_00001.csv", "time,voltage\r\n1,2\r\n3,4\r\n"); // too few header fields
  QByteArray noMode = kHeader;
  noMode.replace("f_mode", "mode");
  folder.write("Telemetry/Telemetry_00002.csv", Telemetry(GpsFlight(0, 6), noMode)); // no flight-mode column
  // The length is given because the bytes contain a zero, at which a plain C string would end:
  // three odd bytes and the seven letters make 10.
  folder.write("Telemetry/Telemetry_00003.csv", QByteArray("\xff\xfe\x00garbage", 10));
  folder.write("Telemetry/Telemetry_00004.csv", Telemetry(GpsFlight(0, 6)));
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  ASSERT_EQ(overview.rows.size(), 4u);
  // The first cell is compared with itself, so the loop checks that the other ten are empty while
  // the row itself remains.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(overview.rows[i].form, RowForm::Empty) << i;
    EXPECT_EQ(ToCells(overview.rows[i].cells),
              (Cells{overview.rows[i].cells[0], "", "", "", "", "", "", "", "", "", ""}))
        << i;
  }
  EXPECT_EQ(overview.rows[3].form, RowForm::C);
  EXPECT_TRUE(reporter.lines.contains("'8505: ungültige Daten Datensätze"));
  EXPECT_EQ(overview.totals[1], " Flüge: 1");
}

namespace {

// An H501 record: time of day, link flags, position, height in tens of metres, voltage, speed in 0.1 m/s.
QByteArray H501Line(const char *time, double lat, double lon, double alt, double volt, int speed) {
  // QString::arg fills the lowest marker left, in all its places, so the calls must follow the
  // order of the numbers. The height goes into both %4 fields, Alt and AltBaro.
  return QStringLiteral("%1;3;%2;%3;%4;%4;0;0;0;%5;80;10;0;0;1;0;0;0;95;%6\r\n")
      .arg(QLatin1String(time))
      .arg(lat, 0, 'f', 7)
      .arg(lon, 0, 'f', 7)
      .arg(alt, 0, 'f', 1)
      .arg(volt, 0, 'f', 2)
      .arg(speed)
      .toLatin1();
}

// Twenty names, in the order of the fields that H501Line writes; a change to one needs the same
// change to the other.
const QByteArray kH501Header =
    "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;"
    "Video;Photo;Percent;Speed\r\n";

// A Breeze record: time, take-off state, height in cm, position in 1e-7 degree, error flags, battery 0..255.
QByteArray BreezeLine(const char *time, int state, int cm, int lat, int lon, int flags, int battery) {
  // Writes 22 fields in the order of the column names in kBreezeHeader. The date is fixed, and the
  // speed field holds 150 in every record.
  return QStringLiteral("2018-07-21 %1,0,6,0,0,0,0,0,0,150,%2,-1,%3,%4,%5,0,0,0,15,%6,140,%7\r\n")
      .arg(QLatin1String(time))
      .arg(cm)
      .arg(lat)
      .arg(lon)
      .arg(state)
      .arg(flags)
      .arg(battery)
      .toLatin1();
}

// Eight lines about the device and the flight come before the line of column names.
const QByteArray kBreezeHeader =
    "YCBL,1.0\r\nHardware:Breeze\r\nApp:Breeze Cam iOS\r\nFirmware:1\r\nCamera:1\r\n"
    "DroneSN:BR1\r\nFlight:1\r\nRecords:5\r\n"
    "createTime,index,flightMode,a,b,c,d,e,f,speed,altitude,imu,latitude,longitude,"
    "autoTakeOffState,roll,pitch,yaw,motor,errorFlags,gps,battery\r\n";

} // namespace

TEST(Overview, H501HeightsAreTensOfMetresAndTheDateComesFromTheKey) {
  Folder folder;
  QByteArray log = kH501Header;
  // The last of the five records gives most of the expected cells: height 5.0 is 50.0 m, four
  // latitude steps are 44.4 m, and speed 44 is 4.4 m/s or 15.8 km/h. The temporary byte array
  // behind constData() lives until the whole statement is done, long enough for H501Line to use
  // it.
  for (int i = 0; i < 5; ++i)
    log += H501Line(QStringLiteral("10:11:1%1").arg(2 + i).toLatin1().constData(), 48.0 + 0.0001 * i, 11.0,
                    1.0 + i, 8.3 - 0.1 * i, 40 + i);
  // Had it been read, the flight would end at 10:11:20 and the distance would leap by kilometres;
  // the row below ends at 10:11:16.
  log += "10:11:20;3;48.1;11.1;1;1;0;0;0;8.0;80;10;0;0\r\n"; // 14 fields: skipped
  folder.write("H501_2017-05-01_10-11-12.csv", log);
  // A single record is too little for a flight, so start and end are the same and the duration is
  // zero.
  folder.write("H501_2017-06-02_08-00-00.csv", kH501Header + H501Line("08:00:00", 48, 11, 0.5, 8.2, 0));
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  ASSERT_EQ(overview.rows.size(), 2u);
  EXPECT_EQ(ToCells(overview.rows[0].cells),
            (Cells{"2017-05-01_10-11-12", "2017-05-01", "10:11:12", "10:11:16", "00:04", "50.0m", "44.4m",
                   "44.4m", "15.8km/h", "8.3V", "7.9V"}));
  // Form A: a date from the key, not the day zero of a time of day.
  EXPECT_EQ(ToCells(overview.rows[1].cells), (Cells{"2017-06-02_08-00-00", "2017-06-02", "08:00:00",
                                                    "08:00:00", "00:00", "", "", "", "", "8.2V", ""}));
  EXPECT_TRUE(reporter.lines.contains("'8370: ungültige Daten Datensätze"));
}

TEST(Overview, BreezeShowsPercentAndMarksTheMotorFailsafe) {
  Folder folder;
  QByteArray log = kBreezeHeader;
  // On the ground with a full battery of 255. The row starts one second later at 230, and 230 /
  // 255 gives the 90% of the battery cell.
  log += BreezeLine("18:12:40", 0, 0, 480000000, 110000000, 0, 255);
  // Heights run from 500 to 900 cm, hence 9.0 m. Each step of 1000 is 0.0001 degree, so four of
  // them make 44.4 m. The battery falls to 190, and 190 / 255 rounds to 75%.
  for (int i = 0; i < 5; ++i)
    log += BreezeLine(QStringLiteral("18:12:4%1").arg(1 + i).toLatin1().constData(), 2, 500 + 100 * i,
                      480000000 + 1000 * i, 110000000, i == 3 ? 4 + 1 : 0, 230 - 10 * i);
  // Back on the ground: neither its time nor its battery, which would be 71%, reaches the cells.
  log += BreezeLine("18:13:00", 0, 0, 480004000, 110000000, 2, 180);
  folder.write("17.log", log);
  RecordingReporter reporter;
  const Overview overview = folder.open(reporter);
  ASSERT_EQ(overview.rows.size(), 1u);
  EXPECT_EQ(ToCells(overview.rows[0].cells), (Cells{"17", "2018-07-21", "18:12:41", "18:12:45", "00:04",
                                                    "9.0m", "44.4m", "44.4m", "", "90%", "75% !!"}));
  EXPECT_EQ(overview.rows[0].warnBits, 0x100u | 4 | 2 | 1);
}

TEST(Overview, ShortTyphoonHPlusFlightWithCleaningIsNoRealFlight) {
  QByteArray hplus = kHeader;
  hplus.replace("f_mode", "fMode");
  std::vector<Rec> hop, flight;
  for (int i = 0; i < 6; ++i)
    hop.push_back({i, 6, 10.0 + i, 48.0 + 0.0001 * i, 11.0, 3, 16.0});
  // The same flight as the hop but 30 records long instead of 6, so length alone decides between
  // the two. Mode 6 is used because mode 3 is not flying in an H Plus file.
  for (int i = 0; i < 30; ++i)
    flight.push_back({i, 6, 10.0 + i, 48.0 + 0.0001 * i, 11.0, 3, 16.0});
  Folder folder;
  folder.write("Telemetry/Telemetry_00001.csv", Telemetry(hop, hplus));
  folder.write("Telemetry/Telemetry_00002.csv", Telemetry(flight, hplus));
  RecordingReporter reporter;
  const Overview cleaned = folder.open(reporter);
  EXPECT_EQ(cleaned.rows[0].form, RowForm::A);
  EXPECT_EQ(cleaned.rows[1].form, RowForm::C);
  EXPECT_EQ(cleaned.realFlights, 1);
  model::LogSettings raw;
  raw.cleanHPlus = false;
  // The same files read again without cleaning: the hop of six records now is a full row.
  EXPECT_EQ(folder.open(reporter, raw).rows[0].form, RowForm::C);
}

// Each cell of the dump is the cell as "%14.13s" formats it: cut, padded, in any script.
TEST(Overview, DumpCellsAsFormatted) {
  // These stand on both sides of the cut at 13: nothing, one character, exactly 13, and longer. In
  // UTF-16 units the third emoji takes places 13 and 14, so the cut falls inside its pair; the
  // last text starts with half a pair.
  const QString cells[] = {
      QString(),
      QStringLiteral("x"),
      QStringLiteral("1234567890123"),
      QStringLiteral("12345678901234567"),
      QStringLiteral("Höchstgeschw."),
      QStringLiteral("Gipfelhöhe überall"),
      QString::fromUtf8("\xF0\x9F\x98\x80 flight \xF0\x9F\x98\x80\xF0\x9F\x98\x80 and more"),
      QString(QChar(0xD83D)) + QStringLiteral("lone surrogate")};
  // Filled by hand with rows alone, so the dump has a header line but no totals line.
  Overview overview;
  for (const QString &cell : cells) {
    OverviewRow row;
    row.cells.fill(cell);
    overview.rows.push_back(row);
  }
  const QStringList dump = OverviewDump(overview);
  // Two braces and the header make the 3, and row i stands at i + 2. Every column of a row holds
  // the same text, so one formatted cell repeated is the whole line.
  ASSERT_EQ(dump.size(), qsizetype(std::size(cells)) + 3);
  for (std::size_t i = 0; i < std::size(cells); ++i)
    EXPECT_EQ(dump[qsizetype(i) + 2], model::Format(u"%14.13s", {cells[i]}).repeated(kOverviewColumns)) << i;
}
