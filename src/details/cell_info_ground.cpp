// Hint rules of the ground-station tables: telemetry of the legacy Yuneec types and of the Typhoon
// H Plus, the ground station's GPS and its radio channels.
#include "details/cell_info.h"
#include "details/details_strings.h"

#include "model/battery.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/map_links.h"
#include "model/mav_defs.h"
#include "model/model_strings.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

#include <cmath>

namespace skalorin::details {

namespace {

using model::FormatFloat;

double number(const HintCell &cell) {
  return sk_common::StrToFloatN(cell.value);
}

bool inMph(const HintCell &cell) {
  return cell.ctx.speedUnit == model::SpeedUnit::MilesPerHour;
}

// Carries over just the speed unit and the voltage rule; every other setting keeps its default, so
// a helper that reads more of them needs them added here.
model::LogSettings settingsOf(const TableContext &ctx) {
  model::LogSettings s;
  s.speedUnit = ctx.speedUnit;
  s.voltRule = ctx.voltRule;
  return s;
}

QString degrees(const HintCell &cell) {
  return cell.defaultHint() + QStringLiteral("°");
}

// The flight-mode relative rules of the legacy telemetry, each replacing the text of the one before.
QString fModeRelative(const HintCell &cell) {
  // The columns near the flight mode are found by their distance from it, since its position
  // differs between logs. With the mode in column 19, the error flags are in column 22. The
  // offsets all differ, so at most one rule applies to a cell.
  const int tag = cell.ctx.fModeColumn;
  const int vtype = cell.ctx.vehicleType;
  const quint8 status = sk_common::StatusToByte(QStringView(cell.value).trimmed());
  QString text;
  if (cell.col == tag - 1 && vtype > 1)
    text = yun_defs::PCGStatusToStr(status, vtype);
  if (cell.col == tag - 2 && vtype == model::kVtQ500)
    text = yun_defs::CGPSToStr(status);
  if (cell.col == tag)
    text = yun_defs::FModeToStr(quint8(sk_common::StrToIntDef(cell.value, 99)), vtype);
  // Names the vehicle type of the context; the cell's own value is not read.
  if (cell.col == tag + 2)
    text = yun_defs::VTypeToStr(vtype);
  if (cell.col == tag + 3)
    text = yun_defs::EFlagToStr(cell.value);
  return text;
}

} // namespace

QString CellInfoYuneec(const HintCell &cell) {
  const int vtype = cell.ctx.vehicleType;
  switch (cell.col) {
  case 0:
    return CellInfoTime(cell);
  case 1:
    return cell.value == QLatin1String("0") ? QString::fromUtf8(text::RSWIFILINK) : QString();
  case 2:
    return model::ShowVoltage(settingsOf(cell.ctx), cell.value, vtype);
  case 3:
    // Only the H920 gets a current here, counted in half amperes: 25 becomes "12.5A". Zero,
    // negative values and other types keep the default hint.
    if (vtype == model::kVtH920 && number(cell) > 0)
      return FormatFloat(u"0.0", number(cell) * 0.5) + QStringLiteral("A");
    return {};
  case 4:
    // Feet are chosen by the speed unit, not by largerUnits as in the Breeze rules. A height of
    // 30.48 is shown as "100.00ft".
    if (inMph(cell))
      return cell.header + QLatin1Char('=') + FormatFloat(u"0.00", number(cell) / 0.3048) +
             QStringLiteral("ft");
    return cell.defaultHint() + QStringLiteral("m");
  case 7:
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.00", number(cell)) + QStringLiteral("m/s = ") +
           hint::ConvertedSpeed(cell.ctx, number(cell));
  case 9:
    return mav_defs::GPSFixType(cell.value);
  case 11:
  case 12:
  case 13:
    return degrees(cell);
  case 14:
    return yun_defs::MotStatusToStr(sk_common::StatusToByte(QStringView(cell.value).trimmed()), vtype);
  case 15:
    if (vtype >= 2)
      return yun_defs::IMUStatusToStr(sk_common::StatusToByte(QStringView(cell.value).trimmed()));
    return {};
  default:
    // The mode-relative rules see only columns that no case above has taken. If the flight-mode
    // column moved so far left that its neighbours met a fixed case, the fixed case would win.
    return fModeRelative(cell);
  }
}

QString CellInfoHPlus(const HintCell &cell) {
  constexpr int vtype = model::kVtTyphoonHPlus;
  switch (cell.col) {
  case 0: {
    const double t = model::ZeitToDT(cell.value, vtype);
    // Row 1 is the first record and serves as the zero point, so the hint there reads
    // 00:00:00.000. If either time cannot be read, the empty result lets CellInfoTelemetry show
    // its date and time text.
    const double t1 = model::ZeitToDT(cell.cells.cell(1, 0), vtype);
    if (t <= 0 || t1 <= 0)
      return {};
    const double since = t - t1;
    // The sign is put in front by hand and the absolute difference is formatted, because a record
    // may carry an earlier time than row 1. A record 90.5 seconds after row 1 shows
    // "00:01:30.500", one as far before it "-00:01:30.500".
    const QString sign = since < 0 ? QStringLiteral("-") : QString();
    return QString::fromUtf8(text::RSTIMETOBOOT) + QStringLiteral(": ") + sign +
           model::FormatDateTime(u"hh:nn:ss.zzz", std::fabs(since));
  }
  case 2:
    return cell.value + QStringLiteral("V, ") + model::CellVoltageText(vtype, number(cell));
  case 3:
    return QString::fromUtf8(model::strings::RSREST) + QLatin1Char(' ') + cell.value + QLatin1Char('%');
  case 4:
    if (inMph(cell))
      return FormatFloat(u"0.00", number(cell) / 0.3048) + QStringLiteral("ft");
    return cell.value + QStringLiteral("m");
  case 7:
  case 24:
  case 25:
    return cell.defaultHint() + QStringLiteral("m/s = ") + hint::ConvertedSpeed(cell.ctx, number(cell));
  case 9:
    return mav_defs::GPSFixType(cell.value);
  case 14:
    return yun_defs::MotStatusToStr(sk_common::StatusToByte(QStringView(cell.value).trimmed()), vtype);
  case 19:
    return yun_defs::FModeToStr(quint8(sk_common::StrToIntDef(cell.value, 99)), vtype);
  case 21:
    return yun_defs::VTypeToStr(vtype);
  default:
    return {};
  }
}

QString CellInfoRemoteGPS(const HintCell &cell) {
  const bool hPlus = cell.ctx.vehicleType == model::kVtTyphoonHPlus;
  // The H Plus layout has its speed and angle one column further right. Both numbers have to move
  // together with the unit rules for columns 4 and 5 below.
  const int speedColumn = hPlus ? 6 : 5;
  const int angleColumn = hPlus ? 7 : 6;
  if (cell.col == 0)
    return CellInfoTime(cell);
  if (cell.col == 1 || cell.col == 2) {
    bool ok = false;
    (void)QStringView(cell.value).trimmed().toDouble(&ok);
    if (!ok && sk_common::StrToFloatN(cell.value) == 0)
      return {}; // no number: the value as it stands
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.00000000", model::CoordinateDegrees(cell.value));
  }
  if (cell.col == 3) {
    if (inMph(cell))
      return cell.header + QLatin1Char('=') + FormatFloat(u"0.0", number(cell) / 0.3048) +
             QStringLiteral("ft");
    return cell.defaultHint() + QStringLiteral("m");
  }
  if (cell.col == 4 && !hPlus)
    return cell.defaultHint() + QStringLiteral("cm");
  if (cell.col == 5 && hPlus)
    return cell.defaultHint() + QStringLiteral("dm");
  if (cell.col == speedColumn) {
    // The cell counts hundredths of m/s: 1250 gives "12.50m/s = 45.0km/h".
    const double speed = number(cell) / 100;
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.00", speed) + QStringLiteral("m/s = ") +
           hint::ConvertedSpeed(cell.ctx, speed);
  }
  if (cell.col == angleColumn)
    return degrees(cell);
  return {};
}

QString CellInfoRemote(const HintCell &cell) {
  switch (cell.col) {
  case 0:
    return CellInfoTime(cell);
  case 1:
  case 2:
  case 3:
  case 4:
  case 8:
    // The column number goes along with the value because one helper serves several channels and
    // has to tell them apart.
    return yun_defs::StickToStr(cell.col, cell.value);
  case 5:
  case 6:
  case 9:
  case 10:
    return yun_defs::SwitchToStr(cell.col, cell.ctx.vehicleType, cell.value);
  case 7:
    return yun_defs::RadToStr(cell.value);
  case 11:
    return yun_defs::LandGearToStr(cell.value);
  default:
    return {};
  }
}

} // namespace skalorin::details
