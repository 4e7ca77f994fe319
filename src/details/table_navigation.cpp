/*
 * Finds rows and positions in the details table for search, filter, error jump, go-to and time
 * hand-over, and picks what a header click opens. The functions keep no state between calls: the
 * caller passes the row to start from and gets a row or nothing back. Record rows run from 1 to
 * rowCount() - 1, row 0 being the header. Search and filter both compare through SearchCell and
 * FilterMatches, so they agree on what matches.
 */
#include "details/table_navigation.h"

#include "details/details_load.h"
#include "flightlog/family.h"
#include "model/datetime.h"
#include "model/log_context.h"
#include "model/sk_common.h"

#include <algorithm>
#include <cmath>

namespace skalorin::details {

namespace {

// The kept rows of a table whose cells come from a cell source.
class FilteredCells : public CellSource {
public:
  FilteredCells(DetailsTable table, std::vector<int> rows)
      : table_(std::move(table)), rows_(std::move(rows)) {}
  QString cell(int row, int column) const override { return table_.cell(original(row), column); }
  double rowTime(int row) const override { return table_.rowTime(original(row)); }

private:
  // Maps a row of the filtered view to its row in the table it was made from: with kept rows 4 and
  // 9, row 2 gives 9. A row outside the view gives 0, the header row.
  int original(int row) const { return row >= 1 && row <= int(rows_.size()) ? rows_[size_t(row - 1)] : 0; }
  DetailsTable table_;
  std::vector<int> rows_;
};

bool inAny(int column, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto &[first, last] : ranges)
    if (column >= first && column <= last)
      return true;
  return false;
}

} // namespace

QString NormaliseSearchText(const QString &text) {
  QString out = text;
  const qsizetype comma = out.indexOf(QLatin1Char(','));
  if (comma >= 0)
    out[comma] = QLatin1Char('.');
  return out.trimmed().toUpper(); // as the filter of the loaders reads the cells
}

QString SearchCell(const TableCells &cells, int row, int column) {
  return cells.cell(row, column).trimmed().toUpper();
}

std::optional<int> FindNextRow(const TableCells &cells, int column, const QString &text, int fromRow) {
  const int last = cells.rowCount() - 1;
  if (text.isEmpty() || last < 1)
    return std::nullopt;
  // A start row outside the records falls back to row 1.
  const int start = fromRow >= 1 && fromRow <= last ? fromRow : 1;
  for (int i = 0; i < last; ++i) {
    // Wraps round in rows counted from 1: with 5 records and start 4 the order is 4, 5, 1, 2, 3,
    // each row once.
    const int row = (start - 1 + i) % last + 1;
    if (FilterMatches(SearchCell(cells, row, column), text))
      return row;
  }
  return std::nullopt;
}

DetailsTable FilteredTable(const DetailsTable &table, int column, const QString &text) {
  std::vector<int> kept;
  for (int r = 1; r < table.rowCount(); ++r)
    if (FilterMatches(SearchCell(table, r, column), text))
      kept.push_back(r);
  DetailsTable out = table;
  if (table.cellSource()) {
    // Counted in its own statement, because the move in the next one empties the list and the
    // order in which arguments are evaluated is not fixed.
    const int rows = int(kept.size());
    out.setCellSource(std::make_shared<FilteredCells>(table, std::move(kept)), rows);
  } else {
    // setRows takes line numbers, not table rows; the two differ when the table already shows a
    // selection of its lines.
    for (int &row : kept)
      row = table.lineOfRow(row);
    out.setRows(std::move(kept));
  }
  return out;
}

std::optional<int> NextErrorRow(const TableCells &cells, int errorColumn, int fromRow) {
  const int last = cells.rowCount() - 1;
  // The start row itself is tested and the search does not wrap, so a caller going on from a hit
  // passes the row after it.
  for (int k = qMax(1, fromRow); k <= last; ++k) {
    const int n = sk_common::StrToIntDef(cells.field(k, errorColumn), 0);
    // 0 and 1 have no bit above bit 0; a negative number has at least the sign bit set.
    if (n >= 2 || n < 0)
      return k;
  }
  return std::nullopt;
}

