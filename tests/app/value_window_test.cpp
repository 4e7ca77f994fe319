// The value window as the user works with it: a header click of the details table opens the chart
// or the count of the column, the chart's cursor follows the table, a double click in the count
// moves the table, the table and chart are saved.
#include "details_fixture.h"

#include "app/tform2.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

using telemetry_rows::Rec;

// 120 records a second apart from 14:00:00: flight mode 3 for the first minute, then 6.
QByteArray twoModeFlight() {
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 120);
  for (std::size_t i = 60; i < records.size(); ++i)
    records[i].mode = 6;
  return telemetry_rows::Telemetry(records);
}

class ValueWindowTest : public DetailsTest {
protected:
  TForm1 &showFlight() {
    logs.write("Telemetry/Telemetry_1.csv", twoModeFlight());
    TForm1 &f = openFolder(logs.path(), {"1"}, 5);
    f.resize(1000, 700);
    f.FORM2 = new TForm2(f.desktop(), &f); // as the main block makes it; the main window owns it
    clickFlight(f, 0);
    return f;
  }

  void clickHeader(TForm1 &f, int column) {
    QHeaderView *header = grid(f)->horizontalHeader();
    grid(f)->scrollTo(model(f)->index(0, column));
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  void clickCell(TForm1 &f, int column, int row) {
    const QModelIndex cell = model(f)->index(views::DetailsModel::toModelRow(row), column);
    grid(f)->scrollTo(cell);
    QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, grid(f)->visualRect(cell).center());
  }

  static QTableWidget *table(TForm1 &f) { return f.FORM2->StringGrid1; }

  LogFolder logs;
};

} // namespace

TEST_F(ValueWindowTest, AHeaderClickOpensTheChartOrTheCountOfTheColumn) {
  TForm1 &f = showFlight();
  clickHeader(f, 4); // altitude: a chart
  ASSERT_TRUE(f.FORM2->isVisible());
  EXPECT_TRUE(f.FORM2->Chart1->isVisible());
  EXPECT_FALSE(f.FORM2->StringGrid1->isVisible());
  EXPECT_EQ(f.FORM2->windowTitle(), QStringLiteral("Diagramm für \"altitude\""));
  EXPECT_EQ(f.FORM2->Chart1->axisTitle(views::TimeChart::Axis::Left), QStringLiteral("altitude [m]"));
  EXPECT_EQ(f.FORM2->Chart1->seriesData(f.FORM2->Chart1LineSeries1).size(), 119u);
  clickCell(f, 4, 30); // a chart's time line follows the table
  EXPECT_TRUE(f.FORM2->timeLineShown());

  clickHeader(f, 17); // f_mode: a count by segments
  EXPECT_FALSE(f.FORM2->Chart1->isVisible());
  ASSERT_TRUE(table(f)->isVisible());
  EXPECT_EQ(f.FORM2->windowTitle(), QStringLiteral("Statistik für \"f_mode\""));
  EXPECT_EQ(f.FORM2->tableHeader(), (QStringList{"f_mode", "Anzahl", "Beschreibung", "von", "bis", "Dauer"}));
  ASSERT_EQ(table(f)->rowCount(), 2);
  EXPECT_EQ(table(f)->item(1, 1)->text(), QStringLiteral("    60"));
  EXPECT_EQ(table(f)->item(1, 3)->text(), QStringLiteral("14:01:00"));
  clickCell(f, 17, 30); // a count has no time line to follow the table
  EXPECT_FALSE(f.FORM2->timeLineShown());

  // A count column of the table's kind sorts its counts as numbers when its header is clicked.
  clickHeader(f, 9);
  EXPECT_EQ(f.FORM2->tableHeader(), (QStringList{"fix_type", "Anzahl"}));

  // Another flight closes the window: it never shows the last flight's values.
  logs.write("Telemetry/Telemetry_2.csv", twoModeFlight());
  f.lbFlights->addItem(QStringLiteral("2"));
  clickFlight(f, 1);
  EXPECT_FALSE(f.FORM2->isVisible());
}

TEST_F(ValueWindowTest, TheChartsCursorFollowsTheTable) {
  TForm1 &f = showFlight();
  clickHeader(f, 2);
  const QModelIndex cell = model(f)->index(views::DetailsModel::toModelRow(61), 2);
  grid(f)->scrollTo(cell);
  QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, grid(f)->visualRect(cell).center());
  EXPECT_TRUE(f.FORM2->timeLineShown());
  EXPECT_TRUE(f.FORM2->edTime->isVisible());
  EXPECT_EQ(f.FORM2->edTime->text(), QStringLiteral("14:01:00"));
  EXPECT_DOUBLE_EQ(f.FORM2->Chart1->constantLinePosition(f.FORM2->Chart1ConstantLine1),
                   model(f)->rowTime(61));
  const QRect label = f.FORM2->edTime->geometry();
  EXPECT_LE(label.right(), f.FORM2->btnOKform2->x()); // never over the OK button
}

