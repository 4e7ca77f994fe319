/*
 * Runs the telemetry reader on small streams with known values and checks what it gives back: CSV
 * rows, table rows, chart points, log lines and the CSV, KML, GPX or KMZ files it writes. Frame
 * helpers build the messages, tlog() puts stamps before them and run() passes the bytes on without
 * touching the disk. Tests that need an output file go through ShowSensorPlus with a path in a
 * temporary directory, because outputs land beside the input. A RecordingReporter keeps the log
 * and panel texts for the comparisons.
 */
#include "details/details_load.h"
#include "export/xml_check.h"
#include "mavlink/frame_table.h"
#include "mavlink/frames.h"
#include "mavlink/sensor_plus.h"
#include "model/mav_defs.h"
#include "model/reporter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace skalorin::mavlink {
namespace {

using namespace testing;

// The fields of one CSV line, quotes as RFC 4180 writes them.
QStringList splitCsv(const QString &line) {
  // Commas split fields only outside quotes, and a doubled quote inside quotes stands for one. So
  // 1,"a, ""b""",2 gives three fields, the middle one being a, "b" with its comma.
  QStringList out;
  QString cur;
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cur += '"';
        // Steps over the second quote of the pair; without this it would be seen next and end the
        // quoted field too early.
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last field has no comma after it, so it is added here. A line with n separating commas
  // gives n + 1 fields, and an empty line gives one empty field.
  out << cur;
  return out;
}

SensorPlusOptions tableOptions() {
  // Rows are kept in memory and no file is written, since writeCsv and track stay as they are by
  // default. Tests that want a file set those themselves.
  SensorPlusOptions o;
  o.grid = true;
  o.keepCsvRows = true;
  o.fileDate = 45413; // 2024-05-01
  return o;
}

SensorPlusResult run(const QByteArray &bytes, const SensorPlusOptions &o, RecordingReporter *rec = nullptr) {
  // Takes the log lines when the caller doesn't ask for them. The path names no real file; its
  // last part is what the title line shows.
  RecordingReporter local;
  return ShowSensorPlusBytes(FileBytes::fromBytes(bytes), QStringLiteral("/nowhere/flight.tlog"), o,
                             rec ? *rec : local);
}

// A .tlog of the given frames, a stamp before each.
QByteArray tlog(std::initializer_list<QByteArray> frames) {
  // The stamps start at kStamp0 and rise by 100 ms a frame. They are separate from the boot times
  // inside the payloads, which the tests choose freely, so a jump of 120 s in boot time can sit in
  // records 100 ms apart.
  QByteArray t;
  std::uint64_t s = kStamp0;
  for (const QByteArray &f : frames) {
    t += Stamp(s) + f;
    s += 100000;
  }
  return t;
}

// 51 letters: one more than a status text holds.
constexpr char kFiftyOne[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY";

// One message and the texts expected from it. Fields that aren't listed are not compared, so a
// case names just those its payload decides.
struct DecoderCase {
  const char *name;
  QByteArray frame;
  std::vector<std::pair<int, QString>> fields; // field index -> text in the frame's CSV row
  int times = 1;                               // the frame sent this often: every row holds the fields
};

// A status text occupies payload bytes 1 to 50. In the 53-byte case the 51 letters run on into
// byte 51 and yz fills 52 and 53, so reading up to the next NUL would give 53 characters; the row
// must hold the first 50. In the NUL case Ab ends at byte 3, and the Cd behind it must not appear.
TEST(SensorPlusDecoders, OneFrameGivesItsFields) {
  // Many expectations are a scaled integer: in sys_status 16200 mV gives 16.2, 1234 cA gives 12.34
  // and a load of 505 gives 50.5. Marker values are left out: battery cells of 4000 and 4100 mV
  // add up to 8.10 while the 65535 adds nothing, and an rc channel of 65535 leaves field 78 blank
  // where a channel of 0 shows 0. In global_position_int a vx of -250 gives -2.50, but a vy of
  // 20000 leaves field 42 blank, so the speed is 2.50 from vx alone.
  const DecoderCase cases[] = {
      {"heartbeat",
       V2(0, PayloadBuilder(9)
                 .put<std::uint32_t>(0, 0x30000)
                 .put<std::uint8_t>(4, 2)
                 .put<std::uint8_t>(5, 12)
                 .put<std::uint8_t>(6, 0x1D)
                 .put<std::uint8_t>(7, 4)),
       {{17, "30000"}, {18, "04"}, {19, "1D"}, {59, "0"}}},
      // A state that equals the one before (here the all-zero start) is written all the same.
      {"heartbeat unchanged", V2(0, PayloadBuilder(9)), {{17, "00"}, {18, "00"}, {19, "00"}}, 2},
      {"sys_status",
       V2(1, PayloadBuilder(43)
                 .put<std::uint32_t>(4, 0x20)
                 .put<std::uint32_t>(8, 0x1F)
                 .put<std::uint16_t>(12, 505)
                 .put<std::uint16_t>(14, 16200)
                 .put<std::int16_t>(16, 1234)
                 .put<std::uint16_t>(18, 150)
                 .put<std::int8_t>(30, -1)),
       {{2, "16.2"},
        {3, "12.34"},
        {46, "-1"},
        {52, "50.5"},
        {14, "1.50"},
        {15, "1F"},
        {16, "true"},
        {47, "0.00"}}},
      {"param_value real",
       V2(22, PayloadBuilder(25)
                  .put<float>(0, 1.5f)
                  .put<std::uint16_t>(4, 900)
                  .put<std::uint16_t>(6, 7)
                  .text(8, "MPC_XY_VEL_MAX")
                  .put<std::uint8_t>(24, 9)),
       {{57, "MPC_XY_VEL_MAX"}, {58, "1.5"}, {59, "22"}}},
      {"param_value int32",
       V2(22, PayloadBuilder(25).put<std::int32_t>(0, -5).text(8, "SYS_AUTOSTART").put<std::uint8_t>(24, 6)),
       {{57, "SYS_AUTOSTART"}, {58, "-5"}}},
      {"gps_raw_int",
       V2(24, PayloadBuilder(52)
                  .put<std::uint64_t>(0, 1000000)
                  .put<std::int32_t>(8, 473977418)
                  .put<std::int32_t>(12, 85455939)
                  .put<std::int32_t>(16, 488123)
                  .put<std::uint16_t>(20, 121)
                  .put<std::uint16_t>(22, 150)
                  .put<std::uint16_t>(24, 523)
                  .put<std::uint16_t>(26, 18000)
                  .put<std::uint8_t>(28, 5)
                  .put<std::uint8_t>(29, 14)
                  .put<std::uint32_t>(34, 1500)
                  .put<std::uint32_t>(38, 2500)),
       {{5, "47.3977418"},
        {6, "8.5455939"},
        {51, "488.12"},
        {4, "0.00"},
        {23, "121"},
        {24, "150"},
        {25, "5.23"},
        {44, "180.00"},
        {9, mav_defs::GPSFixType(u"5")},
        {10, "14"},
        {21, "2.500"},
        {22, "1.500"}}},
      {"attitude",
       V2(30,
          PayloadBuilder(28).put<std::uint32_t>(0, 5000).put<float>(4, 0.5f).put<float>(8, -0.25f).put<float>(
              12, 3.0f)),
       {{11, "0.500"}, {13, "-0.250"}, {12, "3.000"}}},
      {"local_position_ned",
       V2(32, PayloadBuilder(28).put<float>(4, 1.5f).put<float>(16, 3.0f).put<float>(20, 4.0f)),
       {{38, "1.50"}, {41, "3.00"}, {42, "4.00"}, {7, "5.00"}}},
      {"global_position_int",
       V2(33, PayloadBuilder(28)
                  .put<std::uint32_t>(0, 60000)
                  .put<std::int32_t>(4, 473977418)
                  .put<std::int32_t>(8, 85455939)
                  .put<std::int32_t>(12, 500000)
                  .put<std::int32_t>(16, 12340)
                  .put<std::int16_t>(20, -250)
                  .put<std::int16_t>(22, 20000)
                  .put<std::uint16_t>(26, 9000)),
       {{4, "12.34"},
        {5, "47.3977418"},
        {6, "8.5455939"},
        {51, "500.00"},
        {41, "-2.50"},
        {42, ""},
        {7, "2.50"},
        {50, "90.00"}}},
      {"rc_channels",
       V2(65, PayloadBuilder(42)
                  .put<std::uint16_t>(4, 1500)
                  .put<std::uint16_t>(38, 65535)
                  .put<std::uint8_t>(40, 8)
                  .put<std::uint8_t>(41, 200)),
       {{60, "8"}, {1, "200"}, {61, "1500"}, {62, "0"}, {78, ""}}},
      {"vfr_hud",
       V2(74, PayloadBuilder(20)
                  .put<float>(8, 12.5f)
                  .put<float>(12, -1.25f)
                  .put<std::int16_t>(16, 270)
                  .put<std::uint16_t>(18, 55)),
       {{51, "12.50"}, {48, "-1.25"}, {50, "270"}, {49, "55"}}},
      {"highres_imu",
       V2(105, PayloadBuilder(63).put<float>(8, 9.81f).put<float>(52, 488.5f).put<float>(56, 35.25f)),
       {{26, "9.81"}, {37, "488.50"}, {45, "35.3"}}},
      {"altitude",
       V2(141, PayloadBuilder(32).put<float>(12, 500.5f).put<float>(20, 10.25f)),
       {{51, "500.50"}, {4, "10.25"}}},
      {"battery_status",
       V2(147, PayloadBuilder(54)
                   .put<std::uint16_t>(10, 4000)
                   .put<std::uint16_t>(12, 4100)
                   .put<std::uint16_t>(14, 65535)
                   .put<std::int16_t>(30, 1500)
                   .put<std::int8_t>(35, 42)),
       {{2, "8.10"}, {3, "15.0"}, {46, "42"}}},
      {"extended_sys_state",
       V2(245, PayloadBuilder(2).put<std::uint8_t>(1, 2)),
       {{20, mav_defs::MLSToStr(2)}}},
      {"statustext",
       V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Takeoff, \"now\"")),
       {{60, "Takeoff, \"now\""}, {59, "253"}}},
      {"statustext of 53 bytes",
       V2(253, PayloadBuilder(54).put<std::uint8_t>(0, 6).text(1, kFiftyOne).text(52, "yz")),
       {{60, QString::fromLatin1(kFiftyOne).left(50)}}},
      {"statustext ended by a NUL",
       V2(253, PayloadBuilder(54).put<std::uint8_t>(0, 6).text(1, "Ab").text(4, "Cd").text(52, "yz")),
       {{60, "Ab"}}},
  };
  // Each case gets a stream of its own, so held values from one message can't fill the fields of
  // the next case.
  for (const DecoderCase &c : cases) {
    QByteArray t;
    for (int i = 0; i < c.times; ++i)
      t += Stamp(kStamp0 + std::uint64_t(i) * 100000) + c.frame;
    const SensorPlusResult r = run(t, tableOptions());
    // One CSV row per frame sent. For the unchanged heartbeat this means two, which shows that an
    // equal state is not dropped.
    ASSERT_EQ(r.csvLines.size(), c.times) << c.name;
    for (const QString &line : r.csvLines) {
      const QStringList f = splitCsv(line);
      // Asserted before the lookups below, because f[j] with an index past the list would be out
      // of range.
      ASSERT_EQ(f.size(), 81) << c.name;
      for (const auto &[j, text] : c.fields)
        EXPECT_EQ(f[j], text) << c.name << " field " << j;
    }
  }
}

