#pragma once

// Small flights of every family for the track writers' tests, and the expected positions.

#include "export/convert.h"
#include "export/export_settings.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace track_fixtures {

using skalorin::exporter::ExportFlight;

struct Position {
  double lat, lon;
};

// The expected track: one position per record, north from (48, 11) in steps of 0.0001 degree.
inline std::vector<Position> Track(int count) {
  std::vector<Position> out;
  for (int i = 0; i < count; ++i)
    out.push_back({48.0 + 0.0001 * i, 11.0});
  return out;
}

// Ground station: `count` flying records from 2019-05-12 14:00:00, mode 3, altitude 10 + i.
inline QByteArray GroundStation(int count) {
  return telemetry_rows::Telemetry(telemetry_rows::GpsFlight(0, count));
}

// RemoteGPS of the ground station: records from 13:59:55 a second apart, standing a little south of
// the take-off point at `altitude` metres.
inline QByteArray RemoteGps(int count, double altitude = 521.0) {
  QByteArray out = "time,longitude,latitude,altitude,accuracy,speed,angle\r\n";
  for (int i = 0; i < count; ++i) {
    const int s = 55 + i;
    out += QStringLiteral("20190512 %1:%2:%3:000,11.0000000,47.9990000,%4,300,0.0,10.0\r\n")
               .arg(13 + (59 * 60 + s) / 3600, 2, 10, QChar('0'))
               .arg(((59 * 60 + s) / 60) % 60, 2, 10, QChar('0'))
               .arg(s % 60, 2, 10, QChar('0'))
               .arg(altitude, 0, 'f', 1)
               .toLatin1();
  }
  return out;
}

// Telemetry rows of vehicle type 13: time "yyyy-mm-dd hh:nn:ss.zzz", altitude 5, latitude 9,
// longitude 10, the type in column 19.
inline QByteArray Type13(int count) {
  QByteArray out = telemetry_rows::kHeader + "\r\n";
  for (int i = 0; i < count; ++i)
    out +=
        QStringLiteral("2019-05-12 14:00:%1.500,0,0,0,0,%2,0,0,0,%3,11.0000000,0,0,0,0,0,0,5,0,13,0,1.0\r\n")
            .arg(i, 2, 10, QChar('0'))
            .arg(10.0 + i, 0, 'f', 1)
            .arg(48.0 + 0.0001 * i, 0, 'f', 7)
            .toLatin1();
  return out;
}

// Breeze: nine header lines, then flying records with GPS fix (coordinates in 1e-7 degree, altitude
// in cm), a second apart from 2018-07-21 18:12:40.
inline QByteArray Breeze(int count, int gps = 139) {
  QByteArray out =
      "YCBL,1.0\nHardware:Breeze 4K\nApp:Breeze Cam 1.2.7 iOS 12.1.4\nFirmware:Autopilot 1.0.14\n"
      "Camera:C07_V1.1.24\nDroneSN:BR1A0000C4EA5F71\nFlight:0017\nRecords:1\n"
      "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,"
      "gpsDistanceY,speed,altitude,imuStatus,latitude,longitude,autoTakeOffState,roll,pitch,"
      "yaw,motorStatus,errorFlags,gpsStatus,battery\n";
  for (int i = 0; i < count; ++i)
    out += QStringLiteral("2018-07-21 18:%1:%2,%3,3,0,0,0,0,0,0,0,%4,-1,%5,110000000,1,0,0,0,0,0,%6,252\n")
               .arg(12 + (40 + i) / 60, 2, 10, QChar('0'))
               .arg((40 + i) % 60, 2, 10, QChar('0'))
               .arg(i)
               .arg(1000 + 100 * i)
               .arg(480000000 + 1000 * i)
               .arg(gps)
               .toLatin1();
  return out;
}

// H501: ';'-separated records a second apart from 10:11:12; marker, video and photo counters given
// per record.
struct H501Counters {
  int marker = 0, video = 0, photo = 0;
};
inline QByteArray H501(int count, const std::vector<H501Counters> &counters = {}) {
  QByteArray out = "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;Video;"
                   "Photo;Percent;Speed\n";
  for (int i = 0; i < count; ++i) {
    const H501Counters c = std::size_t(i) < counters.size() ? counters[std::size_t(i)] : H501Counters{};
    out += QStringLiteral("10:11:%1;3;%2;11.0000000;%3;0.0;0;0;0;8.3;70;10;0;0;1;%4;%5;%6;99;0\n")
               .arg(12 + i, 2, 10, QChar('0'))
               .arg(48.0 + 0.0001 * i, 0, 'f', 7)
               .arg(1.0 + 0.1 * i, 0, 'f', 1)
               .arg(c.marker)
               .arg(c.video)
               .arg(c.photo)
               .toLatin1();
  }
  return out;
}

// A flight of the open folder `folder` as the convert run hands it on.
inline ExportFlight Flight(const QString &folder, const QString &key, int vehicleType,
                           const QString &kpath = "Telemetry/") {
  ExportFlight f;
  f.folder = folder + "/";
  f.kpath = kpath;
  f.key = key;
  f.vehicleType = vehicleType;
  f.logPath = skalorin::exporter::LogPathOf(f.folder, kpath, key, vehicleType);
  return f;
}

} // namespace track_fixtures
