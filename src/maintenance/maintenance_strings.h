/*
 * Holds the German message texts as UTF-8 char arrays, to be decoded with QString::fromUtf8 (as
 * Text() does), since an umlaut takes two bytes. Some are whole sentences, others fragments to be
 * joined with further text such as a path, so a change of wording or case affects the line built
 * around them.
 */
#pragma once

// Texts the maintenance commands report, under their resource names (UTF-8 as they stand).
namespace skalorin::maintenance::text {

inline constexpr char CAPBITBTN14[] = "Ausschneiden";
inline constexpr char RSDAUER[] = "Dauer";
inline constexpr char RSVON[] = "von";
inline constexpr char RSBIS[] = "bis";
inline constexpr char RSSAVED[] = "gespeichert";
inline constexpr char RSNOTSAVED[] = "nicht gespeichert";
// ReadLog puts the path and a space in front: "a.csv nicht lesbar".
inline constexpr char RSNOTREAD[] = "nicht lesbar";
inline constexpr char RSCUTEMPTY[] = "Keine Datensätze zwischen Beginn und Ende, nichts ausgeschnitten";
inline constexpr char RSNOFREENAME[] = "Kein freier Name für den neuen FlightLog, nichts gespeichert";
inline constexpr char ERRSELECT[] = "Wähle mehr als einen FlightLog aus.";
inline constexpr char RSNOCOMBINE[] = "Keine Dateien zum Kombinieren gefunden";
inline constexpr char CAPCLEANCSV[] = "Telemetrie bereinigen";
inline constexpr char RSNOTELEMETRY[] = "Keine Telemetriedatei, nicht bereinigt";
inline constexpr char RSBAKFILE[] = "Sicherungskopie, nicht bearbeitet";
inline constexpr char RSTOOSHORT[] = "Zu wenige Datensätze, nicht bereinigt";
// This text and the next cover opposite cases, no record and every record over WiFi; both report
// an unchanged file.
inline constexpr char RSNOWIFI[] = "Keine Datensätze über WiFi, Datei unverändert";
inline constexpr char RSONLYWIFI[] = "Nur Datensätze über WiFi, Datei unverändert";
inline constexpr char RSBACKUP[] = "Sicherungskopie";
inline constexpr char CAPDELETELN[] = "Löschen";
inline constexpr char RSLINESDELETED[] = "Zeilen gelöscht";
// Ends open: the sentence needs the line start that was searched for after it.
inline constexpr char RSNOLINES[] = "Keine Zeilen gelöscht, die beginnen mit";
inline constexpr char RSFLDELETE[] = "Lösche FlightLog";
inline constexpr char RSFILESDELETED[] = "Dateien gelöscht";
inline constexpr char RSNOTDELETED[] = "nicht gelöscht";
inline constexpr char RSNOARCH[] = "Nichts da zum Archivieren";
// The two literals become one; the blank that ends the first keeps "das" and "Verzeichnis" apart.
inline constexpr char RSNOTRENAME[] = "Umbenennen nicht möglich. Ein anderes Programm verwendet das "
                                      "Verzeichnis, Schreibschutz oder keine Rechte";
inline constexpr char RSARCHEXISTS[] = "Nicht umbenannt, das Verzeichnis existiert bereits";
inline constexpr char RSRENAMED[] = "Umbenannt in";

} // namespace skalorin::maintenance::text
