/*
 * Tests finding one's way in a filled table: searching, jumping to errors or to a row, matching
 * times, choosing what a header click opens, and building map links. Small tables made in memory
 * stand in for loaded logs. Records start at row 1 below the header, and a function without a
 * target returns an empty optional, which callers have to check.
 */
#include "details/table_navigation.h"

#include "cells_fixture.h"
#include "details/map_link_cells.h"
#include "model/datetime.h"
#include "model/log_context.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::details;

namespace {

// One column of search cells below a header.
CellRows column(std::initializer_list<QByteArray> cells) {
  // The first text becomes row 1, as the header "h" takes row 0. The row numbers expected below
  // are therefore one higher than the position in the list.
  std::vector<QList<QByteArray>> rows;
  for (const QByteArray &c : cells)
    rows.push_back({c});
  return CellRows({"h"}, rows);
}

} // namespace

TEST(TableSearch, TextIsNormalisedLikeTheFilter) {
  EXPECT_EQ(NormaliseSearchText(" 3,5 "), "3.5");
  EXPECT_EQ(NormaliseSearchText("1,2,3"), "1.2,3"); // only the first comma
  EXPECT_EQ(NormaliseSearchText("ab"), "AB");
}

TEST(TableSearch, FindsContainedTextOnlyInLongCellsOrCellsWithAPoint) {
  const CellRows cells = column({"XABY", "XABYZ", "X.AB", "ab ", "12"});
  EXPECT_EQ(FindNextRow(cells, 0, "AB", 1), 2); // XABY: four characters, no point
  // The start row itself is searched, so continuing after a hit means passing the hit's row plus
  // one.
  EXPECT_EQ(FindNextRow(cells, 0, "AB", 3), 3);
  EXPECT_EQ(FindNextRow(cells, 0, "AB", 4), 4); // trimmed and upper-cased: an exact hit
  EXPECT_EQ(FindNextRow(cells, 0, "1", 1), std::nullopt);
}

TEST(TableSearch, WrapsAroundAndSearchesTheLastRow) {
  const CellRows cells = column({"HIT", "x", "x", "HIT"});
  EXPECT_EQ(FindNextRow(cells, 0, "HIT", 2), 4); // the last row is searched
  EXPECT_EQ(FindNextRow(cells, 0, "HIT", 5), 1); // behind the last row: from the first again
  const CellRows above = column({"HIT", "x", "x", "x"});
  EXPECT_EQ(FindNextRow(above, 0, "HIT", 3), 1); // a hit above the start is found after the end
  EXPECT_EQ(FindNextRow(above, 0, "NONE", 1), std::nullopt);
  EXPECT_EQ(FindNextRow(above, 3, "HIT", 1), std::nullopt); // a column the table does not have
  EXPECT_EQ(FindNextRow(CellRows({"h"}, {}), 0, "HIT", 1), std::nullopt);
}

TEST(TableSearch, ErrorJumpTakesFlagsAboveBitZeroAndTheLastRow) {
  // Bit 0 alone is no error, so the 1 in row 2 is skipped and the 2 in row 3 is found. -1 has the
  // higher bits set and counts as well.
  const CellRows flags = column({"0", "1", "2", "0", "-1"});
  EXPECT_EQ(NextErrorRow(flags, 0, 0), 3);
  EXPECT_EQ(NextErrorRow(flags, 0, 3), 3); // the first error row itself
  EXPECT_EQ(NextErrorRow(flags, 0, 4), 5); // the last row counts
  // Unlike the text search, this one does not begin again at the top.
  EXPECT_EQ(NextErrorRow(flags, 0, 6), std::nullopt);
  // A cell that is not a number counts as free of errors.
  EXPECT_EQ(NextErrorRow(column({"0", "1", "x"}), 0, 1), std::nullopt);
}