TEST(SensorPlusDecoders, FramesWithoutARow) {
  // A heartbeat of another component, the system time and a repeated target write no row.
  const QByteArray hb2 = V2(0, PayloadBuilder(9).put<std::uint8_t>(7, 4), 2);
  // The payload carries the same moment as the stamps, so the UTC line expected below is
  // 2024-05-01 12:00:00.
  const QByteArray sysTime = V2(2, PayloadBuilder(12).put<std::uint64_t>(0, kStamp0));
  const QByteArray target =
      V2(87, PayloadBuilder(51).put<std::int32_t>(4, 473977418).put<std::int32_t>(8, 85455939));
  RecordingReporter rec;
  const SensorPlusResult r = run(tlog({hb2, sysTime, target, target}), tableOptions(), &rec);
  EXPECT_TRUE(r.csvLines.isEmpty());
  // Table rows and CSV rows are independent: a frame that writes no CSV line can still be looked
  // at in the table.
  EXPECT_EQ(r.rows.size(), 4u); // every frame still has its table row
  EXPECT_EQ(rec.lines.filter("UTC:  2024-05-01 12:00:00").size(), 1);
  EXPECT_EQ(rec.lines.filter("position_target_global_int").size(), 1); // the repeat logs nothing
}

TEST(SensorPlusDecoders, SampleAndHoldAndParameterFieldsCleared) {
  // Type 9 marks a real value, so the 2.0f is read as a float; the decoder cases above use type 6
  // for an integer in the same four bytes.
  const QByteArray param =
      V2(22, PayloadBuilder(25).put<float>(0, 2.0f).text(8, "A").put<std::uint8_t>(24, 9));
  const QByteArray att = V2(30, PayloadBuilder(28).put<std::uint32_t>(0, 1000).put<float>(4, 0.5f));
  const SensorPlusResult r = run(tlog({att, param, att}), tableOptions());
  ASSERT_EQ(r.csvLines.size(), 3);
  EXPECT_EQ(splitCsv(r.csvLines[1])[57], "A");
  // The parameter name belongs to the row of its own message. Were it held like a measured value,
  // the attitude row after it would seem to set parameter A again.
  EXPECT_EQ(splitCsv(r.csvLines[2])[57], "");
  EXPECT_EQ(splitCsv(r.csvLines[2])[11], "0.500");
  EXPECT_EQ(splitCsv(r.csvLines[2])[0], "00:00:01.000");
}

