/*
 * Tests the hex dump command, the firmware table on the settings page and the sensor source of the
 * details table. The firmware tests reach the page in different ways and compare whole columns of
 * gridFirmware, while the log shows how often the versions were read. The hex dump keeps its place
 * between clicks, so its steps build on one another. The last two tests switch the source by its
 * radio buttons and check the table, then the file size in panel 0 of the status bar.
 */
#include "frame_fixture.h"

#include "app/pages/applog_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/details_model.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace skalorin::app;

namespace {

// Ends with a slash, so folder names are appended directly.
const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

class SensorToolsTest : public FrameTest {
protected:
  // Takes every row of the firmware table, empty ones included, so comparing the list also proves
  // that there are no further rows.
  QStringList column(TForm1 &f, int c) {
    QStringList cells;
    QAbstractItemModel *m = f.tabCommon->gridFirmware->model();
    for (int r = 0; r < m->rowCount(); ++r)
      cells << m->index(r, c).data().toString();
    return cells;
  }
  // The sub-page is set first, so the firmware table is already in front when the click on main
  // tab 5 brings up the settings. The click goes through the tab bar because a user's page change
  // has handling that setCurrentWidget does not start.
  void showSettings(TForm1 &f) {
    f.pcSettings3->setCurrentWidget(f.tabCommon);
    QTabBar *bar = f.pcMain->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
  }
  // The row must exist in the list. Its rectangle is in viewport coordinates, so the click is sent
  // to the viewport.
  void clickFlight(TForm1 &f, int row) {
    QListWidget *list = f.lbFlights;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
};

} // namespace

TEST_F(SensorToolsTest, HexDumpWalksTheFileBlockByBlockThenAsksAgain) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dump.bin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 5000 bytes make two full blocks and a shorter third one, so the test also reaches an
  // incomplete last line.
  file.write(QByteArray(5000, 'A'));
  // Closing writes out the buffered bytes before the window reads the file.
  file.close();
  TForm1 &f = open();
  int asked = 0;
  QString title;
  desktop->openAnswer = [&](const QString &caption, const QString &, const QString &) {
    ++asked;
    title = caption;
    return path;
  };
  f.mnHexdump->trigger();
  EXPECT_EQ(title, QStringLiteral("Select file for Hexdump..."));
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabAppLog);
  QStringList lines = f.AppLog->lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("Hexdump: dump.bin")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Dateigröße: 5000 bytes = 3 blocks")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Block No: 1")));
  EXPECT_EQ(f.StatusBar1->panelText(1), QStringLiteral("3"));
  // Block 1 has been dumped, and the field already points at the one to come.
  EXPECT_EQ(f.tabAppLog->speBlockNum->value(), 2);

  // Two clicks dump blocks 2 and 3 of the same file, so the dialog must not open again and the
  // count stays at 1.
  QTest::mouseClick(f.tabAppLog->btnShowHex, Qt::LeftButton);
  QTest::mouseClick(f.tabAppLog->btnShowHex, Qt::LeftButton);
  lines = f.AppLog->lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("Block No: 3")));
  // The last line starts at 0x1380, which is 4992, so 8 of the 5000 bytes are left. The 8 missing
  // ones are filled with three blanks each plus one for the gap in the middle, which keeps the
  // text column in its place.
  EXPECT_TRUE(lines.contains(QStringLiteral("00001380  41 41 41 41 41 41 41 41") + QString(8 * 3 + 1, ' ') +
                             QStringLiteral("  AAAAAAAA")));
  EXPECT_EQ(asked, 1);

  // After the last block the next click asks for a file; a cancelled choice dumps nothing.
  desktop->openAnswer = [&](const QString &, const QString &, const QString &) {
    ++asked;
    return QString();
  };
  // Taken before the click, so that any line written after a cancelled choice would show.
  const int before = f.AppLog->lineCount();
  QTest::mouseClick(f.tabAppLog->btnShowHex, Qt::LeftButton);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(f.AppLog->lineCount(), before);
}

TEST_F(SensorToolsTest, SettingsPageShowsTheFirmwareOfTheFlightsSensorFile) {
  TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
  showSettings(f);
  // The flight is clicked while the settings page is in view, so the table has to follow a change
  // of flight and not just a change of page.
  clickFlight(f, 0);
  EXPECT_EQ(column(f, 0), (QStringList{"Kamera", "Gimbal", "Autopilot", "?", "RealSense"}));
  EXPECT_EQ(column(f, 1), (QStringList{"C-GO3_3.2.34(A)", "GIMBAL_V3.4.9", "AUTOPILOT_V3.1.32", "SR24-1.07",
                                       "REALSENSE-1.0.9"}));
  EXPECT_TRUE(f.AppLog->lines().contains(QStringLiteral("Kamera: C-GO3_3.2.34(A)")));
}

