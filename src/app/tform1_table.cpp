// What the user does with the details table once a flight is loaded: clicks, double clicks, header
// clicks, the right-click menu, the keys, the search with wrap-around, the filter, the go-to commands,
// the error jump, the value window's hand-over and the map links. The rules are the core's; this
// file moves the table and keeps the positions.
#include "app/tform1.h"

#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/tform2.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/cell_info.h"
#include "details/details_strings.h"
#include "details/map_link_cells.h"
#include "details/table_navigation.h"
#include "flightlog/history.h"
#include "views/details_decorator.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>

namespace skalorin::app {

namespace {

constexpr char kHits[] = "Treffer";
// Tables with at least this many columns are left out of the cursor hand-over on a click and of
// the header click.
constexpr int kMAVLinkColumns = 276;

// Mouse releases and size changes of the table's viewport.
class GridWatcher : public QObject {
public:
  GridWatcher(QObject *parent, std::function<void(QMouseEvent *)> mouseUp, std::function<void()> resized)
      : QObject(parent), mouseUp_(std::move(mouseUp)), resized_(std::move(resized)) {}
  // An event filter runs before the viewport handles the event, so the release callback comes
  // ahead of the table's own clicked signal. Returning false still lets the table process it.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease)
      mouseUp_(static_cast<QMouseEvent *>(event));
    else if (event->type() == QEvent::Resize)
      resized_();
    return false;
  }

private:
  std::function<void(QMouseEvent *)> mouseUp_;
  std::function<void()> resized_;
};

// A press on a column header selects the column; the table must not scroll it into view then, or the
// release lands on another header and the click that opens the column's value view is lost.
class HeaderPressWatcher : public QObject {
public:
  HeaderPressWatcher(QAbstractItemView *view, QObject *header) : QObject(header), view_(view) {}
  bool eventFilter(QObject *, QEvent *event) override {
    // The pressed_ test matters when a second button goes down while the first is held: saving
    // again would record the scrolling already switched off, and the release would then leave it
    // off for good.
    if (event->type() == QEvent::MouseButtonPress && !pressed_) {
      pressed_ = true;
      autoScroll_ = view_->hasAutoScroll();
      view_->setAutoScroll(false);
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      view_->setAutoScroll(autoScroll_);
    }
    return false;
  }

private:
  QAbstractItemView *view_;
  bool pressed_ = false;
  bool autoScroll_ = true;
};

// Decides for which tables updateTimePosition may change TPOS; for other kinds the last time
// stays.
bool hasTimeColumn(details::TableKind kind) {
  using K = details::TableKind;
  return kind == K::Telemetry || kind == K::RemoteGPS || kind == K::Remote || kind == K::Breeze ||
         kind == K::H501;
}

QString quoted(const QString &text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The grid must already have its model, because the selection model connected below belongs to it.
// The decorator is handed over as a raw pointer, so the member has to keep it alive while the
// model uses it.
void TForm1::connectDetailsTable() {
  QTableView *grid = tabDetails->gridDetails;
  detailsDecorator_ = std::make_shared<views::DetailsDecorator>();
  detailsModel->setDecorator(detailsDecorator_.get());

  connect(grid, &QAbstractItemView::clicked, this, [this] { gridDetailsClick(); });
  connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
    gridDetailsDblClick(index.column(), views::DetailsModel::toTableRow(index.row()));
  });
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { gridDetailsHeaderClick(column); });
  // The filter sits on the header's viewport because that is the widget which receives the mouse
  // events, not the header itself.
  grid->horizontalHeader()->viewport()->installEventFilter(
      new HeaderPressWatcher(grid, grid->horizontalHeader()->viewport()));
  connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &cell) {
            // The current cell can become invalid, for example when the model is reset; there is
            // no row to pass on then.
            if (cell.isValid())
              gridDetailsSelection(cell.column(), views::DetailsModel::toTableRow(cell.row()));
          });
  grid->viewport()->installEventFilter(new GridWatcher(
      grid,
      [this](QMouseEvent *e) { gridDetailsMouseUp(e->button(), e->modifiers(), e->position().toPoint()); },
      [this] { updateTimePosition(); }));
  connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateTimePosition(); });

  connect(speDataPoint, &QSpinBox::valueChanged, this, [this] {
    // The focus tells the user's edits from the program's setValue calls, which also emit
    // valueChanged.
    if (speDataPoint->hasFocus())
      dataPointEdited_ = true;
  });
  connect(speDataPoint, &QSpinBox::editingFinished, this, [this] {
    // editingFinished comes with Enter and with the loss of focus. Clearing the flag while reading
    // it makes one edit move the table once, and merely leaving the field moves nothing.
    if (std::exchange(dataPointEdited_, false))
      speDataPointEditingDone();
  });
  connect(mnGoToTab, &QAction::triggered, this, &TForm1::mnGoToTabClick);
  connect(mnAnalyseTab, &QAction::triggered, this, &TForm1::mnAnalyseTabClick);
  connect(mnGoTable, &QAction::triggered, this, &TForm1::mnGoTableClick);
  connect(mnGoToErr, &QAction::triggered, this, &TForm1::mnGoToErrClick);
  connect(mnGoogleMap, &QAction::triggered, this, &TForm1::mnGoogleMapClick);
  connect(mnOSM, &QAction::triggered, this, &TForm1::mnOSMClick);
  connect(TimerDblClick, &QTimer::timeout, this, &TForm1::TimerDblClickTimer);
}

