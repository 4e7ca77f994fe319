/*
 * Turns a table's cells into text by finding the smallest rectangle around the selection and
 * walking it row by row.
 */
#include "app/widgets/table_cells.h"

#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace skalorin::app {

std::optional<QString> CellsText(const QTableView &grid, bool wholeTable) {
  const QAbstractItemModel *model = grid.model();
  if (!model)
    return std::nullopt;
  const QItemSelectionModel *selection = grid.selectionModel();
  // Without a selection model the whole table is taken, even when only the selection was asked
  // for.
  const bool whole = wholeTable || !selection;
  int top = 0, bottom = model->rowCount() - 1, left = 0, right = model->columnCount() - 1;
  if (!whole) {
    const QModelIndexList cells = selection->selectedIndexes();
    if (cells.isEmpty())
      return std::nullopt;
    // Start values that the first cell replaces. Selected cells (2, 1) and (4, 3) give rows 2 to 4
    // and columns 1 to 3, nine fields of which seven are empty.
    top = left = INT_MAX;
    bottom = right = -1;
    for (const QModelIndex &i : cells) {
      top = std::min(top, i.row());
      bottom = std::max(bottom, i.row());
      left = std::min(left, i.column());
      right = std::max(right, i.column());
    }
  }
  QStringList rows;
  for (int r = top; r <= bottom; ++r) {
    QStringList cells;
    for (int c = left; c <= right; ++c)
      cells << (whole || selection->isSelected(model->index(r, c)) ? model->index(r, c).data().toString()
                                                                   : QString());
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows.join(QLatin1Char('\n'));
}

} // namespace skalorin::app
