/*
 * Wraps ShowSensorPlus as a callback that holds its own copy of the options, with the track flag
 * forced on and the other modes off.
 */
#include "mavlink/track_writer.h"

#include <QFileInfo>

namespace skalorin::mavlink {

exporter::MavlinkTrack TrackWriter(SensorPlusOptions options) {
  options.track = true;
  options.grid = false;
  options.emergencyScan = false;
  options.textOverview = false;
  return [options = std::move(options)](const QString &file, Reporter &reporter) {
    return QFileInfo(file).size() > 20 && ShowSensorPlus(file, options, reporter).result;
  };
}

} // namespace skalorin::mavlink
