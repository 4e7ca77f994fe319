/*
 * Drives the main window's height chart page with demo flights and checks what it draws, picks,
 * saves and clears. A test usually gets its window by showing one flight with the chart page open,
 * then compares the chart's series, the status bar panels and the cut marks that tabDetails keeps.
 * Once a span is marked, panel 3 shows its begin and panel 4 its end, while panel 5 carries
 * messages. Order matters around the cursor: mnCursorEin is a toggle, so each trigger depends on
 * the state the one before left.
 */
#include "flight_fixture.h"

#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/sensor_plus_view.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "model/datetime.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <set>

using namespace skalorin;
using namespace skalorin::app;
using views::TimeChart;

namespace {

// The helpers are static and take the window, because they need nothing else of the fixture; only
// chartOf goes through showFlight and so sets up the flight.
class HdiaTest : public FlightTest {
protected:
  // The height chart of one demo flight, as a click on the flight with the chart page open shows it.
  TForm1 &chartOf(const QString &dir, const QString &key, int vehicleType) {
    // The page is given as a function of the window, so a caller can name it before it holds a
    // window.
    return showFlight(dir, key, vehicleType, [](TForm1 &f) -> QWidget * { return f.tabHdia; });
  }
  static TimeChart *chart(TForm1 &f) { return f.tabHdia->Chart1; }
  // The first child widget of the chart, looked up without a name. The tests send it mouse events
  // at points taken from plotArea(), so both must use the same coordinates.
  static QWidget *plot(TForm1 &f) { return chart(f)->findChild<QWidget *>(); }
  // The time of the middle of the chart's plot area.
  static QPoint middle(TForm1 &f) { return chart(f)->plotArea().center(); }
  // The page chosen again on the tab bar, from the overview: the chart is drawn afresh.
  static void chooseAgain(TForm1 &f) {
    // A click on the tab that is already current changes no page, so the first click leaves for
    // tab 0 and the second comes back. The index in the tab widget is also the index in its tab
    // bar.
    QTabBar *bar = f.pcMain->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.pcMain->indexOf(f.tabHdia)).center());
  }
};

} // namespace

TEST_F(HdiaTest, DemoFlightsHaveBarsLinesAndTitle) {
  // Types 5 and 91 label the right axis in volts, type 90 in percent. For H501 only the start of
  // the title is compared, without a height.
  struct Case {
    const char *dir, *key;
    int type;
    const char *title, *battery;
  } cases[] = {
      {"FlightLog", "00001", 5, "Gipfelhöhe: 55.00m", "LiPo [V]"},
      {"Breeze", "17", 90, "Gipfelhöhe: 14.95m", "LiPo [%]"},
      {"H501", "2017-05-01_10-11-12", 91, "Gipfelhöhe: ", "LiPo [V]"},
  };
  for (const Case &c : cases) {
    TForm1 &f = chartOf(c.dir, c.key, c.type);
    const HdiaPage *page = f.tabHdia;
    // The bars are spread over several series, so their sizes are summed; a single series may stay
    // empty without failing the test.
    std::size_t bars = 0;
    for (int s : page->Chart1BarSeries)
      bars += chart(f)->seriesData(s).size();
    EXPECT_GT(bars, 10u) << c.dir;
    EXPECT_GT(chart(f)->seriesData(page->Chart1LineSeries1).size(), 10u) << c.dir;
    EXPECT_GT(chart(f)->seriesData(page->Chart1LineSeries2).size(), 10u) << c.dir;
    // This must stop the test, because the next line takes the first title line and an empty list
    // has none.
    ASSERT_FALSE(chart(f)->title().isEmpty()) << c.dir;
    EXPECT_TRUE(chart(f)->title()[0].startsWith(c.title)) << chart(f)->title()[0].toStdString();
    EXPECT_EQ(chart(f)->axisTitle(TimeChart::Axis::Left), "Ascent [m]");
    EXPECT_EQ(chart(f)->axisTitle(TimeChart::Axis::Right), c.battery) << c.dir;
    EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith("Höhenprofil aus ")) << c.dir;
  }
}

