/*
 * Copies the user's choices into fresh options; the mode flags, keepCsvRows and fileDate keep
 * their defaults until the caller sets them.
 */
#include "mavlink/settings_snapshot.h"

#include "export/settings_snapshot.h"

namespace skalorin::mavlink {

SensorPlusOptions SensorPlusOptionsOf(const model::UserSettings &settings, const QString &programName) {
  SensorPlusOptions o;
  o.filter = settings.messageFilter;
  o.reduced = settings.reducedLog;
  o.baseLoad = settings.baseLoad;
  o.writeCsv = settings.mavlinkCsv;
  o.exportSettings = exporter::ExportSettingsOf(settings, programName);
  return o;
}

} // namespace skalorin::mavlink
