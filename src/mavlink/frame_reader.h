#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

#include <bit>
#include <cstdint>
#include <cstring>

namespace skalorin::mavlink {

class FileBytes;

inline constexpr std::uint8_t kStartV2 = 0xFD;
inline constexpr std::uint8_t kStartV1 = 0xFE;
inline constexpr int kHeaderV2 = 10; // start, length, flags (2), sequence, system, component, id (3)
inline constexpr int kChecksumSize = 2;
inline constexpr int kSignatureSize = 13;
inline constexpr int kStampSize = 8; // a .tlog's big-endian microsecond stamp before each frame

// One MAVLink v2 frame found in a file. The bytes stay in the file's buffer; offsets are file offsets.
struct Frame {
  qint64 offset = 0;       // of the start byte 0xFD
  qint64 stampOffset = -1; // of the .tlog time stamp right before the frame, -1 when there is none
  std::uint64_t stamp = 0; // that stamp in microseconds: since 1970-01-01 UTC, or a clock's uptime
  std::uint8_t length = 0; // payload bytes as stored (trailing zeros may be trimmed)
  std::uint8_t incompatFlags = 0, compatFlags = 0, sequence = 0, systemId = 0, componentId = 0;
  std::uint32_t msgId = 0;
  bool checked = false; // the id is known and its checksum was right

  bool isSigned() const { return (incompatFlags & 1) != 0; }
  bool hasStamp() const { return stampOffset >= 0; }
  // The stamp is a calendar time (a recorder without a real-time clock counts from 1970 on).
  bool hasCalendarStamp() const;
  // Bytes of the frame: header, payload, checksum and, when signed, the signature.
  qint64 size() const { return kHeaderV2 + length + kChecksumSize + (isSigned() ? kSignatureSize : 0); }
  qint64 payloadOffset() const { return offset + kHeaderV2; }
  qint64 end() const { return offset + size(); }
};

// What a pass over a file met besides the frames it gave.
struct FrameStats {
  qint64 frames = 0;      // v2 frames given
  qint64 badChecksum = 0; // frames of a known id dropped for a wrong checksum
  qint64 v1Frames = 0;    // MAVLink 1 frames skipped
};

// The log line of a frame dropped where one was due, after `framesBefore` good frames.
QString BrokenRecordLine(qint64 framesBefore, int payloadLength);

// The one reader of MAVLink v2 streams: .tlog files (a time stamp before every frame) and plain
// streams. A file is a .tlog by its structure: its first checked frames follow each other with 8
// bytes between them (or its one frame has 8 bytes before it), whatever those bytes hold. A frame is
// taken only when all its bytes lie in the file; a frame of a known id only when its checksum (with
// the id's seed) is right, else the search resumes at the next byte. An unknown id cannot be
// checked: in a .tlog it is taken only where the next stamp and frame (or the file's end) follow
// right after it, so that a 0xFD inside a stamp starts no frame.
class FrameReader {
public:
  explicit FrameReader(QByteArrayView data);
  // The bytes of the file held in memory, or, for a file opened unread, its descriptor read in
  // windows of a buffer that is used again (the file is never whole in memory).
  explicit FrameReader(const FileBytes &file);

  // The next frame; false at the end of the file.
  bool next(Frame &frame);

  // Told of each frame dropped where one was due, with its payload length, before the next frame
  // is given (for the "Broken record" lines of the log).
  std::function<void(int payloadLength)> onBroken;

  bool isTlog() const { return tlog_; }
  const FrameStats &stats() const { return stats_; }
  // The bytes the last frame given lies in, and the file offset of their first byte.
  QByteArrayView window() const { return data_; }
  qint64 windowStart() const { return origin_; }
  // The file ended before the size it had when it was opened (another program shortened it).
  bool shortened() const { return atEnd_ && origin_ + data_.size() < fileSize_; }

