/*
 * Works out, cell by cell, the hint text, the background colour and the sort order of the overview
 * table. The three functions keep no state and do not call each other. Hint and colour deal with
 * the header, the key column and the totals row first, so their later code sees flight cells only.
 * Sorting goes by column: durations as seconds, the other columns up to 4 as text, the rest as
 * numbers.
 */
#include "flightlog/overview_cells.h"

#include "flightlog/family.h"
#include "model/battery.h"
#include "model/sk_common.h"

#include <charconv>
#include <optional>

namespace skalorin::flightlog {

namespace {

constexpr int kDuration = 4, kVoltMax = 9, kVoltMin = 10;

std::optional<double> NumberOf(const QString &cell) {
  const QByteArray text = sk_common::GetFNr(cell).toLatin1();
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: an empty one or one with characters left over gives no value.
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Seconds of a duration cell, "nn:ss" or "h:nn:ss".
// A time field of a damaged log can give an absurd duration; one beyond what fits is no duration.
std::optional<qint64> SecondsOf(const QString &cell) {
  const QStringList parts = cell.split(':');
  if (parts.size() < 2 || parts.size() > 3)
    return std::nullopt;
  constexpr qint64 kLimit = qint64(1) << 40;
  qint64 seconds = 0;
  for (const QString &part : parts) {
    bool ok = false;
    const int value = part.toInt(&ok);
    // Testing against the limit before multiplying keeps the next step from overflowing. "1:02:03"
    // runs through 1, 62 and 3723 seconds.
    if (!ok || value < 0 || seconds > (kLimit - value) / 60)
      return std::nullopt;
    seconds = seconds * 60 + value;
  }
  return seconds;
}

int Sign(double a, double b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

QString OverviewHint(const OverviewCells &header, const OverviewCells &cells, RowKind kind, int column,
                     const model::LogSettings &settings, int vehicleType) {
  // Must come before any indexing, since a negative column cast to size_t would become a huge
  // index.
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
    if (FamilyOf(vehicleType).mavlink)
      return std::nullopt;
    return model::colors::kMoneyGreen;
  }
  // Later tests override earlier ones, so their order is the priority. With bits 0x23 the row is
  // orange, but column 10 ends as 0x1E90FF.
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
  if (column == kDuration) {
    // A flight of an hour or more shows "h:nn:ss": as texts it would sort among the short ones.
    const std::optional<qint64> x = SecondsOf(a), y = SecondsOf(b);
    // "59:30" (3570) sorts before "1:00:05" (3605). If either cell is unreadable, the text
    // comparison below decides, which is why its test includes this column.
    if (x && y)
      return Sign(*x, *y);
  }
  if (column <= kDuration)
    return Sign(QString::compare(a, b, Qt::CaseInsensitive), 0);
  const std::optional<double> x = NumberOf(a), y = NumberOf(b);
  if (!x || !y)
    return 0;
  return Sign(*x, *y);
}

} // namespace skalorin::flightlog
