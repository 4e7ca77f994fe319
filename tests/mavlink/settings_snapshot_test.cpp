/*
 * Checks that SensorPlusOptionsOf carries user settings into the reader options, first with
 * changed settings and then with default ones, using ExportSettingsOf as the reference for the
 * nested export settings.
 */
#include "mavlink/settings_snapshot.h"

#include "export/settings_snapshot.h"
#include "support/changed_settings.h"

#include <gtest/gtest.h>

using namespace skalorin;

TEST(SensorPlusOptionsOf, TheSettingsPartFromTheSettings) {
  const model::UserSettings settings = ChangedSettings();
  const mavlink::SensorPlusOptions o = mavlink::SensorPlusOptionsOf(settings, "skalorin-test");
  EXPECT_EQ(o.filter, settings.messageFilter);
  // These literals mirror what ChangedSettings sets, so a new base load there means changing 350
  // here too.
  EXPECT_TRUE(o.reduced);
  EXPECT_EQ(o.baseLoad, 350);
  EXPECT_TRUE(o.writeCsv);
  // The track is written with the convert run's settings.
  const exporter::ExportSettings e = exporter::ExportSettingsOf(settings, "skalorin-test");
  // Fields are compared one by one, so a field added to ExportSettings goes unchecked until it
  // gets its own line.
  EXPECT_EQ(o.exportSettings.outFormat, e.outFormat);
  EXPECT_EQ(o.exportSettings.trackName, e.trackName);
  EXPECT_EQ(o.exportSettings.trackColor, e.trackColor);
  EXPECT_EQ(o.exportSettings.saturation, e.saturation);
  EXPECT_EQ(o.exportSettings.lineWidth, e.lineWidth);
  EXPECT_EQ(o.exportSettings.markers, e.markers);
  EXPECT_EQ(o.exportSettings.log.altitudeMode, e.log.altitudeMode);
  EXPECT_EQ(o.exportSettings.log.extrude, e.log.extrude);
  EXPECT_EQ(o.exportSettings.programName, e.programName);
  // What the call does stays the caller's.
  EXPECT_FALSE(o.track || o.grid || o.emergencyScan || o.textOverview || o.keepCsvRows);
}

TEST(SensorPlusOptionsOf, DefaultsAreTheReadersDefaults) {
  const mavlink::SensorPlusOptions o = mavlink::SensorPlusOptionsOf(model::UserSettings{}, "skalorin");
  // Holds the struct's own defaults, so changing a default on one side alone fails below.
  const mavlink::SensorPlusOptions d;
  EXPECT_EQ(o.filter, d.filter);
  EXPECT_EQ(o.reduced, d.reduced);
  EXPECT_EQ(o.baseLoad, d.baseLoad);
  EXPECT_EQ(o.writeCsv, d.writeCsv);
}
