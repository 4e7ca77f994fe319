/*
 * Shows the H520 sample flight in the window and checks what arrives in the details table, the
 * log, the charts, the TOPP table and the status bar. The first test goes through a click in the
 * flight list; the others call ShowSensorPlus directly, with a file path and a flight index. They
 * cover log lines that are made only once the log page is in view, a flight index past the end of
 * TOPP, and a CSV export that must not write through a link.
 */
#include "frame_fixture.h"

#include "app/pages/applog_page.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/status_bar.h"
#include "details/table_context.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace skalorin;
using namespace skalorin::app;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SensorPlusTest : public FrameTest {};

TEST_F(SensorPlusTest, DemoH520FlightShowsItsFramesAndSummary) {
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520")});
  ASSERT_EQ(f.lbFlights->count(), 1);
  f.lbFlights->setCurrentRow(0);
  const QRect rect = f.lbFlights->visualItemRect(f.lbFlights->item(0));
  // Set after setCurrentRow, so that whatever the change of row left in the tag is gone before the
  // click arrives.
  f.lbFlightsTag = -1;
  QTest::mouseClick(f.lbFlights->viewport(), Qt::LeftButton, {}, rect.center());

  EXPECT_EQ(f.pcMain->currentWidget(), f.tabDetails);
  const details::DetailsTable &t =
      static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->table();
  EXPECT_EQ(t.context.kind, details::TableKind::MAVLink);
  // The static_cast here and below relies on the details grid holding a DetailsModel; nothing
  // checks it at run time.
  EXPECT_EQ(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->columnCount(),
            276);
  EXPECT_GT(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->rowCount(),
            100);
  EXPECT_EQ(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())
                ->headerData(8, Qt::Horizontal)
                .toString(),
            "MsgName");
  EXPECT_EQ(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())
                ->index(0, 0)
                .data()
                .toString(),
            "00"); // incompatibility flags
  EXPECT_FALSE(static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())
                   ->index(0, 8)
                   .data()
                   .toString()
                   .isEmpty());
  // Column 8 is the message name column checked above; it has a width of its own.
  EXPECT_EQ(f.tabDetails->gridDetails->columnWidth(8), 110);

  const QStringList log = f.AppLog->lines();
  EXPECT_FALSE(log.filter(QRegularExpression("^Beginn: +https://")).isEmpty());
  // Exactly one decimal and no sign: "35.4m" would match, "35.42m" or "-3.0m" would not.
  EXPECT_FALSE(log.filter(QRegularExpression("^Relative Gipfelhöhe: +\\d+\\.\\dm$")).isEmpty());
  // The number in the log is tied to the rows of the table, so the two cannot drift apart
  // unnoticed.
  EXPECT_TRUE(log.contains(
      QString::number(
          static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->rowCount()) +
      " MAVlink Datensätze"));

  // The height chart: the altitude line, the bars of the flight and the title; the quick charts.
  views::TimeChart *chart = f.tabHdia->Chart1;
  EXPECT_GT(chart->seriesData(f.tabHdia->Chart1LineSeries2).size(), 10u);
  EXPECT_GT(chart->seriesData(f.tabHdia->Chart1LineSeries1).size(), 10u);
  // The bars are spread over several series. Together they must have as many points as the
  // altitude line, so a point that got no bar, or two, changes the sum.
  size_t bars = 0;
  for (int s : f.tabHdia->Chart1BarSeries)
    bars += chart->seriesData(s).size();
  EXPECT_EQ(bars, chart->seriesData(f.tabHdia->Chart1LineSeries2).size());
  // An assertion that stops the test, because the next lines index both title lines.
  ASSERT_EQ(chart->title().size(), 2);
  EXPECT_TRUE(chart->title()[0].startsWith("Yuneec H520    2019-10-02_12-01-30.tlog"));
  EXPECT_TRUE(chart->title()[1].startsWith("Höhe bei Null:"));
  EXPECT_GT(f.tabAnalyze3->Chart3->seriesData(Analyze3Page::LineSeries1).size(), 1u);
  EXPECT_EQ(f.tabAnalyze3->Chart5->title(), QStringList{"Diagramm für Batt used [mAh]"});
}