TEST(TableSearch, GoToKeepsAMarginAboveTheRow) {
  struct Case {
    int dataPoint, rows, margin, row, top;
  };
  // The top row is the target minus the margin: row 20 with margin 4 opens at 16. Point 500 is
  // limited to the last of 100 rows, 99, and opens at 95. Row 6 with margin 4 stays at the top
  // itself instead of opening at 2.
  for (const Case &c : {Case{6, 100, 4, 6, 6}, Case{20, 100, 4, 20, 16}, Case{500, 100, 4, 99, 95},
                        Case{3, 100, 1, 3, 2}, Case{5, 100, 0, 5, 5}}) {
    const auto target = GoToZ(c.dataPoint, c.rows, c.margin);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->row, c.row) << c.dataPoint;
    EXPECT_EQ(target->topRow, c.top) << c.dataPoint;
  }
  EXPECT_EQ(GoToZ(1, 1, 4), std::nullopt); // no record rows
}

TEST(TableSearch, ValueWindowHandOver) {
  EXPECT_EQ(HandOverTime("12:34:56"), model::EncodeTime(12, 34, 56, 0));
  // Hours, minutes and seconds are taken; the fraction and the text behind it are ignored.
  EXPECT_EQ(HandOverTime("12:34:56.500 trailing"), model::EncodeTime(12, 34, 56, 0));
  EXPECT_EQ(HandOverTime("letters!"), std::nullopt);
  EXPECT_EQ(HandOverTime("12:34"), std::nullopt);

  TableContext ctx;
  ctx.kind = TableKind::Telemetry;
  const CellRows times = column({"20190512 12:34:55:000", "20190512 12:34:56:000", "20190512 12:34:57:000"});
  EXPECT_EQ(FirstRowAtTime(times, ctx, model::EncodeTime(12, 34, 56, 0)), 2);
  // The row must not be earlier than the time. 12:34:56.000 in row 2 lies before .500, so row 3 is
  // the first that fits.
  EXPECT_EQ(FirstRowAtTime(times, ctx, model::EncodeTime(12, 34, 56, 500)), 3);
  EXPECT_EQ(FirstRowAtTime(times, ctx, model::EncodeTime(13, 0, 0, 0)), std::nullopt);

  // The position of a value between the lowest and highest time, scaled to 10000: 5 between 0 and
  // 10 is half way, hence 5000.
  EXPECT_EQ(CursorPosition(5, 0, 10), 5000);
  EXPECT_EQ(CursorPosition(5, 5, 5), 0); // one time only: no division by zero
}

TEST(TableSearch, HeaderClickOpensChartOrCountByTableKind) {
  using V = ValueDisplay;
  // The other contexts are copies of this one or of px4, so they inherit flight mode column 17 and
  // differ in the kind, source or vehicle type set below.
  TableContext telemetry;
  telemetry.kind = TableKind::Telemetry;
  telemetry.fModeColumn = 17;
  TableContext breeze = telemetry;
  breeze.kind = TableKind::Breeze;
  breeze.vehicleType = model::kVtBreeze;
  TableContext h501 = telemetry;
  h501.vehicleType = model::kVtH501;
  TableContext gps = telemetry;
  gps.source = skalorin::model::DataSource::RemoteGps;
  TableContext remote = telemetry;
  remote.source = skalorin::model::DataSource::Remote;
  TableContext px4 = telemetry;
  px4.kind = TableKind::PX4CSV;
  px4.source = skalorin::model::DataSource::Sensor;
  TableContext sensor = px4;
  sensor.kind = TableKind::SensorBin;
  struct Case {
    const TableContext &ctx;
    int columns, column;
    V expected;
  };
  // The same column can mean different things: column 0 opens nothing for telemetry but a chart
  // for a GPS file, and column 2 is a count for Breeze but a chart for PX4. Column 22 of a table
  // with 22 columns lies just outside it and gives None.
  for (const Case &c :
       {Case{telemetry, 22, 0, V::None}, Case{telemetry, 22, 4, V::Chart}, Case{telemetry, 22, 17, V::Count},
        Case{telemetry, 22, 21, V::Chart}, Case{telemetry, 22, 20, V::Count}, Case{breeze, 22, 12, V::Chart},
        Case{breeze, 22, 2, V::Count}, Case{breeze, 23, 22, V::None}, Case{h501, 20, 1, V::Count},
        Case{h501, 20, 4, V::Chart}, Case{gps, 8, 0, V::Chart}, Case{remote, 13, 7, V::Chart},
        Case{remote, 13, 11, V::Count}, Case{px4, 80, 2, V::Chart}, Case{px4, 80, 59, V::Count},
        Case{px4, 80, 58, V::None}, Case{sensor, 20, 8, V::None}, Case{telemetry, 22, 22, V::None}}) {
    EXPECT_EQ(ValueDisplayFor(c.ctx, c.columns, c.column), c.expected) << c.column;
  }
}

