/*
 * Drives the main window's commands for upkeep through its widgets: cutting, combining and
 * deleting flights, archiving the folder, and cleaning files or deleting lines from them. Each
 * test opens its own DemoFolder copy with openDemo, works it by clicks, keys and menu actions, and
 * reads the outcome from the flight list, the status bar, the log or the disk. Dialogs are
 * answered by callbacks on desktop, which also note what was asked. New flight numbers can be
 * foretold because openDemo fixes the number sequence before a command runs.
 */
#include "frame_fixture.h"

#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "model/clock.h"
#include "support/log_folder.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace skalorin;
using namespace skalorin::app;

// Found by argument lookup: QString lives in the global namespace.
static void PrintTo(const QString &text, std::ostream *os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

// The closing slash counts: a folder name can be appended directly, and cutting off this many
// characters leaves a path relative to the samples.
const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

// A copy of a demo folder in a temporary folder: by default FlightLog (three Typhoon H flights).
class DemoFolder : public LogFolder {
public:
  // Files keep their path below the samples: .../samples/FlightLog/Remote/x.csv is written as
  // FlightLog/Remote/x.csv, so the folder name stays the first part, as folder() expects. The
  // commands rename and delete files, so they must not run on the samples themselves.
  explicit DemoFolder(const QString &name = "FlightLog") : name_(name) {
    QDirIterator it(kSamples + name, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      QFile source(file);
      source.open(QIODevice::ReadOnly);
      write(file.mid(kSamples.size()), source.readAll());
    }
  }
  QString folder() const { return path() + '/' + name_; }

private:
  QString name_;
};

// A file that can't be opened fails the test but doesn't stop it: the caller then gets an empty
// array.
QByteArray Bytes(const QString &file) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  return f.readAll();
}

// Top to bottom, so a comparison checks the order of the flights as well as their names.
QStringList Items(const QListWidget *list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i)
    items << list->item(i)->text();
  return items;
}

class MaintenanceTest : public FrameTest {
protected:
  TForm1 &openDemo(const DemoFolder &demo) {
    TForm1 &f = open({demo.folder()});
    // Digit 1 is tried first for a new flight's number (by the maintenance and by the cut).
    desktop->sequence = model::SequenceRandom({0});
    return f;
  }
  void clickFlight(TForm1 &f, int row, Qt::KeyboardModifiers modifiers = {}) {
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list. With Ctrl it toggles the row where the list allows several.
    const QRect rect = f.lbFlights->visualItemRect(f.lbFlights->item(row));
    QTest::mouseClick(f.lbFlights->viewport(), Qt::LeftButton, modifiers, rect.center());
  }
  // A key of the details table, pressed and released as the user does it.
  void tableKey(TForm1 &f, Qt::Key key) {
    QTableView *grid = f.tabDetails->gridDetails;
    // Focus takes hold only in the active window, so the window is activated before the table gets
    // it.
    QApplication::setActiveWindow(&f);
    grid->setFocus();
    QTest::keyClick(grid, key, Qt::ControlModifier);
  }
};

} // namespace

