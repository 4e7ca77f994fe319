#pragma once

// The user's settings that the readers, writers and tables read, as one value. The window keeps it
// current as the settings controls change; every snapshot a reader or writer takes (LogSettings,
// ExportSettings, the MAVLink reader's options, a details load, a table context) is made from it.

#include "model/colors.h"
#include "model/log_context.h"

#include <QString>

#include <vector>

namespace skalorin::model {

// Each member names the control it follows; the defaults are those the settings file stores for a
// new installation.
struct UserSettings {
  // Conversion page.
  int outFormat = 0;                // rgOutFormat: 0 .kml, 1 .kmz, 2 .gpx, 3 dashw.csv, 4 _rr.csv, 5 CCC
  bool dashwAll = false;            // cbDashw: all data, not only flight data, to Dashware/RaceRender
  Rgb trackColor = colors::kYellow; // ColorButton1: KML track colour
  int saturation = 255;             // tbrSaturation 0..255: alpha of the track colour
  int lineWidth = 2;                // speLinePath 1..20: KML line width
  int altitudeMode = 1;             // rgAltitudeType: 0 absolute, 1 relativeToGround, 2 clampToGround
  bool pilotPath = true;            // cbPilot: the ground station's path as well
  bool extrude = false;             // cbExtrude
  bool markers = false;             // cbMarker: KML marker placemarks
  int distWP = 30;                  // tbrDistWP 5..200 m: way-point spacing
  // Data analysis page.
  int speedUnit = 0; // rgSpeedUnit: 0 m/s, 1 km/h, 2 mph (feet and miles too)
  std::vector<bool> messageFilter = std::vector<bool>(13, true); // MAVmsg check marks
  bool mavlinkCsv = false; // cbMAVasCSV: the decoded values as CSV beside the file
  // Further settings page.
  int voltRule = 0;         // rgVoltRule: 0 Yuneec, 1 RC-Groups, -1 none chosen
  bool cleanHPlus = true;   // cbCleanHplus
  bool thunderbird = false; // cbThunder
  int baseLoad = 200;       // speBaseLoad: base load in cA added to the measured current
  // Other pages and the top area.
  bool simulator = false;  // cbSimu (scan page): simulator flights count in the total time
  bool reducedLog = false; // cbReduced (log page): fewer log lines from the MAVLink reader
  QString trackName;       // cbxText: the copter's name, the track's name

  bool operator==(const UserSettings &) const = default;
};

// The settings the folder scan, the overview and the log readers take (the conversion's part of
// LogSettings keeps its defaults here: the convert run takes it from ExportSettingsOf).
LogSettings LogSettingsOf(const UserSettings &settings);

} // namespace skalorin::model
