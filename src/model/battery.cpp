/*
 * Turns a battery voltage into a remaining percentage and a per-cell figure, and joins both into
 * one line of text. The vehicle type picks the cell count and is also handed to the percentage
 * rule, which the settings choose. That rule gets the pack voltage as given; only the per-cell
 * text divides it.
 */
#include "model/battery.h"

#include "model/format.h"
#include "model/log_context.h"
#include "model/model_strings.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

namespace skalorin::model {

int CellCount(int vehicleType) {
  switch (vehicleType) {
  case kVtH920:
  case kVtH920Plus:
    return 6;
  case kVtTyphoonH:
  case kVtTyphoonHPlus:
  case kVtH520:
  case kVtThunderbird:
    return 4;
  case kVtH501:
    return 2;
  // An unlisted type still gets a count, so the per-cell divisions need no test for zero.
  default:
    return 3;
  }
}

QString CellVoltageText(int vehicleType, double volts) {
  return FormatFloat(u"0.00", volts / CellCount(vehicleType)) + QString::fromUtf8(strings::RSPERCELL);
}

std::int32_t VtoProz(const LogSettings &settings, int vehicleType, double volts) {
  switch (settings.voltRule) {
  case 0:
    return yun_defs::VtoProzY(vehicleType, volts);
  case 1:
    return yun_defs::VtoProzRC(vehicleType, volts);
  default:
    return 0;
  }
}

QString ShowVoltageF(const LogSettings &settings, double volts, int vehicleType) {
  return QString::fromUtf8(strings::RSREST) + QStringLiteral(" ~") +
         QString::number(VtoProz(settings, vehicleType, volts)) + QStringLiteral("%, ") +
         CellVoltageText(vehicleType, volts);
}

QString ShowVoltage(const LogSettings &settings, QStringView volts, int vehicleType) {
  return ShowVoltageF(settings, sk_common::StrToFloatN(volts), vehicleType);
}

} // namespace skalorin::model