TEST_F(MaintenanceTest, MarksFromTheTableCutTheFlightAndTheNewFlightIsListed) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  f.pcMain->setCurrentWidget(f.tabDetails);
  clickFlight(f, 0);
  ASSERT_EQ(Items(f.lbFlights), (QStringList{"00001", "00002", "00003"}));
  auto *btnCut = find<QPushButton>("btnCut");
  // The button needs both marks: it stays disabled with none and after the end mark alone, and is
  // enabled by the second one.
  EXPECT_FALSE(btnCut->isEnabled());

  // The end first: the refresh swaps the marks.
  f.speDataPoint->setValue(5);
  f.mnStopTab->trigger();
  EXPECT_FALSE(btnCut->isEnabled());
  f.speDataPoint->setValue(2);
  QTableView *grid = f.tabDetails->gridDetails;
  QApplication::setActiveWindow(&f);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_B); // without Ctrl no mark
  EXPECT_FALSE(btnCut->isEnabled());
  QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(btnCut->isEnabled());
  EXPECT_TRUE(f.mnCutTab->isEnabled());
  EXPECT_EQ(find<QLabel>("lblBegin")->text(), "2019-05-12 14:03:07");
  EXPECT_EQ(find<QLabel>("lblDuration")->text(), "Dauer = 00:00.600");
  EXPECT_EQ(f.StatusBar1->panelText(3), "2019-05-12 14:03:07");
  EXPECT_EQ(f.StatusBar1->panelText(5), "Dauer = 00:00.600");

  QTest::mouseClick(btnCut, Qt::LeftButton);
  EXPECT_EQ(Items(f.lbFlights), (QStringList{"00001", "00002", "00003", "10001"}));
  EXPECT_EQ(f.StatusBar1->panelText(5), "FlightLog*10001 gespeichert"); // still there after the reopening
  for (const char *file :
       {"/Telemetry/Telemetry_10001.csv", "/RemoteGPS/RemoteGPS_10001.csv", "/Remote/Remote_10001.csv"}) {
    QFile cut(demo.folder() + file);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly)) << file;
    EXPECT_EQ(cut.readAll().count('\n'), 5) << file; // header and the records 14:03:07.450 to .850
  }

  // Another flight chosen: its marks are gone, the cut does nothing.
  clickFlight(f, 1);
  EXPECT_FALSE(btnCut->isEnabled());
  EXPECT_EQ(find<QLabel>("lblBegin")->text(), "Beginn");
  // Called directly, since the disabled button would swallow a click: the handler itself must also
  // refuse without marks, and the count stays at four.
  f.tabDetails->btnCutClick();
  EXPECT_EQ(f.lbFlights->count(), 4);
}

// The same cut by keys and with the begin marked first, so the order of the two marks doesn't
// matter: rows 2 and 5 again give 600 ms and five lines.
TEST_F(MaintenanceTest, CtrlEMarksTheEndAndCtrlNCuts) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  f.pcMain->setCurrentWidget(f.tabDetails);
  clickFlight(f, 0);
  f.speDataPoint->setValue(2);
  tableKey(f, Qt::Key_B);
  f.speDataPoint->setValue(5);
  tableKey(f, Qt::Key_E);
  EXPECT_TRUE(find<QPushButton>("btnCut")->isEnabled());
  EXPECT_EQ(find<QLabel>("lblEnde")->text(), "2019-05-12 14:03:08");
  EXPECT_EQ(f.StatusBar1->panelText(4), "2019-05-12 14:03:08");
  EXPECT_EQ(f.StatusBar1->panelText(5), "Dauer = 00:00.600");

  tableKey(f, Qt::Key_N);
  EXPECT_EQ(Items(f.lbFlights), (QStringList{"00001", "00002", "00003", "10001"}));
  EXPECT_EQ(f.StatusBar1->panelText(5), "FlightLog*10001 gespeichert");
  EXPECT_EQ(Bytes(demo.folder() + "/Telemetry/Telemetry_10001.csv").count('\n'), 5);
}

TEST_F(MaintenanceTest, CombiningFlightsListsTheNewFlightAndLogsEveryFileSaved) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.pcSettings3->setCurrentWidget(f.tabData);
  clickFlight(f, 0);
  clickFlight(f, 1, Qt::ControlModifier);
  QTest::mouseClick(f.tabData->btnCombineLogs, Qt::LeftButton);

  EXPECT_EQ(Items(f.lbFlights), (QStringList{"00001", "00002", "00003", "10002"}));
  for (const char *kind : {"/Telemetry/Telemetry_", "/RemoteGPS/RemoteGPS_", "/Remote/Remote_"}) {
    const QString combined = demo.folder() + kind + "10002.csv";
    // The first flight whole, of the second its records.
    const QByteArray second = Bytes(demo.folder() + kind + "00002.csv");
    // Skipping past the first line break drops the second file's header; the remaining bytes must
    // follow the first file unchanged, so the header occurs just once.
    EXPECT_EQ(Bytes(combined),
              Bytes(demo.folder() + kind + "00001.csv") + second.mid(second.indexOf('\n') + 1))
        << kind;
    EXPECT_TRUE(f.AppLog->lines().contains(combined + " gespeichert")) << kind;
  }
  EXPECT_EQ(f.StatusBar1->panelText(5), demo.folder() + "/Remote/Remote_10002.csv gespeichert");
}