TEST_F(HdiaTest, WarningLineAndPercentAxis) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  // The warning level is a voltage, 13.2 here. It fits the axis only while that counts volts, so
  // it has to vanish once the axis turns to percent.
  const int warning = f.tabHdia->Chart1ConstantLine2;
  EXPECT_TRUE(chart(f)->constantLineVisible(warning));
  EXPECT_NEAR(chart(f)->constantLinePosition(warning), 13.2, 1e-9);
  // Ticking the box alone is not relied on to redraw: the page is chosen again before the chart is
  // read.
  f.tabCommon->cbCap->setChecked(true);
  chooseAgain(f);
  ASSERT_EQ(f.pcMain->currentWidget(), f.tabHdia);
  EXPECT_FALSE(chart(f)->constantLineVisible(warning));
  EXPECT_EQ(chart(f)->axisTitle(TimeChart::Axis::Right), "LiPo [%]");
  // In percent mode the battery line holds whole numbers, so each value must equal its own
  // rounding. ASSERT ends the test at the first miss instead of reporting every point.
  for (double v : chart(f)->seriesData(f.tabHdia->Chart1LineSeries1).y)
    ASSERT_EQ(v, std::round(v));
}

TEST_F(HdiaTest, CursorPicksTheRecordAndAClickAnalysesIt) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  f.mnCursorEin->trigger();
  // The menu text names what the next trigger will do, so it reads "aus" while the cursor is on.
  EXPECT_EQ(f.mnCursorEin->text(), "Kursor aus");
  EXPECT_EQ(f.StatusBar1->Tag, 1);
  // A series keeps x and row side by side: x[i] is the place on the time axis and row[i] the
  // record in the details table that the point was drawn from. That lets the test predict which
  // record the crosshair picks.
  const charts::ChartSeries &altitude = chart(f)->seriesData(f.tabHdia->Chart1LineSeries2);
  const std::size_t point = altitude.size() / 2;
  chart(f)->moveCrosshairTo(altitude.x[point]);
  EXPECT_EQ(f.speDataPoint->value(), altitude.row[point]);
  // The same form as the cut marks: date and time.
  EXPECT_EQ(
      f.StatusBar1->panelText(3),
      model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", f.tabDetails->table().rowTime(altitude.row[point])));
  EXPECT_TRUE(f.StatusBar1->panelText(5).contains("m - f_mode="));

  // A drag pans and analyses nothing; a click analyses.
  QTest::mousePress(plot(f), Qt::LeftButton, {}, middle(f));
  QTest::mouseMove(plot(f), middle(f) + QPoint(60, 0));
  QTest::mouseRelease(plot(f), Qt::LeftButton, {}, middle(f) + QPoint(60, 0));
  EXPECT_FALSE(f.StatusBar1->panelText(5).startsWith("Datenanalyse"));
  QTest::mouseClick(plot(f), Qt::LeftButton, {}, middle(f));
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith("Datenanalyse  über  "))
      << f.StatusBar1->panelText(5).toStdString();
  // A mark of 0 means not set, so a value above 0 shows that the click stored a begin.
  EXPECT_GT(f.tabDetails->cutBegin(), 0);

  f.mnCursorEin->trigger();
  EXPECT_EQ(f.mnCursorEin->text(), "Kursor ein");
  EXPECT_FALSE(chart(f)->crosshairEnabled());
}

