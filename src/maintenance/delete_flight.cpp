/*
 * Removes the files of one flight and can list them beforehand. DeleteFlight picks the file set by
 * folder layout and sends each path through DelFile, which keeps the count that is finally
 * returned. FlightFiles makes the same choice by layout without deleting, so a change to one of
 * the two has to be made in the other, or the list shown and the files removed differ.
 */
#include "maintenance/delete_flight.h"

#include "flightlog/log_files.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"

#include <QFile>
#include <QFileInfo>

namespace skalorin::maintenance {

namespace {

constexpr int kDeleteErrorTag = 3305;
constexpr int kTyphoonH = 5;

using flightlog::Layout;

QString MantisQSensor(const QString &folder, const QString &key) {
  return flightlog::WithDelimiter(folder) + QStringLiteral("Sensor_") + key + QStringLiteral(".txt");
}

QString MantisQLog(const QString &folder, const QString &key) {
  return flightlog::WithDelimiter(folder) + QStringLiteral("yuneec_") + key + QStringLiteral(".log");
}

bool IsGroundStation(Layout layout) {
  return layout == Layout::TelemetrySubfolder || layout == Layout::TelemetryDirect;
}

} // namespace

bool FlightDeletion::DelFile(const QString &name) {
  // A missing file gives false without a message; only a failed removal is logged. Neither raises
  // the count.
  if (!Exists(name))
    return false;
  if (!QFile::remove(name)) {
    reporter_.logError(kDeleteErrorTag, name + QLatin1Char(' ') + QString::fromUtf8(text::RSNOTDELETED));
    return false;
  }
  ++deleted_;
  return true;
}

bool FlightDeletion::DeleteCsvSet(const QString &folder, const QString &kpath, const QString &key) {
  // Telemetry goes first: if it is missing or cannot be removed, the other files of the flight
  // stay where they are.
  if (!DelFile(flightlog::TelemetryFile(folder, kpath, key)))
    return false;
  // These results are ignored, as a flight may lack either file. A failure here is still logged,
  // and the sensor file is still tried afterwards.
  DelFile(flightlog::RemoteGPSFile(folder, key));
  DelFile(flightlog::RemoteFile(folder, key));
  return true;
}

void FlightDeletion::DeleteTyphoonHSet(const QString &folder, const QString &kpath, const QString &key) {
  if (DeleteCsvSet(folder, kpath, key))
    DelFile(flightlog::SensorFile(folder, key));
}

void FlightDeletion::DeleteMantisQFile(const QString &folder, const QString &key) {
  DelFile(MantisQSensor(folder, key));
  DelFile(MantisQLog(folder, key));
}

QStringList FlightFiles(const FlightRef &f) {
  QStringList candidates;
  if (IsGroundStation(f.layout)) {
    const QString telemetry = flightlog::TelemetryFile(f.folder, f.kpath, f.key);
    // Mirrors DeleteCsvSet, which stops when there is no telemetry file to delete.
    if (!Exists(telemetry))
      return {};
    candidates = {telemetry, flightlog::RemoteGPSFile(f.folder, f.key),
                  flightlog::RemoteFile(f.folder, f.key)};
    if (f.vehicleType == kTyphoonH)
      candidates << flightlog::SensorFile(f.folder, f.key);
  } else if (f.layout == Layout::Breeze) {
    candidates = {flightlog::BreezeFile(f.folder, f.key)};
  } else if (f.layout == Layout::MantisQ) {
    candidates = {MantisQSensor(f.folder, f.key), MantisQLog(f.folder, f.key)};
  } else if (f.layout == Layout::H520) {
    candidates = {flightlog::H520File(f.folder, f.key)};
  } else if (f.layout == Layout::H501) {
    candidates = {flightlog::H501File(f.folder, f.key)};
  }
  // A layout without a branch above leaves the candidates empty, which gives an empty list.
  QStringList files;
  for (const QString &file : std::as_const(candidates))
    if (Exists(file))
      files << file;
  return files;
}

int DeleteFlight(const FlightRef &f, Reporter &reporter) {
  FlightDeletion deletion(reporter);
  // Without a key the helpers would still form names such as Sensor_.txt, so this returns before a
  // path is built.
  if (f.key.isEmpty())
    return 0;
  if (IsGroundStation(f.layout)) {
    if (f.vehicleType == kTyphoonH)
      deletion.DeleteTyphoonHSet(f.folder, f.kpath, f.key);
    else
      deletion.DeleteCsvSet(f.folder, f.kpath, f.key);
  } else if (f.layout == Layout::MantisQ) {
    deletion.DeleteMantisQFile(f.folder, f.key);
  } else if (f.layout == Layout::Breeze) {
    deletion.DelFile(flightlog::BreezeFile(f.folder, f.key));
  } else if (f.layout == Layout::H520) {
    deletion.DelFile(flightlog::H520File(f.folder, f.key));
  } else if (f.layout == Layout::H501) {
    deletion.DelFile(flightlog::H501File(f.folder, f.key));
  }
  // Counts real removals: a type 5 flight with all four files gives 4, or 3 if its GPS file is
  // missing.
  return deletion.deleted();
}

QString FlightDeletedText(const QString &key, int deleted) {
  return QString::fromUtf8(text::RSFLDELETE) + QLatin1Char(' ') + key + QStringLiteral(": ") +
         QString::number(deleted) + QLatin1Char(' ') + QString::fromUtf8(text::RSFILESDELETED);
}

} // namespace skalorin::maintenance
