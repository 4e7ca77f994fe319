#include "frame_fixture.h"

#include "app/pages/applog_page.h"
#include "app/pages/overview_page.h"
#include "app/widgets/history_combo.h"
#include "flightlog/overview.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

using namespace skalorin;
using namespace skalorin::app;

namespace {

// A ground station's folder of 230 short flights, more than the overview's columns are fitted to; flight
// 150 (past the first screen) climbs higher than the others, flight 220 (past the fitted rows) higher still.
class ManyFlights : public LogFolder {
public:
  ManyFlights() {
    for (int f = 1; f <= 230; ++f) {
      const int records = f == 150 ? 120 : f == 220 ? 1200 : 6 + f % 7;
      write(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0')),
            telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, records, 16.0 - 0.01 * (f % 50))));
    }
  }
};

void OpenFolder(TForm1 &f, const QString &folder) {
  f.cbxLogDir->setText(folder);
  f.SelDirAct(QString());
}

QStringList Cells(const flightlog::OverviewCells &cells) {
  return QStringList(cells.begin(), cells.end());
}

} // namespace

// The opening logs the overview as its dump, line for line, between what the scan reported and what
// the shown flight logs.
TEST_F(FrameTest, OpeningLogsTheOverviewAsItsDump) {
  ManyFlights folder;
  TForm1 &f = open();
  const qsizetype before = f.AppLog->lines().size();
  OpenFolder(f, folder.path());
  const QStringList opened = f.AppLog->lines().mid(before);
  f.showSelectedFlight();
  const QStringList shownAgain = f.AppLog->lines().mid(before + opened.size());
  ASSERT_NE(f.tabOverview->overview(), nullptr);
  const QStringList dump = flightlog::OverviewDump(*f.tabOverview->overview());
  ASSERT_EQ(dump.size(), 230 + 4);
  EXPECT_EQ(opened, dump + shownAgain);
}

// A folder of thousands of flights opens without writing its overview block into the log view: the
// block is written in its place when the log is shown.
TEST_F(FrameTest, TheOverviewBlockIsWrittenWhenTheLogIsShown) {
  ManyFlights folder;
  TForm1 &f = open();
  OpenFolder(f, folder.path());
  QCoreApplication::processEvents();
  const auto inView = [&f] { return static_cast<QPlainTextEdit *>(f.AppLog)->toPlainText(); };
  ASSERT_NE(f.pcMain->currentWidget(), f.tabAppLog);
  EXPECT_FALSE(inView().contains(QStringLiteral("Summen")));
  f.pcMain->setCurrentWidget(f.tabAppLog);
  QCoreApplication::processEvents();
  ASSERT_NE(f.tabOverview->overview(), nullptr);
  const QString block = flightlog::OverviewDump(*f.tabOverview->overview()).join(QLatin1Char('\n'));
  EXPECT_EQ(inView().count(block), 1);
  EXPECT_TRUE(inView().endsWith(f.AppLog->lines().last()));
  // Shown at its end, as a log filled while hidden is, though the block is wider than the view.
  const QScrollBar *bar = f.AppLog->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
}

// The block of a folder waits no longer than the next opening: it is written while that scans.
TEST_F(FrameTest, TheOverviewBlockIsWrittenWhenTheNextFolderOpens) {
  ManyFlights folder;
  TForm1 &f = open();
  OpenFolder(f, folder.path());
  ASSERT_NE(f.tabOverview->overview(), nullptr);
  const QString first = flightlog::OverviewDump(*f.tabOverview->overview()).join(QLatin1Char('\n'));
  OpenFolder(f, QStringLiteral(SKALORIN_SOURCE_DIR "/samples/FlightLog"));
  QCoreApplication::processEvents();
  const QString inView = static_cast<QPlainTextEdit *>(f.AppLog)->toPlainText();
  EXPECT_EQ(inView.count(first), 1);
  EXPECT_EQ(inView.count(QStringLiteral("Summen")), 1); // the second folder's block still waits
}

// The overview's columns fit their headers, the first 200 flights and the totals, as the table
// would fit itself to those rows; the key column is at least 80 pixels wide.
TEST_F(FrameTest, OverviewColumnsFitTheHeaderTheFirstFlightsAndTheTotals) {
  ManyFlights folder;
  TForm1 &f = open();
  OpenFolder(f, folder.path());
  const flightlog::Overview *overview = f.tabOverview->overview();
  ASSERT_NE(overview, nullptr);
  ASSERT_EQ(overview->rows.size(), 230u);

  QStandardItemModel sample;
  sample.setHorizontalHeaderLabels(Cells(overview->header));
  auto addRow = [&sample](const flightlog::OverviewCells &cells) {
    QList<QStandardItem *> items;
    for (const QString &cell : cells)
      items << new QStandardItem(cell);
    sample.appendRow(items);
  };
  for (std::size_t r = 0; r < 200; ++r)
    addRow(overview->rows[r].cells);
  addRow(overview->totals);
  QTableView fitted;
  fitted.setFont(f.tabOverview->gridOverview->font());
  fitted.setModel(&sample);
  fitted.resizeColumnsToContents();

  QTableView *grid = f.tabOverview->gridOverview;
  EXPECT_EQ(grid->columnWidth(0), std::max(fitted.columnWidth(0), 80));
  for (int c = 1; c < flightlog::kOverviewColumns; ++c)
    EXPECT_EQ(grid->columnWidth(c), fitted.columnWidth(c)) << "column " << c;
}

// The flight list holds the keys in the order of the overview's rows, which the flights' positions
// and warning bits follow too, whatever order the locale's collation would give them.
TEST_F(FrameTest, FlightListKeepsTheOrderOfTheOverviewsRows) {
  LogFolder folder;
  for (const char *name : {"a.tlog", "B.tlog", "c.tlog"})
    folder.write(name, QByteArray(64, '\0'));
  TForm1 &f = open({folder.path()});
  const QAbstractItemModel *rows = f.tabOverview->gridOverview->model();
  ASSERT_EQ(f.lbFlights->count(), 3);
  ASSERT_EQ(rows->rowCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(f.lbFlights->item(i)->text(), rows->index(i, 0).data().toString()) << "row " << i;
}
