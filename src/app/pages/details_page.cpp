// The details page: its table, how it is wired to the frame's controls and menus, and the positions
// it keeps (top row per flight and source, the time on screen).
#include "app/pages/details_page.h"

#include "app/pages/page_parts.h"
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "details/details_table.h"
#include "flightlog/family.h"
#include "views/details_decorator.h"
#include "views/details_model.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace skalorin::app {

namespace {

// Mouse releases and size changes of the table's viewport.
class GridWatcher : public QObject {
public:
  // The parent given here owns the watcher, so it goes with the table and nobody deletes it by
  // hand.
  GridWatcher(QObject *parent, std::function<void(QMouseEvent *)> mouseUp, std::function<void()> resized)
      : QObject(parent), mouseUp_(std::move(mouseUp)), resized_(std::move(resized)) {}
  // An event filter sees the event before the viewport does, so `mouseUp_` runs ahead of the
  // table's own handling of the release and of its `clicked` signal.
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
    // A second button pressed while the first is held must not get in here: it would save the auto
    // scroll already turned off as the state to restore.
    if (event->type() == QEvent::MouseButtonPress && !pressed_) {
      pressed_ = true;
      autoScroll_ = view_->hasAutoScroll();
      view_->setAutoScroll(false);
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      // The saved state comes back rather than a plain `true`, so a table that had auto scroll off
      // keeps it off.
      view_->setAutoScroll(autoScroll_);
    }
    return false;
  }

private:
  QAbstractItemView *view_;
  bool pressed_ = false;
  bool autoScroll_ = true;
};

// Only tables of these kinds move TPOS; while any other kind is shown, updateTimePosition leaves
// the last time as it was.
bool hasTimeColumn(details::TableKind kind) {
  using K = details::TableKind;
  return kind == K::Telemetry || kind == K::RemoteGPS || kind == K::Remote || kind == K::Breeze ||
         kind == K::H501;
}

} // namespace

// Only the bare table is made here. Its model and all connections wait for connectControls,
// because the frame's controls need not exist yet.
DetailsPage::DetailsPage(TForm1 &frame, Desktop &desktop, QWidget *parent)
    : QWidget(parent), gridDetails(makeGrid("gridDetails", this)), frame_(frame), desktop_(desktop) {
  setObjectName(QStringLiteral("tabDetails"));
  gridDetails->setContextMenuPolicy(Qt::CustomContextMenu);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(gridDetails);
  // Column 0 of table row 1, the first record, for each source; table rows count from 1, model
  // rows from 0.
  CELLFOCUS.fill(QPoint(0, 1));
}

DetailsPage::~DetailsPage() = default;

// Must run before the signals are connected: setModel gives the table a new selection model, and a
// connection made to an earlier one would hear nothing.
void DetailsPage::setUpTable() {
  QTableView *grid = gridDetails;
  detailsModel = new views::DetailsModel(grid);
  detailsModel->setTable(details::DetailsTable::blank(5, 14));
  grid->setModel(detailsModel);
  grid->setColumnWidth(0, 130);
  views::UseFixedRowHeight(grid);
  // Scrolling by whole rows lets selectTableRow put a row exactly at the top edge, where
  // topTableRow reads it back.
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  detailsDecorator_ = std::make_shared<views::DetailsDecorator>();
  // The model gets a plain pointer; the page's shared pointer is what keeps the decorator alive
  // while the table paints with it.
  detailsModel->setDecorator(detailsDecorator_.get());
}

// To be called once: a second call would make another model and run each menu handler twice per
// click.
void DetailsPage::connectControls() {
  setUpTable();
  QTableView *grid = gridDetails;
  connect(grid, &QAbstractItemView::clicked, this, [this] { gridDetailsClick(); });
  connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
    gridDetailsDblClick(index.column(), views::DetailsModel::toTableRow(index.row()));
  });
  connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { gridDetailsHeaderClick(column); });
  grid->horizontalHeader()->viewport()->installEventFilter(
      new HeaderPressWatcher(grid, grid->horizontalHeader()->viewport()));
  connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &cell) {
            // The index is invalid when no cell is current any more; passing it on would give the
            // search a start row that does not exist.
            if (cell.isValid())
              gridDetailsSelection(cell.column(), views::DetailsModel::toTableRow(cell.row()));
          });
  grid->viewport()->installEventFilter(new GridWatcher(
      grid,
      [this](QMouseEvent *e) { gridDetailsMouseUp(e->button(), e->modifiers(), e->position().toPoint()); },
      [this] { updateTimePosition(); }));
  // Covers scrolling by the user and by the program alike; the watcher above adds size changes,
  // which can leave the scroll bar's value unchanged.
  connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateTimePosition(); });

  SpinEdit *dataPoint = frame_.speDataPoint;
  connect(dataPoint, &QSpinBox::valueChanged, this, [this, dataPoint] {
    // The page itself calls setValue on this box from clicks, searches and jumps. Changes without
    // keyboard focus are therefore not taken as typed by the user.
    if (dataPoint->hasFocus())
      dataPointEdited_ = true;
  });
  connect(dataPoint, &QSpinBox::editingFinished, this, [this] {
    // editingFinished also comes when the box merely loses focus. Without the flag, tabbing
    // through it would make the table jump to the data point.
    if (std::exchange(dataPointEdited_, false))
      speDataPointEditingDone();
  });
  connectMenus();
}

