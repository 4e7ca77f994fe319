#pragma once

#include <QString>

// Where a flight's files lie and how a flight is named, for every log family. Every reader rebuilds
// a flight's paths from the open folder, the telemetry subfolder and the flight key.
namespace skalorin::flightlog {

// The folder text with a trailing "/".
QString WithDelimiter(const QString &folder);
// The folder text without its trailing "/" (the root "/" stays).
QString WithoutDelimiter(const QString &folder);

// The folder to open for a path given on the command line or dropped on the window, and the
// vehicle type the path already tells (0 when it tells none).
struct LogDirChoice {
  QString folder;
  int vehicleType = 0;
};
LogDirChoice GetFlightLogDir(const QString &path);

// The key of a flight in the flight list, from a log file name without folder, by vehicle type.
QString FlightKeyFromFileName(const QString &fileName, int vehicleType);

// The telemetry subfolder of a ground station's log folder.
inline const QString kTelemetryPath = QStringLiteral("Telemetry/");

// Files of a ground-station flight. The telemetry lies in `kpath` ("Telemetry/" or empty); the other
// three always lie in their subfolders.
QString TelemetryFile(const QString &folder, const QString &kpath, const QString &key);
QString RemoteGPSFile(const QString &folder, const QString &key);
QString RemoteFile(const QString &folder, const QString &key);
QString SensorFile(const QString &folder, const QString &key);
// The log of a flight of the other families.
QString BreezeFile(const QString &folder, const QString &key);
QString MantisQFile(const QString &folder, const QString &key); // "Sensor_<k>.txt", else "yuneec_<k>.log"
QString H520File(const QString &folder, const QString &key);
QString H501File(const QString &folder, const QString &key);

} // namespace skalorin::flightlog
