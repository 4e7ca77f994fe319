/*
 * Checks the hint texts that GetCellInfo gives for table cells and HeaderHint for headings,
 * grouped by table kind and, where the rules differ, by vehicle type. A test sets up a
 * TableContext, which chooses the rules, and a CellRows table, which holds the texts, and compares
 * the returned string exactly. Most cases go through expectHints and hintOf; tests that need
 * several rows or other headings build the table themselves. Expected texts are written out or
 * taken from the decoder itself, which pins the choice of decoder and its arguments, but not its
 * wording.
 */
#include "details/cell_info.h"

#include "cells_fixture.h"
#include "model/battery.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/mav_defs.h"
#include "model/yun_defs.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::details;

namespace {

// The names count as well as the positions, because the default hint is heading=value. f_mode
// stands at index 17, the column that context() sets by default.
const QStringList kTelemetryHeader =
    QString("Datum/Zeit,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,"
            "gps_used,fix_type,satellites_num,roll,yaw,pitch,motor_status,"
            "imu_status,press_compass_status,f_mode,gps_status,vehicle_type,"
            "error_flags,gps_accH")
        .split(',');

const QList<QByteArray> kTelemetryRow =
    QByteArray("20190512 14:03:05:250,-60,15.2,4,12.5,48.1234567,11.5,10,true,3,"
               "12,0.1,0.2,0.3,15,65,85,3,0,2,4,1.2")
        .split(',');

// The hint of one cell of a one-row table, the cell set to `value`.
QString hintOf(const TableContext &ctx, const QStringList &header, QList<QByteArray> row, int column,
               const QByteArray &value) {
  // The row came by value, so the caller's sample stays as it was. The column must exist in it,
  // since operator[] does not grow the list.
  row[column] = value;
  // Row 1 is the first record, because CellRows counts the heading as row 0.
  return GetCellInfo(ctx, CellRows(header, {row}), column, 1);
}

struct Case {
  int column;
  QByteArray value;
  QString expected;
};

// A wrong hint does not stop the cases behind it. All of them fail on the same source line, so
// column and value go into the message.
void expectHints(const TableContext &ctx, const QStringList &header, const QList<QByteArray> &row,
                 std::initializer_list<Case> cases) {
  for (const Case &c : cases)
    EXPECT_EQ(hintOf(ctx, header, row, c.column, c.value), c.expected)
        << "column " << c.column << " value " << c.value.constData();
}

} // namespace

// The fallback is the heading with the raw text, as in f_mode=x; only an empty cell gives an empty
// hint. Column 1 tells 0 and 00 apart as texts. The speed is 10m/s * 3.6 = 36.0km/h.
TEST(CellInfo, LegacyTelemetryDecodesByColumnAndByTheFlightModeColumn) {
  const TableContext ctx = context(TableKind::Telemetry, model::kVtTyphoonH);
  expectHints(ctx, kTelemetryHeader, kTelemetryRow,
              {
                  {0, "20190512 14:03:05:250", "2019-05-12 14:03:05.250"},
                  {1, "0", "Dual Band Control Redundancy (5.8G WiFi)"},
                  {1, "00", "fsk_rssi=00"},
                  {2, "15.2", model::ShowVoltage({}, u"15.2", 5)},
                  {3, "4", "current=4"},
                  {4, "12.5", "altitude=12.5m"},
                  {7, "10", "tas=10.00m/s = 36.0km/h"},
                  {9, "3", mav_defs::GPSFixType(u"3")},
                  {12, "0.2", "yaw=0.2°"},
                  {14, "63", "Alles OK"},
                  {14, "15", "motor_status=15"}, // a decoder without a text leaves the default hint
                  {15, "65", yun_defs::IMUStatusToStr(65)},
                  {16, "85", yun_defs::PCGStatusToStr(85, 5)},
                  {17, "3", yun_defs::FModeToStr(3, 5)},
                  {17, "x", "f_mode=x"},
                  {19, "2", yun_defs::VTypeToStr(5)}, // the type in force, not the cell's
                  {20, "4", yun_defs::EFlagToStr(u"4")},
                  {21, "1.2", "gps_accH=1.2"},
                  {5, "", ""}, // an empty cell has no hint
                  {17, "", ""},
              });
}

