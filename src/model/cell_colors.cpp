/*
 * Picks table-cell colours from flight modes, status codes, voltages and other figures, and black
 * or white text to go on a colour. Flight modes go through one of three tables selected by the
 * vehicle type; the other rules are fixed cases and limits. Rules that may find no colour return
 * an empty optional, the others always a colour.
 */
#include "model/cell_colors.h"

#include "model/battery.h"
#include "model/log_context.h"

#include <cmath>

namespace skalorin::sk_common {

using namespace model::colors;

// The weights add up to 1, so the sum stays within 0 to 255: pure red gives 63.75 and white text,
// silver gives 192 and black.
Rgb FontColorFor(Rgb c) {
  const float luma = 0.25f * float(c.r) + 0.625f * float(c.g) + 0.125f * float(c.b);
  return luma > 90.0f ? kBlack : kWhite;
}

namespace {

struct ModeColour {
  int mode;
  Rgb colour;
};

template <std::size_t N> CellColor lookUp(const ModeColour (&table)[N], int mode) {
  for (const ModeColour &e : table)
    if (e.mode == mode)
      return e.colour;
  return std::nullopt;
}

// clang-format off
constexpr ModeColour kLegacy[] = {
    {0, kBlue}, {1, kBlue},
    {2, kOrange}, {5, kOrange}, {7, kOrange}, {22, kOrange}, {24, kOrange}, {32, kOrange},
    {3, kFuchsia}, {4, kFuchsia},
    {6, kGreen}, {21, kGreen}, {23, kGreen},
    {8, kSilver},
    {9, kMaroon}, {10, kMaroon}, {11, kMaroon}, {12, kMaroon}, {17, kMaroon}, {18, kMaroon},
    {13, kRose}, {14, kRose},
    {20, kRed},
    {26, kMoneyGreen}, {27, kMoneyGreen}, {28, kMoneyGreen}, {29, kMoneyGreen}, {33, kMoneyGreen}};
constexpr ModeColour k350[] = {
    {5, kSilver}, {8, kMaroon}, {9, kRose}, {14, kRose}, {10, kRed}, {13, kRed}, {11, kBlue}, {12, kGreen},
    {25, kFuchsia}};
constexpr ModeColour kThunderbird[] = {
    {0, kBlue}, {1, kOrange}, {3, kFuchsia}, {12, kMaroon}, {13, kRose}, {16, kSilver}, {20, kRed},
    {33, kGreen}};
// clang-format on

} // namespace

CellColor FMColorLegacy(int mode) {
  return lookUp(kLegacy, mode);
}

CellColor FMColor350(int mode) {
  return lookUp(k350, mode);
}

CellColor FMColorThB(int mode) {
  return lookUp(kThunderbird, mode);
}

// One mode number can have a different colour in each family: mode 5 is orange in the first table,
// silver in the second and absent from the third.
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
  // Negative codes end up here too.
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

// The limits rise, so the first that holds decides: 14.4 V is 3.6 V per cell and light red on four
// cells, but 4.8 V and uncoloured on three. Not-a-number fails every comparison and stays
// uncoloured.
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