TEST_F(SensorPlusTest, TheFramesLogLinesAreMadeWhenTheLogIsShown) {
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520")});
  ASSERT_EQ(f.lbFlights->count(), 1);
  // The log page must be hidden before the flight is shown; otherwise its lines could be made at
  // once and the first check would fail.
  f.pcMain->setCurrentWidget(f.tabOverview);
  f.sensorPlus().ShowSensorPlus(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"),
                                0, false, true, false, false);
  // Lets queued work run first, so that the missing lines are not merely lines still waiting in
  // the event queue.
  QCoreApplication::processEvents();
  // Reads the text held by the Qt widget itself, rather than asking the log for its lines.
  const auto inView = [&f] { return static_cast<QPlainTextEdit *>(f.AppLog)->toPlainText(); };
  ASSERT_NE(f.pcMain->currentWidget(), f.tabAppLog);
  EXPECT_FALSE(inView().contains("onboard_control_sensors_health")); // not made while the log is hidden
  f.pcMain->setCurrentWidget(f.tabAppLog);
  QCoreApplication::processEvents();
  // The lines of the last showing, in their place: after the file's name, before the summary.
  const QString shown = inView(), last = shown.mid(shown.lastIndexOf("/2019-10-02_12-01-30.tlog"));
  EXPECT_EQ(last.count("onboard_control_sensors_health : "), 75);
  // indexOf gives -1 for a missing text, so this also proves that a voltage line exists. The next
  // check then fails if the summary is missing, as its position would be -1.
  EXPECT_GT(last.indexOf("voltage: "), 0);
  EXPECT_LT(last.lastIndexOf("voltage: "), last.indexOf("900 MAVlink Datensätze"));
}

TEST_F(SensorPlusTest, EmergencyMarksTheFlightsWarningBitWithinTheTable) {
  TForm1 &f = open();
  // A table of one flight with all seven numbers zero: index 0 lies within it, index 7 past its
  // end.
  f.TOPP.assign(1, {});
  const QString tlog = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog");
  // The demo flight has no emergency; a flight index past the table is ignored.
  EXPECT_FALSE(f.sensorPlus().ShowSensorPlus(tlog, 0, false, false, true, false));
  EXPECT_FALSE(f.sensorPlus().ShowSensorPlus(tlog, 7, false, false, true, false));
  // The bit 0x100 in the last of the seven numbers is the mark; it must still be clear after both
  // calls.
  EXPECT_EQ(f.TOPP[0][6] & 0x100, 0);
}

// The CSV of the MAVLink data never lands on the flight: a link named like the CSV that points at the
// .tlog is refused, panel 5 says why, and every file of the folder keeps its bytes.
TEST_F(SensorPlusTest, TheCsvOfAFlightNeverReplacesItsLogThroughALink) {
  QTemporaryDir dir;
  // Works on a copy of the sample folder, as the test adds a link and a failing export would
  // overwrite the log.
  for (const QString &name : QDir(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520")).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/") + name, dir.filePath(name)));
  // The first argument is the existing file, the second the name of the link to it.
  ASSERT_TRUE(QFile::link(dir.filePath("2019-10-02_12-01-30.tlog"), dir.filePath("2019-10-02_12-01-30.csv")));
  const auto checksums = [&] {
    QStringList sums;
    // Hidden files are listed as well, so a temporary file left behind would change the result.
    // Names are kept beside the hashes, so files that appear, vanish or swap contents are noticed
    // too.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
      QFile file(dir.filePath(name));
      // ASSERT_TRUE cannot be used here: it returns without a value, and this lambda returns a
      // list.
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      sums << name + ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    }
    return sums;
  };
  const QStringList before = checksums();
  TForm1 &f = open({dir.path()});
  // Has to be ticked before the flight is shown, since the export happens during that call.
  f.tabData->cbMAVasCSV->setChecked(true);
  const QString tlog = dir.filePath("2019-10-02_12-01-30.tlog");
  f.sensorPlus().ShowSensorPlus(tlog, 0, false, true, false, false);
  EXPECT_EQ(checksums(), before);
  // Reading the link yields the bytes of the .tlog, so the checksums would look the same if the
  // link had been replaced by a plain copy. Only this check tells the two apart.
  EXPECT_TRUE(QFileInfo(dir.filePath("2019-10-02_12-01-30.csv")).isSymLink());
  EXPECT_TRUE(f.StatusBar1->panelText(5).contains(QStringLiteral("Quelldatei wird nicht überschrieben")))
      << f.StatusBar1->panelText(5).toStdString();
  EXPECT_FALSE(f.AppLog->lines().filter(QStringLiteral("'2761: ")).isEmpty());
}

} // namespace
