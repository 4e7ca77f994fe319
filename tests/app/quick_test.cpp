/*
 * Tests the quick-analysis page, whose three charts each plot the column named in one of three
 * edits. A profile, an arrow button or a dropped tree node fills an edit, and its Tag records the
 * column's source. Most tests open a demo flight with flight() and then read the edits, the series
 * and the axis titles. The last two open several folders in the same window, where nothing of the
 * previous flight may stay in the charts.
 */
#include "flight_fixture.h"

#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/status_bar.h"
#include "support/qt_print.h"
#include "views/chart_layer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using namespace skalorin;
using namespace skalorin::app;
using views::TimeChart;

namespace {

class QuickTest : public FlightTest {
protected:
  TForm1 &flight(const QString &dir, const QString &key, int vehicleType) {
    return showFlight(dir, key, vehicleType, [](TForm1 &f) -> QWidget * { return f.tabAnalyze3; });
  }
  static std::size_t points(TimeChart *chart) { return chart->seriesData(Analyze3Page::LineSeries1).size(); }
  // A click on the column tree's current node.
  static void clickTree(TForm1 &f) {
    // setCurrentItem() sends no itemClicked, so the signal for a click is raised by hand.
    QTreeWidget *tree = f.tabData->TreeView1;
    emit tree->itemClicked(tree->currentItem(), 0);
  }
  // One step of the slide show, as its timer runs it.
  static void slideShowStep(TForm1 &f) { QMetaObject::invokeMethod(f.TimerDiashow, "timeout"); }
};

} // namespace

TEST_F(QuickTest, AProfileFillsTheThreeCharts) {
  TForm1 &f = flight("FlightLog", "00001", 5);
  f.mnProfiles->actions()[0]->trigger(); // "FlightMode"
  DataPage *d = f.tabData;
  EXPECT_EQ(d->LabeledEdit1->text(), "f_mode");
  EXPECT_EQ(d->LabeledEdit2->text(), "CH4");
  // Tag 2 is the position of Remote among the tree's top nodes: CH4 is read from there.
  EXPECT_EQ(d->LabeledEdit2->Tag, 2);
  EXPECT_EQ(d->LabeledEdit3->text(), "voltage");
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabAnalyze3);
  Analyze3Page *page = f.tabAnalyze3;
  EXPECT_GT(points(page->Chart3), 100u);
  EXPECT_GT(points(page->Chart4), 100u) << "read from the radio file";
  EXPECT_GT(points(page->Chart5), 100u);
  EXPECT_TRUE(page->Chart4->axisTitle(TimeChart::Axis::Left).startsWith("CH4"));
  EXPECT_EQ(page->Chart3->seriesColor(Analyze3Page::LineSeries1), d->ColorButton2->buttonColor());
  EXPECT_EQ(page->Chart5->toolTip(), "Diagramm für voltage");
}

TEST_F(QuickTest, BreezeAndH501HaveTheirOneProfile) {
  TForm1 &f = flight("H501", "2017-05-01_10-11-12", 91);
  f.mnProfiles->actions()[2]->trigger(); // the third profile
  EXPECT_EQ(f.tabData->LabeledEdit1->text(), "Heading");
  // For the H501 the tag is 91, the vehicle type passed to flight(), and not the position of a
  // tree node.
  EXPECT_EQ(f.tabData->LabeledEdit3->Tag, 91);
  EXPECT_GT(points(f.tabAnalyze3->Chart4), 5u); // "Roll"
  EXPECT_EQ(points(f.tabAnalyze3->Chart3), 0u) << "the demo file names its heading \"Yaw\"";
}

TEST_F(QuickTest, ATreeColumnGoesIntoAnEditByItsArrowButton) {
  TForm1 &f = flight("FlightLog", "00001", 5);
  QTreeWidget *tree = f.tabData->TreeView1;
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  QTreeWidgetItem *remote = tree->topLevelItem(2);
  ASSERT_EQ(remote->text(0), "Remote");
  tree->setCurrentItem(remote->child(2)); // CH2
  clickTree(f);
  EXPECT_TRUE(f.tabData->SpeedButton3->isEnabled());
  // Any entry but 0 will do: filling an edit by hand must set the box back to 0, as the edits no
  // longer match a profile.
  f.tabData->cbxProfiles->setCurrentIndex(4);
  f.tabData->SpeedButton3->click();
  EXPECT_EQ(f.tabData->LabeledEdit3->text(), "CH2");
  EXPECT_EQ(f.tabData->LabeledEdit3->Tag, 2);
  EXPECT_EQ(f.tabData->cbxProfiles->currentIndex(), 0);
  tree->setCurrentItem(remote); // a top node is no column
  clickTree(f);
  EXPECT_FALSE(f.tabData->SpeedButton1->isEnabled());
}

