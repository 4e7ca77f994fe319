/*
 * Drives the main window's scan page with simulated mouse and key events and checks the result
 * grid, the application log, the folder shown and the paths handed to the desktop. A typical test
 * opens the form, puts a folder into the scan box, clicks one of the two scan buttons and then
 * reads the model behind gridScanResult, which both kinds of run fill. Save dialogs are answered
 * by the desktop's saveAnswer callback, so it has to be set before the click that starts a flight
 * book run. StateOf takes a snapshot before and after a scan, so that one comparison shows whether
 * the open folder was disturbed.
 */
#include "frame_fixture.h"

#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "details/table_context.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/details_model.h"
#include "views/scan_result_model.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace skalorin::app;
using namespace telemetry_rows;

namespace {

void PrintTo(const QString &text, std::ostream *os) {
  *os << '"' << text.toStdString() << '"';
}

class ScanTest : public FrameTest {
protected:
  QTableView *grid() const { return find<QTableView>("gridScanResult"); }
  QAbstractItemModel *results() const { return grid()->model(); }
  QString cell(int row, int column) const { return results()->index(row, column).data().toString(); }
  // The centre of the cell in column 1, in viewport coordinates. Mouse events built from it must
  // therefore go to the grid's viewport, not to the grid itself.
  QPoint rowCentre(int row) const { return grid()->visualRect(results()->index(row, 1)).center(); }

  // A left click on a result row, then a double click on it, as the user does it.
  void doubleClickRow(int row) {
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rowCentre(row));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, rowCentre(row));
  }
  // The local files and folders the window asked the desktop to open, in order.
  QStringList opened() const {
    // toLocalFile gives an empty string for a URL that is not a file, so a web link would still
    // show up here as an empty entry.
    QStringList paths;
    for (const QUrl &url : desktop->urls)
      paths << url.toLocalFile();
    return paths;
  }
};

// The state of the open folder a scan must leave as it was.
struct FolderState {
  int vType, tag, source, flights, current;
  double tend;
  std::vector<std::array<qint32, 7>> topp;
  QString folder;
  // Compares each member, the TOPP rows number by number and the double exactly. A field added to
  // the struct joins the comparison by itself, but StateOf has to fill it.
  bool operator==(const FolderState &) const = default;
};

FolderState StateOf(const TForm1 &f) {
  // Filled by position, so the order must match the declaration. The first five are all ints, and
  // swapping two of them would still compile.
  return {
      f.V_TYPE, f.gridDetailsTag, f.rgQuelle->itemIndex(), f.lbFlights->count(), f.lbFlights->currentRow(),
      f.TEND,   f.TOPP,           f.cbxLogDir->text()};
}

} // namespace

