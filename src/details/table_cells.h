#pragma once

#include <QByteArrayView>
#include <QString>

namespace skalorin::details {

// The cells of a table as the hint and colour rules read them, whatever reader built the table.
// Rows are counted as in the table: row 0 is the header, row r >= 1 a record row.
class TableCells {
public:
  virtual ~TableCells() = default;
  virtual int columnCount() const = 0;
  // Rows including the header row.
  virtual int rowCount() const = 0;
  virtual QString headerText(int column) const = 0;
  // Text of a cell of row r >= 1; empty outside the table.
  virtual QString cell(int row, int column) const = 0;
  // The same as UTF-8 bytes, valid while the table lives; for the rules that only read numbers.
  virtual QByteArrayView field(int row, int column) const = 0;
};

} // namespace skalorin::details
