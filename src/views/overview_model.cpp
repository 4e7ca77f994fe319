/*
 * Shows a flight overview without ever changing it: sorting permutes order_, a list of indexes
 * into the overview's rows, and the shared overview stays as it was. A shown row is first classed
 * by isFlightRow; a flight row goes through order_ to its cells, and the row after them gives the
 * totals. Texts, hints and colours are worked out when a view asks. FitOverviewColumns is separate
 * and sets widths from a sample of rows.
 */
#include "views/overview_model.h"

#include "flightlog/overview_cells.h"
#include "model/cell_colors.h"

#include <QAbstractItemDelegate>
#include <QColor>
#include <QHeaderView>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace skalorin::views {

using flightlog::RowKind;

namespace {

QColor ToQColor(model::Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

// The initialisers rely on the member order in the class: overview_ is declared before order_, so
// it is already set when order_ takes its size from it. The pointer must not be null.
OverviewModel::OverviewModel(std::shared_ptr<const flightlog::Overview> overview, int vehicleType,
                             model::LogSettings settings, std::function<quint32(int)> warnBits,
                             QObject *parent)
    : QAbstractTableModel(parent), overview_(std::move(overview)), order_(overview_->rows.size()),
      vehicleType_(vehicleType), settings_(settings), warnBits_(std::move(warnBits)) {
  // The rows start in the overview's own order: row r shows flight r.
  std::iota(order_.begin(), order_.end(), 0);
}

OverviewModel::OverviewModel(flightlog::Overview overview, int vehicleType, model::LogSettings settings,
                             std::function<quint32(int)> warnBits, QObject *parent)
    : OverviewModel(std::make_shared<const flightlog::Overview>(std::move(overview)), vehicleType, settings,
                    std::move(warnBits), parent) {}

int OverviewModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(order_.size()) + (overview_->hasTotals ? 1 : 0);
}

int OverviewModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : flightlog::kOverviewColumns;
}

bool OverviewModel::isFlightRow(int row) const {
  return row >= 0 && row < int(order_.size());
}

// A row that is no flight row gives the totals, also one out of range, so callers check the range
// first.
const flightlog::OverviewCells &OverviewModel::cells(int row) const {
  return isFlightRow(row) ? overview_->rows[std::size_t(order_[std::size_t(row)])].cells : overview_->totals;
}

int OverviewModel::rowVehicleType(int row) const {
  // A flight's own type wins; 0 means it has none, and the type given to the model stands in.
  if (isFlightRow(row))
    if (const int own = overview_->rows[std::size_t(order_[std::size_t(row)])].vehicleType; own != 0)
      return own;
  return vehicleType_;
}

QString OverviewModel::key(int row) const {
  return isFlightRow(row) ? cells(row)[0] : QString();
}

QVariant OverviewModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  const int row = index.row(), column = index.column();
  const RowKind kind = isFlightRow(row) ? RowKind::Flight : RowKind::Totals;
  switch (role) {
  case Qt::DisplayRole:
    return cells(row)[std::size_t(column)];
  case Qt::ToolTipRole:
    return flightlog::OverviewHint(overview_->header, cells(row), kind, column, settings_,
                                   rowVehicleType(row));
  case Qt::BackgroundRole:
  case Qt::ForegroundRole: {
    // The callback gets the flight's index, not the shown row. With order_ {2, 0, 1}, row 0 asks
    // for the bits of flight 2. An empty callback and the totals row both give 0.
    const quint32 bits = kind == RowKind::Flight && warnBits_ ? warnBits_(order_[std::size_t(row)]) : 0;
    const model::CellColor colour = flightlog::OverviewCellColor(kind, column, bits, vehicleType_);
    if (!colour)
      return {};
    return role == Qt::BackgroundRole ? ToQColor(*colour) : ToQColor(sk_common::FontColorFor(*colour));
  }
  default:
    return {};
  }
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= flightlog::kOverviewColumns)
    return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return overview_->header[std::size_t(section)];
  return {};
}

void OverviewModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= flightlog::kOverviewColumns)
    return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  // Needed after the sort to tell which flight a persistent index pointed at.
  std::vector<int> oldOrder = order_;
  // Equal cells keep their present order in both directions, because descending tests c > 0
  // instead of negating the ascending result. Sorting by one column and then another therefore
  // leaves the first as the order within ties.
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const int c =
        flightlog::CompareOverviewCells(column, overview_->rows[std::size_t(a)].cells[std::size_t(column)],
                                        overview_->rows[std::size_t(b)].cells[std::size_t(column)]);
    return order == Qt::AscendingOrder ? c < 0 : c > 0;
  });
  // Keep the persistent indexes (the selection) on their flights.
  std::vector<int> rowOf(order_.size());
  // The inverse of order_: from flight to new row. If {0, 1, 2} became {2, 0, 1}, rowOf is {1, 2,
  // 0}; an index on old row 2 held flight 2 and moves to row 0.
  for (std::size_t r = 0; r < order_.size(); ++r)
    rowOf[std::size_t(order_[r])] = int(r);
  QModelIndexList after;
  for (const QModelIndex &index : before) {
    // The totals row isn't in order_, so its index keeps its row.
    const int row =
        isFlightRow(index.row()) ? rowOf[std::size_t(oldOrder[std::size_t(index.row())])] : index.row();
    after << this->index(row, index.column());
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString OverviewModel::tableText() const {
  QString text;
  auto addRow = [&text](const flightlog::OverviewCells &row) {
    for (int c = 0; c < flightlog::kOverviewColumns; ++c) {
      if (c > 0)
        text += QLatin1Char('\t');
      text += row[std::size_t(c)];
    }
    text += QLatin1Char('\n');
  };
  addRow(overview_->header);
  for (int row = 0; row < rowCount(); ++row)
    addRow(cells(row));
  return text;
}

void FitOverviewColumns(QTableView *view, int sampleRows) {
  QAbstractItemModel *model = view->model();
  if (!model)
    return;
  const int count = model->rowCount();
  std::vector<int> rows;
  for (int r = 0; r < std::min(sampleRows, count); ++r)
    rows.push_back(r);
  // The last row joins the sample unless the loop already took it: with 10 rows and a sample of 3,
  // rows 0, 1, 2 and 9 are measured.
  if (count > sampleRows)
    rows.push_back(count - 1);
  // Each sampled cell measured by the view's own delegate, as the view's fitting measures every
  // cell, plus the grid line.
  QStyleOptionViewItem option;
  // initFrom() takes the font from the viewport, so the view's own font and metrics are set after
  // it.
  option.initFrom(view->viewport());
  option.font = view->font();
  option.fontMetrics = view->fontMetrics();
  option.features = QStyleOptionViewItem::HasDisplay;
  const int grid = view->showGrid() ? 1 : 0;
  QSet<QString> measured;
  for (int c = 0; c < model->columnCount(); ++c) {
    // The header's size hint is the least width; cells can only widen it.
    int width = view->horizontalHeader()->sectionSizeHint(c);
    // Cells of one text are as wide as each other (no cell of the overview has a font, icon or check
    // box of its own): each text of the column is measured once.
    measured.clear();
    for (int r : rows) {
      const QModelIndex index = model->index(r, c);
      const QString text = index.data().toString();
      if (measured.contains(text))
        continue;
      measured.insert(text);
      width = std::max(width, view->itemDelegateForIndex(index)->sizeHint(option, index).width() + grid);
    }
    view->setColumnWidth(c, width);
  }
}

} // namespace skalorin::views
