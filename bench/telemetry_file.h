#pragma once

// A ground-station telemetry file of many records for the benchmarks, written once per program into
// a temporary folder: ten records a second.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
    for (int i = 0; i < records; ++i) {
      const int ms = i * 100;
      f.write(QString::asprintf("20190512 %02d:%02d:%02d:%03d,-%d,15.%d,0,%d.%d,48.%07d,11.%07d,%d.%d,true,3,"
                                "%d,0.%d,%d.5,-0.%d,15,65,85,%d,0,5,%d,1.%d\r\n",
                                14 + ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000, 60 + i % 30,
                                i % 10, i % 120, i % 10, 1234567 + i, 7654321 - i, i % 12, i % 10, 10 + i % 8,
                                i % 9, i % 360, i % 7, i % 40 == 0 ? 4 : 0, i % 10)
                  .toLatin1());
    }
    return p;
  }();
  return path;
}
