/*
 * Checks how the main window's settings travel between its controls, the settings file and the
 * UserSettings value that settings() returns. Closing the window writes the file and opening one
 * reads it, so a test either prepares the file with writeSettings before open(), or changes
 * controls, closes, and reads the file or opens a second window. The fixture holds the window in
 * form, which is reset before another one is opened. The last tests compare settings() as a whole
 * with an expected value, so a setting that changes by mistake is noticed too.
 */
#include "frame_fixture.h"

#include "app/pages/applog_page.h"
#include "app/pages/scan_page.h"
#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/check_group.h"
#include "app/widgets/color_button.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/labeled_edit.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/status_bar.h"
#include "app/widgets/track_bar.h"
#include "model/settings_file.h"
#include "model/user_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace skalorin::app;

namespace {
// Call it before open(), which is when the window reads the file. The ASSERT leaves only this
// helper: a failed write is reported, but the calling test goes on.
void writeSettings(const skalorin::model::SettingsValues &values) {
  ASSERT_TRUE(skalorin::model::writeSettingsFile(TForm1::settingsFileName(), values));
}
} // namespace

TEST_F(FrameTest, StoresSixtyThreePropertiesWithTheirDefaults) {
  // No control is touched, so what the close writes are the defaults themselves.
  open().close();
  auto values = skalorin::model::readSettingsFile(TForm1::settingsFileName());
  EXPECT_EQ(values.size(), 63);
  QFont font;
  // take() removes the font from the values, so 62 of the 63 are left for the table below. The
  // font is compared by size and pitch, not by its whole string.
  ASSERT_TRUE(font.fromString(values.take("AppLog.Font")));
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_TRUE(font.fixedPitch());
  const skalorin::model::SettingsValues defaults = {
      {"ColorButton1.ButtonColor", "#FFFF00"},
      {"ColorButton2.ButtonColor", "#800000"},
      {"ColorButton3.ButtonColor", "#800080"},
      {"ColorButton4.ButtonColor", "#008080"},
      {"Height", "678"},
      {"Width", "1001"},
      {"WindowState", "wsNormal"},
      {"LabeledEdit1.Tag", "0"},
      {"LabeledEdit1.Text", "pitch"},
      {"LabeledEdit2.Tag", "0"},
      {"LabeledEdit2.Text", "roll"},
      {"LabeledEdit3.Tag", "0"},
      {"LabeledEdit3.Text", "yaw"},
      {"MAVmsg.Tag", "65535"},
      {"SelectDirectoryDialog1.FileName", ""},
      {"SelectDirectoryDialog1.InitialDir", ""},
      {"cbCap.Checked", "False"},
      {"cbCleanHplus.Checked", "True"},
      {"cbDashw.Checked", "False"},
      {"cbExtrude.Checked", "False"},
      {"cbHighLight.Checked", "False"},
      {"cbMAVasCSV.Checked", "False"},
      {"cbMarker.Checked", "False"},
      {"cbPilot.Checked", "True"},
      {"cbReduced.Checked", "False"},
      {"cbSensorKML.Checked", "False"},
      {"cbSimu.Checked", "False"},
      {"cbThunder.Checked", "False"},
      {"cbVehicleType.Checked", "False"},
      {"cbxLogDir.ItemIndex", "-1"},
      {"cbxLogDir.Items", ""},
      {"cbxLogDir.Text", "Wähle das ganze FlightLog Verzeichnis aus"},
      {"cbxProfiles.ItemIndex", "0"},
      {"cbxProfiles.Text", "None"},
      {"cbxScanDir.ItemIndex", "-1"},
      {"cbxScanDir.Items", ""},
      {"cbxScanDir.Text", ""},
      {"cbxSearch.ItemIndex", "-1"},
      {"cbxSearch.Items", ""},
      {"cbxSearch.Text", ""},
      {"cbxText.ItemIndex", "-1"},
      {"cbxText.Items", ""},
      {"cbxText.Text", ""},
      {"pcMain.TabIndex", "0"},
      {"pcSettings3.TabIndex", "0"},
      {"rgAltitudeType.ItemIndex", "1"},
      {"rgBlockSize.ItemIndex", "0"},
      {"rgCSVtext.ItemIndex", "0"},
      {"rgErrType.ItemIndex", "0"},
      {"rgOutFormat.ItemIndex", "0"},
      {"rgQuelle.ItemIndex", "0"},
      {"rgSpeedUnit.ItemIndex", "0"},
      {"rgTimeType.ItemIndex", "1"},
      {"rgVehicleType.ItemIndex", "1"},
      {"rgVoltRule.ItemIndex", "0"},
      {"speBaseLoad.Value", "200"},
      {"speBlockNum.Value", "1"},
      {"speDataPoint.Value", "1"},
      {"speItems.Value", "12"},
      {"speLinePath.Value", "2"},
      {"tbrDistWP.Position", "30"},
      {"tbrSaturation.Position", "255"}};
  for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
    EXPECT_EQ(values.value(it.key(), QStringLiteral("<missing>")), it.value()) << it.key().toStdString();
  // The loop finds missing or wrong properties; the equal size shows that there are no extra ones.
  // A new stored property therefore needs an entry here and a higher count above.
  EXPECT_EQ(values.size(), defaults.size());
}

