/*
 * Shows one of two views in the same area of a tool window: a count table or a time chart, above a
 * strip with the OK button and the time label. showChart and showCount each hide the other view,
 * and later code asks whether StringGrid1 is hidden to tell which is current. A mouse press on the
 * table stores its row, counted from 1, in StringGrid1Tag; a double click or the menu then sends
 * that row's text out through rowChosen. Sorting or refilling the table sets the tag back to 0.
 */
#include "app/tform2.h"

#include "app/desktop.h"
#include "app/strings.h"
#include "flightlog/dialog_folder.h"
#include "model/atomic_file.h"
#include "model/cell_colors.h"
#include "model/datetime.h"
#include "model/sk_common.h"
#include "values/count_table.h"
#include "values/value_chart.h"
#include "values/value_count.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace skalorin::app {

namespace {

// The texts of the value window.
constexpr char RSGOTOVALUE[] = "Gehe zum Wert";
constexpr char CAPBTNOK[] = "&OK";
constexpr char HNTBTNOK[] = "OK and close";
constexpr char HNTEDTIME[] = "hh:mm:ss";
constexpr char CSVFILTER[] = "*.csv";
constexpr char PNGFILTER[] = "*.png";

constexpr int kBottomStrip = 36; // room for the OK button and the time label below the chart

// A count cell that sorts by the value window's rule.
class CountItem : public QTableWidgetItem {
public:
  // Values and counts stand right-aligned, as their padding means them to.
  CountItem(const QString &text, int column) : QTableWidgetItem(text) {
    // Columns 0 and 1 are right-aligned, later ones keep the default. The argument serves just
    // this; comparing uses column(), the item's place in the table.
    if (column < 2)
      setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // QTableWidget::sortItems orders the rows through this operator, which is why the cells must be
  // CountItems and not plain items.
  bool operator<(const QTableWidgetItem &other) const override {
    return TForm2::StringGrid1CompareCells(column(), text(), other.text()) < 0;
  }
};

QColor toQColor(model::Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent; Qt::Tool keeps it above that
// parent.
TForm2::TForm2(Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::Tool), desktop_(desktop) {
  setObjectName(QStringLiteral("Form2"));
  // Closing this window last does not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Resizing before the controls exist works because a hidden widget gets its resize event later,
  // just before it is shown. placeControls, which resizeEvent calls, needs the table, chart,
  // button and label.
  resize(800, 300);

  StringGrid1 = new QTableWidget(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setWordWrap(false);
  StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->horizontalHeader()->setSectionsClickable(true);
  StringGrid1->horizontalHeader()->setHighlightSections(false);
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Mouse events of a scroll area go to its viewport, key events to the widget itself, so the
  // table and its header need separate filters for eventFilter to see both kinds.
  StringGrid1->viewport()->installEventFilter(this);
  StringGrid1->horizontalHeader()->viewport()->installEventFilter(this);
  StringGrid1->installEventFilter(this);

  Chart1 = new views::TimeChart(QStringLiteral("Chart1"), this);
  Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
  Chart1LineSeries1 = Chart1->addSeries(QStringLiteral("Chart1LineSeries1"), views::TimeChart::Style::Line,
                                        views::TimeChart::Axis::Left, palette().color(QPalette::Highlight));
  Chart1LineSeries2 = Chart1->addSeries(QStringLiteral("Chart1LineSeries2"), views::TimeChart::Style::Marks,
                                        views::TimeChart::Axis::Left, QColor(0x80, 0x80, 0x00));
  Chart1Points = Chart1->addSeries(QStringLiteral("Chart1Points"), views::TimeChart::Style::Marks,
                                   views::TimeChart::Axis::Left, Qt::red);
  Chart1ConstantLine1 = Chart1->addTimeLine(QStringLiteral("Chart1ConstantLine1"), Qt::red);
  Chart1->hide();

  edTime = new QLineEdit(this);
  edTime->setObjectName(QStringLiteral("edTime"));
  edTime->setFrame(false);
  edTime->setReadOnly(true);
  edTime->setAlignment(Qt::AlignCenter);
  edTime->setPlaceholderText(QString::fromUtf8(HNTEDTIME));
  edTime->setFixedWidth(edTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
  edTime->hide();

  btnOKform2 = new QPushButton(QString::fromUtf8(CAPBTNOK), this);
  btnOKform2->setObjectName(QStringLiteral("btnOKform2"));
  btnOKform2->setToolTip(QString::fromUtf8(HNTBTNOK));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The actions start without text; FormCreate sets it.
  MenuItem2 = PopupMenu1->addAction(QString());
  MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
  MenuItem1 = PopupMenu1->addAction(QString());
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  MenuItem4 = PopupMenu1->addSeparator();
  MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
  mnGoTo = PopupMenu1->addAction(QString());
  mnGoTo->setObjectName(QStringLiteral("mnGoTo"));

  connect(btnOKform2, &QPushButton::clicked, this, &TForm2::btnOKform2Click);
  connect(MenuItem1, &QAction::triggered, this, &TForm2::MenuItem1Click);
  connect(MenuItem2, &QAction::triggered, this, &TForm2::MenuItem2Click);
  connect(mnGoTo, &QAction::triggered, this, &TForm2::mnGoToClick);
  // The cell's row and column are dropped here, since the press before the double click has
  // already put the row into StringGrid1Tag.
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { StringGrid1DblClick(); });
  connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm2::sortByColumn);
  connect(Chart1, &views::TimeChart::doubleClicked, this, [this] { Chart1DblClick(); });
  connect(Chart1, &views::TimeChart::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool) {
            Chart1MouseUp(button, modifiers);
          });
  auto popup = [this](QWidget *on, const QPoint &pos) { PopupMenu1->popup(on->mapToGlobal(pos)); };
  // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
  // viewport. Mapping from the table would shift the menu by the header's height.
  connect(StringGrid1, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &pos) { popup(StringGrid1->viewport(), pos); });
  connect(Chart1, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &pos) { popup(Chart1, pos); });