TEST(SensorPlusDecoders, FilterSwitchesADecoderOff) {
  SensorPlusOptions o = tableOptions();
  // The index is a place in the filter list, not the message id, which is 30 here.
  o.filter[4] = false; // ATTITUDE
  const SensorPlusResult r = run(tlog({V2(30, PayloadBuilder(28).put<float>(4, 0.5f))}), o);
  EXPECT_TRUE(r.csvLines.isEmpty());
  EXPECT_EQ(r.rows.size(), 1u);
}

QByteArray sysStatus(std::int16_t ca) {
  // Fixed at 16000 mV and 80 percent, so the current in cA is the one thing that varies between
  // the frames of the capacity test.
  return V2(
      1, PayloadBuilder(43).put<std::uint16_t>(14, 16000).put<std::int16_t>(16, ca).put<std::int8_t>(30, 80));
}
QByteArray attitudeAt(std::uint32_t ms) {
  // Carries a boot time and nothing else. Put before a message without a time of its own, it sets
  // the clock that message is counted at.
  return V2(30, PayloadBuilder(28).put<std::uint32_t>(0, ms));
}

TEST(SensorPlusDecoders, CapacityIntegratedOverShortStepsOnly) {
  // 1000 cA + 200 cA base load for 10 s: 1200 * 10 / 86400 * 240 mAh; the 120 s gap adds nothing,
  // and neither does a current of -1 (not measured).
  const SensorPlusResult r =
      run(tlog({attitudeAt(1000), sysStatus(1000), attitudeAt(11000), sysStatus(1000), attitudeAt(131000),
                sysStatus(1000), attitudeAt(132000), sysStatus(-1)}),
          tableOptions());
  ASSERT_EQ(r.charts.usedCapacity.size(), 4u);
  // The result is about 33.33 mAh: 12 A for 10 s is 120 ampere-seconds, and 3.6 of those make one
  // mAh.
  EXPECT_NEAR(r.charts.usedCapacity[1].y, 1200.0 * 10 / 86400 * 240, 1e-9);
  EXPECT_NEAR(r.charts.usedCapacity[3].y, r.charts.usedCapacity[1].y, 1e-9);
  EXPECT_DOUBLE_EQ(r.charts.voltage[0].y, 16.0);
  // The chart still shows the raw -1 as -0.01 A. It is the integration alone that leaves an
  // unmeasured current out.
  EXPECT_DOUBLE_EQ(r.charts.current[3].y, -0.01);
}

QByteArray globalPos(std::uint32_t ms, std::int32_t lat, std::int32_t lon, std::int32_t alt,
                     std::int32_t rel) {
  // Positions are degrees times 1e7 and both heights millimetres; ms is the boot time. Velocity
  // and heading stay 0.
  return V2(33, PayloadBuilder(28)
                    .put<std::uint32_t>(0, ms)
                    .put<std::int32_t>(4, lat)
                    .put<std::int32_t>(8, lon)
                    .put<std::int32_t>(12, alt)
                    .put<std::int32_t>(16, rel));
}
QByteArray gpsRaw(std::uint64_t us, std::int32_t lat, std::int32_t lon, std::int32_t alt, std::uint8_t fix) {
  // Unlike globalPos, the time is in microseconds here, so 1500000 lies between its 1000 and 2000.
  // The fix type at byte 28 decides whether the point counts.
  return V2(24, PayloadBuilder(52)
                    .put<std::uint64_t>(0, us)
                    .put<std::int32_t>(8, lat)
                    .put<std::int32_t>(12, lon)
                    .put<std::int32_t>(16, alt)
                    .put<std::uint8_t>(28, fix));
}

TEST(SensorPlus, SummaryAndHeightChartFromTheGlobalPositions) {
  RecordingReporter rec;
  // The GPS points lie elsewhere: with GLOBAL_POSITION_INT in the file they feed neither the chart
  // nor the statistics.
  const SensorPlusResult r = run(
      tlog({globalPos(1000, 473977418, 85455939, 500000, 0), gpsRaw(1500000, 483977418, 95455939, 900000, 3),
            globalPos(2000, 473986418, 85455939, 530000, 30000)}),
      tableOptions(), &rec);
  // Two points and not three: the GPS frame is missing from the chart, although it is counted in
  // the "3 MAVlink Datensätze" below.
  EXPECT_EQ(r.charts.relativeAltitude.size(), 2u);
  EXPECT_DOUBLE_EQ(r.charts.relativeAltitude[1].y, 30.0);
  EXPECT_EQ(r.charts.heightBars[3].size(), 2u); // no landed state: the "other" class
  // The latitudes differ by 9000 units, or 0.0009 degrees. At about 111 km a degree that is 100 m,
  // and the tolerance leaves room for the earth model used.
  EXPECT_NEAR(r.charts.distance[1].y, 100.0, 0.5);
  // The height at zero is the absolute height where the relative one is 0: 500000 mm at the first
  // position.
  EXPECT_EQ(r.heightLine, "Höhe bei Null:             500.0m");
  EXPECT_TRUE(rec.lines.contains("Relative Gipfelhöhe:        30.0m"));
  EXPECT_EQ(rec.lines.filter(QRegularExpression("^Entfernung: +100\\.\\dm$")).size(), 1);
  EXPECT_EQ(r.titleLine, "Yuneec H520    flight.tlog");
  EXPECT_EQ(r.vehicleType, skalorin::model::kVtH520);
  EXPECT_TRUE(rec.lines.contains("3 MAVlink Datensätze"));
}

