#pragma once
// Search, filter text, go-to and error jump of the details table, over its cells. The window keeps
// the positions between calls and moves the table to the rows these give.

#include "details/details_table.h"
#include "details/table_cells.h"
#include "details/table_context.h"

#include <QString>
#include <optional>

namespace skalorin::details {

// The search or filter text as the user's box gets it back: the first decimal comma becomes a point,
// the text is trimmed and upper-cased.
QString NormaliseSearchText(const QString &text);

// The cell the search compares: trimmed and upper-cased.
QString SearchCell(const TableCells &cells, int row, int column);

// The next row at or after `fromRow` whose cell in `column` matches the text (FilterMatches), going
// on from row 1 after the last row up to the row before `fromRow`; nothing when no row of the column
// matches. `text` is normalised.
std::optional<int> FindNextRow(const TableCells &cells, int column, const QString &text, int fromRow);

// The filter view of a table in memory, for the tables read from binary files: the rows whose cell
// in `column` matches the text (FilterMatches), in their order; `text` is normalised.
DetailsTable FilteredTable(const DetailsTable &table, int column, const QString &text);

// The next row at or after `fromRow` whose error flags (the integer in `errorColumn`, 0 when none)
// have any bit other than bit 0 set; the last row included.
std::optional<int> NextErrorRow(const TableCells &cells, int errorColumn, int fromRow);

// GoToZ: the row to select for a data point and the top row with `margin` rows above it. Nothing for
// a table without record rows. `rowCount` counts the header row.
struct GoToTarget {
  int row = 1;
  int topRow = 1;
};
std::optional<GoToTarget> GoToZ(int dataPoint, int rowCount, int margin);

// A time of day "hh:nn:ss..." handed over by the value window (characters 1-2, 4-5, 7-8); nothing
// when the text is no such time.
std::optional<double> HandOverTime(const QString &text);
// The first record row whose time of day is at or after `timeOfDay`; nothing when none is.
std::optional<int> FirstRowAtTime(const TableCells &cells, const TableContext &context, double timeOfDay);

// Position 0..10000 of time t between the first and last record times; 0 when they are equal.
int CursorPosition(double t, double first, double last);

// What a header click opens for a column: the value chart, the value count, or nothing.
enum class ValueDisplay { None, Chart, Count };
ValueDisplay ValueDisplayFor(const TableContext &context, int columnCount, int column);

} // namespace skalorin::details