  // Must come after the controls, actions and chart line are created, as it sets properties on
  // them.
  FormCreate();
  placeControls();
}

void TForm2::FormCreate() {
  MenuItem2->setText(RSFILESAVE);
  MenuItem1->setText(RSCOPY);
  mnGoTo->setText(QString::fromUtf8(RSGOTOVALUE));
  mnGoTo->setEnabled(false);
  Chart1->setConstantLine(Chart1ConstantLine1, 0, false);
  StringGrid1Tag = 0;
  QPalette p = edTime->palette();
  p.setColor(QPalette::Base, QColor(0xF8, 0x80, 0x00));
  edTime->setPalette(p);
}

void TForm2::FormShow() {
  StringGrid1Tag = 0;
  mnGoTo->setEnabled(false);
  edTime->hide();
}

// Each showing starts with no chosen row and no time label, whatever the window held when it was
// closed.
void TForm2::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  FormShow();
}

void TForm2::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  placeControls();
  FormResize();
}

// The table and the chart fill the window above a strip holding the OK button at the right.
void TForm2::placeControls() {
  // A window of 800 x 300 leaves 800 x 264 for the view. A button of 80 x 24 then goes to x = 800
  // - 80 - 8 = 712 and y = 264 + 6 = 270. qMax keeps the height from going negative in a very low
  // window.
  const QRect area(0, 0, width(), qMax(0, height() - kBottomStrip));
  StringGrid1->setGeometry(area);
  Chart1->setGeometry(area);
  const QSize button = btnOKform2->sizeHint();
  btnOKform2->setGeometry(width() - button.width() - 8,
                          height() - kBottomStrip + (kBottomStrip - button.height()) / 2, button.width(),
                          button.height());
  // Keeps x, which belongs to MoveVCursor, and sets just the height in the strip.
  edTime->move(edTime->x(), height() - kBottomStrip + (kBottomStrip - edTime->height()) / 2);
}

