#pragma once

// The GPX converter of one flight: a "Start" and a "Stop" way-point, the flight as one track of one
// segment and, when the folder has the flight's RemoteGPS file, the ground station's path as a
// second track.

#include "export/export_settings.h"
#include "export/track_log.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/reporter.h"

namespace skalorin::exporter {

// The GPX of a flight whose log was opened (with its first kTrackFirstLines lines). A line too short to be a
// record shows "ungültige Daten" with the tag 10897; a record whose position or height the schema cannot hold
// is left out. The ground station's altitudes get the ground height from its RemoteGPS file. No document
// (empty bytes) for 10 or fewer lines or track points.
TrackDocument BuildGPX(const ExportFlight &flight, const ExportSettings &settings, model::LogBlocks log,
                       Reporter &reporter);
// The same of a log read whole already.
TrackDocument BuildGPX(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter);

// MacheGPX: converts one flight to <OutputFileName of the log and ".gpx">. An existing file is
// never replaced: the call then does nothing and says nothing. Reports "<file> gespeichert", or
// "<file> nicht gespeichert: <reason>" with the tag 10960; a log that cannot be read gives "<log> nicht
// vorhanden".
WriteOutcome MacheGPX(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
