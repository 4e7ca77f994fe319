#include "details_fixture.h"

#include "app/app_log.h"
#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"
#include "details/table_context.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace skalorin;
using namespace skalorin::app;

TEST_F(DetailsTest, SelectingAFlightShowsTheActiveSourceOnce) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001", "00002", "00003"}, 5);
  f.tabData->TreeView1->addTopLevelItem(new QTreeWidgetItem(QStringList{"column of the old table"}));
  // The column tree as it stands when the new table is shown, before it is built for that table.
  int treeItemsAtRebuild = -1;
  QObject::connect(f.tabDetails->gridDetails->model(), &QAbstractItemModel::modelReset, &f,
                   [&] { treeItemsAtRebuild = f.tabData->TreeView1->topLevelItemCount(); });
  const int before = blockHeaders(f);
  clickFlight(f, 1);
  EXPECT_EQ(blockHeaders(f), before + 1);
  EXPECT_EQ(treeItemsAtRebuild, 0); // the old table's column tree went with it
  EXPECT_EQ(f.lbFlightsTag, 1);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Telemetry);
  EXPECT_EQ(model(f)->context().flightKey, "00002");
  EXPECT_EQ(model(f)->rowCount(), 315);
  EXPECT_EQ(model(f)->headerData(0, Qt::Horizontal).toString(), "Datum/Zeit");
  EXPECT_TRUE(f.AppLog->lines().contains(kSamples + "FlightLog/Telemetry/Telemetry_00002.csv"));
  EXPECT_EQ(f.StatusBar1->panelText(1), "315");
  EXPECT_FALSE(f.StaticText1->text().isEmpty());

  clickFlight(f, 1); // the flight on display: nothing happens
  EXPECT_EQ(blockHeaders(f), before + 1);

  f.lbFlights->setCurrentRow(2); // the program's own change runs no display
  EXPECT_EQ(blockHeaders(f), before + 1);
  EXPECT_EQ(model(f)->context().flightKey, "00002");

  f.lbFlights->setFocus();
  QTest::keyClick(f.lbFlights, Qt::Key_Up); // back to the flight on display
  EXPECT_EQ(blockHeaders(f), before + 1);
  QTest::keyClick(f.lbFlights, Qt::Key_Down); // the user's move with the keyboard shows the flight
  EXPECT_EQ(blockHeaders(f), before + 2);
  EXPECT_EQ(model(f)->context().flightKey, "00003");
}

// A reload of a large table does not hold the file twice: the table on display is emptied before the
// file is read again. A small one stays on display until the new one replaces it.
TEST_F(DetailsTest, AReloadOfALargeTableEmptiesTheOldOneFirst) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001", "00002", "00003"}, 5);
  clickFlight(f, 1);
  const int rows = model(f)->rowCount();
  std::vector<int> shown; // the rows of each table set on display
  QObject::connect(model(f), &QAbstractItemModel::modelReset, [&] { shown.push_back(model(f)->rowCount()); });
  f.tabDetails->AnzeigeCSV(0);
  EXPECT_EQ(shown, std::vector<int>{rows});
  shown.clear();
  f.tabDetails->setReleaseTableAbove(0);
  f.tabDetails->AnzeigeCSV(0);
  EXPECT_EQ(shown, (std::vector<int>{13, rows}));
}

TEST_F(DetailsTest, SwitchingTheSourceReloads) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001", "00002", "00003"}, 5);
  clickFlight(f, 0);
  clickSource(f, 1);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::RemoteGPS);
  EXPECT_TRUE(f.AppLog->lines().contains(kSamples + "FlightLog/RemoteGPS/RemoteGPS_00001.csv"));
  clickSource(f, 2);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Remote);
  EXPECT_FALSE(f.mnGoogleMap->isEnabled()); // radio channels have no position
  clickSource(f, 0);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Telemetry);
  EXPECT_TRUE(f.mnGoogleMap->isEnabled());
}

