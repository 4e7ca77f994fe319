/*
 * Pins the colour and battery rules at their limits, mostly through tables of inputs and expected
 * results. The vehicle type runs through most of them: it picks the flight-mode colours and the
 * number of cells by which a pack voltage is judged. An empty CellColor means that the cell gets
 * no colour.
 */
#include <gtest/gtest.h>

#include "model/battery.h"
#include "model/cell_colors.h"

using namespace skalorin::model;
using namespace skalorin::model::colors;
using skalorin::sk_common::FMColor;
using skalorin::sk_common::FontColorFor;

TEST(Colors, HexNames) {
  EXPECT_EQ(kLightRed.name(), QStringLiteral("#F08080"));
  EXPECT_EQ(kRose.name(), QStringLiteral("#F3005D"));
  EXPECT_EQ(Rgb::fromHex(0x123456), (Rgb{0x12, 0x34, 0x56}));
}

TEST(CellColors, FontColorIsReadable) {
  EXPECT_EQ(FontColorFor(kYellow), kBlack);
  EXPECT_EQ(FontColorFor(kBlue), kWhite);
  EXPECT_EQ(FontColorFor(kWhite), kBlack);
  EXPECT_EQ(FontColorFor(Rgb{0, 144, 0}), kWhite); // 90 exactly is not above 90
  EXPECT_EQ(FontColorFor(Rgb{0, 145, 0}), kBlack);
}

TEST(CellColors, FlightModesPerFamily) {
  // The same mode number differs by vehicle type: 8 is silver for type 5 but maroon for type 3.
  const struct {
    int mode, vehicleType;
    CellColor colour;
  } cases[] = {
      {0, 5, kBlue},         {8, 5, kSilver},       {20, 1, kRed},         {33, 6, kMoneyGreen},
      {15, 5, std::nullopt}, {25, 3, kFuchsia},     {8, 3, kMaroon},       {0, 3, std::nullopt},
      {16, 14, kSilver},     {33, 14, kGreen},      {0, 10, std::nullopt}, {0, 90, std::nullopt},
      {0, 91, std::nullopt}, {0, 12, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FMColor(c.mode, c.vehicleType), c.colour) << c.mode << " type " << c.vehicleType;
}

TEST(CellColors, StatusLowHighAndVoltage) {
  EXPECT_EQ(StatusCodeColor(0), kRed);
  EXPECT_EQ(StatusCodeColor(4), kAmber);
  EXPECT_EQ(StatusCodeColor(6), kBlue);
  EXPECT_EQ(StatusCodeColor(7), kGreen);
  EXPECT_EQ(CellColorLow(14), kRed);
  EXPECT_EQ(CellColorLow(29), kLightRed);
  // The low limits exclude their own value, while at 55 and 85 the high scale already takes the
  // next colour.
  EXPECT_EQ(CellColorLow(30), std::nullopt);
  EXPECT_EQ(CellColorHigh(54.9), kGreen);
  EXPECT_EQ(CellColorHigh(55), kMoneyGreen);
  EXPECT_EQ(CellColorHigh(84), kLightRed);
  EXPECT_EQ(CellColorHigh(85), kRed);
  // NaN compares false with every limit, yet must come out red like the highest values.
  EXPECT_EQ(CellColorHigh(NAN), kRed);
  // The limits apply per cell: 14.0 V on 4 cells, 21.0 V on 6 and 7.0 V on 2 are all 3.5 V and
  // light red, while 14.8 V on 4 is 3.7 V and stays plain.
  const struct {
    double volts;
    int vehicleType;
    CellColor colour;
  } volts[] = {
      {14.0, 5, kLightRed}, {14.6, 5, kMoneyGreen}, {12.9, 5, kRed},        {14.8, 5, std::nullopt},
      {21.0, 1, kLightRed}, {7.0, 91, kLightRed},   {11.0, 2, kMoneyGreen}, {14.0, 12, kLightRed},
  };
  for (const auto &c : volts)
    EXPECT_EQ(CellColorVoltage(c.volts, c.vehicleType), c.colour) << c.volts << " type " << c.vehicleType;
}

TEST(Battery, CellsAndPerCellText) {
  const struct {
    int vehicleType, cells;
  } cases[] = {{1, 6}, {6, 6}, {5, 4}, {10, 4}, {12, 4}, {14, 4}, {91, 2}, {2, 3}, {3, 3}, {90, 3}, {13, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(CellCount(c.vehicleType), c.cells) << c.vehicleType;
  // 15.4 V over 4 cells is 3.85 V.
  EXPECT_EQ(CellVoltageText(5, 15.4), QStringLiteral("3.85V pro Zelle"));
}

TEST(Battery, RemainingCapacityByTheChosenRule) {
  LogSettings yuneec, rc, none;
  rc.voltRule = 1;
  none.voltRule = -1;
  EXPECT_EQ(VtoProz(yuneec, 5, 14.1), 15);
  EXPECT_EQ(VtoProz(rc, 5, 16.4), 88);
  // A rule of -1 gives 0 whatever the voltage.
  EXPECT_EQ(VtoProz(none, 5, 16.4), 0);
  EXPECT_EQ(ShowVoltageF(rc, 16.4, 5), QStringLiteral("Rest Batt ~88%, 4.10V pro Zelle"));
  EXPECT_EQ(ShowVoltage(rc, u"16.4", 5), QStringLiteral("Rest Batt ~88%, 4.10V pro Zelle"));
  // Text that is no number counts as 0 V.
  EXPECT_EQ(ShowVoltage(rc, u"x", 5), QStringLiteral("Rest Batt ~0%, 0.00V pro Zelle"));
}