// Hands the spare width to one column, chosen by the number of columns: the sole column of one, or
// column 2 of three or six. Other counts keep their widths.
void TForm2::FormResize() {
  if (StringGrid1->isHidden())
    return;
  const int w = StringGrid1->viewport()->width();
  switch (StringGrid1->columnCount()) {
  case 1:
    StringGrid1->setColumnWidth(0, w - 4);
    break;
  case 3:
    // Columns 0 and 1 keep their present widths. With a viewport of 600 and columns of 100 and 60,
    // column 2 gets 600 - 100 - 60 - 4 = 436; it never falls below 40.
    StringGrid1->setColumnWidth(2,
                                qMax(40, w - StringGrid1->columnWidth(0) - StringGrid1->columnWidth(1) - 4));
    break;
  case 6:
    StringGrid1->setColumnWidth(3, 100);
    StringGrid1->setColumnWidth(4, 100);
    StringGrid1->setColumnWidth(5, 80);
    StringGrid1->setColumnWidth(
        2, qMax(40, w - StringGrid1->columnWidth(0) - StringGrid1->columnWidth(1) - 100 - 100 - 80 - 4));
    break;
  default:
    break;
  }
}

// Replaces whatever the window showed. The table is hidden but keeps its old cells until the next
// showCount.
void TForm2::showChart(const values::ValueChart &chart) {
  setWindowTitle(chart.caption);
  StringGrid1->hide();
  showTimeLine(false);
  Chart1->setAxisTitle(views::TimeChart::Axis::Left, chart.axisTitle);
  Chart1->show();
  Chart1->clearAllSeries();
  // Chart1Points is not filled here; Chart1DblClick does that on demand.
  Chart1->setSeriesData(Chart1LineSeries1, chart.values);
  Chart1->setSeriesData(Chart1LineSeries2, chart.marks);
  Chart1->resetZoom();
  // Remembered because Chart1DblClick offers data points for source 0 alone.
  Chart1Tag = chart.source;
}

void TForm2::showCount(const values::ValueCount &count) {
  showTimeLine(false);
  setWindowTitle(count.caption);
  Chart1->hide();
  StringGrid1->show();
  // Painting is held back until the table is filled, coloured and sized, and must be switched on
  // again at the end.
  StringGrid1->setUpdatesEnabled(false);
  StringGrid1->clearContents();
  StringGrid1->setColumnCount(int(count.header.size()));
  StringGrid1->setRowCount(int(count.rows.size()));
  StringGrid1->setHorizontalHeaderLabels(count.header);
  StringGrid1->horizontalHeader()->setSortIndicatorShown(false);
  // No column counts as sorted in a new table, so the first header click sorts ascending, also on
  // the column sorted last time.
  sortColumn_ = -1;
  // The table takes ownership of each item. value(c) gives an empty text where a row is shorter
  // than the header, so each cell still gets an item, which StringGrid1PrepareCanvas relies on.
  for (int r = 0; r < int(count.rows.size()); ++r)
    for (int c = 0; c < int(count.header.size()); ++c)
      StringGrid1->setItem(r, c, new CountItem(count.rows[std::size_t(r)].value(c), c));
  // The order matters: colouring reads the cells just set, and FormResize shares out what the
  // content widths of the first columns leave over.
  StringGrid1PrepareCanvas();
  StringGrid1->resizeColumnsToContents();
  FormResize();
  StringGrid1->setUpdatesEnabled(true);
  StringGrid1Tag = 0;
  mnGoTo->setEnabled(false);
}

// Passes the line's own position back, so switching it off and on does not move it. MoveVCursor is
// the counterpart: it changes the position and keeps the visibility.
void TForm2::showTimeLine(bool on) {
  Chart1->setConstantLine(Chart1ConstantLine1, Chart1->constantLinePosition(Chart1ConstantLine1), on);
  edTime->setVisible(on);
}

bool TForm2::timeLineShown() const {
  return Chart1->constantLineVisible(Chart1ConstantLine1);
}

