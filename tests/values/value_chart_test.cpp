/*
 * Checks which records of a details table become points of a chart, and with what value, row
 * number and title. Each test builds a table with value_tables::Table, passes it with a column to
 * DiaWerte and compares the start of the result. Cells are listed from row 1, but drawing starts
 * at row 2, so the first value expected belongs to the second cell listed. The last cell given
 * repeats to the end of the table, which is why tests look at the first few values or count on a
 * steady tail.
 */
#include "values/value_chart.h"

#include "model/sk_common.h"
#include "model/yun_defs.h"
#include "values/table_fixture.h"

#include <gtest/gtest.h>

using namespace skalorin;
using details::TableKind;
using value_tables::Cells;
using value_tables::Context;
using value_tables::Table;
using values::DiaWerte;

namespace {

// Changes its own copy, so the shared contexts below keep their speed unit. In the cases here 1
// stands for km/h and 2 for mph.
details::TableContext withSpeed(details::TableContext ctx, int speedUnit) {
  ctx.speedUnit = skalorin::model::SpeedUnit(speedUnit);
  return ctx;
}

const details::TableContext kTelemetry = Context(TableKind::Telemetry, 5);
const details::TableContext kHPlus = Context(TableKind::Telemetry, 10);
const details::TableContext kThunder = Context(TableKind::Telemetry, 14);
// With the 80 columns its cases use, Table writes times as 14:00:00.000.
const details::TableContext kPX4 = Context(TableKind::PX4CSV, 10, 3);
const details::TableContext kBreeze = Context(TableKind::Breeze, 90);
const details::TableContext kH501 = Context(TableKind::H501, 91);

// H Plus records that the cleaning lets through: vehicle type 5, a flight mode of 1..19.
Cells hPlus(Cells cells) {
  // emplace leaves an existing entry alone, so a case can bring its own cells for columns 17 and
  // 19.
  cells.emplace(17, std::vector<QByteArray>{"3"});
  cells.emplace(19, std::vector<QByteArray>{"5"});
  return cells;
}

} // namespace

TEST(ValueChart, DrawsRowsTwoToTheLastOfTablesOfMoreThan25Rows) {
  // The header counts as a row: 25 records make 26 rows, and records 2 to 25 give the 24 values.
  const auto chart = DiaWerte(Table(kTelemetry, 22, 25), 2);
  EXPECT_EQ(chart.values.size(), 24u);
  EXPECT_EQ(chart.values.row.front(), 2);
  EXPECT_EQ(chart.caption, QStringLiteral("Diagramm für \"c2\""));
  EXPECT_EQ(chart.axisTitle, QStringLiteral("c2 [V]"));

  // One record fewer makes 25 rows, and both the values and the caption stay empty.
  EXPECT_TRUE(DiaWerte(Table(kTelemetry, 22, 24), 2).values.empty());
  EXPECT_TRUE(DiaWerte(Table(kTelemetry, 22, 24), 2).caption.isEmpty());
  EXPECT_TRUE(DiaWerte(Table(kTelemetry, 22, 30), 0).values.empty()); // the time column
}

struct ValueCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char *name;
  details::TableContext context;
  int columns;
  Cells cells; // row 1 first; row 1 is never drawn
  int column;
  // Handed to DiaWerte; the cases for type 14 use it as the altitude from which jumps are judged.
  double groundHeight;
  std::vector<double> first; // the first values drawn
};

class ValueSeries : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueSeries, FirstValues) {
  const ValueCase &c = GetParam();
  const auto chart = DiaWerte(Table(c.context, c.columns, 30, c.cells), c.column, c.groundHeight);
  // Stops the test before the loop could read past the end of a chart that is too short.
  ASSERT_GE(chart.values.size(), c.first.size());
  for (std::size_t i = 0; i < c.first.size(); ++i)
    EXPECT_NEAR(chart.values.y[i], c.first[i], 1e-9) << "value " << i;
}

