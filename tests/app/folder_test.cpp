#include "frame_fixture.h"

#include "app/pages/page_ids.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"
#include "model/settings_file.h"
#include "support/fifo.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/details_model.h"
#include "views/overview_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace skalorin::app;
using namespace telemetry_rows;

namespace {

void PrintTo(const QString &text, std::ostream *os) {
  *os << '"' << text.toStdString() << '"';
}

// A ground station's FlightLog folder of three flights: a plain one, one with a low-voltage warning,
// a compass warning and the emergency mode, and one too short to count.
class FlightLogFolder : public LogFolder {
public:
  FlightLogFolder() {
    write("FlightLog/Telemetry/Telemetry_00001.csv", Telemetry(GpsFlight(0, 6)));
    std::vector<Rec> warned = GpsFlight(0, 4);
    warned.push_back({4, 3, 13, 48.0004, 11.0, 2, 14.8, 1 + 32});
    warned.push_back({5, 12, 12, 48.0005, 11.0, 1, 14.6, 1});
    write("FlightLog/Telemetry/Telemetry_00002.csv", Telemetry(warned));
    write("FlightLog/Telemetry/Telemetry_00003.csv", Telemetry({{0, 16, 0, 0, 0, 0, 16.2}, {3, 16}}));
  }
  QString folder() const { return path() + "/FlightLog"; }
};

// A FlightLog folder of 60 flights, more than the overview shows at once.
class ManyFlightsFolder : public LogFolder {
public:
  ManyFlightsFolder() {
    for (int i = 1; i <= 60; ++i)
      write(QString("FlightLog/Telemetry/Telemetry_%1.csv").arg(i, 5, 10, QChar('0')),
            Telemetry(GpsFlight(0, 6)));
  }
  QString folder() const { return path() + "/FlightLog"; }
};

QStringList RowTexts(const QAbstractItemModel *model, int row) {
  QStringList cells;
  for (int c = 0; c < model->columnCount(); ++c)
    cells << model->index(row, c).data().toString();
  return cells;
}

QString Background(const QAbstractItemModel *model, int row, int column) {
  const QVariant v = model->index(row, column).data(Qt::BackgroundRole);
  return v.isValid() ? v.value<QColor>().name(QColor::HexRgb).toUpper() : QString();
}

class FolderTest : public FrameTest {
protected:
  QTableView *grid() const { return form->tabOverview->gridOverview; }
  QAbstractItemModel *table() const { return grid()->model(); }
  void clickHeader(int column) { emit grid()->horizontalHeader()->sectionClicked(column); }
  // A typed folder opens once the typing pauses.
  bool typingPending() const {
    const auto *timer = form->findChild<QTimer *>("folderTypingTimer");
    return timer && timer->isActive();
  }
  void pauseTyping() const {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !typingPending(); }, 5000));
  }
};

} // namespace

