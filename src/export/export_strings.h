#pragma once

// Texts the converters write and report, under their resource names (UTF-8 as they stand).

namespace skalorin::exporter::text {

inline constexpr char CAPFORM1[] = "Skalorin"; // the document name of every KML
inline constexpr char NIXDA[] = " nicht vorhanden";
inline constexpr char RSSAVED[] = "gespeichert";
inline constexpr char RSNOTSAVED[] = "nicht gespeichert";
inline constexpr char RSNOTUSED[] = "nicht benutzt";
inline constexpr char RSINVALID[] = "ungültige Daten";
inline constexpr char RSDS[] = "Datensätze";

// The Dashware, RaceRender and CCC writers.
inline constexpr char RSERROR[] = "Fehler! Ungültige oder fehlende Daten/Einstellungen";
inline constexpr char RSNUMWP[] = " CCC Waypoints gespeichert";
inline constexpr char CAPLABEL6[] = "Datenpunkt";
// An output of that name exists already and stays as it is.
inline constexpr char RSKEPT[] = " existiert bereits, nicht ersetzt";

} // namespace skalorin::exporter::text