// Gives the controls values other than their defaults, since a default would come back even if
// nothing had been stored.
TEST_F(FrameTest, SettingsSurviveACloseAndANewWindow) {
  TForm1 &f = open();
  f.tabCommon->cbCap->setChecked(true);
  f.tabCommon->cbCleanHplus->setChecked(false);
  f.cbxLogDir->setItems({"/logs/a", "/logs/b"});
  f.cbxLogDir->setCurrentIndex(1);
  f.cbxLogDir->setText(QStringLiteral("/logs/b"));
  // Holds the characters that have a meaning in XML, the format of the settings file, so they must
  // be escaped on writing and read back unchanged.
  f.tabScan->cbxScanDir->setText(QStringLiteral("/scan <&> \"tree\""));
  f.tabData->cbxProfiles->setCurrentIndex(3);
  f.tabConvert->ColorButton1->setButtonColor(QColor(0x12, 0x34, 0x56));
  f.resize(900, 700);
  f.tabData->LabeledEdit2->setText(QStringLiteral("voltage"));
  f.tabData->LabeledEdit2->Tag = 1;
  // Unchecks item 0, which is bit 13 of the mask. Bits 1 to 12 remain, 0x1FFE or 8190.
  QTest::mouseClick(f.tabData->MAVmsg->item(0), Qt::LeftButton);
  f.pcMain->setCurrentIndex(6);
  f.pcSettings3->setCurrentIndex(2);
  f.tabConvert->rgOutFormat->setItemIndex(2);
  f.tabScan->cbVehicleType->setChecked(true);
  f.tabScan->rgVehicleType->setItemIndex(4);
  f.SelectDirectoryDialog1.InitialDir = QStringLiteral("/home/pilot");
  f.tabConvert->speLinePath->setValue(7);
  // Changed on purpose although it is not stored: the second window must show the default of 20
  // again.
  f.tabData->speNumPoints->setValue(99);
  f.tabConvert->tbrSaturation->setValue(128);
  f.AppLog->setFontPixels(20);
  f.close();
  EXPECT_EQ(skalorin::model::readSettingsFile(TForm1::settingsFileName()).value("MAVmsg.Tag"),
            QStringLiteral("8190")); // 0x1FFE
  // Destroys the first window, so the values checked below can only have come from the file.
  form.reset();

  TForm1 &g = open();
  EXPECT_TRUE(g.tabCommon->cbCap->isChecked());
  EXPECT_FALSE(g.tabCommon->cbCleanHplus->isChecked());
  EXPECT_EQ(g.cbxLogDir->items(), (QStringList{"/logs/a", "/logs/b"}));
  EXPECT_EQ(g.cbxLogDir->currentIndex(), 1);
  EXPECT_EQ(g.cbxLogDir->text(), QStringLiteral("/logs/b"));
  EXPECT_EQ(g.tabScan->cbxScanDir->text(), QStringLiteral("/scan <&> \"tree\""));
  EXPECT_EQ(g.tabData->cbxProfiles->currentText(), QStringLiteral("GPS"));
  EXPECT_EQ(g.tabConvert->ColorButton1->buttonColor(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(g.size(), QSize(900, 700));
  EXPECT_EQ(g.tabData->LabeledEdit2->text(), QStringLiteral("voltage"));
  EXPECT_EQ(g.tabData->LabeledEdit2->Tag, 1);
  EXPECT_FALSE(g.tabData->MAVmsg->checked(0));
  EXPECT_TRUE(g.tabData->MAVmsg->checked(12));
  EXPECT_EQ(g.pcMain->currentIndex(), 6);
  EXPECT_EQ(g.pcSettings3->currentIndex(), 2);
  // Texts that depend on a setting must match the restored value as well, not just the control:
  // the extension here, the tool tip below and the saturation label further down.
  EXPECT_EQ(g.StatusBar1->panelText(2), QStringLiteral(".gpx"));
  EXPECT_EQ(g.btnConv->toolTip(), QStringLiteral("Daten konvertieren und diese speichern (+ .gpx)"));
  // The group is disabled by default, so restoring the check mark has to enable it too.
  EXPECT_TRUE(g.tabScan->rgVehicleType->isEnabled());
  EXPECT_EQ(g.tabScan->rgVehicleType->itemIndex(), 4);
  EXPECT_EQ(g.SelectDirectoryDialog1.InitialDir, QStringLiteral("/home/pilot"));
  EXPECT_EQ(g.tabConvert->speLinePath->value(), 7);
  EXPECT_EQ(g.tabData->speNumPoints->value(), 20);
  EXPECT_EQ(g.tabConvert->tbrSaturation->value(), 128);
  EXPECT_EQ(g.tabConvert->lblSaturation->text(), QStringLiteral("Sättigung  128"));
  EXPECT_EQ(g.AppLog->fontPixels(), 20);
}

TEST_F(FrameTest, AMaximizedWindowKeepsItsNormalSizeAndOpensMaximized) {
  TForm1 &f = open();
  f.resize(900, 700);
  f.showMaximized();
  // Lets the change to the maximised state take effect before the close stores the window's state
  // and size.
  QApplication::processEvents();
  f.close();
  const auto values = skalorin::model::readSettingsFile(TForm1::settingsFileName());
  EXPECT_EQ(values.value("WindowState"), QStringLiteral("wsMaximized"));
  // The width from before maximising is stored, so the window has a normal size to return to.
  EXPECT_EQ(values.value("Width"), QStringLiteral("900"));
  form.reset();
  EXPECT_TRUE(open().isMaximized());
}

TEST_F(FrameTest, MalformedSettingsFileLeavesTheDefaults) {
  QFile file(TForm1::settingsFileName());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The first value is complete and the text breaks off in the second. The 7 must not be used
  // either: a file that cannot be read to its end counts as a whole as absent.
  file.write("<?xml version=\"1.0\"?><CONFIG><value name=\"speLinePath.Value\">7</value><value name=");
  file.close();
  TForm1 &f = open();
  EXPECT_EQ(f.tabConvert->speLinePath->value(), 2);
  EXPECT_EQ(f.pcMain->currentWidget(), static_cast<QWidget *>(f.tabOverview));
  EXPECT_EQ(f.StatusBar1->panelText(5), QStringLiteral("Wähle das ganze FlightLog Verzeichnis aus"));
}

// In a readable file each value is judged alone. The bad ones here are numbers outside their
// range, a text that is no whole number, a word other than True or False and a colour name instead
// of "#RRGGBB".
TEST_F(FrameTest, ValuesOutOfRangeLeaveTheDefault) {
  writeSettings({{"speLinePath.Value", "99"},
                 {"rgOutFormat.ItemIndex", "6"},
                 {"tbrDistWP.Position", "2,5"},
                 {"cbPilot.Checked", "maybe"},
                 {"ColorButton2.ButtonColor", "red"},
                 {"pcMain.TabIndex", "-1"},
                 {"Width", "100"},
                 {"speItems.Value", "50"}});
  TForm1 &f = open();
  EXPECT_EQ(f.tabConvert->speLinePath->value(), 2);
  EXPECT_EQ(f.tabConvert->rgOutFormat->itemIndex(), 0);
  EXPECT_EQ(f.tabConvert->tbrDistWP->value(), 30);
  EXPECT_TRUE(f.tabConvert->cbPilot->isChecked());
  EXPECT_EQ(f.tabData->ColorButton2->buttonColor(), QColor(0x80, 0, 0));
  EXPECT_EQ(f.pcMain->currentIndex(), 0);
  EXPECT_EQ(f.width(), 1001);
  // The one good value is taken over, so its bad neighbours do not spoil it.
  EXPECT_EQ(f.tabCommon->speItems->value(), 50);
}

TEST_F(FrameTest, RestoringRunsNoChangeHandlers) {
  // Checking cbExtrude by hand forces "relativeToGround"; a stored check mark must not.
  writeSettings({{"cbExtrude.Checked", "True"}, {"rgAltitudeType.ItemIndex", "2"}});
  // Had the handler of cbExtrude run after the altitude mode was restored, the mode would be 1
  // here and the user's stored choice of 2 would be lost.
  TForm1 &f = open();
  EXPECT_TRUE(f.tabConvert->cbExtrude->isChecked());
  EXPECT_EQ(f.tabConvert->rgAltitudeType->itemIndex(), 2);
}

TEST_F(FrameTest, FirstShowAttachesTheHighlighterOfTheStoredSetting) {
  writeSettings({{"cbHighLight.Checked", "True"}});
  TForm1 &f = open();
  EXPECT_TRUE(f.tabAppLog->cbHighLight->isChecked());
  // The highlighter is looked up by its object name among the children of the log's document. The
  // check mark alone would not show that it is at work.
  EXPECT_NE(f.AppLog->document()->findChild<QObject *>(QStringLiteral("AppLogHighlighter")), nullptr);
}

TEST_F(FrameTest, MessageFilterFromTheStoredMask) {
  struct Case {
    const char *mask;
    std::vector<int> checkedItems;
  };
  // Item i belongs to bit 13 - i: mask 2 is bit 1 and so item 12, mask 8192 is bit 13 and so item
  // 0. The full 65535 checks all 13 items, and its bits without an item do no harm.
  const std::vector<Case> cases = {
      {"65535", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {"0", {}}, {"2", {12}}, {"8192", {0}}};
  for (const Case &c : cases) {
    // Written anew in each round, before open(); the reset at the end of the round makes the next
    // open() build a window that reads it.
    writeSettings({{"MAVmsg.Tag", c.mask}});
    TForm1 &f = open();
    for (int i = 0; i < 13; ++i) {
      const bool expected =
          std::find(c.checkedItems.begin(), c.checkedItems.end(), i) != c.checkedItems.end();
      EXPECT_EQ(f.tabData->MAVmsg->checked(i), expected) << "mask " << c.mask << " item " << i;
    }
    form.reset();
  }
}

TEST_F(FrameTest, EscapeClosesAndSaves) {
  TForm1 &f = open();
  f.tabCommon->rgTimeType->setItemIndex(3);
  // The key goes to the flight list, not to the window, so Escape has to work from a control
  // inside it. It must save just as an ordinary close does; 3 differs from the default of 1.
  QTest::keyClick(f.lbFlights, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  const auto values = skalorin::model::readSettingsFile(TForm1::settingsFileName());
  EXPECT_EQ(values.value("rgTimeType.ItemIndex"), QStringLiteral("3"));
}

// The defaults exist twice, in the controls and in a fresh UserSettings. This test fails when one
// of them is changed without the other.
TEST_F(FrameTest, SettingsValueStartsAtTheStoredDefaults) {
  TForm1 &f = open();
  EXPECT_TRUE(f.settings() == skalorin::model::UserSettings{});
}

TEST_F(FrameTest, SettingsValueIsTheRestoredOne) {
  writeSettings({{"rgOutFormat.ItemIndex", "1"},
                 {"ColorButton1.ButtonColor", "#123456"},
                 {"tbrSaturation.Position", "128"},
                 {"rgSpeedUnit.ItemIndex", "2"},
                 {"cbThunder.Checked", "True"},
                 {"cbSimu.Checked", "True"},
                 {"speBaseLoad.Value", "350"},
                 {"MAVmsg.Tag", "8192"},
                 {"cbxText.Text", "Typhoon H"}});
  TForm1 &f = open();
  // Starts from the defaults and sets only what the file names. altitudeMode stays at its default
  // although the Thunderbird setting is restored as checked, because restoring does not run the
  // handler that would force mode 0.
  skalorin::model::UserSettings expected;
  expected.outFormat = 1;
  expected.trackColor = skalorin::model::Rgb{0x12, 0x34, 0x56};
  expected.saturation = 128;
  expected.speedUnit = skalorin::model::SpeedUnit::MilesPerHour;
  expected.thunderbird = true;
  expected.simulator = true;
  expected.baseLoad = 350;
  // One entry for each item, in item order. The stored 8192 is bit 13, which is item 0.
  expected.messageFilter = std::vector<bool>(13, false);
  expected.messageFilter[0] = true;
  expected.trackName = QStringLiteral("Typhoon H");
  EXPECT_TRUE(f.settings() == expected);
}

// Each change, by the user or by the program, reaches the value at once; the other settings stay.
TEST_F(FrameTest, SettingsValueFollowsEveryChangeOfItsControls) {
  TForm1 &f = open();
  ConvertPage *c = f.tabConvert;
  DataPage *d = f.tabData;
  CommonPage *m = f.tabCommon;
  using skalorin::model::UserSettings;
  // act works a control, and expect makes the same change to the expected value, including what
  // the window changes along with it.
  struct Change {
    const char *name;
    std::function<void()> act;
    std::function<void(UserSettings &)> expect;
  } changes[] = {
      {"rgOutFormat clicked", [c] { c->rgOutFormat->findChild<QRadioButton *>("rgOutFormat_2")->click(); },
       [](UserSettings &s) { s.outFormat = 2; }},
      {"rgOutFormat set", [c] { c->rgOutFormat->setItemIndex(4); }, [](UserSettings &s) { s.outFormat = 4; }},
      {"cbDashw", [c] { c->cbDashw->toggle(); }, [](UserSettings &s) { s.dashwAll = true; }},
      {"ColorButton1", [c] { c->ColorButton1->setButtonColor(QColor(0x12, 0x34, 0x56)); },
       [](UserSettings &s) {
         s.trackColor = {0x12, 0x34, 0x56};
       }},
      {"tbrSaturation", [c] { c->tbrSaturation->setValue(100); },
       [](UserSettings &s) { s.saturation = 100; }},
      {"speLinePath", [c] { c->speLinePath->setValue(5); }, [](UserSettings &s) { s.lineWidth = 5; }},
      {"rgAltitudeType", [c] { c->rgAltitudeType->setItemIndex(2); },
       [](UserSettings &s) { s.altitudeMode = 2; }},
      {"cbPilot", [c] { c->cbPilot->toggle(); }, [](UserSettings &s) { s.pilotPath = false; }},
      {"cbExtrude", [c] { c->cbExtrude->toggle(); },
       [](UserSettings &s) {
         s.extrude = true;
         // An earlier step set the mode to 2; checking cbExtrude forces it to 1.
         s.altitudeMode = 1;
       }},
      {"cbMarker", [c] { c->cbMarker->toggle(); }, [](UserSettings &s) { s.markers = true; }},
      {"tbrDistWP", [c] { c->tbrDistWP->setValue(50); }, [](UserSettings &s) { s.distWP = 50; }},
      {"rgSpeedUnit", [d] { d->rgSpeedUnit->setItemIndex(1); },
       [](UserSettings &s) { s.speedUnit = skalorin::model::SpeedUnit::KilometresPerHour; }},
      {"MAVmsg clicked", [d] { QTest::mouseClick(d->MAVmsg->item(0), Qt::LeftButton); },
       [](UserSettings &s) { s.messageFilter[0] = false; }},
      {"MAVmsg set", [d] { d->MAVmsg->setChecked(12, false); },
       [](UserSettings &s) { s.messageFilter[12] = false; }},
      {"cbMAVasCSV", [d] { d->cbMAVasCSV->toggle(); }, [](UserSettings &s) { s.mavlinkCsv = true; }},
      {"rgVoltRule", [m] { m->rgVoltRule->setItemIndex(1); }, [](UserSettings &s) { s.voltRule = 1; }},
      {"rgVoltRule none", [m] { m->rgVoltRule->setItemIndex(-1); }, [](UserSettings &s) { s.voltRule = -1; }},
      {"cbCleanHplus", [m] { m->cbCleanHplus->toggle(); }, [](UserSettings &s) { s.cleanHPlus = false; }},
      {"cbThunder", [m] { m->cbThunder->toggle(); },
       [](UserSettings &s) {
         s.thunderbird = true;
         // The mode is 1 after the cbExtrude step, and cbThunder forces it to 0. Both steps depend
         // on their place in the list.
         s.altitudeMode = 0;
       }},
      {"speBaseLoad", [m] { m->speBaseLoad->setValue(300); }, [](UserSettings &s) { s.baseLoad = 300; }},
      {"cbSimu", [&f] { f.tabScan->cbSimu->toggle(); }, [](UserSettings &s) { s.simulator = true; }},
      {"cbReduced", [&f] { f.tabAppLog->cbReduced->toggle(); }, [](UserSettings &s) { s.reducedLog = true; }},
      {"cbxText typed", [&f] { QTest::keyClicks(f.cbxText, "H520"); },
       [](UserSettings &s) { s.trackName = QStringLiteral("H520"); }},
      {"cbxText put in by the program",
       [&f] {
         // With the signals of the box blocked no handler hears of the new text, yet settings()
         // must still return it.
         const QSignalBlocker block(f.cbxText);
         f.cbxText->setText(QStringLiteral("Typhoon H Plus"));
       },
       [](UserSettings &s) { s.trackName = QStringLiteral("Typhoon H Plus"); }},
  };
  // Carried through the whole loop and never reset, so each comparison also shows that the earlier
  // changes are kept. Toggles count from the defaults: cbPilot and cbCleanHplus start checked and
  // become false, the others become true.
  UserSettings expected;
  for (const Change &change : changes) {
    change.act();
    change.expect(expected);
    EXPECT_TRUE(f.settings() == expected) << change.name;
  }
}
