// The colour rules of the details table, one routine per table family, as the cell painting of the
// table asks for them.
#include "details/cell_colouring.h"

#include "flightlog/family.h"
#include "model/cell_colors.h"
#include "model/datetime.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace skalorin::details {

using model::CellColor;
using model::Rgb;
using namespace model::colors;

namespace {

// Column count from which ColorSensorColumns applies its wide layout.
constexpr int kSensorColumnsMAVLink = 276;

// A later rule's colour wins; a rule that gives none leaves the earlier one.
CellColor over(CellColor earlier, CellColor later) {
  // Tests whether a colour is present, not which one it is.
  return later ? later : earlier;
}

// The fallback decides how unreadable text is rated: callers of CellColorLow pass 100 so that it
// does not count as 0, the code rules pass 0.
int intOf(QByteArrayView text, int fallback) {
  return sk_common::StrToIntDef(text, fallback);
}

double numberOf(QByteArrayView text) {
  return sk_common::StrToFloatN(text);
}

// One painted cell and what its rules read.
struct Cell {
  // Context and table are held by reference and value is a view, so a Cell serves one painting
  // call and is not to be stored.
  const TableContext &ctx;
  const TableCells &cells;
  int col, row;
  QByteArrayView value; // the painted cell, read once
  QByteArrayView text() const { return value; }
  bool mph() const { return ctx.speedUnit == model::SpeedUnit::MilesPerHour; }
};

CellColor ColorSensorTable80(const Cell &c) {
  if (c.col == 1)
    return model::CellColorLow(intOf(c.text(), 100));
  if (c.col == 59)
    return kOlive;
  return std::nullopt;
}

// The wide layout has three olive columns, 5 to 7, where the narrow one has just 5. Silver
// therefore moves from column 6 to 9, and 8 is money green.
CellColor ColorSensorColumns(const Cell &c) {
  const bool mavlink = c.cells.columnCount() >= kSensorColumnsMAVLink;
  switch (c.col) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4:
    return kMoneyGreen;
  case 5:
    return kOlive;
  case 6:
    return mavlink ? kOlive : kSilver;
  case 7:
    return mavlink ? CellColor(kOlive) : std::nullopt;
  case 8:
    return mavlink ? CellColor(kMoneyGreen) : std::nullopt;
  case 9:
    return mavlink ? CellColor(kSilver) : std::nullopt;
  default:
    return std::nullopt;
  }
}

// Gaps and backward jumps between the time of a row and the row before it.
CellColor ColorTimeGap(const Cell &c) {
  const int vtype = c.ctx.vehicleType;
  // Reads the row above, so the caller must pass row 2 or later.
  const double now = model::ZeitToDT(c.cells.field(c.row, 0), vtype, c.ctx.androidUtc);
  const double before = model::ZeitToDT(c.cells.field(c.row - 1, 0), vtype, c.ctx.androidUtc);
  // In whole milliseconds, so that a gap of exactly 0.6 s is not taken as longer by rounding.
  const long long gap = std::llround((now - before) * model::kMSecsPerDay);
  const flightlog::Family family = flightlog::FamilyOf(vtype).id;
  const bool slow = family == flightlog::Family::Breeze || family == flightlog::Family::H501 ||
                    c.ctx.source == model::DataSource::RemoteGps;
  // Limits in milliseconds. A gap of 1500 is light red at the fast rate and uncoloured at the slow
  // one; 2500 is red and light red respectively.
  const long long low = slow ? 2000 : 600, high = slow ? 5000 : 2000;
  CellColor colour;
  if (gap > low)
    colour = kLightRed;
  if (gap > high)
    colour = kRed;
  // A backward jump has one limit for all families, and its negative gap cannot have met the two
  // tests above.
  if (-gap > 600)
    colour = kLime;
  return colour;
}

