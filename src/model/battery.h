#pragma once

// Battery packs by vehicle type and the texts of their voltage.

#include <QString>

namespace skalorin::model {

// Cells per battery: 6 for types 1 and 6; 4 for 5, 10, 12 and 14; 2 for 91; 3 for every other type.
int CellCount(int vehicleType);

// The per-cell voltage formatted "0.00" followed directly by "V pro Zelle" ("3.85V pro Zelle").
QString CellVoltageText(int vehicleType, double volts);

} // namespace skalorin::model
