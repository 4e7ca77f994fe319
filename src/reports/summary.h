#pragma once

#include "model/datetime.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

// The per-flight summaries of the flight book: one reader per log family walks a log once and
// gives what its summary block needs. Each file is read in a context of its own; nothing of the
// open log folder is read or changed.
namespace skalorin::reports {

enum class Family { GroundStation, Breeze, H501 };

// What a summary reader found in one log file.
struct FlightSummary {
  enum class Block { None, Short, Full };
  Block block = Block::None;
  bool unreadable = false; // the file could not be loaded
  bool failed = false;     // reading ended on an error (the file counts as bad)
  Family family = Family::GroundStation;
  int vehicleType = model::kVtTyphoonH; // the type the records were read as
  QString vehicleName;                  // "Kopter Typ"
  bool noGps = false;                   // full block: the marker "Kein GPS!"
  bool simulator = false;
  model::DateTime start = 0, last = 0, duration = 0;
  double startLat = 0, startLon = 0;
  QString modes;                     // flight-mode names joined by "->"
  double peak = 0, topSpeed = 0;     // of the block: GPS records (full) or all in flight (short)
  double maxDistance = 0, route = 0; // metres (full block)
  double lowestVolt = 999;           // ground station only; 999: none above 1 V
};

// The readers. `context` holds the settings; the reader works out the file's vehicle type in it.
// A summary reader reports bad records and errors with the documented tags; `path` is used in the
// messages as given.
FlightSummary ProtoWerte(const QString &file, model::LogContext &context, Reporter &reporter);
FlightSummary H501ProtoWerte(const QString &file, model::LogContext &context, Reporter &reporter);
FlightSummary BrProtoWerte(const QString &file, model::LogContext &context, Reporter &reporter);
FlightSummary ReadSummary(Family family, const QString &file, model::LogContext &context, Reporter &reporter);

// Running numbers of a flight book: the number the next reported flight gets, the summed durations
// (days) of the counted flights and their summed route lengths (km).
struct BookTotals {
  int flightNumber = 1;
  double totalTime = 0;
  double totalDistance = 0;
};

// The result-table row of a reported flight.
struct ResultRow {
  QString number;
  QString text;
};

// Appends the summary block of a reported flight (label;value; lines) to `blocks`, counts it in the
// totals and gives its result row; nothing for a file that reports no flight.
bool AppendSummaryBlock(const FlightSummary &summary, const model::LogSettings &settings, QStringList &blocks,
                        BookTotals &totals, ResultRow &row);

} // namespace skalorin::reports