CellColor ColorRemoteCell(const Cell &c) {
  const QByteArrayView text = c.text();
  if (text.isEmpty() || c.col < 1 || c.col > 5)
    return std::nullopt;
  // Channel values are 0..4095; a larger number in a damaged file is held at a value it cannot
  // overflow from.
  const int v = int(std::clamp(std::trunc(numberOf(text)), -1e6, 1e6));
  if (c.col <= 4) {
    // Channels centre on 2048, so the scale receives a signed deflection: 1900 gives -148.
    CellColor colour = ColorStickScale(v - 2048);
    // Column 1 at exactly 0 overrides the scale, which would otherwise show full negative
    // deflection.
    if (c.col == 1 && v == 0)
      colour = kLightRed;
    return colour;
  }
  // Column 5 is matched on exact values: 2048 is the centre, 3412 lies 1364 above it and 683 lies
  // 1365 below. A value of 2047 stays uncoloured.
  if (v == 2048)
    return kFuchsia;
  if (v == 3412)
    return c.ctx.vehicleType == model::kVtTyphoonHPlus ? kBlue : kGreen;
  if (v == 683)
    return kRose;
  return std::nullopt;
}

// Bands are tested from the top: 11 and more is green, 5 to 10 money green, 1 to 4 light red. Zero
// and unreadable text give no colour.
CellColor ColorRemoteGPSCell(const Cell &c) {
  if (c.ctx.vehicleType != model::kVtTyphoonHPlus || c.col != 4)
    return std::nullopt;
  const int n = intOf(c.text(), 0);
  if (n > 10)
    return kGreen;
  if (n >= 5)
    return kMoneyGreen;
  if (n >= 1)
    return kLightRed;
  return std::nullopt;
}

CellColor peakHeightRule(const Cell &c) {
  double h = numberOf(c.text());
  if (c.mph())
    h /= 0.3048;
  const double peak = c.ctx.peakHeight;
  if (h > 1 && h >= -1000 && h <= 7999 && peak > 0 && peak <= h + 0.1)
    return kYellow;
  return std::nullopt;
}

// topSpeed is compared in km/h for units other than mph, so a cell of 10 counts as 36.
CellColor topSpeedRule(const Cell &c) {
  const double s = numberOf(c.text()) * (c.mph() ? 2.2369362920544 : 3.6);
  const double top = c.ctx.topSpeed;
  if (s > 1 && top > 0 && top <= s + 0.1)
    return kYellow;
  return std::nullopt;
}

// Larger is worse, and the limits are tested downwards: 2.5 itself is light red, 1.8 money green,
// 0.9 green. Zero and below stay uncoloured.
CellColor gpsAccuracyRule(const Cell &c) {
  const double v = numberOf(c.text());
  if (v > 2.5)
    return kRed;
  if (v > 1.8)
    return kLightRed;
  if (v >= 1)
    return kMoneyGreen;
  if (v > 0)
    return kGreen;
  return std::nullopt;
}

CellColor errorBitRule(const Cell &c) {
  const int n = intOf(c.text(), 0);
  if (n <= 0)
    return std::nullopt;
  CellColor colour;
  // Later tests win: 1 is sky blue, 2 and 3 are dodger blue, and from 4 on orange replaces
  // whatever the low bits chose.
  if (n & 1)
    colour = kSkyBlue;
  if (n & 2)
    colour = kDodgerBlue;
  if (n > 3)
    colour = kOrange;
  return colour;
}

bool isOneOf(QByteArrayView text, std::initializer_list<const char *> values) {
  for (const char *v : values)
    if (text == QByteArrayView(v))
      return true;
  return false;
}

CellColor ColorYuneecCell(const Cell &c) {
  const int tag = c.ctx.fModeColumn;
  // This list must name each column handled below; a rule added there without an entry here would
  // not be reached.
  const bool ruled = c.col == 1 || c.col == 2 || c.col == 4 || c.col == 7 || c.col == 14 || c.col == tag ||
                     c.col == tag + 3 || c.col == tag + 4;
  if (!ruled)
    return std::nullopt; // most columns have no rule: nothing more is read
  // A row without a vehicle type (empty, "0" or below) is no record of a copter.
  if (!(c.cells.field(c.row, tag + 2) > QByteArrayView("0")))
    return std::nullopt;
  const QByteArrayView text = c.text();
  CellColor colour;
  switch (c.col) {
  case 1: {
    // The sign is dropped, so -12 is rated like 12. Zero stays uncoloured.
    const double v = std::fabs(numberOf(text));
    if (v > 0)
      colour = model::CellColorHigh(v);
    break;
  }
  case 2:
    colour = model::CellColorVoltage(numberOf(text), c.ctx.vehicleType);
    break;
  case 4:
    return peakHeightRule(c);
  case 7:
    return topSpeedRule(c);
  case 14:
    if (isOneOf(text, {"15", "63", "-1", "255"}))
      return std::nullopt;
    return kRed;
  default:
    break;
  }
  // These columns depend on the log, so they cannot be case labels. If one falls on column 1 or 2,
  // its rule overrides the colour chosen above; columns 4, 7 and 14 have already returned.
  if (c.col == tag + 3)
    return over(colour, errorBitRule(c));
  if (c.col == tag)
    return over(colour, sk_common::FMColor(intOf(text, 0), c.ctx.vehicleType));
  if (c.col == tag + 4)
    return over(colour, gpsAccuracyRule(c));
  return colour;
}

