#pragma once
// Texts of the value window's chart and count.

namespace skalorin::values::text {

inline constexpr char RSCHART[] = "Diagramm für";
inline constexpr char RSSTATISTIK[] = "Statistik für";
inline constexpr char RSDISTHOME[] = "Entfernung zum Startpunkt";
inline constexpr char RSANZAHL[] = "Anzahl";
inline constexpr char RSBESCHREIBUNG[] = "Beschreibung";
inline constexpr char RSVON[] = "von";
inline constexpr char RSBIS[] = "bis";
inline constexpr char RSDAUER[] = "Dauer";
inline constexpr char RSLANDGEAR[] = "Landegestell";

// Where a description failed, appended to RSERROR in the log line.
inline constexpr char LOCTELEMETRY[] = " during count of values at Telemetry";
inline constexpr char LOCREMOTE[] = " during count of values at Remote";
inline constexpr char LOCBREEZE[] = " during count of values at Breeze";
inline constexpr char LOCH501[] = " during count of values at Hubsan Log Recorder";
inline constexpr char LOCPX4[] = " during count of PX4 CSV values";

} // namespace skalorin::values::text
