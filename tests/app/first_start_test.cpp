/*
 * Checks the main window from its first start: the texts, ranges and defaults its controls are
 * created with, the order of pages and menus, the folder carried from one window to the next, and
 * the messages it reports. The tests open the window through the fixture, which keeps it in form,
 * and look up most controls by object name, so renaming a control breaks a test as surely as
 * changing its text. Long sets of controls are listed as rows of small local structs and checked
 * in a loop, with the row's name printed in most failure messages.
 */
#include "frame_fixture.h"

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

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace skalorin::app;

TEST_F(FrameTest, FirstStartWithoutSettings) {
  TForm1 &f = open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Skalorin  V4.9.1 - 11/2022"));
  // With no folder given or stored, this prompt stands in two places: the message panel and the
  // folder box, which then holds a sentence in place of a path.
  const QString prompt = QStringLiteral("Wähle das ganze FlightLog Verzeichnis aus");
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), prompt);
  EXPECT_EQ(find<HistoryCombo>("cbxLogDir")->text(), prompt);
  // The page is identified by its object name and not its index, so this check holds when pages
  // are moved; their order has a test of its own.
  EXPECT_EQ(find<QTabWidget>("pcMain")->currentWidget()->objectName(), QStringLiteral("tabOverview"));
  auto *settingsPages = find<QTabWidget>("pcSettings3");
  EXPECT_EQ(settingsPages->currentWidget()->objectName(), QStringLiteral("tabConvert"));
  EXPECT_EQ(settingsPages->tabText(settingsPages->currentIndex()), QStringLiteral("Konvertierung"));
  EXPECT_FALSE(find<RadioGroup>("rgQuelle")->isEnabled());
  EXPECT_EQ(find<RadioGroup>("rgQuelle")->itemText(), QStringLiteral("Telemetry"));
  EXPECT_FALSE(find<QPushButton>("btnConv")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("btnArchive")->isEnabled());
  // The same text as item 0 of rgOutFormat, the item chosen at start.
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(2), QStringLiteral(".kml"));
  EXPECT_EQ(find<QLabel>("lblSaturation")->text(), QStringLiteral("Sättigung  255"));
  EXPECT_EQ(find<QListWidget>("lbFlights")->count(), 0);

  const QStringList lines = f.AppLog->lines();
  // Stops the test before lines[0] and lines[1] are read from a list that is too short.
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("skalorin    V4.9.1 - 11/2022"));
  // The block header's time is the desktop's clock.
  EXPECT_EQ(lines[1], QString(20, '-') + QStringLiteral(" 2024-05-17 14:30:05.000 ") + QString(20, '-'));
}

// Object names and captions are parallel lists: entry i of both belongs to tab i, so a page that
// is moved or inserted needs the same change in both.
TEST_F(FrameTest, PagesInOrderWithCaptions) {
  open();
  auto *pages = find<QTabWidget>("pcMain");
  const QStringList names = {"tabOverview", "tabDetails",  "tabHdia",  "tabAnalyze3",
                             "tabScan",     "tabSettings", "tabAppLog"};
  const QStringList captions = {"Übersicht",   "Datei sichten", "Höhenprofil", "Schnellanalyse",
                                "Durchsuchen", "Einstellungen", "AppLog"};
  // Must stop the test when the count differs: widget(i) returns null past the last tab, and the
  // loop dereferences it.
  ASSERT_EQ(pages->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    EXPECT_EQ(pages->tabText(i), captions[i]);
  }
  auto *sub = find<QTabWidget>("pcSettings3");
  ASSERT_EQ(sub->count(), 3);
  EXPECT_EQ(sub->tabText(1), QStringLiteral("Datenanalyse"));
  EXPECT_EQ(sub->tabText(2), QStringLiteral("Diverse Einstellungen"));
  // Six panels are numbered 0 to 5, so panel 5, where prompts and errors are expected, is the last
  // one.
  EXPECT_EQ(find<StatusBar>("StatusBar1")->PanelCount, 6);
}

