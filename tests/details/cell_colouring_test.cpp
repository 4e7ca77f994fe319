/*
 * Checks the colour gridDetailsPrepareCanvas gives a single cell, which depends on the table kind,
 * the vehicle type, the column and the value, and for time cells on the row before. The tests set
 * up a TableContext, take a plain row and replace one cell at a time through colourOf, so a
 * differing colour can be traced to that cell. std::nullopt stands for a cell left without a
 * colour. Peak height and top speed are taken from the context and not from the rows, so they are
 * set before the cells are checked. The last test covers the scale functions behind the stick
 * colours.
 */
#include "details/cell_colouring.h"

#include "cells_fixture.h"
#include "model/cell_colors.h"
#include "model/log_context.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::details;
using model::CellColor;
using model::Rgb;
using namespace model::colors;

namespace {

// A legacy telemetry record of a Typhoon H: vehicle type 5 at column 19.
QList<QByteArray> telemetryRow() {
  // There are 22 fields, indexes 0 to 21, which is the width the time checks pass to
  // CellRows::wide.
  return QByteArray("20190512 14:03:05:250,0,16.2,0,12.5,48.1,11.5,3,true,3,12,0,0,0,15,65,85,3,0,5,0,0")
      .split(',');
}

// The row is taken by value, so the replaced cell does not reach the caller and the next case
// starts from the same row. The column must lie inside the row. Data rows count from 1.
CellColor colourOf(const TableContext &ctx, QList<QByteArray> row, int column, const QByteArray &value) {
  row[column] = value;
  return gridDetailsPrepareCanvas(ctx, CellRows::wide(int(row.size()), {row}), column, 1);
}

struct Case {
  int column;
  QByteArray value;
  CellColor expected;
};

// All cases of a call share one source line, so the column and value are printed to tell which one
// failed.
void expectColours(const TableContext &ctx, const QList<QByteArray> &row, std::initializer_list<Case> cases) {
  for (const Case &c : cases)
    EXPECT_EQ(colourOf(ctx, row, c.column, c.value), c.expected)
        << "column " << c.column << " value " << c.value.constData();
}

// The colour of the time cell of row 2, the record `ms` milliseconds after the one of row 1.
CellColor gapColour(const TableContext &ctx, const QByteArray &first, const QByteArray &second) {
  // The two records differ in nothing but the time, so the gap alone decides the colour.
  QList<QByteArray> a = telemetryRow(), b = telemetryRow();
  a[0] = first;
  b[0] = second;
  return gridDetailsPrepareCanvas(ctx, CellRows::wide(22, {a, b}), 0, 2);
}

} // namespace

TEST(CellColouring, TimeGapsAndBackwardJumps) {
  const TableContext telemetry = context(TableKind::Telemetry, model::kVtTyphoonH);
  const QByteArray t0 = "20190512 14:03:05:000";
  // 600 ms is the limit itself and stays plain, 700 ms is past it and 2100 ms past the next one. A
  // clock that runs back by a second gets a colour of its own.
  EXPECT_EQ(gapColour(telemetry, t0, "20190512 14:03:05:600"), std::nullopt); // comparisons are strict
  EXPECT_EQ(gapColour(telemetry, t0, "20190512 14:03:05:700"), kLightRed);
  EXPECT_EQ(gapColour(telemetry, t0, "20190512 14:03:07:100"), kRed);
  EXPECT_EQ(gapColour(telemetry, t0, "20190512 14:03:04:000"), kLime);
  // Row 1 has no row before it: its time cell goes by the source's rules, which colour no time.
  EXPECT_EQ(gridDetailsPrepareCanvas(telemetry, CellRows::wide(22, {telemetryRow()}), 0, 1), std::nullopt);

  // Limits depend on the table kind: the gap of 2.1 s that is red in telemetry is light red here,
  // and 5.1 s is red.
  const TableContext gps = context(TableKind::RemoteGPS, model::kVtTyphoonH, 1);
  EXPECT_EQ(gapColour(gps, t0, "20190512 14:03:07:100"), kLightRed);
  EXPECT_EQ(gapColour(gps, t0, "20190512 14:03:10:100"), kRed);
  // These times have dashes and whole seconds, so they must be read in the format of their table
  // kind before the gaps of 3 s and 6 s can be measured.
  const TableContext breeze = context(TableKind::Breeze, model::kVtBreeze);
  EXPECT_EQ(gapColour(breeze, "2019-05-12 14:03:05", "2019-05-12 14:03:08"), kLightRed);
  EXPECT_EQ(gapColour(breeze, "2019-05-12 14:03:05", "2019-05-12 14:03:11"), kRed);
}