TEST_F(MaintenanceTest, ABreezeCutIsListedAfterTheReopening) {
  DemoFolder demo("Breeze");
  TForm1 &f = openDemo(demo);
  ASSERT_EQ(Items(f.lbFlights), QStringList{"17"});
  QTabBar *pages = f.pcMain->tabBar(); // the flight opened is shown on the page chosen
  QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(f.pcMain->indexOf(f.tabDetails)).center());
  f.speDataPoint->setValue(2);
  f.mnStartTab->trigger();
  f.speDataPoint->setValue(6);
  f.mnStopTab->trigger();
  ASSERT_TRUE(find<QPushButton>("btnCut")->isEnabled());
  QTest::mouseClick(find<QPushButton>("btnCut"), Qt::LeftButton);

  EXPECT_EQ(Items(f.lbFlights), (QStringList{"11", "17"}));
  EXPECT_EQ(f.StatusBar1->panelText(5), "11.log gespeichert");
  const QByteArray cut = Bytes(demo.folder() + "/11.log");
  const QByteArray source = Bytes(demo.folder() + "/17.log");
  EXPECT_EQ(source, Bytes(kSamples + "Breeze/17.log"));
  // The nine header lines and the records of 18:12:40 to 18:12:42 (rows 2 and 6 are marked).
  qsizetype end = 0;
  // Each pass moves end just behind the next line break, so after 15 passes it stands behind nine
  // header lines and six records. The cut must equal that beginning of the source, line breaks
  // included.
  for (int line = 0; line < 15; ++line)
    end = source.indexOf('\n', end) + 1;
  EXPECT_EQ(cut, source.left(end));
}

TEST_F(MaintenanceTest, DeletesAFlightAfterTheConfirmation) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  f.lbFlights->setCurrentRow(1);
  QString question;
  bool answer = false;
  // Reads answer by reference, so changing the variable below changes the reply without a new
  // callback.
  desktop->confirmAnswer = [&](const QString &, const QString &text) {
    question = text;
    return answer;
  };
  f.mnFlDel->trigger();
  EXPECT_TRUE(question.startsWith("Lösche FlightLog 00002?"));
  for (const char *file : {"/Telemetry/Telemetry_00002.csv", "/RemoteGPS/RemoteGPS_00002.csv",
                           "/Remote/Remote_00002.csv", "/Sensor/Sensor_00002.bin"}) {
    EXPECT_TRUE(question.contains(demo.folder() + file)) << file;
    EXPECT_TRUE(QFileInfo::exists(demo.folder() + file)) << file; // declined: nothing deleted
  }
  EXPECT_EQ(f.lbFlights->count(), 3);

  answer = true;
  f.mnFlDel->trigger();
  EXPECT_FALSE(QFileInfo::exists(demo.folder() + "/Telemetry/Telemetry_00002.csv"));
  EXPECT_FALSE(QFileInfo::exists(demo.folder() + "/Sensor/Sensor_00002.bin"));
  EXPECT_EQ(Items(f.lbFlights), (QStringList{"00001", "00003"}));
  // Four files: telemetry, RemoteGPS, remote and sensor, as listed in the question. The same text
  // goes to the status bar and the log.
  EXPECT_EQ(f.StatusBar1->panelText(5), "Lösche FlightLog 00002: 4 Dateien gelöscht");
  EXPECT_TRUE(f.AppLog->lines().contains("Lösche FlightLog 00002: 4 Dateien gelöscht"));
}

