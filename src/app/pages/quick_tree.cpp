// The column tree of the shown flight on the settings sub-page: one node per file with its columns; a
// column goes into one of the three edits by its arrow button or by a drop on the edit.
#include "app/pages/quick_page.h"

#include "app/desktop.h"
#include "app/pages/settings_pages.h"
#include "app/tform1.h"
#include "app/widgets/labeled_edit.h"
#include "charts/quick_charts.h"

#include <QDropEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace skalorin::app {

namespace {

// An edit that takes a column node dragged from the column tree.
class EditDropTarget : public QObject {
public:
  // The edit is the filter's parent, so the filter lives as long as the edit. The constructor only
  // turns drops on; the caller still has to install the filter.
  EditDropTarget(LabeledEdit *edit, std::function<bool(const QDropEvent &)> fromTree,
                 std::function<void(LabeledEdit *)> drop)
      : QObject(edit), edit_(edit), fromTree_(std::move(fromTree)), drop_(std::move(drop)) {
    edit->setAcceptDrops(true);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // Drag enter and drag move events derive from QDropEvent, so the cast holds for both. The
      // source is not checked until the drop itself.
      static_cast<QDropEvent *>(event)->acceptProposedAction();
      return true;
    case QEvent::Drop: {
      auto *drop = static_cast<QDropEvent *>(event);
      // A drop from anywhere but the tree is consumed without changing the edit. Returning true
      // also keeps the edit from inserting the dropped text by itself.
      if (fromTree_(*drop))
        drop_(edit_);
      drop->acceptProposedAction();
      return true;
    }
    default:
      return false;
    }
  }

private:
  LabeledEdit *edit_;
  std::function<bool(const QDropEvent &)> fromTree_;
  std::function<void(LabeledEdit *)> drop_;
};

} // namespace

void Analyze3Page::connectColumnTree() {
  QTreeWidget *tree = data_.TreeView1;
  // Columns can be dragged out, but nothing can be dropped into the tree or moved within it.
  tree->setDragDropMode(QAbstractItemView::DragOnly);
  connect(tree, &QTreeWidget::itemClicked, this, &Analyze3Page::TreeView1Click);
  LabeledEdit *edits[3] = {data_.LabeledEdit1, data_.LabeledEdit2, data_.LabeledEdit3};
  QToolButton *arrows[3] = {data_.SpeedButton1, data_.SpeedButton2, data_.SpeedButton3};
  for (int i = 0; i < 3; ++i) {
    LabeledEdit *edit = edits[i];
    // Drop and arrow button both end in GetDDdata, so a column is taken over in the same way on
    // either path.
    edit->installEventFilter(new EditDropTarget(
        edit, [this, tree](const QDropEvent &drop) { return desktop_.dragSource(drop) == tree; },
        [this](LabeledEdit *e) { GetDDdata(e); }));
    connect(arrows[i], &QToolButton::clicked, this, [this, edit] { GetDDdata(edit); });
    // The arrows stay off until TreeView1Click finds a column that can be taken.
    arrows[i]->setEnabled(false);
  }
}

void Analyze3Page::clear() {
  data_.TreeView1->clear();
}

void Analyze3Page::LoadTree() {
  QTreeWidget *tree = data_.TreeView1;
  // Emptied before the checks, so without a chosen flight the tree stays empty instead of showing
  // the previous flight's columns.
  tree->clear();
  const QListWidget *flights = frame_.lbFlights;
  if (flights->count() == 0 || !flights->currentItem())
    return;
  const ShownFlight flight = frame_.chosenFlight();
  const charts::ColumnTree columns = charts::LoadTree(flight.folder, flight.kpath, flight.key);
  for (const charts::TreeNode &node : columns.nodes) {
    auto *top = new QTreeWidgetItem(tree, QStringList{node.title});
    // File nodes cannot be dragged; only their columns can.
    top->setFlags(top->flags() & ~Qt::ItemIsDragEnabled);
    for (const QString &column : node.columns)
      new QTreeWidgetItem(top, QStringList{column});
  }
  // A negative editSource leaves the edits' sources alone; otherwise all three get the same one,
  // so 0 sets each Tag to 0.
  if (columns.editSource >= 0)
    for (LabeledEdit *edit : {data_.LabeledEdit1, data_.LabeledEdit2, data_.LabeledEdit3})
      edit->Tag = columns.editSource;
  tree->expandAll();
}

// The arrows are enabled only for a selected column that none of the three edits holds yet. If the
// second edit already names the clicked column, all three stay off. The selection is checked as
// well, because the current item can be deselected.
void Analyze3Page::TreeView1Click() {
  const QTreeWidgetItem *item = data_.TreeView1->currentItem();
  const bool column =
      item && item->isSelected() && item->parent() && item->text(0) != data_.LabeledEdit1->text() &&
      item->text(0) != data_.LabeledEdit2->text() && item->text(0) != data_.LabeledEdit3->text();
  for (QToolButton *b : {data_.SpeedButton1, data_.SpeedButton2, data_.SpeedButton3})
    b->setEnabled(column);
}

// Takes the tree's current item, not data from the drop.
void Analyze3Page::GetDDdata(LabeledEdit *edit) {
  const QTreeWidgetItem *item = data_.TreeView1->currentItem();
  if (!item || !item->parent())
    return; // only a column node
  // The edits no longer match a ready-made profile, so the chooser goes back to its neutral entry.
  resetProfileChooser();
  edit->setText(item->text(0));
  // The title of the file node tells the source. When it gives none (negative), the edit keeps its
  // Tag; the next AnzeigeSchnell reads text and Tag together.
  const int source = charts::SourceOfTreeNode(item->parent()->text(0));
  if (source >= 0)
    edit->Tag = source;
}

} // namespace skalorin::app
