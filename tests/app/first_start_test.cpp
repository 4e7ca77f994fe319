#include "frame_fixture.h"

#include "app/pages/settings_pages.h"
#include "app/pages/view_pages.h"
#include "app/widgets/check_group.h"
#include "app/widgets/history_combo.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/status_bar.h"
#include "model/settings_file.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace skalorin::app;

TEST_F(FrameTest, FirstStartWithoutSettings) {
  TForm1 &f = open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Skalorin  V4.9.1 - 11/2022"));
  const QString prompt = QStringLiteral("Wähle das ganze FlightLog Verzeichnis aus");
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), prompt);
  EXPECT_EQ(find<HistoryCombo>("cbxLogDir")->text(), prompt);
  EXPECT_EQ(find<QTabWidget>("pcMain")->currentWidget()->objectName(), QStringLiteral("tabOverview"));
  auto *settingsPages = find<QTabWidget>("pcSettings3");
  EXPECT_EQ(settingsPages->currentWidget()->objectName(), QStringLiteral("tabConvert"));
  EXPECT_EQ(settingsPages->tabText(settingsPages->currentIndex()), QStringLiteral("Konvertierung"));
  EXPECT_FALSE(find<RadioGroup>("rgQuelle")->isEnabled());
  EXPECT_EQ(find<RadioGroup>("rgQuelle")->itemText(), QStringLiteral("Telemetry"));
  EXPECT_FALSE(find<QPushButton>("btnConv")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("btnArchive")->isEnabled());
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(2), QStringLiteral(".kml"));
  EXPECT_EQ(find<QLabel>("lblSaturation")->text(), QStringLiteral("Sättigung  255"));
  EXPECT_EQ(find<QListWidget>("lbFlights")->count(), 0);
  EXPECT_TRUE(f.INITDONE);

  const QStringList lines = f.AppLog->lines();
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("skalorin    V4.9.1 - 11/2022"));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^-{20} \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} -{20}$"))
          .match(lines[1])
          .hasMatch())
      << lines[1].toStdString();
}

TEST_F(FrameTest, PagesInOrderWithCaptions) {
  open();
  auto *pages = find<QTabWidget>("pcMain");
  const QStringList names = {"tabOverview", "tabDetails",  "tabHdia",  "tabAnalyze3",
                             "tabScan",     "tabSettings", "tabAppLog"};
  const QStringList captions = {"Übersicht",   "Datei sichten", "Höhenprofil", "Schnellanalyse",
                                "Durchsuchen", "Einstellungen", "AppLog"};
  ASSERT_EQ(pages->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    EXPECT_EQ(pages->tabText(i), captions[i]);
  }
  auto *sub = find<QTabWidget>("pcSettings3");
  ASSERT_EQ(sub->count(), 3);
  EXPECT_EQ(sub->tabText(1), QStringLiteral("Datenanalyse"));
  EXPECT_EQ(sub->tabText(2), QStringLiteral("Diverse Einstellungen"));
  EXPECT_EQ(find<StatusBar>("StatusBar1")->PanelCount, 6);
}

TEST_F(FrameTest, MenusHoldTheirItems) {
  open();
  const auto names = [this](const char *menu) {
    QStringList list;
    for (QAction *a : find<QMenu>(menu)->actions())
      list << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return list.join(QLatin1Char(' '));
  };
  EXPECT_EQ(names("mnMainFile"),
            "mnSelDirLog mnExploreLog - mnSelDirRec mnExploreRec - mnSensorPX4 - mnConvert "
            "mnArchive - mnClose");
  EXPECT_EQ(names("mnMainTools"), "mnMainScreenshot mnMainScanRec - mnMainDel mnMainStart mnMainStop mnCut - "
                                  "mnCleanCSV mnSplit mnMAVlist mnHexdump");
  EXPECT_EQ(names("mnMainHelp"), "mnManual mnHomepage mnDownload - mnInfo");
  EXPECT_EQ(names("PopupMenuTab"),
            "mnGoogleMap mnOSM - mnCopyTab mnAnalyseTab mnGoToTab mnGoToErr - mnDelTab "
            "mnStartTab mnStopTab mnCutTab");
  EXPECT_EQ(names("PopupMenuHist"), "mnCopyHist mnSaveAsHist - mnCursorEin mnGoTable - mnDelHist");
  EXPECT_EQ(names("PopUpMenuFlights"), "mnReload mnFlDel");
  EXPECT_EQ(find<QMenu>("mnProfiles")->actions().size(), 8);
  EXPECT_EQ(form->mnMainStart->text(), QStringLiteral("Startpunkt setzen"));
  EXPECT_FALSE(form->mnConvert->isEnabled());
}

TEST_F(FrameTest, SecondShowChangesNothing) {
  TForm1 &f = open();
  const int lines = f.AppLog->lineCount();
  f.hide();
  find<StatusBar>("StatusBar1")->setPanelText(5, QStringLiteral("x"));
  f.show();
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), QStringLiteral("x"));
  EXPECT_EQ(f.AppLog->lineCount(), lines);
}

TEST_F(FrameTest, ReporterWritesPanelsAndErrorLines) {
  TForm1 &f = open();
  f.AppLog->clear();
  skalorin::Reporter &reporter = f;
  reporter.status(3, QStringLiteral("12:00:00"));
  reporter.logError(2758, QStringLiteral("Fehler! Ungültige oder fehlende Daten/Einstellungen"));
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(3), QStringLiteral("12:00:00"));
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5),
            QStringLiteral("Fehler! Ungültige oder fehlende Daten/Einstellungen"));
  EXPECT_EQ(f.AppLog->lines(),
            QStringList{QStringLiteral("'2758: Fehler! Ungültige oder fehlende Daten/Einstellungen")});
}

TEST_F(FrameTest, CommandLineFolderIsUsedTrimmedOverTheStoredOne) {
  ASSERT_TRUE(skalorin::model::writeSettingsFile(
      TForm1::settingsFileName(),
      {{"cbxLogDir.Text", "/stored/FlightLog"}, {"cbxLogDir.Items", "/stored/FlightLog\n/older/FlightLog"}}));
  TForm1 &f = open({QStringLiteral("  /given/FlightLog \n")});
  EXPECT_EQ(f.cbxLogDir->text(), QStringLiteral("/given/FlightLog"));
  EXPECT_EQ(f.cbxLogDir->items(), (QStringList{"/stored/FlightLog", "/older/FlightLog"}));
  form.reset();
  TForm1 &g = open({QStringLiteral("   ")});
  EXPECT_EQ(g.cbxLogDir->text(), QStringLiteral("/given/FlightLog"));
}
