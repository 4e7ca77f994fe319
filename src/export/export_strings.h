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

} // namespace skalorin::exporter::text
