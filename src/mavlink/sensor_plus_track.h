#pragma once

#include "mavlink/sensor_plus.h"

namespace skalorin::mavlink {

struct TrackDocument {
  QString fileName;             // the MAVLink file
  model::DateTime fileDate = 0; // for the GPX description
  const SensorPlusOptions *options = nullptr;
};

// Writes the track of a MAVLink flight as KML, KMZ or GPX next to the file (never over it) and
// reports where; the written file's name, empty when nothing was written.
QString WriteSensorPlusTrack(const TrackDocument &doc, const std::vector<TrackItem> &items,
                             Reporter &reporter);

} // namespace skalorin::mavlink
