#pragma once

// The CCC waypoint list of a ground-station flight: its track thinned to the points where the copter
// has moved or turned far enough, written as the JSON-like list the copter's app reads.

#include "export/writer_common.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace skalorin::exporter {

// One waypoint, its fields in the order of the list.
struct TWayPH {
  double yaw = 0; // heading in degrees
  double roll = 0;
  std::int32_t pointerIndex = 0; // running number from 0
  double altitude = 0;           // metres above the take-off point
  double longitude = 0;
  double latitude = 0;
  double pitch = 0;
  double gimbalYaw = 0;
  double gimbalPitch = 0;
};

// Lines a telemetry file needs beyond this count to give a list.
inline constexpr int kCCCMinLines = 50;
// Fewer waypoints give no list.
inline constexpr int kCCCMinWaypoints = 3;
// A yaw change beyond this many degrees takes a waypoint; so does a move farther than the spacing.
inline constexpr double kCCCTurn = 15;
// A move this far or farther only moves the reference: no waypoint is that far from the one before.
inline constexpr double kCCCMaxStep = 1000;

// The waypoints of a telemetry file's lines. A record is usable when the H Plus cleaning keeps it, it
// has more than 20 fields, passes CheckVT, has a position, an altitude from -1000 to 7999 and flies.
// The first usable record is waypoint 0; later ones are taken when they lie farther than `spacing`
// metres (tbrDistWP) from the last taken one or their yaw differs from its yaw by more than 15 degrees
// (the difference taken the short way round the circle). A record whose numbers cannot be read is
// reported (ReportBadRecord) and skipped. The file's vehicle type and flight-mode column are worked
// out here from `ctx`.
std::vector<TWayPH> CCCWaypoints(const model::LineList &log, model::LogContext ctx, int spacing,
                                 Reporter &reporter);
// The same of a log read a block at a time (opened with its first kWriterFirstLines lines).
std::vector<TWayPH> CCCWaypoints(model::LogBlocks &log, model::LogContext ctx, int spacing,
                                 Reporter &reporter);

// The list text: "{", "    \"way_points\": [", one object of nine key lines per waypoint (each key
// line ending with ",", as the app reads it, "gimbalYam" included), "    ]", "}". Numbers with 15
// significant digits.
QByteArray CCCDocument(const std::vector<TWayPH> &waypoints);

// TForm1.MacheCCC: the waypoint list of a ground-station flight (its telemetry at flight.logPath),
// thinned by settings.distWP, written to the log's folder + key + "CCC", replacing an existing file.
// A log that cannot be read is reported " nicht vorhanden" (the run goes on); 50 or fewer lines give
// nothing; fewer than 3 waypoints give the "'11430: " error; a failed write is reported with the tag
// 11426 and leaves the earlier file as it was. After a write panel 5 and the log also get the number
// of waypoints and " CCC Waypoints gespeichert". The list goes to the file as it is made: the result
// holds no bytes.
WriterResult MacheCCC(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
