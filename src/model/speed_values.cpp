/*
 * Converts speeds and raw chart values into what the user sees. SpeedFactor and SpeedUnitName
 * supply multiplier and suffix; VMS joins both into a text, while TransformW uses the factor
 * alone.
 */
#include "model/speed_values.h"

#include "model/format.h"
#include "model/log_formats.h"

#include <cmath>

namespace skalorin::model {

double SpeedFactor(SpeedUnit speedUnit) {
  switch (speedUnit) {
  case SpeedUnit::KilometresPerHour:
    return kKmhPerMs;
  case SpeedUnit::MilesPerHour:
    return kMphPerMs;
  default:
    return 1;
  }
}

QString SpeedUnitName(SpeedUnit speedUnit) {
  // Both bounds are checked because a setting of -1 (none chosen) would otherwise index in front
  // of the array.
  if (int(speedUnit) < 0 || int(speedUnit) >= int(kSpeedUnitNames.size()))
    return {};
  return QString::fromLatin1(kSpeedUnitNames[std::size_t(speedUnit)]);
}

QString VMS(double spanDays, double distance, SpeedUnit speedUnit) {
  const double seconds = spanDays * 86400.0;
  if (seconds == 0 || !std::isfinite(seconds))
    return {};
  // Days became seconds above, so 60000 m in 1800 s is 33.33 m/s and, times 3.6, "120.00km/h".
  const double v = distance / seconds * SpeedFactor(speedUnit);
  if (!std::isfinite(v))
    return {};
  return FormatFloat(u"0.00", v) + SpeedUnitName(speedUnit);
}

double ScaleH501Value(int column, double value) {
  switch (column) {
  case h501::kAltitude:
  case h501::kHeight2:
    return value * 10;
  case h501::kSpeed:
    return value / 10;
  default:
    return value;
  }
}

double TransformW(int source, int column, double value, SpeedUnit speedUnit) {
  if (source == 0) {
    switch (column) {
    case telemetry::kSpeed:
      return value * SpeedFactor(speedUnit);
    case telemetry::kMotorStatus:
    case telemetry::kImuStatus:
    case telemetry::kPressCompassStatus:
      return double(Round(value) & 0xFF);
    default:
      return value;
    }
  }
  // Linear scale: 683 gives 0 degrees and 3412 gives -90.
  if (source == 2 && column == remote::kCameraTilt)
    return (value - 683) * -90 / 2729;
  return value;
}

} // namespace skalorin::model