// A current row deselected by Ctrl+click names no flight, on the data page (several rows may be
// selected there) as on every other page: the command asks nothing and deletes nothing.
TEST_F(MaintenanceTest, DeleteWithTheCurrentRowDeselectedDoesNothing) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  QStringList asked;
  // Answers yes, so a question asked by mistake would also delete the flight and show up in both
  // checks below.
  desktop->confirmAnswer = [&](const QString &, const QString &text) {
    asked << text;
    return true;
  };
  for (QWidget *page : {static_cast<QWidget *>(f.tabOverview), static_cast<QWidget *>(f.tabSettings)}) {
    SCOPED_TRACE(page->objectName().toStdString());
    f.pcMain->setCurrentWidget(page);
    f.pcSettings3->setCurrentWidget(f.tabData);
    clickFlight(f, 1);
    // The first click selects row 1 and makes it current; the Ctrl+click deselects it but leaves
    // it current. The two assertions pin this state, in which currentRow() is 1 although no flight
    // is selected.
    clickFlight(f, 1, Qt::ControlModifier);
    ASSERT_EQ(f.lbFlights->currentRow(), 1);
    ASSERT_TRUE(f.lbFlights->selectedItems().isEmpty());
    f.mnFlDel->trigger();
    EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
    EXPECT_EQ(Items(f.lbFlights), (QStringList{"00001", "00002", "00003"}));
  }
  // Of two selected rows, Ctrl+click on one leaves the other as the flight meant.
  clickFlight(f, 0);
  // The loop ended on the data page, so rows 0 and 2 can both be selected before row 2 is taken
  // out again. Row 2 was clicked last, yet 00001 in row 0 is deleted: the selection decides.
  clickFlight(f, 2, Qt::ControlModifier);
  clickFlight(f, 2, Qt::ControlModifier);
  f.mnFlDel->trigger();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked.constFirst().startsWith("Lösche FlightLog 00001?"));
  EXPECT_EQ(Items(f.lbFlights), (QStringList{"00002", "00003"}));
}

TEST_F(MaintenanceTest, ArchiveRenamesTheFolderAndTheFolderBoxFollows) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  f.tabCommon->rgTimeType->setItemIndex(0);
  QTest::mouseClick(f.btnArchive, Qt::LeftButton);
  // The time is appended to the old name without a separator: 2019-05-13_094525 stands for
  // 09:45:25 on that day.
  const QString renamed = demo.path() + "/FlightLog2019-05-13_094525"; // the end of the last flight
  EXPECT_EQ(f.cbxLogDir->text(), renamed);
  EXPECT_TRUE(f.cbxLogDir->items().contains(renamed));
  EXPECT_FALSE(f.cbxLogDir->items().contains(demo.folder()));
  EXPECT_TRUE(QFileInfo::exists(renamed + "/Telemetry/Telemetry_00001.csv"));
  EXPECT_FALSE(QFileInfo::exists(demo.folder()));
  EXPECT_EQ(f.StatusBar1->panelText(5), "Umbenannt in " + renamed);

  // The folder is no "FlightLog" any more: nothing to archive.
  QTest::mouseClick(f.btnArchive, Qt::LeftButton);
  EXPECT_EQ(f.StatusBar1->panelText(5), "Nichts da zum Archivieren");
  EXPECT_TRUE(QFileInfo::exists(renamed));
}

TEST_F(MaintenanceTest, CleanAndDeleteLinesWorkOnTheChosenFile) {
  DemoFolder demo;
  TForm1 &f = openDemo(demo);
  const QString telemetry = demo.folder() + "/Telemetry/Telemetry_00003.csv";
  QString asked;
  desktop->openAnswer = [&](const QString &title, const QString &, const QString &) {
    asked = title;
    return telemetry;
  };
  f.mnCleanCSV->trigger(); // the demo flights came over the radio link only
  EXPECT_EQ(asked, "Telemetrie bereinigen");
  EXPECT_EQ(f.StatusBar1->panelText(5), "Keine Datensätze über WiFi, Datei unverändert: " + telemetry);

  // The text stops before the last digit of the second, so it covers 09:45:00 to 09:45:09.
  f.tabData->edDeleteLn->setText("20190513 09:45:0");
  QTest::mouseClick(f.tabData->btnDeleteLn, Qt::LeftButton);
  EXPECT_EQ(asked, "Löschen");
  EXPECT_EQ(f.StatusBar1->panelText(5), "Löschen: 150 Zeilen gelöscht");
  EXPECT_TRUE(QFileInfo::exists(demo.folder() + "/Telemetry/Telemetry_00003.bak"));
  // Only the telemetry file was chosen, but the remote file of the same flight has a backup too:
  // the command reaches beyond the file picked.
  EXPECT_TRUE(QFileInfo::exists(demo.folder() + "/Remote/Remote_00003.bak"));
}
