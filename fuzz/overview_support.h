// Shared part of the overview-scanner targets: the flight's log in a scratch log folder, the
// settings from the input's last byte, and the checks on the statistics and the overview row.
#pragma once

#include "support.h"

#include "flightlog/overview.h"
#include "flightlog/overview_cells.h"
#include "model/line_list.h"

#include <cmath>

namespace skalorin::fuzz {

// Settings from one byte: speed unit, H Plus cleaning, the Thunderbird option.
inline model::LogSettings settingsFrom(uint8_t b) {
  model::LogSettings s;
  s.speedUnit = skalorin::model::SpeedUnit(b % 3);
  s.cleanHPlus = b & 4;
  s.thunderbird = b & 8;
  return s;
}

// A scanner never counts more flying records than the log has records after its `headerLines`, nor
// more GPS records than flying ones, and every value it gives is a number.
inline void checkStats(const flightlog::FlightStats &s, const QByteArray &bytes, qsizetype headerLines) {
  const qsizetype records = std::max<qsizetype>(0, model::LineList(bytes).size() - headerLines);
  FUZZ_CHECK(s.flying >= 0 && s.flying <= records);
  FUZZ_CHECK(s.gps >= 0 && s.gps <= s.flying);
  for (double v : {s.start, s.segmentStart, s.last, s.duration, s.peak, s.topSpeed, s.umax, s.umin, s.peakGps,
                   s.topSpeedGps, s.umaxGps, s.uminGps, s.maxDistance, s.route, s.firstTime, s.tend})
    FUZZ_CHECK(std::isfinite(v));
  FUZZ_CHECK(s.maxDistance >= 0 && s.route >= 0);
}

// The whole overview of a folder holding this one flight: one row, at most one real flight, and a
// dump of header, row and totals.
inline void checkOverview(flightlog::Layout layout, int vehicleType, const QString &key,
                          const model::LogSettings &settings) {
  flightlog::FolderProbe probe;
  probe.layout = layout;
  probe.vehicleType = vehicleType;
  probe.keys = {key};
  NullReporter quiet;
  const flightlog::Overview overview = flightlog::BuildOverview(scratchFolder(), probe, settings, quiet);
  FUZZ_CHECK(overview.rows.size() == 1 && overview.realFlights <= 1 && overview.hasTotals);
  FUZZ_CHECK(flightlog::OverviewDump(overview).size() == 5);

  // Hints, colours and the sort order of the row's cells, as the window asks for them; the order is
  // one: a cell equals itself, and swapping two cells turns the result round.
  const flightlog::OverviewRow &row = overview.rows.front();
  for (int c = 0; c < flightlog::kOverviewColumns; ++c) {
    (void)flightlog::OverviewHint(overview.header, row.cells, flightlog::RowKind::Flight, c, settings,
                                  vehicleType);
    (void)flightlog::OverviewHint(overview.header, overview.totals, flightlog::RowKind::Totals, c, settings,
                                  vehicleType);
    (void)flightlog::OverviewCellColor(flightlog::RowKind::Flight, c, row.warnBits, vehicleType);
    const QString &cell = row.cells[std::size_t(c)], &total = overview.totals[std::size_t(c)];
    const int order = flightlog::CompareOverviewCells(c, cell, total);
    FUZZ_CHECK(order >= -1 && order <= 1);
    FUZZ_CHECK(flightlog::CompareOverviewCells(c, total, cell) == -order);
    FUZZ_CHECK(flightlog::CompareOverviewCells(c, cell, cell) == 0);
  }
}

// The input as a flight's log at `name` in the scratch folder (all but its last byte) and the
// settings (its last byte).
struct ScannerInput {
  model::LogSettings settings;
  QString file;
  QByteArray bytes;
};
inline ScannerInput scannerInput(const uint8_t *data, size_t size, const QString &name) {
  return {settingsFrom(data[size - 1]), scratchFile(data, size - 1, name), bytes(data, size - 1)};
}

} // namespace skalorin::fuzz
