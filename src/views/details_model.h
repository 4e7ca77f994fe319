#pragma once

#include "details/details_table.h"

#include <QAbstractTableModel>

class QTableView;

namespace skalorin::views {

// Hints (tool tips) and colours of the details table's cells, computed from the table and its
// context. This one gives none; the hint and colouring rules come in their own decorator.
class CellDecorator {
public:
  virtual ~CellDecorator() = default;
  // Row and column as the table counts them (row 0 is the header).
  virtual QVariant hint(const details::DetailsTable &, int /*row*/, int /*column*/) const { return {}; }
  virtual QVariant background(const details::DetailsTable &, int /*row*/, int /*column*/) const { return {}; }
  virtual QVariant foreground(const details::DetailsTable &, int /*row*/, int /*column*/) const { return {}; }
  virtual QVariant headerHint(const details::DetailsTable &, int /*column*/) const { return {}; }
  // Another table is shown: nothing worked out for the old one holds any more.
  virtual void tableReplaced() const {}
};

// gridDetails's model: one row per shown line of the file, cells split when they are shown. The
// table's header row is the view's horizontal header, so model row m is table row m + 1.
class DetailsModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit DetailsModel(QObject *parent = nullptr);

  // Replaces the table on display.
  void setTable(details::DetailsTable table);
  const details::DetailsTable &table() const { return table_; }
  const details::TableContext &context() const { return table_.context; }

  // The decorator stays owned by the caller; nullptr for none.
  void setDecorator(const CellDecorator *decorator);

  static int toTableRow(int modelRow) { return modelRow + 1; }
  static int toModelRow(int tableRow) { return tableRow - 1; }

  // Time of day of a table row's time cell, read by the table's own time rule (0: none).
  double rowTime(int tableRow) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  details::DetailsTable table_;
  const CellDecorator *decorator_ = nullptr;
};

// Rows of one fixed height, so that a table of 100,000 rows never measures its rows.
void UseFixedRowHeight(QTableView *view);
// Fits the column widths once, to the header and a sample of the first rows. Only the first
// kFittedColumns columns are measured: a file of many thousand columns keeps the default width for
// the others, instead of holding the window while each of its cells is measured.
constexpr int kFittedColumns = 512;
void FitColumns(QTableView *view, int sampleRows);

} // namespace skalorin::views
