#pragma once

#include "details/table_cells.h"
#include "details/table_context.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <vector>

// The context of a table of the given kind, vehicle type, data source and flight-mode column.
inline skalorin::details::TableContext context(skalorin::details::TableKind kind, int vehicleType,
                                               int source = 0, int fModeColumn = 17) {
  skalorin::details::TableContext c;
  c.kind = kind;
  c.vehicleType = vehicleType;
  c.source = skalorin::model::DataSource(source);
  c.fModeColumn = fModeColumn;
  return c;
}

// A table of cells given row by row, as any reader of the program could build one.
class CellRows : public skalorin::details::TableCells {
public:
  CellRows(QStringList header, std::vector<QList<QByteArray>> rows)
      : header_(std::move(header)), rows_(std::move(rows)) {}
  // A table of `columns` columns named h0, h1, ... with the given rows.
  static CellRows wide(int columns, std::vector<QList<QByteArray>> rows) {
    QStringList header;
    for (int c = 0; c < columns; ++c)
      header << QStringLiteral("h%1").arg(c);
    return CellRows(header, std::move(rows));
  }
  // One row whose cells are empty but for the given ones.
  static QList<QByteArray> row(int columns, std::initializer_list<std::pair<int, QByteArray>> cells) {
    QList<QByteArray> out(columns);
    for (const auto &[c, text] : cells)
      out[c] = text;
    return out;
  }

  int columnCount() const override { return int(header_.size()); }
  int rowCount() const override { return int(rows_.size()) + 1; }
  QString headerText(int column) const override { return header_.value(column); }
  QString cell(int row, int column) const override { return QString::fromUtf8(field(row, column)); }
  QByteArrayView field(int row, int column) const override {
    if (row < 1 || row > int(rows_.size()) || column < 0 || column >= rows_[size_t(row - 1)].size())
      return {};
    return rows_[size_t(row - 1)][column];
  }

  QStringList header_;
  std::vector<QList<QByteArray>> rows_;
};
