#pragma once

#include "flightlog/folder_probe.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The flight overview: one row of values per flight of an open folder, the totals row and the file
// count. Each flight's log is read in its own context, one file at a time.
namespace skalorin::flightlog {

// Statistics of one flight's log. Times are date-times (days); heights, distances in metres; speeds
// in m/s.
struct FlightStats {
  int flying = 0; // records that passed the flying test
  int gps = 0;    // flying records with a coordinate pair
  double start = 999999, segmentStart = 999999, last = 0, duration = 0;
  double peak = 0, topSpeed = 0, umax = 0, umin = 999;
  double peakGps = 0, topSpeedGps = 0, umaxGps = 0, uminGps = 999, maxDistance = 0, route = 0;
  bool hasHome = false;
  double homeLat = 0, homeLon = 0; // the start point (the first accepted coordinate pair)
  bool dataOk = false, inFlight = true, warn1 = false, warn2 = false, simulator = false;
  // Warning bits of the flight: the OR of the 16-bit error flags of its flying records; bit 8
  // ($100) marks the emergency mode.
  quint32 warnBits = 0;
  double firstTime = 0; // time of the first record with a readable time (0: none)
  double tend = 0;      // time of the last record with a readable time (0: none)
  int vehicleType = 5;  // the type the file was read as
};

inline constexpr quint32 kEmergencyBit = 0x100;

// The three scanners, over the log of one flight. `context` is the file's own context: the scanner
// may settle the file's vehicle type and flight-mode column in it.
FlightStats WerteTelemetry(const QString &file, model::LogContext &context, Reporter &reporter);
FlightStats H501Werte(const QString &file, const QString &key, model::LogContext &context,
                      Reporter &reporter);
FlightStats BrWerte(const QString &file, model::LogContext &context, Reporter &reporter);

inline constexpr int kOverviewColumns = 11;
using OverviewCells = std::array<QString, kOverviewColumns>;

// The header cells of columns 1 to 10 (cell 0 holds the file count).
const OverviewCells &OverviewHeader();

enum class RowForm { Empty, A, B, C };

struct OverviewRow {
  OverviewCells cells;
  RowForm form = RowForm::Empty;
  quint32 warnBits = 0;
  double durationDays = 0; // counted flying time (forms B and C), rounded to whole seconds
  double routeMetres = 0;  // route length (form C)
  int vehicleType = 0;     // the type the flight's log was read as (0: the folder's)
};

// Builds flight row `key` from its statistics; `realFlights` counts the real flights before it and is
// incremented for a form B or C row.
OverviewRow MakeOverviewRow(const QString &key, const FlightStats &stats, const model::LogContext &context,
                            int &realFlights);

// Durations as the overview writes them: "nn:ss", or "h:nn:ss" from one hour on.
QString FormatDuration(double days);

struct Overview {
  OverviewCells header;
  std::vector<OverviewRow> rows; // one per flight, in the order of the keys
  bool hasTotals = false;        // not for the MAVLink families
  OverviewCells totals;
  int realFlights = 0;
  int files = 0;
  double lastEnd = 0; // time of the last record of the last flight read

  // Every row of the table as shown: header, flights, totals.
  std::vector<OverviewCells> table() const;
};

// The overview of a probed folder. MAVLink folders get rows with the key only. The flights are read
// on several threads; `reporter` hears only on the calling thread, flight after flight.
Overview BuildOverview(const QString &folder, const FolderProbe &probe, const model::LogSettings &settings,
                       Reporter &reporter);

// The table as the application log gets it: "{", one line per row (each cell "%14.13s"), "}".
QStringList OverviewDump(const Overview &overview);

} // namespace skalorin::flightlog