TEST_F(FolderTest, CommandLineOpensTheFolderAndSelectsTheLastFlight) {
  FlightLogFolder logs;
  TForm1 &f = open({logs.folder() + "/Telemetry/Telemetry_00001.csv"});

  EXPECT_EQ(f.cbxLogDir->text(), logs.folder());
  EXPECT_EQ(f.cbxLogDir->items(), QStringList{logs.folder()});
  EXPECT_EQ(f.lbFlights->count(), 3);
  EXPECT_EQ(f.lbFlights->currentRow(), 2);
  EXPECT_EQ(f.lbFlightsTag, 2); // the flight on display
  EXPECT_TRUE(find<RadioGroup>("rgQuelle")->isEnabled());
  EXPECT_TRUE(find<QPushButton>("btnConv")->isEnabled());
  EXPECT_TRUE(find<QPushButton>("btnArchive")->isEnabled());
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), "FlightLog Verzeichnis");
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(0), "Dateien: 3");
  EXPECT_EQ(find<QLabel>("StaticText1")->text(), "Yuneec Typhoon H");
  EXPECT_EQ(f.folderState().V_TYPE, 5);
  EXPECT_EQ(f.folderState().KPATH, "Telemetry/");

  QAbstractItemModel *m = table();
  EXPECT_EQ(m->index(m->rowCount() - 1, 1).data().toString(), " Flüge: 2"); // the real flights
  ASSERT_EQ(m->rowCount(), 4);
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Dateien: 3");
  EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "Gipfelhöhe");
  EXPECT_EQ(RowTexts(m, 0), (QStringList{"00001", "2019-05-12", "14:00:00", "14:00:05", "00:05", "15.0m",
                                         "55.6m", "55.6m", "25.2km/h", "16.0V", "15.5V"}));
  EXPECT_EQ(RowTexts(m, 1), (QStringList{"00002", "2019-05-12", "14:00:00", "14:00:05", "00:05", "13.0m",
                                         "55.6m", "55.6m", "18.0km/h", "16.0V", "14.6V !"}));
  EXPECT_EQ(RowTexts(m, 2), (QStringList{"00003", "2019-05-12", "14:00:00", "14:00:03", "00:03", "", "", "",
                                         "", "16.2V", ""}));
  EXPECT_EQ(RowTexts(m, 3), (QStringList{"Summen", " Flüge: 2", "", "", "00:00:10", "", "", "0.11km",
                                         "Ø 40.00km/h", "", ""}));

  // Warning colours: bit 5 the whole row, bit 0 the lowest voltage, the emergency the times.
  EXPECT_EQ(Background(m, 1, 0), "");
  EXPECT_EQ(Background(m, 1, 5), "#FF8000");
  EXPECT_EQ(Background(m, 1, 10), "#A6CAF0");
  EXPECT_EQ(Background(m, 1, 2), "#800000");
  EXPECT_EQ(Background(m, 0, 5), "");
  EXPECT_EQ(Background(m, 3, 4), "#C0DCC0");
  EXPECT_EQ(m->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
  EXPECT_EQ(m->index(3, 4).data(Qt::ToolTipRole).toString(), "Summe der realen Flugzeiten");
  EXPECT_EQ(m->index(0, 5).data(Qt::ToolTipRole).toString(), "Gipfelhöhe=15.0m");

  // The table in the application log.
  const QStringList lines = f.AppLog->lines();
  const qsizetype open = lines.indexOf("{");
  ASSERT_GE(open, 0);
  ASSERT_GT(lines.size(), open + 6);
  EXPECT_EQ(lines[open + 1].left(28), "    Dateien: 3         Datum");
  EXPECT_EQ(lines[open + 2].left(28), "         00001    2019-05-12");
  EXPECT_EQ(lines[open + 5].left(14), "        Summen");
  EXPECT_EQ(lines[open + 6], "}");
}

// FIFOs named like the side files of the flight shown at start: the window opens the folder and
// shows each data source without waiting on them, the side files counting as not there.
TEST_F(FolderTest, FifosNamedLikeSideFilesNeverStopTheWindow) {
  FlightLogFolder logs;
  const QStringList fifos{logs.folder() + "/RemoteGPS/RemoteGPS_00003.csv",
                          logs.folder() + "/Remote/Remote_00003.csv"};
  for (const QString &fifo : fifos)
    MakeFifo(fifo);
  MakeFifo(logs.folder() + "/Telemetry/Telemetry_00004.csv"); // no flight
  const FifoWatch watch(fifos + QStringList{logs.folder() + "/Telemetry/Telemetry_00004.csv"});
  TForm1 &f = open({logs.folder()});
  ASSERT_EQ(f.lbFlights->count(), 3);
  ASSERT_EQ(f.lbFlights->currentRow(), 2);
  for (int source : {1, 2}) {
    f.rgQuelle->setItemIndex(source);
    f.tabDetails->AnzeigeCSV(0);
    EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), fifos[source - 1] + " nicht vorhanden");
  }
  f.rgQuelle->setItemIndex(0);
  f.tabDetails->AnzeigeCSV(0);
  EXPECT_EQ(f.tabDetails->table().context.flightKey, "00003");
}

