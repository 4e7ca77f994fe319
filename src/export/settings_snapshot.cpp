/*
 * Gathers the options of a convert run from the user's settings into one ExportSettings value.
 */
#include "export/settings_snapshot.h"

namespace skalorin::exporter {

ExportSettings ExportSettingsOf(const model::UserSettings &settings, const QString &programName) {
  ExportSettings s;
  s.log = model::LogSettingsOf(settings);
  // These four follow LogSettingsOf because its result replaces the whole of s.log; set earlier,
  // they would be overwritten.
  s.log.altitudeMode = settings.altitudeMode;
  s.log.dashwAll = settings.dashwAll;
  s.log.pilotPath = settings.pilotPath;
  s.log.extrude = settings.extrude;
  s.outFormat = settings.outFormat;
  s.trackName = settings.trackName;
  s.trackColor = settings.trackColor;
  s.saturation = settings.saturation;
  s.lineWidth = settings.lineWidth;
  s.markers = settings.markers;
  s.distWP = settings.distWP;
  s.programName = programName;
  return s;
}

} // namespace skalorin::exporter
