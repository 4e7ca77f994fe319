#pragma once

#include "export/export_settings.h"
#include "model/user_settings.h"

namespace skalorin::exporter {

// What a convert run reads of the user's settings; programName is the executable's file name (the
// GPX creator).
ExportSettings ExportSettingsOf(const model::UserSettings &settings, const QString &programName);

} // namespace skalorin::exporter
