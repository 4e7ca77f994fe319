// The details table as the user works with it: hints, colours, keys, search, filter, map links.
#include "details_fixture.h"

#include "app/strings.h"
#include "app/tform2.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "details/table_context.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/overview_model.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>
#include <QUrl>

namespace {

using telemetry_rows::Rec;

// 120 records a second apart; record 31 (table row 31) has the error flags 4, record 11 the flags 2.
QByteArray flightWithWarnings() {
  // The vector counts from 0 and the table from 1, so records[10] is table row 11 and records[30]
  // is row 31. The search, filter and error-jump tests count on these two rows: a further row with
  // flags would change their hits.
  std::vector<Rec> records = telemetry_rows::GpsFlight(0, 120);
  records[10].flags = 2;
  records[30].flags = 4;
  return telemetry_rows::Telemetry(records);
}

// Drives the details table through real mouse and key events. Tests speak of rows as the table
// numbers them, from 1; the helpers convert to and from the model's rows, which count from 0.
class DetailsTableTest : public DetailsTest {
protected:
  // The log has to be on disk before the click on the flight, which loads it. The vehicle type 5
  // passed here is the one the flight-mode hint is checked against.
  TForm1 &showFlight() {
    logs.write("Telemetry/Telemetry_1.csv", flightWithWarnings());
    TForm1 &f = openFolder(logs.path(), {"1"}, 5);
    f.resize(1000, 700);
    // Stands in for the browser: it keeps each link in the opened list and reports success. The
    // lambda captures this, and a test may put its own answer in place after this call.
    desktop->urlAnswer = [this](const QUrl &url) {
      opened << url;
      return true;
    };
    clickFlight(f, 0);
    return f;
  }

  // The centre of cell (column, table row) on the viewport, scrolled into view.
  QPoint cellCentre(TForm1 &f, int column, int row) {
    const QModelIndex cell = model(f)->index(views::DetailsModel::toModelRow(row), column);
    // The cell's rectangle depends on the scroll position, so the scrolling comes first. The point
    // returned holds only until the table scrolls again.
    grid(f)->scrollTo(cell);
    return grid(f)->visualRect(cell).center();
  }

  // A double click as the platform delivers one: a click, then the double click.
  void doubleClick(TForm1 &f, int column, int row) {
    const QPoint at = cellCentre(f, column, row);
    QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid(f)->viewport(), Qt::LeftButton, {}, at);
  }

  // Sends a press and a release. The focus goes to the table first, as some tests have just filled
  // in the search box.
  void keyUp(TForm1 &f, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    grid(f)->setFocus();
    QTest::keyClick(grid(f), key, modifiers);
  }

  // A click on a cell of the column: the search and the filter look in that column from then on, and
  // the next search starts at the cell's row.
  void clickCell(TForm1 &f, int column, int row) {
    QTest::mouseClick(grid(f)->viewport(), Qt::LeftButton, {}, cellCentre(f, column, row));
  }

  // The row at the viewport's upper edge, that is the first one on screen, as a table row.
  static int topRow(TForm1 &f) { return views::DetailsModel::toTableRow(grid(f)->rowAt(0)); }
  static int currentRow(TForm1 &f) { return views::DetailsModel::toTableRow(grid(f)->currentIndex().row()); }

  // Lives as long as the fixture, so a reload in the middle of a test still finds the log file.
  LogFolder logs;
  QList<QUrl> opened;
};

} // namespace

TEST_F(DetailsTableTest, HoveringACellOrTheHeaderShowsItsHint) {
  TForm1 &f = showFlight();
  QWidget *viewport = grid(f)->viewport();
  const QPoint at = cellCentre(f, 17, 3);
  // A tooltip event is sent directly, so the test need not wait for the hover delay. It carries
  // both the viewport position and the global one.
  QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &hover);
  // Column 17 holds the flight mode: mode 3 is turned into text for vehicle type 5, the type
  // showFlight opens the folder with.
  EXPECT_EQ(QToolTip::text(), yun_defs::FModeToStr(3, 5));

  QHeaderView *header = grid(f)->horizontalHeader();
  const QPoint headerAt(header->sectionViewportPosition(4) + 5, header->height() / 2);
  QHelpEvent overHeader(QEvent::ToolTip, headerAt, header->viewport()->mapToGlobal(headerAt));
  QApplication::sendEvent(header->viewport(), &overHeader);
  EXPECT_EQ(QToolTip::text(), HNTGRID1);
  // The tooltip is shared by the whole application, so its text would otherwise still be there for
  // a later test.
  QToolTip::hideText();
}

