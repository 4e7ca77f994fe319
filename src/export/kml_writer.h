#pragma once

// The KML (and KMZ) converter of one flight: start and landing point, the flight as a time-stamped
// gx:Track, marker points (flight-mode changes, H501 photo and video events, distance way-points)
// and, for the ground station, the pilot's path from its RemoteGPS file.

#include "export/export_settings.h"
#include "export/track_log.h"
#include "model/file_writer.h"
#include "model/line_list.h"
#include "model/reporter.h"

#include <QByteArray>

namespace skalorin::exporter {

// The KML of a flight whose log was opened (with its first kTrackFirstLines lines). Lines too short to be
// records are logged
// ("nicht benutzt: " and the line); the ground height of an absolute track comes from the flight's
// RemoteGPS file. No document (empty bytes) for 10 or fewer lines or track points.
TrackDocument BuildKML(const ExportFlight &flight, const ExportSettings &settings, model::LogBlocks log,
                       Reporter &reporter);
// The same of a log read whole already.
TrackDocument BuildKML(const ExportFlight &flight, const ExportSettings &settings, model::LineList lines,
                       Reporter &reporter);

// MacheKML: converts one flight to <OutputFileName of the log and ".kml">, replacing an earlier
// file; with the format ".kmz" the document is packed into the .kmz of that name instead (the .kml
// is neither written nor deleted). Reports "<file> gespeichert", or "<file> nicht gespeichert: <reason>" with
// the tag 10667; a log that cannot be read gives "<log> nicht vorhanden".
WriteOutcome MacheKML(const ExportFlight &flight, const ExportSettings &settings, Reporter &reporter,
                      model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
