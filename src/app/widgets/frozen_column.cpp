/*
 * Lays a second view over a table's left edge and keeps the two in step. The constructor copies
 * the table's look, ties scroll bars, column width and clicks together, and ends with attach(),
 * which takes over the model and selection model and hides the columns after the first. place()
 * fits the overlay to the table's frame and headers; it runs again when column 0 changes its width
 * and, through the event filter, when the table is resized or laid out anew.
 */
#include "app/widgets/frozen_column.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace skalorin::app {

FrozenColumn::FrozenColumn(QTableView *table) : QTableView(table), table_(table) {
  setObjectName(table->objectName() + QStringLiteral("Keys"));
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionBehavior(table->selectionBehavior());
  setSelectionMode(table->selectionMode());
  setVerticalScrollMode(table->verticalScrollMode());
  setAlternatingRowColors(table->alternatingRowColors());
  setWordWrap(table->wordWrap());
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The table's columns slide under this one pixel by pixel.
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  // The two bars set each other. setValue() with an unchanged value emits nothing, so the round
  // trip ends there.
  connect(table->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(), &QScrollBar::setValue);
  connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (column == 0) {
      setColumnWidth(0, width);
      place();
    }
  });
  // A click on the key header sorts the table like a click on the table's own.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, table->horizontalHeader(),
          &QHeaderView::sectionClicked);
  connect(this, &QAbstractItemView::doubleClicked, table, &QAbstractItemView::doubleClicked);
  table->installEventFilter(this);
  table->viewport()->stackUnder(this);
  attach();
}

void FrozenColumn::attach() {
  QAbstractItemModel *model = table_->model();
  if (!model)
    return;
  if (QTableView::model() != model) {
    setModel(model);
    horizontalHeader()->setSectionsClickable(table_->horizontalHeader()->sectionsClickable());
  }
  // setModel() gives the view a selection model of its own, so the table's is put in after it; the
  // other order would lose the shared selection.
  if (selectionModel() != table_->selectionModel())
    setSelectionModel(table_->selectionModel());
  for (int c = 1; c < model->columnCount(); ++c)
    setColumnHidden(c, true);
  setColumnWidth(0, table_->columnWidth(0));
  verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
  place();
}

void FrozenColumn::place() {
  // With a frame of 1 pixel and a visible row header of 30 the overlay starts at x = 31.
  const int left =
      table_->frameWidth() + (table_->verticalHeader()->isVisible() ? table_->verticalHeader()->width() : 0);
  // The header's height is added because the overlay has a header of its own, which lies over the
  // table's.
  setGeometry(left, table_->frameWidth(), table_->columnWidth(0),
              table_->viewport()->height() + table_->horizontalHeader()->height());
  show();
  raise();
}

bool FrozenColumn::eventFilter(QObject *watched, QEvent *event) {
  if (watched == table_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
    place();
  return QTableView::eventFilter(watched, event);
}

} // namespace skalorin::app
