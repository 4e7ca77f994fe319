#pragma once

// A ground-station telemetry file of many records for the benchmarks, written once per program into
// a temporary folder: ten records a second, every record with the 22 fields of the header.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

// Record i: time, fsk_rssi, voltage, current, altitude, latitude, longitude, tas, gps_used,
// fix_type, satellites_num, roll, yaw, pitch, motor_status, imu_status, press_compass_status,
// f_mode, gps_status, vehicle_type, error_flags, gps_accH.
inline QByteArray BenchTelemetryRecord(int i) {
  const int ms = i * 100;
  const QStringList fields{QString::asprintf("20190512 %02d:%02d:%02d:%03d", 14 + ms / 3600000,
                                             ms / 60000 % 60, ms / 1000 % 60, ms % 1000),
                           QString::number(-(60 + i % 30)),
                           QStringLiteral("15.%1").arg(i % 10),
                           QStringLiteral("0"),
                           QStringLiteral("%1.%2").arg(i % 120).arg(i % 10),
                           QString::asprintf("48.%07d", 1234567 + i),
                           QString::asprintf("11.%07d", 7654321 - i),
                           QStringLiteral("%1.%2").arg(i % 12).arg(i % 10),
                           QStringLiteral("true"),
                           QStringLiteral("3"),
                           QString::number(10 + i % 8),
                           QStringLiteral("0.%1").arg(i % 9),
                           QStringLiteral("%1.5").arg(i % 360),
                           QStringLiteral("-0.%1").arg(i % 7),
                           QStringLiteral("15"),
                           QStringLiteral("65"),
                           QStringLiteral("85"),
                           QString::number(i % 50 == 0 ? 6 : 3), // f_mode
                           QStringLiteral("0"),
                           QStringLiteral("5"),                  // vehicle_type
                           QString::number(i % 40 == 0 ? 4 : 0), // error_flags
                           QStringLiteral("1.%1").arg(i % 10)};  // gps_accH
  if (fields.size() != 22)
    std::abort();
  return fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
}

inline const QString &BenchTelemetryFile(int records = 100000) {
  static QTemporaryDir dir;
  static const QString path = [records] {
    const QString p = dir.filePath("Telemetry_1.csv");
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
      return p;
    f.write("time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
            "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
            "gps_status,vehicle_type,error_flags,gps_accH\r\n");
    for (int i = 0; i < records; ++i)
      f.write(BenchTelemetryRecord(i));
    return p;
  }();
  return path;
}