  // True when the bytes are laid out as .tlog records (the test the constructor makes).
  static bool LooksLikeTlog(QByteArrayView data);

private:
  // The end of a checked frame (v1 or v2, known id, right checksum) starting at pos, else -1.
  static qint64 CheckedFrameEnd(QByteArrayView data, qint64 pos);
  bool tryV2(qint64 pos, Frame &frame, bool expected);
  void noteBroken(qint64 pos);
  bool tryV1(qint64 pos);
  bool followedByRecord(qint64 end) const;
  void refill();
  std::uint8_t at(qint64 i) const { return static_cast<std::uint8_t>(data_[i]); }

  // Positions below are in data_, which starts at the file offset origin_.
  QByteArrayView data_;
  qint64 origin_ = 0;
  int fd_ = -1;       // read in windows from here, while the end is not reached
  bool atEnd_ = true; // data_ reaches the file's end
  qint64 fileSize_ = 0;
  QByteArray buffer_;
  qint64 pos_ = 0;
  qint64 expected_ = 0; // where the next frame's start byte should be
  qint64 resync_ = -1;  // where a frame dropped for its checksum said the next one starts
  qint64 lastEnd_ = 0;
  bool tlog_ = false;
  FrameStats stats_;
};

// The big-endian stamp at offset (the caller checks the bounds).
inline std::uint64_t ReadStamp(QByteArrayView data, qint64 offset) {
  std::uint64_t v;
  std::memcpy(&v, data.data() + offset, sizeof v);
  if constexpr (std::endian::native == std::endian::little)
    v = __builtin_bswap64(v);
  return v;
}

inline bool Frame::hasCalendarStamp() const {
  constexpr std::uint64_t kStampMin = 946684800ULL * 1000000ULL;  // 2000-01-01
  constexpr std::uint64_t kStampMax = 4102444800ULL * 1000000ULL; // 2100-01-01
  return hasStamp() && stamp >= kStampMin && stamp < kStampMax;
}

// A frame's payload zero-extended to the message's full length (MAVLink 2 trims trailing zeros),
// with the little-endian readers the decoders use. Reads past the stored bytes give 0. A view of the
// file's bytes: the data must outlive it.
class Payload {
public:
  Payload() = default;
  Payload(QByteArrayView data, const Frame &frame) : Payload(data, 0, frame) {}
  // Over a window of the file that starts at the file offset windowStart.
  Payload(QByteArrayView window, qint64 windowStart, const Frame &frame);

  int storedLength() const { return stored_; }
  // The stored length or the message's full length, whichever is more.
  int length() const { return length_; }
  std::uint8_t byte(int offset) const { return offset >= 0 && offset < held_ ? bytes_[offset] : 0; }

  // SensorPlusUIntLE: unsigned little-endian integer of n bytes (1 to 8).
  std::uint64_t uintLE(int offset, int n) const {
    // A whole word from the buffer where the n bytes are stored ones; the bytes past n are masked off.
    if (offset >= 0 && n >= 1 && n <= 8 && offset + n <= held_ && offset + 8 <= room_) {
      std::uint64_t v;
      std::memcpy(&v, bytes_ + offset, sizeof v);
      if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
      return n == 8 ? v : v & ((std::uint64_t(1) << (8 * n)) - 1);
    }
    return uintLESlow(offset, n);
  }
  std::int32_t int32(int offset) const { return static_cast<std::int32_t>(uintLE(offset, 4)); }
  std::int16_t int16(int offset) const { return static_cast<std::int16_t>(uintLE(offset, 2)); }
  std::uint16_t uint16(int offset) const { return static_cast<std::uint16_t>(uintLE(offset, 2)); }
  std::uint32_t uint32(int offset) const { return static_cast<std::uint32_t>(uintLE(offset, 4)); }
  // SensorPlusSingle: 4 bytes as an IEEE 754 single.
  float single(int offset) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(uintLE(offset, 4)));
  }

private:
  std::uint64_t uintLESlow(int offset, int n) const;

  const std::uint8_t *bytes_ = nullptr; // the stored payload in the file's buffer
  int stored_ = 0;
  int held_ = 0; // stored bytes that lie in the buffer (all of them for a frame the reader gave)
  int room_ = 0; // bytes from the payload's start to the buffer's end: how far a whole word may be read
  int length_ = 0;
};

} // namespace skalorin::mavlink
