// What the user does with the details table once a flight is loaded: clicks, double clicks, header
// clicks, the right-click menu, the keys and the map links. The rules are the core's; this file
// moves the table and keeps the positions.
#include "app/pages/details_page.h"

#include "app/pages/settings_pages.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/cell_info.h"
#include "details/map_link_cells.h"
#include "details/table_navigation.h"
#include "views/details_model.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QUrl>

namespace skalorin::app {

namespace {

// From this column count on, a cell click moves no time line and a header click opens no value
// view.
constexpr int kMAVLinkColumns = 276;

} // namespace

// The top left corner of the selection sets the search column and the data point, while the
// current cell sets the remembered focus and the time line. The two differ once several cells are
// selected.
void DetailsPage::gridDetailsClick() {
  QTableView *grid = gridDetails;
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid())
    return;
  int left = current.column(), top = current.row();
  const QItemSelection selection = grid->selectionModel()->selection();
  if (!selection.isEmpty()) {
    left = selection.first().left();
    top = selection.first().top();
    // Ranges come in no fixed order, so all are compared: left edges 5 and 2 with tops 9 and 19
    // give column 2 and row 9, a cell that need not be selected itself.
    for (const QItemSelectionRange &range : selection) {
      left = qMin(left, range.left());
      top = qMin(top, range.top());
    }
  }
  Label3Tag = left;
  frame_.speDataPoint->setValue(views::DetailsModel::toTableRow(top));
  const int row = views::DetailsModel::toTableRow(current.row());
  CELLFOCUS[std::size_t(currentSource())] = QPoint(current.column(), row);
  if (currentSource() == 3 || detailsModel->columnCount() >= kMAVLinkColumns)
    return;
  const double t = detailsModel->rowTime(row);
  // The time line moves only while the value window is open with a chart and the row has a time;
  // its place is worked out between the times of the first and last record.
  if (t > 0 && pcMainTag > 0 && frame_.FORM2 && frame_.FORM2->isVisible()) {
    const double first = detailsModel->rowTime(1);
    const double last = detailsModel->rowTime(detailsModel->rowCount());
    MoveVCursor(t, details::CursorPosition(t, first, last));
  }
}

void DetailsPage::gridDetailsDblClick(int column, int row) {
  const details::DetailsTable &table = detailsModel->table();
  if (const auto columns = details::MapColumnsOf(table.context, table);
      columns && (column == columns->latitude || column == columns->longitude)) {
    // A coordinate cell whose row gives no link falls through to the cell hint below, so the
    // double click still shows something.
    if (const auto url = details::MapLinkOfRow(details::MapService::GoogleMaps, table.context, table, row)) {
      frame_.openOrShowUrl(*url);
      return;
    }
  }
  const QString hint = details::GetCellInfo(table.context, table, column, row);
  frame_.status(5, hint);
  frame_.log(hint);
}

void DetailsPage::gridDetailsHeaderClick(int column) {
  const int columns = detailsModel->columnCount();
  // Tables of 6 to 275 columns pass; in the others a header click leaves the search column alone
  // too.
  if (columns <= 5 || columns >= kMAVLinkColumns)
    return;
  AnzeigeAddHist(column);
  Label3Tag = column;
}

void DetailsPage::AnzeigeAddHist(int column) {
  switch (details::ValueDisplayFor(detailsModel->context(), detailsModel->columnCount(), column)) {
  case details::ValueDisplay::Chart:
    DiaWerte(column);
    break;
  case details::ValueDisplay::Count:
    ZhlWerte(column);
    break;
  case details::ValueDisplay::None:
    break;
  }
}

