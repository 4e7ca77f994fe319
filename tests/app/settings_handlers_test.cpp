/*
 * Works the main window's controls and checks what a change sets off elsewhere: label texts, the
 * status bar, the convert commands, the stored message mask, the value window and the overview. A
 * test gets the window from the fixture's open(), with or without a folder, changes a control by a
 * simulated click or its setter, and then reads the other controls. clickItem and chooseColour
 * stand in for the user, and OneFlightFolder supplies a folder with a single flight. Tests of the
 * value window put a local TForm2 into FORM2 and must take it out again before that local object
 * dies.
 */
#include "frame_fixture.h"

#include "app/pages/hdia_page.h"
#include "app/pages/quick_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/tform2.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/track_bar.h"
#include "details/table_context.h"
#include "model/settings_file.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "views/chart_layer.h"
#include "views/details_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace skalorin::app;

namespace {
// A click on a choice as the user makes it (a click in the middle of a wide button may miss its text).
void clickItem(RadioGroup *group, int index) {
  // The buttons are found by name, the group's object name plus "_" and the index, such as
  // "rgOutFormat_2". The button has to exist, because the result of findChild is used without a
  // check.
  group->findChild<QRadioButton *>(group->objectName() + QStringLiteral("_%1").arg(index))->click();
}

// Clicks a colour button and answers its colour dialog with the given colour.
void chooseColour(ColorButton *button, const QColor &colour) {
  // Queued before the click, because the click does not return while the modal dialog is open. The
  // dialog's own event loop runs this lambda, and accept() then lets the click finish.
  QTimer::singleShot(0, [colour] {
    auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only the lambda, so the test itself goes on after the failure is
    // recorded.
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(colour);
    dialog->accept();
  });
  QTest::mouseClick(button, Qt::LeftButton);
}

// A FlightLog folder of one flight whose telemetry header names its columns as given.
class OneFlightFolder : public LogFolder {
public:
  explicit OneFlightFolder(const QByteArray &header = telemetry_rows::kHeader) {
    // Written in the constructor, so the flight is already on disk when a test hands folder() to
    // open().
    write("FlightLog/Telemetry/Telemetry_00001.csv",
          telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, 6), header));
  }
  QString folder() const { return path() + "/FlightLog"; }
};
} // namespace

// With no folder there is nothing to convert: index 2 changes the extension in the status bar and
// the tool tip, but both convert commands must stay disabled.
TEST_F(FrameTest, OutputFormatWithoutFolderChangesTextsOnly) {
  TForm1 &f = open();
  clickItem(f.tabConvert->rgOutFormat, 2);
  EXPECT_EQ(f.StatusBar1->panelText(2), QStringLiteral(".gpx"));
  EXPECT_EQ(f.btnConv->toolTip(), QStringLiteral("Daten konvertieren und diese speichern (+ .gpx)"));
  EXPECT_FALSE(f.btnConv->isEnabled());
  EXPECT_FALSE(f.mnConvert->isEnabled());
}

// Checking cbThunder forces altitude mode 0 and remembers the one chosen before. Unchecking brings
// that one back, here 2 to 0 to 2.
TEST_F(FrameTest, ThunderbirdKeepsTheAltitudeModeAside) {
  TForm1 &f = open();
  f.tabConvert->rgAltitudeType->setItemIndex(2);
  f.tabCommon->cbThunder->setChecked(true);
  EXPECT_EQ(f.tabConvert->rgAltitudeType->itemIndex(), 0);
  f.tabCommon->cbThunder->setChecked(false);
  EXPECT_EQ(f.tabConvert->rgAltitudeType->itemIndex(), 2);
}

// Checking cbExtrude moves the mode from 0 to 1. Unlike cbThunder it restores nothing: the 2
// chosen while it was checked is still there after the check mark goes.
TEST_F(FrameTest, ExtrudeForcesRelativeToGroundOnlyWhenChecked) {
  TForm1 &f = open();
  f.tabConvert->rgAltitudeType->setItemIndex(0);
  f.tabConvert->cbExtrude->setChecked(true);
  EXPECT_EQ(f.tabConvert->rgAltitudeType->itemIndex(), 1);
  f.tabConvert->rgAltitudeType->setItemIndex(2);
  f.tabConvert->cbExtrude->setChecked(false);
  EXPECT_EQ(f.tabConvert->rgAltitudeType->itemIndex(), 2);
}

