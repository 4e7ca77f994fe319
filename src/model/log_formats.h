#pragma once

// Column layouts of the text logs: the ground station's telemetry, GPS and radio-channel files, the
// Breeze log and the H501 recorder file. Columns are field indexes, 0 = first field.

#include "model/line_list.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>

namespace skalorin::model {

// Field separators of the families.
inline constexpr char kGroundStationSeparator = ',';
inline constexpr char kBreezeSeparator = ',';
inline constexpr char kH501Separator = ';';

// Telemetry_<key>.csv: line 0 the header, records from line 1 (an old H920 file has no header).
namespace telemetry {
inline constexpr int kTime = 0;     // "yyyymmdd hh:nn:ss:zzz"
inline constexpr int kRssi = 1;     // dBm; 0 = the record came over the 5.8 GHz WiFi link
inline constexpr int kVoltage = 2;  // V
inline constexpr int kCurrent = 3;  // A (H920 only); remaining capacity in % in H Plus files
inline constexpr int kAltitude = 4; // m
inline constexpr int kLatitude = 5; // decimal degrees (E7 notation comes out in degrees)
inline constexpr int kLongitude = 6;
inline constexpr int kSpeed = 7;   // tas, m/s
inline constexpr int kGpsUsed = 8; // "true" / "false"
inline constexpr int kFixType = 9;
inline constexpr int kSatellites = 10;
inline constexpr int kRoll = 11;
inline constexpr int kYaw = 12;
inline constexpr int kPitch = 13;
inline constexpr int kMotorStatus = 14;
inline constexpr int kImuStatus = 15;
inline constexpr int kPressCompassStatus = 16; // flight-mode column - 1
inline constexpr int kFMode = 17;              // the usual flight-mode column
inline constexpr int kGpsStatus = 18;
inline constexpr int kVehicleType = 19; // flight-mode column + 2
inline constexpr int kErrorFlags = 20;  // flight-mode column + 3
inline constexpr int kGpsAccH = 21;     // flight-mode column + 4
inline constexpr int kColumns = 22;
inline constexpr int kMinFields = 7; // a shorter record is skipped

// Header names of columns 0..21 (column 0 has no name), and the H Plus spelling.
// clang-format off
inline constexpr std::array<const char *, kColumns> kHeaderNames = {
    "", "fsk_rssi", "voltage", "current", "altitude", "latitude", "longitude", "tas", "gps_used",
    "fix_type", "satellites_num", "roll", "yaw", "pitch", "motor_status", "imu_status",
    "press_compass_status", "f_mode", "gps_status", "vehicle_type", "error_flags", "gps_accH"};
inline constexpr std::array<const char *, kColumns> kHPlusHeaderNames = {
    "", "fskRssi", "voltage", "current", "altitude", "latitude", "longitude", "tas", "gpsUsed",
    "fix_type", "satellites_num", "roll", "yaw", "pitch", "motorStatus", "imuStatus",
    "pressCompassStatus", "fMode", "gps_status", "vehicle_type", "errorFlags1", "gpsAccH"};
// clang-format on

// The names the readers compare with the header (exact, case-sensitive).
inline constexpr char kFModeName[] = "f_mode";
inline constexpr char kFModeNameHPlus[] = "fMode";
inline constexpr char kGpsAccName[] = "gps_accH";
// Column 20 as the chart profiles look it up.
inline constexpr char kErrorFlagsChartName[] = "error_flags1";
inline constexpr char kErrorFlagsChartNameHPlus[] = "errorFlags1";

// Whether a first line is a record of a headerless H920 file: its field 19 is exactly "1".
bool IsHeaderlessH920(const Fields &line0);
// Header for a headerless H920 file (TForm1.FakeHeader): an empty first field, then the names of
// columns 1 to 21, each behind a comma.
QString FakeHeader();
// Number of columns the details table shows: up to and including the first header field that
// contains "gps_accH"; all of them when none does.
qsizetype ShownColumnCount(const QStringList &header);
qsizetype ShownColumnCount(const Fields &header);
} // namespace telemetry

// Telemetry rows of vehicle type 13 (read only by the track writers and the map links).
namespace type13 {
inline constexpr int kTime = 0; // "yyyy-mm-dd hh:nn:ss.zzz"
inline constexpr int kAltitude = 5;
inline constexpr int kLatitude = 9;
inline constexpr int kLongitude = 10;
} // namespace type13

// RemoteGPS_<key>.csv, the ground station's own GPS: line 0 the header.
namespace remote_gps {
inline constexpr int kTime = 0;
inline constexpr int kLongitude = 1;
inline constexpr int kLatitude = 2;
inline constexpr int kAltitude = 3; // m
// Usual layout.
inline constexpr int kLengthCm = 4;
inline constexpr int kSpeed = 5; // m/s
inline constexpr int kAngle = 6; // degrees
// Typhoon H Plus layout.
inline constexpr int kHPlusLengthDm = 4;
inline constexpr int kHPlusLengthCm = 5;
inline constexpr int kHPlusSpeed = 6;
inline constexpr int kHPlusAngle = 7;
// Readers that need the altitude take only records with at least this many fields.
inline constexpr int kMinFieldsAltitude = 7;
} // namespace remote_gps

// Remote_<key>.csv, the ground station's radio channels: column n holds channel n (0..4095).
namespace remote {
inline constexpr int kTime = 0;
inline constexpr int kThrottle = 1; // J1
inline constexpr int kRoll = 2;     // J4
inline constexpr int kPitch = 3;    // J3
inline constexpr int kYaw = 4;      // J2
inline constexpr int kFModeSwitch = 5;
inline constexpr int kCameraTilt = 7; // K2
inline constexpr int kCameraPan = 8;  // K1
inline constexpr int kTiltMode = 9;
inline constexpr int kPanMode = 10;
inline constexpr int kLandingGear = 11;
inline constexpr int kAux = 12; // button B2
inline constexpr int kStickRest = 2048;
inline constexpr int kPanTeamMode = 1433;
inline constexpr int kMaxValue = 4095;
// Header name of column n (from 1): "CH" followed by n - 1.
QString ChannelHeaderName(int column);
} // namespace remote

// <key>.log of the Breeze: nine header lines, then records.
namespace breeze {
inline constexpr char kMagic[] = "YC"; // the first two bytes of the file
inline constexpr int kHeaderLines = 9;
inline constexpr int kAppLine = 2;         // names the recording app; "ndroid": times are UTC
inline constexpr int kSerialLine = 5;      // "DroneSN" and the serial number
inline constexpr int kColumnNamesLine = 8; // among them "flightMode"
inline constexpr int kFirstRecordLine = 9;
inline constexpr int kUnitTestLine = 10; // the second record decides the unit scale
inline constexpr int kMinFields = 21;

inline constexpr int kTime = 0; // "yyyy-mm-dd hh:nn:ss"
inline constexpr int kFMode = 2;
inline constexpr int kLength1Dm = 3;
inline constexpr int kLength2Dm = 4;
inline constexpr int kLength3Dm = 6;
inline constexpr int kLength4Dm = 7;
inline constexpr int kLength5Dm = 8;
inline constexpr int kSpeedCm = 9;     // cm/s
inline constexpr int kAltitudeCm = 10; // cm
inline constexpr int kImuStatus = 11;  // signed in the file
inline constexpr int kLatitude = 12;   // integer of 1e-7 degree
inline constexpr int kLongitude = 13;
inline constexpr int kTakeOff = 14; // 0 = on the ground
inline constexpr int kRoll = 15;    // hundredths of a degree
inline constexpr int kPitch = 16;
inline constexpr int kYaw = 17;
inline constexpr int kMotorStatus = 18;
inline constexpr int kErrorFlags = 19;
inline constexpr int kGps = 20;     // bit 7 GPS fix, low 6 bits satellites
inline constexpr int kBattery = 21; // 0..255

// Whether the bytes begin like a Breeze log.
bool HasMagic(QByteArrayView bytes);
// Whether line 2 names the Android app (its times are UTC).
bool IsAndroidLog(const LineList &log);
// Whether the overview can fill a row: line 5 holds "DroneSN" and line 8 "flightMode".
bool HasOverviewHeader(const LineList &log);
// Larger unit scale (ft, ft/s): a value of the second record above its limit (column 3 above 200,
// 4 above 20, 6 above 300, 7 above 800, 8 above 1000, 9 above 500).
bool UsesLargerUnits(const Fields &secondRecord);
bool UsesLargerUnits(const LineList &log);
} // namespace breeze

// H501_<key>.csv of the Hubsan H501 flight data recorder, ';'-separated: line 0 the header.
namespace h501 {
inline constexpr int kTime = 0;      // "hh:nn:ss"; the date comes from the flight key
inline constexpr int kLinkFlags = 1; // bit 0 NavData, bit 1 TeleData, bit 2 Control frames
inline constexpr int kLatitude = 2;  // decimal degrees
inline constexpr int kLongitude = 3;
inline constexpr int kAltitude = 4; // times 10 gives metres
inline constexpr int kHeight2 = 5;  // scaled like column 4
inline constexpr int kRoll = 6;
inline constexpr int kPitch = 7;
inline constexpr int kYaw = 8;
inline constexpr int kVoltage = 9; // V, two cells
inline constexpr int kMarker = 15;
inline constexpr int kVideo = 16;
inline constexpr int kPhoto = 17;
inline constexpr int kPercent = 18;
inline constexpr int kSpeed = 19; // divided by 10 gives m/s
inline constexpr int kMinFields = 15;

// Text of the link flags: "NavData " (bit 0), "TeleData " (bit 1), "Control" (bit 2) for the bits
// that are set, in this order; "---" when none is.
QString LinkFlagsToStr(int flags);
} // namespace h501

} // namespace skalorin::model
