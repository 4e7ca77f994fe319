/*
 * Keeps names and texts together in one macro table that is expanded twice: below into extern
 * declarations, and in strings.cpp into the definitions, with the text decoded from UTF-8. A text
 * and its name therefore cannot drift apart. The item lists stand outside the table and have to be
 * kept in step by hand in both files. In those lists the position carries meaning as well as the
 * text: SettingsStore copies the item index of several choosers into the settings value, and some
 * page handlers set or test an index directly.
 */
#pragma once

#include <QString>
#include <QStringList>

// The window's texts, one table, under their resource names. Every caption, hint and message of the
// frame comes from here; later parts add their entries to the same table.
namespace skalorin::app {

// X stands for a macro the user of the table passes in; it receives an identifier and a literal
// per entry. The preprocessor joins the table into one line, so each line but the last must end in
// a backslash with nothing behind it, and notes inside need the block form: a line comment would
// swallow the entries after it. A text split over several literals, as in HNTCOMBINELOGS, is still
// one argument, because no comma stands between the pieces. A name used twice passes here as a
// repeated declaration but fails in strings.cpp as a second definition.
#define SKALORIN_STRING_TABLE(X)                                                                             \
  /* Program and version */                                                                                  \
  X(APPNAME, "Skalorin")                                                                                     \
  X(APPNAMELOWER, "skalorin")                                                                                \
  X(APPVERSION, "V4.9.1 - 11/2022")                                                                          \
  X(MANUAL, "Skalorin.pdf")                                                                                  \
  X(WEBSERVER, "https://skalorin.example.org")                                                               \
  X(MANUALPATH, "/pdf/")                                                                                     \
  X(DOWNURL, "/downloads/skalorin_MAC-Deutsch.zip")                                                          \
  X(MAVCOMMONURL, "https://mavlink.io/en/messages/common.html")                                              \
  X(GITHUBURL, "https://github.com/skalorin/skalorin")                                                       \
  X(QTURL, "https://www.qt.io")                                                                              \
  X(VERSIONPATH, "/v")                                                                                       \
  /* Version check and links */                                                                              \
  X(RSNOHOMEPAGE, "Homepage nicht erreichbar, versuche es später")                                           \
  X(RSDOWNLOADZIP, "Download ZIP Datei...")                                                                  \
  X(RSNOREPOSITORY, "Repository nicht vorhanden")                                                            \
  X(RSLATESTVERSION, "Du hast bereits die neueste Version.")                                                 \
  X(ABOUTMAKER, "Skalorin-Projekt")                                                                          \
  X(ABOUTWEB, "https://skalorin.example.org")                                                                \
  X(ABOUTMAIL, "info@skalorin.example.org")                                                                  \
  /* Status and messages */                                                                                  \
  X(DEFAULTSTATUS, "Wähle das ganze FlightLog Verzeichnis aus")                                              \
  X(RSERROR, "Fehler! Ungültige oder fehlende Daten/Einstellungen")                                          \
  X(RSFILESAVE, "Als Datei speichern...")                                                                    \
  X(RSSAVED, "gespeichert")                                                                                  \
  X(RSNOTSAVED, "nicht gespeichert")                                                                         \
  X(RSFLDIR, "FlightLog Verzeichnis")                                                                        \
  /* Buttons */                                                                                              \
  X(CAPBITBTN1, "&Beenden")                                                                                  \
  X(HNTBITBTN1, "Anwendung beenden")                                                                         \
  X(CAPBITBTN2, "&Konverter")                                                                                \
  X(HNTBITBTN2, "Daten konvertieren und diese speichern")                                                    \
  X(CAPBITBTN3, "&Archiv")                                                                                   \
  X(HNTBITBTN3, "FlightLog umbenennen zum Archivieren")                                                      \
  X(CAPBITBTN12, "Default")                                                                                  \
  X(HNTBITBTN12, "Zurück zu Standardeinstellungen")                                                          \
  X(RSSCREENSHOT, "&Screenshot")                                                                             \
  X(HNTBITBTN13, "Abbild vom Anwendungsfenster als PNG speichern...")                                        \
  X(CAPBITBTN14, "Ausschneiden")                                                                             \
  X(HNTBITBTN14, "FlightLog Daten zur besseren Analyse beschneiden (Strg+n)")                                \
  X(CAPSPLIT1, "Split TLOG")                                                                                 \
  X(HNTSPLIT, "PX4 Sensordatei bei Zeitsprüngen aufteilen")                                                  \
  X(CAPNACHWEIS, "Flugnachweis")                                                                             \
  X(CAPCOMBINELOGS, "Kombinieren")                                                                           \
  X(HNTCOMBINELOGS, "Füge mehrere ausgewählte FlightLos Sets (Remote/RemoteGPS/Telemetry) zu einem "       \
                    "zusammen. Multiselect für Flugnummernliste freigegeben (nur hier).")                    \
  X(CAPSCAN, "Durchsuchen")                                                                                  \
  X(HNTSCAN, "Ganze Verzeichnisbäume mit mehreren FlightLogs durchsuchen")                                   \
  X(RSSAVE, "Speichern")                                                                                     \
  X(HNTBITBTN27, "Application log als Textdatei speichern")                                                  \
  X(CAPDEL, "Löschen")                                                                                       \
  X(HNTDEL, "Lösche AppLog ohne zu speichern")                                                               \
  X(CAPHEXDUMP, "Hexdump")                                                                                   \
  X(HNTHEXDUMP, "Hexadezimale Ausgabe eines Blockes aus der Datei.")                                         \
  X(RSUSEDMAV, "Übertragene MAVlink Message Typen")                                                          \
  X(RSCONSISTENT, "konsistent - kein Split notwendig")                                                       \
  X(RSSPLITS, "aufgeteilte Dateien angelegt")                                                                \
  X(RESNEW, "neu angelegt")                                                                                  \
  X(RSEXISTS, "existiert bereits, nichts geschrieben")                                                       \
  X(CAPSELECTFOR, "Select file for ")                                                                        \
  X(RSFILESIZE, "Dateigröße")                                                                                \
  X(RSKAMERA, "Kamera")                                                                                      \
  X(RSGIMBAL, "Gimbal")                                                                                      \
  X(RSAUTOP, "Autopilot")                                                                                    \
  X(RSREALSENSE, "RealSense")                                                                                \
  X(CAPFIRMWARE, "Firmware")                                                                                 \
  X(CAPVERSION, "Version")                                                                                   \
  X(CAPDELETELN, "Löschen")                                                                                  \
  X(HNTDELETELN, "Unerwünschte Zeilen in der ausgewählten Datei, die mit dem angegebenen Wert beginnen, "  \
                 "löschen. Hauptsächlich gedacht, um Flightlogs mit falschen Zeitstempeln zu bereinigen. " \
                 "Beginne dazu mit den Telemetriedateien.")                                                  \
  X(CAPCOLORBUTTON1, "Farbe")                                                                                \
  X(HNTCOLORBTN1, "Farbe des Flugpfads auswählen")                                                           \
  X(CAPSPECIAL, "Special")                                                                                   \
  X(HNTSPECIAL, "Special computings to fill columns")                                                        \
  /* Lists, edits and their labels */                                                                        \
  X(HNTLISTBOX1, "Wähle Flugnummer aus/Doppelklick zum Neuladen")                                            \
  X(CAPSELPROT, "Verzeichnisbaum auswählen...")                                                              \
  X(HNTCOMBOBOX9, "Suchtext eingeben. Weitersuchen mit F3")                                                  \
  X(HNTEDIT1, "Bezeichnung und/oder Seriennummer des Kopters eingeben")                                      \
  X(HNTDELETEED, "Wert, mit dem die zu löschenden Zeilen beginnen.")                                         \
  X(DEFDELETELN, "2014")                                                                                     \
  X(HNTITEMS, "Maximale Anzahl von Einträgen, die in Auswahllisten gespeichert werden.")                     \
  X(CAPITEMS, "Anzahl Einträge")                                                                             \
  X(HNTBLOCKNUM, "Nummer des Blocks zur Ausgabe hexadezimal.")                                               \
  X(HNTSPINEDIT3, "Datenpunkt für Start Analysebereich")                                                     \
  X(CAPLABEL6, "Datenpunkt")                                                                                 \
  X(HNTLABEL1, "Liniendicke des Flugpfads einstellen")                                                       \
  X(CAPLABEL1, "Stärke des Flugpfads")                                                                       \
  X(HNTBASELOAD, "Gibt an, wieviel Centiampere als Grundlast für die Berechnung der verbrauchten "          \
                 "Batteriekapazität angenommen werden (z.B. für Kamera, LEDs usw.). Default: 200 (=2A)")     \
  X(CAPBASELOAD, "Korrektur Grundlast [cA]")                                                                 \
  X(HNTTRACKBAR1, "Sättigungsgrad der Linie")                                                                \
  X(HNTTRACKBAR2, "Delta für Umwandlung Telemetrie in CCC Waypoints")                                        \
  X(CAPLABEL12, "Entfernung zwischen Waypoints")                                                             \
  X(CAPTOPDIA, "Oberes Histogramm")                                                                          \
  X(CAPMIDDLEDIA, "Mittleres Histogramm")                                                                    \
  X(CAPBOTTOMDIA, "Unteres Histogramm")                                                                      \
  X(HNTSTATUS1, "Dekodierte Werte, Statusausgaben oder Fehlermeldungen")                                     \
  X(HNTPROGRBAR1, "Fortschritt Verzeichnisbaum durchsuchen...")                                              \
  /* Labels */                                                                                               \
  X(CAPLABEL2, "FlightLog:")                                                                                 \
  X(CAPLABEL3, "Kopter-ID:")                                                                                 \
  X(CAPLABEL4, "Sättigung")                                                                                  \
  X(CAPLABEL5, "Anzahl Datenpunkte zur Analyse")                                                             \
  X(CAPLABEL7, "Handbuch")                                                                                   \
  X(CAPLABEL8, "Neueste Version")                                                                            \
  X(CAPLABEL13, "Beginn")                                                                                    \
  X(CAPLABEL14, "Ende")                                                                                      \
  X(RSDAUER, "Dauer")                                                                                        \
  X(CAPSTK, "Remote-Werte")                                                                                  \
  X(CAPPROZ, "Prozent")                                                                                      \
  X(CAPGITHUB, "GitHub Repository")                                                                          \
  X(CAPMAVCOMMON, "MAVlink C-library/common")                                                                \
  /* Radio groups */                                                                                         \
  X(CAPRADIOGROUP1, "Quelle")                                                                                \
  X(HNTRADIOGROUP1, "Datenquelle wählen")                                                                    \
  X(CAPRADIOGROUP2, "Format")                                                                                \
  X(HNTRADIOGROUP2, "Ausgabeformat beim Konvertieren")                                                       \
  X(CAPRADIOGROUP3, "Geschw. in")                                                                            \
  X(CAPDIRSUFFIX, "Pfadsuffix")                                                                              \
  X(HNTDIRSUFFIX, "Format Pfadsuffix für Archivierung einstellen")                                           \
  X(CAPGROUPBOX5, "Höhenangabe")                                                                             \
  X(HNTGROUPBOX5, "Art und Weise der Höhenangabe wählen für Ausgabedatei")                                   \
  X(HNTRADIOGROUP8, "Ausgabeformat für Flugnachweis")                                                        \
  X(CAPVRULE, "Umrechnungsregel")                                                                            \
  X(HNTVRULE, "Regel für Umrechnen der LiPo-Spannung in Restkapazität")                                      \
  X(CAPBLOCKSIZE, "Blockgröße Hexdump")                                                                      \
  X(HNTBLOCKSIZE, "Länge eines Blockes in kByte für Hexadezimale Ausgabe in AppLog.")                        \
  X(CAPPROB, "Problemfall")                                                                                  \
  X(CAPVEHICLETYPE, "Vehicle type")                                                                          \
  /* Check boxes */                                                                                          \
  X(CAPCHECKBOX3, "Alles zu Dashw")                                                                          \
  X(HNTCHECKBOX3, "Alle Daten nach Dashware exportieren, nicht nur Flugdaten")                               \
  X(CAPCHECKBOX6, "Simulator")                                                                               \
  X(HNTCHECKBOX6, "Dauer Simulatorflüge (UAV-Pilot) bei Gesamtzeit mitrechnen")                              \
  X(CAPCHECKBOX7, "Pilotenweg")                                                                              \
  X(HNTCHECKBOX7, "Zusätzlich Pfad der RC-Anlage aus RemoteGPS einzeichnen")                                 \
  X(CAPCHECKBOX8, "Sensordaten PX4 als CSV Datei")                                                           \
  X(HNTCHECKBOX8, "Ausgewählte Daten aus PX4 Sensordateien (aus MAV Messages) als CSV-Datei speichern.")     \
  X(CAPCHECKBOX9, "H Plus bereinigt")                                                                        \
  X(HNTCHECKBOX9, "Telemetrie-Fehldatensätze beim Typhoon H Plus ausblenden")                                \
  X(CAPCHECKBOX10, "Flugpfad aus PX4 Sensor")                                                                \
  X(HNTCHECKBOX10, "KML oder GPX Datei aus PX4 Sensordateien erzeugen")                                      \
  X(CAPCHECKBOX11, "Extrude")                                                                                \
  X(HNTCHECKBOX11, "Flugpfad mit senkrechten Höhenlinien")                                                   \
  X(CAPMARKER, "Marker")                                                                                     \
  X(CBCAPCAPTION, "Kapazität statt Spannung")                                                                \
  X(CBCAPHINT, "Anzeige der verbleibenden Batteriekapazität statt der Spannung im Höhendiagramm")            \
  X(CAPREDUCED, "Reduziert")                                                                                 \
  X(HNTREDUCED, "Reduzierte Ausgabe für AppLog")                                                             \
  X(CAPTHUNDER, "H480 Thunderbird")                                                                          \
  X(HNTTHUNDER, "FlightLog Auswertung nur für Thunderbird (H480 mit angepasster PX4 Firmware) -> "          \
                "reduzierte Funktionalität")                                                                 \
  X(CAPHIGHLIGHT, "AppLog Highlighter")                                                                      \
  X(HNTHIGHLIGHT, "Farbige Textteile in AppLog erlauben")                                                    \
  /* Group boxes and pages */                                                                                \
  X(CAPGROUPBOX2, "Flugpfad in KML/KMZ")                                                                     \
  X(CAPANALYSE, "Schnellanalyse")                                                                            \
  X(HNTGROUPBOX4, "Wähle Spalten zur Darstellung in der ")                                                   \
  X(CAPGROUPBOX10, "Flugnachweis erstellen")                                                                 \
  X(HNTGROUPBOX10, "Durchsucht einen ganzen Verzeichnisbaum nach Telemetriedaten und erstellt ein "          \
                   "Protokoll")                                                                              \
  X(RSFIND, "Suchen")                                                                                        \
  X(CAPPROBSCAN, "Problemfall suchen")                                                                       \
  X(HNTPROB, "Suche nach bestimmten Mustern von bekannten Problemen (nicht verfügbar für Breeze)")           \
  X(CAPGBBATT, "Batteriekapazität")                                                                          \
  X(HNTGBBATT, "Regeln zur Berechnung der Batteriekapazität.")                                               \
  X(CAPSTKPROZ, "Remote-Werte <> Prozent")                                                                   \
  X(HNTSTKPROZ, "Umrechnung der Remote-Werte zu Prozent und umgekehrt")                                      \
  X(CAPDIVERSE, "Weitere Einstellungen")                                                                     \
  X(CAPMAVMSG, "MAVlink messages")                                                                           \
  X(HNTMAVMSG, "Wähle MAVlink Messages zur Auswertung aus. Im Zweifel, wähle alle per Doppelklick.")         \
  X(RSPC1TAB1, "Übersicht")                                                                                  \
  X(RSPC1TAB2, "Höhenprofil")                                                                                \
  X(RSPC1TAB3, "Datei sichten")                                                                              \
  X(RSPC1TAB4, "Einstellungen")                                                                              \
  X(CAPTABAPPLOG, "AppLog")                                                                                  \
  X(CAPTABSHEET9, "Konvertierung")                                                                           \
  X(CAPTABSHEET10, "Datenanalyse")                                                                           \
  X(CAPTABSHEET12, "Diverse Einstellungen")                                                                  \
  /* Tables */                                                                                               \
  X(HNTGRID1, "Anzeige Detailfenster bei Doppelklick auf Überschrift")                                       \
  X(HNTSTRINGGRID4, "Firmwarestände aus Sensordaten anzeigen")                                               \
  X(RSRESULT, "Ergebnisliste")                                                                               \
  X(RSNUM, "Nr ")                                                                                            \
  X(RSGRIDCELL1, "Datum")                                                                                    \
  X(RSGRIDCELL2, "von")                                                                                      \
  X(RSGRIDCELL3, "bis")                                                                                      \
  X(RSGRIDCELL5, "Gipfelhöhe")                                                                               \
  X(RSGRIDCELL6, "Entfernung")                                                                               \
  X(RSGRIDCELL7, "Strecke")                                                                                  \
  X(RSGRIDCELL8, "Höchstgeschw.")                                                                            \
  X(RSGRIDCELL9, "Umax")                                                                                     \
  X(RSGRIDCELL10, "Umin")                                                                                    \
  /* Menu items */                                                                                           \
  X(CAPDATEI, "&Datei")                                                                                      \
  X(CAPTOOLS, "&Tools")                                                                                      \
  X(CAPHELP, "&Hilfe")                                                                                       \
  X(RSTOGMAPS, "Zeige in GoogleMaps")                                                                        \
  X(RSTOOSM, "Zeige in OpenStreetMap")                                                                       \
  X(RSTOCLIPBOARD, "In Zwischenablage kopieren")                                                             \
  X(RSHDIASAVE, "Als Bild speichern...")                                                                     \
  X(CAPCROSSHAIRON, "Kursor ein")                                                                            \
  X(CAPCROSSHAIROFF, "Kursor aus")                                                                           \
  X(HNTCROSSHAIR, "Kursor zur Datenanalyse")                                                                 \
  X(CAPGOTOZNR, "Gehe zum Datenpunkt")                                                                       \
  X(CAPMENUITEM7, "Gehe zu Fehlerflags")                                                                     \
  X(CAPMENUITEM8, "Gehe zur Tabelle")                                                                        \
  X(RSRESETCUTBE, "Start/Ende rücksetzen")                                                                   \
  X(RSSTARTTPUNKT, "Startpunkt setzen")                                                                      \
  X(RSENDTPUNKT, "Endpunkt setzen")                                                                          \
  X(CAPINFO, "Über Skalorin")                                                                                \
  X(CAPHOMEPAGE, "Homepage")                                                                                 \
  X(CAPOPEN, "Arbeitsverzeichnis öffnen...")                                                                 \
  X(CAPSELDIR, "FlightLog Ordner auswählen...")                                                              \
  X(CAPMI47, "Verzeichnisbaum öffnen...")                                                                    \
  X(RSCOPY, "Kopieren")                                                                                      \
  X(CAPSENSORPLUS, "Sensordatei PX4 öffnen...")                                                              \
  X(CAPDIASHOW, "Anzeige aller Profiles")                                                                    \
  X(CAPPROFILES, "Profile")                                                                                  \
  X(CAPCLEANCSV, "Telemetrie bereinigen")                                                                    \
  X(HNTCLEANCSV, "Entfernt alle Datensätze, die über 5GHz WiFi gesendet wurden, aus der Telemetrie "       \
                 "CSV-Datei.")                                                                               \
  X(CAPMAVLIST, "MAVlink Messages auflisten...")                                                             \
  X(HNTMAVLIST, "Legt eine sortierte Liste aller MAVlink Messages einer PX4 Sensordatei an")                 \
  X(CAPFLDEL, "FlightLog löschen")                                                                           \
  X(HNTFLDEL, "Alle Dateien zum ausgewählten FlightLog-Eintrag löschen.")                                    \
  X(CAPRELOAD, "Neu laden")                                                                                  \
  X(HNTRELOAD, "Alle FlightLogs neu laden. Geduld, das kann dauern.")                                        \
  X(CAPSPLIT, "PX4 Sensordatei splitten")

// Takes the name and drops the text. Without extern, a file including this header would get its
// own empty QString under each name instead of the shared one. The entries are QString objects, so
// they join directly with other strings: SettingsStore::save() puts RSNOTSAVED between the file
// name and the error, and showSaturation() turns CAPLABEL4 and position 40 into the caption, two
// blanks and 40. The macro is removed again after its use, since macros ignore namespaces and it
// would otherwise reach all files that include this one.
#define SKALORIN_DECLARE_STRING(name, text) extern const QString name;
// No semicolon follows, as each expansion brings its own; the first entry becomes extern const
// QString APPNAME; and so on down the table. The names land in skalorin::app because the expansion
// stands inside the namespace. In captions of buttons and menus Qt reads an ampersand as the mark
// of the shortcut letter: &Datei shows as Datei with D as its letter, and a visible ampersand has
// to be written twice. Blanks at the end of a text, as in RSNUM, belong to it and are kept.
SKALORIN_STRING_TABLE(SKALORIN_DECLARE_STRING)
#undef SKALORIN_DECLARE_STRING

// Item lists of the choosers, in their documented order.
extern const QStringList ITEMSQUELLE;       // rgQuelle
// Six entries, index 0 to 5, and readControls() copies the chosen index into outFormat, so a new
// format belongs at the end: one put in earlier would shift the meaning of the numbers after it.
// The text is used too. showOutFormat() writes it to status panel 2 and into the hint of the
// convert button, where .gpx at index 2 ends the hint with (+ .gpx). Not all entries are plain
// file extensions, so a text cannot simply be hung on a file name.
extern const QStringList ITEMSOUTFORMAT;    // rgOutFormat
// Positions 0 and 1 are fixed by handlers that set the index by number. Checking cbExtrude selects
// 1, relativeToGround. Checking cbThunder keeps the current index in cbThunderTag and selects 0,
// absolute; unchecking it selects the kept index again. With clampToGround chosen, that runs 2,
// then 0, then 2. Another order here would make both handlers pick a different mode without any
// compile error. The texts are keywords of KML's altitudeMode element, spelled as KML spells them,
// and so are no captions to translate.
extern const QStringList ITEMSALTITUDE;     // rgAltitudeType
// The last entry, index 2, also decides the unit of lengths: tbrDistWPChange() compares speedUnit
// with 2 and then shows feet instead of metres. Slider position 50 gives 50 / 0.3048 = 164.04,
// rounded to 164ft, while index 0 or 1 gives 50m. The test is on the number and not on the text,
// so a unit inserted before mph would move the feet to the wrong entry. A click on the chooser
// also opens the folder again, because the overview shows its figures in the chosen unit.
extern const QStringList ITEMSSPEEDUNIT;    // rgSpeedUnit
// Four entries, index 0 to 3. SettingsStore binds rgTimeType as a stored property, but
// readControls() does not copy it into the settings value, so the choice is not found in
// model::UserSettings and has to be taken from the control. The spelling is uneven: the first
// entry joins its words with an underscore, the last two use a blank. Code that compares the texts
// needs them exactly so, and code that goes by the index depends on this order.
extern const QStringList ITEMSTIMETYPE;     // rgTimeType
// The sizes double from entry to entry, so index i stands for 2 << i kByte: index 0 is 2, index 1
// is 4 and index 2 is 8. The unit is the one named in HNTBLOCKSIZE. An entry that breaks the
// doubling, or one put in front, would break that relation between index and size. Like
// rgTimeType, this chooser is stored in the settings file by SettingsStore but is not part of the
// settings value that readControls() fills.
extern const QStringList ITEMSBLOCKSIZE;    // rgBlockSize
// Two entries, so the index is 0 or 1. It reaches the readers of the settings value as voltRule:
// follow() connects the chooser's itemIndexChanged, and readControls() then copies the new index.
// The number alone is passed on, without the text, so swapping the entries would silently exchange
// the two rules for the code that uses the value. A third rule needs a new entry at the end and a
// branch wherever voltRule is evaluated.
extern const QStringList ITEMSVOLTRULE;     // rgVoltRule
// Two entries: index 0 is plain text, index 1 is CSV. The chooser sits on the scan page and is
// bound there as a stored property under its own name. It is not among the controls that follow()
// watches, so changing it does not refresh the settings value, and code that needs the choice has
// to ask the control at the time of use.
extern const QStringList ITEMSCSVTEXT;      // rgCSVtext
// Twelve entries, index 0 to 11, the longest of these lists; the index runs down the rows as
// written in strings.cpp, so Voltage < FindValue is 4 and Edit/Find (1) is 7. The limits named in
// some labels, such as (>20) or (5%), are part of the text: if a limit changes in the search
// itself, its label has to be changed with it. A new case goes at the end, or the numbers of the
// cases behind it move. The choice is stored, but it is not part of the settings value.
extern const QStringList ITEMSERRTYPE;      // rgErrType
// The number printed at the start of a label is one higher than its index: the entry that begins
// with 1 has index 0, and the one that begins with 5 has index 4. Code has to add 1 to the index
// to get the printed number, or subtract 1 to go back. A new entry therefore goes at the end with
// the next number, here 6 at index 5. SettingsStore stores the chooser, and the check box
// cbVehicleType beside it as a property of its own; neither is in the settings value.
extern const QStringList ITEMSVEHICLETYPE;  // rgVehicleType
// This choice is stored twice, as cbxProfiles.ItemIndex and as cbxProfiles.Text, so both the order
// and the spelling matter to existing settings files. GPS, for example, is index 3 in a range of 0
// to 8. If an entry is renamed, a file with the old text no longer matches: findText() gives -1
// and the setter for the text answers false. If entries are reordered, a stored index points to
// another profile. The names are English and are matched with their case, so FlightMode and
// Flightmode differ.
extern const QStringList ITEMSPROFILES;     // cbxProfiles ("None" and the eight profiles)
// No chooser but three start texts, matched to the edits by position: pitch at index 0 goes with
// LabeledEdit1, roll with LabeledEdit2 and yaw with LabeledEdit3. The edits stay free to type in,
// and SettingsStore stores their contents as LabeledEdit1.Text and so on, so a stored text takes
// the place of the one given here. The setter for those texts accepts whatever the file holds,
// without comparing it with this list. The list has to keep three entries as long as there are
// three edits.
extern const QStringList ITEMSQUICKCOLUMNS; // LabeledEdit1..3 defaults

} // namespace skalorin::app
