/*
 * Checks how a log's vehicle type is found and what then depends on it. FModeFinden looks for the
 * flight mode column in a split line and sets column and type in the LogContext;
 * ReadTelemetryVehicleType works on a whole file and can take the type from the second record.
 * CheckVT, IsFlyingMode and IsMotorStart then judge single values by that type. The table tests
 * build a fresh LogContext per case, so no result reaches the next.
 */
#include <gtest/gtest.h>

#include "model/log_formats.h"
#include "model/vehicle_type.h"

using namespace skalorin::model;

namespace {
// f_mode is field 17 and vehicle_type field 19, counted from 0, so a line of fewer than 20 fields
// cannot hold a type. The expected columns below depend on this order.
const QByteArray kHeader =
    "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
    "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
    "gps_status,vehicle_type,error_flags,gps_accH";
QByteArray record(int vehicleType) {
  return "20190512 14:03:07:250,85,16.2,0,12.5,48.1,11.5,0.5,true,3,12,0,0,0,1,1,1,3,0," +
         QByteArray::number(vehicleType) + ",0,1.2";
}
} // namespace

// GetDefVT discards the old type (90) and starts from 5; the thunderbird setting then turns 5 into
// 14, while OverwriteVT leaves 10 as it is.
TEST(VehicleType, GetDefVTAndThunderbird) {
  LogContext ctx;
  ctx.vehicleType = 90;
  EXPECT_FALSE(GetDefVT(ctx));
  EXPECT_EQ(ctx.vehicleType, 5);
  ctx.settings.thunderbird = true;
  EXPECT_TRUE(GetDefVT(ctx));
  EXPECT_EQ(ctx.vehicleType, 14);
  ctx.vehicleType = 10;
  EXPECT_FALSE(OverwriteVT(ctx));
  EXPECT_EQ(ctx.vehicleType, 10);
}

TEST(VehicleType, FModeFinden) {
  const QByteArray hplus = QByteArray(kHeader).replace("f_mode", "fMode");
  const QByteArray both = QByteArray(kHeader).replace("press_compass_status,f_mode", "f_mode,fMode");
  const struct {
    QByteArray header;
    bool found;
    int column, vehicleType;
  } cases[] = {
      {kHeader, true, 17, 5},
      {hplus, true, 17, 10},
      {both, true, 16, 5}, // the first match wins and keeps the type
      {record(1), true, 17, 1},
      {QByteArray(kHeader).replace("f_mode", "F_mode"), false, 3, 5},
      {"time,f_mode,voltage", false, 3, 5}, // fewer than 20 fields: not found, nothing escapes
      {"", false, 3, 5},
  };
  for (const auto &c : cases) {
    LogContext ctx;
    ctx.fModeColumn = 3;
    EXPECT_EQ(FModeFinden(Fields(c.header), ctx), c.found) << c.header.toStdString();
    EXPECT_EQ(ctx.fModeColumn, c.column) << c.header.toStdString();
    EXPECT_EQ(ctx.vehicleType, c.vehicleType) << c.header.toStdString();
    LogContext viaText;
    viaText.fModeColumn = 3;
    EXPECT_EQ(FModeFinden(SplitFields(QString::fromUtf8(c.header)), viaText), c.found);
    EXPECT_EQ(viaText.fModeColumn, c.column);
  }
}

// The second record must give a number: with x there, or with one record only, the type ends at 5.
// An fMode header holds 10 even though the record says 5 and thunderbird is set.
TEST(VehicleType, OfATelemetryFile) {
  const struct {
    QByteArray file;
    bool thunderbird;
    int vehicleType;
  } cases[] = {
      {kHeader + "\n" + record(2) + "\n" + record(3) + "\n", false, 3}, // from the second record
      {kHeader + "\n" + record(5) + "\n" + record(5) + "\n", true, 14}, // then OverwriteVT
      {QByteArray(kHeader).replace("f_mode", "fMode") + "\n" + record(5) + "\n" + record(5), true, 10},
      {record(1) + "\n" + record(1) + "\n" + record(1), false, 1}, // headerless H920
      {kHeader + "\n" + record(2) + "\n" + QByteArray(record(2)).replace(",2,0,1.2", ",x,0,1.2"), false, 5},
      {kHeader + "\n" + record(2), false, 5}, // no second record
  };
  for (const auto &c : cases) {
    for (int before : {5, 10}) { // a context that held an H Plus file before changes nothing
      LogContext ctx;
      ctx.vehicleType = before;
      ctx.settings.thunderbird = c.thunderbird;
      ReadTelemetryVehicleType(LineList(c.file), ctx);
      EXPECT_EQ(ctx.vehicleType, c.vehicleType) << c.file.left(40).toStdString();
    }
  }
}