TEST_F(HdiaTest, CursorOffShowsTheSpanTheClicksMarked) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  QPushButton *cut = f.tabData->btnCut;
  // A click at a part of the plot area's width puts the cursor there and analyses from there.
  auto clickAt = [&](double part) {
    // For example, with a plot area that starts at x = 50 and is 800 wide, part 0.25 gives 50 +
    // 200 = 250. The height does not matter for the time picked, so the click goes to the vertical
    // centre.
    const QRect area = chart(f)->plotArea();
    QTest::mouseClick(plot(f), Qt::LeftButton, {},
                      QPoint(area.left() + int(part * area.width()), area.center().y()));
  };
  // The cursor has to be on before the click, because the click analyses from the cursor's record.
  f.mnCursorEin->trigger();
  clickAt(0.25); // the begin
  ASSERT_GT(f.tabDetails->cutBegin(), 0);
  EXPECT_EQ(f.tabDetails->cutEnd(), 0);
  // Switching the cursor off turns the panels from the picked record back to the marks. Only the
  // begin exists so far, which is not enough to cut.
  f.mnCursorEin->trigger();
  EXPECT_EQ(f.StatusBar1->panelText(3),
            model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", f.tabDetails->cutBegin()));
  EXPECT_FALSE(cut->isEnabled()); // no end yet

  // The begin survives switching the cursor off and on. A click at a later time, half way instead
  // of a quarter, then sets the end and leaves the begin in place.
  f.mnCursorEin->trigger();
  clickAt(0.5); // later: the end
  ASSERT_GT(f.tabDetails->cutEnd(), f.tabDetails->cutBegin());
  EXPECT_TRUE(f.StatusBar1->panelText(5).startsWith("Datenanalyse"));
  f.mnCursorEin->trigger();
  EXPECT_EQ(f.StatusBar1->panelText(3),
            model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", f.tabDetails->cutBegin()));
  EXPECT_EQ(f.StatusBar1->panelText(4),
            model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", f.tabDetails->cutEnd()));
  // The marks are date-time numbers, so their difference can be formatted as a duration with the
  // same function.
  EXPECT_EQ(f.StatusBar1->panelText(5),
            "Dauer " +
                model::FormatDateTime(u"= nn:ss.zzz", f.tabDetails->cutEnd() - f.tabDetails->cutBegin()));
  EXPECT_TRUE(cut->isEnabled());
}

TEST_F(HdiaTest, SavedPictureIsAPngOfTheChartAsDrawn) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  LogFolder out;
  const QString target = out.path() + "/chart.png";
  // The scripted save dialog returns this path whatever it is asked. The lambda refers to target,
  // so the action must run while target is in scope.
  desktop->saveAnswer = [&](const QString &, const QString &, const QString &) { return target; };
  find<QAction>("mnSaveAsHist")->trigger();
  QImageReader reader(target);
  EXPECT_EQ(reader.format(), "png");
  const QImage saved = reader.read();
  ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
  // Equal sizes show that the file holds the chart at its own size, not a rescaled copy.
  EXPECT_EQ(saved.size(), chart(f)->picture().size());
  std::set<QRgb> colours; // bars, lines and axes, not an empty picture
  // Every fourth pixel each way, about one in sixteen, is enough to count colours. A blank picture
  // would give a single one.
  for (int y = 0; y < saved.height(); y += 4)
    for (int x = 0; x < saved.width(); x += 4)
      colours.insert(saved.pixel(x, y));
  EXPECT_GT(colours.size(), 10u);
}

TEST_F(HdiaTest, AMissingFileLeavesAnEmptyChart) {
  TForm1 &f = chartOf("FlightLog", "00009", 5);
  // Only the end of the message is compared, because the text before the file name may hold a
  // folder that differs between machines.
  EXPECT_TRUE(f.StatusBar1->panelText(5).endsWith("Telemetry_00009.csv nicht vorhanden"))
      << f.StatusBar1->panelText(5).toStdString();
  EXPECT_TRUE(chart(f)->seriesData(f.tabHdia->Chart1LineSeries2).empty());
  EXPECT_TRUE(chart(f)->title().isEmpty());
}

TEST_F(HdiaTest, ClearedPageShowsAnEmptyChartSetUpForTheFolder) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  ASSERT_FALSE(chart(f)->title().isEmpty());
  // Clearing removes what belongs to the flight (series and title) but keeps what belongs to the
  // folder: the unit of the right axis and the warning line.
  f.tabHdia->clear();
  const HdiaPage *page = f.tabHdia;
  for (int s : page->Chart1BarSeries)
    EXPECT_TRUE(chart(f)->seriesData(s).empty());
  EXPECT_TRUE(chart(f)->seriesData(page->Chart1LineSeries1).empty());
  EXPECT_TRUE(chart(f)->seriesData(page->Chart1LineSeries2).empty());
  EXPECT_TRUE(chart(f)->title().isEmpty());
  EXPECT_EQ(chart(f)->axisTitle(TimeChart::Axis::Right), "LiPo [V]");
  EXPECT_TRUE(chart(f)->constantLineVisible(page->Chart1ConstantLine2)); // the folder's warning level
}

