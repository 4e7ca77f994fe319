#pragma once

#include "flightlog/folder_probe.h"
#include "flightlog/overview.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>

// The log families: one descriptor each that says which files a flight has, how its log is found
// and read for the overview, and how the window shows it. Code that differs by family looks the
// family up by the vehicle type (FamilyOf) rather than testing type codes.
namespace skalorin::flightlog {

enum class Family {
  GroundStation, // ST10/ST16 telemetry with remote, remote GPS and sensor files (types 1 to 10, 13, 14)
  Breeze,        // one "*.log" per flight (type 90)
  H501,          // Hubsan recorder "H501_*.csv" (type 91)
  MantisQ,       // PX4 MAVLink "Sensor_*.txt" or "yuneec_*.log" (type 11)
  H520,          // PX4 MAVLink "*.tlog" (type 12)
};

// What the settings page reads of a shown flight.
enum class SettingsLines { None, Firmware, Platform };

struct LogFamily {
  Family id;
  int vehicleType; // the type its folders open as (the ground station's default: the Typhoon H)
  Layout layout;   // the layout of its folders (a ground station's telemetry may also lie in the folder)
  // Read by the MAVLink reader: shown in the details table only, listed in the overview by its key,
  // converted to a track.
  bool mavlink = false;
  // The source chooser (telemetry, remote GPS, remote, sensor) may be used on its flights; a Breeze
  // flight has its one log, MAVLink flights are shown as their sensor source.
  bool sourceChooserFree = false;
  // The sensor source is a PX4 file the user picks (Typhoon H Plus).
  bool px4Sensor = false;
  // Its logs stamp the time of day only; the date is the one the flight's key begins with.
  bool dateInKey = false;
  // Its logs hold the battery's charge in percent rather than its voltage.
  bool batteryInPercent = false;
  SettingsLines settingsLines = SettingsLines::None;
  // The flight's log: the telemetry file of a ground-station flight, the one log of the others.
  QString (*logFile)(const QString &folder, const QString &kpath, const QString &key) = nullptr;
  // The overview's reader of a flight's log; nullptr where the overview lists the key only.
  FlightStats (*overviewScan)(const QString &file, const QString &key, model::LogContext &context,
                              Reporter &reporter) = nullptr;
};

// The family of a vehicle type; every type not named by another family is the ground station's.
const LogFamily &FamilyOf(int vehicleType);
// The family of a probed layout (None: the ground station's).
const LogFamily &FamilyOf(Layout layout);

} // namespace skalorin::flightlog