TEST_F(FolderTest, SortingKeepsTheTotalsLastAndTheColoursWithTheFlight) {
  FlightLogFolder logs;
  open({logs.folder()});
  QAbstractItemModel *m = table();
  clickHeader(10); // descending by the lowest voltage (an empty cell counts as 0)
  EXPECT_EQ(m->index(0, 0).data().toString(), "00001");
  EXPECT_EQ(m->index(2, 0).data().toString(), "00003");
  clickHeader(10); // ascending
  EXPECT_EQ(m->index(0, 0).data().toString(), "00003");
  EXPECT_EQ(m->index(1, 0).data().toString(), "00002");
  EXPECT_EQ(Background(m, 1, 10), "#A6CAF0");
  EXPECT_EQ(m->index(3, 0).data().toString(), "Summen");
  clickHeader(0); // descending by key
  EXPECT_EQ(m->index(0, 0).data().toString(), "00003");
  EXPECT_EQ(m->index(3, 0).data().toString(), "Summen");
  EXPECT_EQ(Background(m, 1, 10), "#A6CAF0");
}

TEST_F(FolderTest, MouseUpSelectsTheFlightAndCtrlCCopiesTheTable) {
  FlightLogFolder logs;
  open({logs.folder()});
  const QRect cell = grid()->visualRect(table()->index(1, 3));
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form->lbFlights->currentItem()->text(), "00002");

  // A double click opens the flight on the page last visited (the details table at first).
  QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form->pcMain->currentIndex(), int(Page::Details));
  // Later on the page the user visited last among the flight's pages.
  QTabBar *bar = form->pcMain->tabBar();
  for (const Page page : {Page::Hdia, Page::Analyze3, Page::Scan, Page::Details}) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(page)).center());
    form->pcMain->setCurrentWidget(form->tabOverview);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    const Page opened = page == Page::Scan ? Page::Analyze3 : page; // the scan page shows no flight
    EXPECT_EQ(form->pcMain->currentIndex(), int(opened)) << int(page);
  }

  QApplication::clipboard()->clear();
  QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
  const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[0].startsWith("Dateien: 3\tDatum\tvon\tbis")) << rows[0].toStdString();
  EXPECT_TRUE(rows[4].startsWith("Summen\t Flüge: 2")) << rows[4].toStdString();
}

TEST_F(FolderTest, TypedFolderThatDoesNotExistOnlyDisablesArchive) {
  FlightLogFolder logs;
  TForm1 &f = open({logs.folder()});
  ASSERT_TRUE(f.btnArchive->isEnabled());
  // Pasted over the folder text, as a user would.
  QApplication::clipboard()->setText("/nowhere/at/all");
  f.cbxLogDir->lineEdit()->selectAll();
  QTest::keyClick(f.cbxLogDir->lineEdit(), Qt::Key_V, Qt::ControlModifier);
  pauseTyping();
  ASSERT_EQ(f.cbxLogDir->text(), "/nowhere/at/all");
  EXPECT_FALSE(f.btnArchive->isEnabled());
  EXPECT_EQ(f.lbFlights->count(), 3);
  EXPECT_EQ(table()->rowCount(), 4);
  EXPECT_TRUE(f.btnConv->isEnabled());

  // Opened again with a file name, the folder shows that file's flight.
  f.cbxLogDir->setText(logs.folder());
  f.SelDirAct(logs.folder() + "/Telemetry/Telemetry_00002.csv");
  EXPECT_EQ(f.lbFlights->currentRow(), 1);
  EXPECT_TRUE(f.btnArchive->isEnabled());
}

// A dropped path whose folder cannot be opened names a Breeze log; the folder still listed stays a
// ground station's: its flights keep their sources.
TEST_F(FolderTest, APathThatOpensNoFolderLeavesTheOpenFoldersFamily) {
  FlightLogFolder logs;
  TForm1 &f = open({logs.folder()});
  ASSERT_EQ(f.folderState().V_TYPE, 5);
  f.FormDropFiles({"/nowhere/at/all/17.log"});
  EXPECT_EQ(f.lbFlights->count(), 3);
  EXPECT_EQ(f.folderState().V_TYPE, 5);
  f.pcMain->setCurrentWidget(f.tabDetails);
  f.lbFlights->setCurrentRow(1);
  f.lbFlightsClick();
  EXPECT_TRUE(f.rgQuelle->isEnabled());
}