TEST_F(HdiaTest, AShortFlightLeavesTheAnalysisLengthOfTheNextFlightAlone) {
  // Flight 1 has 16 lines (an analysis of at most 6 records), flight 2 has 61.
  LogFolder logs;
  std::vector<telemetry_rows::Rec> shortFlight, longFlight;
  for (int s = 0; s < 60; ++s) {
    // The short flight is the first 15 of the 60 records. With one more line in each file that
    // makes the 16 and 61 lines named above.
    if (s < 15)
      shortFlight.push_back({s, 3, 10.0 + s});
    longFlight.push_back({s, 3, 10.0 + s});
  }
  logs.write("FlightLog/Telemetry/Telemetry_00001.csv", telemetry_rows::Telemetry(shortFlight));
  logs.write("FlightLog/Telemetry/Telemetry_00002.csv", telemetry_rows::Telemetry(longFlight));
  TForm1 &f = open({logs.path() + "/FlightLog"});
  SpinEdit *numPoints = f.tabData->speNumPoints;
  struct Case {
    QWidget *page;
    const char *name;
  } pages[] = {{f.tabDetails, "details"}, {f.tabHdia, "height chart"}};
  for (const Case &page : pages) {
    f.pcMain->setCurrentWidget(page.page);
    f.pcMainChange();
    // On the second pass the loop below has ended on row 1, so the value is again set with the
    // long flight shown.
    numPoints->setValue(30); // the user's choice, on the long flight
    // Going back and forth twice gives 6, 30, 6, 30. The limit of the short flight must apply each
    // time it is shown, yet must not replace the 30 that the long flight gets back.
    for (int row : {0, 1, 0, 1}) {
      f.lbFlights->setCurrentRow(row);
      f.lbFlightsClick();
      EXPECT_EQ(numPoints->value(), row == 0 ? 6 : 30) << page.name << " flight " << row + 1;
    }
  }
}

TEST_F(HdiaTest, RangePanelsBelongToTheFlightShown) {
  TForm1 &f = chartOf("FlightLog", "00001", 5);
  // With both panels empty this gives just " | ", the value the checks below use for no marks.
  auto panels = [&] { return f.StatusBar1->panelText(3) + " | " + f.StatusBar1->panelText(4); };
  // Does what a click with the cursor on does, but without the mouse: the crosshair goes to the
  // point a third of the way along and Analyse() is called directly. An ASSERT in a lambda leaves
  // only the lambda, so the caller has to check the result itself if it must stop.
  auto markSpan = [&] {
    f.mnCursorEin->trigger();
    const charts::ChartSeries &altitude = chart(f)->seriesData(f.tabHdia->Chart1LineSeries2);
    chart(f)->moveCrosshairTo(altitude.x[altitude.size() / 3]);
    f.tabHdia->Analyse();
    ASSERT_NE(panels(), " | ");
  };
  // The same flight shown again keeps its marks, in the one form of the panels.
  markSpan();
  ASSERT_GT(f.tabDetails->cutBegin(), 0);
  const QString marked = panels();
  f.pcMain->setCurrentWidget(f.tabDetails); // the same flight on another page
  f.pcMainChange();
  EXPECT_EQ(panels(), marked);
  f.pcMain->setCurrentWidget(f.tabHdia);
  f.pcMainChange();
  // Another source shows the same flight again. The begin stays in panel 3, and panel 4 is empty
  // because only one analysis was made and no end is set.
  f.rgQuelle->setItemIndex(1);
  f.rgQuelleClick();
  EXPECT_EQ(panels(), model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", f.tabDetails->cutBegin()) + " | ");

  // Another folder: its flight shows neither the panels nor the marks of the flight before.
  f.FormDropFiles({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H501")});
  // The checks below rely on the H501 folder being loaded, so anything else ends the test here.
  ASSERT_EQ(f.folderState().V_TYPE, 91);
  EXPECT_EQ(panels(), " | ") << "another folder";
  EXPECT_EQ(f.tabDetails->cutBegin(), 0);
  EXPECT_FALSE(f.tabData->btnCut->isEnabled());

  // The H501 stamps hold the time of day; the panels and the marks show it on the flight's date.
  markSpan();
  // Only date and hour are compared, since minutes and seconds depend on the record picked.
  EXPECT_TRUE(f.StatusBar1->panelText(3).startsWith("2017-05-01 10:")) << panels().toStdString();
  EXPECT_TRUE(f.StatusBar1->panelText(4).startsWith("2017-05-01 10:")) << panels().toStdString();
  EXPECT_TRUE(f.tabData->lblBegin->text().startsWith("2017-05-01 10:"))
      << f.tabData->lblBegin->text().toStdString();

  // A MAVLink file opened outside the flight list (a scan hit, the file menu) shows neither.
  f.sensorPlus().showPickedMavlinkFile(
      QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"));
  EXPECT_EQ(panels(), " | ") << "a picked file";
  EXPECT_EQ(f.tabDetails->cutBegin(), 0);
}
