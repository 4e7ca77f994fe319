#pragma once

#include "details/table_cells.h"
#include "details/table_context.h"
#include "model/line_list.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace skalorin::details {

// The file's lines, shared between a table and its model.
using LineSource = model::LineList;

// Cells that come from something other than text lines (the frames or records of a binary file),
// made when they are shown. Rows are counted as in the table (row 1 is the first record).
class CellSource {
public:
  virtual ~CellSource() = default;
  virtual QString cell(int row, int column) const = 0;
  virtual double rowTime(int /*row*/) const { return 0; }
};

// The text of field `column` of a line split as a quoted table splits it (DetailsTable::cell with
// quotes): a field in double quotes keeps the separators in it, and a doubled quote in it is one;
// empty behind the line's last field. `fields` is room for the split, reused line after line.
QString QuotedCell(QByteArrayView line, char separator, int column, std::vector<QByteArrayView> &fields);

// One table of the details page: the file's lines, the header, and which line each row shows.
// Rows are counted as in the table: row 0 is the header, row r >= 1 a record row. Cells are split
// from their line when they are read, so a table of 100,000 records costs its lines plus one index
// per row.
class DetailsTable : public TableCells {
public:
  DetailsTable();

  // An empty table of the given size (what a loader shows before or instead of a file).
  static DetailsTable blank(int columns, int rows);

  TableContext context;
  QStringList header; // column titles; their number is the table's column count

  int columnCount() const override { return int(header.size()); }
  // Rows including the header row.
  int rowCount() const override { return (source_ ? sourceRows_ : int(rowLines_.size())) + 1; }
  // Line index shown in row r (r >= 1); -1 for a row left empty.
  int lineOfRow(int row) const;
  // Text of a cell of row r >= 1; empty outside the table, for an empty row and behind a short line.
  QString cell(int row, int column) const override;
  // The same as raw bytes; valid while the table lives.
  QByteArrayView field(int row, int column) const override;
  QString headerText(int column) const override { return header.value(column); }
  // Date-time of a row's time cell by the time rule of the table's family (0: none).
  double rowTime(int row) const;

  // Set-up, used by the loaders.
  void setLines(std::shared_ptr<const LineSource> lines, char separator, bool quoted);
  void setRows(std::vector<int> rowLines) { rowLines_ = std::move(rowLines); }
  // Rows 1..rows from a cell source instead of lines (no line index is kept for them).
  void setCellSource(std::shared_ptr<const CellSource> source, int rows);
  const CellSource *cellSource() const { return source_.get(); }
  std::vector<int> &rows() { return rowLines_; }
  // How the lines split into cells (for readers that take a few cells of every row).
  char separator() const { return separator_; }
  bool quoted() const { return quoted_; }
  const std::shared_ptr<const LineSource> &lines() const { return lines_; }

private:
  const std::vector<QByteArrayView> &fieldsOf(int line) const;

  std::shared_ptr<const LineSource> lines_;
  std::shared_ptr<const CellSource> source_;
  int sourceRows_ = 0;
  char separator_ = ',';
  bool quoted_ = false;
  std::vector<int> rowLines_;
  // The last line split, so that a row's cells are split once per screenful, not once per cell.
  mutable int cachedLine_ = -1;
  mutable std::vector<QByteArrayView> cachedFields_;
  mutable model::Fields plainFields_;
};

} // namespace skalorin::details