TEST(CellInfo, LegacyTelemetryRulesThatDependOnTypeAndUnit) {
  TableContext h920 = context(TableKind::Telemetry, model::kVtH920);
  // On this type a current of 4 reads as 2.0A, half the number, while 0 keeps the default hint.
  // The IMU status goes the other way: 65 is decoded in the test above and left as it is here.
  expectHints(h920, kTelemetryHeader, kTelemetryRow,
              {{3, "4", "2.0A"}, {3, "0", "current=0"}, {15, "65", "imu_status=65"}});
  TableContext mph = context(TableKind::Telemetry, model::kVtTyphoonH);
  mph.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  // Choosing miles per hour also turns heights into feet: 12.5m * 3.28084 = 41.01ft. The speed in
  // m/s stays in front with either unit.
  expectHints(mph, kTelemetryHeader, kTelemetryRow,
              {{4, "12.5", "altitude=41.01ft"}, {7, "10", "tas=10.00m/s = 22.4mph"}});
  // A decoder that knows nothing of the value leaves the default hint, never an empty one.
  const TableContext unknownType = context(TableKind::Telemetry, 7);
  // If type 7 ever got a name, the hint would be that name and the fallback would go untested, so
  // the test stops here.
  ASSERT_TRUE(yun_defs::VTypeToStr(7).isEmpty());
  EXPECT_EQ(hintOf(unknownType, kTelemetryHeader, kTelemetryRow, 19, "7"), "vehicle_type=7");
}

TEST(CellInfo, TyphoonHPlusTelemetry) {
  // The flight mode is in column 19 of this table, not 17, so the context has to be told.
  TableContext ctx = context(TableKind::Telemetry, model::kVtTyphoonHPlus, 0, 19);
  QStringList header;
  for (int c = 0; c < 26; ++c)
    header << QStringLiteral("h%1").arg(c);
  QList<QByteArray> first(26), second(26);
  first[0] = "20190512 14:03:05:250";
  second[0] = "20190512 14:03:07:750";
  // Both records are needed, because the time is shown as the distance from the first one: 07:750
  // less 05:250 is 00:00:02.500.
  const CellRows rows(header, {first, second});
  EXPECT_EQ(GetCellInfo(ctx, rows, 0, 1), "Zeit seit System boot: 00:00:00.000");
  EXPECT_EQ(GetCellInfo(ctx, rows, 0, 2), "Zeit seit System boot: 00:00:02.500");
  expectHints(ctx, header, second,
              {
                  {2, "15.2", "15.2V, " + model::CellVoltageText(10, 15.2)},
                  {3, "57", "Rest Batt 57%"},
                  {4, "12.5", "12.5m"},
                  {24, "2", "h24=2m/s = 7.2km/h"},
                  {19, "6", yun_defs::FModeToStr(6, 10)},
                  {21, "5", yun_defs::VTypeToStr(10)},
                  {11, "0.5", "h11=0.5"},
              });
  ctx.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  // The speed is repeated as written, 10m/s, where the 22-column table makes it 10.00m/s; only the
  // converted part is rounded.
  expectHints(ctx, header, second, {{4, "12.5", "41.01ft"}, {7, "10", "h7=10m/s = 22.4mph"}});
}

