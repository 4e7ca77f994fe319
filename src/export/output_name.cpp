/*
 * Joins the log's folder, the flight key and a suffix to an output path; the vehicle type decides
 * both how the key is read and whether "/#" goes between folder and key.
 */
#include "export/output_name.h"

#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/log_context.h"

#include <QFileInfo>

namespace skalorin::exporter {

QString OutputFileName(const QString &logPath, const QString &suffix, int vehicleType) {
  const QFileInfo info(logPath);
  const QString key = flightlog::FlightKeyFromFileName(info.fileName(), vehicleType);
  const QString folder = flightlog::WithoutDelimiter(info.path());
  if (flightlog::FamilyOf(vehicleType).id == flightlog::Family::Breeze)
    return folder + QStringLiteral("/#") + key + suffix;
  return folder + key + suffix;
}

} // namespace skalorin::exporter
