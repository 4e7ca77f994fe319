#include "flightlog/overview_cells.h"

#include "model/battery.h"
#include "model/sk_common.h"

#include <charconv>
#include <optional>

namespace skalorin::flightlog {

namespace {

constexpr int kVoltMax = 9, kVoltMin = 10;

std::optional<double> NumberOf(const QString &cell) {
  const QByteArray text = sk_common::GetFNr(cell).toLatin1();
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

} // namespace

QString OverviewHint(const OverviewCells &header, const OverviewCells &cells, RowKind kind, int column,
                     const model::LogSettings &settings, int vehicleType) {
  if (column < 0 || column >= kOverviewColumns)
    return {};
  if (kind == RowKind::Header || column == 0)
    return cells[std::size_t(column)];
  if (kind == RowKind::Totals) {
    switch (column) {
    case 1:
      return QStringLiteral("Anzahl realer Flüge");
    case 4:
      return QStringLiteral("Summe der realen Flugzeiten");
    case 7:
      return QStringLiteral("Geschätzte Gesamtflugstrecke");
    case 8:
      return QStringLiteral("Durchschnittsgeschwindigkeit aus Strecke und Flugzeit");
    default:
      return QStringLiteral("Übersicht");
    }
  }
  const QString &cell = cells[std::size_t(column)];
  if (column == kVoltMax || column == kVoltMin)
    return model::ShowVoltageF(settings, sk_common::GetFVal(cell), vehicleType);
  return header[std::size_t(column)] + QLatin1Char('=') + cell;
}

model::CellColor OverviewCellColor(RowKind kind, int column, quint32 warnBits, int vehicleType) {
  if (kind == RowKind::Header || column == 0)
    return std::nullopt;
  if (kind == RowKind::Totals) {
    if (vehicleType == 11 || vehicleType == 12)
      return std::nullopt;
    return model::colors::kMoneyGreen;
  }
  model::CellColor colour;
  if (warnBits & 0x20)
    colour = model::colors::kOrange;
  if ((warnBits & 1) && column == kVoltMin)
    colour = model::Rgb::fromHex(0xA6CAF0);
  if ((warnBits & 2) && column == kVoltMin)
    colour = model::Rgb::fromHex(0x1E90FF);
  if ((warnBits & kEmergencyBit) && column >= 1 && column <= 3)
    colour = model::colors::kMaroon;
  return colour;
}

int CompareOverviewCells(int column, const QString &a, const QString &b) {
  if (column <= 4) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  const std::optional<double> x = NumberOf(a), y = NumberOf(b);
  if (!x || !y)
    return 0;
  return *x < *y ? -1 : *x > *y ? 1 : 0;
}

} // namespace skalorin::flightlog
