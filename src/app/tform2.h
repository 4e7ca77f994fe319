#pragma once

#include "model/reporter.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace skalorin::views {
class TimeChart;
}
namespace skalorin::values {
struct ValueChart;
struct ValueCount;
} // namespace skalorin::values

namespace skalorin::app {

class Desktop;

// The value window: one column of the details table as a chart over time or as a count table,
// shown above the main window. It shows what the core computed; a chosen row goes back to the main
// window as rowChosen.
class TForm2 : public QWidget {
  Q_OBJECT
public:
  // desktop: the save dialog the window's saves ask.
  explicit TForm2(Desktop &desktop, QWidget *parent = nullptr);

  // --- Components ---
  QTableWidget *StringGrid1;    // the value count
  views::TimeChart *Chart1;     // the value chart
  int Chart1LineSeries1 = -1;   // the values
  int Chart1LineSeries2 = -1;   // marks at -1 (no signal)
  int Chart1Points = -1;        // the data points of the values, shown on a double click
  int Chart1ConstantLine1 = -1; // the time cursor
  QLineEdit *edTime;            // the time under the cursor
  QPushButton *btnOKform2;
  QMenu *PopupMenu1;
  QAction *MenuItem2, *MenuItem1, *MenuItem4, *mnGoTo;

  // --- State ---
  int StringGrid1Tag = 0; // table row (from 1) of the last mouse press; 0 none or the header
  int Chart1Tag = 0;      // data source of the column the chart shows
  // Set by the main window: its status bar and log.
  Reporter *reporter = nullptr;
  QString saveFolder; // where a save proposes its file: beside the flight shown

  // --- Filled by the main window ---
  void showChart(const values::ValueChart &chart);
  void showCount(const values::ValueCount &count);
  // The time cursor at a time, its label at a position 0..10000 between the first and last record.
  void MoveVCursor(double time, int position);
  // The cursor line and its label shown or hidden.
  void showTimeLine(bool on);
  bool timeLineShown() const;
  // The chosen table row to the main window (rowChosen).
  void DataToMain();

  // --- Handlers ---
  void FormCreate();
  void FormShow();
  void FormResize();
  void btnOKform2Click();
  void Chart1DblClick();
  void Chart1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void MenuItem1Click(); // copy
  void MenuItem2Click(); // save
  void mnGoToClick();
  static int StringGrid1CompareCells(int column, const QString &a, const QString &b);
  void StringGrid1DblClick();
  void StringGrid1KeyUp(int key, Qt::KeyboardModifiers modifiers);
  void StringGrid1MouseDown(int row);
  void StringGrid1PrepareCanvas();

  // The table as it stands (sorted as shown): its header and rows.
  QStringList tableHeader() const;
  std::vector<QStringList> tableRows() const;
  // Writes the table as CSV or the chart as PNG; false (and reported) when it failed.
  bool saveTable(const QString &fileName);
  bool saveChart(const QString &fileName);

signals:
  // A row of the count was chosen (double click, "Gehe zum Wert"): the begin time "hh:nn:ss" of its
  // segment, or the counted value of a table without segments.
  void rowChosen(const QString &text);

protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void placeControls();
  void sortByColumn(int column);
  void reportSave(const QString &fileName, bool ok, const QString &error);
  Desktop &desktop_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace skalorin::app