TEST_F(DetailsTableTest, PaintedTableColoursWarningsButNotTheSelection) {
  TForm1 &f = showFlight();
  // With row 28 at the top, rows 31 and 32 are both on screen. The two cellCentre calls then need
  // no further vertical scrolling, which would make the first point stale.
  grid(f)->scrollTo(model(f)->index(views::DetailsModel::toModelRow(28), 20),
                    QAbstractItemView::PositionAtTop);
  const QPoint warning = cellCentre(f, 20, 31); // error flags 4
  const QPoint below = cellCentre(f, 20, 32);
  const QImage painted = grid(f)->viewport()->grab().toImage();
  EXPECT_EQ(painted.pixelColor(warning), QColor(0xFF8000));
  EXPECT_NE(painted.pixelColor(below), QColor(0xFF8000));

  // The same pixel is read once more: on a selected row the warning colour must give way to the
  // selection.
  grid(f)->selectRow(views::DetailsModel::toModelRow(31));
  EXPECT_NE(grid(f)->viewport()->grab().toImage().pixelColor(warning), QColor(0xFF8000));
}

TEST_F(DetailsTableTest, PeakHeightComesFromTheFlightsOwnOverviewRow) {
  logs.write("Telemetry/Telemetry_1.csv", flightWithWarnings());
  logs.write("Telemetry/Telemetry_2.csv", telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 40)));
  // Opens the folder itself instead of filling the list by hand as openFolder does, because the
  // overview table has to be filled as well.
  TForm1 &f = open({logs.path()});
  ASSERT_EQ(f.lbFlights->count(), 2);
  const QAbstractItemModel *overview = f.tabOverview->gridOverview->model();
  ASSERT_EQ(overview->rowCount(), 3); // two flights and the totals
  f.pcMain->setCurrentWidget(f.tabDetails);
  for (int i = 0; i < 2; ++i) {
    f.lbFlights->setCurrentRow(i);
    f.lbFlightsTag = -1;
    f.lbFlightsClick();
    const QString key = f.lbFlights->item(i)->text();
    // Stays at -1 if no overview row carries the flight's key, and the check for a positive height
    // below then fails. The row is looked up by key, not by its position in the list.
    double peak = -1;
    for (int row = 0; row < overview->rowCount(); ++row)
      if (overview->index(row, 0).data().toString() == key)
        peak = sk_common::GetFVal(overview->index(row, 5).data().toString());
    EXPECT_EQ(model(f)->context().flightKey, key);
    EXPECT_GT(peak, 0);
    EXPECT_EQ(model(f)->context().peakHeight, peak) << qPrintable(key);
  }
}

TEST_F(DetailsTableTest, EscapeReloadsWithoutTheFilterAndTheWindowStaysOpen) {
  TForm1 &f = showFlight();
  QHeaderView *header = grid(f)->horizontalHeader();
  // Called only for its scrolling; the point returned is not needed.
  cellCentre(f, 20, 1); // the column on screen
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(20) + 5, header->height() / 2));
  // The blanks around the 4 are deliberate: the filter has to trim the text, and the box shows the
  // trimmed one afterwards.
  f.cbxSearch->setText(" 4 ");
  keyUp(f, Qt::Key_F4);
  EXPECT_EQ(f.cbxSearch->text(), "4");
  EXPECT_EQ(model(f)->rowCount(), 1); // the one record with flags 4
  EXPECT_EQ(f.StatusBar1->panelText(5), "error_flags = \"4\"");

  keyUp(f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(model(f)->rowCount(), 120);
}

