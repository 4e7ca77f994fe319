#pragma once
// Cell hints of the details table: a one-line text that names the column and value of a cell and,
// where the column holds a code, a unit or a scaled number, decodes it. Computed for the one cell
// the mouse is over; the rules read only cells of the table and its context.

#include "details/table_cells.h"
#include "details/table_context.h"

#include <QString>

namespace skalorin::details {

// The hint of a cell (row >= 1): empty for an empty cell; otherwise the special text of the rule set
// of the table, or the default "header=value" when the rule set gives none.
QString GetCellInfo(const TableContext &context, const TableCells &cells, int column, int row);

// The hint of a column header: its text for the sensor tables, the channel's caption for the radio
// channels, otherwise the note that a click opens the value window.
QString HeaderHint(const TableContext &context, const TableCells &cells, int column);

// One cell as the rule sets see it.
struct HintCell {
  const TableContext &ctx;
  const TableCells &cells;
  int col = 0;
  int row = 1;
  QString header;
  QString value;

  QString defaultHint() const { return header + QLatin1Char('=') + value; }
  QString at(int column) const { return cells.cell(row, column); }
};

// The rule sets: each gives the special text of the cell, or an empty text for none.
QString CellInfoBySource(const HintCell &cell);
QString CellInfoTelemetry(const HintCell &cell);
QString CellInfoTime(const HintCell &cell);
QString CellInfoYuneec(const HintCell &cell);
QString CellInfoHPlus(const HintCell &cell);
QString CellInfoRemoteGPS(const HintCell &cell);
QString CellInfoRemote(const HintCell &cell);
QString CellInfoBreeze(const HintCell &cell);
QString CellInfoH501(const HintCell &cell);
QString CellInfoSensor(const HintCell &cell);
QString CellInfoPX4CSV(const HintCell &cell);
QString CellInfoMAVRaw(const HintCell &cell);
QString CellInfoPayload(const HintCell &cell);

// Helpers the rule sets share.
namespace hint {
// A speed in m/s converted for the hint: mph with the speed unit mph, km/h otherwise, formatted "0.0"
// with its unit.
QString ConvertedSpeed(const TableContext &ctx, double metresPerSecond);
// A cell of hexadecimal digits (no prefix) as a number; false when it is none or longer than 32 bits.
bool ReadHex(QStringView text, quint32 &value);
} // namespace hint

} // namespace skalorin::details
