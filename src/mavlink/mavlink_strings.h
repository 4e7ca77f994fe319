/*
 * Holds display texts as plain char arrays, German for the log and mostly English for the CSV
 * columns. Some contain umlauts, so code that shows them converts with QString::fromUtf8, as
 * LoadSensorTable does, and the file has to stay in UTF-8.
 */
#pragma once
// Texts the MAVLink readers write into the log, the CSV and the tracks.

namespace skalorin::mavlink::text {

inline constexpr char RSWAIT[] = "Bitte geduldig warten, das braucht Zeit...";
inline constexpr char RSMAVLINK[] = "MAVlink";
// LoadSensorTable logs this after the record count and RSMAVLINK, as in "12 MAVlink Datensätze";
// the spaces between come from the caller.
inline constexpr char RSDS[] = "Datensätze";
inline constexpr char RSVTYPE[] = "Kopter Typ";
inline constexpr char CAPLABEL13[] = "Beginn";
inline constexpr char CAPLABEL14[] = "Ende";
inline constexpr char RSGPSH[] = "Höhe";
// The leading space is part of the text.
inline constexpr char RSABSH[] = " bei Null";
inline constexpr char RSGRIDCELL5[] = "Gipfelhöhe";
inline constexpr char RSGRIDCELL6[] = "Entfernung";
inline constexpr char RSGRIDCELL7[] = "Strecke";
inline constexpr char RSABATTCAP[] = "Berechnete Kapazität";
inline constexpr char RSDISTHOME[] = "Entfernung zum Startpunkt";
inline constexpr char RSCHART[] = "Diagramm für";
inline constexpr char RSBADCRC[] = "Frames mit falscher Prüfsumme verworfen";

// CSV column names that are resource strings.
inline constexpr char CSVTIME[] = "Time";
inline constexpr char CSVVOLT[] = "voltage";
inline constexpr char CSVAMP[] = "current";
inline constexpr char CSVCAP[] = "Batt remain";
inline constexpr char CSVUCAP[] = "Batt used";
inline constexpr char CSVIMUTEMP[] = "IMU temp";
inline constexpr char CSVMAVLAND[] = "MAV landed state";
inline constexpr char CSVMSGID[] = "MsgID";

} // namespace skalorin::mavlink::text