TEST_F(DetailsTableTest, HeaderClickOnAColumnCutAtTheRightEdgeOpensItsValueView) {
  TForm1 &f = showFlight();
  auto *values = new TForm2(f.desktop(), &f);
  f.FORM2 = values;
  QHeaderView *header = grid(f)->horizontalHeader();
  const int cut = 5; // a column that the table's right edge cuts
  // Makes the column before end 30 pixels short of the right edge. With a viewport 900 wide and
  // that column starting at 400, it becomes 900 - 30 - 400 = 470 wide and ends at 870.
  header->resizeSection(cut - 1, header->viewport()->width() - 30 - header->sectionViewportPosition(cut - 1));
  // Of these 200 pixels only the first 30 are on screen, so the click 10 pixels in still hits the
  // column.
  header->resizeSection(cut, 200);
  ASSERT_EQ(header->sectionViewportPosition(cut), header->viewport()->width() - 30);
  // The press selects the column: were the table to scroll it into view, the release would miss it.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(cut) + 10, header->height() / 2));
  const QString name = model(f)->headerData(cut, Qt::Horizontal).toString();
  EXPECT_TRUE(values->isVisible());
  EXPECT_TRUE(values->windowTitle().contains(QLatin1Char('"') + name + QLatin1Char('"')))
      << values->windowTitle().toStdString();
  // The clicked column is the search column from now on.
  f.cbxSearch->setText("no such value");
  // A text that occurs nowhere is enough here, since the message names the column searched in
  // either case.
  keyUp(f, Qt::Key_F3);
  EXPECT_TRUE(f.StatusBar1->panelText(5).endsWith(" in " + name)) << f.StatusBar1->panelText(5).toStdString();

  // A drag over several headers selects columns and opens nothing.
  values->close();
  const int y = header->height() / 2;
  QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 10, y));
  // Built by hand to carry the held button: a move changes no button itself, hence NoButton, while
  // the left button is listed as still down. That is what makes it a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(header->sectionViewportPosition(4) + 10, y),
                   header->viewport()->mapToGlobal(QPointF(header->sectionViewportPosition(4) + 10, y)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(header->viewport(), &move);
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 10, y));
  EXPECT_FALSE(values->isVisible());
}

TEST_F(DetailsTableTest, ReloadAfterScrollingReturnsToTheSameRow) {
  TForm1 &f = showFlight();
  grid(f)->verticalScrollBar()->setValue(60);
  const int top = topRow(f);
  // Without this check the test would also pass on a table that never scrolled.
  ASSERT_GT(top, 1);
  keyUp(f, Qt::Key_F5);
  EXPECT_EQ(topRow(f), top);
}

TEST_F(DetailsTableTest, DoubleClickOnACoordinateOpensTheMapLinkElsewhereTheHint) {
  TForm1 &f = showFlight();
  doubleClick(f, 6, 2);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), "https://maps.google.com/maps?q=48.00010000,11.00000000&z=16&t=h&om=0");

  // The altitude column has no map link, so the count of links stays at one and the value goes to
  // the status bar and the log.
  doubleClick(f, 4, 2);
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(f.StatusBar1->panelText(5), "altitude=11.0m");
  EXPECT_EQ(f.AppLog->lines().last(), "altitude=11.0m");

  f.mnOSM->trigger(); // the row selected by the double click
  ASSERT_EQ(opened.size(), 2);
  EXPECT_TRUE(
      opened[1].toString().startsWith("https://www.openstreetmap.org/?mlat=48.00010000&mlon=11.00000000"));
}

TEST_F(DetailsTableTest, AMapLinkWithoutABrowserToOpenItIsShownAndLogged) {
  TForm1 &f = showFlight();
  // Replaces the answer set by showFlight: false means that nothing could open the link, so the
  // user must get it as text.
  desktop->urlAnswer = [](const QUrl &) { return false; };
  doubleClick(f, 6, 2);
  const QString link = "https://maps.google.com/maps?q=48.00010000,11.00000000&z=16&t=h&om=0";
  EXPECT_EQ(f.StatusBar1->panelText(5), link);
  EXPECT_EQ(f.AppLog->lines().last(), link);

  f.mnOSM->trigger();
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith("https://www.openstreetmap.org/?mlat=48.00010000"));
}

TEST_F(DetailsTableTest, SearchStepsThroughTheHitsAndWraps) {
  TForm1 &f = showFlight();
  // Makes the error flags the search column and row 1 the starting point.
  clickCell(f, 20, 1);
  f.cbxSearch->setText("4");
  keyUp(f, Qt::Key_F3);
  EXPECT_EQ(currentRow(f), 31);
  EXPECT_EQ(f.speDataPoint->value(), 31);
  EXPECT_EQ(f.StatusBar1->panelText(5), "\"4\" in error_flags");
  EXPECT_EQ(f.StatusBar1->panelText(1), "1");
  keyUp(f, Qt::Key_F3); // the only hit again, found after the end
  EXPECT_EQ(currentRow(f), 31);
  EXPECT_EQ(f.StatusBar1->panelText(1), "2");

  f.cbxSearch->setText("9");
  keyUp(f, Qt::Key_F3);
  EXPECT_EQ(f.StatusBar1->panelText(5), "\"9\" nicht vorhanden in error_flags");
  EXPECT_EQ(f.StatusBar1->panelText(1), "0"); // the hits of another text are not counted on
  EXPECT_TRUE(f.AppLog->lines().contains("0 Treffer"));
}

