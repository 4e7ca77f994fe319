#pragma once

#include "mavlink/sensor_plus.h"
#include "model/user_settings.h"

namespace skalorin::mavlink {

// What the MAVLink reader reads of the user's settings: the message filter, the log and CSV
// choices, the base load and the track's export settings. What the call does (track, table,
// problem scan) is the caller's to set.
SensorPlusOptions SensorPlusOptionsOf(const model::UserSettings &settings, const QString &programName);

} // namespace skalorin::mavlink
