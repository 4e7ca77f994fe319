#pragma once

// Battery packs by vehicle type and the texts of their voltage.

#include "model/log_context.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace skalorin::model {

// Cells per battery: 6 for types 1 and 6; 4 for 5, 10, 12 and 14; 2 for 91; 3 for every other type.
int CellCount(int vehicleType);

// The per-cell voltage formatted "0.00" followed directly by "V pro Zelle" ("3.85V pro Zelle").
QString CellVoltageText(int vehicleType, double volts);

// TForm1.VtoProz: remaining capacity in percent by the voltage rule of the settings (0 the maker's
// steps, 1 the RC-Groups table); 0 when no rule is chosen.
std::int32_t VtoProz(const LogSettings &settings, int vehicleType, double volts);

// TForm1.ShowVoltageF: "Rest Batt ~57%, 3.85V pro Zelle".
QString ShowVoltageF(const LogSettings &settings, double volts, int vehicleType);
// TForm1.ShowVoltage: ShowVoltageF of a voltage text (0 when it is no number).
QString ShowVoltage(const LogSettings &settings, QStringView volts, int vehicleType);

} // namespace skalorin::model
