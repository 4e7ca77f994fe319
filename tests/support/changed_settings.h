#pragma once

#include "model/user_settings.h"

// Every setting away from its default, each to a value of its own, so that a snapshot that takes a
// member from the wrong setting (or keeps its default) shows.
inline skalorin::model::UserSettings ChangedSettings() {
  skalorin::model::UserSettings s;
  s.outFormat = 2;
  s.dashwAll = true;
  s.trackColor = skalorin::model::Rgb{0x12, 0x34, 0x56};
  s.saturation = 128;
  s.lineWidth = 7;
  s.altitudeMode = 2;
  s.pilotPath = false;
  s.extrude = true;
  s.markers = true;
  s.distWP = 55;
  s.speedUnit = 1;
  s.messageFilter = {true, false, true, true, true, true, true, true, true, true, true, true, false};
  s.mavlinkCsv = true;
  s.voltRule = -1;
  s.cleanHPlus = false;
  s.thunderbird = true;
  s.baseLoad = 350;
  s.simulator = true;
  s.reducedLog = true;
  s.trackName = QStringLiteral("Typhoon <H> & \"Q\"");
  return s;
}
