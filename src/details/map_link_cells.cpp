/*
 * Turns a record row of the details table into a web-map URL. The table's kind and source first
 * settle whether it has position columns; then the cells up to the further of the two are read as
 * text, checked to be numbers and handed to the model's link builder for the chosen service. A
 * step that fails gives nothing, so a caller gets a valid URL or none.
 */
#include "details/map_link_cells.h"

#include "model/sk_common.h"

#include <QStringList>

namespace skalorin::details {

namespace {

// A number as the logs write one: decimal, or an integer of 1e-7 degree in E7 notation.
bool isNumber(const QString &text) {
  const QString t = text.trimmed();
  bool ok = false;
  (void)t.toDouble(&ok); // QString::toDouble reads the C locale
  if (ok)
    return true;
  return t.contains(QLatin1String("E7"), Qt::CaseInsensitive) && sk_common::StrToFloatN(t) != 0;
}

} // namespace

std::optional<model::MapColumns> MapColumnsOf(const TableContext &context, const TableCells &cells) {
  switch (context.kind) {
  case TableKind::Empty:
  case TableKind::Remote:
  case TableKind::SensorBin:
  case TableKind::MAVLink:
    return std::nullopt;
  case TableKind::PX4CSV:
    // For this kind the width decides and the source is not looked at.
    if (cells.columnCount() != model::kSensorTableColumns)
      return std::nullopt;
    break;
  default:
    if (context.source != model::DataSource::Telemetry && context.source != model::DataSource::RemoteGps)
      return std::nullopt;
    break;
  }
  return model::MapLinkColumns(cells.columnCount(), context.vehicleType, int(context.source));
}

std::optional<QUrl> MapLinkOfRow(MapService service, const TableContext &context, const TableCells &cells,
                                 int row) {
  const auto columns = MapColumnsOf(context, cells);
  if (!columns || row < 1 || row >= cells.rowCount())
    return std::nullopt;
  // Reads no further than needed: with latitude in column 4 and longitude in 5 the width is 6,
  // which keeps both indexes below inside the list.
  const int width = std::max(columns->latitude, columns->longitude) + 1;
  QStringList cellsOfRow;
  for (int c = 0; c < width; ++c)
    cellsOfRow << cells.cell(row, c);
  if (!isNumber(cellsOfRow[columns->latitude]) || !isNumber(cellsOfRow[columns->longitude]))
    return std::nullopt;
  // The list is cut short, so the table's full column count goes along, the same count
  // MapColumnsOf chose the columns by.
  const std::optional<QString> link =
      service == MapService::GoogleMaps
          ? model::GoogleMapsLinkOfRow(cellsOfRow, cells.columnCount(), context.vehicleType,
                                       int(context.source))
          : model::OSMLinkOfRow(cellsOfRow, cells.columnCount(), context.vehicleType, int(context.source));
  if (!link)
    return std::nullopt;
  // StrictMode makes a malformed link invalid instead of repairing it.
  QUrl url(*link, QUrl::StrictMode);
  if (!url.isValid())
    return std::nullopt;
  return url;
}

} // namespace skalorin::details
