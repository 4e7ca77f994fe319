#include "mavlink/frame_reader.h"

#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace skalorin::mavlink {

namespace {
constexpr int kHeaderV1 = 6;
} // namespace

FrameReader::FrameReader(QByteArrayView data) : data_(data) {
  // A .tlog begins with a stamp and a frame.
  tlog_ = data_.size() > kStampSize && PlausibleStamp(data_, 0) &&
          (at(kStampSize) == kStartV2 || at(kStampSize) == kStartV1);
  expected_ = tlog_ ? kStampSize : 0;
}

bool FrameReader::followedByRecord(qint64 end) const {
  if (end == data_.size())
    return true;
  const qint64 next = end + (tlog_ ? kStampSize : 0);
  return next < data_.size() && (at(next) == kStartV2 || at(next) == kStartV1);
}

bool FrameReader::tryV1(qint64 pos) {
  if (pos + 2 > data_.size())
    return false;
  const int len = at(pos + 1);
  const qint64 end = pos + kHeaderV1 + len + kChecksumSize;
  if (end > data_.size())
    return false;
  const MessageCrc *m = FindMessageCrc(at(pos + 5));
  if (m) {
    std::uint16_t crc =
        CrcBytes(reinterpret_cast<const std::uint8_t *>(data_.data()) + pos + 1, size_t(kHeaderV1 - 1 + len));
    crc = CrcAccumulate(m->crcExtra, crc);
    if (crc != (at(end - 2) | (at(end - 1) << 8)))
      return false;
  } else if (!followedByRecord(end)) {
    return false;
  }
  ++stats_.v1Frames;
  lastEnd_ = end;
  pos_ = end;
  expected_ = end + (tlog_ ? kStampSize : 0);
  return true;
}

void FrameReader::noteBroken(qint64 pos) {
  if (onBroken)
    onBroken(pos + 1 < data_.size() ? at(pos + 1) : 0);
}

bool FrameReader::tryV2(qint64 pos, Frame &frame, bool expected) {
  if (pos + kHeaderV2 > data_.size()) {
    if (expected)
      noteBroken(pos);
    return false;
  }
  const int len = at(pos + 1);
  const std::uint8_t incompat = at(pos + 2);
  const qint64 crcAt = pos + kHeaderV2 + len;
  const qint64 end = crcAt + kChecksumSize + ((incompat & 1) ? kSignatureSize : 0);
  if (end > data_.size()) {
    if (expected)
      noteBroken(pos);
    return false;
  }
  const auto *h = reinterpret_cast<const std::uint8_t *>(data_.data()) + pos;
  const std::uint32_t id = h[7] | (h[8] << 8) | (std::uint32_t(h[9]) << 16);
  const MessageCrc *m = FindMessageCrc(id);
  if (m) {
    std::uint16_t crc = CrcBytes(h + 1, size_t(kHeaderV2 - 1 + len));
    crc = CrcAccumulate(m->crcExtra, crc);
    if (crc != (h[kHeaderV2 + len] | (h[kHeaderV2 + len + 1] << 8))) {
      if (expected) {
        ++stats_.badChecksum;
        noteBroken(pos);
        resync_ = end + (tlog_ ? kStampSize : 0);
      }
      return false;
    }
  } else if (tlog_ && !followedByRecord(end)) {
    return false;
  }
  // Every field set one by one: a whole new Frame copied in stalls on the stores it was built from.
  frame.offset = pos;
  frame.length = static_cast<std::uint8_t>(len);
  frame.incompatFlags = incompat;
  frame.compatFlags = h[3];
  frame.sequence = h[4];
  frame.systemId = h[5];
  frame.componentId = h[6];
  frame.msgId = id;
  frame.checked = m != nullptr;
  frame.stampOffset = -1;
  frame.stamp = 0;
  if (tlog_ && pos - kStampSize >= lastEnd_ && PlausibleStamp(data_, pos - kStampSize)) {
    frame.stampOffset = pos - kStampSize;
    frame.stamp = ReadStamp(data_, frame.stampOffset);
  }
  ++stats_.frames;
  lastEnd_ = end;
  pos_ = end;
  expected_ = end + (tlog_ ? kStampSize : 0);
  return true;
}

bool FrameReader::next(Frame &frame) {
  const auto *base = reinterpret_cast<const std::uint8_t *>(data_.data());
  const qint64 size = data_.size();
  for (;;) {
    // The record where the last one said it would be: no search over the stamp in between. Only
    // there, or where a frame dropped for its checksum said the next one would be, does a wrong
    // checksum count as a dropped frame (elsewhere a 0xFD is most likely data).
    if (expected_ >= pos_ && expected_ < size) {
      const qint64 e = std::exchange(expected_, -1);
      if (base[e] == kStartV2) {
        if (tryV2(e, frame, true))
          return true;
        pos_ = e + 1;
      } else if (base[e] == kStartV1) {
        if (tryV1(e))
          continue;
        pos_ = e + 1;
      }
    }
    expected_ = -1;
    bool v1 = false;
    while (pos_ < size && !v1) {
      const std::uint8_t b = base[pos_];
      if (b == kStartV2 && tryV2(pos_, frame, pos_ == resync_))
        return true;
      if (b == kStartV1 && tryV1(pos_))
        v1 = true;
      else
        ++pos_;
    }
    if (!v1)
      return false;
  }
}

QString BrokenRecordLine(qint64 framesBefore, int payloadLength) {
  return QStringLiteral("'Broken record No': %1, Byte: FD, Payload length: %2")
      .arg(framesBefore)
      .arg(payloadLength);
}

Payload::Payload(QByteArrayView data, const Frame &frame) {
  stored_ = frame.length;
  const qint64 from = frame.payloadOffset();
  if (from >= 0 && from < data.size()) {
    bytes_ = reinterpret_cast<const std::uint8_t *>(data.data()) + from;
    room_ = int(qMin<qint64>(data.size() - from, 1 << 20));
    held_ = qMin(stored_, room_);
  }
  const MessageCrc *m = FindMessageCrc(frame.msgId);
  length_ = qMax(stored_, m ? int(m->fullLength) : 0);
}

std::uint64_t Payload::uintLESlow(int offset, int n) const {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i)
    v = (v << 8) | byte(offset + i);
  return v;
}

} // namespace skalorin::mavlink