// Index 0 to 3 selects the remembered top row of a source, 5 the row where the error search
// starts. Other indexes and a flight without stored positions give null, so callers have to test
// the result.
qint32 *TForm1::TOPPAt(int flight, int index) {
  FlightPositions *positions = TOPP().at(flight);
  if (!positions)
    return nullptr;
  if (index >= 0 && index < 4)
    return &positions->topRow[std::size_t(index)];
  return index == 5 ? &positions->errorRow : nullptr;
}

// With nothing selected itemIndex is -1; the clamp turns that into 0, which keeps the result
// usable as an index into CELLFOCUS and the top rows.
int TForm1::currentSource() const {
  return qBound(0, rgQuelle->itemIndex(), 3);
}

// Table rows are counted with the header as row 0, so the first data row is 1. That is also the
// answer when no row lies at the top of the viewport.
int TForm1::topTableRow() const {
  const int row = tabDetails->gridDetails->rowAt(0);
  return row < 0 ? 1 : views::DetailsModel::toTableRow(row);
}

// Counts whole rows of the default height: 400 pixels at 24 per row give 16. Both minimums guard
// small values, the first against a division by zero, the second against a result of 0.
int TForm1::visibleTableRows() const {
  const QTableView *grid = tabDetails->gridDetails;
  const int rowHeight = qMax(1, grid->verticalHeader()->defaultSectionSize());
  return qMax(1, grid->viewport()->height() / rowHeight);
}

// TPOS follows the topmost visible row that has a time, whenever the table scrolls or changes size.
void TForm1::updateTimePosition() {
  if (!detailsModel || !hasTimeColumn(detailsModel->context().kind) || detailsModel->rowCount() == 0)
    return;
  const int last = detailsModel->rowCount();
  const int top = topTableRow();
  // The range includes one row more than fits completely, for a row cut off at the bottom edge:
  // top 1 with 16 visible rows checks 1 to 17, unless the table ends earlier.
  const int bottom = qMin(last, top + visibleTableRows());
  for (int r = top; r <= bottom; ++r) {
    const double t = detailsModel->rowTime(r);
    // Rows without a time are passed over. If no visible row has one, TPOS keeps its value.
    if (t > 0) {
      TPOS = t;
      return;
    }
  }
}

