#pragma once

// The rows the Dashware and RaceRender writers put out for a telemetry file: which records are
// written, and each one's distance from the flight's start point.

#include "model/datetime.h"
#include "model/line_list.h"
#include "model/log_blocks.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <functional>

namespace skalorin::exporter {

// Writes the text of one record's row to `out`, all of it but the distance, and gives the offset in
// `out` where the distance goes.
using RowFormat = std::function<qsizetype(const model::Fields &fields, QByteArray &out)>;

struct TelemetryRowsText {
  QByteArray text; // the rows, each with its line end
  qsizetype rows = 0;
};

// The rows of a telemetry file, in record order. A line is passed over when the H Plus cleaning
// hides it; it is invalid ("ungültige Daten" in panel 5, once) when it has 20 or fewer fields, fails
// CheckVT or its altitude lies outside -1000..7999; a coordinate that is no number makes it a bad
// record (ReportBadRecord). A valid record is written when it has GPS and flies, others only with
// the all-data setting. Flying records with GPS measure their distance ("0.0") from the start point,
// the first of them becoming it; other records have 0; a motor start on the ground clears the start
// point, whether or not its record is written. `ctx` holds the file's vehicle type and flight-mode
// column. The lines are worked on several threads; the messages come in line order. The text
// starts with `head` (the document's lines before the rows), so that the rows need no copy after.
// The log is read a block at a time, from its first block on: only the rows' text grows with it.
TelemetryRowsText TelemetryRows(model::LogBlocks &log, const model::LogContext &ctx, const RowFormat &format,
                                Reporter &reporter, QByteArray head = {});

// The time of the first valid record (0 without one), the log standing at its first block.
model::DateTime FirstValidRecordTime(const model::LogBlocks &log, const model::LogContext &ctx);

} // namespace skalorin::exporter