TEST_F(DetailsTableTest, ErrorJumpGoesToTheFirstErrorRowThenOnBelowTheScreen) {
  TForm1 &f = showFlight();
  // The window is made low so that row 31 lies below the screen after the first jump; the second
  // jump looks for errors from there on. The events are processed so that the new size takes
  // effect before rows are measured.
  f.resize(1000, 420);
  QApplication::processEvents();
  ASSERT_TRUE(f.mnGoToErr->isEnabled());
  f.mnGoToErr->trigger();
  EXPECT_EQ(f.speDataPoint->value(), 10); // the row above the first error row 11
  EXPECT_EQ(grid(f)->currentIndex().column(), 20);
  const QRect flags = grid(f)->visualRect(grid(f)->currentIndex()); // the error flags on screen
  EXPECT_GE(flags.left(), 0);
  EXPECT_LE(flags.right(), grid(f)->viewport()->width());
  // rowAt gives the model row at the bottom edge; one more makes it a table row, and another one
  // the row after it. Model row 19 is table row 20, so the first row below is 21.
  const int firstBelow = grid(f)->rowAt(grid(f)->viewport()->height() - 1) + 2;
  ASSERT_LT(firstBelow, 31); // the next error row is not on screen
  f.mnGoToErr->trigger();
  EXPECT_EQ(f.speDataPoint->value(), 30);
  f.mnGoToErr->trigger(); // no error row further down: the table stays
  EXPECT_EQ(f.speDataPoint->value(), 30);
}

TEST_F(DetailsTableTest, RightClickOnAFilledCellSelectsItsRowAndPopsTheMenuUp) {
  TForm1 &f = showFlight();
  QTest::mouseClick(grid(f)->viewport(), Qt::RightButton, {}, cellCentre(f, 3, 5));
  EXPECT_EQ(f.speDataPoint->value(), 5);
  EXPECT_TRUE(f.PopupMenuTab->isVisible());
  EXPECT_TRUE(grid(f)->selectionModel()->isRowSelected(views::DetailsModel::toModelRow(5), {}));
  // An open popup menu takes the mouse and key input, so it is closed before the test goes on.
  f.PopupMenuTab->close();
  ASSERT_NE(f.TOPP().at(0), nullptr);
  // The right click also stores the scroll position for the flight, in step with what is on
  // screen.
  EXPECT_EQ(f.TOPP().at(0)->topRow[0], topRow(f));
}

TEST_F(DetailsTableTest, ValueWindowHandsATimeOrATextOver) {
  TForm1 &f = showFlight();
  auto *values = new TForm2(f.desktop(), &f);
  f.FORM2 = values;
  clickCell(f, 20, 1); // the search column
  QTest::mouseClick(grid(f)->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(grid(f)->horizontalHeader()->sectionViewportPosition(20) + 5,
                           grid(f)->horizontalHeader()->height() / 2)); // the count of the column
  ASSERT_TRUE(values->isVisible());
  // The signal is emitted directly in place of a choice in the window. Records lie a second apart
  // and row 1 is at 14:00:00, so 14:00:45 is row 46.
  emit values->rowChosen("14:00:45");
  EXPECT_EQ(f.speDataPoint->value(), 46);
  EXPECT_EQ(currentRow(f), 46);

  emit values->rowChosen("4"); // no time of day: searched for as text
  EXPECT_EQ(currentRow(f), 31);
}