// Selects the whole row with `column` current and shows `topRow` at the top; a move of the program,
// not of the user: the selection handler does not run.
void TForm1::selectTableRow(int row, int topRow, int column) {
  QTableView *grid = tabDetails->gridDetails;
  const int modelRow = views::DetailsModel::toModelRow(row);
  // A row outside the table is ignored: selection, scroll position and TPOS stay unchanged.
  if (modelRow < 0 || modelRow >= detailsModel->rowCount())
    return;
  {
    // Blocking the selection model silences currentChanged, so gridDetailsSelection does not
    // overwrite the search row or reset the hit count.
    const QSignalBlocker block(grid->selectionModel());
    const QModelIndex cell =
        detailsModel->index(modelRow, qBound(0, column, detailsModel->columnCount() - 1));
    grid->selectionModel()->setCurrentIndex(cell,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // The view did not hear of the new selection either, so it has to be repainted by hand.
  grid->viewport()->update();
  grid->scrollTo(detailsModel->index(
                     qBound(0, views::DetailsModel::toModelRow(topRow), detailsModel->rowCount() - 1), 0),
                 QAbstractItemView::PositionAtTop);
  // Called directly because the scroll bar sends no signal when its value stays the same.
  updateTimePosition();
}

// Works out two rows: the data point gets the topmost selected row, while CELLFOCUS and the time
// use the current cell. With model rows 4 to 9 selected and 9 current, the data point follows row
// 4 and the focus row 9.
void TForm1::gridDetailsClick() {
  QTableView *grid = tabDetails->gridDetails;
  const QModelIndex current = grid->currentIndex();
  if (!current.isValid())
    return;
  int left = current.column(), top = current.row();
  const QItemSelection selection = grid->selectionModel()->selection();
  if (!selection.isEmpty()) {
    left = selection.first().left();
    top = selection.first().top();
    for (const QItemSelectionRange &range : selection) {
      left = qMin(left, range.left());
      top = qMin(top, range.top());
    }
  }
  // The leftmost selected column becomes the one that search and filter work on.
  Label3Tag = left;
  speDataPoint->setValue(views::DetailsModel::toTableRow(top));
  const int row = views::DetailsModel::toTableRow(current.row());
  CELLFOCUS[std::size_t(currentSource())] = QPoint(current.column(), row);
  // The focus is already stored here; only the cursor hand-over is skipped for source 3 and very
  // wide tables.
  if (currentSource() == 3 || detailsModel->columnCount() >= kMAVLinkColumns)
    return;
  const double t = detailsModel->rowTime(row);
  if (t > 0 && pcMainTag > 0 && FORM2 && FORM2->isVisible()) {
    // The times of the first and last data row are the span within which CursorPosition places t.
    const double first = detailsModel->rowTime(1);
    const double last = detailsModel->rowTime(detailsModel->rowCount());
    call(seams.MoveVCursor, t, details::CursorPosition(t, first, last));
  }
}

void TForm1::gridDetailsDblClick(int column, int row) {
  const details::DetailsTable &table = detailsModel->table();
  // Only the latitude and longitude columns lead to the map. If the row yields no link, the double
  // click falls through to the cell information like in other columns.
  if (const auto columns = details::MapColumnsOf(table.context, table);
      columns && (column == columns->latitude || column == columns->longitude)) {
    if (const auto url = details::MapLinkOfRow(details::MapService::GoogleMaps, table.context, table, row)) {
      openOrShowUrl(*url);
      return;
    }
  }
  const QString hint = details::GetCellInfo(table.context, table, column, row);
  status(5, hint);
  log(hint);
}

// Tables of up to five columns are ignored, as are the very wide ones. Otherwise the clicked
// column also becomes the search column.
void TForm1::gridDetailsHeaderClick(int column) {
  const int columns = detailsModel->columnCount();
  if (columns <= 5 || columns >= kMAVLinkColumns)
    return;
  AnzeigeAddHist(column);
  Label3Tag = column;
}

// Chart and count go through the same seam and differ only in its flag; a column with neither
// display calls nothing.
void TForm1::AnzeigeAddHist(int column) {
  switch (details::ValueDisplayFor(detailsModel->context(), detailsModel->columnCount(), column)) {
  case details::ValueDisplay::Chart:
    call(seams.AnzeigeAddHist, column, false);
    break;
  case details::ValueDisplay::Count:
    call(seams.AnzeigeAddHist, column, true);
    break;
  case details::ValueDisplay::None:
    break;
  }
}

void TForm1::gridDetailsMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos) {
  QTableView *grid = tabDetails->gridDetails;
  const QModelIndex cell = grid->indexAt(pos);
  if (!cell.isValid())
    return;
  const QString text = cell.data().toString();
  // An empty cell does nothing at all: no menu, no new data point and no stored position.
  if (text.trimmed().isEmpty())
    return;
  const int row = views::DetailsModel::toTableRow(cell.row());
  if (button == Qt::RightButton) {
    // The row is selected and entered as data point before the menu opens, because the map
    // commands read the selection and the go-to commands read speDataPoint.
    grid->selectRow(cell.row());
    speDataPoint->setValue(row);
    PopupMenuTab->popup(grid->viewport()->mapToGlobal(pos));
  } else if (button == Qt::LeftButton) {
    speDataPoint->setValue(row);
    if (modifiers & Qt::ControlModifier)
      cbxSearch->setText(text);
  } else {
    // Other buttons leave before the positions are stored.
    return;
  }
  const int flight = lbFlights->currentRow();
  const int top = topTableRow();
  // The next error search starts below the screen: top row 10 with 16 visible rows stores 27.
  if (qint32 *errorRow = TOPPAt(flight, 5))
    *errorRow = top + visibleTableRows() + 1;
  if (qint32 *topRow = TOPPAt(flight, currentSource()))
    *topRow = top;
}

void TForm1::gridDetailsSelection(int /*column*/, int row) {
  // After a hit cbxSearchTag names the row behind it. Moving to any other row breaks the series of
  // hits, so the count starts again, and the next search starts from the row chosen here.
  if (row != cbxSearchTag)
    GroupBox11Tag = 0;
  cbxSearchTag = row;
  // TabSuchen refuses to search while the box is disabled, so choosing a cell is what makes
  // searching possible.
  cbxSearch->setEnabled(true);
}

// The top row is stored on every key release, whichever key it was, since arrow and page keys
// scroll the table too. The function keys and Escape work without Ctrl; the rest below needs it.
void TForm1::gridDetailsKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (qint32 *topRow = TOPPAt(lbFlights->currentRow(), currentSource()))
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
  // The cut keys are asked first, and a true result ends the handling, so a combination they take
  // never reaches copy, search or filter.
  if (CutMarkKeys(key, modifiers)) // Ctrl+B, Ctrl+E, Ctrl+N: the cut span
    return;
  if (key == Qt::Key_C) {
    copyDetailsCells(alt);
  } else if (key == Qt::Key_F) {
    TabSuchen();
  } else if (key == Qt::Key_S) {
    TabSelect();
  }
}