TEST(CellInfo, GroundStationGps) {
  const QStringList header{"Datum/Zeit", "lon", "lat", "alt", "h4", "h5", "h6", "h7"};
  const QList<QByteArray> row = QByteArray("20190512 14:03:05:250,11.5,48.1,500,12,250,90,45").split(',');
  TableContext ctx = context(TableKind::RemoteGPS, model::kVtTyphoonH, 1);
  // 481234567 / 10^7 is 48.1234567, shown with eight decimals. The speed cell counts centimetres
  // per second: 250 is 2.50m/s, and times 3.6 gives 9.0km/h.
  expectHints(ctx, header, row,
              {
                  {0, "20190512 14:03:05:250", "2019-05-12 14:03:05.250"},
                  {2, "48.1234567", "lat=48.12345670"},
                  // Beyond 181 an integer of 1e-7 degree, as the map link and the writers read it.
                  {2, "481234567", "lat=48.12345670"},
                  {1, "-1151234567", "lon=-115.12345670"},
                  {1, "abc", "lon=abc"},
                  {3, "500", "alt=500m"},
                  {4, "12", "h4=12cm"},
                  {5, "250", "h5=2.50m/s = 9.0km/h"},
                  {6, "90", "h6=90°"},
                  {7, "45", "h7=45"},
              });
  // Hint and NormalizeCoordinate must treat the limit alike: 181 lies exactly on it, and
  // 1811234567 is above it even after the division, at 181.1234567.
  for (const char *coordinate : {"48.1234567", "481234567", "-1151234567", "1811234567", "181"})
    EXPECT_EQ(hintOf(ctx, header, row, 2, coordinate),
              "lat=" + model::NormalizeCoordinate(QString(coordinate)))
        << coordinate;
  ctx.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  expectHints(ctx, header, row, {{3, "500", "alt=1640.4ft"}, {5, "250", "h5=2.50m/s = 5.6mph"}});
  const TableContext hPlus = context(TableKind::RemoteGPS, model::kVtTyphoonHPlus, 1);
  // The same row is read differently for this type: column 4 has no unit, column 5 is in
  // decimetres, and speed and angle lie one column further right, at 6 and 7.
  expectHints(
      hPlus, header, row,
      {{4, "12", "h4=12"}, {5, "12", "h5=12dm"}, {6, "250", "h6=2.50m/s = 9.0km/h"}, {7, "45", "h7=45°"}});
}

TEST(CellInfo, RadioChannels) {
  QStringList header;
  for (int c = 0; c < 14; ++c)
    header << QStringLiteral("Ch%1").arg(c);
  const QList<QByteArray> row(14, "2048");
  const TableContext ctx = context(TableKind::Remote, model::kVtTyphoonHPlus, 2);
  // The column chooses the decoder. The value 3412, which column 5 passes to the switch decoder,
  // falls back to the default hint in column 11, where 4095 has a text.
  expectHints(ctx, header, row,
              {
                  {1, "2048", yun_defs::StickToStr(1, u"2048")},
                  {8, "1000", yun_defs::StickToStr(8, u"1000")},
                  {5, "3412", yun_defs::SwitchToStr(5, 10, u"3412")},
                  {10, "683", yun_defs::SwitchToStr(10, 10, u"683")},
                  {7, "2048", yun_defs::RadToStr(u"2048")},
                  {11, "4095", "Landegestell unten"},
                  {11, "3412", "Ch11=3412"},
                  {12, "2048", "Ch12=2048"},
              });
}

TEST(CellInfo, BreezeWithAndWithoutTheLargerUnits) {
  QStringList header;
  for (int c = 0; c < 23; ++c)
    header << QStringLiteral("h%1").arg(c);
  const QList<QByteArray> row(23, "0");
  TableContext ctx = context(TableKind::Breeze, model::kVtBreeze);
  // Scales differ by column: column 3 counts tenths (123 is 12.3m), columns 9, 10 and 15
  // hundredths (1234 is 12.3m or 12.34). A time without milliseconds gets .000.
  expectHints(ctx, header, row,
              {
                  {0, "2019-05-12 14:03:30", "2019-05-12 14:03:30.000"},
                  {2, "6", yun_defs::BrFModeToStr(6)},
                  {3, "123", "h3=12.3m"},
                  {9, "250", "h9=2.5m/s"},
                  {10, "1234", "h10=12.3m"},
                  {11, "-3", "IMU Status=" + yun_defs::KorrSigned(u"-3", 0xFF)},
                  {12, "481234567", "h12=48.12345670"},
                  {14, "2", yun_defs::AutoTakeOffToStr(2)},
                  {15, "1234", "h15=12.34"},
                  {18, "15", yun_defs::MotStatusToStr(15, 90)},
                  {20, "-118", "Number Sats=" + yun_defs::KorrSigned(u"-118", 0x3F)},
                  {21, "255", "Rest Batt ~" + yun_defs::BrKorrV(u"255") + "%"},
                  {22, "7", "h22=7"},
                  {1, "7", "h1=7"},
              });
  ctx.largerUnits = true;
  // largerUnits changes only the name of the unit: 123 stays 12.3 and is not converted. With
  // speedUnit in the telemetry tests, 12.5m becomes 41.01ft.
  expectHints(ctx, header, row,
              {{3, "123", "h3=12.3ft"}, {9, "250", "h9=2.5ft/s"}, {10, "1234", "h10=12.3ft"}});
}