TEST_F(FrameTest, WaypointDistanceFollowsTheUnit) {
  TForm1 &f = open();
  f.tabConvert->tbrDistWP->setValue(40);
  EXPECT_EQ(f.tabConvert->lblDistWP->text(), QStringLiteral("Entfernung zwischen Waypoints  40m"));
  // The unit is changed before the slider moves, so the next move has to write its text in feet:
  // 30 m / 0.3048 = 98.4, shown as 98ft.
  f.tabData->rgSpeedUnit->setItemIndex(2);
  f.tabConvert->tbrDistWP->setValue(30);
  EXPECT_EQ(f.tabConvert->lblDistWP->text(), QStringLiteral("Entfernung zwischen Waypoints  98ft"));
  EXPECT_EQ(f.tabConvert->tbrDistWP->toolTip(), QStringLiteral("98ft"));
  // The slider itself keeps counting in metres; only the label and the tool tip are converted.
  EXPECT_EQ(f.tabConvert->tbrDistWP->selEnd, 30);
}

TEST_F(FrameTest, StickCalculatorConvertsBothWays) {
  TForm1 &f = open();
  CommonPage *c = f.tabCommon;
  EXPECT_EQ(c->speStk->value(), 2048);
  EXPECT_EQ(c->speProz->value(), 0);
  // The percentage runs from -150 to 150 over stick values 0 to 4095, with 0 % at 2048. Both ends
  // are checked, as the upper one is 4095 and not 4096.
  c->speProz->setValue(-150);
  EXPECT_EQ(c->speStk->value(), 0);
  c->speProz->setValue(150);
  EXPECT_EQ(c->speStk->value(), 4095);
  c->speStk->setValue(2048);
  // A Qt spin box does not send editingFinished from setValue, so the end of the user's typing is
  // signalled by hand. The stick value must come through the conversion unchanged.
  emit c->speStk->editingFinished();
  EXPECT_EQ(c->speProz->value(), 0);
  EXPECT_EQ(c->speStk->value(), 2048);
}

TEST_F(FrameTest, VehicleTypeFilterFollowsItsCheckBox) {
  TForm1 &f = open();
  EXPECT_FALSE(f.findChild<RadioGroup *>("rgVehicleType")->isEnabled());
  f.findChild<QCheckBox *>("cbVehicleType")->setChecked(true);
  EXPECT_TRUE(f.findChild<RadioGroup *>("rgVehicleType")->isEnabled());
}

TEST_F(FrameTest, MessageFilterClicksAndDoubleClicks) {
  TForm1 &f = open();
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.pcSettings3->setCurrentWidget(f.tabData);
  CheckGroup *filter = f.tabData->MAVmsg;
  // The mask as the window stores it (it saves its settings when it closes).
  const auto storedMask = [&f] {
    // Closing is what writes the file, so the mask can only be read after close(). The window is
    // shown again because the test goes on clicking in it.
    f.close();
    const QString mask = skalorin::model::readSettingsFile(TForm1::settingsFileName()).value("MAVmsg.Tag");
    f.show();
    return mask.toUInt();
  };
  QTest::mouseClick(filter->item(0), Qt::LeftButton);
  // Item i owns bit 13 - i, so item 0 is bit 13 and item 12 is bit 1. The stored value starts at
  // 0xFFFF; with item 0 off it is rebuilt from the items as bits 1 to 12, 0x1FFE.
  EXPECT_EQ(storedMask(), 0x1FFEu);
  QTest::mouseClick(filter->item(0), Qt::LeftButton);
  // All 13 items are checked again, yet the mask is 0x3FFE and not 0xFFFF: single clicks set only
  // the bits that belong to an item.
  EXPECT_EQ(storedMask(), 0x3FFEu);
  // Leaves item 12 as the only checked one, so that turning the marks over has something to change
  // in both directions.
  for (int i = 0; i < 12; ++i)
    filter->setChecked(i, false);
  // Ctrl and a double click on the box beside its items turn every mark over.
  const QPoint besideItems(filter->width() / 2, 1);
  // The point has to miss the items, or the double click would not be one beside them.
  ASSERT_EQ(filter->childAt(besideItems), nullptr);
  QTest::mouseDClick(filter, Qt::LeftButton, Qt::ControlModifier, besideItems);
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(filter->checked(i)) << i;
  EXPECT_FALSE(filter->checked(12));
  // Items 0 to 11 are bits 13 down to 2, which gives 0x3FFC.
  EXPECT_EQ(storedMask(), 0x3FFCu);
  // Without Ctrl, a double click on an item checks them all and stores the full 0xFFFF, including
  // the bits that have no item.
  QTest::mouseDClick(filter->item(3), Qt::LeftButton);
  EXPECT_TRUE(filter->checked(12));
  EXPECT_EQ(storedMask(), 0xFFFFu);
}