TEST_F(FrameTest, MenusHoldTheirItems) {
  open();
  // Turns a menu into one string of object names, with "-" for a separator. For mnMainHelp, three
  // actions, a separator and one more give "mnManual mnHomepage mnDownload - mnInfo". One
  // comparison thus covers order, grouping and completeness: an added, missing or moved item
  // changes the string.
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
  // actions() returns separators too, so the 8 would include them.
  EXPECT_EQ(find<QMenu>("mnProfiles")->actions().size(), 8);
  EXPECT_EQ(form->mnMainStart->text(), QStringLiteral("Startpunkt setzen"));
  EXPECT_FALSE(form->mnConvert->isEnabled());
}

TEST_F(FrameTest, FirstShowIsToldOnce) {
  // Built directly rather than with open(), so that the spy can be attached before the window is
  // first shown. The window takes ownership of the fake desktop.
  TForm1 window({}, std::make_unique<FakeDesktop>());
  // Has to be connected before show(): a spy records only what is emitted after its creation, and
  // the one emission expected comes with the first show.
  QSignalSpy shown(&window, &TForm1::firstShown);
  window.show();
  EXPECT_EQ(shown.count(), 1);
  window.hide();
  window.show();
  EXPECT_EQ(shown.count(), 1);
}

TEST_F(FrameTest, SecondShowChangesNothing) {
  TForm1 &f = open();
  // Counted after open(), so the lines written during the start are already in the number and only
  // lines added by the second show would change it.
  const int lines = f.AppLog->lineCount();
  f.hide();
  // Overwrites the prompt that the start leaves in panel 5. If the start steps ran again on the
  // next show, the prompt would replace the "x" and the log would grow.
  find<StatusBar>("StatusBar1")->setPanelText(5, QStringLiteral("x"));
  f.show();
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5), QStringLiteral("x"));
  EXPECT_EQ(f.AppLog->lineCount(), lines);
}

TEST_F(FrameTest, ReporterWritesPanelsAndErrorLines) {
  TForm1 &f = open();
  // Removes the lines of the start, so that the whole log can be compared below with a list of one
  // line.
  f.AppLog->clear();
  // The calls go through the Reporter interface, the way code that knows nothing of the window
  // reports to it.
  skalorin::Reporter &reporter = f;
  reporter.status(3, QStringLiteral("12:00:00"));
  reporter.logError(2758, QStringLiteral("Fehler! Ungültige oder fehlende Daten/Einstellungen"));
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(3), QStringLiteral("12:00:00"));
  EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(5),
            QStringLiteral("Fehler! Ungültige oder fehlende Daten/Einstellungen"));
  // An error goes to panel 5 as plain text and to the log with an apostrophe, its number and a
  // colon in front: 2758 becomes "'2758: Fehler! ...". As this is the entire log, the test also
  // shows that status() writes no line there.
  EXPECT_EQ(f.AppLog->lines(),
            QStringList{QStringLiteral("'2758: Fehler! Ungültige oder fehlende Daten/Einstellungen")});
}

TEST_F(FrameTest, CommandLineFolderIsUsedTrimmedOverTheStoredOne) {
  // The file has to exist before the window is opened, as the stored values are read from it. The
  // history is one string with an entry per line, so "/stored/FlightLog\n/older/FlightLog" comes
  // back as two items.
  ASSERT_TRUE(skalorin::model::writeSettingsFile(
      TForm1::settingsFileName(),
      {{"cbxLogDir.Text", "/stored/FlightLog"}, {"cbxLogDir.Items", "/stored/FlightLog\n/older/FlightLog"}}));
  TForm1 &f = open({QStringLiteral("  /given/FlightLog \n")});
  EXPECT_EQ(f.cbxLogDir->text(), QStringLiteral("/given/FlightLog"));
  // The folder given on the command line becomes the text of the box but is not added to its
  // history.
  EXPECT_EQ(f.cbxLogDir->items(), (QStringList{"/stored/FlightLog", "/older/FlightLog"}));
  // Destroys the first window, after which f must not be used. The second one finds
  // "/given/FlightLog" and no longer "/stored/FlightLog", so the folder in use has been saved by
  // the time the window is gone. Its argument of blanks is empty once trimmed and counts as no
  // folder given.
  form.reset();
  TForm1 &g = open({QStringLiteral("   ")});
  EXPECT_EQ(g.cbxLogDir->text(), QStringLiteral("/given/FlightLog"));
}