// The table on display, loaded again: every record (mode 0) or the filter view (mode 1).
void TForm1::reloadDetails(int mode) {
  using K = details::TableKind;
  const details::TableContext &ctx = detailsModel->context();
  // Tables with a file of their own are handled before the flight count is checked, because they
  // can be shown while the flight list is empty.
  if (ctx.kind == K::PX4CSV) {
    if (!ctx.fileName.isEmpty())
      AnzeigePX4CSV(ctx.fileName, mode);
  } else if (ctx.kind == K::MAVLink || ctx.kind == K::SensorBin) {
    binaryTableView(mode);
  } else if (lbFlights->count() == 0) {
    return;
  } else if (folderState().V_TYPE == 90) {
    BrAnzeigeCSV(mode);
  } else if (folderState().V_TYPE == 91) {
    H501AnzeigeCSV(mode);
  } else {
    AnzeigeCSV(mode); // the sensor source goes on to its reader
  }
}

// The tables of the binary readers are filtered in memory; every record comes back from the table
// kept aside, or from the flight's file again.
void TForm1::binaryTableView(int mode) {
  const details::DetailsTable &shown = detailsModel->table();
  // The copy kept aside counts only while the filter's own result is still shown. If another table
  // was loaded since, the cell sources differ and the old copy is not brought back.
  const bool filterShown = unfilteredTable_ && shown.cellSource() && shown.cellSource() == filteredSource_;
  if (mode == 1) {
    // A new filter starts from the unfiltered table, so filters replace each other instead of
    // adding up. The copy must be taken before setTable, because shown refers to the table inside
    // the model.
    details::DetailsTable all = filterShown ? *unfilteredTable_ : shown;
    details::DetailsTable kept = details::FilteredTable(all, Label3Tag, cbxSearch->text());
    // The header is not a record: 101 table rows are reported as 100.
    const int rows = kept.rowCount() - 1;
    // Must be read before kept is moved into the model.
    filteredSource_ = kept.cellSource();
    unfilteredTable_ = std::make_shared<details::DetailsTable>(std::move(all));
    detailsModel->setTable(std::move(kept));
    status(1, QString::number(rows));
    status(2, QString::fromUtf8(details::text::RSSELECTION));
    const QString text =
        detailsModel->table().headerText(Label3Tag) + QStringLiteral(" = ") + quoted(cbxSearch->text());
    status(5, text);
    log(text);
  } else if (filterShown) {
    // The full table is moved back rather than copied, so the emptied holder is dropped right
    // after; the next call then sees no filter.
    detailsModel->setTable(std::move(*unfilteredTable_));
    unfilteredTable_.reset();
    // The model's row count already leaves out the header, unlike the table's count used above.
    status(1, QString::number(detailsModel->rowCount()));
  } else if (folderState().V_TYPE == 11 || folderState().V_TYPE == 12) {
    lbFlightsTag = -1; // the flight on display, read again
    folderState().V_TYPE == 11 ? ShowMQ() : ShowH520();
  }
  updateTimePosition();
}

