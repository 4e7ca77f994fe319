/*
 * Checks the conversion of speeds, chart values and H501 link flags, with VMS taking its span in
 * days and its distance in metres: 1000 m in 30 s is 33.33 m/s, or 120 km/h.
 */
#include <gtest/gtest.h>

#include "model/log_formats.h"
#include "model/speed_values.h"

using namespace skalorin::model;

TEST(SpeedValues, VMSInTheChosenUnit) {
  const double thirtySeconds = 30.0 / 86400;
  EXPECT_EQ(VMS(thirtySeconds, 1000, SpeedUnit::KilometresPerHour), QStringLiteral("120.00km/h"));
  EXPECT_EQ(VMS(thirtySeconds, 1000, SpeedUnit::MetresPerSecond), QStringLiteral("33.33m/s"));
  EXPECT_EQ(VMS(thirtySeconds, 1000, SpeedUnit::MilesPerHour), QStringLiteral("74.56mph"));
  EXPECT_EQ(VMS(0, 1000, SpeedUnit::KilometresPerHour), QString()); // no span: no speed
  EXPECT_EQ(VMS(NAN, 1000, SpeedUnit::KilometresPerHour), QString());
}

// A value passes unchanged unless source and column select a rule: for source 0, column 14 wraps
// -1 to 255 and column 16 reduces 300.4 to the low byte of 300, which is 44.
TEST(SpeedValues, ChartTransforms) {
  const struct {
    int source, column;
    double value;
    int unit;
    double expected;
  } cases[] = {
      {0, 7, 10, 1, 36},     {0, 7, 10, 2, 22.369362920544},
      {0, 7, 10, 0, 10},     {0, 14, -1, 0, 255},
      {0, 16, 300.4, 0, 44}, {2, 7, 683, 0, 0},
      {2, 7, 3412, 0, -90},  {1, 7, 10, 1, 10},
      {0, 4, 12.5, 1, 12.5},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(TransformW(c.source, c.column, c.value, SpeedUnit(c.unit)), c.expected, 1e-9)
        << c.source << "/" << c.column;
  EXPECT_EQ(ScaleH501Value(4, 1.5), 15);
  EXPECT_EQ(ScaleH501Value(19, 15), 1.5);
  EXPECT_EQ(ScaleH501Value(9, 7.4), 7.4);
}

// Bits 0, 1 and 2 add NavData, TeleData and Control: 5 is 101 in binary and names the first and
// third.
TEST(SpeedValues, H501LinkFlags) {
  EXPECT_EQ(h501::LinkFlagsToStr(0), QStringLiteral("---"));
  EXPECT_EQ(h501::LinkFlagsToStr(5), QStringLiteral("NavData Control"));
  EXPECT_EQ(h501::LinkFlagsToStr(6), QStringLiteral("TeleData Control"));
  EXPECT_EQ(h501::LinkFlagsToStr(7), QStringLiteral("NavData TeleData Control"));
}
