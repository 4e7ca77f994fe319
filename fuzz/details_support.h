// Shared part of the details-table targets: a load request from the input's first two bytes, and
// the checks every loaded table must pass.
#pragma once

#include "support.h"

#include "details/details_load.h"
#include "model/line_list.h"
#include "model/reporter.h"

#include <algorithm>
#include <cmath>

namespace skalorin::fuzz {

inline constexpr size_t kRequestBytes = 2;

// The request comes from the input's last two bytes (so that a log taken as a seed stays a log, cut
// short). First: mode, source, the two settings, the Android mark, a time position; second: the
// saved top row and focused cell (stale values from an earlier flight).
inline details::LoadRequest requestFrom(const uint8_t *data, const QString &file) {
  details::LoadRequest r;
  r.fileName = file;
  r.mode = skalorin::model::LoadMode(data[0] & 1);
  r.source = skalorin::model::DataSource((data[0] >> 1) % 3);
  r.cleanHPlus = data[0] & 8;
  r.thunderbird = data[0] & 16;
  r.androidUtc = data[0] & 32;
  r.vehicleType = (data[0] & 64) ? 10 : 5;
  r.timePosition = (data[0] & 128) ? 0.5 : 0;
  r.savedTopRow = data[1] * 7 - 100;
  r.cellFocus = {data[1] % 30 - 3, data[1] / 2 - 10};
  r.searchColumn = data[1] % 25;
  r.searchText = QStringLiteral("5");
  r.flightKey = QStringLiteral("2017-05-01_10-11-12");
  return r;
}

inline void checkInside(const details::DetailsTable &table, const details::CellPos &cell) {
  FUZZ_CHECK(cell.col >= 0 && cell.col < std::max(1, table.columnCount()));
  FUZZ_CHECK(cell.row >= 1 && cell.row < std::max(2, table.rowCount()));
}

// The table shows no more rows than the file has lines, each row a line of the file or empty, and
// every cell reads inside its line; the cells the window is sent to lie inside the table.
inline void checkLoad(const details::LoadResult &result, const QByteArray &bytes) {
  const details::DetailsTable &table = result.table;
  const model::LineList lines(bytes);
  FUZZ_CHECK(table.rowCount() >= 1);
  FUZZ_CHECK(table.rowCount() - 1 <= std::max<qsizetype>(lines.size(), 14) + 4);
  const int rows = std::min(table.rowCount(), 300);
  for (int r = 1; r < rows; ++r) {
    const int line = table.lineOfRow(r);
    FUZZ_CHECK(line >= -1 && line < std::max<qsizetype>(lines.size(), 1));
    for (int c = -1; c <= table.columnCount(); ++c) {
      const QByteArrayView f = table.field(r, c);
      if (!f.isEmpty() && line >= 0) {
        const QByteArrayView l = lines[line];
        FUZZ_CHECK(f.size() <= l.size());
      }
      if (r < 20) // the text form costs more than the load; a few rows show it
        (void)table.cell(r, c);
    }
    FUZZ_CHECK(std::isfinite(table.rowTime(r)));
  }
  (void)table.cell(0, 0);
  (void)table.cell(table.rowCount(), 0);
  FUZZ_CHECK(result.topRow >= 1 && result.topRow < std::max(2, table.rowCount()));
  if (result.current)
    checkInside(table, *result.current);
  if (result.cellFocus)
    checkInside(table, *result.cellFocus);
}

// One input through a loader of the request-taking kind: the file, then the request bytes.
inline int runLoader(details::LoadResult (*loader)(const details::LoadRequest &, Reporter &),
                     const uint8_t *data, size_t size) {
  if (size < kRequestBytes)
    return 0;
  const size_t fileSize = size - kRequestBytes;
  const QString file = scratchFile(data, fileSize);
  NullReporter quiet;
  checkLoad(loader(requestFrom(data + fileSize, file), quiet), bytes(data, fileSize));
  return 0;
}

} // namespace skalorin::fuzz
