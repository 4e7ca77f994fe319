#pragma once

#include "export/convert.h"
#include "mavlink/sensor_plus.h"

namespace skalorin::mavlink {

// The MAVLink reader as the convert run's writer of a MAVLink flight: only its track output on,
// written with `options` as they were when the run started. A file of 20 bytes or fewer holds no
// frame and is not read.
exporter::MavlinkTrack TrackWriter(SensorPlusOptions options);

} // namespace skalorin::mavlink