// An altitude of 8000 is left out for type 5, so the first value is 10 from row 3, while H Plus
// and PX4 tables draw a 0 in its place. From ground height 95 the Thunderbird case accepts 100 and
// 110 but holds 110 when 135 follows. Of the H Plus voltages, 4.9 is dropped, 15.2 is drawn, and
// the record with vehicle type 7 repeats 15.2 instead of showing 16.0. Units: 10 m/s is 36 km/h; a
// GPS speed of 1000 hundredths is the same 10 m/s; Breeze satellites are the low six bits, 165 -
// 128 = 37.
INSTANTIATE_TEST_SUITE_P(
    Families, ValueSeries,
    ::testing::Values(
        ValueCase{"GroundStationAltitudeOutOfRangeNotDrawn",
                  kTelemetry,
                  22,
                  {{4, {"0", "8000", "10", "20"}}},
                  4,
                  0,
                  {10, 20}},
        ValueCase{
            "HPlusAltitudeOutOfRangeAsZero", kHPlus, 22, hPlus({{4, {"0", "8000", "10"}}}), 4, 0, {0, 10}},
        ValueCase{"PX4AltitudeOutOfRangeAsZero", kPX4, 80, {{4, {"0", "8000", "10"}}}, 4, 0, {0, 10}},
        ValueCase{"ThunderbirdHoldFromGroundHeight",
                  kThunder,
                  22,
                  {{4, {"0", "100", "110", "135"}}},
                  4,
                  95,
                  {100, 110, 110}},
        ValueCase{"ThunderbirdHoldSeededByFirstAltitude",
                  kThunder,
                  22,
                  {{4, {"0", "8000", "0.0", "50", "60", "90"}}},
                  4,
                  0,
                  {0, 50, 60, 60}},
        ValueCase{"SpeedInKmh", withSpeed(kTelemetry, 1), 22, {{7, {"0", "10"}}}, 7, 0, {36}},
        ValueCase{"SpeedTitledColumnInMph",
                  withSpeed(kThunder, 2),
                  26,
                  {{24, {"0", "10"}}},
                  24,
                  0,
                  {22.369362920544}},
        ValueCase{"H920CurrentHalved", Context(TableKind::Telemetry, 1), 22, {{3, {"0", "10"}}}, 3, 0, {5}},
        ValueCase{"HPlusLowVoltageDroppedRejectedRecordKeepsValue",
                  kHPlus,
                  22,
                  {{2, {"0", "4.9", "15.2", "16.0"}}, {17, {"3"}}, {19, {"5", "5", "5", "7"}}},
                  2,
                  0,
                  {15.2, 15.2}},
        ValueCase{"GpsSpeedInHundredths",
                  withSpeed(Context(TableKind::RemoteGPS, 5, 1), 1),
                  10,
                  {{5, {"0", "1000"}}},
                  5,
                  0,
                  {36}},
        ValueCase{"HPlusGpsSpeedOneColumnLater",
                  Context(TableKind::RemoteGPS, 10, 1),
                  10,
                  {{6, {"0", "250"}}},
                  6,
                  0,
                  {2.5}},
        ValueCase{"RadioTiltInDegrees",
                  Context(TableKind::Remote, 5, 2),
                  13,
                  {{7, {"0", "683", "3412"}}},
                  7,
                  0,
                  {0, -90}},
        ValueCase{"BreezeSatellitesInSixBits", kBreeze, 23, {{20, {"0", "165"}}}, 20, 0, {37}},
        ValueCase{"BreezeBatteryInPercent", kBreeze, 23, {{21, {"0", "255"}}}, 21, 0, {100}},
        ValueCase{"BreezeAngleInHundredths", kBreeze, 23, {{15, {"0", "-4500"}}}, 15, 0, {-45}},
        ValueCase{"H501AltitudeTimesTen", kH501, 20, {{4, {"0", "1.5"}}}, 4, 0, {15}},
        ValueCase{"H501SpeedInTenths", kH501, 20, {{19, {"0", "100"}}}, 19, 0, {10}}),
    [](const auto &info) { return std::string(info.param.name); });

// Column 5 holds latitudes, yet the chart shows metres from the start. Row 2 has no position and
// gives 0, row 3 becomes the start and gives 0 as well, and row 4 is the first with a distance.
TEST(ValueChart, DistanceStartsAtTheFirstRecordWithAltitudeAndPosition) {
  const Cells cells{
      {4, {"0", "0", "10", "10"}}, {5, {"0", "0", "48.0", "48.001"}}, {6, {"0", "0", "11.0", "11.0"}}};
  const auto chart = DiaWerte(Table(kTelemetry, 22, 30, cells), 5);
  ASSERT_GE(chart.values.size(), 3u);
  EXPECT_EQ(chart.values.y[0], 0);
  EXPECT_EQ(chart.values.y[1], 0);
  EXPECT_NEAR(chart.values.y[2], sk_common::DeltaKoord(48.0, 11.0, 48.001, 11.0), 1e-4);
  // 0.001 degree of latitude is about 111 m; this keeps the comparison above from passing with two
  // values near 0.
  EXPECT_GT(chart.values.y[2], 100);
  EXPECT_EQ(chart.axisTitle, QStringLiteral("Entfernung zum Startpunkt [m]"));
}

