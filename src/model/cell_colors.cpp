#include "model/cell_colors.h"

#include "model/battery.h"
#include "model/log_context.h"

#include <cmath>

namespace skalorin::sk_common {

using namespace model::colors;

Rgb FontColorFor(Rgb c) {
  const float luma = 0.25f * float(c.r) + 0.625f * float(c.g) + 0.125f * float(c.b);
  return luma > 90.0f ? kBlack : kWhite;
}

CellColor FMColorLegacy(int mode) {
  switch (mode) {
  case 0:
  case 1:
    return kBlue;
  case 2:
  case 5:
  case 7:
  case 22:
  case 24:
  case 32:
    return kOrange;
  case 3:
  case 4:
    return kFuchsia;
  case 6:
  case 21:
  case 23:
    return kGreen;
  case 8:
    return kSilver;
  case 9:
  case 10:
  case 11:
  case 12:
  case 17:
  case 18:
    return kMaroon;
  case 13:
  case 14:
    return kRose;
  case 20:
    return kRed;
  case 26:
  case 27:
  case 28:
  case 29:
  case 33:
    return kMoneyGreen;
  default:
    return std::nullopt;
  }
}

CellColor FMColor350(int mode) {
  switch (mode) {
  case 5:
    return kSilver;
  case 8:
    return kMaroon;
  case 9:
  case 14:
    return kRose;
  case 10:
  case 13:
    return kRed;
  case 11:
    return kBlue;
  case 12:
    return kGreen;
  case 25:
    return kFuchsia;
  default:
    return std::nullopt;
  }
}

CellColor FMColorThB(int mode) {
  switch (mode) {
  case 0:
    return kBlue;
  case 1:
    return kOrange;
  case 3:
    return kFuchsia;
  case 12:
    return kMaroon;
  case 13:
    return kRose;
  case 16:
    return kSilver;
  case 20:
    return kRed;
  case 33:
    return kGreen;
  default:
    return std::nullopt;
  }
}

CellColor FMColor(int mode, int vehicleType) {
  switch (vehicleType) {
  case model::kVtH920:
  case model::kVtQ500:
  case model::kVtChroma:
  case model::kVtTyphoonH:
  case model::kVtH920Plus:
    return FMColorLegacy(mode);
  case model::kVtBlade350:
    return FMColor350(mode);
  case model::kVtThunderbird:
    return FMColorThB(mode);
  default:
    return std::nullopt;
  }
}

} // namespace skalorin::sk_common

namespace skalorin::model {

using namespace colors;

Rgb StatusCodeColor(int code) {
  switch (code) {
  case 0:
    return kRed;
  case 1:
  case 2:
  case 4:
    return kAmber;
  case 3:
  case 5:
  case 6:
    return kBlue;
  default:
    return kGreen;
  }
}

CellColor CellColorLow(int value) {
  if (value < 15)
    return kRed;
  if (value < 30)
    return kLightRed;
  return std::nullopt;
}

CellColor CellColorVoltage(double volts, int vehicleType) {
  const long double perCell = (long double)volts / (long double)CellCount(vehicleType);
  if (perCell < 3.26L)
    return kRed;
  if (perCell < 3.61L)
    return kLightRed;
  if (perCell < 3.69L)
    return kMoneyGreen;
  return std::nullopt;
}

Rgb CellColorHigh(double value) {
  if (value < 55)
    return kGreen;
  if (value < 70)
    return kMoneyGreen;
  if (value < 85)
    return kLightRed;
  return kRed;
}

} // namespace skalorin::model