TEST(SensorPlus, GpsPositionsWithAFixWhenThereIsNoGlobalPosition) {
  const SensorPlusResult r = run(
      tlog({gpsRaw(1000000, 473977418, 85455939, 500000, 1), gpsRaw(2000000, 473977418, 85455939, 500000, 3),
            gpsRaw(3000000, 473986418, 85455939, 512000, 3)}),
      tableOptions());
  // The first point has fix type 1 and is dropped, so heights count from the second: 512000 -
  // 500000 mm is 12 m.
  ASSERT_EQ(r.charts.relativeAltitude.size(), 2u);
  EXPECT_DOUBLE_EQ(r.charts.relativeAltitude[1].y, 12.0); // metres above the first point
}

TEST(SensorPlus, EmergencyScanAndTextOverview) {
  // Byte 7 of a heartbeat is the system status: 5 is critical and 4 is active, the normal state in
  // flight. Only the first of these may raise the alarm.
  const QByteArray critical = V2(0, PayloadBuilder(9).put<std::uint8_t>(7, 5));
  const QByteArray calm = V2(0, PayloadBuilder(9).put<std::uint8_t>(7, 4));
  const QByteArray text = V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Ready"));
  SensorPlusOptions scan;
  scan.emergencyScan = true;
  EXPECT_TRUE(run(tlog({calm, critical}), scan).emergency);
  // A text of severity 6 passes. The text below has severity 0 and says just "Motor", so its words
  // can't be what the scan finds.
  EXPECT_FALSE(run(tlog({calm, text}), scan).result);
  const QByteArray emergencyText = V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 0).text(1, "Motor"));
  EXPECT_TRUE(run(tlog({calm, emergencyText}), scan).result); // through the severity's name
  SensorPlusOptions overview;
  overview.textOverview = true;
  RecordingReporter rec;
  EXPECT_TRUE(run(tlog({attitudeAt(3000), text}), overview, &rec).result);
  // The text has no clock of its own and gets its time from the attitude before it: 3000 ms is
  // 00:00:03.
  EXPECT_TRUE(rec.lines.contains("00:00:03  INFO: 'Ready"));
  // Without a status text in the stream the overview reports no result.
  EXPECT_FALSE(run(tlog({calm, calm}), overview).result);
}

TEST(SensorPlus, HomeTextAnywhereSetsTheHomeLink) {
  RecordingReporter rec;
  const QByteArray home =
      V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "home: 47.39, 8.54, 488"));
  // The home text comes after the position, so the link can't depend on the text being met first.
  run(tlog({globalPos(1000, 473977418, 85455939, 500000, 0), home}), tableOptions(), &rec);
  // The link has to hold the latitude before the longitude; swapped they would point to another
  // place.
  EXPECT_EQ(rec.lines.filter(QRegularExpression("^home: +https://.*47\\.39.*8\\.54")).size(), 1);
}

TEST(SensorPlus, LogSaysHowManyFramesABadChecksumDroppedAndNamesEach) {
  // corrupted holds frame numbers counted from 0. The last case has no stamps, so the reader has
  // to find the next frame without a record's stamp to lead it.
  const struct {
    const char *name;
    std::vector<int> corrupted; // of five attitude frames
    bool stamps;
  } cases[] = {
      {"none", {}, true},
      {"one", {2}, true},
      {"two apart", {1, 3}, true},
      {"two in a row", {1, 2}, true},
      {"first and last", {0, 4}, true},
      {"stream without stamps, two in a row", {2, 3}, false},
  };
  for (const auto &c : cases) {
    QByteArray data;
    for (int i = 0; i < 5; ++i) {
      QByteArray frame = attitudeAt(std::uint32_t(1000 * (i + 1)));
      // Byte 11 is the second payload byte. Each boot time here, 1000 to 5000, needs two bytes, so
      // it lies within the payload. The stamp is added afterwards and doesn't shift the index.
      if (std::find(c.corrupted.begin(), c.corrupted.end(), i) != c.corrupted.end())
        frame[11] = char(frame[11] ^ 0x40); // a payload byte: the checksum no longer fits
      data += (c.stamps ? Stamp(kStamp0 + std::uint64_t(i) * 100000) : QByteArray()) + frame;
    }
    RecordingReporter rec;
    const SensorPlusResult r = run(data, tableOptions(), &rec);
    const qsizetype dropped = qsizetype(c.corrupted.size());
    // The dropped frames are missing from the table but turn up in the statistics, so the two
    // numbers always add up to the five sent.
    EXPECT_EQ(r.rows.size(), size_t(5 - dropped)) << c.name;
    EXPECT_EQ(r.stats.badChecksum, dropped) << c.name;
    const QString said =
        dropped ? QString::number(dropped) + " Frames mit falscher Prüfsumme verworfen" : QString();
    // Joining the matching lines checks their number as well: a second summary line would differ,
    // and with nothing dropped there must be no such line.
    EXPECT_EQ(rec.lines.filter("Frames mit falscher Prüfsumme verworfen").join('\n'), said) << c.name;
    // Each dropped frame after a good one is named with the good frames before it.
    QStringList broken;
    // Follows the reader's count. With frames 1 and 3 damaged the names are 1 and 2; with 1 and 2
    // damaged both are named 1; with 0 and 4 damaged the first goes unnamed and the last is named
    // 3.
    int good = 0;
    // Byte 1 of a frame is its payload length, here 2. The cast matters because a plain char may
    // be signed.
    const int length = std::uint8_t(attitudeAt(1000)[1]);
    for (int i = 0; i < 5; ++i) {
      if (std::find(c.corrupted.begin(), c.corrupted.end(), i) == c.corrupted.end())
        ++good;
      else if (good > 0)
        broken
            << QStringLiteral("'Broken record No': %1, Byte: FD, Payload length: %2").arg(good).arg(length);
    }
    EXPECT_EQ(rec.lines.filter("Broken record No"), broken) << c.name;
  }
}

