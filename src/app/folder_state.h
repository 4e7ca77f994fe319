#pragma once

#include "flightlog/folder_probe.h"
#include "model/log_context.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

namespace skalorin::app {

// Where the tables of one flight stood when it was left, and what its logs warned of.
struct FlightPositions {
  std::array<qint32, 4> topRow{}; // top row of the details table, per data source (rgQuelle)
  qint32 errorRow = 0;            // row the next jump to an error starts from
  quint32 warnBits = 0;           // the overview's warning bits; 0x100 the emergency mode

  bool operator==(const FlightPositions &) const = default;
};

// The positions of the open folder's flights, by their place in the flight list, and the
// overview's top row.
struct TablePositions {
  std::vector<FlightPositions> flights;
  qint32 overviewTopRow = 0; // counted from 1; 0 before the overview was scrolled

  bool operator==(const TablePositions &) const = default;

  // The flight at `index` of the list; nullptr outside the table.
  FlightPositions *at(int index) {
    return index >= 0 && std::size_t(index) < flights.size() ? &flights[std::size_t(index)] : nullptr;
  }
  const FlightPositions *at(int index) const {
    return index >= 0 && std::size_t(index) < flights.size() ? &flights[std::size_t(index)] : nullptr;
  }
};

// The open log folder as its opening found it. The window keeps one and replaces it whole when a
// folder is opened; only the positions change while the folder is open.
struct FolderState {
  quint8 V_TYPE = model::kVtTyphoonH;                 // vehicle-type code of the folder
  QString KPATH = QStringLiteral("Telemetry/");       // telemetry subfolder with trailing "/"
  flightlog::Layout layout = flightlog::Layout::None; // layout of the folder, None when none
  double TEND = 0;                                    // end time of the last flight the overview read
  TablePositions TOPP;
};

} // namespace skalorin::app
