#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace skalorin::mavlink {

// The altitude sources of a .tlog side by side: one CSV row for every GPS_RAW_INT, every
// GLOBAL_POSITION_INT of component 1 and every ALTITUDE frame, each row holding the latest value of
// every source (sample and hold).
struct AltitudeTable {
  QByteArray csv; // header and rows, LF line ends; empty when there are two rows or fewer
  int rows = 0;
  qint64 frames = 0;
  // "'Broken record No': n, Byte: FD, Payload length: L" for every frame dropped where one was due
  // (a wrong checksum, or cut off by the file's end) after the first good one (n: the good frames
  // before it).
  QStringList brokenRecords;
};
AltitudeTable TLogAnalysis(QByteArrayView data);

// Where the table of a source file goes: "<name>_alt.csv" beside it (never the decoder's "<name>.csv").
QString AltitudeTableName(const QString &source);

} // namespace skalorin::mavlink