std::optional<GoToTarget> GoToZ(int dataPoint, int rowCount, int margin) {
  if (rowCount <= 1)
    return std::nullopt;
  const int r = qBound(1, dataPoint, rowCount - 1);
  // The margin applies only to rows beyond twice its size: with margin 10, row 25 puts row 15 on
  // top, while row 20 is itself the top row.
  return GoToTarget{r, 2 * margin < r ? r - margin : r};
}

std::optional<double> HandOverTime(const QString &text) {
  if (text.size() < 8)
    return std::nullopt;
  bool okH = false, okM = false, okS = false;
  const int h = text.mid(0, 2).toInt(&okH), m = text.mid(3, 2).toInt(&okM), s = text.mid(6, 2).toInt(&okS);
  if (!okH || !okM || !okS || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
    return std::nullopt;
  return model::EncodeTime(h, m, s, 0);
}

std::optional<int> FirstRowAtTime(const TableCells &cells, const TableContext &context, double timeOfDay) {
  const int last = cells.rowCount() - 1;
  // A millisecond of tolerance: a time of day read back from a date-time may lose its last bit.
  const double target = timeOfDay - 0.5 / model::kMSecsPerDay;
  for (int r = 1; r <= last; ++r) {
    const double t = model::ZeitToDT(cells.field(r, 0), context.vehicleType, context.androidUtc);
    // Dropping the whole days leaves the time of day, so 45000.75 compares as 0.75, which is
    // 18:00. Times of 0 or less are passed over.
    if (t > 0 && t - std::floor(t) >= target)
      return r;
  }
  return std::nullopt;
}

int CursorPosition(double t, double first, double last) {
  if (last == first)
    return 0;
  // Clamped before rounding, as a tiny span between first and last can give a quotient too large
  // for an int. A time outside the span gives a position outside 0 to 10000.
  return int(std::lround(std::clamp((t - first) / (last - first) * 10000, -1e9, 1e9)));
}

ValueDisplay ValueDisplayFor(const TableContext &context, int columnCount, int column) {
  using V = ValueDisplay;
  if (column < 0 || column >= columnCount)
    return V::None;
  // The kind is asked before the source. A PX4CSV table of another width falls through to the
  // source switch.
  if (context.kind == TableKind::PX4CSV && columnCount == 80) {
    if (inAny(column, {{1, 7}, {10, 14}, {21, 52}, {61, 78}}))
      return V::Chart;
    if (inAny(column, {{9, 9}, {15, 20}, {57, 57}, {59, 60}}))
      return V::Count;
    return V::None;
  }
  if (context.kind == TableKind::MAVLink || context.kind == TableKind::SensorBin)
    return V::None;
  switch (context.source) {
  case model::DataSource::Telemetry: {
    const flightlog::Family family = flightlog::FamilyOf(context.vehicleType).id;
    if (family == flightlog::Family::Breeze) {
      if (inAny(column, {{10, 10}, {12, 13}, {15, 17}, {20, 21}}))
        return V::Chart;
      if (inAny(column, {{2, 9}, {11, 11}, {14, 14}, {18, 19}}))
        return V::Count;
      return V::None;
    }
    if (family == flightlog::Family::H501)
      return column == 1 ? V::Count : V::Chart;
    // The columns behind the flight mode move with it: with tag 19, columns 21 and 22 are counted
    // and 23 to 25 charted. The lower bound of 21 keeps a smaller tag from reaching into the fixed
    // columns.
    const int tag = context.fModeColumn;
    if (inAny(column, {{1, 7}, {10, 13}}))
      return V::Chart;
    if (column >= 21 && (column == tag + 4 || column == tag + 5 || column == tag + 6))
      return V::Chart;
    if (inAny(column, {{8, 9}, {14, 20}}))
      return V::Count;
    if (column >= 21 && (column == tag + 2 || column == tag + 3))
      return V::Count;
    return V::None;
  }
  case model::DataSource::RemoteGps:
    return V::Chart;
  case model::DataSource::Remote:
    if (inAny(column, {{1, 4}, {7, 8}}))
      return V::Chart;
    if (inAny(column, {{5, 6}, {9, 24}}))
      return V::Count;
    return V::None;
  default:
    return V::None;
  }
}

} // namespace skalorin::details