TEST_F(DetailsTest, ReloadReturnsToTheSameTimeOfDay) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  f.resize(1000, 700);
  clickFlight(f, 0);
  QTableView *g = grid(f);
  g->verticalScrollBar()->setValue(200); // scrolling records the time of the top row on screen
  const int top = views::DetailsModel::toTableRow(g->rowAt(0));
  const double timeOnTop = model(f)->rowTime(top);
  ASSERT_GT(timeOnTop, 0);

  clickSource(f, 1);
  ASSERT_EQ(model(f)->context().kind, details::TableKind::RemoteGPS);
  const QModelIndex current = g->currentIndex();
  ASSERT_TRUE(current.isValid());
  const int reopened = views::DetailsModel::toTableRow(current.row());
  EXPECT_GE(model(f)->rowTime(reopened), timeOnTop - 0.5 / 86400000);
  EXPECT_LT(model(f)->rowTime(reopened - 1), timeOnTop);
  EXPECT_EQ(views::DetailsModel::toTableRow(g->rowAt(0)), reopened); // at the top, where it was taken
  // The cell is remembered for its source: the table read again shows it current.
  f.tabDetails->gridDetailsKeyUp(Qt::Key_F5, {});
  EXPECT_EQ(views::DetailsModel::toTableRow(g->currentIndex().row()), reopened);
}

TEST_F(DetailsTest, SavedTopRowIsRestoredAndClamped) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001", "00002"}, 5);
  f.TOPP().at(0)->topRow[0] = 200;
  f.TOPP().at(1)->topRow[0] = 5000; // stale: beyond the table
  clickFlight(f, 0);
  QTableView *g = grid(f);
  EXPECT_EQ(g->rowAt(0), views::DetailsModel::toModelRow(200));
  // The cell focused last lies beyond the table of the flight shown next.
  const int longer = model(f)->rowCount();
  const QModelIndex far = model(f)->index(longer - 1, model(f)->columnCount() - 1);
  g->scrollTo(far);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(far).center());
  clickFlight(f, 1);
  ASSERT_EQ(model(f)->context().flightKey, "00002");
  ASSERT_LT(model(f)->rowCount(), longer);
  EXPECT_EQ(g->currentIndex().column(), 21);
  EXPECT_EQ(g->currentIndex().row(), model(f)->rowCount() - 1);
  EXPECT_EQ(g->indexAt(QPoint(1, g->viewport()->height() - 2)).row(), model(f)->rowCount() - 1);
}

TEST_F(DetailsTest, BreezeLocksTheSourceChooser) {
  TForm1 &f = openFolder(kSamples + "Breeze", {"17"}, 90);
  f.rgQuelle->setItemIndex(1);
  clickFlight(f, 0);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Breeze);
  EXPECT_EQ(f.rgQuelle->itemIndex(), 0);
  EXPECT_FALSE(f.rgQuelle->isEnabled());
  EXPECT_FALSE(f.tabData->cbxProfiles->isEnabled());
  EXPECT_FALSE(f.mnMainStart->isEnabled());
  EXPECT_GT(model(f)->rowCount(), 100);
}

TEST_F(DetailsTest, ALongBreezeNameShowsItsStartInTheCopterBox) {
  TForm1 &f = openFolder(kSamples + "Breeze", {"17"}, 90);
  clickFlight(f, 0);
  const QString name = "Yuneec Breeze:BR1A0000C4EA5F71";
  ASSERT_EQ(f.cbxText->text(), name);
  QLineEdit *editor = f.cbxText->lineEdit();
  ASSERT_GT(editor->fontMetrics().horizontalAdvance(name), editor->width()); // longer than the box
  EXPECT_EQ(editor->cursorPosition(), 0);

  f.cbxText->setCurrentIndex(-1);
  f.cbxText->setText("short");
  f.cbxText->setCurrentIndex(f.cbxText->findText(name)); // picked again from the history
  EXPECT_EQ(f.cbxText->text(), name);
  EXPECT_EQ(editor->cursorPosition(), 0);

  f.cbxText->setFocus(); // the user's typing goes on where the cursor is
  editor->end(false);
  QTest::keyClicks(editor, "X");
  EXPECT_EQ(f.cbxText->text(), name + "X");
  EXPECT_EQ(editor->cursorPosition(), name.size() + 1);
}

TEST_F(DetailsTest, H501FlightOpensWithTheSourceChooserFree) {
  TForm1 &f = openFolder(kSamples + "H501", {"2017-05-01_10-11-12"}, 91);
  clickFlight(f, 0);
  EXPECT_FALSE(model(f)->context().largerUnits);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::H501);
  EXPECT_TRUE(f.rgQuelle->isEnabled());
  EXPECT_EQ(model(f)->rowCount(), 150);
}

