#pragma once
// Texts the details loaders report and show.

namespace skalorin::details::text {

inline constexpr char RSHDCELL0[] = "Datum/Zeit";
inline constexpr char NIXDA[] = " nicht vorhanden";
inline constexpr char RSEMPTY[] = "ist leer";
inline constexpr char CAPLABEL6[] = "Datenpunkt";
inline constexpr char RSINVALID[] = "ungültige Daten";
inline constexpr char RSDS[] = "Datensätze";
inline constexpr char RSSELECTION[] = "Filter";
inline constexpr char CAPLABEL13[] = "Beginn";
inline constexpr char CAPLABEL14[] = "Ende";
inline constexpr char CAPCHECKBOX9[] = "H Plus bereinigt";
inline constexpr char RSREST[] = "Rest Batt";
inline constexpr char RSREALSENSE[] = "RealSense";
inline constexpr char RSMAVLINK[] = "MAVlink";
inline constexpr char HNTSPINEDIT3[] = "Datenpunkt für Start Analysebereich";

// Column names of a telemetry file, for files written without a header line.
inline constexpr const char *RSHDCELL[22] = {"Datum/Zeit",
                                             "fsk_rssi",
                                             "voltage",
                                             "current",
                                             "altitude",
                                             "latitude",
                                             "longitude",
                                             "tas",
                                             "gps_used",
                                             "fix_type",
                                             "satellites_num",
                                             "roll",
                                             "yaw",
                                             "pitch",
                                             "motor_status",
                                             "imu_status",
                                             "press_compass_status",
                                             "f_mode",
                                             "gps_status",
                                             "vehicle_type",
                                             "error_flags",
                                             "gps_accH"};

} // namespace skalorin::details::text
