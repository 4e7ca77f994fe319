/*
 * Copies the settings named below into a fresh LogSettings, whose other members keep their own
 * defaults.
 */
#include "model/user_settings.h"

namespace skalorin::model {

LogSettings LogSettingsOf(const UserSettings &settings) {
  LogSettings s;
  s.speedUnit = settings.speedUnit;
  s.voltRule = settings.voltRule;
  s.cleanHPlus = settings.cleanHPlus;
  s.thunderbird = settings.thunderbird;
  s.simulator = settings.simulator;
  return s;
}

} // namespace skalorin::model