// The text is set again after the list is replaced so that the search entry survives, and the
// blocker keeps both changes from reaching the box's handlers. speItems limits the history.
void TForm1::addSearchHistory() {
  const QString text = cbxSearch->text();
  QStringList items = cbxSearch->items();
  flightlog::AddToHistory(items, text, tabCommon->speItems->value());
  const QSignalBlocker block(cbxSearch);
  cbxSearch->setItems(items);
  cbxSearch->setText(text);
}

// cbxSearchTag holds the row where the search starts and GroupBox11Tag the hits so far. Repeated
// calls with the same text walk from hit to hit through the column in Label3Tag.
void TForm1::TabSuchen() {
  const QString text = details::NormaliseSearchText(cbxSearch->text());
  cbxSearch->setText(text);
  if (!cbxSearch->isEnabled() || text.isEmpty()) {
    GroupBox11Tag = 0;
    return;
  }
  // A start row below 2 means the search begins at the top again, so the count does too; this also
  // covers the round after a wrap.
  if (cbxSearchTag < 2 || text != searchedText_)
    GroupBox11Tag = 0; // the hits of another text are not counted on
  searchedText_ = text;
  addSearchHistory();
  const details::DetailsTable &table = detailsModel->table();
  const QString header = table.headerText(Label3Tag);
  cbxSearch->setToolTip(HNTCOMBOBOX9 + QStringLiteral(" in ") + header);
  const std::optional<int> hit = details::FindNextRow(table, Label3Tag, text, cbxSearchTag);
  QString message;
  if (hit) {
    ++GroupBox11Tag;
    const int row = *hit;
    // The next search starts behind the hit, and from the first row again after the last one.
    cbxSearchTag = row + 1 < table.rowCount() ? row + 1 : 1;
    speDataPoint->setValue(row);
    // Four rows above the hit stay visible: row 20 puts 16 at the top. Up to row 8 the hit itself
    // is the top row. The move does not touch cbxSearchTag, so the start row set above stands.
    selectTableRow(row, row > 8 ? row - 4 : row, Label3Tag);
    message = quoted(text) + QStringLiteral(" in ") + header;
  } else {
    // A miss leaves the hit count as it is and sends the next search back to the first row.
    cbxSearchTag = 1;
    message = quoted(text) + QString::fromUtf8(details::text::NIXDA) + QStringLiteral(" in ") + header;
  }
  status(5, message);
  log(message);
  status(1, QString::number(GroupBox11Tag));
  log(QString::number(GroupBox11Tag) + QLatin1Char(' ') + QString::fromLatin1(kHits));
}

void TForm1::TabSelect() {
  const details::TableKind kind = detailsModel->context().kind;
  const bool ownFile = kind == details::TableKind::PX4CSV || kind == details::TableKind::MAVLink ||
                       kind == details::TableKind::SensorBin;
  // Without listed flights only a table with its own file can be filtered.
  if (lbFlights->count() == 0 && !ownFile)
    return;
  TPOS = 0; // the filtered table does not scroll back to the last time shown
  const QString text = details::NormaliseSearchText(cbxSearch->text());
  cbxSearch->setText(text);
  // Filtering for nothing removes the filter and shows all records again.
  if (text.isEmpty()) {
    reloadDetails(0);
    return;
  }
  addSearchHistory();
  cbxSearch->setToolTip(QString::fromUtf8(details::text::RSSELECTION) + QStringLiteral(" in ") +
                        detailsModel->table().headerText(Label3Tag));
  reloadDetails(1);
}

// Takes the row from speDataPoint, so callers set that first. The margin is 4 for the go-to
// commands, 1 for a time handed over and 0 for the analysis.
void TForm1::GoToZ(int margin) {
  const int flight = lbFlights->currentRow();
  const auto target = details::GoToZ(speDataPoint->value(), detailsModel->table().rowCount(), margin);
  if (target) {
    selectTableRow(target->row, target->topRow, 1);
    speDataPoint->setValue(target->row);
    // Only the row is replaced; the remembered column stays for this source.
    CELLFOCUS[std::size_t(currentSource())].setY(target->row);
  }
  // Without a target the table does not move, and the row now at the top is stored instead.
  if (qint32 *topRow = TOPPAt(flight, currentSource()))
    *topRow = target ? target->topRow : topTableRow();
}

void TForm1::speDataPointEditingDone() {
  GoToZ(4);
}