TEST(CellColouring, LegacyTelemetryColumns) {
  TableContext ctx = context(TableKind::Telemetry, model::kVtTyphoonH);
  ctx.peakHeight = 100;
  // The top speed is in km/h while the cell is in m/s: 10 becomes 36 and matches, 9.9 becomes
  // 35.64 and does not.
  ctx.topSpeed = 36.0;
  // Column 1 is coloured by its magnitude, so -60 counts as 60, and 0 stays plain. In column 14
  // the value 31 is red although 15 and 63 are plain, so no simple limit can replace that check.
  // Text that is no number, like x in column 20, gives no colour.
  expectColours(ctx, telemetryRow(),
                {
                    {1, "-60", model::CellColorHigh(60)},
                    {1, "0", std::nullopt},
                    {2, "12.0", model::CellColorVoltage(12.0, 5)},
                    {4, "100", kYellow},
                    {4, "99.8", std::nullopt},
                    {7, "10", kYellow},
                    {7, "9.9", std::nullopt},
                    {14, "15", std::nullopt},
                    {14, "63", std::nullopt},
                    {14, "31", kRed},
                    {17, "3", sk_common::FMColor(3, 5)},
                    {20, "1", kSkyBlue},
                    {20, "3", kDodgerBlue},
                    {20, "4", kOrange},
                    {20, "0", std::nullopt},
                    {20, "x", std::nullopt},
                    {21, "2.6", kRed},
                    {21, "2.0", kLightRed},
                    {21, "1.5", kMoneyGreen},
                    {21, "0.5", kGreen},
                    {21, "0", std::nullopt},
                    {5, "48.1", std::nullopt},
                });
  // A row without a vehicle type stays plain.
  for (const QByteArray &vtype : {QByteArray(""), QByteArray("0")}) {
    // 31 is red for type 5 above, so the missing type alone accounts for the plain cell.
    QList<QByteArray> row = telemetryRow();
    row[19] = vtype;
    EXPECT_EQ(colourOf(ctx, row, 14, "31"), std::nullopt) << vtype.constData();
  }
}

TEST(CellColouring, PeakAndTopSpeedInTheUnitOfTheOverview) {
  TableContext ctx = context(TableKind::Telemetry, model::kVtTyphoonH);
  ctx.speedUnit = skalorin::model::SpeedUnit::MilesPerHour; // mph: the overview shows feet and mph
  // 100 m is 328.08 ft and 10 m/s is 22.37 mph, so an exact comparison with 328.1 and 22.4 would
  // never match; the check has to allow for the rounding. 9.9 m/s is 22.15 mph and stays plain.
  ctx.peakHeight = 328.1;
  ctx.topSpeed = 22.4;
  expectColours(ctx, telemetryRow(), {{4, "100", kYellow}, {7, "10", kYellow}, {7, "9.9", std::nullopt}});
  ctx.topSpeed = 0; // no overview value: nothing is the top speed
  expectColours(ctx, telemetryRow(), {{7, "10", std::nullopt}});
}

TEST(CellColouring, TyphoonHPlusTelemetry) {
  // The last argument puts the flight mode in column 19, where legacy records hold the vehicle
  // type. The colours of legacy column 21 apply to column 23 here, and a 0 in column 1 is
  // coloured, unlike in the legacy table.
  TableContext ctx = context(TableKind::Telemetry, model::kVtTyphoonHPlus, 0, 19);
  QList<QByteArray> row(26, "1");
  row[19] = "6";
  row[21] = "5";
  expectColours(ctx, row,
                {{19, "7", kBlue},
                 {19, "12", kRose},
                 {19, "4", kOrange},
                 {1, "0", model::CellColorHigh(0)},
                 {23, "2.6", kRed},
                 {2, "10", std::nullopt}});
  row[21] = "3"; // a record the H Plus filter drops
  expectColours(ctx, row, {{19, "7", std::nullopt}});
  // The same row gets its colour back, which shows that the filter and not the mode value had left
  // it plain.
  ctx.cleanHPlus = false;
  expectColours(ctx, row, {{19, "7", kBlue}});
}

TEST(CellColouring, RadioChannelsAndGroundStationGps) {
  const TableContext remote = context(TableKind::Remote, model::kVtTyphoonH, 2);
  const QList<QByteArray> row(13, "2048");
  // Column 0 is the time, so column n holds channel n - 1. 3413 lies 1365 above the neutral 2048
  // and 683 as far below, and both reach the end of their scale; 4095 goes no further. Column 5 is
  // a switch that is coloured at its positions, and 1000 is none of them. The damaged values do
  // not fit a 32-bit integer, so they have to be limited before any such conversion.
  expectColours(remote, row,
                {
                    {2, "2048", kWhite},
                    {2, "3413", FARBSKALA(0, 63)},
                    {3, "4095", FARBSKALA(0, 63)},
                    {4, "683", FARBSKALA(1, 63)},
                    {1, "0", kLightRed},
                    {5, "2048", kFuchsia},
                    {5, "3412", kGreen},
                    {5, "683", kRose},
                    {5, "1000", std::nullopt},
                    {6, "4095", std::nullopt},
                    {3, "", std::nullopt},
                    {2, "1.09e10", FARBSKALA(0, 63)}, // a damaged value far out of range
                    {2, "-1.09e10", FARBSKALA(1, 63)},
                });
  // The colour of a switch position depends on the vehicle type: 3412 is green for the Typhoon H
  // and blue here.
  expectColours(context(TableKind::Remote, model::kVtTyphoonHPlus, 2), row, {{5, "3412", kBlue}});

  const QList<QByteArray> gpsRow(8, "1");
  expectColours(context(TableKind::RemoteGPS, model::kVtTyphoonHPlus, 1), gpsRow,
                {{4, "12", kGreen}, {4, "7", kMoneyGreen}, {4, "3", kLightRed}, {4, "0", std::nullopt}});
  // Column 4 is graded for the H Plus; the same 12 that is green there stays plain for the Typhoon
  // H.
  expectColours(context(TableKind::RemoteGPS, model::kVtTyphoonH, 1), gpsRow, {{4, "12", std::nullopt}});
}

