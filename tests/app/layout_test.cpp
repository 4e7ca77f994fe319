// What the window shows at its documented size: texts not cut, controls that stay put, hints, and
// the overview's key column on screen.
#include "frame_fixture.h"

#include "app/pages/firmware_table.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/strings.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/status_bar.h"
#include "model/yun_defs.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using namespace skalorin::app;
using namespace telemetry_rows;

namespace {

const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

// The tool tip a widget shows for the mouse resting at `pos`, as the application asks for it.
QString ToolTipAt(QWidget *widget, QPoint pos) {
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
  QApplication::sendEvent(widget, &help);
  QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

int TextWidth(const QLabel *label) {
  return label->fontMetrics().horizontalAdvance(label->text());
}

class LayoutTest : public FrameTest {
protected:
  TForm1 &openShown(QStringList arguments = {}) {
    TForm1 &f = open(std::move(arguments));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
  }
};

} // namespace

TEST_F(LayoutTest, StatusPanelsGrowToTheirTextsAndTheMessageIsElided) {
  TForm1 &f = openShown();
  ASSERT_EQ(f.size(), QSize(1001, 678));
  StatusBar *bar = f.StatusBar1;
  bar->setPanelText(0, "Dateien: 100");
  bar->setPanelText(3, "2019-05-12 14:00:00");
  const QString message(400, QLatin1Char('x'));
  bar->setPanelText(5, message);
  QApplication::processEvents();
  for (int panel : {0, 3}) {
    EXPECT_GE(bar->panel(panel)->contentsRect().width(), TextWidth(bar->panel(panel))) << panel;
    EXPECT_FALSE(bar->panel(panel)->isElided()) << panel;
  }
  EXPECT_EQ(bar->panel(1)->width(), 80); // the documented width stays the least
  EXPECT_EQ(f.width(), 1001);            // a long message does not widen the window
  EXPECT_TRUE(bar->panel(5)->isElided());
  EXPECT_EQ(bar->panelText(5), message);
  EXPECT_EQ(ToolTipAt(bar->panel(5), {5, 5}), message);

  // A message that fits has no tool tip of its own: the status bar's hint shows.
  bar->setPanelText(5, "FlightLog Verzeichnis");
  QApplication::processEvents();
  EXPECT_FALSE(bar->panel(5)->isElided());
  EXPECT_EQ(ToolTipAt(bar->panel(5), {5, 5}), HNTSTATUS1);
  EXPECT_EQ(ToolTipAt(bar->panel(0), {5, 5}), HNTSTATUS1);
}

// Dark pixels of a label's drawing in its pixel rows [top, bottom) over the text's columns.
int InkInRows(QWidget *label, int top, int bottom) {
  const QImage image = label->grab().toImage();
  const QRect text = label->contentsRect();
  int ink = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = text.left() + 1; x < text.right(); ++x)
      ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return ink;
}

TEST_F(LayoutTest, AMessageWithUmlautCapitalsIsDrawnWhole) {
  TForm1 &f = openShown();
  ElidedLabel *panel = f.StatusBar1->panel(5);
  f.StatusBar1->setPanelText(5, "U");
  QApplication::processEvents();
  const int plain = InkInRows(panel, 0, panel->height());
  f.StatusBar1->setPanelText(5, QString::fromUtf8("Ü"));
  QApplication::processEvents();
  EXPECT_GT(InkInRows(panel, 0, panel->height()), plain); // the dots are on the panel
  EXPECT_EQ(InkInRows(panel, 0, 2), 0);                   // below its top edge, not touching it
  f.StatusBar1->setPanelText(5, "gjpqy");
  QApplication::processEvents();
  EXPECT_EQ(InkInRows(panel, panel->height() - 2, panel->height()), 0); // descenders clear the bottom
}

TEST_F(LayoutTest, TheFirmwareTableFitsItsPageWithoutScrollBars) {
  TForm1 &f = openShown({kSamples + "Breeze"});
  ASSERT_EQ(f.size(), QSize(1001, 678));
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.pcSettings3->setCurrentWidget(f.tabCommon);
  f.firmwareTable().FirmwareLesen();
  QApplication::processEvents();
  QTableView *grid = f.tabCommon->gridFirmware;
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
  EXPECT_EQ(grid->columnWidth(0), 75);
  EXPECT_TRUE(grid->horizontalHeader()->font().bold());
}

TEST_F(LayoutTest, TheScanGroupsKeepTheirHeightInALargeWindow) {
  TForm1 &f = openShown({kSamples + "FlightLog"});
  f.resize(1500, 950);
  f.pcMain->setCurrentWidget(f.tabScan);
  QApplication::processEvents();
  // The room below the two groups stays free; neither group grows an empty band.
  for (QWidget *group :
       {static_cast<QWidget *>(f.tabScan->GroupBox10), static_cast<QWidget *>(f.tabScan->GroupBox6)})
    EXPECT_EQ(group->height(), group->sizeHint().height()) << group->objectName().toStdString();
}

TEST_F(LayoutTest, TheVehicleNameFitsAndTheTopRowStaysPut) {
  TForm1 &f = openShown();
  QApplication::processEvents();
  const int folderBox = f.cbxLogDir->width();
  for (int code : {5, 10, 12, 90, 91}) {
    f.StaticText1->setText(skalorin::yun_defs::VTypeToStr(code));
    QApplication::processEvents();
    EXPECT_GE(f.StaticText1->contentsRect().width(), TextWidth(f.StaticText1)) << code;
    EXPECT_EQ(f.cbxLogDir->width(), folderBox) << code;
  }
}