TEST_F(DetailsTest, MissingFileLeavesItsNameInPanel5) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00009"}, 5);
  clickFlight(f, 0);
  EXPECT_EQ(f.StatusBar1->panelText(5), kSamples + "FlightLog/Telemetry/Telemetry_00009.csv nicht vorhanden");
  EXPECT_EQ(model(f)->rowCount(), 13);
}

TEST_F(DetailsTest, PageChangeByTheUserShowsTheFlight) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  f.pcMain->setCurrentWidget(f.tabOverview);
  clickFlight(f, 0);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Empty);
  QTabBar *bar = f.pcMain->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(f.pcMain->currentIndex(), 1);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Telemetry);
}

TEST_F(DetailsTest, MavlinkFlightsGoToTheMavlinkReaderWithTheSourceLocked) {
  TForm1 &f = openFolder(kSamples + "H520", {"2019-10-02_12-01-30"}, 12);
  f.pcMain->setCurrentWidget(f.tabOverview);
  // The table display of the reader: its frames in the table and their summary in the log, once.
  const auto tablesShown = [&f] { return f.AppLog->lines().filter(" MAVlink Datensätze").size(); };
  const int before = blockHeaders(f);
  clickFlight(f, 0);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::MAVLink);
  EXPECT_EQ(f.StatusBar1->panelText(5), kSamples + "H520/2019-10-02_12-01-30.tlog");
  EXPECT_EQ(tablesShown(), 1);
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabDetails);
  EXPECT_EQ(f.rgQuelle->itemIndex(), 3);
  EXPECT_FALSE(f.rgQuelle->isEnabled());
  EXPECT_FALSE(f.mnGoogleMap->isEnabled());
  EXPECT_EQ(blockHeaders(f), before); // never through the display dispatcher
  f.ShowH520();                       // the flight on display
  EXPECT_EQ(tablesShown(), 1);
}

TEST_F(DetailsTest, MantisQTakesTheLogWhenThereIsNoSensorText) {
  QTemporaryDir dir;
  QFile log(dir.filePath("yuneec_7.log"));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.close();
  TForm1 &f = openFolder(dir.path(), {"7"}, 11);
  clickFlight(f, 0);
  EXPECT_EQ(f.StatusBar1->panelText(5), dir.filePath("yuneec_7.log"));
}

TEST_F(DetailsTest, OtherPagesGetTheFamilysChartOrFirmware) {
  struct Case {
    const char *dir;
    const char *key;
    int vehicleType;
    const char *chartFile; // the file the height chart is drawn from
    QString firmwareLabel; // row 1 of the settings page's firmware table: the sensor file's or the log's
  } cases[] = {
      {"FlightLog", "00001", 5, "FlightLog/Telemetry/Telemetry_00001.csv", "Kamera"},
      {"Breeze", "17", 90, "Breeze/17.log", "Hardware"},
      {"H501", "2017-05-01_10-11-12", 91, "H501/H501_2017-05-01_10-11-12.csv", ""},
  };
  for (const Case &c : cases) {
    TForm1 &f = openFolder(kSamples + c.dir, {c.key}, c.vehicleType);
    f.pcSettings3->setCurrentWidget(f.tabCommon);
    f.pcMain->setCurrentWidget(f.tabHdia);
    clickFlight(f, 0);
    const QString file = kSamples + c.chartFile;
    EXPECT_EQ(f.StatusBar1->panelText(5), "Höhenprofil aus " + file) << c.dir;
    QAbstractItemModel *firmware = f.tabCommon->gridFirmware->model();
    EXPECT_TRUE(firmware->index(0, 0).data().toString().isEmpty()) << c.dir; // read on its own page
    // The settings page reads no table: the log names no further load of the flight's file.
    const qsizetype loads = f.AppLog->lines().count(file);
    QTabBar *bar = f.pcMain->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
    EXPECT_EQ(firmware->index(0, 0).data().toString(), c.firmwareLabel) << c.dir;
    EXPECT_EQ(f.AppLog->lines().count(file), loads) << c.dir;
    form.reset();
    QFile::remove(TForm1::settingsFileName());
  }
}

