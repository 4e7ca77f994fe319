#pragma once

// The statistic over a stretch of records of the details table: duration, the largest distance from
// the first position and the speed over it, climb or sink, the ground station's height, or the range
// of the stick positions, by data source and log family.

#include "model/choices.h"
#include "model/datetime.h"

#include <QString>

namespace skalorin::details {
class DetailsTable;
}

namespace skalorin::charts {

struct AnalyseInput {
  int firstRow = 1;                                               // speDataPoint
  int count = 20;                                                 // speNumPoints
  model::DataSource source = model::DataSource::Telemetry;        // rgQuelle
  int vehicleType = 5;                                            // V_TYPE
  model::SpeedUnit speedUnit = model::SpeedUnit::MetresPerSecond; // rgSpeedUnit
  double cutBegin = 0, cutEnd = 0;                                // CUTB, CUTE before the run
};

struct AnalyseResult {
  QString rangeLog;                // "Datenanalyse  über  10-31", logged first
  QString message;                 // status panel 5 and the log; empty when the range has 2 rows or fewer
  int lastRow = 0;                 // end of the range
  double cutBegin = 0, cutEnd = 0; // the cut span after the run
  bool error = false;              // the message is the error text
};

// Analyse over the rows firstRow..AnalysisRangeEnd of the table as it is shown (a filter view too).
AnalyseResult Analyse(const details::DetailsTable &table, const AnalyseInput &in);

} // namespace skalorin::charts