TEST(CellColouring, BreezeAndH501) {
  TableContext breeze = context(TableKind::Breeze, model::kVtBreeze);
  const QList<QByteArray> row(22, "1");
  // 63 in column 18 is red, though it is plain in column 14 of legacy telemetry. 138 is 128 + 10,
  // and since 10 alone gives no colour, bit 7 decides.
  expectColours(breeze, row,
                {
                    {2, "6", kFuchsia},
                    {2, "4", kMoneyGreen},
                    {2, "8", kRose},
                    {2, "10", kOrange},
                    {2, "3", std::nullopt},
                    {14, "2", kSkyBlue},
                    {14, "16", kLightRed},
                    {18, "15", std::nullopt},
                    {18, "63", kRed},
                    {19, "4", kOrange},
                    {20, "138", kMoneyGreen}, // bit 7: the GPS has a fix
                    {20, "10", std::nullopt},
                    {1, "0", std::nullopt},
                });
  TableContext h501 = context(TableKind::H501, model::kVtH501);
  // The altitude cell is compared as it stands, 12 with 12, without the factor of 10 that the
  // charts apply to H501 logs.
  h501.peakHeight = 12;
  expectColours(h501, QList<QByteArray>(20, "1"),
                {
                    {1, "0", model::StatusCodeColor(0)},
                    {4, "12", kYellow},
                    {9, "6.0", model::CellColorVoltage(6.0, 91)},
                    {18, "10", kRed},
                    {18, "x", std::nullopt},
                });
}

TEST(CellColouring, SensorTablesByColumnGroup) {
  const QList<QByteArray> row80(80, "50");
  expectColours(context(TableKind::PX4CSV, 5, 3), row80,
                {{1, "10", kRed},
                 {1, "20", kLightRed},
                 {1, "50", std::nullopt},
                 {59, "0", kOlive},
                 {2, "1", std::nullopt}});
  // Every cell holds 00, here and in the MAVLink rows below, so the differing colours come from
  // the column alone. Beyond the leading columns cells stay plain, as 7 does here and 10 there.
  const QList<QByteArray> sensor(20, "00");
  expectColours(context(TableKind::SensorBin, 5, 3), sensor,
                {{0, "00", kMoneyGreen}, {5, "00", kOlive}, {6, "00", kSilver}, {7, "00", std::nullopt}});
  const QList<QByteArray> frames(276, "00");
  expectColours(context(TableKind::MAVLink, 5, 3), frames,
                {{6, "00", kOlive},
                 {7, "00", kOlive},
                 {8, "00", kMoneyGreen},
                 {9, "00", kSilver},
                 {10, "00", std::nullopt}});
}

TEST(CellColouring, StickScaleRunsFromWhiteToTheFullColour) {
  // Both scales start at white, so there is no jump in colour where a stick passes neutral.
  EXPECT_EQ(FARBSKALA(0, 0), kWhite);
  EXPECT_EQ(FARBSKALA(1, 0), kWhite);
  const Rgb blue = FARBSKALA(0, 63), green = FARBSKALA(1, 63);
  EXPECT_GT(blue.b, blue.g);
  EXPECT_GT(blue.b, blue.r);
  EXPECT_GT(green.g, green.r);
  EXPECT_GT(green.g, green.b);
  // The argument is the offset from neutral, and its sign picks the scale. 1365 reaches the last
  // step, 63, and -2000 is held there. 682 gives 682 * 63 / 1365 = 31.48, cut to 31.
  EXPECT_EQ(ColorStickScale(1365), blue);
  EXPECT_EQ(ColorStickScale(-2000), green);
  EXPECT_EQ(ColorStickScale(682), FARBSKALA(0, 31));
  // With no saturation the hue has no effect, and all three channels equal the lightness.
  EXPECT_EQ(HLSToColor(0, 128, 0), (Rgb{128, 128, 128}));
}
