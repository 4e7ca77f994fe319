#pragma once

namespace skalorin::model {

// The data sources of a flight, in the order the source chooser (rgQuelle) offers them.
enum class DataSource { Telemetry = 0, RemoteGps, Remote, Sensor };

// The speed unit chosen (rgSpeedUnit), in its order; miles per hour also gives feet and miles.
enum class SpeedUnit { MetresPerSecond = 0, KilometresPerHour, MilesPerHour };

// What a details load shows: every record, or only the records that match the search text.
enum class LoadMode { All = 0, Filter = 1 };

} // namespace skalorin::model
