#include <gtest/gtest.h>

#include "flightlog/family.h"
#include "flightlog/log_files.h"

using namespace skalorin;
using namespace skalorin::flightlog;

namespace {

struct FamilyCase {
  int vehicleType;
  Family id;
  Layout layout;
  bool mavlink, chooserFree, px4Sensor;
  bool dateInKey;        // the log's stamps are times of day, the key holds the date
  bool batteryInPercent; // the log holds the battery's charge, not its voltage
  SettingsLines settingsLines;
  const char *log; // the log of flight "K" in folder "/f/" with telemetry subfolder "T/"
};

} // namespace

TEST(LogFamily, EachVehicleTypeHasItsFamilysFilesAndDisplays) {
  using S = SettingsLines;
  constexpr Layout kGround = Layout::TelemetrySubfolder;
  constexpr const char *kTelemetry = "/f/T/Telemetry_K.csv";
  const FamilyCase cases[] = {
      // The flags: MAVLink, chooser free, PX4 sensor, date in the key, battery in percent.
      {model::kVtTyphoonH, Family::GroundStation, kGround, false, true, false, false, false, S::Firmware,
       kTelemetry},
      {model::kVtH920, Family::GroundStation, kGround, false, true, false, false, false, S::Firmware,
       kTelemetry},
      {model::kVtThunderbird, Family::GroundStation, kGround, false, true, false, false, false, S::Firmware,
       kTelemetry},
      {model::kVtType13, Family::GroundStation, kGround, false, true, false, false, false, S::Firmware,
       kTelemetry},
      // The Typhoon H Plus differs only in its sensor source, a PX4 file the user picks.
      {model::kVtTyphoonHPlus, Family::GroundStation, kGround, false, true, true, false, false, S::Firmware,
       kTelemetry},
      {model::kVtBreeze, Family::Breeze, Layout::Breeze, false, false, false, false, true, S::Platform,
       "/f/K.log"},
      {model::kVtH501, Family::H501, Layout::H501, false, true, false, true, false, S::None, "/f/H501_K.csv"},
      {model::kVtMantisQ, Family::MantisQ, Layout::MantisQ, true, false, false, false, false, S::None,
       "/f/yuneec_K.log"},
      {model::kVtH520, Family::H520, Layout::H520, true, false, false, false, false, S::None, "/f/K.tlog"},
  };
  for (const FamilyCase &c : cases) {
    SCOPED_TRACE(c.vehicleType);
    const LogFamily &family = FamilyOf(c.vehicleType);
    EXPECT_EQ(family.id, c.id);
    EXPECT_EQ(family.layout, c.layout);
    EXPECT_EQ(family.mavlink, c.mavlink);
    EXPECT_EQ(family.sourceChooserFree, c.chooserFree);
    EXPECT_EQ(family.px4Sensor, c.px4Sensor);
    EXPECT_EQ(family.dateInKey, c.dateInKey);
    EXPECT_EQ(family.batteryInPercent, c.batteryInPercent);
    EXPECT_EQ(family.settingsLines, c.settingsLines);
    EXPECT_EQ(family.logFile("/f/", "T/", "K"), QString::fromLatin1(c.log));
    // The overview reads every family's log but the MAVLink ones, whose rows carry the key only.
    EXPECT_EQ(family.overviewScan == nullptr, c.mavlink);
    // A folder of the family's layout is the same family.
    EXPECT_EQ(FamilyOf(c.layout).id, c.id);
  }
}

TEST(LogFamily, GroundStationTelemetryBesideTheFolderIsTheGroundStations) {
  EXPECT_EQ(FamilyOf(Layout::TelemetryDirect).id, Family::GroundStation);
  EXPECT_EQ(FamilyOf(Layout::None).id, Family::GroundStation);
  EXPECT_EQ(FamilyOf(Layout::TelemetryDirect).logFile("/f/", "", "7"), "/f/Telemetry_7.csv");
}
