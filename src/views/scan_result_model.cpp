/*
 * Holds two text columns in a vector that grows by appendRow and is reordered in place by sort, so
 * a row number names a different entry after a sort. Readers outside the model get texts through
 * cell, which checks both bounds. Changes are wrapped in the signals Qt views need to keep up.
 */
#include "views/scan_result_model.h"

#include <algorithm>

namespace skalorin::views {

ScanResultModel::ScanResultModel(QObject *parent) : QAbstractTableModel(parent) {}

int ScanResultModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int ScanResultModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ScanResultModel::data(const QModelIndex &index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
    return {};
  // Tool tips repeat the cell's text, for column 1 alone.
  if (!index.isValid() || (role == Qt::ToolTipRole && index.column() != 1))
    return {};
  return cell(index.row(), index.column());
}

QVariant ScanResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
    return {};
  return header_[std::size_t(section)];
}

void ScanResultModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column > 1)
    return;
  emit layoutAboutToBeChanged();
  // In column 0, "9" comes before "10" because both parse as numbers, and either comes before
  // "abc" or an empty text. Two texts compare without regard to case. Putting numbers ahead of
  // texts keeps the order consistent, which std::stable_sort requires.
  auto less = [column](const std::array<QString, 2> &a, const std::array<QString, 2> &b) {
    if (column == 0) {
      bool okA = false, okB = false;
      const qlonglong na = a[0].toLongLong(&okA), nb = b[0].toLongLong(&okB);
      if (okA && okB)
        return na < nb;
      if (okA != okB)
        return okA; // numbers before texts
    }
    return QString::compare(a[std::size_t(column)], b[std::size_t(column)], Qt::CaseInsensitive) < 0;
  };
  if (order == Qt::AscendingOrder)
    std::stable_sort(rows_.begin(), rows_.end(), less);
  else
    std::stable_sort(rows_.begin(), rows_.end(), [&](const auto &a, const auto &b) { return less(b, a); });
  emit layoutChanged();
}

void ScanResultModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void ScanResultModel::setHeader(int column, const QString &text) {
  if (column < 0 || column > 1)
    return;
  header_[std::size_t(column)] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ScanResultModel::header(int column) const {
  return column >= 0 && column <= 1 ? header_[std::size_t(column)] : QString();
}

void ScanResultModel::appendRow(const QString &number, const QString &text) {
  // A new row goes to the end, also after a sort; it isn't sorted in.
  const int row = int(rows_.size());
  beginInsertRows({}, row, row);
  rows_.push_back({number, text});
  endInsertRows();
}

QString ScanResultModel::cell(int row, int column) const {
  if (row < 0 || row >= int(rows_.size()) || column < 0 || column > 1)
    return {};
  return rows_[std::size_t(row)][std::size_t(column)];
}

QString ScanResultModel::tableText() const {
  QString text = header_[0] + QLatin1Char('\t') + header_[1] + QLatin1Char('\n');
  for (const auto &row : rows_)
    text += row[0] + QLatin1Char('\t') + row[1] + QLatin1Char('\n');
  return text;
}

} // namespace skalorin::views