TEST(SensorPlus, TinyFileShowsNothing) {
  // Every byte looks like the start of a frame, yet 20 bytes are too few to give a row.
  EXPECT_TRUE(run(QByteArray(20, char(0xFD)), tableOptions()).rows.empty());
}

TEST(SensorPlus, CsvWrittenBesideTheFileAndReadBack) {
  QTemporaryDir dir;
  const QString src = dir.filePath("flight.tlog");
  QFile f(src);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tlog({globalPos(1000, 473977418, 85455939, 500000, 0),
                V2(24, PayloadBuilder(52).put<std::int32_t>(8, 1).put<std::uint8_t>(28, 5)),
                globalPos(2000, 473986418, 85455939, 530000, 30000)}));
  // Closed before the reader opens the same path, as QFile may still hold written bytes in its
  // buffer.
  f.close();
  SensorPlusOptions o = tableOptions();
  // Added to the table options: without it the rows stay in memory and csvFile names nothing.
  o.writeCsv = true;
  RecordingReporter rec;
  const SensorPlusResult r = ShowSensorPlus(src, o, rec);
  ASSERT_EQ(r.csvFile, dir.filePath("flight.csv"));
  QFile csv(r.csvFile);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
  // A header and one line for each of the three frames.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(splitCsv(lines[0]).size(), 81);
  EXPECT_EQ(splitCsv(lines[0])[59], "MsgID");
  // The built PX4-CSV loader reads it back: latitude in field 5, the message id in field 59, the
  // quoted fix type (it holds a comma) as one field.
  const details::LoadResult table = details::AnzeigePX4CSV(r.csvFile, rec);
  // Row 0 of the loaded table is the header, so row 1 is the first position. The third frame's
  // 30000 mm comes back as 30.00 in row 3.
  EXPECT_EQ(table.table.cell(1, 5), "47.3977418");
  EXPECT_EQ(table.table.cell(2, 59), "24");
  // The fix type would fall into two fields if the writer left out the quotes, and each field
  // behind it would move by one.
  EXPECT_EQ(table.table.cell(2, 9), mav_defs::GPSFixType(u"5"));
  EXPECT_EQ(table.table.cell(3, 4), "30.00");
}

TEST(FrameTable, CellsShowTheFrameBytes) {
  const QByteArray text = V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Ok"));
  const QByteArray data = Stamp(kStamp0) + text + Stamp(kStamp0 + 1);
  // The offset is that of the frame itself, behind its 8-byte stamp.
  const qint64 at = 8;
  EXPECT_EQ(FrameTableHeader().size(), 276);
  EXPECT_EQ(FrameTableHeader()[10], "Fix9");
  EXPECT_EQ(FrameTableHeader()[20], "PL1");
  EXPECT_EQ(FrameTableCell(data, at, 5), "FD"); // message id, low byte
  EXPECT_EQ(FrameTableCell(data, at, 8), "statustext");
  // Severity, O and k are the three payload bytes left after trimming.
  EXPECT_EQ(FrameTableCell(data, at, 9), "3");
  // From here on the column is the frame byte of the same number: byte 10 is the severity, 11 and
  // 12 the text, 13 and 14 the checksum. The frame ends at byte 14, so columns 15 to 22 show the 8
  // bytes of the next stamp and column 23 is blank.
  EXPECT_EQ(FrameTableCell(data, at, 10), "6");
  EXPECT_EQ(FrameTableCell(data, at, 11), "O");
  EXPECT_EQ(FrameTableCell(data, at, 13),
            QString("%1").arg(std::uint8_t(text[13]), 2, 16, QChar('0')).toUpper());
  EXPECT_EQ(FrameTableCell(data, at, 15), "00"); // the next stamp's first byte
  EXPECT_EQ(FrameTableCell(data, at, 23), "");   // behind the 8 bytes after the checksum
  const details::DetailsTable t = MavlinkTable(FileBytes::fromBytes(data), {at});
  // One header row and one frame. Asking for row 2 lies past the table and gives an empty text.
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.cell(1, 8), "statustext");
  EXPECT_EQ(t.cell(2, 8), "");
}

// The table reads its rows from the file when they are shown, not from a mapping that a program
// shortening the file would take away (a read of a lost mapped page ends the process).
TEST(FrameTable, AFileShortenedWhileShownGivesEmptyRowsNotAFault) {
  QTemporaryDir dir;
  const QString path = dir.filePath("flight.tlog");
  QByteArray data;
  for (int i = 0; i < 3000; ++i) // about 150 KB, more than one read window
    data +=
        Stamp(kStamp0 + std::uint64_t(i) * 20000) + V2(30, PayloadBuilder(28).put<std::uint32_t>(0, 20 * i));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
  f.close();
  details::DetailsTable table;
  {
    NullReporter quiet;
    SensorPlusOptions o;
    o.grid = true;
    SensorPlusResult r = ShowSensorPlus(path, o, quiet);
    ASSERT_EQ(r.rows.size(), 3000u);
    // The row offsets are moved out of r, and r ends with this block. The table has to keep what
    // it needs from the file on its own, because the cells below are read after that.
    table = MavlinkTable(r.file, std::move(r.rows));
  }
  const QString name = mav_defs::MsgIdToStr(30);
  EXPECT_EQ(table.cell(1, 8), name);
  ASSERT_TRUE(QFile::resize(path, 4096));
  // Row 1 lies within the 4096 bytes that remain and must still read the same; row 3000 lies far
  // past them and has to come back empty.
  EXPECT_EQ(table.cell(1, 8), name);
  EXPECT_EQ(table.cell(3000, 8), "");
  EXPECT_EQ(table.cell(3000, 20), "");
}

TEST(SensorPlus, RealLogDecodes) {
  QFile f(SampleTlog());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  RecordingReporter rec;
  const SensorPlusResult r = run(f.readAll(), tableOptions(), &rec);
  // Just the MAVLink 2 frames of the log become rows; its MAVLink 1 frames are passed over.
  EXPECT_EQ(r.rows.size(), 8884u);
  EXPECT_GT(r.csvLines.size(), 1000);
  EXPECT_FALSE(r.charts.relativeAltitude.empty());
  EXPECT_TRUE(rec.lines.contains("8884 MAVlink Datensätze"));
}

} // namespace
} // namespace skalorin::mavlink

