#pragma once
// Background colours of the details table's data cells: gaps and jumps in the time column, weak
// signal, low battery, warnings, error bits, flight modes, the flight's peak height and top speed,
// stick deflections and the column groups of the decoded sensor tables. Computed for a cell when it
// is painted; the rules read only the cell, its row's vehicle-type and time cells, the previous
// row's time cell and the table context.

#include "details/table_cells.h"
#include "details/table_context.h"
#include "model/colors.h"

namespace skalorin::details {

// The colour of a plainly drawn data cell (row >= 1); nothing when the cell stays plain. Selected,
// focused and header cells are the caller's to leave alone. The text colour on it is
// sk_common::FontColorFor.
model::CellColor gridDetailsPrepareCanvas(const TableContext &context, const TableCells &cells, int column,
                                          int row);

// Stick deflection d from the centre: white at 0, shading blue above and green below the centre to
// the full colour at 1365 or more.
model::Rgb ColorStickScale(int deflection);
// Entry i (0..63) of the stick colour scales: row 0 blue, row 1 green (the HLS conversion on a 0..255
// scale of hue 160 or 80, lightness 255 - round(i * 150 / 63), saturation 230).
model::Rgb FARBSKALA(int row, int index);
// HLS to RGB with hue, lightness and saturation on a 0..255 scale.
model::Rgb HLSToColor(int hue, int lightness, int saturation);

} // namespace skalorin::details