TEST_F(QuickTest, ATreeNodeDroppedOnAnEditFillsIt) {
  TForm1 &f = flight("FlightLog", "00001", 5);
  QTreeWidget *tree = f.tabData->TreeView1;
  QObject *source = tree;
  // An event built by hand has no drag behind it and so no source; the callback supplies one, by
  // reference, so the test can change it below.
  desktop->dragAnswer = [&](const QDropEvent &) { return source; };
  // A drop as the platform delivers it: the drag enters, then drops.
  auto drop = [](LabeledEdit *edit, const QMimeData *data) {
    const QPointF at = edit->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(enter.isAccepted()) << edit->objectName().toStdString();
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(edit, &dropped);
  };
  // node and column locate the tree item, name and source are expected in the edit: the first case
  // takes child 3 of top node 2 and expects CH3 with Tag 2.
  struct Case {
    LabeledEdit *edit;
    int node, column;
    const char *name;
    int source;
  } cases[] = {{f.tabData->LabeledEdit1, 2, 3, "CH3", 2},
               {f.tabData->LabeledEdit2, 0, 1, "voltage", 0},
               {f.tabData->LabeledEdit3, 2, 1, "CH1", 2}};
  for (const Case &c : cases) {
    QTreeWidgetItem *node = tree->topLevelItem(c.node)->child(c.column);
    tree->setCurrentItem(node);
    // The model hands over ownership of the data, and the events only point to it, so it must live
    // until the drop is done.
    const std::unique_ptr<QMimeData> data(tree->model()->mimeData({tree->currentIndex()}));
    f.tabData->cbxProfiles->setCurrentIndex(4);
    drop(c.edit, data.get());
    EXPECT_EQ(c.edit->text(), c.name);
    EXPECT_EQ(c.edit->Tag, c.source) << c.name;
    EXPECT_EQ(f.tabData->cbxProfiles->currentIndex(), 0) << c.name; // no profile any more
  }

  // A text dragged from another program fills nothing.
  source = nullptr;
  QMimeData text;
  text.setText("altitude");
  // The drag is still accepted on entering; only the drop is ignored, so the voltage of the second
  // case stays.
  drop(f.tabData->LabeledEdit2, &text);
  EXPECT_EQ(f.tabData->LabeledEdit2->text(), "voltage");
}

TEST_F(QuickTest, SlideShowStepsThroughTheProfiles) {
  TForm1 &f = flight("FlightLog", "00001", 5);
  // The steps are run by hand rather than waited for; after the third the status bar names entry 2
  // of the box.
  f.mnSlideshow->trigger();
  EXPECT_TRUE(f.TimerDiashow->isActive());
  slideShowStep(f);
  EXPECT_EQ(f.tabData->LabeledEdit1->text(), "fsk_rssi");
  slideShowStep(f);
  EXPECT_EQ(f.tabData->LabeledEdit1->text(), "f_mode");
  EXPECT_EQ(f.StatusBar1->panelText(5), "Profile: FlightMode");
  slideShowStep(f);
  EXPECT_EQ(f.StatusBar1->panelText(5), "Profile: " + f.tabData->cbxProfiles->itemText(2));
  // Choosing the default profile also ends the slide show.
  f.tabData->btnDefaultProfile->click();
  EXPECT_FALSE(f.TimerDiashow->isActive());
}

namespace {

// The folders of the demo sets, opened as a user opens them one after the other.
const QString kSamples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");

// The quick-analysis page chosen on the tab bar.
void ShowQuickPage(TForm1 &f) {
  f.pcMain->setCurrentWidget(f.tabAnalyze3);
  // Qt reports a page change only when the page really changes, so the handler is called outright
  // to cover a page that was already in front.
  f.pcMainChange();
}

} // namespace

TEST_F(QuickTest, EachFolderFamilyChartsItsOwnFilesAtTheFirstVisit) {
  // pitch, roll and yaw (the edits' defaults) are columns of every family.
  TForm1 &f = open({kSamples + "Breeze"});
  ShowQuickPage(f);
  EXPECT_GT(points(f.tabAnalyze3->Chart3), 5u) << "Breeze at the first visit";
  // FlightLog comes twice, so it is also opened after the H501. The page stays in front and must
  // fill its charts without being chosen again.
  for (const char *next : {"FlightLog", "H501", "FlightLog"}) {
    f.FormDropFiles({kSamples + next});
    ASSERT_EQ(f.pcMain->currentWidget(), f.tabAnalyze3);
    for (TimeChart *chart : {f.tabAnalyze3->Chart3, f.tabAnalyze3->Chart4, f.tabAnalyze3->Chart5})
      EXPECT_GT(points(chart), 5u) << next << " " << chart->objectName().toStdString();
  }
  EXPECT_EQ(f.tabData->LabeledEdit2->Tag, 0);
}

TEST_F(QuickTest, ChartsAfterAMavlinkFlightCarryOnlyTheirOwnTitles) {
  TForm1 &f = open({kSamples + "H520"});
  // Pins the precondition: the H520 puts a title of its own on the axis, which would be seen if it
  // were carried over.
  ASSERT_EQ(f.tabAnalyze3->Chart3->axisTitle(TimeChart::Axis::Left), "voltage [V]");
  f.FormDropFiles({kSamples + "FlightLog"});
  ShowQuickPage(f);
  auto expectOwnTitles = [&](const char *when) {
    const LabeledEdit *edits[3] = {f.tabData->LabeledEdit1, f.tabData->LabeledEdit2, f.tabData->LabeledEdit3};
    const TimeChart *charts[3] = {f.tabAnalyze3->Chart3, f.tabAnalyze3->Chart4, f.tabAnalyze3->Chart5};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(charts[i]->title().isEmpty()) << when << " " << charts[i]->title().join('|').toStdString();
      EXPECT_TRUE(charts[i]->axisTitle(TimeChart::Axis::Left).startsWith(edits[i]->text())) << when;
    }
  };
  expectOwnTitles("flight");
  f.mnSlideshow->trigger();
  // By the second step the edits hold other columns, so the titles are compared with new texts.
  slideShowStep(f);
  slideShowStep(f);
  expectOwnTitles("slide show");
}
