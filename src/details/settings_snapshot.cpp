/*
 * Copies chosen user settings into a load request or a table context; both take cleanHPlus, so a
 * load and its table agree only when given the same settings.
 */
#include "details/settings_snapshot.h"

namespace skalorin::details {

void TakeSettings(const model::UserSettings &settings, LoadRequest &request) {
  request.thunderbird = settings.thunderbird;
  request.cleanHPlus = settings.cleanHPlus;
}

void TakeSettings(const model::UserSettings &settings, TableContext &context) {
  context.speedUnit = settings.speedUnit;
  context.voltRule = settings.voltRule;
  context.cleanHPlus = settings.cleanHPlus;
}

} // namespace skalorin::details
