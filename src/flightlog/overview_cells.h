#pragma once

#include "flightlog/overview.h"
#include "model/colors.h"
#include "model/log_context.h"

#include <QString>

// How the cells of the flight overview look and behave: hints, warning colours and the sort order.
namespace skalorin::flightlog {

enum class RowKind { Header, Flight, Totals };

// Hint of a cell. `header` is the header row, `cells` the row of the cell.
QString OverviewHint(const OverviewCells &header, const OverviewCells &cells, RowKind kind, int column,
                     const model::LogSettings &settings, int vehicleType);

// Background of a cell: the totals row light green (not for the MAVLink families); in a flight row
// by its warning bits: bit 5 the whole row orange, bits 0 and 1 the lowest voltage, the emergency
// mode the date and times. Nothing for the key column and the header.
model::CellColor OverviewCellColor(RowKind kind, int column, quint32 warnBits, int vehicleType);

// Order of two cells of a column (-1, 0, 1): the key, date and times as texts ignoring letter case,
// durations by their length, the values by their numbers; a cell without a number is equal to any
// other.
int CompareOverviewCells(int column, const QString &a, const QString &b);

} // namespace skalorin::flightlog