TEST_F(DetailsTableTest, SensorCsvReloadsAndFiltersItsOwnFile) {
  // Each key gets its own file and window, since the test appends to the file and leaves the table
  // reloaded.
  for (Qt::Key reload : {Qt::Key_Escape, Qt::Key_F5}) {
    QTemporaryDir dir;
    QFile csv(dir.filePath("sensor.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Time,rssi\n12:00:00.000,55\n12:00:01.000,60\n12:00:02.000,55\n");
    // The page opens the file by its name while this handle is still open, so the buffered lines
    // must reach the disk first.
    csv.flush();
    TForm1 &f = open();
    f.tabDetails->AnzeigePX4CSV(csv.fileName());
    ASSERT_EQ(model(f)->rowCount(), 3);
    clickCell(f, 1, 1);
    f.cbxSearch->setText("55");
    keyUp(f, Qt::Key_F4);
    EXPECT_EQ(model(f)->rowCount(), 2);
    // The fourth record tells a real reload from a mere lifting of the filter, which would give 3
    // rows. Closing the file writes it out before the key is sent.
    csv.write("12:00:03.000,70\n"); // the reload reads the file again
    csv.close();
    keyUp(f, reload);
    EXPECT_EQ(model(f)->rowCount(), 4) << QKeySequence(reload).toString().toStdString();
    EXPECT_EQ(model(f)->context().kind, details::TableKind::PX4CSV);
    EXPECT_TRUE(f.isVisible());
  }
}

TEST_F(DetailsTableTest, MavlinkFramesAreFilteredAndEscapeBringsEveryFrameBack) {
  TForm1 &f = open({kSamples + "H520"});
  ASSERT_EQ(f.lbFlights->count(), 1);
  f.lbFlights->setCurrentRow(0);
  f.lbFlightsTag = -1;
  clickFlight(f, 0);
  ASSERT_EQ(model(f)->context().kind, details::TableKind::MAVLink);
  const int frames = model(f)->rowCount();
  // Taken from the first frame, so the filter is certain to have at least one hit in this column.
  const QString name = model(f)->index(0, 8).data().toString();
  clickCell(f, 8, 1);
  f.cbxSearch->setText(name);
  keyUp(f, Qt::Key_F4);
  const int kept = model(f)->rowCount();
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, frames);
  // Both sides are put in upper case, so a filter that ignores case passes too.
  for (int r = 0; r < kept; ++r)
    EXPECT_EQ(model(f)->index(r, 8).data().toString().toUpper(), name.toUpper());
  EXPECT_EQ(QColor(model(f)->index(0, 5).data(Qt::BackgroundRole).value<QBrush>().color()),
            QColor(0x808000)); // the message-id bytes are olive

  keyUp(f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(model(f)->rowCount(), frames);
}

TEST_F(DetailsTableTest, DataPointTypedInGoesToItsRowWithAMargin) {
  TForm1 &f = showFlight();
  f.speDataPoint->setFocus();
  // The typed digits must replace the number in the box; otherwise they would be added to it.
  f.speDataPoint->selectAll();
  QTest::keyClicks(f.speDataPoint, "60");
  QTest::keyClick(f.speDataPoint, Qt::Key_Return);
  EXPECT_EQ(currentRow(f), 60);
  // Four rows stay visible above the target: 60 - 4 = 56. The same top row is kept as the flight's
  // position.
  EXPECT_EQ(topRow(f), 56);
  EXPECT_EQ(f.TOPP().at(0)->topRow[0], 56);
}

TEST_F(DetailsTableTest, AFolderWithFewerFlightsNeverShrinksThePositionsUnderTheOpenTable) {
  TForm1 &f = showFlight();
  // openFolder made room for one flight only; the check on index 2 shows that the positions have
  // grown with the list.
  f.lbFlights->addItems({"2", "3"});
  ASSERT_NE(f.TOPP().at(2), nullptr);
  f.lbFlights->setCurrentRow(2);
  LogFolder other;
  other.write("Telemetry/Telemetry_9.csv", telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 30)));
  // This folder has a single flight, fewer than the three positions in use. They must survive,
  // because the table still open reads and writes them on key presses.
  f.CheckNumTurns(other.path());
  EXPECT_NE(f.TOPP().at(2), nullptr);
  keyUp(f, Qt::Key_Down); // the old table still answers its keys
  // Taken after the first key press, so that the comparison at the end covers only the key pressed
  // with the row out of range.
  const std::size_t kept = f.TOPP().flights.size();
  ASSERT_GE(kept, 3u);
  f.lbFlights->setCurrentRow(5); // a row outside the positions kept: the keys write none
  keyUp(f, Qt::Key_Down);
  EXPECT_EQ(f.TOPP().flights.size(), kept);
}