TEST(ValueChart, BreezeDistanceRestartsWithoutFix) {
  // Column 20 tells whether there is a fix: 128 has one, 0 has none. Positions are in units of
  // 1e-7 degree, so 480010000 is 48.001.
  const Cells cells{{12, {"0", "480000000", "480010000", "480020000", "480030000"}},
                    {13, {"0", "110000000"}},
                    {20, {"0", "128", "128", "0", "128"}}};
  const auto chart = DiaWerte(Table(kBreeze, 23, 30, cells), 12);
  ASSERT_GE(chart.values.size(), 4u);
  EXPECT_EQ(chart.values.y[0], 0);
  EXPECT_NEAR(chart.values.y[1], sk_common::DeltaKoord(48.0, 11.0, 48.001, 11.0), 1e-4);
  EXPECT_EQ(chart.values.y[2], 0); // no fix: the distance starts again here
  // Measured from 48.002, the position of the record without a fix, and not from the first start
  // at 48.0.
  EXPECT_NEAR(chart.values.y[3], sk_common::DeltaKoord(48.002, 11.0, 48.003, 11.0), 1e-4);
}

TEST(ValueChart, SignalStrengthZeroIsAMarkAndAGap) {
  // -61 repeats to the end, so row 3 is the only zero. It leaves the line and appears among the
  // marks at -1 instead.
  const auto chart = DiaWerte(Table(kTelemetry, 22, 30, {{1, {"0", "-60", "0", "-61"}}}), 1);
  ASSERT_EQ(chart.marks.size(), 1u);
  EXPECT_EQ(chart.marks.y[0], -1);
  EXPECT_EQ(chart.marks.row[0], 3);
  EXPECT_EQ(chart.values.size(), 28u); // rows 2 to 30 but row 3
  EXPECT_EQ(chart.values.row[1], 4);
  EXPECT_EQ(chart.axisTitle, QStringLiteral("c1 [dBm]"));
}

TEST(ValueChart, EmptyCellsAndRecordsWithoutTimeAreLeftOut) {
  // The value 2 in row 3 is lost with its unreadable time, and the empty cell in row 4 is not
  // drawn as 0. From row 4 on the records share one time, which does not keep them out.
  const Cells cells{{0, {"20190512 14:00:00:000", "20190512 14:00:01:000", "bad", "20190512 14:00:03:000"}},
                    {2, {"0", "1", "2", "", "4"}}};
  const auto chart = DiaWerte(Table(kTelemetry, 22, 30, cells), 2);
  ASSERT_GE(chart.values.size(), 2u);
  EXPECT_EQ(chart.values.row[0], 2);
  EXPECT_EQ(chart.values.row[1], 5); // row 3 has no time, row 4 no value
  EXPECT_EQ(chart.values.y[1], 4);
}

TEST(ValueChart, AxisTitles) {
  using values::DiaTitel;
  // The same column number means different things by table kind, vehicle type and column count:
  // column 3 is plain for type 5, in amperes for type 1 and a battery percentage for H Plus, whose
  // GPS columns also sit one place later.
  const struct {
    details::TableContext ctx;
    int columns, column;
    const char *title;
  } cases[] = {
      {withSpeed(kTelemetry, 1), 22, 7, "c7 [km/h]"},
      {withSpeed(kTelemetry, 2), 26, 25, "c25 [mph]"},
      {kTelemetry, 22, 3, "c3"},
      {Context(TableKind::Telemetry, 1), 22, 3, "c3 [A]"},
      {kTelemetry, 22, 12, "c12 [°]"},
      {kHPlus, 22, 3, "Rest Batt [%]"},
      {Context(TableKind::RemoteGPS, 5, 1), 10, 4, "c4 [cm]"},
      {Context(TableKind::RemoteGPS, 10, 1), 10, 5, "c5 [cm]"},
      {withSpeed(Context(TableKind::RemoteGPS, 10, 1), 2), 10, 6, "c6 [mph]"},
      {Context(TableKind::RemoteGPS, 5, 1), 10, 1, "Entfernung zum Startpunkt [m]"},
      {kPX4, 80, 26, "c26 [m/s²]"},
      {kPX4, 80, 47, "c47 mAh"},
      {kPX4, 80, 70, "c70 [µs]"},
      {kPX4, 80, 53, "c53"},
      {kBreeze, 23, 21, "c21 [%]"},
      {kBreeze, 23, 13, "Entfernung zum Startpunkt [m]"},
      {kH501, 20, 19, "c19 [m/s]"},
      {kH501, 20, 9, "c9 [V]"},
  };
  for (const auto &c : cases) {
    const QString header = QStringLiteral("c%1").arg(c.column);
    // Titles such as "c12 [°]" hold characters beyond ASCII, hence fromUtf8.
    EXPECT_EQ(DiaTitel(c.ctx, c.columns, c.column, header), QString::fromUtf8(c.title)) << c.title;
  }
  const auto radio = Context(TableKind::Remote, 5, 2);
  EXPECT_EQ(DiaTitel(radio, 13, 7, "c7"), yun_defs::ChToStr(u"c7", 7));
  // For radio tables the finished caption goes through ChToStr as a whole, not just the column
  // name in it.
  EXPECT_EQ(DiaWerte(Table(radio, 13, 30), 7).caption, yun_defs::ChToStr(u"Diagramm für \"c7\"", 7));
}