TEST_F(LayoutTest, FlightListShowsItsHint) {
  TForm1 &f = openShown({kSamples + "FlightLog"});
  ASSERT_GT(f.lbFlights->count(), 0);
  const QRect item = f.lbFlights->visualItemRect(f.lbFlights->item(0));
  EXPECT_EQ(ToolTipAt(f.lbFlights->viewport(), item.center()), HNTLISTBOX1);
  const QRect last = f.lbFlights->visualItemRect(f.lbFlights->item(f.lbFlights->count() - 1));
  ASSERT_LT(last.bottom() + 20, f.lbFlights->viewport()->height());
  EXPECT_EQ(ToolTipAt(f.lbFlights->viewport(), {20, last.bottom() + 20}), HNTLISTBOX1); // below the flights
}

TEST_F(LayoutTest, OverviewKeyColumnStaysOnScreenAndEachFolderOpensAtTheLeft) {
  TForm1 &f = openShown({kSamples + "H501"});
  f.resize(700, 500); // narrower than the overview
  QApplication::processEvents();
  QTableView *grid = f.tabOverview->gridOverview;
  QHeaderView *header = grid->horizontalHeader();
  // The key column fits the family's keys and no more.
  const int keyWidth = grid->fontMetrics().horizontalAdvance(grid->model()->index(0, 0).data().toString());
  EXPECT_GE(grid->columnWidth(0), keyWidth);
  EXPECT_LT(grid->columnWidth(0), keyWidth + 40);

  QScrollBar *sideways = grid->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  sideways->setValue(sideways->maximum());
  QApplication::processEvents();
  ASSERT_LT(header->sectionViewportPosition(0), 0); // the table's own key column went left
  auto *keys = grid->findChild<QTableView *>("gridOverviewKeys");
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->isVisible());
  EXPECT_EQ(keys->geometry().left(), grid->viewport()->geometry().left());
  EXPECT_EQ(keys->width(), grid->columnWidth(0));
  EXPECT_EQ(keys->model(), grid->model());
  EXPECT_EQ(keys->visualRect(grid->model()->index(0, 0)).left(), 0);
  for (int c = 1; c < grid->model()->columnCount(); ++c)
    EXPECT_TRUE(keys->isColumnHidden(c)) << c;

  f.cbxLogDir->setText(kSamples + "Breeze");
  f.SelDirAct(QString());
  EXPECT_EQ(sideways->value(), 0);
  EXPECT_EQ(keys->model(), grid->model());
}

TEST_F(LayoutTest, ScanResultsKeepAReadableWidthInASmallWindow) {
  TForm1 &f = openShown({kSamples + "FlightLog"});
  f.resize(640, 480);
  f.pcMain->setCurrentWidget(f.tabScan);
  QApplication::processEvents();
  // The page scrolls sideways rather than squeezing the list of found files to a sliver.
  QTableView *results = f.tabScan->gridScanResult;
  const int path = results->fontMetrics().horizontalAdvance("FlightLog/Telemetry/Telemetry_00002.csv");
  EXPECT_GE(results->width(), path);
  auto *area = f.findChild<QScrollArea *>("tabScanScroll");
  ASSERT_NE(area, nullptr);
  EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

// The controls that Tab visits from the folder box, in order, until it is back there.
QStringList TabStops(TForm1 &f) {
  f.cbxLogDir->setFocus();
  QStringList stops;
  for (int i = 0; i < 80; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *w = QApplication::focusWidget();
    if (!w || w == f.cbxLogDir || w->focusProxy() == f.cbxLogDir || w->parentWidget() == f.cbxLogDir)
      return stops;
    // A radio group is one stop, at its chosen item.
    for (QWidget *named = w->inherits("QRadioButton") ? w->parentWidget() : w; named;
         named = named->parentWidget())
      if (!named->objectName().isEmpty() && !named->objectName().startsWith("qt_")) {
        stops << named->objectName();
        break;
      }
  }
  return stops << "(no way back to the folder box)";
}

TEST_F(LayoutTest, TabRunsThroughThePagesAsTheyAreLaidOutAndRoundTheWindow) {
  TForm1 &f = openShown({kSamples + "FlightLog"});
  f.activateWindow();
  const QStringList frame = {"sbtnLogDir",   "cbxText",  "rgQuelle",   "lbFlights",
                             "cbxSearch",    "btnConv",  "btnArchive", "btnScreenshot",
                             "speDataPoint", "btnClose", "pcMain"};
  struct Case {
    QWidget *page;
    QStringList stops;
  };
  const std::vector<Case> cases = {
      {f.tabOverview, {"gridOverview"}},
      {f.tabScan,
       {"cbxScanDir", "sbtnScanDir", "rgCSVtext", "cbSimu", "btnFlugBuch", "rgErrType", "cbVehicleType",
        "btnScanErr", "gridScanResult"}},
      {f.tabConvert,
       {"pcSettings3", "rgOutFormat", "cbDashw", "cbSensorKML", "tbrDistWP", "ColorButton1", "tbrSaturation",
        "speLinePath", "rgAltitudeType", "cbPilot", "cbExtrude", "cbMarker"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.page->objectName().toStdString());
    f.pcMain->setCurrentWidget(c.page == f.tabConvert ? f.tabSettings : c.page);
    f.pcSettings3->setCurrentWidget(f.tabConvert);
    QApplication::processEvents();
    EXPECT_EQ(TabStops(f).join(" > "), (frame + c.stops).join(" > "));
  }
}
