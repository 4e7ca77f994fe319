#pragma once

// The height of the ground at take-off above sea level, from the GPS altitude the pilot's ground
// station (ST10/ST16) recorded in its RemoteGPS file. The copters log their altitude relative to the
// take-off point; the KML, GPX and Dashware writers and the charts add this to place a flight at its
// true height.

#include "model/datetime.h"
#include "model/reporter.h"

#include <QByteArray>
#include <QString>

namespace skalorin::charts {

// At most this many samples after the given time are averaged.
inline constexpr int kGroundHeightSamples = 41;

// The RemoteGPS file is read this many bytes at a time, up to the last sample it needs: the file
// grows with the time the ground station was on.
inline constexpr qsizetype kRemoteGpsReadBytes = 64 << 10;

// The mean of the RemoteGPS altitudes (field 3) of the first 41 records later than `time`, minus
// 1 m. `folder` is the log folder (cbxLogDir, with or without the trailing "/"), `key` the flight
// key; the file is <folder>/RemoteGPS/RemoteGPS_<key>.csv. `time` is a local date-time of the flight
// as ZeitToDT gives it for the telemetry records. The RemoteGPS time stamps are read in the ground
// station's form "yyyymmdd hh:nn:ss:zzz" whatever the vehicle type: the ground station writes that
// form for every copter. A sample is an altitude of magnitude above 0.1 within -1000..7999 m of a
// record with at least 7 fields. No sample gives 0 without a message; a file that cannot be read
// gives 0 and the log line "Altitude taken from RC GPS failed! Requested time stamp: hh:nn:ss".
double GetHfromST10(const QString &folder, const QString &key, model::DateTime time, Reporter &reporter);

// The same over the lines of a RemoteGPS file already read (line 0 the header); never reports.
double GroundHeightFromRemoteGPS(const QByteArray &remoteGpsBytes, model::DateTime time);

} // namespace skalorin::charts
