/*
 * Serves a DetailsTable to a Qt view. The model adds one to each row before it asks the table or
 * the decorator, since table row 0 is the header. Tool tips and colours come from the decorator
 * and stay empty without one. The two free functions set a view's row height and column widths.
 */
#include "views/details_model.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace skalorin::views {

DetailsModel::DetailsModel(QObject *parent) : QAbstractTableModel(parent) {}

void DetailsModel::setTable(details::DetailsTable table) {
  beginResetModel();
  table_ = std::move(table);
  // The decorator forgets the old table before endResetModel(), because views may ask for cells
  // again as soon as that signal arrives.
  if (decorator_)
    decorator_->tableReplaced();
  endResetModel();
}

void DetailsModel::setDecorator(const CellDecorator *decorator) {
  decorator_ = decorator;
  // An empty model has no valid corner indexes to report as changed.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

double DetailsModel::rowTime(int tableRow) const {
  return table_.rowTime(tableRow);
}

int DetailsModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : table_.rowCount() - 1;
}

int DetailsModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : table_.columnCount();
}

QVariant DetailsModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  const int row = toTableRow(index.row());
  switch (role) {
  case Qt::DisplayRole:
    return table_.cell(row, index.column());
  case Qt::ToolTipRole:
    return decorator_ ? decorator_->hint(table_, row, index.column()) : QVariant();
  case Qt::BackgroundRole:
    return decorator_ ? decorator_->background(table_, row, index.column()) : QVariant();
  case Qt::ForegroundRole:
    return decorator_ ? decorator_->foreground(table_, row, index.column()) : QVariant();
  default:
    return {};
  }
}

QVariant DetailsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::ToolTipRole && orientation == Qt::Horizontal)
    return decorator_ ? decorator_->headerHint(table_, section) : QVariant();
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Horizontal)
    return table_.header.value(section);
  // The vertical header counts as the table does: the first model row shows 1.
  return toTableRow(section);
}

void UseFixedRowHeight(QTableView *view) {
  QHeaderView *rows = view->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

void FitColumns(QTableView *view, int sampleRows) {
  QAbstractItemModel *model = view->model();
  if (!model)
    return;
  const QFontMetrics cellFont = view->fontMetrics();
  const QFontMetrics headerFont = view->horizontalHeader()->fontMetrics();
  const int rows = qMin(sampleRows, model->rowCount());
  // Room of two digits beside the text. With digits 7 pixels wide, a text of 390 would need 404
  // and is cut to the limit of 400 below.
  const int pad = 2 * cellFont.horizontalAdvance(QLatin1Char('0'));
  const int columns = qMin(model->columnCount(), kFittedColumns);
  for (int c = 0; c < columns; ++c) {
    int width = headerFont.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < rows; ++r)
      width = qMax(width, cellFont.horizontalAdvance(model->index(r, c).data().toString()));
    view->setColumnWidth(c, qMin(width + pad, 400));
  }
}

} // namespace skalorin::views
