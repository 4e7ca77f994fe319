#include "mavlink/sensor_plus_track.h"

namespace skalorin::mavlink {

QString WriteSensorPlusTrack(const TrackDocument &, const std::vector<TrackItem> &, Reporter &) {
  return {};
}

} // namespace skalorin::mavlink
