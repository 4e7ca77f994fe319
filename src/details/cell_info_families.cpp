// Hint rules of the Breeze log and the H501 recorder file (both shown as data source 0).
#include "details/cell_info.h"

#include "model/battery.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/model_strings.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

namespace skalorin::details {

namespace {

using model::FormatFloat;

double number(const HintCell &cell) {
  return sk_common::StrToFloatN(cell.value);
}

// header "=" the scaled value with a unit: the larger-unit mark only changes the unit's name.
QString scaled(const HintCell &cell, double value, const char *pattern, const char *metric,
               const char *imperial) {
  return cell.header + QLatin1Char('=') + FormatFloat(pattern, value) +
         QString::fromLatin1(cell.ctx.largerUnits ? imperial : metric);
}

} // namespace

// Only the number behind the "=" is rescaled. An empty result, as for column 1 or 5, makes
// GetCellInfo fall back to header and raw value.
QString CellInfoBreeze(const HintCell &cell) {
  switch (cell.col) {
  case 0:
    return CellInfoTime(cell);
  case 2:
    // Text that is no number is passed on as code 99, so it is not taken for mode 0.
    return yun_defs::BrFModeToStr(sk_common::StrToIntDef(cell.value, 99));
  case 3:
  case 4:
  case 6:
  case 7:
  case 8:
    // The log counts tenths here: a cell of 123 is shown as "12.3m", or as "12.3ft" with the
    // larger-unit mark. The columns below count hundredths, so 250 in column 9 becomes "2.5m/s".
    return scaled(cell, number(cell) / 10, "0.0", "m", "ft");
  case 9:
    return scaled(cell, number(cell) / 100, "0.0", "m/s", "ft/s");
  case 10:
    return scaled(cell, number(cell) / 100, "0.0", "m", "ft");
  case 11:
    return QStringLiteral("IMU Status=") + yun_defs::KorrSigned(cell.value, 0xFF);
  case 12:
  case 13:
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.00000000", yun_defs::BrCoordToFloat(cell.value));
  case 14:
    return yun_defs::AutoTakeOffToStr(sk_common::StrToIntDef(cell.value, 99));
  case 15:
  case 16:
  case 17:
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.00", number(cell) / 100);
  case 18:
    // Unlike the mode columns, an unreadable cell counts as 0 here, and the cast keeps just the
    // low byte of the number.
    return yun_defs::MotStatusToStr(quint8(sk_common::StrToIntDef(cell.value, 0)), model::kVtBreeze);
  case 19:
    return yun_defs::EFlagToStr(cell.value);
  case 20:
    return QStringLiteral("Number Sats=") + yun_defs::KorrSigned(cell.value, 0x3F);
  case 21:
    return QString::fromUtf8(model::strings::RSREST) + QStringLiteral(" ~") + yun_defs::BrKorrV(cell.value) +
           QLatin1Char('%');
  default:
    return {};
  }
}

QString CellInfoH501(const HintCell &cell) {
  switch (cell.col) {
  case 0:
    return CellInfoTime(cell);
  case 1: {
    // -1 stands for a cell that is no number; it and any other negative value get the default hint
    // instead of decoded flags.
    const int flags = sk_common::StrToIntDef(cell.value, -1);
    if (flags < 0)
      return {};
    return QStringLiteral("Frames: ") + model::h501::LinkFlagsToStr(flags);
  }
  case 4:
  case 5:
    // Multiplied, not divided, because the cell counts in tens: 1.2 is shown as "12.0m".
    return scaled(cell, number(cell) * 10, "0.0", "m", "ft");
  case 6:
  case 7:
  case 8:
    return cell.defaultHint() + QStringLiteral("°");
  case 9: {
    // ShowVoltage takes the window's settings, so a fresh object carries over the two that the
    // context knows; the rest keep their defaults.
    model::LogSettings settings;
    settings.speedUnit = cell.ctx.speedUnit;
    settings.voltRule = cell.ctx.voltRule;
    return model::ShowVoltage(settings, cell.value, model::kVtH501);
  }
  case 19: {
    // The cell counts tenths of m/s: 125 gives "12.5m/s = 45.0km/h". The second figure follows
    // speedUnit, while the heights above follow largerUnits.
    const double speed = number(cell) / 10;
    return cell.header + QLatin1Char('=') + FormatFloat(u"0.0", speed) + QStringLiteral("m/s = ") +
           hint::ConvertedSpeed(cell.ctx, speed);
  }
  default:
    return {};
  }
}

} // namespace skalorin::details