TEST_F(SensorToolsTest, FirmwareFillsHoweverItsPageComesIntoView) {
  const QString camera = QStringLiteral("C-GO3_3.2.34(A)");
  {
    // The settings page chosen on its "Datenanalyse" sub-page, then the sub-page of the table.
    TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
    // Starts on another sub-page, so the first click on the main tab does not yet show the
    // firmware table.
    f.pcSettings3->setCurrentWidget(f.tabData);
    QTabBar *bar = f.pcMain->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
    QTabBar *sub = f.pcSettings3->tabBar();
    QTest::mouseClick(sub, Qt::LeftButton, {}, sub->tabRect(2).center());
    ASSERT_EQ(f.pcSettings3->currentWidget(), f.tabCommon);
    // Runs the event loop briefly, so that filling put off until the page is shown can take place.
    QTest::qWait(1);
    EXPECT_EQ(column(f, 1).first(), camera) << "sub-page";
    // Exactly one camera line: passing through two pages must not read the versions twice.
    EXPECT_EQ(f.AppLog->lines().filter(QStringLiteral("Kamera: ")).size(), 1);
  }
  {
    // A command that shows the page: no page change of the user's runs.
    TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
    f.pcSettings3->setCurrentWidget(f.tabCommon);
    f.pcMain->setCurrentWidget(f.tabSettings);
    QTest::qWait(1);
    EXPECT_EQ(column(f, 1).first(), camera) << "shown by a command";
  }
  // Chosen on the tab bar, the flight's versions are read once.
  TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
  showSettings(f);
  QTest::qWait(1);
  EXPECT_EQ(column(f, 1).first(), camera);
  EXPECT_EQ(f.AppLog->lines().filter(QStringLiteral("Kamera: ")).size(), 1);
}

TEST_F(SensorToolsTest, SettingsPageShowsThePlatformLinesOfABreezeLog) {
  TForm1 &f = open({kSamples + QStringLiteral("Breeze")});
  showSettings(f);
  clickFlight(f, 0);
  EXPECT_EQ(column(f, 0), (QStringList{"Hardware", "App", "Firmware", "Camera", "DroneSN"}));
  EXPECT_EQ(column(f, 1).first(), QStringLiteral("Breeze 4K"));
  EXPECT_EQ(f.btnArchiveTag, 0);
}

TEST_F(SensorToolsTest, SensorSourceShowsTheFlightsSensorFileRecordByRecord) {
  TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
  f.pcMain->setCurrentWidget(f.tabDetails);
  clickFlight(f, 0);
  // The buttons are found by object name, whose last part is the index of the source. click() acts
  // like a user's click and sends the signals that load the table.
  f.rgQuelle->findChild<QRadioButton *>(QStringLiteral("rgQuelle_3"))->click();
  const skalorin::views::DetailsModel *model =
      static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model());
  EXPECT_EQ(model->context().kind, skalorin::details::TableKind::SensorBin);
  EXPECT_EQ(model->columnCount(), 105);
  ASSERT_GT(model->rowCount(), 10);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("SeqNo"));
  EXPECT_EQ(model->index(0, 6).data().toString(), QStringLiteral("12")); // the first record's payload length
  // The data point field must reach the last record and stop there.
  EXPECT_EQ(f.speDataPoint->maximum(), model->rowCount());
  EXPECT_TRUE(f.AppLog->lines().last().endsWith(QStringLiteral(" MAVlink Datensätze")));
}

// Panel 0 holds the size of the file shown: choosing another source after the sensor table shows the
// size of the new source's file, and an empty panel where the flight has no such file.
TEST_F(SensorToolsTest, PanelZeroIsTheSizeOfTheFileShownAfterTheSensorTable) {
  const QString dir = kSamples + QStringLiteral("FlightLog/");
  TForm1 &f = open({kSamples + QStringLiteral("FlightLog")});
  f.pcMain->setCurrentWidget(f.tabDetails);
  clickFlight(f, 0);
  // The flight's text is the number in its file names: a key "00007" would lead to
  // Remote_00007.csv.
  const QString key = f.lbFlights->item(0)->text();
  // QFileInfo gives 0 for a missing file, so this would return "0", which is not the empty panel
  // expected at the end.
  auto size = [](const QString &file) { return QString::number(QFileInfo(file).size()); };
  auto choose = [&](int source) {
    f.rgQuelle->findChild<QRadioButton *>(QStringLiteral("rgQuelle_%1").arg(source))->click();
  };
  const struct {
    int source;
    QString file;
  } cases[] = {
      {1, dir + "RemoteGPS/RemoteGPS_" + key + ".csv"},
      {2, dir + "Remote/Remote_" + key + ".csv"},
      {0, dir + "Telemetry/Telemetry_" + key + ".csv"},
  };
  for (const auto &c : cases) {
    // Goes back to the sensor file before each case, so the panel holds a known other size and a
    // value left standing would be caught.
    choose(3);
    ASSERT_EQ(f.StatusBar1->panelText(0), size(dir + "Sensor/Sensor_" + key + ".bin"));
    choose(c.source);
    EXPECT_EQ(f.StatusBar1->panelText(0), size(c.file)) << c.source;
  }

  LogFolder logs; // telemetry only: no ground-station GPS file to show
  logs.write("FlightLog/Telemetry/Telemetry_00001.csv",
             telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 6)));
  f.cbxLogDir->setText(logs.path() + "/FlightLog");
  f.SelDirAct(QString());
  // The loop ended on source 0, so the new folder comes up with its telemetry file.
  EXPECT_EQ(f.StatusBar1->panelText(0), size(logs.path() + "/FlightLog/Telemetry/Telemetry_00001.csv"));
  choose(1);
  EXPECT_EQ(f.StatusBar1->panelText(0), "");
}
