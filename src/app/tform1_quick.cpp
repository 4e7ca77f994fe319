// The quick-analysis page: three charts of freely chosen columns, the ready-made profiles and their
// slide show, the column tree and the drop of a column onto the three edits.
#include "app/tform1.h"

#include "app/busy_cursor.h"
#include "app/form_helpers.h"
#include "app/off_window.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/status_bar.h"
#include "charts/chart_strings.h"
#include "charts/quick_charts.h"
#include "flightlog/log_files.h"
#include "model/line_list.h"
#include "model/regular_file.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <array>
#include <map>

namespace skalorin::app {

using views::TimeChart;

namespace {

// An edit that takes a column node dragged from the column tree.
class EditDropTarget : public QObject {
public:
  // The filter object is a child of the edit, so it lives as long as the edit does. The first
  // callback decides whether a drop came from the column tree, the second one takes the column
  // over into the edit.
  EditDropTarget(LabeledEdit *edit, std::function<bool(const QDropEvent &)> fromTree,
                 std::function<void(LabeledEdit *)> drop)
      : QObject(edit), edit_(edit), fromTree_(std::move(fromTree)), drop_(std::move(drop)) {
    edit->setAcceptDrops(true);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    // Drag enter and move are accepted whatever is being dragged; where it comes from is asked
    // once, at the drop. Returning true keeps these events from the edit itself, which would
    // otherwise insert the dragged text on its own.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      static_cast<QDropEvent *>(event)->acceptProposedAction();
      return true;
    case QEvent::Drop: {
      auto *drop = static_cast<QDropEvent *>(event);
      // A drop from another source is still accepted and consumed, but it leaves the edit as it
      // was.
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

// The header of a file's first line (empty when it cannot be read).
QStringList FirstLineFields(const QString &path) {
  QFile f;
  if (!model::OpenRegularFile(f, path))
    return {};
  // At most 1 MiB is read, so a file without line breaks cannot pull its whole content into
  // memory; a longer line comes back cut.
  QByteArray line = f.readLine(1 << 20);
  // Both characters are stripped in any mix, so a line ending in CR LF leaves no carriage return
  // on the last column name.
  while (line.endsWith('\n') || line.endsWith('\r'))
    line.chop(1);
  return model::SplitFields(QString::fromUtf8(line));
}

} // namespace

void TForm1::connectQuick() {
  seams.AnzeigeSchnell = [this] { AnzeigeSchnell(); };
  seams.LoadTree = [this] { LoadTree(); };
  DataPage *d = tabData;
  connect(d->cbxProfiles, &QComboBox::activated, this, [this] { cbxProfilesChange(); });
  new EventWatcher(d->cbxProfiles, QEvent::MouseButtonDblClick, [this] { cbxProfilesDblClick(); });
  connect(d->btnDefaultProfile, &QPushButton::clicked, this, &TForm1::btnDefaultProfileClick);
  connect(mnResetProfile, &QAction::triggered, this, &TForm1::mnResetProfileClick);
  const QList<QAction *> profiles = mnProfiles->actions();
  // Menu entries count from 0 and profiles from 1 here: the first action calls mnProfileClick(1).
  // Profile 0 belongs to the default button and the reset command.
  for (int i = 0; i < profiles.size(); ++i)
    connect(profiles[i], &QAction::triggered, this, [this, i] { mnProfileClick(i + 1); });
  connect(mnSlideshow, &QAction::triggered, this, &TForm1::mnSlideshowClick);
  connect(TimerDiashow, &QTimer::timeout, this, &TForm1::TimerDiashowTimer);
  d->TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
  connect(d->TreeView1, &QTreeWidget::itemClicked, this, &TForm1::TreeView1Click);
  LabeledEdit *edits[3] = {d->LabeledEdit1, d->LabeledEdit2, d->LabeledEdit3};
  QToolButton *arrows[3] = {d->SpeedButton1, d->SpeedButton2, d->SpeedButton3};
  for (int i = 0; i < 3; ++i) {
    LabeledEdit *edit = edits[i];
    // Dropping a column and pressing the arrow beside an edit end in the same GetDDdata call with
    // that edit. The arrows start disabled, and TreeView1Click enables them once a usable column
    // is selected.
    edit->installEventFilter(new EditDropTarget(
        edit,
        [this, tree = d->TreeView1](const QDropEvent &drop) { return desktop().dragSource(drop) == tree; },
        [this](LabeledEdit *e) { GetDDdata(e); }));
    connect(arrows[i], &QToolButton::clicked, this, [this, edit] { GetDDdata(edit); });
    arrows[i]->setEnabled(false);
  }
}

// Fills the three quick charts from the three edits: the text is the column, the Tag the data
// source. Everything the worker needs is copied from the widgets first, then the series are made
// beside the window's thread, and only after that are the charts touched again.
void TForm1::AnzeigeSchnell() {
  const BusyCursor busy;
  QApplication::processEvents();
  Analyze3Page *page = tabAnalyze3;
  DataPage *d = tabData;
  TimeChart *charts[3] = {page->Chart3, page->Chart4, page->Chart5};
  const LabeledEdit *edits[3] = {d->LabeledEdit1, d->LabeledEdit2, d->LabeledEdit3};
  const ColorButton *colours[3] = {d->ColorButton2, d->ColorButton3, d->ColorButton4};
  page->Chart3->clearSeries(page->Chart3LineSeries2);
  model::LogContext ctx;
  ctx.settings = CurrentSettings(*this);
  ctx.vehicleType = V_TYPE;
  ctx.fModeColumn = gridDetailsTag;
  ctx.androidUtc = btnArchiveTag != 0;
  const QString folder = cbxLogDir->text(), key = currentFlightKey(), kpath = KPATH;
  QString columns[3];
  int sources[3];
  for (int i = 0; i < 3; ++i) {
    columns[i] = edits[i]->text();
    sources[i] = edits[i]->Tag;
  }
  // The files are read and the series made beside the window's thread. Each file once per fill,
  // however many charts read it; the one log file of a family serves sources 0, 90 and 91 alike.
  std::array<charts::QuickSeries, 3> series = RunOffWindow(*this, [&](Reporter &) {
    std::map<int, model::LineList> files;
    auto linesOf = [&](int source) -> const model::LineList & {
      // The slot is the key of the file cache. The two remote sources keep their own number and
      // any other source falls to 0, so edits with the sources 0, 90 and 0 lead to one load.
      const int slot = source == charts::kQuickRemoteGPS || source == charts::kQuickRemote ? source : 0;
      auto it = files.find(slot);
      if (it == files.end()) {
        model::LineList lines;
        const QString file = charts::QuickSourceFile(source, folder, kpath, key);
        // Without a file name the list stays empty, and it is stored like a loaded one, so the
        // next chart with the same slot does not try again.
        if (!file.isEmpty())
          lines.load(file);
        // References into a std::map stay valid when further entries are added, so linesOf may
        // hand out a reference to the stored list.
        it = files.emplace(slot, std::move(lines)).first;
      }
      return it->second;
    };
    std::array<charts::QuickSeries, 3> made;
    for (int i = 0; i < 3; ++i)
      made[std::size_t(i)] = charts::SchnellSeries(linesOf(sources[i]), columns[i], sources[i], ctx);
    return made;
  });
  charts::ChartSeries linkLost;
  for (int i = 0; i < 3; ++i) {
    TimeChart *chart = charts[i];
    const QString &column = columns[i];
    chart->setSeriesColor(Analyze3Page::LineSeries1, colours[i]->buttonColor());
    chart->setTitle({}); // a MAVLink flight titles these charts with its own series
    chart->setAxisTitle(TimeChart::Axis::Left, column);
    chart->setToolTip(QString::fromUtf8(charts::RSDIAFOR) + QLatin1Char(' ') + column);
    charts::QuickSeries &made = series[std::size_t(i)];
    chart->setAxisTitle(TimeChart::Axis::Left, made.axisTitle);
    chart->setSeriesData(Analyze3Page::LineSeries1, std::move(made.values));
    // The link-loss points of the three series are gathered into one extra series, shown on Chart3
    // whichever column they came with.
    for (std::size_t k = 0; k < made.linkLost.size(); ++k)
      linkLost.add(made.linkLost.x[k], made.linkLost.y[k], made.linkLost.row[k]);
  }
  page->Chart3->setSeriesData(page->Chart3LineSeries2, std::move(linkLost));
  for (TimeChart *chart : charts)
    chart->resetZoom();
}

// Translates the source kept in each edit's Tag to one that suits the current V_TYPE; the column
// names stay as they are.
void TForm1::setEditSources() {
  for (LabeledEdit *edit : {tabData->LabeledEdit1, tabData->LabeledEdit2, tabData->LabeledEdit3})
    edit->Tag = charts::EditSourceForFamily(V_TYPE, edit->Tag);
}

// Sets the buttons only. The charts take the colours over when they are next filled, since
// AnzeigeSchnell and sensorPlusShown read them from these buttons.
void TForm1::ResetChartColors() {
  tabData->ColorButton2->setButtonColor(QColor(0x80, 0x00, 0x00));
  tabData->ColorButton3->setButtonColor(QColor(0x80, 0x00, 0x80));
  tabData->ColorButton4->setButtonColor(QColor(0x00, 0x80, 0x80));
}

// Puts profile n into the edits, switches to the chart page and redraws. The columns on offer
// depend on V_TYPE and on the header line of the flight's telemetry file; an unreadable file hands
// ProfileFor an empty header. Two vehicle types have no profiles and return at once.
void TForm1::SetProfile(int n) {
  if (V_TYPE == model::kVtMantisQ || V_TYPE == model::kVtH520)
    return;
  DataPage *d = tabData;
  LabeledEdit *edits[3] = {d->LabeledEdit1, d->LabeledEdit2, d->LabeledEdit3};
  // The sources go back to 0 before the profile is looked up, so a profile that sets no columns
  // keeps the texts but reads them from source 0.
  for (LabeledEdit *edit : edits)
    edit->Tag = 0;
  const QString dir = flightlog::WithDelimiter(cbxLogDir->text());
  const charts::Profile profile = charts::ProfileFor(
      V_TYPE, n, FirstLineFields(flightlog::TelemetryFile(dir, KPATH, currentFlightKey())));
  if (profile.setsColumns) {
    for (int i = 0; i < 3; ++i) {
      edits[i]->setText(profile.columns[std::size_t(i)]);
      edits[i]->Tag = profile.sources[std::size_t(i)];
    }
  }
  if (profile.resetsColours) {
    const QSignalBlocker block(d->cbxProfiles);
    d->cbxProfiles->setCurrentIndex(0);
    ResetChartColors();
  }
  {
    // The signals of the page control are held back during the switch, so its handlers do not run;
    // Anzeige below does the drawing once.
    const QSignalBlocker block(pcMain);
    pcMain->setCurrentWidget(tabAnalyze3);
  }
  Anzeige();
  // The name is announced during the slide show alone, where nobody picked the profile by hand.
  // Profile 0 and numbers beyond the combo's entries have no name to show.
  if (TimerDiashow->isActive() && n > 0 && n < d->cbxProfiles->count()) {
    const QString text = CAPPROFILES + QStringLiteral(": ") + d->cbxProfiles->itemText(n);
    status(5, text);
    log(text);
  }
}

// The activated signal also comes when the same entry is chosen again, so a profile can be applied
// anew after the edits were changed. Entry 0 stands for no profile and does nothing.
void TForm1::cbxProfilesChange() {
  const int index = tabData->cbxProfiles->currentIndex();
  if (index > 0)
    SetProfile(index);
}

// Shows the chart page with the columns as they stand, without applying the profile again.
void TForm1::cbxProfilesDblClick() {
  {
    const QSignalBlocker block(pcMain);
    pcMain->setCurrentWidget(tabAnalyze3);
  }
  Anzeige();
}

void TForm1::btnDefaultProfileClick() {
  // The slide show is stopped first; otherwise its next tick would replace the profile chosen
  // here, and SetProfile would announce it as part of the show.
  TimerDiashow->stop();
  SetProfile(0);
  const QSignalBlocker block(tabData->cbxProfiles);
  tabData->cbxProfiles->setCurrentIndex(0);
}

void TForm1::mnResetProfileClick() {
  TimerDiashow->stop();
  // The timer is stopped even for the vehicle types without profiles; the rest is skipped for
  // them.
  if (V_TYPE == model::kVtMantisQ || V_TYPE == model::kVtH520)
    return;
  SetProfile(0);
  const QSignalBlocker block(tabData->cbxProfiles);
  tabData->cbxProfiles->setCurrentIndex(0);
}

void TForm1::mnProfileClick(int n) {
  TimerDiashow->stop();
  SetProfile(n);
  const QSignalBlocker block(tabData->cbxProfiles);
  // The combo goes back to entry 0 although a profile is now in force: a choice from the menu is
  // not mirrored there.
  tabData->cbxProfiles->setCurrentIndex(0);
}

void TForm1::mnSlideshowClick() {
  if (V_TYPE == model::kVtMantisQ || V_TYPE == model::kVtH520 || V_TYPE == model::kVtBreeze)
    return;
  // The show begins with profile 0, which appears after the first timer interval and not at once.
  // Calling this while it runs starts it over.
  TimerDiashowTag = 0;
  TimerDiashow->start();
}

void TForm1::TimerDiashowTimer() {
  // An emptied flight list ends the show, as there is no flight left to draw.
  if (lbFlights->count() == 0) {
    TimerDiashow->stop();
    return;
  }
  SetProfile(TimerDiashowTag);
  // The counter is advanced after use and wraps from the last profile to 0, so the show goes round
  // until something stops the timer.
  TimerDiashowTag = (TimerDiashowTag + 1) % charts::kProfileCount;
}

// Rebuilds the column tree for the selected flight. It is cleared before the check, so without a
// selected flight it stays empty and shows no columns of an earlier one.
void TForm1::LoadTree() {
  QTreeWidget *tree = tabData->TreeView1;
  tree->clear();
  if (lbFlights->count() == 0 || !lbFlights->currentItem())
    return;
  const charts::ColumnTree columns = charts::LoadTree(cbxLogDir->text(), KPATH, currentFlightKey());
  for (const charts::TreeNode &node : columns.nodes) {
    auto *top = new QTreeWidgetItem(tree, QStringList{node.title});
    // The group nodes cannot be dragged; a drag can start at a column node, which is what
    // GetDDdata accepts.
    top->setFlags(top->flags() & ~Qt::ItemIsDragEnabled);
    for (const QString &column : node.columns)
      new QTreeWidgetItem(top, QStringList{column});
  }
  // A negative value means the tree prescribes no source, and the edits keep theirs.
  if (columns.editSource >= 0)
    for (LabeledEdit *edit : {tabData->LabeledEdit1, tabData->LabeledEdit2, tabData->LabeledEdit3})
      edit->Tag = columns.editSource;
  tree->expandAll();
}

void TForm1::TreeView1Click() {
  DataPage *d = tabData;
  const QTreeWidgetItem *item = d->TreeView1->currentItem();
  // The arrows are enabled for a selected column node that is not yet in one of the three edits,
  // so the same column is not offered twice.
  const bool column = item && item->isSelected() && item->parent() &&
                      item->text(0) != d->LabeledEdit1->text() && item->text(0) != d->LabeledEdit2->text() &&
                      item->text(0) != d->LabeledEdit3->text();
  for (QToolButton *b : {d->SpeedButton1, d->SpeedButton2, d->SpeedButton3})
    b->setEnabled(column);
}

// Takes the tree's current node, not the data of the drop; pressing the mouse on a node to drag it
// has already made it current.
void TForm1::GetDDdata(LabeledEdit *edit) {
  const QTreeWidgetItem *item = tabData->TreeView1->currentItem();
  if (!item || !item->parent())
    return; // only a column node
  {
    // With a column chosen by hand the edits no longer match a profile, so the combo returns to
    // entry 0 without telling its listeners.
    const QSignalBlocker block(tabData->cbxProfiles);
    tabData->cbxProfiles->setCurrentIndex(0);
  }
  edit->setText(item->text(0));
  // The parent node's title tells which source the column belongs to. For a title that gives a
  // negative number the edit keeps its Tag.
  const int source = charts::SourceOfTreeNode(item->parent()->text(0));
  if (source >= 0)
    edit->Tag = source;
}

} // namespace skalorin::app
