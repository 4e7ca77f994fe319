#pragma once

// Speeds in the unit the user chose, and the value transforms of the quick charts.

#include "model/choices.h"

#include <QString>
#include <array>

namespace skalorin::model {

// Item texts of the speed unit setting (rgSpeedUnit).
inline constexpr std::array<const char *, 3> kSpeedUnitNames = {"m/s", "km/h", "mph"};
inline constexpr double kKmhPerMs = 3.6;
inline constexpr double kMphPerMs = 2.2369362920544;
inline constexpr double kMetresPerFoot = 0.3048;

// Factor from m/s to the chosen unit: 1 for item 0 (and none chosen), 3.6 for 1, 2.2369362920544 for 2.
double SpeedFactor(SpeedUnit speedUnit);
// The item text of the unit ("" when none is chosen).
QString SpeedUnitName(SpeedUnit speedUnit);

// TForm1.VMS: the average speed over a span of days and a distance in metres, in the chosen unit,
// formatted "0.00" and followed directly by the unit ("120.00km/h"). Empty when there is no speed
// (a span of 0, a result that is no finite number).
QString VMS(double spanDays, double distance, SpeedUnit speedUnit);

// Value of an H501 quick chart: columns 4 and 5 times 10, column 19 divided by 10.
double ScaleH501Value(int column, double value);

// TForm1.TransformW: value of a Yuneec quick chart, by data source and column: telemetry speed in the
// chosen unit, telemetry status bytes as their low eight bits, the camera tilt channel in degrees.
double TransformW(int source, int column, double value, SpeedUnit speedUnit);

} // namespace skalorin::model
