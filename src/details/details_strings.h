/*
 * Holds the texts, mostly German, that the details loaders and cell hints show, as UTF-8 character
 * arrays. Several contain umlauts, so they have to go through QString::fromUtf8; reading them as
 * Latin-1 would garble them.
 */
#pragma once
// Texts the details loaders report and show.

namespace skalorin::details::text {

inline constexpr char RSHDCELL0[] = "Datum/Zeit";
// The leading space lets this text follow a name directly.
inline constexpr char NIXDA[] = " nicht vorhanden";
inline constexpr char RSEMPTY[] = "ist leer";
inline constexpr char CAPLABEL6[] = "Datenpunkt";
inline constexpr char RSDS[] = "Datensätze";
inline constexpr char RSSELECTION[] = "Filter";
inline constexpr char CAPLABEL13[] = "Beginn";
inline constexpr char CAPLABEL14[] = "Ende";
inline constexpr char CAPCHECKBOX9[] = "H Plus bereinigt";
inline constexpr char RSREALSENSE[] = "RealSense";
inline constexpr char RSMAVLINK[] = "MAVlink";

// Cell hints.
inline constexpr char RSTIMETOBOOT[] = "Zeit seit System boot";
// Ends in "=" because recordNo appends the number without a separator.
inline constexpr char RSRECORDNO[] = "Datensatz Nr.=";
inline constexpr char RSLENPL[] = "Länge Payload=";
inline constexpr char RSN_A[] = "n/a";
inline constexpr char RSERROR[] = "Fehler! Ungültige oder fehlende Daten/Einstellungen";
inline constexpr char HNTGRID1[] = "Anzeige Detailfenster bei Doppelklick auf Überschrift";
inline constexpr char RSWIFILINK[] = "Dual Band Control Redundancy (5.8G WiFi)";

} // namespace skalorin::details::text