CellColor ColorYTHPlusCell(const Cell &c) {
  // A temporary context carries just the two settings given to CheckVT, which decides from columns
  // 21 and 19 whether the row is coloured at all.
  model::LogContext check;
  check.vehicleType = model::kVtTyphoonHPlus;
  check.settings.cleanHPlus = c.ctx.cleanHPlus;
  if (!model::CheckVT(check, c.cells.field(c.row, 21), c.cells.field(c.row, 19)))
    return std::nullopt;
  CellColor colour;
  switch (c.col) {
  case 1:
    colour = model::CellColorHigh(std::fabs(numberOf(c.text())));
    break;
  case 4:
    return peakHeightRule(c);
  case 7:
    return topSpeedRule(c);
  case 19:
    switch (intOf(c.text(), 0)) {
    case 4:
      colour = kOrange;
      break;
    case 5:
      colour = kFuchsia;
      break;
    case 6:
      colour = kGreen;
      break;
    case 7:
      colour = kBlue;
      break;
    case 12:
    case 13:
      colour = kRose;
      break;
    default:
      break;
    }
    break;
  default:
    break;
  }
  if (c.col == c.ctx.fModeColumn + 4)
    colour = over(colour, gpsAccuracyRule(c));
  return colour;
}

CellColor ColorH501Cell(const Cell &c) {
  switch (c.col) {
  case 1:
    return model::StatusCodeColor(intOf(c.text(), 0));
  case 4:
    return peakHeightRule(c);
  case 9:
    return model::CellColorVoltage(numberOf(c.text()), c.ctx.vehicleType);
  case 18:
    return model::CellColorLow(intOf(c.text(), 100));
  default:
    return std::nullopt;
  }
}

CellColor ColorBreezeCell(const Cell &c) {
  const QByteArrayView text = c.text();
  switch (c.col) {
  case 2:
    switch (intOf(text, 0)) {
    case 2:
    case 4:
    case 5:
    case 7:
      return kMoneyGreen;
    case 6:
      return kFuchsia;
    case 8:
      return kRose;
    case 10:
      return kOrange;
    default:
      return std::nullopt;
    }
  case 14:
    switch (intOf(text, 0)) {
    case 1:
    case 18:
      return kMoneyGreen;
    case 2:
      return kSkyBlue;
    case 16:
      return kLightRed;
    default:
      return std::nullopt;
    }
  case 18:
    // An exact text match, so 15.0 would be red. Empty cells do not get this far, because
    // ColorKopterCell returns first.
    return text == QByteArrayView("15") ? std::nullopt : CellColor(kRed);
  case 19:
    return errorBitRule(c);
  case 20:
    return yun_defs::BrGPSFix(QString::fromUtf8(text)) ? CellColor(kMoneyGreen) : std::nullopt;
  default:
    return std::nullopt;
  }
}

CellColor ColorKopterCell(const Cell &c) {
  if (c.text().isEmpty())
    return std::nullopt;
  switch (c.ctx.vehicleType) {
  case model::kVtTyphoonHPlus:
    return ColorYTHPlusCell(c);
  case model::kVtBreeze:
    return ColorBreezeCell(c);
  case model::kVtH501:
    return ColorH501Cell(c);
  default:
    return ColorYuneecCell(c);
  }
}

