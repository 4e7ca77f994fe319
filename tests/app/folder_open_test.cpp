#include "frame_fixture.h"

#include "app/pages/overview_page.h"
#include "app/widgets/history_combo.h"
#include "flightlog/overview.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <QListWidget>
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
