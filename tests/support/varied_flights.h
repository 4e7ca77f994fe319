/*
 * Builds each log file from its flight number alone: the number seeds two sources, a position
 * wanders through Step, and every record becomes one line of text that the Write functions hand to
 * a LogFolder. The source rng shapes the flight, while odd swaps in unusual fields, so that a
 * change to those leaves the flight itself alone. Flights share no state, so a folder of 10 begins
 * with the same files as a folder of 5. Within a flight the order of draws is part of the result:
 * a draw added, dropped or moved changes what that source gives afterwards.
 */
#pragma once

#include "support/log_folder.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Log folders of many varied flights, the same bytes on every run: ground-station telemetry of
// several vehicle types, Breeze and H501 logs, with hovering, tiny and long steps, both hemispheres,
// high latitudes, coordinates in unusual notations, broken records and unreadable times.
namespace varied_flights {

// A small random source of our own, so that every platform writes the same folders.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // The SplitMix64 generator: the state advances by a fixed step and the result is a scrambled
  // copy of it. Unsigned arithmetic wraps by definition, so the numbers agree on every platform,
  // which the distributions of the standard library do not promise.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must be above 0, since a remainder by 0 is undefined.
  int below(int n) { return int(next() % std::uint64_t(n)); }
  // The top 53 bits, as many as a double holds exactly, divided by 2^53: from 0 up to but not
  // including 1.
  double unit() { return double(next() >> 11) / double(std::uint64_t(1) << 53); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  bool chance(double p) { return unit() < p; }

private:
  std::uint64_t state_;
};

inline QByteArray Fixed(double v, int decimals) {
  return QByteArray::number(v, 'f', decimals);
}

// A coordinate as loggers and edited files write it: mostly seven decimals, now and then fewer or
// more, blanks, a plus sign, an exponent or the notation of integers of 1e-7 degree.
inline QByteArray Coordinate(double v, Rng &rng) {
  // Cases 0 to 13 take 14 of the 40 numbers, so 65 % of the coordinates keep the usual seven
  // decimals.
  switch (rng.below(40)) {
  case 0:
    return Fixed(v, 5);
  case 1:
    return Fixed(v, 6);
  case 2:
    return Fixed(v, 8);
  case 3:
    return Fixed(v, 9);
  case 4:
    return " " + Fixed(v, 7) + " ";
  case 5:
    return v >= 0 ? "+" + Fixed(v, 7) : Fixed(v, 7);
  case 6:
    return QByteArray::number(v, 'e', 8);
  case 7:
    return Fixed(v / 10, 8) + "E8"; // 4.81234567E8 is 48.1234567
  case 8:
    return Fixed(v, 0);
  case 9:
    return Fixed(v, 12);
  case 10:
    // One to four decimals; the only case that draws a second time.
    return Fixed(v, 1 + rng.below(4));
  case 11:
    // Eight decimals leave a fraction behind: 48.12345678E7 is 481234567.8, not a whole number of
    // 1e-7 degree.
    return Fixed(v, 8) + "E7";
  case 12:
    // 48.1234567 becomes 0.481234567E9, which is 481234567 units of 1e-7 degree.
    return Fixed(v / 100, 9) + "E9";
  case 13:
    return Fixed(v, 7) + "\t";
  default:
    return Fixed(v, 7);
  }
}

// A number field as a damaged or hand-edited file may hold it: empty, words, special values,
// blanks, signs, exponents, too many digits, bytes beyond ASCII.
inline QByteArray OddNumber(Rng &rng) {
  static const char *const kOdd[] = {"",
                                     "abc",
                                     "nan",
                                     "inf",
                                     "-inf",
                                     "-",
                                     ".",
                                     "+",
                                     "1e3",
                                     "12.5e-1",
                                     " 7.25",
                                     "7.25 ",
                                     "\t3.5",
                                     "+-2",
                                     "-0",
                                     "-0.0",
                                     ".5",
                                     "5.",
                                     "0x10",
                                     "1e400",
                                     "4.8e7",
                                     "3.4E7",
                                     "2E8",
                                     "12345678901234567890.5",
                                     "000000000000000000012.5",
                                     "1.000000000000000000000001",
                                     "\xc3\xa9",
                                     "1 2"};
  // The length of the list sets the range of the draw, so adding or removing an entry can change
  // the text picked in existing flights.
  return kOdd[rng.below(int(std::size(kOdd)))];
}

// `normal`, or now and then an odd number text (drawn from its own source, so that the rest of
// a flight stays as it is).
inline QByteArray Sometimes(const QByteArray &normal, Rng &odd, double p = 0.004) {
  // Takes one draw from `odd` when the text stays and a second when it is replaced. The caller has
  // built `normal` by then, so draws made for it are never skipped.
  return odd.chance(p) ? OddNumber(odd) : normal;
}

// The next position of a random walk: still, tiny, usual, long and very long steps.
inline void Step(double &lat, double &lon, Rng &rng) {
  // The size is nothing for 30 % of the steps, 0 to 2 units of 1e-7 degree for 10 %, up to 1e-4
  // degree (about 11 m of latitude) for 52 %, up to 3e-3 for 6 %, and up to 0.5 and 2 degrees for
  // 1 % each.
  const int kind = rng.below(100);
  double size = 0;
  // Leaves before a size or direction is drawn: a still record uses one draw, a moving one four.
  if (kind < 30)
    return; // a record between two fixes
  if (kind < 40)
    size = 1e-7 * rng.below(3);
  else if (kind < 92)
    size = rng.range(1e-6, 1e-4);
  else if (kind < 98)
    size = rng.range(1e-4, 3e-3);
  else if (kind < 99)
    size = rng.range(0.01, 0.5);
  else
    size = rng.range(0.5, 2.0); // beyond any distance the scan counts
  lat += size * rng.range(-1, 1);
  lon += size * rng.range(-1, 1);
  lat = std::max(-89.9, std::min(89.9, lat));
}

inline const QByteArray kTelemetryHeader =
    "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
    "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
    "gps_status,vehicle_type,error_flags,gps_accH";

// Counts milliseconds from the start of 1 June 2019, with days running from 1 to 28 and then again
// from 1. 90000000 is a day and an hour, so it gives 20190602 01:00:00:000.
inline QByteArray Stamp(int ms) {
  const int day = 1 + ms / 86400000 % 28;
  ms %= 86400000;
  return QStringLiteral("201906%1 %2:%3:%4:%5")
      .arg(day, 2, 10, QChar('0'))
      .arg(ms / 3600000, 2, 10, QChar('0'))
      .arg(ms / 60000 % 60, 2, 10, QChar('0'))
      .arg(ms / 1000 % 60, 2, 10, QChar('0'))
      .arg(ms % 1000, 3, 10, QChar('0'))
      .toLatin1();
}

// Ground-station flight `f`: its vehicle type and profile follow from the number.
inline QByteArray TelemetryFlight(int f) {
  Rng rng(std::uint64_t(f) * 7919 + 17);
  Rng odd(std::uint64_t(f) * 6271 + 29);
  static constexpr int kTypes[] = {5, 5, 5, 10, 3, 1, 2, 4, 6, 5};
  // The last digit of f picks the type, so f must not be negative. Flights 3, 13 and 23 get type
  // 10, and of these 3 and 23 (f % 20 == 3) have the column spelt fMode.
  const int type = kTypes[f % 10];
  const bool hPlusHeader = type == 10 && f % 20 == 3;
  QByteArray header = kTelemetryHeader;
  if (hPlusHeader)
    header.replace("f_mode", "fMode");
  QByteArray out = header + "\r\n";
  // Every 13th flight has 1 to 6 records, the others 20 to 2519.
  const int records = f % 13 == 0 ? rng.below(6) + 1 : 20 + rng.below(2500);
  double lat = rng.range(-60, 70), lon = rng.range(-179, 179);
  // The special starts overwrite the usual one, and a later one wins: flight 77 starts near a pole
  // at longitude 179.99, flight 119 (7 * 17) at the equator.
  if (f % 7 == 0)
    lat = rng.chance(0.5) ? rng.range(80, 89.5) : rng.range(-89.5, -80);
  if (f % 11 == 0)
    lon = 179.99;
  if (f % 17 == 0) { // across the equator and the prime meridian
    lat = rng.range(-0.002, 0.002);
    lon = rng.range(-0.002, 0.002);
  }
  int ms = 30000000 + rng.below(40000000);
  double volts = rng.range(11, 17), height = 0, speed = 0;
  const bool noGps = f % 9 == 4;
  for (int i = 0; i < records; ++i) {
    // About one record in 20 follows a gap of 0 to 19.999 s, the others 0.1 to 1 s in tenths.
    // Times may repeat but never run backwards.
    ms += rng.chance(0.05) ? rng.below(20000) : 100 * (1 + rng.below(10));
    // The first and last tenth stay on the ground: of 100 records, those with i from 11 to 89 may
    // fly. The 3 % chance is drawn only between them and grounds a single record, after which
    // height and speed build up again from 0.
    const bool flying = i > records / 10 && i < records - records / 10 && !rng.chance(0.03);
    static constexpr int kFlyModes[] = {3, 4, 6, 7, 8, 12, 13, 14, 17, 18, 20, 21, 22, 25, 26};
    // Nine flying records in ten take one of the first three modes, so the order of the list
    // matters.
    const int mode = flying ? kFlyModes[rng.below(rng.chance(0.9) ? 3 : 15)] : (rng.chance(0.8) ? 16 : 0);
    height = flying ? std::max(-5.0, height + rng.range(-1.5, 1.6)) : 0;
    speed = flying ? std::max(0.0, speed + rng.range(-1, 1)) : 0;
    volts -= rng.range(0, 0.004);
    Step(lat, lon, rng);
    QByteArray stamp = Stamp(ms);
    if (rng.chance(0.01))
      stamp = rng.chance(0.5) ? QByteArray("2019-06-xx") : QByteArray();
    if (odd.chance(0.004)) {
      static const char *const kOddStamps[] = {"20190601 8:00:00:000",   " 20190601 10:00:00:000",
                                               "20190631 10:00:00:000",  "20190601 24:00:00:000",
                                               "20190601 10:00:00:000 ", "20190601 10:61:00:000"};
      stamp = kOddStamps[odd.below(int(std::size(kOddStamps)))];
    }
    QByteArray alt = Fixed(height, 2);
    // Only the text jumps; height keeps its value, and the next record goes on from there.
    if (rng.chance(0.005))
      alt = "9000.0";
    // Both texts are drawn before zeros may replace them, so a record without a position uses the
    // draws for them all the same.
    QByteArray la = Coordinate(lat, rng), lo = Coordinate(lon, rng);
    if (noGps || rng.chance(0.02))
      la = lo = "0.0000000";
    la = Sometimes(la, odd);
    lo = Sometimes(lo, odd);
    // A current in some flights: with the simulator's sensor status it marks a simulated flight.
    const QByteArray current =
        Sometimes(f % 8 == 5 && odd.chance(0.2) ? QByteArray("0.5") : QByteArray("0"), odd);
    QByteArray modeText = QByteArray::number(mode);
    if (odd.chance(0.004))
      modeText = odd.chance(0.5) ? " " + modeText : modeText + "x";
    const int flags = rng.chance(0.02) ? int(rng.next() & 0x1FFFF) : 0;
    const QByteArray flagText = Sometimes(QByteArray::number(flags), odd);
    int vt = type;
    // Flights of type 10 carry 5 in this column in about nine records of ten.
    if (type == 10)
      vt = rng.chance(0.9) ? 5 : 10;
    QByteArray used = rng.chance(0.95) ? "true" : (rng.chance(0.5) ? "false" : " TRUE");
    // Drawn from the last field to the first, as the kept values were made.
    const QByteArray vtText = Sometimes(QByteArray::number(vt), odd);
    const QByteArray imu = rng.chance(0.01) ? "231" : "229";
    const QByteArray satellites = QByteArray::number(rng.below(20));
    const QByteArray speedText = Sometimes(Fixed(speed, 2), odd);
    const QByteArray altText = Sometimes(alt, odd);
    const QByteArray voltText = Sometimes(Fixed(volts, 2), odd);
    const QByteArray rssi = QByteArray::number(40 + rng.below(30));
    // Joins finished texts only. C++ does not fix the order in which the operands of + are
    // evaluated, so draws made inside this expression could differ between compilers.
    QByteArray line = stamp + ",-" + rssi + "," + voltText + "," + current + "," + altText + "," + la + "," +
                      lo + "," + speedText + "," + used + ",3," + satellites + ",0.1,12.5,-0.2,255," + imu +
                      ",245," + modeText + ",0," + vtText + "," + flagText + ",0.9";
    // Cuts off at least one character and possibly all of them, which leaves an empty line.
    if (rng.chance(0.004))
      line.truncate(rng.below(int(line.size())));
    if (type == 10 && rng.chance(0.01))
      line.replace(",0.1,", ",1E7,");
    out += line + "\r\n";
  }
  return out;
}

// Works as TelemetryFlight does, but with lines on app and device before the column header and
// with times in whole seconds.
inline QByteArray BreezeFlight(int f) {
  Rng rng(std::uint64_t(f) * 104729 + 3);
  Rng odd(std::uint64_t(f) * 7127 + 31);
  QByteArray out = "YCBL,1.0\r\nHardware:Breeze 4K\r\n";
  out += f % 3 == 0 ? "App:Breeze Cam 1.2.7 Android 8\r\n" : "App:Breeze Cam 1.2.7 iOS 12.1.4\r\n";
  out += "Firmware:Autopilot 1.0.14\r\nCamera:C07_V1.1.24\r\nDroneSN:BR1A0000C4EA5F71\r\nFlight:0017\r\n"
         "Records:168\r\n"
         "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,gpsDistanceY,"
         "speed,altitude,imuStatus,latitude,longitude,autoTakeOffState,roll,pitch,yaw,motorStatus,"
         "errorFlags,gpsStatus,battery\r\n";
  const int records = 10 + rng.below(1500);
  double lat = rng.range(-60, 70), lon = rng.range(-179, 179);
  int sec = 60000 + rng.below(20000), height = 0, battery = 255;
  for (int i = 0; i < records; ++i) {
    // Two records in five move on by a second, so neighbouring records often share a time.
    sec += rng.chance(0.6) ? 0 : 1;
    const bool flying = i > records / 10 && i < records - records / 10;
    const int mode = flying ? (rng.chance(0.9) ? 2 : rng.below(30)) : 3;
    height = flying ? std::max(-300, height + rng.below(300) - 140) : 0;
    if (rng.chance(0.05))
      --battery;
    Step(lat, lon, rng);
    const QByteArray time = QStringLiteral("2018-07-%1 %2:%3:%4")
                                .arg(1 + f % 28, 2, 10, QChar('0'))
                                .arg(sec / 3600 % 24, 2, 10, QChar('0'))
                                .arg(sec / 60 % 60, 2, 10, QChar('0'))
                                .arg(sec % 60, 2, 10, QChar('0'))
                                .toLatin1();
    const int flags = rng.chance(0.01) ? rng.below(16) : 0;
    // Drawn from the last field to the first, as the kept values were made.
    const QByteArray batteryText = Sometimes(QByteArray::number(battery), odd);
    const QByteArray flagText = Sometimes(QByteArray::number(flags), odd);
    // Rounded rather than cast: a product just short of 481234567 in floating point would
    // otherwise be cut to 481234566.
    const QByteArray lo = Sometimes(QByteArray::number(qint64(std::llround(lon * 1e7))), odd);
    const QByteArray la = Sometimes(QByteArray::number(qint64(std::llround(lat * 1e7))), odd);
    const QByteArray heightText = Sometimes(QByteArray::number(height), odd);
    QByteArray line = time + "," + QByteArray::number(i) + "," + QByteArray::number(mode) +
                      ",0,0,0,0,0,0,0," + heightText + ",-1," + la + "," + lo + "," + (flying ? "2" : "0") +
                      ",-243,-207,-8400,0," + flagText + ",139," + batteryText;
    if (rng.chance(0.005))
      line.truncate(rng.below(int(line.size())));
    out += line + "\r\n";
  }
  return out;
}

// Fields are parted by semicolons, and a record holds a time of day without a date; the date
// stands in the name given by WriteH501Folder.
inline QByteArray H501Flight(int f) {
  Rng rng(std::uint64_t(f) * 15485863 + 5);
  Rng odd(std::uint64_t(f) * 8191 + 37);
  QByteArray out =
      "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;Video;Photo;"
      "Percent;Speed\r\n";
  const int records = 10 + rng.below(1500);
  double lat = rng.range(-60, 70), lon = rng.range(-179, 179), height = 0, volts = 8.4;
  int sec = 36000 + rng.below(20000);
  for (int i = 0; i < records; ++i) {
    sec += 1;
    const bool flying = i > records / 10 && i < records - records / 10;
    height = flying ? std::max(-1.0, height + rng.range(-0.2, 0.25)) : 0;
    volts -= rng.range(0, 0.002);
    Step(lat, lon, rng);
    const QByteArray time = QStringLiteral("%1:%2:%3")
                                .arg(sec / 3600 % 24, 2, 10, QChar('0'))
                                .arg(sec / 60 % 60, 2, 10, QChar('0'))
                                .arg(sec % 60, 2, 10, QChar('0'))
                                .toLatin1();
    // Drawn from the last field to the first, as the kept values were made.
    const QByteArray voltText = Sometimes(Fixed(volts, 2), odd);
    const QByteArray heightText = Sometimes(Fixed(height, 1), odd);
    const QByteArray lo = Sometimes(Coordinate(lon, rng), odd);
    const QByteArray la = Sometimes(Coordinate(lat, rng), odd);
    const QByteArray link = Sometimes(QByteArray::number(rng.below(4)), odd);
    QByteArray line = time + ";" + link + ";" + la + ";" + lo + ";" + heightText + ";0.0;-2.6;0.4;7.0;" +
                      voltText + ";71;12;0;0;1;0;0;0;99";
    // Records 0, 5, 10 and so on end after the Percent field and make no draw for the speed.
    if (i % 5 != 0) // some records without the speed field
      line += ";" + Sometimes(QByteArray::number(rng.below(150)), odd);
    if (rng.chance(0.005))
      line.truncate(rng.below(int(line.size())));
    out += line + "\r\n";
  }
  return out;
}

// A file that cannot be opened fails the test, but the loop goes on, because the assertion in
// write() leaves only that call.
inline void WriteTelemetryFolder(LogFolder &folder, int flights) {
  for (int f = 1; f <= flights; ++f)
    folder.write(QStringLiteral("Telemetry/Telemetry_%1.csv").arg(f, 5, 10, QChar('0')), TelemetryFlight(f));
}

inline void WriteBreezeFolder(LogFolder &folder, int flights) {
  for (int f = 1; f <= flights; ++f)
    folder.write(QStringLiteral("%1.log").arg(f), BreezeFlight(f));
}

// Flight 1 becomes H501_2017-05-02_10-01-12.csv. Day and minute together repeat after 420 flights,
// the least common multiple of 28 and 60, so flight 421 would overwrite flight 1.
inline void WriteH501Folder(LogFolder &folder, int flights) {
  for (int f = 1; f <= flights; ++f)
    folder.write(QStringLiteral("H501_2017-05-%1_10-%2-12.csv")
                     .arg(1 + f % 28, 2, 10, QChar('0'))
                     .arg(f % 60, 2, 10, QChar('0')),
                 H501Flight(f));
}

} // namespace varied_flights
