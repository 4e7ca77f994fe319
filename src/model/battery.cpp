#include "model/battery.h"

#include "model/format.h"
#include "model/log_context.h"
#include "model/model_strings.h"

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
  default:
    return 3;
  }
}

QString CellVoltageText(int vehicleType, double volts) {
  return FormatFloat(u"0.00", volts / CellCount(vehicleType)) + QString::fromUtf8(strings::RSPERCELL);
}

} // namespace skalorin::model