TEST_F(FolderTest, FolderDialogDropAndHistory) {
  FlightLogFolder logs;
  LogFolder breeze;
  breeze.write("17.log", "YC\r\nHeader line padded to thirty two bytes and more\r\n");
  TForm1 &f = open();
  f.cbxLogDir->setItems({"/gone/FlightLog"});
  QStringList asked;
  desktop->folderAnswer = [&](const QString &title, const QString &) {
    asked << title;
    return logs.folder();
  };
  f.sbtnLogDir->click();
  EXPECT_EQ(asked, QStringList{"FlightLog Ordner auswählen..."});
  EXPECT_EQ(f.lbFlights->count(), 3);
  EXPECT_EQ(f.cbxLogDir->items(), QStringList{logs.folder()}); // the folder that is gone left the history

  // A Breeze log dropped on the window opens its folder.
  f.FormDropFiles({breeze.path() + "/17.log"});
  EXPECT_EQ(f.cbxLogDir->text(), breeze.path());
  EXPECT_EQ(f.folderState().V_TYPE, 90);
  EXPECT_EQ(f.lbFlights->count(), 1);
  EXPECT_EQ(f.cbxLogDir->items(), (QStringList{breeze.path(), logs.folder()}));

  // Ctrl + mouse release clears the history; the folder stays open.
  QTest::mouseClick(f.cbxLogDir->lineEdit(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(f.cbxLogDir->items().isEmpty());
  EXPECT_EQ(f.cbxLogDir->text(), breeze.path());
  EXPECT_EQ(f.lbFlights->count(), 1);

  // The scan folder dialog only sets the scan folder.
  f.mnSelDirRec->trigger();
  EXPECT_EQ(asked.last(), "Verzeichnisbaum auswählen...");
  EXPECT_EQ(f.tabScan->cbxScanDir->text(), logs.folder());
  EXPECT_EQ(f.cbxLogDir->text(), breeze.path());

  QStringList explored;
  desktop->urlAnswer = [&](const QUrl &folder) {
    explored << folder.toLocalFile();
    return true;
  };
  f.mnExploreLog->trigger();
  QTest::mouseDClick(f.tabScan->cbxScanDir->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(explored, (QStringList{breeze.path() + '/', logs.folder() + '/'}));
}

TEST_F(FolderTest, WithoutAnArgumentTheStoredFolderOpens) {
  FlightLogFolder logs;
  ASSERT_TRUE(
      skalorin::model::writeSettingsFile(TForm1::settingsFileName(), {{"cbxLogDir.Text", logs.folder()}}));
  TForm1 &f = open();
  EXPECT_EQ(f.lbFlights->count(), 3);
  EXPECT_EQ(f.lbFlights->currentRow(), 2);
  EXPECT_EQ(table()->rowCount(), 4);
}

TEST_F(FolderTest, RelativeArgumentIsKeptAsAWholePath) {
  const QString before = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(SKALORIN_SOURCE_DIR));
  TForm1 &f = open({"samples/Breeze"});
  QDir::setCurrent(before);
  EXPECT_EQ(f.cbxLogDir->text(), QStringLiteral(SKALORIN_SOURCE_DIR "/samples/Breeze"));
  EXPECT_EQ(f.lbFlights->count(), 1);
}

TEST_F(FolderTest, MavlinkFolderListsKeysOnlyAndSortsAllRows) {
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520")});
  EXPECT_EQ(f.folderState().V_TYPE, 12);
  QAbstractItemModel *m = table();
  ASSERT_EQ(m->rowCount(), 1);
  EXPECT_EQ(RowTexts(m, 0), (QStringList{"2019-10-02_12-01-30", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Background(m, 0, 4), "");

  // Without a totals row the last flight sorts like the others.
  LogFolder tlogs;
  for (const char *name : {"a.tlog", "b.tlog", "c.tlog"})
    tlogs.write(name, QByteArray());
  f.cbxLogDir->setText(tlogs.path());
  f.SelDirAct(QString());
  m = table();
  ASSERT_EQ(m->rowCount(), 3);
  clickHeader(0); // descending
  EXPECT_EQ(RowTexts(m, 0).first(), "c");
  EXPECT_EQ(RowTexts(m, 2).first(), "a");
}

TEST_F(FolderTest, LeavingTheFolderBoxDoesNotOpenTheFolderAgain) {
  FlightLogFolder logs;
  LogFolder other;
  other.write("Telemetry_00009.csv", Telemetry(GpsFlight(0, 6)));
  TForm1 &f = open({logs.folder()});
  f.FormDropFiles({other.path()});
  f.FormDropFiles({logs.folder()}); // the folder text is the second entry of the history now
  ASSERT_EQ(f.cbxLogDir->items(), (QStringList{other.path(), logs.folder()}));
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.cbxLogDir->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(f.cbxLogDir->hasFocus() || f.cbxLogDir->lineEdit()->hasFocus());
  const qsizetype dumps = f.AppLog->lines().count("{");

  // The first click elsewhere moves the focus away from the box and does what it says.
  QCheckBox *box = f.tabConvert->cbSensorKML;
  const bool checked = box->isChecked();
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_TRUE(box->hasFocus());
  EXPECT_NE(box->isChecked(), checked);
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabSettings);
  EXPECT_EQ(f.AppLog->lines().count("{"), dumps); // no second scan
  EXPECT_EQ(f.cbxLogDir->text(), logs.folder());

  // A pick in the list still opens the folder picked.
  f.cbxLogDir->setCurrentIndex(0);
  emit f.cbxLogDir->activated(0);
  EXPECT_EQ(f.lbFlights->count(), 1);
}

TEST_F(FolderTest, VoltageHintsCountTheCellsOfEachFlightsOwnType) {
  LogFolder logs;
  std::vector<Rec> h920 = GpsFlight(0, 6, 24.0);
  for (Rec &r : h920)
    r.vehicle = 1; // an H920 has six cells
  logs.write("FlightLog/Telemetry/Telemetry_00001.csv", Telemetry(h920));
  logs.write("FlightLog/Telemetry/Telemetry_00002.csv", Telemetry(GpsFlight(0, 6, 16.0)));
  open({logs.path() + "/FlightLog"});
  QAbstractItemModel *m = table();
  EXPECT_TRUE(m->index(0, 9).data(Qt::ToolTipRole).toString().endsWith("4.00V pro Zelle"))
      << qPrintable(m->index(0, 9).data(Qt::ToolTipRole).toString());
  EXPECT_TRUE(m->index(1, 9).data(Qt::ToolTipRole).toString().endsWith("4.00V pro Zelle"))
      << qPrintable(m->index(1, 9).data(Qt::ToolTipRole).toString());
}

TEST_F(FolderTest, OverviewKeepsItsScrollPositionAndReloadShowsTheFirstFlight) {
  ManyFlightsFolder logs;
  TForm1 &f = open({logs.folder()});
  ASSERT_EQ(f.pcMain->currentWidget(), f.tabOverview);
  QScrollBar *bar = grid()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 12);
  bar->setValue(10);
  for (int flight : {3, 4, 5}) { // showing another flight leaves the overview where it is
    f.lbFlights->setCurrentRow(flight);
    f.lbFlightsClick();
    EXPECT_EQ(bar->value(), 10) << flight;
  }
  f.mnReload->trigger();
  EXPECT_EQ(bar->value(), 0); // the first flight is on screen
}

// The overview's current row is the flight on display: after opening (the last flight) and after
// another flight is chosen in the list, also when the overview is sorted; the overview is not scrolled.
TEST_F(FolderTest, OverviewsCurrentRowIsTheFlightOnDisplay) {
  ManyFlightsFolder logs;
  TForm1 &f = open({logs.folder()});
  auto currentKey = [&] { return table()->index(grid()->currentIndex().row(), 0).data().toString(); };
  auto selectedRows = [&] { return grid()->selectionModel()->selectedRows().size(); };
  ASSERT_EQ(f.lbFlights->currentItem()->text(), "00060");
  EXPECT_EQ(f.lbFlightsTag, 59);
  EXPECT_EQ(currentKey(), "00060");
  EXPECT_EQ(selectedRows(), 1);
  EXPECT_EQ(grid()->verticalScrollBar()->value(), 0);

  clickHeader(0); // descending by key: the rows are no longer in the list's order
  for (int flight : {4, 0, 59}) {
    f.lbFlights->setCurrentRow(flight);
    f.lbFlightsClick();
    EXPECT_EQ(currentKey(), f.lbFlights->item(flight)->text()) << flight;
    EXPECT_EQ(selectedRows(), 1) << flight;
  }
}

TEST_F(FolderTest, TypingAPathOnPastAFolderThatOpensKeepsTheTypedSlash) {
  LogFolder logs;
  logs.write("Telemetry_00001.csv", Telemetry(GpsFlight(0, 6))); // a log folder of its own
  QFile breeze(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/Breeze/17.log"));
  ASSERT_TRUE(breeze.open(QIODevice::ReadOnly));
  logs.write("Breeze/17.log", breeze.readAll());
  TForm1 &f = open({logs.path()});
  ASSERT_EQ(f.cbxLogDir->text(), logs.path());
  QLineEdit *edit = f.cbxLogDir->lineEdit();
  edit->setFocus();
  edit->end(false);
  QTest::keyClicks(edit, QStringLiteral("/Breeze"));
  pauseTyping();
  EXPECT_EQ(f.cbxLogDir->text(), logs.path() + QStringLiteral("/Breeze"));
  ASSERT_EQ(f.lbFlights->count(), 1);
  EXPECT_EQ(f.lbFlights->item(0)->text(), QStringLiteral("17"));
}

// Typed key by key, a path stays exactly as typed: the history is offered in the list below the box,
// never completed into the text, and the folders the path passes on its way (here a log folder that is
// the start of the name typed) open nothing. The folder typed opens once the typing pauses.
TEST_F(FolderTest, TypedPathStaysAsTypedAndOnlyTheWholePathOpens) {
  LogFolder logs;
  logs.write("FlightLog/Telemetry/Telemetry_00001.csv", Telemetry(GpsFlight(0, 6)));
  logs.write("FlightLog2/Telemetry/Telemetry_00001.csv", Telemetry(GpsFlight(0, 6)));
  logs.write("FlightLog2/Telemetry/Telemetry_00002.csv", Telemetry(GpsFlight(0, 6)));
  FlightLogFolder other;
  TForm1 &f = open({other.folder()});
  ASSERT_EQ(f.lbFlights->count(), 3);
  QLineEdit *edit = f.cbxLogDir->lineEdit();
  QApplication::setActiveWindow(&f);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Slash);
  EXPECT_EQ(f.cbxLogDir->text(), "/"); // the history entry beginning with "/" is only offered
  EXPECT_EQ(edit->selectedText(), "");
  EXPECT_TRUE(f.cbxLogDir->completer()->popup()->isVisible());
  const QString typed = logs.path() + "/FlightLog2";
  QTest::keyClicks(edit, typed.mid(1));
  EXPECT_EQ(f.cbxLogDir->text(), typed);
  EXPECT_EQ(f.lbFlights->count(), 3); // nothing opened on the way
  pauseTyping();
  EXPECT_EQ(f.cbxLogDir->text(), typed);
  EXPECT_EQ(edit->cursorPosition(), typed.size());
  EXPECT_EQ(f.lbFlights->count(), 2);
  EXPECT_FALSE(f.cbxLogDir->items().contains(logs.path() + "/FlightLog"));
  EXPECT_EQ(f.cbxLogDir->items().value(0), typed);

  // Return opens what is typed at once.
  edit->selectAll();
  QTest::keyClicks(edit, other.folder());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(typingPending());
  EXPECT_EQ(f.cbxLogDir->text(), other.folder());
  EXPECT_EQ(f.lbFlights->count(), 3);
}

namespace {

// Counts the item size questions the flight list asks.
class CountingDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    ++asked;
    return QStyledItemDelegate::sizeHint(option, index);
  }
  mutable int asked = 0;
};

} // namespace

// A folder of thousands of flights: choosing the first one and showing the list measures a screenful
// of keys, not every key of the folder.
TEST_F(FrameTest, LargeFlightListIsNotMeasuredKeyByKey) {
  TForm1 &f = open();
  auto *counting = new CountingDelegate(f.lbFlights);
  f.lbFlights->setItemDelegate(counting);
  QStringList keys;
  for (int i = 1; i <= 3000; ++i)
    keys << QStringLiteral("%1").arg(i, 5, 10, QChar('0'));
  f.lbFlights->addItems(keys);
  f.lbFlights->setCurrentRow(0);
  QCoreApplication::processEvents();
  EXPECT_LT(counting->asked, 200);
  EXPECT_EQ(f.lbFlights->currentItem()->text(), u"00001");
}
