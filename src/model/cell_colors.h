#pragma once

// Which colour a table cell gets, and a readable font colour on it. The window only applies them.

#include "model/colors.h"

namespace skalorin::sk_common {

using model::CellColor;
using model::Rgb;

// Black on a light colour, white on a dark one: 0.25 red + 0.625 green + 0.125 blue above 90.
Rgb FontColorFor(Rgb background);

// Flight-mode colours per vehicle family; nothing for a mode the table does not list.
CellColor FMColorLegacy(int mode); // types 1, 2, 4, 5, 6
CellColor FMColor350(int mode);    // type 3
CellColor FMColorThB(int mode);    // type 14
// The colour of a flight-mode cell by the family table of the vehicle type; nothing for the other
// types (10, 11, 12, 13, 90, 91, ...).
CellColor FMColor(int mode, int vehicleType);

} // namespace skalorin::sk_common

namespace skalorin::model {

// Status code 0..255: 0 red; 1, 2, 4 amber; 3, 5, 6 blue; above 6 green.
Rgb StatusCodeColor(int code);
// A count where less is worse: below 15 red, below 30 light red, else nothing.
CellColor CellColorLow(int value);
// Battery voltage by the per-cell voltage of the vehicle type: below 3.26 V red, below 3.61 V light
// red, below 3.69 V money green, else nothing (compared in extended precision).
CellColor CellColorVoltage(double volts, int vehicleType);
// A value where more is worse (a load in percent): below 55 green, below 70 money green, below 85
// light red, else (and for no number) red.
Rgb CellColorHigh(double value);

} // namespace skalorin::model
