#include "mavlink/frame_reader.h"

#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"
#include "mavlink/file_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace skalorin::mavlink {

namespace {
constexpr int kHeaderV1 = 6;
// How far the structure test looks: this many checked frames, within this many bytes.
constexpr int kProbeFrames = 16;
constexpr qint64 kProbeBytes = 1 << 20;
// A file read in windows: their size, and the bytes a frame and the record after it may need past
// its start byte (header, longest payload, checksum, signature, the next stamp and start byte).
constexpr qint64 kWindow = 4 << 20;
constexpr qint64 kReach = 512;
} // namespace

FrameReader::FrameReader(QByteArrayView data) : data_(data), fileSize_(data.size()) {
  tlog_ = LooksLikeTlog(data_);
  expected_ = tlog_ ? kStampSize : 0;
}

FrameReader::FrameReader(const FileBytes &file) : FrameReader(file.bytes()) {
  if (!file.unread() || file.descriptor() < 0)
    return;
  fd_ = file.descriptor();
  fileSize_ = file.size();
  atEnd_ = false;
  buffer_ = QByteArray(qsizetype(kWindow), Qt::Uninitialized);
  data_ = QByteArrayView(buffer_.constData(), 0);
  refill(); // the first window holds the bytes the structure test looks at
  tlog_ = LooksLikeTlog(data_);
  expected_ = tlog_ ? kStampSize : 0;
}

void FrameReader::refill() {
  // The bytes from a little before the search position on stay (a stamp before a frame).
  const qint64 keep = qBound<qint64>(0, pos_ - 2 * kStampSize, data_.size());
  const qint64 rest = data_.size() - keep;
  std::memmove(buffer_.data(), buffer_.constData() + keep, size_t(rest));
  const qint64 room = buffer_.size() - rest;
  const qint64 got = qMax<qint64>(0, ReadAt(fd_, buffer_.data() + rest, room, origin_ + data_.size()));
  atEnd_ = got < room;
  origin_ += keep;
  data_ = QByteArrayView(buffer_.constData(), rest + got);
  pos_ -= keep;
  lastEnd_ -= keep;
  if (expected_ >= 0)
    expected_ -= keep;
  if (resync_ >= 0)
    resync_ -= keep;
}

qint64 FrameReader::CheckedFrameEnd(QByteArrayView data, qint64 pos) {
  const auto *d = reinterpret_cast<const std::uint8_t *>(data.data());
  const qint64 size = data.size();
  const bool v2 = d[pos] == kStartV2;
  const int header = v2 ? kHeaderV2 : kHeaderV1;
  if (pos + header > size)
    return -1;
  const int len = d[pos + 1];
  const std::uint32_t id =
      v2 ? d[pos + 7] | (d[pos + 8] << 8) | (std::uint32_t(d[pos + 9]) << 16) : d[pos + 5];
  const qint64 crcAt = pos + header + len;
  const qint64 end = crcAt + kChecksumSize + (v2 && (d[pos + 2] & 1) ? kSignatureSize : 0);
  const MessageCrc *m = FindMessageCrc(id);
  if (!m || end > size)
    return -1;
  const std::uint16_t crc = CrcAccumulate(m->crcExtra, CrcBytes(d + pos + 1, size_t(header - 1 + len)));
  return crc == (d[crcAt] | (d[crcAt + 1] << 8)) ? end : -1;
}

