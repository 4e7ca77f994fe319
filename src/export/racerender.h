#pragma once

// The RaceRender CSV of a flight: comment lines, a fixed header of 15 columns, one line per usable
// record, from a ground-station telemetry file or a Breeze log.

#include "export/writer_common.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <optional>

namespace skalorin::exporter {

inline constexpr char kRaceRenderHeader[] = "Time,Longitude,Latitude,Altitude (m),Distance (m),GPS_Update,"
                                            "Speed (m/s),Heading,Pitch,Roll,FlightMode,RSSI,Voltage,"
                                            "NumSats,Accuracy";

// Rows of a telemetry file (TelemetryRows: the records the Dashware writer writes, without the ground
// height) appended to `out`; gives their number. `ctx` holds the file's vehicle type and flight-mode
// column.
int MacheRRTelemetry(model::LogBlocks &log, const model::LogContext &ctx, QByteArray &out,
                     Reporter &reporter);
// Rows of a Breeze log from line 9 on: records with a position, a GPS fix and a time; on the ground
// only with the all-data setting. The first written record is the start point for good.
int MacheRRBreeze(model::LogBlocks &log, const model::LogContext &ctx, QByteArray &out);

// The document: "# RaceRender Data", "# " and the vehicle name, for a Breeze log "# " and its serial
// number line, the header, then the rows of the family (ctx.vehicleType 90: Breeze). For telemetry
// the file's vehicle type and flight-mode column are worked out here. Nothing when it would have 10
// or fewer lines.
std::optional<QByteArray> RaceRenderDocument(const model::LineList &log, model::LogContext ctx,
                                             Reporter &reporter);
// The same of a log read a block at a time (opened with its first kWriterFirstLines lines).
std::optional<QByteArray> RaceRenderDocument(model::LogBlocks &log, model::LogContext ctx,
                                             Reporter &reporter);

// TForm1.MacheRR: the RaceRender file of a ground-station or Breeze flight (its log at
// flight.logPath), named by the suffix of the chosen format ("_rr.csv"). An existing file is kept (the
// log says so); a log that cannot be read is reported " nicht vorhanden"; 10 or fewer lines give no
// file; a failed write is reported with the tag 11313 and leaves no file.
WriterResult MacheRR(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                     model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