void DetailsPage::connectMenus() {
  TForm1 &f = frame_;
  connect(f.mnGoToTab, &QAction::triggered, this, &DetailsPage::mnGoToTabClick);
  connect(f.mnAnalyseTab, &QAction::triggered, this, &DetailsPage::mnAnalyseTabClick);
  connect(f.mnGoTable, &QAction::triggered, this, &DetailsPage::mnGoTableClick);
  connect(f.mnGoToErr, &QAction::triggered, this, &DetailsPage::mnGoToErrClick);
  connect(f.mnGoogleMap, &QAction::triggered, this, &DetailsPage::mnGoogleMapClick);
  connect(f.mnOSM, &QAction::triggered, this, &DetailsPage::mnOSMClick);
  for (QAction *a : {f.mnStartTab, f.mnMainStart})
    connect(a, &QAction::triggered, this, &DetailsPage::mnStartTabClick);
  for (QAction *a : {f.mnStopTab, f.mnMainStop})
    connect(a, &QAction::triggered, this, &DetailsPage::mnStopTabClick);
  for (QAction *a : {f.mnDelTab, f.mnDelHist, f.mnMainDel})
    connect(a, &QAction::triggered, this, &DetailsPage::mnDelTabClick);
  for (QAction *a : {f.mnCut, f.mnCutTab})
    connect(a, &QAction::triggered, this, &DetailsPage::btnCutClick);
  connect(f.tabData->btnCut, &QPushButton::clicked, this, &DetailsPage::btnCutClick);
}

// Mode 0 loads every record. reloadDetails picks the loader by the same families, so a family
// added here is needed there too, or F5 would read its log with another loader.
void DetailsPage::showFlight(const ShownFlight &flight) {
  switch (flightlog::FamilyOf(flight.vehicleType).id) {
  case flightlog::Family::Breeze:
    BrAnzeigeCSV(0);
    break;
  case flightlog::Family::H501:
    H501AnzeigeCSV(0);
    break;
  default:
    AnzeigeCSV(0);
    break;
  }
}

void DetailsPage::clear() {
  clearDetailsTable();
}

const details::DetailsTable &DetailsPage::table() const {
  return detailsModel->table();
}

void DetailsPage::showTable(details::DetailsTable table, int fitSample) {
  detailsModel->setTable(std::move(table));
  // Fitted after the new table is set, since the widths are measured on the records then in the
  // model.
  views::FitColumns(gridDetails, fitSample);
}

void DetailsPage::resetTimePosition() {
  TPOS = 0;
}

void DetailsPage::resetSearchHits() {
  GroupBox11Tag = 0;
}

FlightPositions *DetailsPage::positionsOf(int flight) {
  return frame_.TOPP().at(flight);
}

int DetailsPage::currentSource() const {
  // The result indexes arrays of four such as CELLFOCUS, so a chooser with nothing chosen (a
  // negative index) counts as source 0.
  return qBound(0, frame_.rgQuelle->itemIndex(), 3);
}

int DetailsPage::topTableRow() const {
  const int row = gridDetails->rowAt(0);
  // rowAt gives -1 when no row lies at the top edge, as in an empty table; row 1 stands in for it.
  return row < 0 ? 1 : views::DetailsModel::toTableRow(row);
}

int DetailsPage::visibleTableRows() const {
  // Works because all rows share one fixed height. With a viewport of 310 and rows of 20 the
  // result is 15: a partly visible row is not counted. Both qMax calls keep the divisor and the
  // result at 1 or more.
  const int rowHeight = qMax(1, gridDetails->verticalHeader()->defaultSectionSize());
  return qMax(1, gridDetails->viewport()->height() / rowHeight);
}

// TPOS follows the topmost visible row that has a time, whenever the table scrolls or changes size.
void DetailsPage::updateTimePosition() {
  // The model is null until setUpTable has run, and a resize may come earlier.
  if (!detailsModel || !hasTimeColumn(detailsModel->context().kind) || detailsModel->rowCount() == 0)
    return;
  const int last = detailsModel->rowCount();
  const int top = topTableRow();
  // One row more than fits whole, so the partly visible one is tried too: top 11 with 15 visible
  // rows gives 11 to 26, capped at the last record. If none has a time, TPOS keeps its value.
  const int bottom = qMin(last, top + visibleTableRows());
  for (int r = top; r <= bottom; ++r) {
    const double t = detailsModel->rowTime(r);
    if (t > 0) {
      TPOS = t;
      return;
    }
  }
}

// Selects the whole row with `column` current and shows `topRow` at the top; a move of the program,
// not of the user: the selection handler does not run.
void DetailsPage::selectTableRow(int row, int topRow, int column) {
  QTableView *grid = gridDetails;
  const int modelRow = views::DetailsModel::toModelRow(row);
  // A row outside the table changes nothing, neither selection nor scroll position.
  if (modelRow < 0 || modelRow >= detailsModel->rowCount())
    return;
  {
    // Without this gridDetailsSelection would undo what TabSuchen has just set: after a hit in row
    // 40 the next start is 41, and the handler would put it back to 40 and clear the hit count.
    const QSignalBlocker block(grid->selectionModel());
    const QModelIndex cell =
        detailsModel->index(modelRow, qBound(0, column, detailsModel->columnCount() - 1));
    grid->selectionModel()->setCurrentIndex(cell,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // The blocked signals are also what tells the view to repaint its selection, so it is asked to
  // here.
  grid->viewport()->update();
  // Column 0 is the target, so the table may also scroll back to the left; mnGoToErrClick scrolls
  // to its column afterwards for that reason.
  grid->scrollTo(detailsModel->index(
                     qBound(0, views::DetailsModel::toModelRow(topRow), detailsModel->rowCount() - 1), 0),
                 QAbstractItemView::PositionAtTop);
  // Called directly because the scroll bar reports nothing when the row was already at the top.
  updateTimePosition();
}

} // namespace skalorin::app
