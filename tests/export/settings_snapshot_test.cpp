/*
 * Checks that ExportSettingsOf carries the user's settings and the given program name over into
 * the ExportSettings used by the converters, once from untouched settings and once from changed
 * ones.
 */
#include "export/settings_snapshot.h"

#include "support/changed_settings.h"

#include <gtest/gtest.h>

using namespace skalorin;

TEST(ExportSettingsOf, DefaultsAreTheConvertersDefaults) {
  // Untouched user settings must match a default-constructed ExportSettings, so that both sets of
  // defaults change together. The name passed here has to equal the default programName.
  const exporter::ExportSettings s = exporter::ExportSettingsOf(model::UserSettings{}, "skalorin");
  const exporter::ExportSettings d;
  EXPECT_EQ(s.outFormat, d.outFormat);
  EXPECT_EQ(s.trackName, d.trackName);
  EXPECT_EQ(s.trackColor, d.trackColor);
  EXPECT_EQ(s.saturation, d.saturation);
  EXPECT_EQ(s.lineWidth, d.lineWidth);
  EXPECT_EQ(s.markers, d.markers);
  EXPECT_EQ(s.distWP, d.distWP);
  EXPECT_EQ(s.programName, d.programName);
  EXPECT_EQ(s.log.altitudeMode, d.log.altitudeMode);
  EXPECT_EQ(s.log.dashwAll, d.log.dashwAll);
  EXPECT_EQ(s.log.pilotPath, d.log.pilotPath);
  EXPECT_EQ(s.log.extrude, d.log.extrude);
  EXPECT_EQ(s.log.cleanHPlus, d.log.cleanHPlus);
}

TEST(ExportSettingsOf, EveryMemberFromItsSetting) {
  const exporter::ExportSettings s = exporter::ExportSettingsOf(ChangedSettings(), "skalorin-test");
  EXPECT_EQ(s.outFormat, exporter::kFormatGpx);
  // The markup characters arrive unescaped at this stage.
  EXPECT_EQ(s.trackName, QStringLiteral("Typhoon <H> & \"Q\""));
  // Three different channel values, so that swapped channels would show.
  EXPECT_EQ(s.trackColor, (model::Rgb{0x12, 0x34, 0x56}));
  EXPECT_EQ(s.saturation, 128);
  EXPECT_EQ(s.lineWidth, 7);
  EXPECT_TRUE(s.markers);
  EXPECT_EQ(s.distWP, 55);
  EXPECT_EQ(s.programName, QStringLiteral("skalorin-test"));
  EXPECT_EQ(s.log.altitudeMode, 2);
  EXPECT_TRUE(s.log.dashwAll);
  EXPECT_FALSE(s.log.pilotPath);
  EXPECT_TRUE(s.log.extrude);
  EXPECT_EQ(s.log.speedUnit, 1);
  EXPECT_EQ(s.log.voltRule, -1);
  EXPECT_FALSE(s.log.cleanHPlus);
  EXPECT_TRUE(s.log.thunderbird);
  EXPECT_TRUE(s.log.simulator);
}