TEST_F(FrameTest, SettingsControlsHaveTheirRangesItemsAndDefaults) {
  open();
  // Also used for the track bars further down, which have the same three numbers to check.
  struct Spin {
    const char *name;
    int min, max, value;
  };
  for (const Spin &s : std::vector<Spin>{{"speDataPoint", 1, 10000000, 1},
                                         {"speLinePath", 1, 20, 2},
                                         {"speNumPoints", 5, 1000, 20},
                                         {"speItems", 3, 50, 12},
                                         {"speBaseLoad", 0, 2000, 200},
                                         {"speStk", 0, 4095, 2048},
                                         {"speProz", -150, 150, 0},
                                         {"speBlockNum", 1, 100000, 1}}) {
    auto *spin = find<SpinEdit>(s.name);
    // An unknown name has to end the test here, before the pointer is used.
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), s.min) << s.name;
    EXPECT_EQ(spin->maximum(), s.max) << s.name;
    EXPECT_EQ(spin->value(), s.value) << s.name;
  }
  for (const Spin &s : std::vector<Spin>{{"tbrSaturation", 0, 255, 255}, {"tbrDistWP", 5, 200, 30}}) {
    auto *track = find<TrackBar>(s.name);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->minimum(), s.min) << s.name;
    EXPECT_EQ(track->maximum(), s.max) << s.name;
    EXPECT_EQ(track->position(), s.value) << s.name;
    // selEnd is held apart from the position and has to start equal to it: for tbrDistWP both are
    // 30, within the range 5 to 200.
    EXPECT_EQ(track->selEnd, s.value) << s.name;
  }
  // index is the position counted from 0 and chosen the text found there, so a reordered list
  // fails even when the index is unchanged. For rgVehicleType index 1 is "2 - Q500": the number in
  // the caption is not the index.
  struct Radio {
    const char *name;
    int count, index;
    const char *chosen;
  };
  for (const Radio &r : std::vector<Radio>{{"rgQuelle", 4, 0, "Telemetry"},
                                           {"rgOutFormat", 6, 0, ".kml"},
                                           {"rgAltitudeType", 3, 1, "relativeToGround"},
                                           {"rgSpeedUnit", 3, 0, "m/s"},
                                           {"rgTimeType", 4, 1, "Date"},
                                           {"rgBlockSize", 3, 0, "2k"},
                                           {"rgVoltRule", 2, 0, "Yuneec"},
                                           {"rgCSVtext", 2, 0, "Text"},
                                           {"rgErrType", 12, 0, "Flight mode Emergency"},
                                           {"rgVehicleType", 5, 1, "2 - Q500"}}) {
    auto *group = find<RadioGroup>(r.name);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->count(), r.count) << r.name;
    EXPECT_EQ(group->itemIndex(), r.index) << r.name;
    EXPECT_EQ(group->itemText(), QString::fromUtf8(r.chosen)) << r.name;
  }
  EXPECT_EQ(find<RadioGroup>("rgOutFormat")->items(),
            (QStringList{".kml", ".kmz", ".gpx", "dashw.csv", "_rr.csv", "CCC Waypoints"}));
  // The last of the 12 items, which are numbered 0 to 11.
  EXPECT_EQ(find<RadioGroup>("rgErrType")->itemText(11), QStringLiteral("PX4 Textoverview"));
  struct Check {
    const char *name;
    const char *caption;
    bool checked;
  };
  for (const Check &c : std::vector<Check>{{"cbDashw", "Alles zu Dashw", false},
                                           {"cbPilot", "Pilotenweg", true},
                                           {"cbExtrude", "Extrude", false},
                                           {"cbMarker", "Marker", false},
                                           {"cbSensorKML", "Flugpfad aus PX4 Sensor", false},
                                           {"cbMAVasCSV", "Sensordaten PX4 als CSV Datei", false},
                                           {"cbThunder", "H480 Thunderbird", false},
                                           {"cbCleanHplus", "H Plus bereinigt", true},
                                           {"cbCap", "Kapazität statt Spannung", false},
                                           {"cbReduced", "Reduziert", false},
                                           {"cbHighLight", "AppLog Highlighter", false},
                                           {"cbSimu", "Simulator", false},
                                           {"cbVehicleType", "Vehicle type", false}}) {
    auto *box = find<QCheckBox>(c.name);
    ASSERT_NE(box, nullptr);
    // The expected captions are UTF-8 bytes, and umlauts as in "Kapazität" take two of them, hence
    // the explicit conversion.
    EXPECT_EQ(box->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(box->isChecked(), c.checked) << c.name;
  }
  const std::vector<std::pair<const char *, QColor>> colours = {{"ColorButton1", QColor(Qt::yellow)},
                                                                {"ColorButton2", QColor(0x80, 0, 0)},
                                                                {"ColorButton3", QColor(0x80, 0, 0x80)},
                                                                {"ColorButton4", QColor(0, 0x80, 0x80)}};
  // QColor compares the alpha value as well, so a button colour that is not fully opaque fails
  // here.
  for (const auto &[name, colour] : colours)
    EXPECT_EQ(find<ColorButton>(name)->buttonColor(), colour) << name;
  const QStringList columns = {"pitch", "roll", "yaw"};
  for (int i = 0; i < 3; ++i) {
    // The names count from 1 and the list from 0: i = 0 gives "LabeledEdit1", which shows "pitch".
    // The character pointer made by qPrintable is valid only until this statement ends.
    auto *edit = find<LabeledEdit>(qPrintable(QStringLiteral("LabeledEdit%1").arg(i + 1)));
    EXPECT_EQ(edit->text(), columns[i]);
    EXPECT_TRUE(edit->isReadOnly());
  }
  auto *profiles = find<QComboBox>("cbxProfiles");
  EXPECT_EQ(profiles->count(), 9);
  EXPECT_EQ(profiles->currentText(), QStringLiteral("None"));
  EXPECT_EQ(profiles->itemText(8), QStringLiteral("3Axis"));
  EXPECT_EQ(find<QLineEdit>("edDeleteLn")->text(), QStringLiteral("2014"));
  auto *filter = find<CheckGroup>("MAVmsg");
  // Guards item(12), the last of 13 entries.
  ASSERT_EQ(filter->count(), 13);
  EXPECT_EQ(filter->item(12)->text(), QStringLiteral("Extended_SYS_State (245)"));
  EXPECT_EQ(
      filter->toolTip(),
      QStringLiteral("Wähle MAVlink Messages zur Auswertung aus. Im Zweifel, wähle alle per Doppelklick."));
  auto *special = find<QPushButton>("btnSpecial");
  // isVisibleTo asks whether the button would appear once the form does, so the answer does not
  // depend on the form being on screen.
  EXPECT_FALSE(special->isVisibleTo(form.get()));
  EXPECT_EQ(special->text(), QStringLiteral("Special"));
}