TEST_F(FrameTest, SpecialCommandRevealedByCtrlS) {
  TForm1 &f = open();
  // A widget on a hidden page is never visible, so the page is brought up first. Otherwise the
  // first check would pass for the wrong reason.
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.pcSettings3->setCurrentWidget(f.tabCommon);
  EXPECT_FALSE(f.tabCommon->btnSpecial->isVisible());
  QTest::keyClick(f.tabCommon->gbDiverse, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(f.tabCommon->btnSpecial->isVisible());
}

TEST_F(FrameTest, MultiSelectOnlyOnTheDataAnalysisPage) {
  TForm1 &f = open();
  EXPECT_EQ(f.lbFlights->selectionMode(), QAbstractItemView::SingleSelection);
  f.pcMain->setCurrentWidget(f.tabSettings);
  f.pcSettings3->setCurrentWidget(f.tabData);
  EXPECT_EQ(f.lbFlights->selectionMode(), QAbstractItemView::ExtendedSelection);
  f.pcMain->setCurrentWidget(f.tabOverview);
  EXPECT_EQ(f.lbFlights->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(FrameTest, ValueWindowShowsAboveTheMainWindow) {
  TForm1 &f = open();
  TForm2 form2(f.desktop(), &f);
  // FORM2 is a plain pointer to a local object. It is set back to null at the end because the main
  // window outlives form2.
  f.FORM2 = &form2;
  // A width of 0 means as wide as the pages; another value, such as 500 below, is taken as it is.
  f.DoForm2Show(0);
  EXPECT_TRUE(form2.isVisible());
  EXPECT_EQ(form2.width(), f.pcMain->width());
  f.DoForm2Show(500);
  EXPECT_EQ(form2.width(), 500);
  f.FORM2 = nullptr;
}

// Where the window stands when it first shows: a window moved only after that would be framed by
// the desktop first and keep its title bar above the screen.
class PositionAtShow : public QObject {
public:
  // Stays at (-1, -1) if no show event arrives. With several shows the last one counts.
  QPoint position{-1, -1};
  QSize size;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      // The cast is unchecked, so this filter may be installed on widgets only.
      position = static_cast<QWidget *>(watched)->pos();
      size = static_cast<QWidget *>(watched)->size();
    }
    // The event is only watched; returning false passes it on to the window.
    return false;
  }
};

TEST_F(FrameTest, ValueWindowIsPlacedBeforeItShows) {
  TForm1 &f = open();
  f.resize(640, 480); // the value window, as wide as the pages, fits on the screen beside it
  f.move(100, 400);
  TForm2 form2(f.desktop(), &f);
  f.FORM2 = &form2;
  PositionAtShow atShow;
  // Has to be installed before DoForm2Show, which is the call that sends the show event.
  form2.installEventFilter(&atShow);
  f.DoForm2Show(0);
  // Equal positions mean that the window was not moved any more once it had been shown.
  EXPECT_EQ(atShow.position, form2.pos());
  EXPECT_EQ(atShow.size.width(), f.pcMain->width());
  // The left edge lines up with the pages: the main window's frame plus the offset of pcMain
  // inside it.
  EXPECT_EQ(form2.pos().x(), f.frameGeometry().left() + f.pcMain->mapTo(&f, QPoint(0, 0)).x());
  f.FORM2 = nullptr;
}

TEST_F(FrameTest, EscapeOnTheHeightChartFirstSwitchesTheCursorOff) {
  TForm1 &f = open();
  f.pcMain->setCurrentWidget(f.tabHdia);
  f.mnCursorEin->trigger();
  ASSERT_EQ(f.mnCursorEin->text(), "Kursor aus");
  // The number of points starts at 20: one Ctrl and plus makes 21, two Ctrl and minus make 19.
  QTest::keyClick(f.pcMain, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(f.tabData->speNumPoints->value(), 21);
  QTest::keyClick(f.pcMain, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(f.pcMain, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f.tabData->speNumPoints->value(), 19);
  // One Escape does both: it switches the cursor off, with the menu text offering to switch it on
  // again, and closes the window.
  QTest::keyClick(f.pcMain, Qt::Key_Escape);
  EXPECT_EQ(f.mnCursorEin->text(), "Kursor ein");
  EXPECT_FALSE(f.tabHdia->Chart1->crosshairEnabled());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(FrameTest, ConversionSettingsReenableTheConvertCommandWhileFlightsAreListed) {
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/FlightLog")});
  ASSERT_GT(f.lbFlights->count(), 0);
  ConvertPage *c = f.tabConvert;
  struct Change {
    const char *name;
    std::function<void()> act;
    bool menuToo; // mnConvert follows (EnSave); otherwise only btnConv
  } changes[] = {
      {"cbPilot", [c] { c->cbPilot->toggle(); }, true},
      {"cbDashw", [c] { c->cbDashw->toggle(); }, true},
      {"cbExtrude", [c] { c->cbExtrude->toggle(); }, true},
      {"speLinePath", [c] { c->speLinePath->setValue(c->speLinePath->value() + 1); }, true},
      {"tbrSaturation", [c] { c->tbrSaturation->setValue(100); }, true},
      {"ColorButton1", [c] { chooseColour(c->ColorButton1, Qt::red); }, true},
      {"rgOutFormat", [c] { clickItem(c->rgOutFormat, 1); }, true},
      {"rgAltitudeType", [c] { clickItem(c->rgAltitudeType, 2); }, true},
      {"cbMarker", [c] { c->cbMarker->toggle(); }, false},
      {"tbrDistWP", [c] { c->tbrDistWP->setValue(50); }, false},
  };
  for (const Change &change : changes) {
    // Both commands are switched off before each change, so an enabled one can only come from that
    // change. The setters use values that differ from the current ones, since an unchanged value
    // would signal nothing.
    f.btnConv->setEnabled(false);
    f.mnConvert->setEnabled(false);
    change.act();
    EXPECT_TRUE(f.btnConv->isEnabled()) << change.name;
    EXPECT_EQ(f.mnConvert->isEnabled(), change.menuToo) << change.name;
  }
  // The changes add up over the loop, so the last values of the saturation, the colour and the
  // output format are still there to check.
  EXPECT_EQ(c->lblSaturation->text(), QStringLiteral("Sättigung  100"));
  EXPECT_EQ(c->ColorButton1->buttonColor(), QColor(Qt::red));
  EXPECT_EQ(f.StatusBar1->panelText(2), QStringLiteral(".kmz"));
}

TEST_F(FrameTest, SettingsOutsideTheConversionLeaveTheConvertCommandAlone) {
  TForm1 &f = open({QStringLiteral(SKALORIN_SOURCE_DIR "/samples/FlightLog")});
  f.btnConv->setEnabled(false);
  // cbThunder also changes the altitude mode. Made by the program and not by a click, that change
  // must not enable the command either.
  f.tabCommon->cbThunder->toggle();
  f.tabCommon->speItems->setValue(20);
  f.tabData->cbMAVasCSV->toggle();
  EXPECT_FALSE(f.btnConv->isEnabled());
}

TEST_F(FrameTest, SpeedUnitReopensTheFolderSoTheOverviewShowsTheNewUnit) {
  OneFlightFolder logs;
  TForm1 &f = open({logs.folder()});
  const QAbstractItemModel *overview = f.tabOverview->gridOverview->model();
  ASSERT_GT(overview->rowCount(), 0);
  EXPECT_EQ(overview->index(0, 5).data().toString(), QStringLiteral("15.0m"));
  EXPECT_EQ(overview->index(0, 8).data().toString(), QStringLiteral("25.2km/h"));
  // Index 2 turns metres into feet and km/h into mph: 15.0 / 0.3048 = 49.2 and 25.2 / 1.609 =
  // 15.7.
  clickItem(f.tabData->rgSpeedUnit, 2);
  // Fetched again, because reopening the folder may have given the grid another model.
  overview = f.tabOverview->gridOverview->model();
  EXPECT_EQ(overview->index(0, 5).data().toString(), QStringLiteral("49.2ft"));
  EXPECT_EQ(overview->index(0, 8).data().toString(), QStringLiteral("15.7mph"));
  // Still one flight: the list is filled anew when the folder reopens, not added to.
  EXPECT_EQ(f.lbFlights->count(), 1);
  EXPECT_TRUE(f.btnConv->isEnabled());
}

// The sensor source of a Typhoon H Plus flight has no sensor file in the folder: the user picks one.
TEST_F(FrameTest, SensorSourceOfATyphoonHPlusFlightOpensTheSensorFileTheUserPicks) {
  // Renaming the f_mode column to fMode in a copy of the header is enough to have the flight taken
  // for vehicle type 10 instead of 5. Only that type asks for a sensor file.
  const struct {
    QByteArray header;
    bool asks;
  } cases[] = {
      {QByteArray(telemetry_rows::kHeader).replace("f_mode", "fMode"), true},
      {telemetry_rows::kHeader, false},
  };
  const QString tlog = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    OneFlightFolder logs(c.header);
    TForm1 &f = open({logs.folder()});
    QTabBar *pages = f.pcMain->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(f.pcMain->indexOf(f.tabDetails)).center());
    // The flight's file names its vehicle; the folder stays as it opened.
    ASSERT_EQ(f.vehicleType(), c.asks ? 10 : 5);
    EXPECT_EQ(f.folderState().V_TYPE, 5);
    QStringList asked;
    // Records each question and answers with the sample file. It refers to this round's list, so
    // every round installs its own before the source is clicked.
    desktop->openAnswer = [&](const QString &title, const QString &, const QString &) {
      asked << title;
      return tlog;
    };
    clickItem(f.rgQuelle, 3);
    // The second flight must not ask at all, and then neither the details table nor the chart
    // title may show the sample file.
    EXPECT_EQ(asked, c.asks ? QStringList{QStringLiteral("Sensordatei PX4 öffnen...")} : QStringList());
    EXPECT_EQ(
        static_cast<skalorin::views::DetailsModel *>(f.tabDetails->gridDetails->model())->context().kind ==
            skalorin::details::TableKind::MAVLink,
        c.asks);
    EXPECT_EQ(f.tabHdia->Chart1->title().value(0).contains(QStringLiteral("2019-10-02_12-01-30.tlog")),
              c.asks);
  }
}

TEST_F(FrameTest, QuickChartSettingsCommandShowsTheDataAnalysisPage) {
  TForm1 &f = open();
  f.pcMain->setCurrentWidget(f.tabAnalyze3);
  // Starts on a different settings page, so the command has to switch both the main pages and the
  // settings pages.
  f.pcSettings3->setCurrentWidget(f.tabCommon);
  f.mnSaveAsQuick->trigger();
  EXPECT_EQ(f.pcMain->currentWidget(), f.tabSettings);
  EXPECT_EQ(f.pcSettings3->currentWidget(), f.tabData);
}
