#pragma once

// What a reader, writer or scanner needs to know about the file it reads and the user's settings,
// handed to it as a value: it works out the file's vehicle type in its own context and never
// changes the open folder's state or the next file's.

#include "model/choices.h"

#include <QByteArrayView>

namespace skalorin::model {

// Vehicle-type codes (V_TYPE).
enum VehicleType : int {
  kVtInvalid = 0,
  kVtH920 = 1,
  kVtQ500 = 2,
  kVtBlade350 = 3,
  kVtChroma = 4,
  kVtTyphoonH = 5, // the default
  kVtH920Plus = 6,
  kVtTyphoonHPlus = 10,
  kVtMantisQ = 11,
  kVtH520 = 12,
  kVtType13 = 13, // shown as Mantis Q; a telemetry CSV of its own layout
  kVtThunderbird = 14,
  kVtBreeze = 90,
  kVtH501 = 91,
};

// Snapshot of the settings the readers and writers read, with the program's defaults.
struct LogSettings {
  SpeedUnit speedUnit = SpeedUnit::MetresPerSecond; // rgSpeedUnit (miles per hour also gives feet and miles)
  int voltRule = 0;                                 // rgVoltRule: 0 "Yuneec", 1 "RC-Groups", -1 none chosen
  bool cleanHPlus = true;                           // cbCleanHplus "H Plus bereinigt"
  bool thunderbird = false;                         // cbThunder "H480 Thunderbird"
  int altitudeMode = 1;    // rgAltitudeType: 0 "absolute", 1 "relativeToGround", 2 "clampToGround"
  bool dashwAll = false;   // cbDashw: all data, not only flight data, to Dashware and RaceRender
  bool simulator = false;  // cbSimu: simulator flights count in the total time
  bool pilotPath = true;   // cbPilot: the ground station's path from RemoteGPS as well
  bool extrude = false;    // cbExtrude
  bool reducedLog = false; // cbReduced: reduced output to the application log
};

// The context of one file being read.
struct LogContext {
  LogSettings settings;
  int vehicleType = kVtTyphoonH;  // V_TYPE of the file
  int fModeColumn = 17;           // flight-mode column of the telemetry header (gridDetails.Tag)
  bool androidUtc = false;        // Breeze log from the Android app: its times are UTC (btnArchive.Tag)
  bool breezeLargerUnits = false; // Breeze log in ft and ft/s (btnClose.Tag)

  // Telemetry columns that lie at fixed offsets from the flight-mode column.
  int compassStatusColumn() const { return fModeColumn - 1; }
  int vehicleTypeColumn() const { return fModeColumn + 2; }
  int errorFlagsColumn() const { return fModeColumn + 3; }
  int gpsAccColumn() const { return fModeColumn + 4; }

  // Whether a telemetry record line is one of the faulty Typhoon H Plus records that the cleaning
  // setting hides: any "E7" in the line. Only H Plus files (type 10) are cleaned this way; other
  // families write valid coordinates in E7 notation.
  bool skipsE7Record(QByteArrayView line) const {
    return settings.cleanHPlus && vehicleType == kVtTyphoonHPlus && line.indexOf(QByteArrayView("E7")) >= 0;
  }
};

} // namespace skalorin::model