void TForm1::mnGoToTabClick() {
  if (lbFlights->count() > 0)
    GoToZ(4);
}

void TForm1::mnAnalyseTabClick() {
  if (lbFlights->count() == 0)
    return;
  // The position is settled before the analysis is called, so it starts from the row in
  // speDataPoint.
  GoToZ(0);
  call(seams.Analyse);
}

void TForm1::mnGoTableClick() {
  if (lbFlights->count() == 0)
    return;
  pcMain->setCurrentWidget(tabDetails);
  GoToZ(4);
}

void TForm1::mnGoToErrClick() {
  // The error search exists only for source 0.
  if (currentSource() != 0)
    return;
  const details::DetailsTable &table = detailsModel->table();
  const int flight = lbFlights->currentRow();
  qint32 *from = TOPPAt(flight, 5);
  // The error column is found from the mode column: with mode column 10 it is 13.
  const int errorColumn = table.context.fModeColumn + 3;
  // The search starts at the first error row the loader found, then below the rows last shown.
  const std::optional<int> k = details::NextErrorRow(table, errorColumn, from ? *from : 1);
  if (!k)
    return;
  // The data point is the row above the error, or the error row itself if that is the first: 50
  // gives 49, 1 stays 1. GoToZ reads this value next.
  speDataPoint->setValue(qMax(1, *k - 1));
  GoToZ(4);
  if (from) // the next search starts below the rows now on screen
    *from = topTableRow() + visibleTableRows();
  QTableView *grid = tabDetails->gridDetails;
  {
    // Blocked for the same reason as in selectTableRow. NoUpdate moves the current cell to the
    // error column while the selected row stays selected.
    const QSignalBlocker block(grid->selectionModel());
    grid->selectionModel()->setCurrentIndex(
        detailsModel->index(grid->currentIndex().row(),
                            qBound(0, errorColumn, detailsModel->columnCount() - 1)),
        QItemSelectionModel::NoUpdate);
  }
  grid->scrollTo(grid->currentIndex()); // the error flags come into sight; the rows shown stay
  // GoToZ stored the row but not the column, so the error column is added here.
  CELLFOCUS[std::size_t(currentSource())].setX(errorColumn);
}

void TForm1::TimerDblClickTimer() {
  if (TIMESTR.isEmpty())
    return;
  const std::optional<double> t = details::HandOverTime(TIMESTR);
  // Taking the text and clearing it together makes each hand-over count once; further timeouts
  // return at the top until a new text arrives.
  const QString handed = std::exchange(TIMESTR, QString());
  if (FORM2)
    if (auto *goTo = FORM2->findChild<QAction *>(QStringLiteral("mnGoTo")))
      goTo->setEnabled(false);
  if (!t) {
    cbxSearch->setText(handed); // no time of day: searched for as text
    // Needs more than ten table rows, header included; a shorter table is not moved.
    TabSuchen();
  } else if (detailsModel->table().rowCount() > 10) {
    const details::DetailsTable &table = detailsModel->table();
    if (const auto row = details::FirstRowAtTime(table, table.context, *t)) {
      speDataPoint->setValue(*row);
      GoToZ(1);
    }
  }
  // The window comes forward for any text handed over, even if no matching row was found.
  raise();
  activateWindow();
}

// Uses the topmost row among the selection and the current cell: rows 12 to 20 selected with 20
// current give 12.
void TForm1::openMapLink(bool openStreetMap) {
  const details::DetailsTable &table = detailsModel->table();
  if (table.context.kind != details::TableKind::PX4CSV && lbFlights->count() == 0)
    return;
  const QModelIndexList rows = tabDetails->gridDetails->selectionModel()->selectedIndexes();
  int top = tabDetails->gridDetails->currentIndex().row();
  for (const QModelIndex &cell : rows)
    top = qMin(top, cell.row());
  // Without a current cell top starts at -1, and the minimum keeps it there, so no link is opened
  // even if cells are selected.
  if (top < 0)
    return;
  const auto url = details::MapLinkOfRow(openStreetMap ? details::MapService::OpenStreetMap
                                                       : details::MapService::GoogleMaps,
                                         table.context, table, views::DetailsModel::toTableRow(top));
  if (url)
    openOrShowUrl(*url);
}

void TForm1::mnGoogleMapClick() {
  openMapLink(false);
}

void TForm1::mnOSMClick() {
  openMapLink(true);
}

} // namespace skalorin::app
