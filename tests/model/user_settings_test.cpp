/*
 * Checks that LogSettingsOf takes the scan's five settings out of UserSettings, and that
 * default-constructed UserSettings and LogSettings agree on the ten fields compared.
 */
#include "model/user_settings.h"

#include "support/changed_settings.h"

#include <gtest/gtest.h>

using namespace skalorin::model;

TEST(UserSettings, DefaultsAreTheReadersDefaults) {
  const LogSettings s = LogSettingsOf(UserSettings{});
  const LogSettings d;
  EXPECT_EQ(s.speedUnit, d.speedUnit);
  EXPECT_EQ(s.voltRule, d.voltRule);
  EXPECT_EQ(s.cleanHPlus, d.cleanHPlus);
  EXPECT_EQ(s.thunderbird, d.thunderbird);
  EXPECT_EQ(s.simulator, d.simulator);
  // These five are read straight from UserSettings because LogSettingsOf leaves them at their
  // defaults; checked through s, they would compare a default with itself and hide a difference.
  const UserSettings u;
  EXPECT_EQ(u.altitudeMode, d.altitudeMode);
  EXPECT_EQ(u.dashwAll, d.dashwAll);
  EXPECT_EQ(u.pilotPath, d.pilotPath);
  EXPECT_EQ(u.extrude, d.extrude);
  EXPECT_EQ(u.reducedLog, d.reducedLog);
}

TEST(UserSettings, LogSettingsTakeTheReadersPartOnly) {
  const LogSettings s = LogSettingsOf(ChangedSettings());
  EXPECT_EQ(s.speedUnit, 1);
  EXPECT_EQ(s.voltRule, -1);
  EXPECT_FALSE(s.cleanHPlus);
  EXPECT_TRUE(s.thunderbird);
  EXPECT_TRUE(s.simulator);
  // The conversion's and the log's part are not the scan's to read.
  const LogSettings d;
  EXPECT_EQ(s.altitudeMode, d.altitudeMode);
  EXPECT_EQ(s.dashwAll, d.dashwAll);
  EXPECT_EQ(s.pilotPath, d.pilotPath);
  EXPECT_EQ(s.extrude, d.extrude);
  EXPECT_EQ(s.reducedLog, d.reducedLog);
}
