#pragma once

#include "model/choices.h"

#include <QString>

namespace skalorin::details {

// Which loader filled the details table; decides how a line splits into cells.
enum class TableKind {
  Empty,     // nothing loaded (or the file was missing or empty)
  Telemetry, // ground-station telemetry CSV
  RemoteGPS, // ground station's own GPS CSV
  Remote,    // ground station's radio channels CSV
  PX4CSV,    // decoded MAVLink records, 80 columns
  Breeze,    // Breeze .log
  H501,      // H501 recorder CSV
  MAVLink,   // frames of a MAVLink file, 276 columns
  SensorBin, // records of a Yuneec sensor file, 105 columns
};

// What the hints and colours of the table need to know about the file on display, captured when the
// table was loaded, so that a later change of the window's state cannot change how an old table reads.
struct TableContext {
  TableKind kind = TableKind::Empty;
  model::DataSource source = model::DataSource::Telemetry; // the data source shown
  int vehicleType = 5;                                     // vehicle-type code of the file
  int fModeColumn = 19;                                    // flight-mode column of a telemetry header ("Tag")
  QString flightKey;                                       // flight on display
  bool androidUtc = false;  // Breeze log written by the Android app (times are UTC)
  bool largerUnits = false; // Breeze log in the larger unit scale (ft, ft/s)
  bool realSense = false;   // Typhoon H flight with the RealSense sensor

  // Settings and overview values the hints and colours read, captured at load.
  model::SpeedUnit speedUnit = model::SpeedUnit::MetresPerSecond; // miles per hour also shows heights in feet
  int voltRule = 0;       // remaining-capacity rule of the voltage hint
  bool cleanHPlus = true; // the Typhoon H Plus record filter is on
  double peakHeight = 0;  // the flight's peak height from the overview, in the unit shown there
  double topSpeed = 0;    // the flight's top speed from the overview (km/h, or mph)
  QString fileName;       // the file shown, for a reload of the same table
};

} // namespace skalorin::details
