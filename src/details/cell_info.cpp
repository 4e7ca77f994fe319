// The hint of a cell: the default form, the choice of the rule set by table kind, source and
// vehicle family, the time rule and the helpers the rule sets share.
#include "details/cell_info.h"

#include "details/details_strings.h"
#include "flightlog/family.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

#include <cmath>

namespace skalorin::details {

namespace hint {

// 10 m/s gives "22.4mph" or "36.0km/h". The choice follows speedUnit alone; the largerUnits mark
// of the context plays no part here.
QString ConvertedSpeed(const TableContext &ctx, double metresPerSecond) {
  if (ctx.speedUnit == model::SpeedUnit::MilesPerHour)
    return model::FormatFloat(u"0.0", metresPerSecond * 2.2369362920544) + QStringLiteral("mph");
  return model::FormatFloat(u"0.0", metresPerSecond * 3.6) + QStringLiteral("km/h");
}

// Leaves value untouched on failure, so a preset value survives a cell that cannot be read. Blanks
// around the digits are dropped, and small and capital letters both count.
bool ReadHex(QStringView text, quint32 &value) {
  text = text.trimmed();
  if (text.isEmpty() || text.size() > 8)
    return false;
  quint32 v = 0;
  for (const QChar ch : text) {
    const int d = ch.isDigit()                                   ? ch.unicode() - '0'
                  : (ch.unicode() >= 'a' && ch.unicode() <= 'f') ? ch.unicode() - 'a' + 10
                  : (ch.unicode() >= 'A' && ch.unicode() <= 'F') ? ch.unicode() - 'A' + 10
                                                                 : -1;
    if (d < 0)
      return false;
    // Moves the digits read so far up by four bits: "1F" gives 1, then 16 | 15 = 31. The limit of
    // eight digits keeps the shift from pushing bits out of the 32.
    v = v << 4 | quint32(d);
  }
  value = v;
  return true;
}

} // namespace hint

QString GetCellInfo(const TableContext &context, const TableCells &cells, int column, int row) {
  if (row < 1 || column < 0 || column >= cells.columnCount())
    return {};
  const HintCell cell{context, cells, column, row, cells.headerText(column), cells.cell(row, column)};
  if (cell.value.isEmpty())
    return {};
  QString special;
  switch (context.kind) {
  case TableKind::PX4CSV:
    // The rules of this set go by fixed column numbers, so a table of another width must not reach
    // them and keeps the default hint.
    if (cells.columnCount() == 80)
      special = CellInfoPX4CSV(cell);
    break;
  case TableKind::MAVLink:
    special = CellInfoMAVRaw(cell);
    break;
  case TableKind::Empty:
    break;
  default:
    special = CellInfoBySource(cell);
    break;
  }
  // A decoder that knows nothing of the value leaves the default hint, never an empty one.
  return special.isEmpty() ? cell.defaultHint() : special;
}

QString HeaderHint(const TableContext &context, const TableCells &cells, int column) {
  // Tested before the radio source, so a MAVLink or sensor table shows its own header text even
  // while the source is Remote.
  if (context.source == model::DataSource::Sensor || context.kind == TableKind::MAVLink ||
      context.kind == TableKind::SensorBin)
    return cells.headerText(column);
  if (context.source == model::DataSource::Remote)
    return yun_defs::ChToStr(u"", column);
  return QString::fromUtf8(text::HNTGRID1);
}

QString CellInfoBySource(const HintCell &cell) {
  switch (cell.ctx.source) {
  case model::DataSource::Telemetry:
    return CellInfoTelemetry(cell);
  case model::DataSource::RemoteGps:
    return CellInfoRemoteGPS(cell);
  case model::DataSource::Remote:
    return CellInfoRemote(cell);
  case model::DataSource::Sensor:
    return CellInfoSensor(cell);
  default:
    return {};
  }
}

QString CellInfoTelemetry(const HintCell &cell) {
  QString text = CellInfoTime(cell);
  QString family;
  switch (cell.ctx.vehicleType) {
  case model::kVtTyphoonHPlus:
    family = CellInfoHPlus(cell);
    break;
  case model::kVtBreeze:
    family = CellInfoBreeze(cell);
    break;
  case model::kVtH501:
    family = CellInfoH501(cell);
    break;
  default:
    family = CellInfoYuneec(cell);
    break;
  }
  // The family text wins over the time text. This matters in column 0 of the Typhoon H Plus: its
  // rule gives the time since the first record, and the date and time are shown only when that
  // comes back empty.
  return family.isEmpty() ? text : family;
}

QString CellInfoTime(const HintCell &cell) {
  if (cell.col != 0)
    return {};
  const int vtype = cell.ctx.vehicleType;
  if (flightlog::FamilyOf(vtype).dateInKey) {
    const double time = model::ZeitToDT(cell.value, model::kZeitH501);
    if (time <= 0)
      return {};
    // The cell holds only a time of day here and the date comes from the flight key. Cutting the
    // key's value to whole days keeps a time of day in it from being added on top.
    const double day = model::DateFromPrefix(cell.ctx.flightKey);
    return model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", std::floor(day) + time);
  }
  const double time = model::ZeitToDT(cell.value, vtype, cell.ctx.androidUtc);
  if (time <= 0)
    return {};
  return model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss.zzz", time);
}

} // namespace skalorin::details