// A flight whose telemetry names another vehicle than its folder was opened as: the folder keeps
// its type, the pages that read the flight take the file's, until the next opening.
TEST_F(DetailsTest, AFilesOwnVehicleTypeIsTheShownFlightsAndLeavesTheFoldersAlone) {
  struct Case {
    const char *name;
    int recordType;       // the vehicle field of the file's records
    bool thunderbird;     // the setting that reads a Typhoon H file as a Thunderbird
    const char *caption;  // the vehicle caption the details load shows
    double warningLevel;  // the height chart's warning line: 3.3 V for each cell of the file's type
    double barWidth;      // the height chart's bars
    QRgb secondBarColour; // the third flight-mode bar series
  } cases[] = {
      {"H920 file", 1, false, "H920", 19.8, 1.0, 0xF3005D},
      {"Thunderbird", 5, true, "Thunderbird", 13.2, 0.5, 0xFF0000},
  };
  for (const Case &c : cases) {
    LogFolder logs;
    std::vector<telemetry_rows::Rec> records = telemetry_rows::GpsFlight(0, 30);
    for (telemetry_rows::Rec &r : records)
      r.vehicle = c.recordType;
    logs.write("FlightLog/Telemetry/Telemetry_00001.csv", telemetry_rows::Telemetry(records));
    const QString folder = logs.path() + "/FlightLog/";
    TForm1 &f = openFolder(folder, {"00001"}, model::kVtTyphoonH);
    f.tabCommon->cbThunder->setChecked(c.thunderbird);
    clickFlight(f, 0);
    ASSERT_EQ(model(f)->rowCount(), 30) << c.name;
    EXPECT_TRUE(f.StaticText1->text().contains(c.caption))
        << c.name << ": " << f.StaticText1->text().toStdString();
    EXPECT_EQ(f.folderState().V_TYPE, model::kVtTyphoonH) << c.name;

    f.pcMain->setCurrentWidget(f.tabHdia);
    f.pcMainChange();
    views::TimeChart *chart = f.tabHdia->Chart1;
    ASSERT_FALSE(chart->seriesData(f.tabHdia->Chart1LineSeries2).empty()) << c.name;
    EXPECT_NEAR(chart->constantLinePosition(f.tabHdia->Chart1ConstantLine2), c.warningLevel, 1e-9) << c.name;
    EXPECT_EQ(chart->barWidth(), c.barWidth) << c.name;
    EXPECT_EQ(chart->seriesColor(f.tabHdia->Chart1BarSeries[2]).rgb() & 0xFFFFFF, c.secondBarColour)
        << c.name;
    EXPECT_EQ(f.folderState().V_TYPE, model::kVtTyphoonH) << c.name;

    // The next opening forgets the file's type: a cleared chart is set up for the folder.
    f.showOpenedFolder(OpenedWith(folder, {"00001"}, model::kVtTyphoonH));
    f.tabHdia->clear();
    EXPECT_NEAR(chart->constantLinePosition(f.tabHdia->Chart1ConstantLine2), 13.2, 1e-9) << c.name;
    EXPECT_EQ(chart->barWidth(), 1.0) << c.name;
    form.reset();
    QFile::remove(TForm1::settingsFileName());
  }
}

