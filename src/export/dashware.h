#pragma once

// The Dashware CSV of a ground-station flight: the distance from the start point, the date-time and
// the altitude above sea level, followed by the telemetry record's own columns.

#include "export/writer_common.h"
#include "model/datetime.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace skalorin::exporter {

// The ground height in metres at a flight time (GetHfromST10 of the flight).
using GroundHeightFn = std::function<double(model::DateTime)>;

// The document of a telemetry file's lines: the header "distance_from_start,datetime,altitude,"
// followed by the input header's fields from field 1 on (the first "altitude" in any case becomes
// "ascent"), then one line per written record (TelemetryRows of telemetry_rows.h): the distance "0.0", the
// time "yyyy-mm-dd hh:nn:ss.zzz", the altitude plus the ground height "0.00" and the record's fields from
// field 1 on, gps_used as "1"/"0" and the three status bytes unsigned. The ground height is read once,
// at the time of the first valid record. `ctx` gives the settings; the file's vehicle type and
// flight-mode column are worked out here. Nothing when 10 or fewer lines would be written.
std::optional<QByteArray> DashwareDocument(const model::LineList &log, model::LogContext ctx,
                                           const GroundHeightFn &groundHeight, Reporter &reporter);
// The same of a log read a block at a time (opened with its first kWriterFirstLines lines).
std::optional<QByteArray> DashwareDocument(model::LogBlocks &log, model::LogContext ctx,
                                           const GroundHeightFn &groundHeight, Reporter &reporter);

// TForm1.MacheDash: the Dashware file of a ground-station flight (its telemetry at flight.logPath),
// named by the suffix of the chosen format ("dashw.csv"). An existing file is kept (the log says
// so); a log that cannot be read is reported " nicht vorhanden"; 10 or fewer lines give no file; a
// failed write is reported with the tag 11130 and leaves no file. The ground height comes from the
// flight's RemoteGPS file.
WriterResult MacheDash(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                       model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
