#pragma once

#include "model/reporter.h"

#include <QString>
#include <QStringList>

// Recognising a log folder: which of the six layouts it holds and which flights it lists.
namespace skalorin::flightlog {

// The layouts, in the order they are probed; the first that lists a flight wins.
enum class Layout {
  None = 0,
  TelemetrySubfolder = 1, // ground station, "Telemetry/Telemetry_*.csv"
  TelemetryDirect = 2,    // ground station, "Telemetry_*.csv" directly in the folder
  Breeze = 3,             // "*.log" beginning with "YC"
  MantisQ = 4,            // "Sensor_*", "yuneec_*" holding a PX4 quadcopter heartbeat
  H520 = 5,               // "*.tlog"
  H501 = 6,               // "H501_*.csv"
};

// The result of probing a folder.
struct FolderProbe {
  Layout layout = Layout::None;
  int vehicleType = 5;                          // the layout's type, or the default for the telemetry layouts
  QString kpath = QStringLiteral("Telemetry/"); // telemetry subfolder: "Telemetry/" or empty
  QStringList keys;                             // one flight key per accepted file, sorted
  int problems = 0;                             // files that could not be read or checked

  int count() const { return int(keys.size()); }
  // MAVLink flights get rows with their key only: no values, no totals.
  bool isMavlink() const { return layout == Layout::MantisQ || layout == Layout::H520; }
  // The flight list's "on display" mark is reset for these layouts.
  bool resetsShownFlight() const { return layout >= Layout::MantisQ; }
  // An H501 folder cannot be archived or scanned.
  bool allowsArchiveAndScan() const { return layout != Layout::H501; }
};

// Appends the full paths of the files in `folder` (not in its subfolders) that match `mask`
// (several masks separated by ";"), sorted by name. Matching is case-sensitive, as on the file system.
void ListFilesInDir(const QString &folder, const QString &mask, QStringList &list);

enum class FileCheck { Rejected, Accepted, Unreadable };

// A Breeze log: at least 32 bytes, beginning with "YC".
FileCheck IsBreezeLog(const QString &file);

// Whether a MAVLink 2 file comes from a PX4 quadcopter (a heartbeat of component 1 with type
// quadrotor and autopilot PX4). Only the first MiB is read: a log's first heartbeat lies there.
FileCheck IsMantisQ(const QString &file, Reporter &reporter);
// The same over bytes in memory; `whole` says whether `data` is the whole file.
bool IsMantisQData(const QByteArray &data, bool whole, const QString &file, Reporter &reporter);

// What the probes and the overview say of a log file that cannot be read: "<file> nicht vorhanden" in
// status panel 5 and in the log.
void ReportUnreadable(Reporter &reporter, const QString &file);

// Probes `folder` for the six layouts in order. `defaultVehicleType` is the type of the telemetry
// layouts (5, or 14 with the Thunderbird option). A file that cannot be read is skipped with a
// message; only when nothing at all could be listed and a file failed, the log gets
// "'13797: Valid files missing in CheckNumTurns".
FolderProbe CheckNumTurns(const QString &folder, int defaultVehicleType, Reporter &reporter);

} // namespace skalorin::flightlog