CellColor ColorDetailCell(const Cell &c) {
  // Row 1 has no record before it to measure from, so it falls through to the rules of its source.
  if (c.col == 0 && c.row >= 2)
    return ColorTimeGap(c);
  switch (c.ctx.source) {
  case model::DataSource::Telemetry:
    return ColorKopterCell(c);
  case model::DataSource::RemoteGps:
    return ColorRemoteGPSCell(c);
  case model::DataSource::Remote:
    return ColorRemoteCell(c);
  default:
    return std::nullopt;
  }
}

// The hue circle has 255 units, split at 42, 127 and 170 by integer division. One wrap is enough
// because callers shift a hue by at most 85. Adding kMax / 12 rounds the ramp: from 0 to 255 at
// hue 21 it gives 5376 / 42 = 128.
int hueToRgb(int n1, int n2, int hue) {
  constexpr int kMax = 255;
  if (hue < 0)
    hue += kMax;
  if (hue > kMax)
    hue -= kMax;
  if (hue < kMax / 6)
    return n1 + (((n2 - n1) * hue + kMax / 12) / (kMax / 6));
  if (hue < kMax / 2)
    return n2;
  if (hue < kMax * 2 / 3)
    return n1 + (((n2 - n1) * (kMax * 2 / 3 - hue) + kMax / 12) / (kMax / 6));
  return n1;
}

// Values from 0 to 255 come back unchanged; the bounds catch results outside, so 300 becomes 255.
std::uint8_t channel(int v) {
  return std::uint8_t(qBound(0, (v * 255 + 127) / 255, 255));
}

} // namespace

Rgb HLSToColor(int hue, int lightness, int saturation) {
  constexpr int kMax = 255;
  if (saturation == 0) {
    const std::uint8_t v = channel(lightness);
    return Rgb{v, v, v};
  }
  const int m2 = lightness <= kMax / 2 ? (lightness * (kMax + saturation) + kMax / 2) / kMax
                                       : lightness + saturation - (lightness * saturation + kMax / 2) / kMax;
  // Places m1 as far below the lightness as m2 is above it. Lightness 105 with saturation 230
  // gives m2 = 200 and m1 = 10.
  const int m1 = 2 * lightness - m2;
  return Rgb{channel(hueToRgb(m1, m2, hue + kMax / 3)), channel(hueToRgb(m1, m2, hue)),
             channel(hueToRgb(m1, m2, hue - kMax / 3))};
}

Rgb FARBSKALA(int row, int index) {
  // Built once, on the first call. Both rows start at white and darken from lightness 255 to 105,
  // row 0 towards blue and row 1 towards green. The bounds below keep indexes within the table.
  static const auto scale = [] {
    std::array<std::array<Rgb, 64>, 2> s{};
    for (int r = 0; r < 2; ++r)
      for (int i = 0; i < 64; ++i)
        s[size_t(r)][size_t(i)] = HLSToColor(r == 0 ? 160 : 80, 255 - int(std::lround(i * 150.0 / 63)), 230);
    return s;
  }();
  return scale[size_t(qBound(0, row, 1))][size_t(qBound(0, index, 63))];
}

Rgb ColorStickScale(int deflection) {
  const int row = deflection < 0 ? 1 : 0;
  // Capped so that the index ends at 63: a deflection of -2048 counts as 1365. Integer division
  // keeps deflections up to 21 at index 0, and 22 is the first to reach 1.
  const int a = std::min(std::abs(deflection), 1365);
  return FARBSKALA(row, a * 63 / 1365);
}

CellColor gridDetailsPrepareCanvas(const TableContext &context, const TableCells &cells, int column,
                                   int row) {
  // Checked before the cell is read below; row 0 is never coloured.
  if (row < 1 || row >= cells.rowCount() || column < 0 || column >= cells.columnCount())
    return std::nullopt;
  const Cell c{context, cells, column, row, cells.field(row, column)};
  switch (context.kind) {
  case TableKind::Empty:
    return std::nullopt;
  case TableKind::PX4CSV:
    // The rules address fixed columns, so they apply to a table of exactly 80 columns and no other
    // width.
    return cells.columnCount() == 80 ? ColorSensorTable80(c) : std::nullopt;
  case TableKind::MAVLink:
  case TableKind::SensorBin:
    return ColorSensorColumns(c);
  default:
    return ColorDetailCell(c);
  }
}

} // namespace skalorin::details
