#pragma once

// The rules of the value window's count table that need no window: how two cells sort, which cells
// of an error-flags count are coloured, the CSV the table is saved as, and where the time label
// under the chart's cursor goes.

#include "model/colors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace skalorin::values {

// StringGrid1CompareCells, ascending: columns 0 and 1 (value, count) compare as integers of the
// trimmed cells; other columns, and cells that are no integer, compare as text without letter case.
// Negative, 0 or positive.
int CompareCountCells(int column, QStringView a, QStringView b);

// The seconds of a duration cell "nn:ss" or "h:nn:ss"; 0 when it is none.
int DurationSeconds(QStringView text);

// StringGrid1PrepareCanvas: the background of a cell of a count over an error-flags column (the
// header of column 0 contains "error"); nothing for any other table. The value v in column 0 of the
// row is coloured when v > 0 and v is not 85: bit 0 sky blue, then bit 1 dodger blue, then any
// higher bit amber (a later rule wins); columns 3 and above turn red when a bit above bit 1 is set
// and the duration in column 5 exceeds 5 seconds. The font colour comes from FontColorFor.
model::CellColor CountCellColor(QStringView header0, const QStringList &row, int column);

// The table as the save command writes it: the header row first, fields separated by ";", a field
// holding ";", '"', CR or LF in double quotes with its quotes doubled, lines ended by LF, UTF-8.
QByteArray CountTableCsv(const QStringList &header, const std::vector<QStringList> &rows);

// MoveVCursor: the left edge of the time label for a cursor position 0..10000 between the first and
// the last record, kept within the chart and left of the OK button.
int TimeLabelLeft(int position, int chartLeft, int chartWidth, int labelWidth, int buttonWidth);

} // namespace skalorin::values