// Works while the line is hidden too; line and label are then up to date when showTimeLine(true)
// follows.
void TForm2::MoveVCursor(double time, int position) {
  Chart1->setConstantLine(Chart1ConstantLine1, time, Chart1->constantLineVisible(Chart1ConstantLine1));
  edTime->setText(model::FormatDateTime(u"hh:nn:ss", time));
  // The label's place depends on the chart's extent and on the button's width, as both share the
  // strip.
  const int left =
      values::TimeLabelLeft(position, Chart1->x(), Chart1->width(), edTime->width(), btnOKform2->width());
  edTime->move(left, edTime->y());
  Chart1->redraw();
}

// Does nothing for the chart, for a tag of 0 or for one beyond the last row. The tag stays set
// afterwards, so a further double click sends its row again.
void TForm2::DataToMain() {
  if (StringGrid1->isHidden() || StringGrid1Tag <= 0 || StringGrid1Tag > StringGrid1->rowCount())
    return;
  // Tables of fewer than five columns send column 0, wider ones column 3. In a six-column table a
  // tag of 3 therefore reads item(2, 3).
  const int column = StringGrid1->columnCount() < 5 ? 0 : 3;
  const QTableWidgetItem *item = StringGrid1->item(StringGrid1Tag - 1, column);
  if (!item || item->text().isEmpty())
    return;
  mnGoTo->setEnabled(false); // handed over once
  emit rowChosen(item->text());
}

void TForm2::btnOKform2Click() {
  close();
}

void TForm2::Chart1DblClick() {
  if (Chart1Tag != 0)
    return;
  // The presence of points is itself the switch: the first double click copies the values into the
  // point series, the next one empties it.
  if (Chart1->seriesData(Chart1Points).empty())
    Chart1->setSeriesData(Chart1Points, Chart1->seriesData(Chart1LineSeries1));
  else
    Chart1->clearSeries(Chart1Points);
}

// Two ways back to the full view: the middle button alone, or another button released with Ctrl
// held.
void TForm2::Chart1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (button == Qt::MiddleButton || (modifiers & Qt::ControlModifier))
    Chart1->resetZoom();
}

QStringList TForm2::tableHeader() const {
  QStringList header;
  for (int c = 0; c < StringGrid1->columnCount(); ++c)
    header << (StringGrid1->horizontalHeaderItem(c) ? StringGrid1->horizontalHeaderItem(c)->text()
                                                    : QString());
  return header;
}

std::vector<QStringList> TForm2::tableRows() const {
  std::vector<QStringList> rows;
  rows.reserve(std::size_t(StringGrid1->rowCount()));
  for (int r = 0; r < StringGrid1->rowCount(); ++r) {
    QStringList row;
    // A missing item becomes an empty text, so later cells keep their column.
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
      row << (StringGrid1->item(r, c) ? StringGrid1->item(r, c)->text() : QString());
    rows.push_back(row);
  }
  return rows;
}

