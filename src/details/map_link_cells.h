#pragma once
// The web-map link of a record of the details table: which columns hold its position for the table
// on display, and the link as a URL.

#include "details/table_cells.h"
#include "details/table_context.h"
#include "model/map_links.h"

#include <QUrl>
#include <optional>

namespace skalorin::details {

enum class MapService { GoogleMaps, OpenStreetMap };

// The position columns of the table (model::MapLinkColumns), or nothing for the tables without a
// position: the radio channels, the sensor-file and MAVLink frame tables.
std::optional<model::MapColumns> MapColumnsOf(const TableContext &context, const TableCells &cells);

// The link of row `row`; nothing when the table has no position or a position cell is no number.
std::optional<QUrl> MapLinkOfRow(MapService service, const TableContext &context, const TableCells &cells,
                                 int row);

} // namespace skalorin::details