namespace skalorin::mavlink {
namespace {

// A flight of five global positions with a status text (its "--" must not break the comment).
QString writeFlight(const QTemporaryDir &dir, bool landedOnly = false) {
  const QString src = dir.filePath("2019-10-02_12-01-30.tlog");
  QFile f(src);
  f.open(QIODevice::WriteOnly);
  QByteArray t;
  std::uint64_t s = kStamp0;
  // Each record is stamped one second after the last. The landed state takes kStamp0, so the first
  // position stands at 12:00:01.
  auto add = [&](const QByteArray &frame) {
    t += Stamp(s) + frame;
    s += 1000000;
  };
  // State 1 is on the ground and 2 is in the air. It comes first so that the positions after it
  // are judged by it.
  add(V2(245, PayloadBuilder(2).put<std::uint8_t>(1, landedOnly ? 1 : 2)));
  for (int i = 0; i < 5; ++i) {
    // Each step adds 1000 units of latitude, 0.0001 degrees, and one metre of height. The fifth
    // point is at 473981418, the 47.3981418 looked for in the track test.
    add(globalPos(1000 * (i + 1), 473977418 + 1000 * i, 85455939, 500000 + 1000 * i, 1000 * i));
    if (i == 2)
      add(V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Mode -- <Mission> & more")));
  }
  f.write(t);
  // Leaving the function closes f, which writes out its buffer before the caller opens the path.
  return src;
}

TEST(SensorPlusTrack, KmlAndGpxValidateAndReadBack) {
  QTemporaryDir dir;
  const QString src = writeFlight(dir);
  for (int format : {exporter::kFormatKml, exporter::kFormatGpx}) {
    SensorPlusOptions o;
    o.track = true; // as the convert command calls it: no table
    o.exportSettings.outFormat = format;
    // The angle brackets have to be escaped in the output, or the schema check below would fail on
    // broken XML.
    o.exportSettings.trackName = "H520 <1>";
    RecordingReporter rec;
    const SensorPlusResult r = ShowSensorPlus(src, o, rec);
    const bool gpx = format == exporter::kFormatGpx;
    ASSERT_EQ(r.trackFile, dir.filePath(gpx ? "2019-10-02_12-01-30.gpx" : "2019-10-02_12-01-30.kml"));
    EXPECT_TRUE(rec.lines.contains(r.trackFile + " gespeichert"));
    EXPECT_EQ(xml_check::SchemaErrors(r.trackFile, gpx ? xml_check::GpxSchema() : xml_check::KmlSchema()),
              QString());
    // A second reader counts the points, so a file that fits the schema but loses positions is
    // still noticed.
    const auto points = xml_check::BabelPoints(gpx ? "gpx" : "kml", r.trackFile, xml_check::Kind::Tracks);
    ASSERT_EQ(points.size(), 5u) << format;
    EXPECT_NEAR(points[4].lat, 47.3981418, 1e-6);
    QFile out(r.trackFile);
    out.open(QIODevice::ReadOnly);
    const QByteArray text = out.readAll();
    // The boot times in the payloads start at one second, so this date can come from nowhere but
    // the stamps.
    EXPECT_TRUE(text.contains("2024-05-01T12:00:01Z")) << "times from the .tlog stamps";
    // XML forbids "--" inside a comment, so it is written with a space between; < and & are
    // allowed there and stay as they are.
    EXPECT_TRUE(text.contains("<!-- Mode - - <Mission> & more -->")) << text.toStdString();
    // The GPX schema wants waypoints before tracks, so the Stop point can't be written after the
    // track that it ends.
    if (gpx)
      EXPECT_LT(text.indexOf("<name>Stop</name>"), text.indexOf("<trk>"));
  }
}

TEST(SensorPlusTrack, NoFileForAFlightThatNeverLeavesTheGround) {
  QTemporaryDir dir;
  SensorPlusOptions o;
  o.track = true;
  RecordingReporter rec;
  // The five positions are there, but the only landed state says on the ground, so no track comes
  // out and no file is named.
  EXPECT_TRUE(ShowSensorPlus(writeFlight(dir, true), o, rec).trackFile.isEmpty());
}

// Track points as latitude and altitude.
std::vector<std::pair<double, QString>> trackPoints(const SensorPlusResult &r) {
  std::vector<std::pair<double, QString>> points;
  // The track also holds items that aren't points, such as status texts; they are passed over here
  // and the order of the points is kept.
  for (const TrackItem &i : r.track)
    if (i.kind == TrackItem::Point)
      points.emplace_back(i.lat, i.altitude);
  return points;
}

TEST(SensorPlusTrack, OneSourceOfPositionsInTheConvertPathAndTheDisplay) {
  // The expected latitudes are these same integers divided by 1e7, because the pairs are compared
  // for exact equality. A point at elsewhere in the result is one that should have been left out.
  const std::int32_t latA = 473977418, latB = 473986418, latC = 473995418, elsewhere = 483977418;
  // In the first case fix types 1 and 0 are dropped while 2 and 3 count. Heights are taken from
  // the first point kept: 512500 - 500000 mm is 12.50, and 499000 gives -1.00, so a point may lie
  // below the start.
  const struct {
    const char *name;
    QByteArray file;
    std::vector<std::pair<double, QString>> points;
  } cases[] = {
      // Without GLOBAL_POSITION_INT: the GPS points with a fix, their height above the first of them.
      {"gps only",
       tlog({gpsRaw(1000000, elsewhere, 85455939, 400000, 1), gpsRaw(2000000, latA, 85455939, 500000, 3),
             gpsRaw(3000000, latB, 85455939, 512500, 2), gpsRaw(4000000, elsewhere, 85455939, 9000, 0),
             gpsRaw(5000000, latC, 85455939, 499000, 3)}),
       {{latA / 1e7, "0.00"}, {latB / 1e7, "12.50"}, {latC / 1e7, "-1.00"}}},
      // With it the GPS adds no point, not even one met before the first global position.
      {"global position and gps",
       tlog({gpsRaw(1000000, elsewhere, 85455939, 900000, 3), globalPos(1000, latA, 85455939, 500000, 0),
             gpsRaw(1500000, elsewhere, 85455939, 900000, 3),
             globalPos(2000, latB, 85455939, 530000, 30000)}),
       {{latA / 1e7, "0.00"}, {latB / 1e7, "30.00"}}},
  };
  for (const auto &c : cases) {
    for (const bool display : {false, true}) {
      // The same stream goes once through the bare track export and once with the table as well;
      // both must choose the same source of positions.
      SensorPlusOptions o = display ? tableOptions() : SensorPlusOptions{};
      o.track = true;
      NullReporter quiet;
      const SensorPlusResult r =
          ShowSensorPlusBytes(FileBytes::fromBytes(c.file), QStringLiteral("/nowhere/flight.tlog"), o, quiet);
      EXPECT_EQ(trackPoints(r), c.points) << c.name << (display ? " (display)" : " (convert)");
    }
  }
}

QByteArray readFile(const QString &path) {
  QFile f(path);
  // Gives an empty array when the file can't be opened, so comparing an input with its known bytes
  // also fails if the input has gone.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SensorPlusTrack, OutputsNeverReplaceTheInput) {
  const QByteArray flight =
      tlog({globalPos(1000, 473977418, 85455939, 500000, 0),
            globalPos(2000, 473986418, 85455939, 530000, 30000), attitudeAt(3000), attitudeAt(4000)});
  // What stands at the output's name before the run.
  enum Output { Free, LinkToInput, HardLinkToInput, LinkOutside };
  // The refusals differ by output and by what stands at its name. A CSV that would hit the input
  // gives 2761 and one whose name is a link to another file 2762; for a track the numbers are 2770
  // and 2771. The case that succeeds turns flight.kml into a KMZ, which shares no name with its
  // input.
  const struct {
    const char *input;
    int format;
    bool csv;         // the table with its CSV; else the track alone
    const char *made; // the output written beside the input, nullptr: refused with this error
    int error;
    Output output = Free;
    const char *outputName = nullptr; // the name that stands there (the output's own name)
  } cases[] = {
      {"flight.kml", exporter::kFormatKml, false, nullptr, 2770},
      {"flight.gpx", exporter::kFormatGpx, false, nullptr, 2770},
      {"flight.kmz", exporter::kFormatKmz, false, nullptr, 2770},
      {"flight.csv", exporter::kFormatKml, true, nullptr, 2761},
      {"flight.kml", exporter::kFormatKmz, false, "flight.kmz", 0}, // the KML is never on disk
      {"flight.tlog", exporter::kFormatKml, true, nullptr, 2761, LinkToInput, "flight.csv"},
      {"flight.tlog", exporter::kFormatKml, true, nullptr, 2761, HardLinkToInput, "flight.csv"},
      {"flight.tlog", exporter::kFormatKml, true, nullptr, 2762, LinkOutside, "flight.csv"},
      {"flight.tlog", exporter::kFormatKml, false, nullptr, 2770, LinkToInput, "flight.kml"},
      {"flight.tlog", exporter::kFormatGpx, false, nullptr, 2770, HardLinkToInput, "flight.gpx"},
      {"flight.tlog", exporter::kFormatKmz, false, nullptr, 2771, LinkOutside, "flight.kmz"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.input) + " " + (c.outputName ? c.outputName : ""));
    // Two directories, so that the link's target lies outside the one the output is written to.
    QTemporaryDir dir, elsewhere;
    const QString src = dir.filePath(c.input);
    QFile f(src);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(flight);
    f.close();
    // Stands for a file that has nothing to do with the flight. Writing through the link would
    // change its content, which is read again after the run.
    const QString outside = elsewhere.filePath("keep.bin");
    QFile keep(outside);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("outside");
    keep.close();
    // The name the output would take. It has to be occupied before the run, and after src is
    // written, since a hard link needs an existing file.
    const QString taken = c.outputName ? dir.filePath(c.outputName) : QString();
    if (c.output == LinkToInput)
      ASSERT_TRUE(QFile::link(src, taken));
    if (c.output == LinkOutside)
      ASSERT_TRUE(QFile::link(outside, taken));
    if (c.output == HardLinkToInput)
      ASSERT_EQ(::link(QFile::encodeName(src).constData(), QFile::encodeName(taken).constData()), 0);
    SensorPlusOptions o = c.csv ? tableOptions() : SensorPlusOptions{};
    // One output per run, either the CSV or the track, so that an error number can be traced to
    // one writer.
    o.track = !c.csv;
    o.writeCsv = c.csv;
    o.exportSettings.outFormat = c.format;
    RecordingReporter rec;
    const SensorPlusResult r = ShowSensorPlus(src, o, rec);
    // Read back in full after each case, whether the output was made or refused.
    EXPECT_EQ(readFile(src), flight);
    EXPECT_EQ(readFile(outside), QByteArray("outside"));
    const QString written = c.csv ? r.csvFile : r.trackFile;
    // The file the message should name: the name standing in the way, or the input when the output
    // would have that very name.
    const QString named = c.outputName ? QString::fromUtf8(c.outputName) : QString::fromUtf8(c.input);
    if (c.made) {
      EXPECT_EQ(written, dir.filePath(c.made));
    } else {
      EXPECT_EQ(written, QString());
      // Exactly one line may start with the error number and name the file, so a refusal can be
      // neither silent nor reported twice.
      EXPECT_EQ(
          rec.lines.filter(QRegularExpression(QStringLiteral("^'%1: .*%2").arg(c.error).arg(named))).size(),
          1)
          << rec.lines.join('\n').toStdString();
      EXPECT_TRUE(rec.panel(5).contains(named)) << rec.panel(5).toStdString();
    }
    // A writer that put a new file in place of the link would leave the link's target unchanged;
    // this check is what notices it.
    if (c.output == LinkToInput || c.output == LinkOutside)
      EXPECT_TRUE(QFileInfo(taken).isSymLink());
    // A link or a second name of the input is the input; a link elsewhere is refused as a link.
    if (c.output == LinkOutside)
      EXPECT_TRUE(rec.panel(5).contains(QStringLiteral("symbolischer Link"))) << rec.panel(5).toStdString();
    else if (!c.made)
      EXPECT_TRUE(rec.panel(5).contains(QStringLiteral("Quelldatei wird nicht überschrieben")))
          << rec.panel(5).toStdString();
    // Counts what is left in the directory: the input, and either the new output or the link put
    // there. One more would be a temporary file left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.made || c.outputName ? 2 : 1);
  }
}

TEST(SensorPlusTrack, KmzIsAZipHoldingTheKml) {
  QTemporaryDir dir;
  SensorPlusOptions o;
  o.track = true;
  o.exportSettings.outFormat = exporter::kFormatKmz;
  RecordingReporter rec;
  const QString kmz = ShowSensorPlus(writeFlight(dir), o, rec).trackFile;
  ASSERT_EQ(kmz, dir.filePath("2019-10-02_12-01-30.kmz"));
  // The KML exists only inside the archive; a copy beside it could overwrite a file of the user's.
  EXPECT_FALSE(QFile::exists(dir.filePath("2019-10-02_12-01-30.kml")));
  // unzip -t checks the stored checksums, -Z1 lists the entry names and -p writes an entry's
  // content to the output.
  EXPECT_EQ(xml_check::Tool("unzip", {"-t", kmz}).exitCode, 0);
  EXPECT_EQ(xml_check::Tool("unzip", {"-Z1", kmz}).out.trimmed(), "2019-10-02_12-01-30.kml");
  const QByteArray kml = xml_check::Tool("unzip", {"-p", kmz}).out;
  // Five coordinates for the five positions: the status text between them adds none.
  EXPECT_EQ(kml.count("<gx:coord>"), 5);
  EXPECT_TRUE(kml.contains("<!-- Mode - - <Mission> & more -->"));
}

// The demo flight as a user converts it: the peers read back every position it has.
TEST(SensorPlusTrack, DemoFlightReadBackByGpsbabel) {
  const QString demo = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog");
  const QByteArray bytes = readFile(demo);
  ASSERT_FALSE(bytes.isEmpty());
  qsizetype positions = 0;
  FrameReader reader(bytes);
  // Counts the position messages with the frame reader alone, as a number to compare the exported
  // tracks with.
  for (Frame f; reader.next(f);)
    positions += f.msgId == 33 ? 1 : 0;
  // Guards the comparisons below, which would also agree if both sides had found nothing.
  ASSERT_GT(positions, 100);
  QTemporaryDir dir;
  const QString src = dir.filePath("2019-10-02_12-01-30.tlog");
  // Works on a copy because the output is written beside its input and would otherwise land in the
  // source tree.
  ASSERT_TRUE(QFile::copy(demo, src));
  for (int format : {exporter::kFormatKml, exporter::kFormatGpx}) {
    const bool gpx = format == exporter::kFormatGpx;
    SensorPlusOptions o;
    o.track = true;
    o.exportSettings.outFormat = format;
    RecordingReporter rec;
    const SensorPlusResult r = ShowSensorPlus(src, o, rec);
    ASSERT_EQ(r.trackFile, dir.filePath(gpx ? "2019-10-02_12-01-30.gpx" : "2019-10-02_12-01-30.kml"));
    // Checked before the file is read back, so a lost position can be put down to either the track
    // or its writer.
    EXPECT_EQ(qsizetype(trackPoints(r).size()), positions);
    EXPECT_EQ(xml_check::SchemaErrors(r.trackFile, gpx ? xml_check::GpxSchema() : xml_check::KmlSchema()),
              QString());
    QString error;
    const auto points =
        xml_check::BabelPoints(gpx ? "gpx" : "kml", r.trackFile, xml_check::Kind::Tracks, &error);
    EXPECT_EQ(qsizetype(points.size()), positions) << format << error.toStdString();
  }
}

} // namespace
} // namespace skalorin::mavlink