TEST(CellInfo, H501TakesTheDateFromTheFlightKey) {
  const QStringList header =
      QString("time,link,lat,lon,alt,alt2,roll,pitch,yaw,volt,a,b,c,d,e,f,g,h,pct,speed").split(',');
  const QList<QByteArray> row(20, "1");
  TableContext ctx = context(TableKind::H501, model::kVtH501);
  // The cells hold only a time of day. The date is the part of the key before the underscore; the
  // key's own time, 10-11-12, must not show up.
  ctx.flightKey = "2017-05-01_10-11-12";
  // Scales run both ways: a height of 12.3 becomes 123.0m, while a speed of 55 counts tenths,
  // 5.5m/s.
  expectHints(ctx, header, row,
              {
                  {0, "14:03:01", "2017-05-01 14:03:01"},
                  {1, "7", "Frames: " + model::h501::LinkFlagsToStr(7)},
                  {1, "x", "link=x"},
                  {4, "12.3", "alt=123.0m"},
                  {6, "5", "roll=5°"},
                  {9, "8.1", model::ShowVoltage({}, u"8.1", 91)},
                  {19, "55", "speed=5.5m/s = 19.8km/h"},
                  {12, "3", "c=3"},
              });
}

TEST(CellInfo, SensorFileAndPayloadBytes) {
  const QStringList header{"SeqNo", "SysID", "CompID", "MsgID", "TargetID", "TgtSubID", "lenPL", "P0"};
  const QList<QByteArray> row(8, "01");
  const TableContext ctx = context(TableKind::SensorBin, 5, 3);
  // With three records, the record number 3 can be told from the sequence number: 1A is
  // hexadecimal, 1 * 16 + 10 = 26.
  const CellRows rows(header, {row, row, QByteArray("1A,01,01,21,00,00,0C,41").split(',')});
  EXPECT_EQ(GetCellInfo(ctx, rows, 0, 3), "Datensatz Nr.=3, SeqNo=26");
  EXPECT_EQ(GetCellInfo(ctx, rows, 1, 3), "Datensatz Nr.=3, SysID=01");
  EXPECT_EQ(GetCellInfo(ctx, rows, 6, 3), "Länge Payload=0C");
  EXPECT_EQ(GetCellInfo(ctx, rows, 3, 3), "MsgID=21");
  // 41 is 4 * 16 + 1 = 65, the letter A. Text that is no hexadecimal number counts as 0 in a
  // payload column, while SeqNo falls back to the plain cell.
  expectHints(ctx, header, row,
              {
                  {0, "zz", "SeqNo=zz"},
                  {7, "41", "Payload - P0: $41 = 65 (A)"},
                  {7, "0A", "Payload - P0: $0A = 10"},
                  {7, "7E", "Payload - P0: $7E = 126 (~)"},
                  {7, "7F", "Payload - P0: $7F = 127"}, // only printable characters are shown
                  {7, "xy", "Payload - P0: $xy = 0"},
              });
}