TEST_F(FrameTest, CreationSetsTheDocumentedCaptionsAndHints) {
  open();
  struct Text {
    const char *name;
    const char *caption; // nullptr: not checked
    const char *hint;
  };
  // Finds the caption by the object's type, as these Qt classes share no common text function.
  // Other types give an empty string, so a row that expects a caption for one of them fails.
  const auto shown = [](QObject *o) {
    if (auto *b = qobject_cast<QAbstractButton *>(o))
      return b->text();
    if (auto *l = qobject_cast<QLabel *>(o))
      return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
      return g->title();
    if (auto *a = qobject_cast<QAction *>(o))
      return a->text();
    return QString();
  };
  const auto hint = [](QObject *o) {
    if (auto *w = qobject_cast<QWidget *>(o))
      return w->toolTip();
    // An action without a tool tip of its own returns its text instead, so an empty hint cannot be
    // expected for a menu item that has a caption.
    if (auto *a = qobject_cast<QAction *>(o))
      return a->toolTip();
    return QString();
  };
  // Captions are compared with their "&", which marks the shortcut letter, so moving it to another
  // letter fails too.
  for (const Text &t : std::vector<Text>{
           {"btnClose", "&Beenden", "Anwendung beenden"},
           {"btnConv", "&Konverter", "Daten konvertieren und diese speichern (+ .kml)"},
           {"btnArchive", "&Archiv", "FlightLog umbenennen zum Archivieren (+ Date)"},
           {"btnScreenshot", "&Screenshot", "Abbild vom Anwendungsfenster als PNG speichern..."},
           {"btnSaveApplog", "&Speichern", "Application log als Textdatei speichern"},
           {"btnDelAppLog", "&Löschen", "Lösche AppLog ohne zu speichern"},
           {"btnShowHex", "&Hexdump", "Hexadezimale Ausgabe eines Blockes aus der Datei."},
           {"ColorButton1", "Farbe", "Farbe des Flugpfads auswählen"},
           {"lbFlights", nullptr, "Wähle Flugnummer aus/Doppelklick zum Neuladen"},
           {"cbxLogDir", nullptr, "Wähle das ganze FlightLog Verzeichnis aus"},
           {"sbtnLogDir", nullptr, "Wähle das ganze FlightLog Verzeichnis aus"},
           {"Label6", "Datenpunkt", "Datenpunkt für Start Analysebereich"},
           {"lblDistWP", "Entfernung zwischen Waypoints", "Delta für Umwandlung Telemetrie in CCC Waypoints"},
           {"lblManual", "Handbuch", nullptr},
           {"lblBegin", "Beginn", "Beginn"},
           {"rgQuelle", "Quelle", "Datenquelle wählen"},
           {"rgOutFormat", "Format &Konverter", "Ausgabeformat beim Konvertieren"},
           {"rgTimeType", "Pfadsuffix &Archiv", "Format Pfadsuffix für Archivierung einstellen"},
           {"rgCSVtext", "Format Flugnachweis", "Ausgabeformat für Flugnachweis"},
           {"cbExtrude", "Extrude", "Flugpfad mit senkrechten Höhenlinien"},
           {"GroupBox4", "Schnellanalyse", "Wähle Spalten zur Darstellung in der Schnellanalyse"},
           {"GroupBox6", "Problemfall suchen",
            "Suche nach bestimmten Mustern von bekannten Problemen (nicht verfügbar für Breeze)"},
           {"StatusBar1", nullptr, "Dekodierte Werte, Statusausgaben oder Fehlermeldungen"},
           {"gridDetails", nullptr, "Anzeige Detailfenster bei Doppelklick auf Überschrift"},
           {"gridOverview", nullptr, "Übersicht"},
           {"pcSettings3", nullptr, "Einstellungen"},
           {"mnCursorEin", "Kursor ein", "Kursor zur Datenanalyse"},
           {"mnSaveAsQuick", "Einstellungen", nullptr},
           {"mnFlDel", "FlightLog löschen", "Alle Dateien zum ausgewählten FlightLog-Eintrag löschen."},
           {"mnInfo", "Über Skalorin", nullptr}}) {
    // Searched as a plain QObject, since the rows mix widgets and menu actions; the search covers
    // nested children too.
    QObject *o = form->findChild<QObject *>(QString::fromLatin1(t.name));
    ASSERT_NE(o, nullptr) << t.name;
    // Without this test a nullptr would convert to an empty string and the row would demand an
    // empty caption.
    if (t.caption)
      EXPECT_EQ(shown(o), QString::fromUtf8(t.caption)) << t.name;
    if (t.hint)
      EXPECT_EQ(hint(o), QString::fromUtf8(t.hint)) << t.name;
  }
  // The hint of a page belongs to its tab and not to the page widget, so the table above cannot
  // cover it. Tab 4 is tabScan and tab 6 is tabAppLog.
  auto *pages = find<QTabWidget>("pcMain");
  EXPECT_EQ(pages->tabToolTip(4),
            QStringLiteral("Ganze Verzeichnisbäume mit mehreren FlightLogs durchsuchen"));
  EXPECT_EQ(pages->tabToolTip(6), QStringLiteral("AppLog"));
}