TEST_F(ValueWindowTest, ADoubleClickInTheCountSelectsTheRowInTheMainTable) {
  TForm1 &f = showFlight();
  clickHeader(f, 17);
  QTableWidget *t = table(f);
  const QPoint at = t->visualRect(t->model()->index(1, 0)).center();
  QTest::mouseClick(t->viewport(), Qt::RightButton, {}, at); // a right click chooses the row too
  EXPECT_TRUE(f.FORM2->mnGoTo->isEnabled());
  QSignalSpy chosen(f.FORM2, &TForm2::rowChosen);
  QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("14:01:00")); // the begin of the segment
  EXPECT_EQ(f.speDataPoint->value(), 61);                         // the table is there at once
  EXPECT_EQ(views::DetailsModel::toTableRow(grid(f)->currentIndex().row()), 61);
  EXPECT_FALSE(f.FORM2->mnGoTo->isEnabled());
  f.FORM2->mnGoTo->trigger(); // handed over once: nothing more goes
  EXPECT_EQ(chosen.size(), 1);

  // "Gehe zum Wert" hands the row chosen with a click over as well.
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
  ASSERT_TRUE(f.FORM2->mnGoTo->isEnabled());
  f.FORM2->mnGoTo->trigger();
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(f.speDataPoint->value(), 1);

  // The OK button closes the window and hands nothing over.
  QTest::mouseClick(f.FORM2->btnOKform2, Qt::LeftButton);
  EXPECT_EQ(chosen.size(), 2);
  EXPECT_EQ(f.speDataPoint->value(), 1);
  EXPECT_FALSE(f.FORM2->isVisible());
}

TEST_F(ValueWindowTest, SaveWritesTheTableOrTheChartAndReportsAFailure) {
  TForm1 &f = showFlight();
  QString proposed;
  QString target = logs.path() + QStringLiteral("/count.csv");
  desktop->saveAnswer = [&](const QString &, const QString &name, const QString &) {
    proposed = name;
    return target;
  };
  clickHeader(f, 17);
  f.FORM2->MenuItem2->trigger();
  EXPECT_EQ(proposed, logs.path() + QStringLiteral("/Statistik_für_f_mode_01.csv")); // beside the flights
  QFile csv(target);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QByteArray bytes = csv.readAll();
  EXPECT_TRUE(bytes.startsWith("f_mode;Anzahl;Beschreibung;von;bis;Dauer\n   3;    60;"))
      << bytes.constData();
  EXPECT_TRUE(bytes.endsWith(";14:01:00;14:01:59;00:59\n")) << bytes.constData();

  target = logs.path() + QStringLiteral("/missing/folder/count.csv");
  f.FORM2->MenuItem2->trigger();
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith(target + QStringLiteral(" nicht gespeichert")));
  EXPECT_TRUE(f.AppLog->lines().last().startsWith(target + QStringLiteral(" nicht gespeichert")));

  clickHeader(f, 2);
  target = logs.path() + QStringLiteral("/chart.png");
  f.FORM2->MenuItem2->trigger();
  EXPECT_EQ(proposed, logs.path() + QStringLiteral("/Diagramm_für_voltage_01.png"));
  QFile png(target);
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  EXPECT_TRUE(png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
}

// With the main window at the top of the screen (maximised), the value window leaves the details
// table's header and the selected row uncovered, on the same screen.
TEST_F(ValueWindowTest, TheWindowLeavesTheHeaderAndTheSelectedRowVisible) {
  TForm1 &f = showFlight();
  const QRect screen = f.screen()->availableGeometry();
  f.setGeometry(screen);
  QApplication::processEvents();
  const QModelIndex cell = model(f)->index(views::DetailsModel::toModelRow(8), 4);
  QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, grid(f)->visualRect(cell).center());
  clickHeader(f, 4);
  ASSERT_TRUE(f.FORM2->isVisible());
  const QWidget *header = grid(f)->horizontalHeader();
  const QRect headerOnScreen(header->mapToGlobal(QPoint(0, 0)), header->size());
  const QRect row = grid(f)->visualRect(grid(f)->currentIndex());
  const QRect rowOnScreen(grid(f)->viewport()->mapToGlobal(row.topLeft()), row.size());
  ASSERT_TRUE(grid(f)->viewport()->rect().contains(row));
  const QRect window = f.FORM2->frameGeometry();
  EXPECT_FALSE(window.intersects(headerOnScreen));
  EXPECT_FALSE(window.intersects(rowOnScreen));
  const QRect clicked = grid(f)->visualRect(cell); // the header click moved the current cell away
  EXPECT_FALSE(window.intersects(QRect(grid(f)->viewport()->mapToGlobal(clicked.topLeft()), clicked.size())));
  EXPECT_TRUE(screen.contains(window));
}
