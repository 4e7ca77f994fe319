#pragma once

// The value chart of one details-table column: its cells turned into chart values per log family
// and data source (units in the chosen speed unit, coordinates as the distance from the start point,
// implausible altitudes dropped or held, a few columns scaled), with the axis title naming the
// column and its unit. The value window only draws what this gives.

#include "charts/chart_series.h"
#include "details/details_table.h"

#include <QString>

namespace skalorin::values {

// The value routines and axis titles by table kind, chosen in this order: the 80-column PX4 table,
// Typhoon H Plus (10), H480 Thunderbird (14), Breeze (90), H501 (91), every other vehicle type.
enum class ChartFamily { PX4, YTHPlus, Thunderbird, Breeze, H501, Yuneec };
ChartFamily ChartFamilyOf(const details::TableContext &context, int columnCount);

// A chart needs a table of more than 25 rows (header included) and a column other than the time.
inline constexpr int kMinChartRows = 26;
bool HasValueChart(const details::DetailsTable &table, int column);

// The axis title of a column: its header with the unit of the family and source appended, or a
// replacing text (the distance title, the channel caption of the radio source).
QString DiaTitel(const details::TableContext &context, int columnCount, int column, const QString &header);

struct ValueChart {
  QString caption;            // window caption: "Diagramm für" and the quoted header
  QString axisTitle;          // left axis title: the header with its unit
  int source = 0;             // data source of the column (Chart1.Tag)
  charts::ChartSeries values; // the values over time; rows 2 to the last, each with its table row
  charts::ChartSeries marks;  // (time, -1) for the telemetry records whose signal strength is 0
};

// DiaWerte: the value chart of a column of the table, read with the settings captured when the table
// was loaded (speed unit, H Plus cleaning). `groundHeight` is the ground height of a Thunderbird
// flight (GetHfromST10 at time 0; 0 when it could not be read): it seeds the altitude hold, which
// otherwise starts at the first altitude in range. Nothing (an empty chart with no caption) when
// HasValueChart is false. Records without a readable time are left out: they have no place on the
// time axis.
ValueChart DiaWerte(const details::DetailsTable &table, int column, double groundHeight = 0);

} // namespace skalorin::values