TEST(CellInfo, SensorCsvOfEightyColumns) {
  CellRows rows = CellRows::wide(80, {QList<QByteArray>(80, "1")});
  rows.header_[1] = "rssi";
  rows.header_[7] = "tas";
  rows.header_[17] = "Custom mode";
  const TableContext ctx = context(TableKind::PX4CSV, 5, 3);
  // Writes into the single record of rows, so earlier values stay in place for later calls.
  const auto hint = [&](int column, const QByteArray &value) {
    rows.rows_[0][column] = value;
    return GetCellInfo(ctx, rows, column, 1);
  };
  EXPECT_EQ(hint(1, "55"), "rssi=55%");
  EXPECT_EQ(hint(7, "10"), "tas=10m/s = 36.0km/h");
  EXPECT_EQ(hint(8, "anything"), "ist leer");
  // Hexadecimal: 1 * 16 + 15 = 31. Column 19 is read the same way, C1 as 0xC1.
  EXPECT_EQ(hint(17, "1F"), "Custom mode: $1F=31");
  EXPECT_EQ(hint(15, "zz"), "h15=zz");
  EXPECT_EQ(hint(18, "3"), mav_defs::MSTToStr(3));
  EXPECT_EQ(hint(19, "C1"), mav_defs::MMFToStr(0xC1));
  EXPECT_EQ(hint(26, "0.5"), "h26=0.5m/s²");
  EXPECT_EQ(hint(44, "90"), "Course over ground: 90°");
  EXPECT_EQ(hint(59, "0"), mav_defs::MsgIdToStr(0));
  // An id that is no number is looked up as 10000000 and not as 0, because 0 is itself a MAVLink
  // message.
  EXPECT_EQ(hint(59, "x"), mav_defs::MsgIdToStr(10000000));
  EXPECT_EQ(hint(60, "3"), "h60=3");
}

TEST(CellInfo, MavlinkFrameTable) {
  CellRows rows = CellRows::wide(276, {QList<QByteArray>(276, "00")});
  rows.header_[8] = "MsgName";
  rows.header_[20] = "PL0";
  // A reference into the table, so the changes made to row further down reach GetCellInfo without
  // building the table again.
  QList<QByteArray> &row = rows.rows_[0];
  row[2] = "0A";
  row[4] = "01";
  row[5] = "00";
  row[6] = "01";
  row[7] = "02";
  row[8] = "heartbeat";
  row[20] = "41";
  const TableContext ctx = context(TableKind::MAVLink, 5, 3);
  EXPECT_EQ(GetCellInfo(ctx, rows, 2, 1), "Datensatz Nr.=1, h2=10");
  EXPECT_EQ(GetCellInfo(ctx, rows, 4, 1),
            mav_defs::MavCompID(1).isEmpty() ? "h4=01" : mav_defs::MavCompID(1));
  // The id is spread over columns 5 to 7, lowest byte first: 0 + 1 * 256 + 2 * 65536 = 131328.
  EXPECT_EQ(GetCellInfo(ctx, rows, 6, 1), "131328: heartbeat");
  EXPECT_EQ(GetCellInfo(ctx, rows, 8, 1), "mavlink_msg_heartbeat");
  EXPECT_EQ(GetCellInfo(ctx, rows, 9, 1), "Länge Payload=00");
  EXPECT_EQ(GetCellInfo(ctx, rows, 20, 1), "Payload - PL0: $41 = 65 (A)");
  EXPECT_EQ(GetCellInfo(ctx, rows, 3, 1), "h3=00");
  row[4] = "zz";
  EXPECT_EQ(GetCellInfo(ctx, rows, 4, 1), "Fehler! Ungültige oder fehlende Daten/Einstellungen");
  // With one of its three bytes unreadable the id cannot be put together, so the hint is the
  // message name alone.
  row[7] = "zz";
  EXPECT_EQ(GetCellInfo(ctx, rows, 5, 1), "heartbeat");
}

TEST(CellInfo, HeaderHintsBySource) {
  // There are no records, so these hints come from the context and the heading alone. Source 3
  // falls back to the heading itself.
  const CellRows rows = CellRows::wide(13, {});
  EXPECT_EQ(HeaderHint(context(TableKind::Telemetry, 5), rows, 3),
            "Anzeige Detailfenster bei Doppelklick auf Überschrift");
  EXPECT_EQ(HeaderHint(context(TableKind::Remote, 5, 2), rows, 5), yun_defs::ChToStr(u"", 5));
  EXPECT_EQ(HeaderHint(context(TableKind::SensorBin, 5, 3), rows, 5), "h5");
}