TEST(MapLinks, OfARowByTheTableKindsPositionColumns) {
  QList<QByteArray> row(22, "0");
  row[5] = "48.1234567";
  row[6] = "11.5";
  TableContext ctx;
  ctx.kind = TableKind::Telemetry;
  const CellRows telemetry = CellRows::wide(22, {row});
  const auto google = MapLinkOfRow(MapService::GoogleMaps, ctx, telemetry, 1);
  ASSERT_TRUE(google.has_value());
  // Coordinates are written with eight decimals, so the cell "11.5" appears as 11.50000000.
  EXPECT_EQ(google->toString(), "https://maps.google.com/maps?q=48.12345670,11.50000000&z=16&t=h&om=0");

  row[5] = "n/a"; // no number: no link
  EXPECT_EQ(MapLinkOfRow(MapService::GoogleMaps, ctx, CellRows::wide(22, {row}), 1), std::nullopt);

  QList<QByteArray> breezeRow(22, "0");
  // Breeze cells hold whole numbers in units of 1e-7 degrees, so 115000000 must reach the link as
  // 11.5.
  breezeRow[12] = "481234567";
  breezeRow[13] = "115000000";
  TableContext breeze;
  breeze.kind = TableKind::Breeze;
  breeze.vehicleType = model::kVtBreeze;
  const auto osm = MapLinkOfRow(MapService::OpenStreetMap, breeze, CellRows::wide(22, {breezeRow}), 1);
  ASSERT_TRUE(osm.has_value());
  EXPECT_TRUE(osm->toString().contains("mlat=48.12345670&mlon=11.50000000")) << qPrintable(osm->toString());
  // The position columns follow from the kind of table and are known even without a record row.
  EXPECT_EQ(MapColumnsOf(breeze, CellRows::wide(22, {}))->latitude, 12);

  for (TableKind kind : {TableKind::Remote, TableKind::SensorBin, TableKind::MAVLink, TableKind::Empty}) {
    TableContext none;
    none.kind = kind;
    none.source =
        kind == TableKind::Remote ? skalorin::model::DataSource::Remote : skalorin::model::DataSource::Sensor;
    EXPECT_EQ(MapLinkOfRow(MapService::GoogleMaps, none, CellRows::wide(22, {row}), 1), std::nullopt);
  }
}

namespace {
// Cells made on demand, as the binary readers give them: row r, column c holds "r:c", column 1 the
// row's parity.
class MadeCells : public CellSource {
public:
  QString cell(int row, int column) const override {
    return column == 1 ? (row % 2 ? QStringLiteral("ODD") : QStringLiteral("EVEN"))
                       : QStringLiteral("%1:%2").arg(row).arg(column);
  }
};
} // namespace

TEST(TableSearch, FilterViewOfATableWithMadeCells) {
  DetailsTable table;
  table.header = QStringList{"a", "b"};
  // The 5 is the number of record rows; the header comes on top of it.
  table.setCellSource(std::make_shared<MadeCells>(), 5);
  const DetailsTable odd = FilteredTable(table, 1, "ODD");
  ASSERT_EQ(odd.rowCount(), 4); // rows 1, 3 and 5
  EXPECT_EQ(odd.cell(1, 0), "1:0");
  // Row 3 of the view shows row 5 of the source. The view has to ask for cells by their original
  // row, otherwise this would read "3:0".
  EXPECT_EQ(odd.cell(3, 0), "5:0");
  EXPECT_EQ(odd.cell(4, 0), "");
  // Without a match, the view of a table in memory is the header alone, while a filtered load adds
  // four empty rows.
  EXPECT_EQ(FilteredTable(table, 1, "NONE").rowCount(), 1);
}