TEST_F(ScanTest, FlightBookOfTheDemoSamplesIsWrittenAndShown) {
  LogFolder out;
  TForm1 &f = open();
  QStringList proposed;
  desktop->saveAnswer = [&](const QString &title, const QString &name, const QString &) {
    EXPECT_EQ(title, "Flugnachweis speichern...");
    proposed << name;
    // The name is appended before the size is read, so the first dialog is answered with 1.txt,
    // the second with 2.txt and the third with 3.txt.
    return out.path() + '/' + QString::number(proposed.size()) + ".txt";
  };
  f.tabScan->cbxScanDir->setText(QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples/");
  QTest::mouseClick(find<QPushButton>("btnFlugBuch"), Qt::LeftButton);

  // One book per family found, each offered under its own name; the rows run on from book to book.
  const QString samples = QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples/";
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(proposed, (QStringList{samples + "Flugnachweis_1.txt", samples + "FlugnachweisYBr_1.txt",
                                   samples + "FlugnachweisH501_1.txt"}));
  // The folder was entered with a trailing slash and must come back without it; the proposed names
  // above likewise hold a single slash after the folder.
  EXPECT_EQ(f.tabScan->cbxScanDir->text(), QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples");
  const int rows = results()->rowCount();
  // Three books were saved, so four rows or more mean that the rows are not just one per book.
  ASSERT_GE(rows, 4);
  // The row count is part of the header text: seven rows give "Nr (7)". The header of an error
  // scan has two spaces before the bracket.
  EXPECT_EQ(results()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr (%1)").arg(rows));
  EXPECT_EQ(results()->headerData(1, Qt::Horizontal).toString(), "Flugnachweis");
  for (int r = 0; r < rows; ++r) {
    EXPECT_EQ(cell(r, 0), QString::number(r + 1));
    EXPECT_TRUE(cell(r, 1).startsWith("Flugnachweis: 20")) << cell(r, 1).toStdString();
  }
  QFile book(out.path() + "/1.txt");
  ASSERT_TRUE(book.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(book.readAll());
  EXPECT_TRUE(text.startsWith("-------------------- Flugnachweis --------------------\n\n\n"));
  EXPECT_TRUE(text.contains("Gesamte Flugzeit   : "));
  EXPECT_TRUE(text.contains("Erstellt am        : 2024-05-17 14:30h")); // the desktop's clock

  // A double click opens the book saved last.
  EXPECT_TRUE(opened().isEmpty());
  doubleClickRow(0);
  // Row 0 was clicked, yet the third file opens: the row does not choose the book.
  EXPECT_EQ(opened(), QStringList{out.path() + "/3.txt"});
}

// Over a tree of three families, Cancel in the second save dialog ends the run: the first book stays
// saved and no third dialog opens.
TEST_F(ScanTest, CancelInAFlightBookSaveDialogEndsTheRun) {
  LogFolder out;
  TForm1 &f = open();
  QStringList proposed;
  desktop->saveAnswer = [&](const QString &, const QString &name, const QString &) {
    proposed << name;
    // The first dialog gets a path; later ones get an empty name, which stands for Cancel.
    return proposed.size() == 1 ? out.path() + "/1.txt" : QString();
  };
  f.tabScan->cbxScanDir->setText(QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples");
  QTest::mouseClick(find<QPushButton>("btnFlugBuch"), Qt::LeftButton);
  // Two proposals mean that the second dialog did open and that nothing was offered after it was
  // cancelled.
  EXPECT_EQ(proposed.size(), 2) << proposed.join('|').toStdString();
  EXPECT_TRUE(QFile::exists(out.path() + "/1.txt"));
  doubleClickRow(0); // the book saved is the one a double click opens
  EXPECT_EQ(opened(), QStringList{out.path() + "/1.txt"});
}

TEST_F(ScanTest, ScanHitOpensItsFlightAndTheOpenFolderStaysAsItWas) {
  LogFolder tree;
  std::vector<Rec> records = GpsFlight(0, 12);
  // Records 4 to 7, four in a row, get mode 12. This is the only difference between flight 00007
  // and flight 00008, so the scan must report the first and pass over the second.
  for (int i = 4; i < 8; ++i)
    records[std::size_t(i)].mode = 12;
  tree.write("2019/FlightLog/Telemetry/Telemetry_00007.csv", Telemetry(records));
  tree.write("2019/FlightLog/Telemetry/Telemetry_00008.csv", Telemetry(GpsFlight(0, 12)));
  // A header without data rows; it must not add a hit of its own.
  tree.write("2019/FlightLog/Remote/Remote_00007.csv", "time,CH0\n");

  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples/FlightLog"});
  const FolderState before = StateOf(f);
  // Makes sure a folder with flights is really open; otherwise the comparison after the scan would
  // prove nothing.
  ASSERT_EQ(before.flights, 3);
  f.tabScan->cbxScanDir->setText(tree.path());
  f.tabScan->rgErrType->setItemIndex(0);
  // A text the scan has to replace: afterwards the box must hold "12", the number put into the
  // mode field above.
  f.cbxSearch->setText("abc");
  QTest::mouseClick(find<QPushButton>("btnScanErr"), Qt::LeftButton);

  // Checked before any double click, because opening a hit changes the folder on purpose.
  EXPECT_EQ(StateOf(f), before);
  ASSERT_EQ(results()->rowCount(), 1);
  EXPECT_EQ(cell(0, 1), tree.path() + "/2019/FlightLog/Telemetry/Telemetry_00007.csv");
  EXPECT_EQ(results()->headerData(0, Qt::Horizontal).toString(), "Nr  (1)");
  EXPECT_EQ(f.cbxSearch->text(), "12");
  EXPECT_EQ(f.AppLog->lines().last(), "1 passende FlightLogs gefunden.");

  // A click on the header leaves no row chosen: a double click on the header opens nothing.
  QWidget *page = f.pcMain->currentWidget();
  // A row is chosen first, so that the header click has a choice to undo. Without it the header
  // double click would open nothing in any case.
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rowCentre(0));
  QTest::mouseClick(grid()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
  QTest::mouseDClick(grid()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_EQ(f.cbxLogDir->text(), before.folder);
  EXPECT_EQ(f.pcMain->currentWidget(), page);

  doubleClickRow(0);
  // The folder opened is the FlightLog folder two levels above the file that was hit, and the
  // flight is picked by the number in the file's name.
  EXPECT_EQ(f.cbxLogDir->text(), tree.path() + "/2019/FlightLog");
  ASSERT_NE(f.lbFlights->currentItem(), nullptr);
  EXPECT_EQ(f.lbFlights->currentItem()->text(), "00007");
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabDetails);
  EXPECT_EQ(f.rgQuelle->itemIndex(), 0);
  EXPECT_GT(f.tabDetails->gridDetails->model()->rowCount(), 10);

  // Ctrl+C copies the whole result table.
  QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Nr  (1)\tProblemfall - FlightLog Verzeichnis\n1\t" + cell(0, 1) + "\n");
}

TEST_F(ScanTest, StickAndTeamModeHitsOpenTheRemoteTableWhateverKindIsChosenSince) {
  LogFolder tree;
  tree.write("FlightLog/Telemetry/Telemetry_00005.csv", Telemetry(GpsFlight(0, 40)));
  tree.write("FlightLog/Remote/Remote_00005.csv", Remote(40, 2100, 2048, 2048)); // stick 1 off centre
  tree.write("FlightLog/Telemetry/Telemetry_00006.csv", Telemetry(GpsFlight(0, 40)));
  tree.write("FlightLog/Remote/Remote_00006.csv", Remote(40, 2048, 2048, 1433)); // team mode at once
  // Both flights lie in the same tree, so each kind must find its own flight and leave the other
  // alone: kind 5 finds 00005 and kind 6 finds 00006.
  struct Case {
    int kind;
    const char *key;
  } cases[] = {{5, "00005"}, {6, "00006"}};
  for (const Case &c : cases) {
    TForm1 &f = open();
    f.tabScan->cbxScanDir->setText(tree.path());
    f.tabScan->rgErrType->setItemIndex(c.kind);
    QTest::mouseClick(find<QPushButton>("btnScanErr"), Qt::LeftButton);
    ASSERT_EQ(results()->rowCount(), 1) << c.kind;
    EXPECT_EQ(cell(0, 1), tree.path() + "/FlightLog/Remote/Remote_" + c.key + ".csv");

    f.tabScan->rgErrType->setItemIndex(0); // a telemetry kind chosen after the scan
    // The table to open has to follow from the hit, not from the radio group, which now stands on
    // 0.
    doubleClickRow(0);
    EXPECT_EQ(f.cbxLogDir->text(), tree.path() + "/FlightLog") << c.kind;
    ASSERT_NE(f.lbFlights->currentItem(), nullptr) << c.kind;
    EXPECT_EQ(f.lbFlights->currentItem()->text(), c.key);
    EXPECT_EQ(f.pcMain->currentWidget(), f.tabDetails);
    EXPECT_EQ(f.rgQuelle->itemIndex(), 2) << c.kind;
    // A dynamic_cast, so that a grid holding some other model fails the next assertion instead of
    // being misread.
    const auto *table =
        dynamic_cast<skalorin::views::DetailsModel *>(find<QTableView>("gridDetails")->model());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->context().kind, skalorin::details::TableKind::Remote) << c.kind;
    // One row fewer than the 40 passed to Remote.
    EXPECT_EQ(table->rowCount(), 39) << c.kind;
  }
}

TEST_F(ScanTest, AFlightBookLeavesTheOpenFolderAsItWas) {
  LogFolder out;
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples/FlightLog"});
  f.pcMain->setCurrentWidget(f.tabDetails);
  // Chooses the second flight by a real click, so the snapshot holds a row other than the first,
  // and a run that fell back to row 0 would show.
  QTest::mouseClick(f.lbFlights->viewport(), Qt::LeftButton, {},
                    f.lbFlights->visualItemRect(f.lbFlights->item(1)).center());
  ASSERT_EQ(f.lbFlights->currentRow(), 1);
  ASSERT_GT(find<QTableView>("gridDetails")->model()->rowCount(), 10); // the flight is shown
  // Guards the write to TOPP[1] on the next line.
  ASSERT_GT(f.TOPP.size(), 1u);
  // A value set by hand that a reload of the folder would not bring back, so the comparison also
  // notices a table that was rebuilt.
  f.TOPP[1][0] = 12; // the table of this flight was scrolled
  const FolderState before = StateOf(f);
  ASSERT_EQ(before.flights, 3);
  desktop->saveAnswer = [&](const QString &, const QString &, const QString &) {
    // Every dialog gets the same path, since this test does not look at what the books contain.
    return out.path() + "/book.txt";
  };
  // The samples hold Breeze and H501 logs too: each family's book reads its own files.
  f.tabScan->cbxScanDir->setText(QStringLiteral(SKALORIN_SOURCE_DIR) + "/samples");
  QTest::mouseClick(find<QPushButton>("btnFlugBuch"), Qt::LeftButton);
  // Shows that the run did produce rows, so an unchanged state does not come from a run that did
  // nothing.
  ASSERT_GE(results()->rowCount(), 4);
  EXPECT_EQ(StateOf(f), before);
}

TEST_F(ScanTest, ResultsSortNumericallyAndNothingFoundSaysSo) {
  TForm1 &f = open();
  auto *model = dynamic_cast<skalorin::views::ScanResultModel *>(results());
  ASSERT_NE(model, nullptr);
  // Chosen so that the two orders differ: as text these would sort 1, 10, 2, as numbers 1, 2, 10.
  for (int n : {2, 10, 1})
    model->appendRow(QString::number(n), QStringLiteral("r%1").arg(n));
  // The signal is raised directly, without a mouse position. The first one sorts upwards, the next
  // one on the same column downwards.
  emit grid()->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ((QStringList{cell(0, 0), cell(1, 0), cell(2, 0)}), (QStringList{"1", "2", "10"}));
  emit grid()->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ((QStringList{cell(0, 0), cell(1, 0), cell(2, 0)}), (QStringList{"10", "2", "1"}));

  LogFolder empty;
  f.tabScan->cbxScanDir->setText(empty.path());
  f.tabScan->rgErrType->setItemIndex(1);
  QTest::mouseClick(find<QPushButton>("btnScanErr"), Qt::LeftButton);
  // The three rows appended above must be gone too: a scan that finds nothing still empties the
  // table and sets the count in the header to 0.
  EXPECT_EQ(results()->rowCount(), 0);
  EXPECT_EQ(results()->headerData(0, Qt::Horizontal).toString(), "Nr  (0)");
  EXPECT_EQ(f.AppLog->lines().last(), "Nichts gefunden.");
}

TEST_F(ScanTest, DeletedBookOpensTheScanFolderAndTheFirmwareTableCopiesAndClears) {
  LogFolder tree, out;
  // The file lies directly in the scanned folder, without the FlightLog/Telemetry folders around
  // it.
  tree.write("Telemetry_00001.csv", Telemetry(GpsFlight(0, 12)));
  TForm1 &f = open();
  desktop->saveAnswer = [&](const QString &, const QString &, const QString &) {
    return out.path() + "/book.csv";
  };
  f.tabScan->cbxScanDir->setText(tree.path());
  f.tabScan->rgCSVtext->setItemIndex(1);
  QTest::mouseClick(find<QPushButton>("btnFlugBuch"), Qt::LeftButton);
  ASSERT_EQ(results()->rowCount(), 1); // one flight is enough for a book
  QFile book(out.path() + "/book.csv");
  ASSERT_TRUE(book.open(QIODevice::ReadOnly));
  // Choice 1 of rgCSVtext gives the CSV form: the label is followed by a semicolon, not by the
  // padded colon of the text form.
  EXPECT_TRUE(book.readAll().startsWith("Flugnachweis\n\n\nErstellt am ;"));
  // QFile closes the file before it removes it. The window still has the path of a saved book, but
  // there is no file behind it any more.
  book.remove();
  doubleClickRow(0);
  EXPECT_EQ(opened(), QStringList{tree.path() + '/'}); // the scanned folder in the file browser

  // The firmware table: Ctrl+C copies it with its header, a Ctrl+click clears the values.
  QTableView *firmware = f.tabCommon->gridFirmware;
  QAbstractItemModel *m = firmware->model();
  m->setData(m->index(0, 0), "Kamera");
  m->setData(m->index(0, 1), "C23");
  QTest::keyClick(firmware, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Firmware\tVersion\nKamera\tC23\n"));
  // The point (5, 5) lies in the first cell, yet the name "Kamera" stays and only the version in
  // column 1 is emptied.
  QTest::mouseClick(firmware->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
  EXPECT_EQ(m->index(0, 0).data().toString(), "Kamera");
  EXPECT_EQ(m->index(0, 1).data().toString(), "");
}

TEST_F(ScanTest, FailedSaveIsReported) {
  LogFolder tree;
  tree.write("Telemetry_00001.csv", Telemetry(GpsFlight(0, 12)));
  TForm1 &f = open();
  // The folder "missing" is never created, so the file cannot be opened for writing and the save
  // fails.
  const QString target = tree.path() + "/missing/book.txt";
  desktop->saveAnswer = [&](const QString &, const QString &, const QString &) { return target; };
  f.tabScan->cbxScanDir->setText(tree.path());
  QTest::mouseClick(find<QPushButton>("btnFlugBuch"), Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(target));
  // The log line must name the path that failed, and it must be the last one, so nothing may be
  // logged after the error.
  EXPECT_TRUE(f.AppLog->lines().last().startsWith("'6175: " + target + " nicht gespeichert"))
      << f.AppLog->lines().last().toStdString();
  doubleClickRow(0); // no book saved: the scanned folder is opened
  EXPECT_EQ(opened(), QStringList{tree.path() + '/'});
}
