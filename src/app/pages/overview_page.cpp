#include "app/pages/overview_page.h"

#include "app/form_helpers.h"
#include "app/header_model.h"
#include "app/pages/page_parts.h"
#include "app/strings.h"
#include "app/tform1.h"
#include "app/widgets/frozen_column.h"
#include "flightlog/family.h"
#include "flightlog/overview.h"
#include "views/overview_model.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace skalorin::app {

namespace {

constexpr int kOverviewFitSample = 200; // flight rows the column widths are fitted to
constexpr int kMinKeyColumnWidth = 80;

} // namespace

OverviewPage::OverviewPage(TForm1 &frame, QWidget *parent)
    : QWidget(parent), gridOverview(makeGrid("gridOverview", this)), frame_(frame) {
  setObjectName(QStringLiteral("tabOverview"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(gridOverview);

  // The header before a folder is open.
  gridOverview->setModel(
      new HeaderModel({QString(), RSGRIDCELL1, RSGRIDCELL2, RSGRIDCELL3, RSDAUER, RSGRIDCELL5, RSGRIDCELL6,
                       RSGRIDCELL7, RSGRIDCELL8, RSGRIDCELL9, RSGRIDCELL10},
                      gridOverview));
  gridOverview->setColumnWidth(0, 80);

  gridOverview->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridOverview->viewport()->installEventFilter(this);
  gridOverview->installEventFilter(this);
  overviewKeys = new FrozenColumn(gridOverview);
  overviewKeys->viewport()->installEventFilter(this);
  gridOverview->horizontalHeader()->setSectionsClickable(true);
  connect(gridOverview->horizontalHeader(), &QHeaderView::sectionClicked, this, &OverviewPage::sortByColumn);
  connect(gridOverview, &QTableView::doubleClicked, this, &OverviewPage::gridOverviewDblClick);
  connect(gridOverview->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int top) { frame_.TOPP().overviewTopRow = top + 1; });
}

void OverviewPage::showOverview(std::shared_ptr<const flightlog::Overview> overview,
                                const QStringList &keys) {
  // The rows are in the order of the keys. The warning colours are those of the flight's place in the
  // list; a key listed twice (beside itself, the keys being sorted) has them at its first place.
  const TForm1 &frame = frame_;
  setOverviewModel(new views::OverviewModel(
      std::move(overview), frame.folderState().V_TYPE, CurrentSettings(frame),
      [&frame, keys](int flight) {
        while (flight > 0 && flight < keys.size() && keys[flight - 1] == keys[flight])
          --flight;
        const FlightPositions *positions = frame.folderState().TOPP.at(flight);
        return positions ? positions->warnBits : 0u;
      },
      gridOverview));
  gridOverview->setCurrentIndex(overviewModel->index(0, 1));
  // Fitted to a sample of the flights and the totals, as the details table is: measuring every
  // cell of a large folder would cost more than reading it. The key column fits the family's keys.
  views::FitOverviewColumns(gridOverview, kOverviewFitSample);
  gridOverview->setColumnWidth(0, std::max(gridOverview->columnWidth(0), kMinKeyColumnWidth));
}

void OverviewPage::showFlight(const ShownFlight &) {
  // The stored top row counts the flights from 1, the scroll bar from 0.
  gridOverview->verticalScrollBar()->setValue(qMax(0, frame_.folderState().TOPP.overviewTopRow - 1));
}

void OverviewPage::clear() {
  flightlog::Overview empty;
  empty.header = flightlog::OverviewHeader();
  setOverviewModel(new views::OverviewModel(std::move(empty), frame_.folderState().V_TYPE,
                                            CurrentSettings(frame_), {}, gridOverview));
}

const flightlog::Overview *OverviewPage::overview() const {
  return overviewModel ? &overviewModel->overview() : nullptr;
}

void OverviewPage::setOverviewModel(views::OverviewModel *model) {
  QAbstractItemModel *old = gridOverview->model();
  overviewModel = model;
  gridOverview->setModel(model);
  if (old && old != model)
    old->deleteLater();
  gridOverview->horizontalScrollBar()->setValue(0); // each folder opens at its left edge
  overviewKeys->attach();
}

void OverviewPage::markSelectedFlightInOverview() {
  if (!overviewModel || frame_.lbFlights->currentRow() < 0)
    return;
  const QString key = frame_.currentFlightKey();
  for (int row = 0; row < overviewModel->rowCount(); ++row) {
    if (!overviewModel->isFlightRow(row) || overviewModel->key(row) != key)
      continue;
    const int column = gridOverview->currentIndex().isValid() ? gridOverview->currentIndex().column() : 1;
    // The overview stays where it is scrolled: its top row is the one kept for it.
    const bool autoScroll = gridOverview->hasAutoScroll();
    gridOverview->setAutoScroll(false);
    gridOverview->setCurrentIndex(overviewModel->index(row, column));
    gridOverview->setAutoScroll(autoScroll);
    return;
  }
}

void OverviewPage::sortByColumn(int column) {
  if (!overviewModel)
    return;
  overviewSortOrder_ = overviewSortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  overviewModel->sort(column, overviewSortOrder_);
}

void OverviewPage::gridOverviewDblClick() {
  if (frame_.lbFlights->count() == 0)
    return;
  if (!flightlog::FamilyOf(frame_.vehicleType()).mavlink)
    frame_.pcMain->setCurrentIndex(gridOverviewTag);
  frame_.showSelectedFlight();
}

// Mouse release on the table or its key column, Ctrl+C in the table: neither has a signal.
bool OverviewPage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == gridOverview->viewport() || watched == overviewKeys->viewport())) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::LeftButton)
      overviewMouseUp(mouse->position().toPoint());
  } else if (event->type() == QEvent::KeyRelease && watched == gridOverview) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier) && overviewModel)
      QApplication::clipboard()->setText(overviewModel->tableText());
  }
  return QWidget::eventFilter(watched, event);
}

void OverviewPage::overviewMouseUp(const QPoint &pos) {
  if (frame_.lbFlights->count() == 0 || !overviewModel)
    return;
  const QModelIndex index = gridOverview->indexAt(pos);
  if (!index.isValid())
    return;
  gridOverview->selectRow(index.row());
  if (!overviewModel->isFlightRow(index.row()))
    return;
  const QList<QListWidgetItem *> found =
      frame_.lbFlights->findItems(overviewModel->key(index.row()), Qt::MatchExactly);
  if (!found.isEmpty()) {
    const QSignalBlocker block(frame_.lbFlights);
    frame_.lbFlights->setCurrentItem(found.constFirst());
  }
}

} // namespace skalorin::app
