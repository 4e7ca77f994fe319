#pragma once

#include "mavlink/file_bytes.h"
#include "mavlink/frame_reader.h"
#include "model/reporter.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace skalorin::mavlink {

// The log lines of one pass of the MAVLink reader, in their order. Most lines are made as they
// come; the lines of the frames that come at every status report (system status, battery) are kept
// as the frame's offset and the reader's state at that frame, and made from the frame's bytes, read
// from the file again, when they are read. Not for two threads.
class FrameLog : public LogLines {
public:
  explicit FrameLog(const FileBytes &file) : file_(file) {}

  void text(const QString &line);
  // The four lines of a SYS_STATUS frame: voltage, current and used capacity, then the sensor bits.
  void sysStatus(qint64 frameOffset, qint64 record, double time, double usedCapacity);
  // The line of a BATTERY_STATUS frame: voltage and current.
  void batteryStatus(qint64 frameOffset, qint64 record, double time);

  qint64 size() const override { return lines_; }
  QString line(qint64 index) const override;

private:
  enum class Kind : std::uint8_t { Text, SysStatus, BatteryStatus };
  struct Entry {
    qint64 firstLine;
    qint64 at; // the frame's offset, or the text's index
    double time;
    double usedCapacity;
    std::uint32_t record;
    Kind kind;
  };
  void add(Kind kind, qint64 at, qint64 record, double time, double usedCapacity, int lines);
  QString frameLine(const Entry &e, int part) const;

  FilePieces file_;
  std::vector<Entry> entries_;
  QStringList texts_;
  qint64 lines_ = 0;
};

// The battery's voltage in mV: the sum of its cells that report one.
int BatteryMillivolts(const Payload &batteryStatus);

// "<record>  hh:nn:ss  ": the start of a frame's log line.
QString RecordPrefix(qint64 record, double time);

} // namespace skalorin::mavlink
