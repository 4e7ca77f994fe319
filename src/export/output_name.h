#pragma once

#include <QString>

namespace skalorin::exporter {

// OutputFileName: the file a converted flight is written to. The flight key is taken from the file
// name of `logPath` by the family of `vehicleType`; a Breeze flight (90) gives
// <folder of the log>/#<key><suffix>, every other family <folder of the log><key><suffix> with no
// separator between folder and key, so the file lands beside the folder that holds the log and its
// name starts with that folder's name: F/Telemetry/Telemetry_00012.csv and ".kml" give
// F/Telemetry00012.kml, D/H501_K.csv gives D + K + ".kml" beside D.
QString OutputFileName(const QString &logPath, const QString &suffix, int vehicleType);

} // namespace skalorin::exporter
