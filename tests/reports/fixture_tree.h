#pragma once

#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "support/unopenable_file.h"

#include <QFile>

#include <memory>

// A tree of logs of several families below one scan folder: a ground-station folder, a nested
// archive with a simulator flight, Breeze and H501 logs, a link back up to the scan folder and a
// telemetry file that cannot be opened.
class FixtureTree : public LogFolder {
public:
  FixtureTree() {
    using namespace telemetry_rows;
    write("FlightLog/Telemetry/Telemetry_00001.csv", Telemetry(GpsFlight(0, 20)));
    std::vector<Rec> simulator;
    for (int i = 0; i < 12; ++i)
      simulator.push_back({600 + i, 3, 5.0, 0, 0, 1.0, 16.0, 0, "false", 2.5, 231});
    write("archive/2019/old/Telemetry_00002.csv", Telemetry(simulator));
    write("archive/Breeze/17.log", Breeze());
    write("H501/H501_2017-05-01_10-11-12.csv", H501());
    write("notes.txt", "no log");
    // A link to a folder above: a walk that followed it would never end.
    QFile::link(path(), path() + "/archive/2019/up");
    unopenable = std::make_unique<UnopenableFile>(
        path() + "/archive", "Telemetry_" + QByteArray(180, '9') + ".csv", Telemetry(GpsFlight(0, 20)));
  }

  static QByteArray Breeze() {
    QByteArray out = "YCBL,1.0\nHardware:Breeze 4K\nApp:Breeze Cam 1.2.7 iOS\nFirmware:1\nCamera:1\n"
                     "DroneSN:BR1A\nFlight:0017\nRecords:1\n"
                     "createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,"
                     "gpsDistanceY,speed,altitude,imuStatus,latitude,longitude,autoTakeOffSta\n";
    for (int i = 0; i < 12; ++i)
      out += QStringLiteral("2018-07-21 18:12:%1,%2,6,0,0,0,0,0,0,0,%3,-1,%4,112802250,1,0,0,0,0,0,139,252\n")
                 .arg(10 + i)
                 .arg(i)
                 .arg(500 + 100 * i)
                 .arg(480865970 + 1000 * i)
                 .toLatin1();
    return out;
  }

  static QByteArray H501() {
    QByteArray out = "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;Video;"
                     "Photo;Percent;Speed\n";
    for (int i = 0; i < 12; ++i)
      out += QStringLiteral("10:11:%1;3;%2;11.0;%3;0;0;0;0;8.3;70;12;0;0;1;0;0;0;99;%4\n")
                 .arg(12 + i)
                 .arg(48 + 0.0001 * i, 0, 'f', 7)
                 .arg(1.0 + i, 0, 'f', 1)
                 .arg(40 + i)
                 .toLatin1();
    return out;
  }

  std::unique_ptr<UnopenableFile> unopenable;
};
