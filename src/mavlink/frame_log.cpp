/*
 * Records log lines during a pass and builds the text of frame lines when they are asked for.
 * text() keeps the finished string; sysStatus() and batteryStatus() keep the frame's offset and
 * the reader's values at that point. line() finds the entry that covers an index, and frameLine()
 * reads that frame again through file_ and formats the wanted part.
 */
#include "mavlink/frame_log.h"

#include "mavlink/frame_reader.h"
#include "mavlink/mavlink_strings.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/mav_defs.h"

#include <algorithm>

namespace skalorin::mavlink {

namespace {
// The bytes a line reads from a frame's start: its header and the longest payload.
constexpr qint64 kFrameReach = kHeaderV2 + 255;

QString u8(const char *s) {
  return QString::fromUtf8(s);
}
} // namespace

// Adds up ten 16-bit cells from payload byte 10 on, leaving out values of 60000 and more: 4100,
// 4100 and eight times 65535 give 8200.
int BatteryMillivolts(const Payload &p) {
  int mv = 0;
  for (int i = 0; i < 10; ++i) {
    const std::uint16_t cell = p.uint16(10 + 2 * i);
    if (cell <= 59999)
      mv += cell;
  }
  return mv;
}

QString RecordPrefix(qint64 record, double time) {
  return model::Format("%6d", {record}) + "  " + model::FormatDateTime(u"hh:nn:ss", time) + "  ";
}

void FrameLog::add(Kind kind, qint64 at, qint64 record, double time, double usedCapacity, int lines) {
  entries_.push_back({lines_, at, time, usedCapacity, std::uint32_t(record), kind});
  lines_ += lines;
}

void FrameLog::text(const QString &line) {
  // The index is taken before the string is appended, so that it points at this string.
  add(Kind::Text, texts_.size(), 0, 0, 0, 1);
  texts_ << line;
}

void FrameLog::sysStatus(qint64 frameOffset, qint64 record, double time, double usedCapacity) {
  add(Kind::SysStatus, frameOffset, record, time, usedCapacity, 4);
}

void FrameLog::batteryStatus(qint64 frameOffset, qint64 record, double time) {
  add(Kind::BatteryStatus, frameOffset, record, time, 0, 1);
}

QString FrameLog::line(qint64 index) const {
  if (index < 0 || index >= lines_)
    return {};
  const auto it = std::upper_bound(entries_.begin(), entries_.end(), index,
                                   [](qint64 i, const Entry &e) { return i < e.firstLine; }) -
                  1;
  if (it->kind == Kind::Text)
    return texts_[it->at];
  return frameLine(*it, int(index - it->firstLine));
}

QString FrameLog::frameLine(const Entry &e, int part) const {
  const QByteArrayView bytes = file_.piece(e.at, kFrameReach);
  Frame frame;
  if (bytes.size() >= kHeaderV2) {
    frame.length = std::uint8_t(bytes[1]);
    // The id is three bytes, low byte first: 0x93, 0, 0 give 147. Payload uses it to look up the
    // full length of a trimmed payload.
    frame.msgId = std::uint8_t(bytes[7]) | (std::uint8_t(bytes[8]) << 8) |
                  (std::uint32_t(std::uint8_t(bytes[9])) << 16);
  }
  const Payload p(bytes, frame); // a file shortened since gives zeros
  if (e.kind == Kind::SysStatus) {
    switch (part) {
    case 0:
      return RecordPrefix(e.record, e.time) + u8(text::CSVVOLT) + ": " +
             model::FormatFloat("0.0", p.uint16(14) / 1000.0) + "V    " + u8(text::CSVAMP) + ": " +
             model::FormatFloat("0.00", p.int16(16) / 100.0) + "A    " + u8(text::CSVUCAP) + ": " +
             model::FormatFloat("0.00", e.usedCapacity) + "mAh";
    case 1:
      // The blanks match the width of the prefix in part 0: 6 + 2 + 8 + 2 = 18 columns.
      return "                  onboard_control_sensors_present: " + mav_defs::MSenStat(p.uint32(0));
    case 2:
      return "                  onboard_control_sensors_enabled: " + mav_defs::MSenStat(p.uint32(4));
    default:
      return "                  onboard_control_sensors_health : " + mav_defs::MSenStat(p.uint32(8));
    }
  }
  return RecordPrefix(e.record, e.time) + u8(text::CSVVOLT) + ": " +
         model::FormatFloat("0.00", BatteryMillivolts(p) / 1000.0) + "V    " + u8(text::CSVAMP) + ": " +
         model::FormatFloat("0.0", p.int16(30) / 100.0) + "A";
}

} // namespace skalorin::mavlink
