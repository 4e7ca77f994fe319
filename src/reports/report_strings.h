/*
 * Holds the German texts as plain char arrays that the summary code decodes with
 * QString::fromUtf8; reading them as Latin-1 would garble the umlauts. Labels become the first
 * column of ";"-separated lines, where only the value is cleaned of semicolons, so a label must
 * not contain one.
 */
#pragma once

// Texts of the flight book and the problem scan, under their resource names (UTF-8 as they stand).
namespace skalorin::reports::text {

// Labels of the summary lines.
inline constexpr char RSFLIGHTNR[] = "Flug Nummer";
inline constexpr char RSVTYPE[] = "Kopter Typ";
// Written as a value under an empty label, like the simulator text, which takes precedence over
// it.
inline constexpr char RSNOGPS[] = "Kein GPS!";
inline constexpr char RSSIMULATOR[] = "Simulatorflug";
inline constexpr char RSGRIDCELL1[] = "Datum";
inline constexpr char RSGRIDCELL2[] = "von";
inline constexpr char RSGRIDCELL3[] = "bis";
inline constexpr char RSDAUER[] = "Dauer";
inline constexpr char RSSTARTPKT[] = "Startposition";
inline constexpr char RSADRESSE[] = "Adresse";
inline constexpr char RSMODE[] = "Modus";
inline constexpr char RSGRIDCELL5[] = "Gipfelhöhe";
inline constexpr char RSGRIDCELL6[] = "Entfernung";
inline constexpr char RSGRIDCELL7[] = "Strecke";
inline constexpr char RSGRIDCELL8[] = "Höchstgeschw.";
inline constexpr char RSAVGSPEED[] = "Durchschn. Geschw.";
inline constexpr char RSREST[] = "Rest Batt";
inline constexpr char RSN_A[] = "n/a";

// Messages.
inline constexpr char CAPNACHWEIS[] = "Flugnachweis";
// The leading space belongs to the text, because it is appended directly to the file path.
inline constexpr char NIXDA[] = " nicht vorhanden";
// Has no spaces of its own; BadRecordText puts them between path, this text and RSDS.
inline constexpr char RSINVALID[] = "ungültige Daten";
inline constexpr char RSDS[] = "Datensätze";
// Followed by the record number padded to six places, as in "Datenpunkt    12: ".
inline constexpr char CAPLABEL6[] = "Datenpunkt";
inline constexpr char RSTURNS[] = " Flüge";
inline constexpr char RSNUM[] = "Nr ";
inline constexpr char RSGFTIME[] = "Gesamte Flugzeit";
inline constexpr char RSGFSTR[] = "Gesamtstrecke";
inline constexpr char RSFLIGHTREPORT[] = "Flugbericht für";
inline constexpr char RSCREAT[] = "Erstellt am";
inline constexpr char RSBY[] = "durch";
inline constexpr char CAPCHECKBOX9[] = "H Plus bereinigt";
inline constexpr char RSPROTSAVE[] = "Flugnachweis speichern...";
inline constexpr char RSFILES[] = "Dateien";
inline constexpr char RSNOTFOUND[] = "Nichts gefunden.";
inline constexpr char RSFOUND[] = " passende FlightLogs gefunden.";
inline constexpr char RSUNREADABLE[] = " Dateien nicht lesbar";
inline constexpr char RSBADFILES[] = " Dateien nicht lesbar oder fehlerhaft";
inline constexpr char CAPPROB[] = "Problemfall";
inline constexpr char RSFLDIR[] = "FlightLog Verzeichnis";

} // namespace skalorin::reports::text