// Runs on the release itself, before the table reports a click; for a left click gridDetailsClick
// may then set the data point again from the selection.
void DetailsPage::gridDetailsMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                     const QPoint &pos) {
  QTableView *grid = gridDetails;
  const QModelIndex cell = grid->indexAt(pos);
  if (!cell.isValid())
    return;
  const QString text = cell.data().toString();
  if (text.trimmed().isEmpty())
    return;
  const int row = views::DetailsModel::toTableRow(cell.row());
  if (button == Qt::RightButton) {
    // The menu's map commands take the topmost selected row, so the row under the mouse has to be
    // selected before the menu opens.
    grid->selectRow(cell.row());
    frame_.speDataPoint->setValue(row);
    // popup returns at once, so the positions below are stored while the menu is still open.
    frame_.PopupMenuTab->popup(grid->viewport()->mapToGlobal(pos));
  } else if (button == Qt::LeftButton) {
    frame_.speDataPoint->setValue(row);
    // Ctrl with the left button takes the cell's text over as the search text; the search itself
    // starts with F3 or Ctrl+F.
    if (modifiers & Qt::ControlModifier)
      frame_.cbxSearch->setText(text);
  } else {
    return;
  }
  const int flight = frame_.lbFlights->currentRow();
  const int top = topTableRow();
  if (qint32 *errorRow = TOPPAt(flight, 5))
    *errorRow = top + visibleTableRows() + 1;
  if (qint32 *topRow = TOPPAt(flight, currentSource()))
    *topRow = top;
}

void DetailsPage::gridDetailsSelection(int /*column*/, int row) {
  // Moving to the row where the next search starts keeps the hit count, any other row clears it:
  // after a hit in row 40, row 41 keeps it and row 12 does not. selectTableRow blocks this handler
  // for the program's own jumps.
  if (row != cbxSearchTag)
    GroupBox11Tag = 0;
  cbxSearchTag = row;
  // TabSuchen refuses to search while the box is disabled; a chosen cell gives it a start row.
  frame_.cbxSearch->setEnabled(true);
}

// The top row is stored first, for any key, since cursor keys scroll the table and F5, Escape and
// F4 may replace it further down.
void DetailsPage::gridDetailsKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (qint32 *topRow = TOPPAt(frame_.lbFlights->currentRow(), currentSource()))
    *topRow = topTableRow();
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  switch (key) {
  case Qt::Key_F3:
    TabSuchen();
    return;
  case Qt::Key_F4:
    TabSelect();
    return;
  case Qt::Key_F5:
  case Qt::Key_Escape:
    reloadDetails(0);
    return;
  default:
    break;
  }
  if (!ctrl)
    return;
  // Asked before the other Ctrl keys; true means the key was used up as a cut mark.
  if (CutMarkKeys(key, modifiers)) // Ctrl+B, Ctrl+E, Ctrl+N: the cut span
    return;
  if (key == Qt::Key_C) {
    frame_.copyDetailsCells(alt);
  } else if (key == Qt::Key_F) {
    TabSuchen();
  } else if (key == Qt::Key_S) {
    TabSelect();
  }
}

void DetailsPage::openMapLink(bool openStreetMap) {
  const details::DetailsTable &table = detailsModel->table();
  // A PX4 table can come from a file of its own, so it needs no flight in the list.
  if (table.context.kind != details::TableKind::PX4CSV && frame_.lbFlights->count() == 0)
    return;
  const QModelIndexList rows = gridDetails->selectionModel()->selectedIndexes();
  // Without a current cell this is -1, and qMin keeps it there whatever is selected, so no link
  // opens. Otherwise the topmost row of the selection and the current cell counts.
  int top = gridDetails->currentIndex().row();
  for (const QModelIndex &cell : rows)
    top = qMin(top, cell.row());
  if (top < 0)
    return;
  const auto url = details::MapLinkOfRow(openStreetMap ? details::MapService::OpenStreetMap
                                                       : details::MapService::GoogleMaps,
                                         table.context, table, views::DetailsModel::toTableRow(top));
  if (url)
    frame_.openOrShowUrl(*url);
}

void DetailsPage::mnGoogleMapClick() {
  openMapLink(false);
}

void DetailsPage::mnOSMClick() {
  openMapLink(true);
}

} // namespace skalorin::app