// Copies the current view as a whole, whatever cells are selected: the chart through its own copy,
// the table as lines with tabs between the cells, header first.
void TForm2::MenuItem1Click() {
  if (StringGrid1->isHidden()) {
    Chart1->copyToClipboard();
    return;
  }
  QStringList lines{tableHeader().join(QLatin1Char('\t'))};
  for (const QStringList &row : tableRows())
    lines << row.join(QLatin1Char('\t'));
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TForm2::MenuItem2Click() {
  // Decided once, before the dialog opens, so that the proposed name, the filter and the kind of
  // file written agree.
  const bool table = !StringGrid1->isHidden();
  const QString proposed =
      sk_common::CleanDN(windowTitle()) + (table ? QStringLiteral("_01.csv") : QStringLiteral("_01.png"));
  const QString fileName =
      desktop_.chooseFileToSave(this, RSFILESAVE, flightlog::ProposedFileIn({saveFolder}, proposed),
                                QString::fromUtf8(table ? CSVFILTER : PNGFILTER));
  if (fileName.isEmpty())
    return; // cancelled
  if (table)
    saveTable(fileName);
  else
    saveChart(fileName);
}

// Reports success and failure alike through reportSave, so a caller need not show a message of its
// own.
bool TForm2::saveTable(const QString &fileName) {
  QString error;
  const bool ok = model::WriteFileAtomic(fileName, values::CountTableCsv(tableHeader(), tableRows()), &error);
  reportSave(fileName, ok, error);
  return ok;
}

bool TForm2::saveChart(const QString &fileName) {
  QString error;
  const bool ok = Chart1->savePng(fileName, &error);
  reportSave(fileName, ok, error);
  return ok;
}

// Without a reporter the outcome is known just from the return value of the save. Success goes to
// the status bar; a failure is also logged, with the error text added if there is one.
void TForm2::reportSave(const QString &fileName, bool ok, const QString &error) {
  if (!reporter)
    return;
  if (ok) {
    reporter->status(5, fileName + QLatin1Char(' ') + RSSAVED);
    return;
  }
  const QString text =
      fileName + QLatin1Char(' ') + RSNOTSAVED + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
  reporter->status(5, text);
  reporter->log(text);
}

void TForm2::mnGoToClick() {
  DataToMain();
}

// Static, so that CountItem can compare without a window at hand. A negative result puts a before
// b.
int TForm2::StringGrid1CompareCells(int column, const QString &a, const QString &b) {
  return values::CompareCountCells(column, a, b);
}

void TForm2::sortByColumn(int column) {
  // A second click on the same column turns ascending into descending, a third turns it back.
  // Another column starts ascending.
  sortOrder_ =
      column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sortColumn_ = column;
  StringGrid1->horizontalHeader()->setSortIndicatorShown(true);
  StringGrid1->horizontalHeader()->setSortIndicator(column, sortOrder_);
  StringGrid1->sortItems(column, sortOrder_);
  // The tag is a row number, and after sorting that number names a different row.
  StringGrid1Tag = 0;
  mnGoTo->setEnabled(false);
}

void TForm2::StringGrid1DblClick() {
  DataToMain();
}

// Acts on the release because the table view answers Ctrl+C on the press by copying its current
// cell. Coming later, the whole table replaces that on the clipboard.
void TForm2::StringGrid1KeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_C && (modifiers & Qt::ControlModifier))
    MenuItem1Click();
}

// Row 0 stands for the header or the empty area and switches the menu's go-to entry off.
void TForm2::StringGrid1MouseDown(int row) {
  if (StringGrid1->isHidden())
    return;
  StringGrid1Tag = qMax(0, row);
  mnGoTo->setEnabled(StringGrid1Tag > 0);
}

// The colours of a count over an error-flags column, cell by cell.
void TForm2::StringGrid1PrepareCanvas() {
  const QStringList header = tableHeader();
  if (header.isEmpty())
    return;
  for (int r = 0; r < StringGrid1->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
      row << (StringGrid1->item(r, c) ? StringGrid1->item(r, c)->text() : QString());
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
      // The colour depends on the first header text and the whole row, not on the cell alone. An
      // empty result leaves the cell in its default colours.
      const model::CellColor color = values::CountCellColor(header[0], row, c);
      if (!color)
        continue;
      QTableWidgetItem *item = StringGrid1->item(r, c);
      // The colours are stored in the item and move with it, so sorting needs no new colouring.
      item->setBackground(toQColor(*color));
      item->setForeground(toQColor(sk_common::FontColorFor(*color)));
    }
  }
}

bool TForm2::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == StringGrid1->viewport()) {
      // indexAt expects viewport coordinates, which is what this event carries. The first table
      // row gives 1, the space below the last row gives 0. The button is not checked, so a right
      // press also chooses the row for the menu.
      const QModelIndex index = StringGrid1->indexAt(mouse->position().toPoint());
      StringGrid1MouseDown(index.isValid() ? index.row() + 1 : 0);
    } else if (watched == StringGrid1->horizontalHeader()->viewport()) {
      StringGrid1MouseDown(0);
    }
  } else if (event->type() == QEvent::KeyRelease && watched == StringGrid1) {
    const auto *key = static_cast<QKeyEvent *>(event);
    StringGrid1KeyUp(key->key(), key->modifiers());
  }
  // The events are watched, not consumed; selection, header clicks and double clicks still depend
  // on them.
  return QWidget::eventFilter(watched, event);
}

} // namespace skalorin::app
