/*
 * Fixes the texts and numbers that raw log values decode to, from vehicle types and status bits to
 * Breeze fields and battery voltages. Most checks are tables run through one function, and the
 * cases share no state. The vehicle type is often the second input, since the same raw number
 * reads differently by type. Unknown input gives an empty text in some functions and the raw value
 * in others. Texts are compared exactly, with their spelling and trailing blanks.
 */
#include <gtest/gtest.h>

#include "model/yun_defs.h"

#include <limits>
#include <vector>

using namespace skalorin::yun_defs;

namespace {

QString s(const char16_t *text) {
  return QString::fromUtf16(text);
}

struct TextCase {
  int value;
  int vehicleType;
  const char16_t *text;
};

TEST(YunDefs, VehicleTypeNamesAndMotorCount) {
  const TextCase names[] = {
      {0, 0, u"ungültige Daten"},
      {1, 0, u"Yuneec H920"},
      {4, 0, u"Blade Chroma (380QX)"},
      {7, 0, u""},
      {10, 0, u"Yuneec Typhoon H Plus"},
      {11, 0, u"Yuneec MantisQ"},
      {13, 0, u"Yuneec MantisQ"},
      {14, 0, u"H480 Thunderbird"},
      {20, 0, u"SR24 car"},
      {25, 0, u"SR24 car"},
      {39, 0, u"SR24 boat"},
      {40, 0, u""},
      {90, 0, u"Yuneec Breeze"},
      {91, 0, u"Kesmo's flight data recorder for Hubsan"},
      {92, 0, u""},
  };
  for (const auto &c : names) {
    EXPECT_EQ(VTypeToStr(c.value), s(c.text)) << c.value;
  }
  for (int type : {2, 3, 4, 11, 13, 90, 91}) {
    EXPECT_EQ(GetPropNum(type), 4) << type;
  }
  // Six is also what types 0 and 25 get, invalid data and a car, so the result does not prove that
  // the type is a copter.
  for (int type : {0, 1, 5, 6, 10, 12, 14, 25}) {
    EXPECT_EQ(GetPropNum(type), 6) << type;
  }
}

// The type picks the table before the mode is looked up: 33 is Waypoints for 90 but Mission mode
// for 14, and 0 is Stability Mode for 5 but empty for 3 and 10. Type 90 uses the legacy table
// here; the Breeze's own names come from BrFModeToStr.
TEST(YunDefs, FlightModeNamesByFamily) {
  const TextCase cases[] = {
      // Legacy table: every type without its own.
      {0, 5, u"Stability Mode (Blue solid)"},
      {1, 5, u"Blue flashing - GPS off"},
      {9, 2, u"Temperature Kalibrierung"},
      {13, 1, u"RTH Heimflug"},
      {18, 0, u"Magnetometer Kalibrierung"},
      {22, 6, u"Smart mode - Follow me - GPS lost"},
      {25, 5, u""},
      {27, 5, u"Task Journey"},
      {31, 5, u""},
      {33, 90, u"Waypoints"},
      {34, 5, u""},
      {-1, 5, u""},
      // Blade 350QX.
      {8, 3, u"Emergency, Motor blockiert"},
      {10, 3, u"Agility Mode (Rate) - GPS off"},
      {25, 3, u"AP mode"},
      {0, 3, u""},
      // Typhoon H Plus.
      {4, 10, u"Manual mode"},
      {12, 10, u"RTH12"},
      {13, 10, u"RTH13"},
      {17, 10, u"GPS lost"},
      {0, 10, u""},
      // Thunderbird.
      {1, 14, u"Altitude mode or Manual/Stabilized mode"},
      {2, 14, u""},
      {8, 14, u"GPS Aquiring"},
      {16, 14, u"Ready"},
      {33, 14, u"Mission mode"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FModeToStr(c.value, c.vehicleType), s(c.text)) << c.value << " type " << c.vehicleType;
  }
  EXPECT_EQ(Mode350(8), u"Emergency, Motor blockiert");
  EXPECT_EQ(ModeThB(2), u"");
  EXPECT_EQ(ModeLegacy(25), u"");
  EXPECT_EQ(ModeYTHP(7), u"Sport Mode");
}

// An unnamed Breeze mode keeps its number, as in Mode 9 or Mode -3, where FModeToStr returns an
// empty text.
TEST(YunDefs, BreezeFlightModes) {
  const TextCase cases[] = {
      {2, 0, u"Selfie"}, {5, 0, u"Jouney"}, {8, 0, u"RTH"},      {10, 0, u"Pilot - GPS off"},
      {9, 0, u"Mode 9"}, {0, 0, u"Mode 0"}, {-3, 0, u"Mode -3"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(BrFModeToStr(c.value), s(c.text)) << c.value;
  }
}

TEST(YunDefs, StatusWords) {
  struct Case {
    QString (*decode)(int, int);
    int status;
    int vehicleType;
    const char16_t *text;
  };
  // These decoders take the status alone. A lambda without captures converts to the plain function
  // pointer in Case; with a capture it would not compile.
  auto imu = [](int v, int) { return IMUStatusToStr(v); };
  auto cgps = [](int v, int) { return CGPSToStr(v); };
  auto brImu = [](int v, int) { return BrIMUStatusToStr(v); };
  auto takeOff = [](int v, int) { return AutoTakeOffToStr(v); };
  // For IMU and motors a cleared bit is the fault. 0b11011110 lacks bits 0 and 5, which gives IMU
  // fail and GPS off. Motor status 62 is 111110 and lacks bit 0, so motor 1 is off; 15 is complete
  // for the four motors of type 2 but gives an empty text for the six of type 5. In PCGStatusToStr
  // 53 is 117 without bit 6, a sonar error for type 10 and undefined for type 2.
  const Case cases[] = {
      {imu, 229, 0, u"Alles OK"},
      {imu, 245, 0, u"Alles OK+Sonar"},
      {imu, 255, 0, u"All Set"},
      {imu, 96, 0, u"GPS+C-Compass+IMU missing"},
      {imu, 0, 0, u"IMU fail Baro fail Compass fail Compass2 fail Sonar off GPS off C-Compass off C-GPS off"},
      {imu, 127, 0, u"C-GPS off"},
      {imu, 0b11011110, 0, u"IMU fail GPS off "},
      {PCGStatusToStr, 117, 5, u"Baro+Compass+GPS+Sonar+RealSense"},
      {PCGStatusToStr, 245, 2, u"All Set"},
      {PCGStatusToStr, 255, 5, u"Undef 255 = 1111 1111"},
      {PCGStatusToStr, 0, 2, u"Baro fail Mag fail GPS fail "},
      {PCGStatusToStr, 0, 5, u"Baro fail Mag fail GPS fail RealSense errorSonar error"},
      {PCGStatusToStr, 0, 10, u"Baro fail Mag fail GPS fail RealSense errorSonar error"},
      {PCGStatusToStr, 0b00110101, 10, u"Sonar error"},
      {PCGStatusToStr, 0b00110101, 2, u"Undef 53 = 0011 0101"},
      {cgps, 0, 0, u"C-GPS/Compass off"},
      {cgps, 3, 0, u"C-GPS/Compass"},
      {cgps, 4, 0, u""},
      {brImu, 255, 0, u"Alles OK"},
      {brImu, 165, 0, u"Undef 165 = 1010 0101"},
      {takeOff, 0, 0, u"On the ground"},
      {takeOff, 18, 0, u"Pilot landing"},
      {takeOff, 17, 0, u"17"},
      {MotStatusToStr, 15, 2, u"Alles OK"},
      {MotStatusToStr, 15, 5, u""},
      {MotStatusToStr, 63, 5, u"Alles OK"},
      {MotStatusToStr, 255, 2, u"Alles OK"},
      {MotStatusToStr, 62, 5, u"Motor 1 off "},
      {MotStatusToStr, 0, 5, u"Motor 1 off Motor 2 off Motor 3 off Motor 4 off Motor 5 off Motor 6 off"},
      {MotStatusToStr, 0, 90, u"Motor 1 off Motor 2 off Motor 3 off Motor 4 off "},
      {MotStatusToStr, 0b011111, 1, u"Motor 6 off"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.decode(c.status, c.vehicleType), s(c.text)) << c.status << " type " << c.vehicleType;
  }
  EXPECT_EQ(ByteToBin(165), u"1010 0101");
  EXPECT_EQ(ByteToBin(0), u"0000 0000");
  EXPECT_EQ(ByteToBin(1), u"0000 0001");
}

// Flags are bits, so 160 is 128 + 32 and names two warnings. In 1152 only 128 has a text; the 1024
// beside it adds nothing, and alone it leaves the result empty rather than Alles OK.
TEST(YunDefs, ErrorFlagsAndSignedBytesFromText) {
  const std::pair<const char16_t *, const char16_t *> flags[] = {
      {u"", u""},
      {u"x", u""},
      {u"0", u"Alles OK"},
      {u"-3", u"Alles OK"},
      {u"1", u"Low Voltage Warning 1 "},
      {u"3", u"Low Voltage Warning 1 Low Voltage Warning 2 "},
      {u"160", u"Compass Calibration Warning Airport Warning (NFZ) "},
      {u"1152", u"Airport Warning (NFZ) "},
      {u"1024", u""},
  };
  for (const auto &[text, expected] : flags) {
    EXPECT_EQ(EFlagToStr(QStringView(text)), s(expected)) << s(text).toStdString();
  }

  struct Signed {
    const char16_t *text;
    std::uint8_t mask;
    const char16_t *expected;
  };
  // A mask of 0 takes the low byte: -27 becomes 229 and 300 becomes 44. With another mask negative
  // numbers are cut to it, -1 to 63 and -64 to 0, while 256 stays as it is.
  const Signed bytes[] = {
      {u"-1", 255, u"255"},  {u"-1", 63, u"63"}, {u" -27 ", 0, u"229"},
      {u"300", 0, u"44"},    {u"0", 255, u"0"},  {u"256", 255, u"256"},
      {u"abc", 255, u"abc"}, {u"", 63, u""},     {u"-64", 63, u"0"},
  };
  for (const auto &c : bytes) {
    EXPECT_EQ(KorrSigned(QStringView(c.text), c.mask), s(c.expected)) << s(c.text).toStdString();
  }
}

TEST(YunDefs, ChannelNames) {
  const std::pair<int, const char16_t *> numbers[] = {
      {1, u"J1 (thr)"},
      {4, u"J2 (yaw/rud)"},
      {5, u"Flight Mode Schalter"},
      {6, u""},
      {7, u"K2 (Kamera neigen) [°]"},
      {12, u"B2 (Aux)"},
      {13, u""},
      {0, u""},
  };
  for (const auto &[channel, text] : numbers) {
    EXPECT_EQ(ChNoToStr(channel), s(text)) << channel;
  }
  // A channel without a name gets A and the channel minus 4, so 13 ends in A9 and 0 in A-4; 6 is
  // written A02. An empty caption is replaced by Ch and the number.
  EXPECT_EQ(ChToStr(u"ch1", 1), u"ch1 - J1 (thr)");
  EXPECT_EQ(ChToStr(u"", 8), u"Ch8 - K1 (Kamera drehen)");
  EXPECT_EQ(ChToStr(u"", 6), u"Ch6 - A02");
  EXPECT_EQ(ChToStr(u"", 0), u"Ch0 - A-4");
  EXPECT_EQ(ChToStr(u"aux", 13), u"aux - A9");
}

// Positions depend on channel and type: on channel 6, 3412 is neutral for type 1, RTH for type 2
// and empty for type 5. A fraction does not matter, as 3412.9 reads like 3412. On channel 5, type
// 14 answers an unknown value with a message where type 5 returns nothing.
TEST(YunDefs, SwitchPositions) {
  struct Case {
    int channel;
    int vehicleType;
    const char16_t *value;
    const char16_t *text;
  };
  const Case cases[] = {
      {5, 5, u"683", u"RTH"},
      {5, 5, u"2048", u"Angle mode"},
      {5, 5, u"3412", u"Smart mode"},
      {5, 10, u"3412", u"Sport/Smart Mode"},
      {5, 5, u"3412.9", u"Smart mode"},
      {5, 5, u"1000", u""},
      {5, 14, u"0", u"RTH"},
      {5, 14, u"100", u"RTH"},
      {5, 14, u"683", u"RTH"},
      {5, 14, u"1365", u"Manual/Stabilized mode"},
      {5, 14, u"3412", u"Altitude mode"},
      {5, 14, u"1000", u"Unknown flight mode for 1000%"},
      {5, 14, u"-5", u"Unknown flight mode for -5%"},
      {6, 5, u"2048", u"Mittelstellung (neutral)"},
      {6, 5, u"4095", u"RTH"},
      {6, 5, u"2730", u""},
      {6, 1, u"2730", u"Kein GPS!"},
      {6, 1, u"3412", u"Mittelstellung (neutral)"},
      {6, 2, u"3412", u"RTH"},
      {6, 5, u"3412", u""},
      {9, 5, u"2184", u"Angle mode"},
      {9, 5, u"3412", u"Velocity mode"},
      {10, 5, u"1433", u"Panmode Team (Pan-Steuerung auf dem rechten Stick)"},
      {10, 5, u"683", u"Follow mode"},
      {10, 5, u"1502", u"Controllable mode"},
      {7, 5, u"2048", u""},
      {5, 5, u"", u""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(SwitchToStr(c.channel, c.vehicleType, QStringView(c.value)), s(c.text))
        << c.channel << " type " << c.vehicleType << " " << s(c.value).toStdString();
  }
  EXPECT_EQ(LandGearToStr(u"0"), u"Landegestell oben");
  EXPECT_EQ(LandGearToStr(u"1"), u"Landegestell unten");
  EXPECT_EQ(LandGearToStr(u"4095"), u"Landegestell unten");
  EXPECT_EQ(LandGearToStr(u"2048"), u"");
}

TEST(YunDefs, SticksAndCameraTilt) {
  // 2048 is the centre and about 13.65 raw steps make one percent, so 4095 lies 2047 steps up,
  // which rounds to 150. The way back is not exact: 3412 gives 100, and 100 gives 3413.
  EXPECT_EQ(StkToProz(2048), 0);
  EXPECT_EQ(StkToProz(4095), 150);
  EXPECT_EQ(StkToProz(0), -150);
  EXPECT_EQ(StkToProz(3412), 100);
  EXPECT_EQ(ProzToStk(0), 2048);
  EXPECT_EQ(ProzToStk(100), 3413);
  // A damaged record's stick value holds at the 32-bit range's end.
  EXPECT_EQ(StkToProz(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ProzToStk(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ProzToStk(-150), 0);

  const std::pair<int, const char16_t *> sticks[] = {
      {1, u"J1 (thr): Mittelstellung (neutral)"},
      {2, u"J4 (roll): Mittelstellung (neutral)"},
      {4, u"J2 (yaw): Mittelstellung (neutral)"},
      {8, u"Mittelstellung (neutral)"},
  };
  for (const auto &[channel, text] : sticks) {
    EXPECT_EQ(StickToStr(channel, u"2048"), s(text)) << channel;
  }
  EXPECT_EQ(StickToStr(3, u"4095"), u"J3 (pitch): 150%");
  EXPECT_EQ(StickToStr(1, u"0"), u"Motor on/off (B3)-150%");
  EXPECT_EQ(StickToStr(1, u"683"), u"J1 (thr): -100%");
  EXPECT_EQ(StickToStr(1, u""), u"");
  EXPECT_EQ(StickToStr(1, u"n/a"), u"");
  EXPECT_EQ(StickPos(2048.4), u"Mittelstellung (neutral)");

  // 683 and 3412 are -100 and 100 percent of the stick, mapped to 0 and -90 degrees.
  EXPECT_EQ(RadToStr(u"683"), u"K1 (Camera tilt): 0°");
  EXPECT_EQ(RadToStr(u"3412"), u"K1 (Camera tilt): -90°");
  EXPECT_EQ(RadToStr(u"x"), u"");
}

// The last seven digits are the decimals, so shorter numbers are padded with zeros: -123456
// becomes -0.0123456. The minus has to survive a whole part of 0, which as an integer has no sign.
TEST(YunDefs, BreezeCoordinates) {
  const std::pair<const char16_t *, const char16_t *> cases[] = {
      {u"481234567", u"48.1234567"},
      {u"-481234567", u"-48.1234567"},
      {u"1481234567", u"148.1234567"},
      {u"-1481234567", u"-148.1234567"},
      {u"12345678", u"1.2345678"},
      // Under one degree: always a whole part of 0.
      {u"1234567", u"0.1234567"},
      {u"-1234567", u"-0.1234567"},
      {u"-123456", u"-0.0123456"},
      {u"123456", u"0.0123456"},
      {u"5", u"0.0000005"},
      {u"0", u"0.0000000"},
      // Not an integer: unchanged when short.
      {u"", u""},
      {u"-", u"-"},
      {u"abc", u"abc"},
  };
  for (const auto &[text, expected] : cases) {
    EXPECT_EQ(BrCoordFormat(QStringView(text)), s(expected)) << s(text).toStdString();
  }
  EXPECT_DOUBLE_EQ(BrCoordToFloat(u"481234567"), 48.1234567);
  EXPECT_DOUBLE_EQ(BrCoordToFloat(u"-123456"), -0.0123456);
  EXPECT_DOUBLE_EQ(BrCoordToFloat(u"x"), 0);

  EXPECT_TRUE(BrGPSFix(u"128"));
  EXPECT_TRUE(BrGPSFix(u"143"));
  EXPECT_FALSE(BrGPSFix(u"127"));
  EXPECT_FALSE(BrGPSFix(u""));
}

TEST(YunDefs, BreezeScaling) {
  struct Case {
    const char16_t *text;
    int decimals;
    const char16_t *expected;
  };
  // The divisor is 100 whatever the second argument, which sets only the number of decimals: 5
  // with none gives 0. 1235 must round to 12.4 although 12.35 as a double lies just below the tie,
  // so formatting the double directly would give 12.3.
  const Case parts[] = {
      {u"1234", 1, u"12.3"},
      {u" 1234 ", 2, u"12.34"},
      {u"-250", 1, u"-2.5"},
      {u"7", 2, u"0.07"},
      {u"", 1, u"0.0"},
      {u"x", 2, u"0.00"},
      {u"123456789", 2, u"1234567.90"},
      {u"5", 0, u"0"},
      {u"1235", 1, u"12.4"},
      {u"-1235", 1, u"-12.4"}, // decimal ties away from zero
  };
  for (const auto &c : parts) {
    EXPECT_EQ(BrTeilen(QStringView(c.text), c.decimals), s(c.expected)) << s(c.text).toStdString();
  }

  EXPECT_EQ(BrKorrV(u"255"), u"100");
  EXPECT_EQ(BrKorrV(u" 128 "), u"50");
  EXPECT_EQ(BrKorrV(u"0"), u"0");
  EXPECT_EQ(BrKorrV(u"1e300"), u"1e300");

  // Column 20 keeps the low five bits: 123 is 1111011 and leaves 11011, which is 27; further down
  // 200 leaves 8, and -1 leaves all five set, 31.
  const std::pair<int, double> transforms[] = {
      {3, 12.3}, {8, 12.3}, {9, 1.23}, {17, 1.23}, {20, 27}, {1, 123}, {5, 123}, {11, 123},
  };
  for (const auto &[column, expected] : transforms) {
    EXPECT_DOUBLE_EQ(BrTransformW(column, 123), expected) << column;
  }
  EXPECT_DOUBLE_EQ(BrTransformW(20, 200.4), 8);
  EXPECT_DOUBLE_EQ(BrTransformW(20, -1), 31);
}

struct BatteryCase {
  int vehicleType;
  double volts;
  int percent;
};

// The type picks the cell count and with it the steps, so 12.6 V is full for type 2 while type 5
// needs 16.8 V. Voltages beyond either end stay at 0 or 100, as 17.5 V does.
TEST(YunDefs, BatteryByMakerSteps) {
  const BatteryCase cases[] = {
      // 4 cells.
      {5, 16.8, 100},
      {5, 17.5, 100},
      {5, 14.9, 50},
      {5, 14.55, 38},
      {5, 14.2, 25}, // on the boundary between two segments
      {5, 14.1, 15},
      {5, 14.0, 5},
      {5, 13.9, 3},
      {5, 13.8, 0},
      {10, 14.1, 15},
      {14, 14.1, 15},
      {12, 14.1, 15}, // the H520 pack has 4 cells too
      // 6 cells.
      {1, 25.2, 100},
      {6, 23.9, 95},
      {1, 21.7, 10}, // on the boundary between two segments: the lower one
      {1, 21.5, 8},
      {1, 21.2, 2},
      {1, 21.1, 0},
      // 3 cells.
      {2, 12.6, 100},
      {2, 10.7, 25},
      {3, 10.6, 15},
      {2, 10.4, 3},
      {2, 10.3, 0},
      {2, 0, 0},
      // 2 cells.
      {91, 8.4, 100},
      {91, 7.9, 69},
      {91, 7.1, 15},
      {91, 6.9, 3},
      {91, 6.8, 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(VtoProzY(c.vehicleType, c.volts), c.percent) << c.volts << " V, type " << c.vehicleType;
  }
  // Between the lowest and the full voltage no value falls into a gap between two segments: the
  // percentage never drops as the voltage rises.
  for (int type : {1, 2, 5, 91}) {
    int previous = 0;
    // Whole hundredths are counted so that no rounding error builds up over the 2001 steps; 6 to
    // 26 V covers the lowest and the full voltage of packs from two to six cells.
    for (int centivolts = 600; centivolts <= 2600; ++centivolts) {
      const double volts = centivolts / 100.0;
      const int percent = VtoProzY(type, volts);
      EXPECT_GE(percent, previous) << volts << " V, type " << type;
      // The highest percentage so far is kept, so after a drop the following values are still held
      // against the level before it.
      previous = std::max(previous, percent);
    }
  }
}

// Here the cell voltage is what counts: 16.4 / 4, 24.6 / 6, 12.3 / 3 and 8.2 / 2 are all 4.1 V and
// give 88. 13.08 V is 3.27 V per cell, the table's lowest point, which already counts as empty.
TEST(YunDefs, BatteryByCellTable) {
  const BatteryCase cases[] = {
      {5, 16.4, 88},                  // 4.1 V per cell
      {5, 13.0, 0},                   // 3.25 V per cell
      {5, 16.8, 100},  {5, 16.6, 95}, // 4.15 V per cell
      {12, 16.4, 88},  {1, 24.6, 88}, {2, 12.3, 88},
      {91, 8.2, 88},   {5, 13.08, 0}, // exactly the lowest point of the table
      {5, 13.5, 2},                   // 3.375 V per cell
      {2, 11.25, 25},                 // 3.75 V per cell, on a point of the table
      {2, 11.295, 29},                // 3.765 V per cell, between 3.77 and 3.75
  };
  for (const auto &c : cases) {
    EXPECT_EQ(VtoProzRC(c.vehicleType, c.volts), c.percent) << c.volts << " V, type " << c.vehicleType;
  }
}

} // namespace