namespace skalorin::mavlink {
namespace {

TEST(SensorPlus, HeightSpanBeyondTheIntegerRangeInTheSummary) {
  RecordingReporter rec;
  // The heights are -2000000 m and 2000000 m in millimetres. Each fits a 32-bit integer, but their
  // difference of 4000000000 is above the largest signed one, 2147483647, so it has to be taken in
  // a wider type.
  run(tlog({globalPos(1000, 473977418, 85455939, -2000000000, 0),
            globalPos(2000, 473977418, 85455939, 2000000000, 0)}),
      tableOptions(), &rec);
  EXPECT_TRUE(rec.lines.contains("Relative Gipfelhöhe:     4000000.0m"))
      << rec.lines.join('\n').toStdString();
}

} // namespace
} // namespace skalorin::mavlink

namespace skalorin::mavlink {
namespace {

// The log and the CSV of the demo H520 flight are the texts the reader has always given (the log
// kept as a fixture, the CSV by its digest): the lines made from the frames when they are read
// equal those made during the pass.
TEST(SensorPlus, DemoFlightLogAndCsvAreTheTextsTheyWere) {
  const QString flight = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog");
  const QString fixtures = QStringLiteral(SKALORIN_SOURCE_DIR "/tests/mavlink/fixtures/");
  for (const bool reduced : {false, true}) {
    QFile expected(fixtures + (reduced ? "demo_flight_log_reduced.txt" : "demo_flight_log.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    SensorPlusOptions o = tableOptions();
    // The reduced log has its own fixture, while the CSV digest below is the same for both runs:
    // the option may shorten the log but must not change a row.
    o.reduced = reduced;
    RecordingReporter rec;
    const SensorPlusResult r = ShowSensorPlus(flight, o, rec);
    // The log names the path of the flight, which differs between machines, so it is replaced by
    // the mark the fixtures hold. The added line end matches the one at the end of the fixture.
    const QString log = rec.lines.join('\n').replace(flight, QStringLiteral("<file>")) + '\n';
    EXPECT_EQ(log, QString::fromUtf8(expected.readAll())) << reduced;
    // The digest covers the data rows joined by line ends, with one after the last. A change in a
    // single field, its rounding or the order of the rows gives another digest.
    const QByteArray csv = (r.csvLines.join('\n') + '\n').toUtf8();
    EXPECT_EQ(QCryptographicHash::hash(csv, QCryptographicHash::Sha256).toHex(),
              QByteArray("34796fdaf96b41675e5b72289ad4f60d3ae856de5d5a3a6f32c4665c0cd7067f"))
        << reduced;
  }
}

} // namespace
} // namespace skalorin::mavlink
