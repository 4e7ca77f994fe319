#pragma once

#include "model/line_list.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace skalorin::mavlink {

// The firmware fields of a Yuneec sensor file's first line: camera, gimbal, autopilot, unknown,
// RealSense, and up to three more.
using TarrFW = std::array<QString, 8>;

// Reads the ";"-separated fields of the first line within the file's first 128 bytes into fields and
// returns the number of ";" seen (0 to 8). A file shorter than 19 bytes, or one that cannot be read,
// gives 0 and empty fields.
int ReadSensorHeader(const QString &fileName, TarrFW &fields);
// The same over bytes already read.
int SensorHeaderFields(QByteArrayView firstBytes, TarrFW &fields);

// The platform lines of a Breeze log's header (lines 1 to 5) as key and value: the text before the
// first ":" and after it (the whole line and nothing when there is none). A line of 3 characters or
// fewer gives an empty entry; missing lines of a short header give none.
struct PlatformInfo {
  bool androidApp = false;                       // line 2 names the Android app: its times are UTC
  std::vector<std::pair<QString, QString>> rows; // for table rows 1 to 5
  QStringList logged;                            // the lines as they are logged
};
PlatformInfo ReadPlatformLines(const model::LineList &lines);

} // namespace skalorin::mavlink
