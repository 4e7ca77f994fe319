// The hint, colour, search and map-link rules of the details table over the cells of any file.
#include "support.h"

#include "details/cell_colouring.h"
#include "details/cell_info.h"
#include "details/details_table.h"
#include "details/map_link_cells.h"
#include "details/table_navigation.h"
#include "model/line_list.h"

#include <memory>

using namespace skalorin;
using namespace skalorin::details;

namespace {

// One table layout to try: the loader kind, the numeric data source and vehicle type cast into the
// context, and the number of header columns to make up.
struct Kind {
  TableKind kind;
  int source, vehicleType, columns;
};

// The first input byte picks an entry modulo the array's length, so 23 gives entry 3, the
// RemoteGPS one. Adding or removing an entry changes which layout a stored input selects.
constexpr Kind kKinds[] = {
    {TableKind::Telemetry, 0, 5, 22}, {TableKind::Telemetry, 0, 10, 26}, {TableKind::Telemetry, 0, 1, 22},
    {TableKind::RemoteGPS, 1, 5, 8},  {TableKind::Remote, 2, 10, 13},    {TableKind::Breeze, 0, 90, 23},
    {TableKind::H501, 0, 91, 20},     {TableKind::PX4CSV, 3, 5, 80},     {TableKind::SensorBin, 3, 5, 105},
    {TableKind::MAVLink, 3, 5, 276},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2)
    return 0;
  const Kind &k = kKinds[data[0] % std::size(kKinds)];
  const int speedUnit = data[1] % 3;
  auto lines = std::make_shared<model::LineList>(fuzz::bytes(data + 2, size - 2));
  DetailsTable table;
  table.context.kind = k.kind;
  table.context.source = skalorin::model::DataSource(k.source);
  table.context.vehicleType = k.vehicleType;
  // The flight-mode column depends on the vehicle type; the error search below starts from it, at
  // column 22 for type 10 and 20 for the others.
  table.context.fModeColumn = k.vehicleType == 10 ? 19 : 17;
  table.context.speedUnit = skalorin::model::SpeedUnit(speedUnit);
  table.context.peakHeight = 10;
  table.context.topSpeed = 20;
  table.context.flightKey = QStringLiteral("2017-05-01_10-11-12");
  for (int c = 0; c < k.columns; ++c)
    table.header << QStringLiteral("h%1").arg(c);
  table.setLines(lines, k.vehicleType == 91 ? ';' : ',', k.kind == TableKind::PX4CSV);
  std::vector<int> rows;
  // At most the first four lines become rows, which bounds the work of the nested loops below
  // however long the input is.
  for (int i = 0; i < std::min<int>(int(lines->size()), 4); ++i)
    rows.push_back(i);
  table.setRows(rows);

  // The leading columns, where the rules differ, and the last ones of the wide tables.
  const int columns = table.columnCount();
  // Both loops run one step past the table, and columns also start at -1, so the rules must cope
  // with positions outside it. With 276 columns, c runs from -1 to 60, then jumps to 272 and ends
  // at 276.
  for (int r = 0; r <= table.rowCount(); ++r)
    for (int c = -1; c <= columns; c = (c == 60 && columns > 70) ? columns - 4 : c + 1) {
      const QString hint = GetCellInfo(table.context, table, c, r);
      // Every filled cell has a hint, an empty one none.
      FUZZ_CHECK(hint.isEmpty() == (r < 1 || table.cell(r, c).isEmpty()));
      (void)gridDetailsPrepareCanvas(table.context, table, c, r);
    }
  const QString text = NormaliseSearchText(table.cell(1, 1));
  if (const auto hit = FindNextRow(table, 1, text, 2))
    FUZZ_CHECK(*hit >= 1 && *hit < table.rowCount());
  // No result is a valid outcome; a row that is returned must be a data row, never the header at
  // row 0.
  if (const auto error = NextErrorRow(table, table.context.fModeColumn + 3, 1))
    FUZZ_CHECK(*error >= 1 && *error < table.rowCount());
  for (int r = 1; r < table.rowCount(); ++r)
    if (const auto url = MapLinkOfRow(MapService::GoogleMaps, table.context, table, r))
      FUZZ_CHECK(url->isValid());
  (void)FilteredTable(table, 0, text);
  return 0;
}
