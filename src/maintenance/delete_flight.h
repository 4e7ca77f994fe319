#pragma once

#include "flightlog/folder_probe.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

// Deleting all files of one flight of the open folder.
namespace skalorin::maintenance {

// The flight: the open folder's layout tells the family; within the ground-station family the
// vehicle type tells whether the flight has a sensor file (Typhoon H, type 5).
struct FlightRef {
  flightlog::Layout layout = flightlog::Layout::None;
  int vehicleType = 5;
  QString folder, kpath, key;
};

// Deletes files one by one and counts those it deleted.
class FlightDeletion {
public:
  explicit FlightDeletion(Reporter &reporter) : reporter_(reporter) {}

  // True when the file existed and is gone; a file that cannot be deleted is reported.
  bool DelFile(const QString &name);
  // The ground-station set: the telemetry file, and only when it was deleted the GPS and channel
  // files. True when the telemetry file was deleted.
  bool DeleteCsvSet(const QString &folder, const QString &kpath, const QString &key);
  // The set and, when its telemetry file was deleted, the sensor file.
  void DeleteTyphoonHSet(const QString &folder, const QString &kpath, const QString &key);
  // Both files a Mantis Q flight may have: "Sensor_<key>.txt" and "yuneec_<key>.log".
  void DeleteMantisQFile(const QString &folder, const QString &key);

  int deleted() const { return deleted_; }

private:
  Reporter &reporter_;
  int deleted_ = 0;
};

// The files deleting the flight removes, in that order: only those that exist, and none of a
// ground-station set whose telemetry file is missing. The confirmation lists them.
QStringList FlightFiles(const FlightRef &flight);

// Deletes the flight's files; gives the number deleted.
int DeleteFlight(const FlightRef &flight, Reporter &reporter);

// "Lösche FlightLog <key>: <n> Dateien gelöscht".
QString FlightDeletedText(const QString &key, int deleted);

} // namespace skalorin::maintenance
