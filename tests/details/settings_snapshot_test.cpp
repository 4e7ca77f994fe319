/*
 * Checks that TakeSettings fills the settings' share of a load request and of a table context and
 * leaves the other fields alone. After changed settings, each test applies default ones and
 * compares with a newly built struct, so the defaults on both sides must agree.
 */
#include "details/settings_snapshot.h"

#include "support/changed_settings.h"

#include <gtest/gtest.h>

using namespace skalorin;

TEST(DetailsSettings, ALoadTakesThunderbirdAndTheHPlusFilter) {
  details::LoadRequest request;
  request.flightKey = QStringLiteral("00001"); // what the window puts in stays
  details::TakeSettings(ChangedSettings(), request);
  EXPECT_TRUE(request.thunderbird);
  EXPECT_FALSE(request.cleanHPlus);
  EXPECT_EQ(request.flightKey, QStringLiteral("00001"));

  details::TakeSettings(model::UserSettings{}, request);
  const details::LoadRequest d;
  EXPECT_EQ(request.thunderbird, d.thunderbird);
  EXPECT_EQ(request.cleanHPlus, d.cleanHPlus);
}

TEST(DetailsSettings, ATableTakesUnitVoltageRuleAndTheHPlusFilter) {
  details::TableContext context;
  context.kind = details::TableKind::Breeze;
  // A value unrelated to the settings, which has to survive both the copy and the caller's later
  // use.
  context.peakHeight = 42;
  details::TakeSettings(ChangedSettings(), context);
  EXPECT_EQ(context.speedUnit, 1);
  EXPECT_EQ(context.voltRule, -1);
  EXPECT_FALSE(context.cleanHPlus);
  EXPECT_EQ(context.kind, details::TableKind::Breeze);
  EXPECT_EQ(context.peakHeight, 42);

  details::TakeSettings(model::UserSettings{}, context);
  const details::TableContext d;
  EXPECT_EQ(context.speedUnit, d.speedUnit);
  EXPECT_EQ(context.voltRule, d.voltRule);
  EXPECT_EQ(context.cleanHPlus, d.cleanHPlus);
}
