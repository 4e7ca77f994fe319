#pragma once

// What the converters read: a snapshot of the conversion settings taken once at the start of a
// convert run, and the description of one flight handed to a writer. Every writer of src/export
// (KML/KMZ, GPX, Dashware, RaceRender, CCC) takes these two and a Reporter; none reads a control.

#include "model/colors.h"
#include "model/log_context.h"

#include <QString>
#include <array>

namespace skalorin::exporter {

// Items of rgOutFormat, in this order; the item text doubles as the file suffix of the writers that
// take the selected item.
enum OutFormat : int {
  kFormatNone = -1, // no item selected
  kFormatKml = 0,
  kFormatKmz = 1,
  kFormatGpx = 2,
  kFormatDashware = 3,
  kFormatRaceRender = 4,
  kFormatCcc = 5,
};
inline constexpr std::array<const char *, 6> kOutFormatItems = {".kml",      ".kmz",    ".gpx",
                                                                "dashw.csv", "_rr.csv", "CCC Waypoints"};
// The item text of a format; empty for none or an index out of range.
inline QString OutFormatItem(int format) {
  return format >= 0 && format < int(kOutFormatItems.size()) ? QString::fromLatin1(kOutFormatItems[format])
                                                             : QString();
}

// The conversion page (and the few other settings the writers read), with the program's defaults.
// The settings that readers share with the tables and charts (clean H Plus, Thunderbird, altitude
// mode, extrude, pilot path, all data to Dashware/RaceRender, speed unit) live in `log`, so a writer
// builds the LogContext of its file as LogContext{settings.log, vehicle type of the file}.
struct ExportSettings {
  model::LogSettings log;
  int outFormat = kFormatKml;                       // rgOutFormat, an OutFormat
  QString trackName;                                // cbxText: KML track name, GPX metadata name
  model::Rgb trackColor = model::colors::kYellow;   // ColorButton1: KML track colour
  int saturation = 255;                             // tbrSaturation 0..255: alpha of the track colour
  int lineWidth = 2;                                // speLinePath 1..20: KML line width
  bool markers = false;                             // cbMarker: KML marker placemarks
  int distWP = 30;                                  // tbrDistWP 5..200 m: KML way-point and CCC spacing
  QString programName = QStringLiteral("skalorin"); // file name of the executable (GPX creator)

  // Shorthands for the shared part.
  int altitudeMode() const { return log.altitudeMode; } // rgAltitudeType 0 absolute, 1 relative, 2 clamp
  bool extrude() const { return log.extrude; }          // cbExtrude
  bool pilotPath() const { return log.pilotPath; }      // cbPilot: the ground station's path
  bool dashwAll() const { return log.dashwAll; }        // cbDashw: all data, not only flight data
  bool cleanHPlus() const { return log.cleanHPlus; }    // cbCleanHplus
};

// One flight of a convert run, as the driver hands it to a writer.
struct ExportFlight {
  QString folder;                       // cbxLogDir with a trailing "/"
  QString kpath;                        // telemetry subfolder of the open folder ("Telemetry/" or empty)
  QString key;                          // the flight key (item of lbFlights)
  int index = 0;                        // item index in lbFlights
  int vehicleType = model::kVtTyphoonH; // V_TYPE of the open folder: the family, fixed for the run
  QString logPath; // the flight's log file by family (the telemetry CSV for the ground station)
};

// What one writer call came to; the driver counts them and goes on with the next flight in any case.
enum class WriteOutcome {
  Written, // the output file was written (and reported "gespeichert")
  NoFile,  // too few usable records: no file, as documented
  Exists,  // the output exists and this writer never replaces it: silently skipped
  Missing, // the log file could not be read (reported " nicht vorhanden")
  Failed,  // writing failed or the data were unusable (reported with the writer's tag)
};

} // namespace skalorin::exporter
