#pragma once

#include <QString>

#include <optional>

class QTableView;

namespace skalorin::app {

// The table's selected cells, or all of them, as text: a tab between cells, a line end between rows;
// a cell inside the selection's bounding box that is not selected is empty. Nothing when the table
// has no model or no cell is selected.
std::optional<QString> CellsText(const QTableView &grid, bool wholeTable);

} // namespace skalorin::app