namespace {

// The end of the frame that starts at pos by its header alone (its checksum unchecked), else -1.
qint64 FrameEndByHeader(const std::uint8_t *d, qint64 size, qint64 pos) {
  if (pos + 3 > size || (d[pos] != kStartV2 && d[pos] != kStartV1))
    return -1;
  const qint64 end = d[pos] == kStartV2 ? pos + kHeaderV2 + d[pos + 1] + kChecksumSize +
                                              ((d[pos + 2] & 1) ? kSignatureSize : 0)
                                        : pos + kHeaderV1 + d[pos + 1] + kChecksumSize;
  return end <= size ? end : -1;
}

// True when the bytes [from, to) are whole frames, each behind a stamp of `stamp` bytes, and `stamp`
// bytes more before `to` (the stamp of the frame at to).
bool RecordsBetween(const std::uint8_t *d, qint64 size, qint64 from, qint64 to, int stamp) {
  qint64 q = from;
  for (int n = 0; q + stamp < to && n < 64; ++n) {
    const qint64 end = FrameEndByHeader(d, size, q + stamp);
    if (end < 0)
      return false;
    q = end;
  }
  return q + stamp == to;
}

} // namespace

bool FrameReader::LooksLikeTlog(QByteArrayView data) {
  // The checked frames of the file's start, found by their checksums alone. In a .tlog each frame
  // has a stamp before it: the first one starts at 8 and the next one 8 bytes after the end of the
  // one before (or after frames between whose checksums failed, each behind its stamp). In a plain
  // stream they start at 0 and follow each other right away.
  const auto *d = reinterpret_cast<const std::uint8_t *>(data.data());
  const qint64 size = data.size();
  const qint64 limit = qMin(size, kProbeBytes);
  qint64 lastEnd = -1;
  int frames = 0, tlogSigns = 0, plainSigns = 0;
  for (qint64 pos = 0; pos < limit && frames < kProbeFrames;) {
    const qint64 end = d[pos] == kStartV2 || d[pos] == kStartV1 ? CheckedFrameEnd(data, pos) : -1;
    if (end < 0) {
      ++pos;
      continue;
    }
    const qint64 from = frames++ == 0 ? 0 : lastEnd;
    tlogSigns += RecordsBetween(d, size, from, pos, kStampSize);
    plainSigns += RecordsBetween(d, size, from, pos, 0);
    lastEnd = end;
    pos = end;
  }
  return tlogSigns > plainSigns;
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
  frame.offset = origin_ + pos;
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
  if (tlog_ && pos - kStampSize >= lastEnd_) { // whatever the stamp holds: it belongs to its frame
    frame.stampOffset = origin_ + pos - kStampSize;
    frame.stamp = ReadStamp(data_, pos - kStampSize);
  }
  ++stats_.frames;
  lastEnd_ = end;
  pos_ = end;
  expected_ = end + (tlog_ ? kStampSize : 0);
  return true;
}

bool FrameReader::next(Frame &frame) {
  for (;;) {
    if (!atEnd_ && qMax(pos_, expected_) >= data_.size() - kReach)
      refill();
    const auto *base = reinterpret_cast<const std::uint8_t *>(data_.data());
    const qint64 size = data_.size();
    // Before the end of a window, a frame is looked at only where all it may need lies in it.
    const qint64 limit = atEnd_ ? size : size - kReach;
    // The record where the last one said it would be: no search over the stamp in between. Only
    // there, or where a frame dropped for its checksum said the next one would be, does a wrong
    // checksum count as a dropped frame (elsewhere a 0xFD is most likely data).
    if (expected_ >= pos_ && expected_ < limit) {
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
    while (pos_ < limit && !v1) {
      const std::uint8_t b = base[pos_];
      if (b == kStartV2 && tryV2(pos_, frame, pos_ == resync_))
        return true;
      if (b == kStartV1 && tryV1(pos_))
        v1 = true;
      else
        ++pos_;
    }
    if (!v1 && atEnd_)
      return false;
  }
}

QString BrokenRecordLine(qint64 framesBefore, int payloadLength) {
  return QStringLiteral("'Broken record No': %1, Byte: FD, Payload length: %2")
      .arg(framesBefore)
      .arg(payloadLength);
}

Payload::Payload(QByteArrayView data, qint64 windowStart, const Frame &frame) {
  stored_ = frame.length;
  const qint64 from = frame.payloadOffset() - windowStart;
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