// With cleaning on, type 10 needs a record type of 5 and a numeric mode; 0 and 20 are refused,
// while -3 and 19 pass. Blanks around the numbers do not matter.
TEST(VehicleType, CheckVTFiltersHPlusRecordsWithCleaning) {
  const struct {
    int vehicleType;
    bool clean;
    const char *vt, *mode;
    bool passes;
  } cases[] = {
      {10, true, "5", "0", false}, {10, true, " 5 ", "7", true}, {10, true, "5", "20", false},
      {10, true, "4", "7", false}, {10, true, "5", "19", true},  {10, true, "5", "-3", true},
      {10, true, "5", "x", false}, {10, true, "5", " 7", true},  {10, false, "4", "0", true},
      {5, true, "4", "0", true},
  };
  for (const auto &c : cases) {
    LogContext ctx;
    ctx.vehicleType = c.vehicleType;
    ctx.settings.cleanHPlus = c.clean;
    EXPECT_EQ(CheckVT(ctx, c.vt, c.mode), c.passes) << c.vt << "/" << c.mode;
  }
}

// The first number passes alone at 2.5 but not at 2.0; otherwise the other two decide together:
// 1.0 with 3.0 passes, 0.0 with 3.0 does not.
TEST(VehicleType, HPlusRecordValid) {
  LogSettings on, off;
  off.cleanHPlus = false;
  EXPECT_TRUE(HPlusRecordValid(off, 0, 0, 0));
  EXPECT_TRUE(HPlusRecordValid(on, 2.5, 0, 0));
  EXPECT_FALSE(HPlusRecordValid(on, 2.0, 0, 0));
  EXPECT_FALSE(HPlusRecordValid(on, -3, 0, 0));
  EXPECT_TRUE(HPlusRecordValid(on, 0, 1.0, 3.0));
  EXPECT_FALSE(HPlusRecordValid(on, 0, 0.0, 3.0));
  EXPECT_FALSE(HPlusRecordValid(on, 0, 0.5, 0.5));
}

// One mode number differs by type: 7 flies for type 5 but not for 3, and 25 is the reverse. For
// type 10 in mode 10 the valid flag decides.
TEST(VehicleType, IsFlyingMode) {
  const struct {
    const char *mode;
    int vehicleType;
    bool valid, flying;
  } cases[] = {
      {"8", 5, true, false},        {"7", 5, true, true},    {"33", 1, true, true},
      {"25", 5, true, false},       {"25", 3, true, true},   {"7", 3, true, false},
      {"10", 10, false, false},     {"10", 10, true, true},  {"11", 10, true, false},
      {"20", 14, true, true},       {"2", 14, true, false},  {"x", 5, true, false},
      {"-1", 5, true, false},       {" 1 ", 90, true, true}, {" 0 ", 90, true, false},
      {"anything", 91, true, true}, {"5", 12, true, false},  {"5", 13, true, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsFlyingMode(c.mode, c.vehicleType, c.valid), c.flying) << c.mode << " type " << c.vehicleType;
}

// Mode 8 means a start for types 1, 5 and 6, mode 5 for type 3; a type that is no number gives
// false.
TEST(VehicleType, IsMotorStart) {
  const struct {
    const char *mode, *vt;
    bool start;
  } cases[] = {{"8", "5", true}, {" 5", "3", true}, {"8", "3", false}, {"8", "10", false},
               {"8", "1", true}, {"8", "x", false}, {"5", "2", false}, {"8 ", "6", true}};
  for (const auto &c : cases)
    EXPECT_EQ(IsMotorStart(c.mode, c.vt), c.start) << c.mode << " type " << c.vt;
}
