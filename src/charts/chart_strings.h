#pragma once

// Texts of the height chart, the range analysis and the quick charts as the program writes them.

namespace skalorin::charts {

inline constexpr char RSGIPFEL[] = "Gipfelhöhe";
inline constexpr char RSSIMULATOR[] = "Simulatorflug";
inline constexpr char RSABSGCS[] = "Absolute Höhe vom GCS-GPS";
inline constexpr char RSHDIAFROM[] = "Höhenprofil aus ";
inline constexpr char RSDATENANALYSE[] = "Datenanalyse";
inline constexpr char RSUEBER[] = " über ";
inline constexpr char RSSINKEN[] = "Sinken";
inline constexpr char RSSTEIGEN[] = "Steigen";
inline constexpr char RSENTFERNUNG[] = "Entfernung";
inline constexpr char RSGESCHW[] = "Geschw.";
inline constexpr char RSHOEHE[] = "Höhe";
inline constexpr char RSANALYSEERR[] = "Fehler! Ungültige oder fehlende Daten/Einstellungen";
inline constexpr char RSCHECKSETTINGS[] = "Einstellungen prüfen für ";
inline constexpr char RSQUICKANALYSIS[] = "Schnellanalyse";
inline constexpr char RSDIAFOR[] = "Diagramm für";

} // namespace skalorin::charts
