#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Ground-station telemetry files built from a row template, and channel files, for tests.
namespace telemetry_rows {

inline const QByteArray kHeader =
    "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
    "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
    "gps_status,vehicle_type,error_flags,gps_accH";

// One telemetry record; times are seconds after 2019-05-12 14:00:00.
struct Rec {
  int sec;
  int mode;
  double alt = 0;
  double lat = 0, lon = 0;
  double speed = 0;
  double volt = 16.0;
  int flags = 0;
  const char *used = "true";
  double current = 0;
  int imu = 229;
  int vehicle = 5;
  double yaw = 0;
};

inline QByteArray Line(const Rec &r) {
  const int h = 14 + r.sec / 3600, m = (r.sec / 60) % 60, s = r.sec % 60;
  return QStringLiteral(
             "20190512 %1:%2:%3:000,-60,%4,%5,%6,%7,%8,%9,%10,3,15,0,%15,0,255,%11,245,%12,0,%13,%14,1.0")
      .arg(h, 2, 10, QChar('0'))
      .arg(m, 2, 10, QChar('0'))
      .arg(s, 2, 10, QChar('0'))
      .arg(r.volt, 0, 'f', 2)
      .arg(r.current)
      .arg(r.alt, 0, 'f', 1)
      .arg(r.lat, 0, 'f', 7)
      .arg(r.lon, 0, 'f', 7)
      .arg(r.speed, 0, 'f', 1)
      .arg(QLatin1String(r.used))
      .arg(r.imu)
      .arg(r.mode)
      .arg(r.vehicle)
      .arg(r.flags)
      .arg(r.yaw)
      .toLatin1();
}

inline QByteArray Telemetry(const std::vector<Rec> &records, const QByteArray &header = kHeader) {
  QByteArray out = header + "\r\n";
  for (const Rec &r : records)
    out += Line(r) + "\r\n";
  return out;
}

// A flight climbing north from (48, 11) in steps of 0.0001 degree (11.11 m), one record a second.
inline std::vector<Rec> GpsFlight(int first, int count, double volt = 16.0) {
  std::vector<Rec> out;
  for (int i = 0; i < count; ++i)
    out.push_back({first + i, 3, 10.0 + i, 48.0 + 0.0001 * i, 11.0, 2.0 + i, volt - 0.1 * i});
  return out;
}

// A channel file of `lines` lines, one record a second: stick 1 at `stick1`, the others centred,
// the pan mode channel at `pan` (in the first record at `panFirst`).
inline QByteArray Remote(int lines, int stick1, int pan, int panFirst) {
  QByteArray out = "time,CH0,CH1,CH2,CH3,CH4,CH5,CH6,CH7,CH8,CH9,CH10\n";
  for (int i = 1; i < lines; ++i)
    out += QStringLiteral("20190512 14:00:%1:000,%2,2048,2048,2048,1000,0,0,0,0,%3,0\n")
               .arg(i % 60, 2, 10, QChar('0'))
               .arg(stick1)
               .arg(i == 1 ? panFirst : pan)
               .toLatin1();
  return out;
}

inline std::vector<Rec> operator+(std::vector<Rec> a, const std::vector<Rec> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace telemetry_rows