TEST_F(DetailsTest, SensorCsvShowsEightyColumnsAndPinsThePage) {
  QTemporaryDir dir;
  QFile csv(dir.filePath("sensor.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("Time,a,b,c,d,lat,lon\n12:00:00.000,1,2,3,4,48.1,11.5\n12:00:01.000,1,2,3,4,48.2,11.6\n");
  csv.close();
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  f.pcMain->setCurrentWidget(f.tabOverview);
  f.tabDetails->AnzeigePX4CSV(csv.fileName());
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabDetails);
  EXPECT_EQ(model(f)->columnCount(), 80);
  EXPECT_EQ(model(f)->rowCount(), 2);
  EXPECT_EQ(model(f)->index(1, 5).data().toString(), "48.2");
  EXPECT_TRUE(f.mnGoogleMap->isEnabled());
  EXPECT_FALSE(f.mnGoToTab->isEnabled()); // the sensor command set
  EXPECT_FALSE(f.mnCursorEin->isEnabled());

  QTabBar *bar = f.pcMain->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  EXPECT_EQ(f.pcMain->currentIndex(), 2);
  // A sensor table stays; nothing is shown again: no chart drawn from the flight's telemetry.
  EXPECT_EQ(model(f)->columnCount(), 80);
  EXPECT_TRUE(f.tabHdia->Chart1->title().isEmpty());
}

TEST_F(DetailsTest, AFlightChosenWhileALoadRunsIsTheOneShown) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001", "00002", "00003"}, 5);
  // The user's next choice is waiting when the load lets pending events run.
  QMetaObject::invokeMethod(
      &f,
      [&f] {
        f.lbFlights->setCurrentRow(2);
        f.lbFlightsClick();
      },
      Qt::QueuedConnection);
  clickFlight(f, 0);
  EXPECT_EQ(f.lbFlightsTag, 2);
  EXPECT_EQ(model(f)->context().flightKey, "00003");
  EXPECT_EQ(model(f)->rowCount(), 130);
  EXPECT_EQ(f.StatusBar1->panelText(5), kSamples + "FlightLog/Telemetry/Telemetry_00003.csv");
}

TEST_F(DetailsTest, H501TableShowsItsValuesWholeAndThenKeepsItsWidths) {
  // After a ground-station table, whose narrow columns stand where the H501 table has its coordinates.
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  clickFlight(f, 0);
  f.FormDropFiles({kSamples + "H501"});
  ASSERT_EQ(model(f)->context().kind, details::TableKind::H501);
  const QFontMetrics metrics = grid(f)->fontMetrics();
  for (int c = 0; c < model(f)->columnCount(); ++c)
    for (int r = 0; r < 20; ++r) {
      const QString text = model(f)->index(r, c).data().toString();
      ASSERT_GE(grid(f)->columnWidth(c), metrics.horizontalAdvance(text))
          << "column " << c << " row " << r << ": " << text.toStdString();
    }
  // The table keeps its widths when its data changes.
  grid(f)->setColumnWidth(2, 300);
  f.tabDetails->H501AnzeigeCSV(0);
  EXPECT_EQ(grid(f)->columnWidth(2), 300);
}

// The sensor file of a ground-station flight shows in the table.
TEST_F(DetailsTest, TheSensorSourceShowsTheFlightsSensorFile) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  clickFlight(f, 0);
  ASSERT_EQ(model(f)->context().kind, details::TableKind::Telemetry);
  clickSource(f, 3); // the sensor file
  EXPECT_EQ(model(f)->context().kind, details::TableKind::SensorBin);
  EXPECT_EQ(model(f)->context().flightKey, "00001");
}

TEST_F(DetailsTest, AMavlinkFlightLeavesNoColumnsOfTheFlightBeforeInTheTree) {
  TForm1 &f = openFolder(kSamples + "FlightLog", {"00001"}, 5);
  clickFlight(f, 0);
  ASSERT_GT(f.tabData->TreeView1->topLevelItemCount(), 0);
  f.cbxLogDir->setText(kSamples + "H520");
  f.SelDirAct(QString());
  ASSERT_EQ(f.folderState().V_TYPE, 12);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::MAVLink);
  EXPECT_EQ(f.tabData->TreeView1->topLevelItemCount(), 0);
}

TEST_F(DetailsTest, AFolderWithoutFlightsClearsTheTablesOfTheFolderBefore) {
  TForm1 &f = open({kSamples + "FlightLog"});
  f.pcMain->setCurrentWidget(f.tabDetails);
  f.lbFlightsTag = -1;
  f.lbFlightsClick();
  ASSERT_EQ(model(f)->context().kind, details::TableKind::Telemetry);
  ASSERT_GT(f.tabOverview->gridOverview->model()->rowCount(), 0);
  QTemporaryDir empty;
  f.cbxLogDir->setText(empty.path()); // a folder without flights, or a path typed halfway
  f.SelDirAct(QString());
  EXPECT_EQ(f.lbFlights->count(), 0);
  EXPECT_EQ(f.tabOverview->gridOverview->model()->rowCount(), 0);
  EXPECT_EQ(model(f)->context().kind, details::TableKind::Empty);
  EXPECT_EQ(f.StatusBar1->panelText(0), "");
}
