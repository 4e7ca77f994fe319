// Small MAVLink streams built in the tests: frames with right checksums, .tlog records.
#pragma once

#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

namespace skalorin::mavlink::testing {

struct FrameSpec {
  std::uint32_t id = 0;
  QByteArray payload;
  std::uint8_t sys = 1, comp = 1, seq = 0;
  bool trim = true;       // drop trailing zero bytes, as MAVLink 2 senders do
  bool sign = false;      // add a 13-byte signature
  std::uint8_t extra = 0; // seed for an id the message set does not know
};

inline QByteArray V2Frame(const FrameSpec &s) {
  QByteArray pl = s.payload;
  if (s.trim)
    while (pl.size() > 1 && pl.endsWith('\0'))
      pl.chop(1);
  QByteArray f;
  f.append(char(0xFD));
  f.append(char(pl.size()));
  f.append(char(s.sign ? 1 : 0));
  f.append(char(0));
  f.append(char(s.seq));
  f.append(char(s.sys));
  f.append(char(s.comp));
  f.append(char(s.id & 0xFF));
  f.append(char((s.id >> 8) & 0xFF));
  f.append(char((s.id >> 16) & 0xFF));
  f.append(pl);
  std::uint16_t crc =
      CrcBytes(reinterpret_cast<const std::uint8_t *>(f.constData()) + 1, size_t(f.size() - 1));
  const MessageCrc *m = FindMessageCrc(s.id);
  crc = CrcAccumulate(m ? m->crcExtra : s.extra, crc);
  f.append(char(crc & 0xFF));
  f.append(char(crc >> 8));
  if (s.sign)
    f.append(QByteArray(13, char(0x5A)));
  return f;
}

inline QByteArray V2(std::uint32_t id, const QByteArray &payload, std::uint8_t comp = 1) {
  FrameSpec s;
  s.id = id;
  s.payload = payload;
  s.comp = comp;
  return V2Frame(s);
}

inline QByteArray V1Frame(std::uint8_t id, const QByteArray &payload) {
  QByteArray f;
  f.append(char(0xFE));
  f.append(char(payload.size()));
  f.append(char(0));
  f.append(char(1));
  f.append(char(1));
  f.append(char(id));
  f.append(payload);
  std::uint16_t crc =
      CrcBytes(reinterpret_cast<const std::uint8_t *>(f.constData()) + 1, size_t(f.size() - 1));
  crc = CrcAccumulate(FindMessageCrc(id)->crcExtra, crc);
  f.append(char(crc & 0xFF));
  f.append(char(crc >> 8));
  return f;
}

// The 8-byte big-endian stamp of a .tlog record.
inline QByteArray Stamp(std::uint64_t usec) {
  QByteArray b(8, '\0');
  for (int i = 7; i >= 0; --i, usec >>= 8)
    b[i] = char(usec & 0xFF);
  return b;
}

// 2024-05-01 12:00:00 UTC in microseconds.
inline constexpr std::uint64_t kStamp0 = 1714564800ULL * 1000000ULL;

// Little-endian payload building.
class PayloadBuilder {
public:
  explicit PayloadBuilder(int size) : bytes_(size, '\0') {}
  template <typename T> PayloadBuilder &put(int offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof(T));
    return *this;
  }
  PayloadBuilder &text(int offset, const char *s) {
    std::memcpy(bytes_.data() + offset, s, std::strlen(s));
    return *this;
  }
  QByteArray bytes() const { return bytes_; }
  operator QByteArray() const { return bytes_; }

private:
  QByteArray bytes_;
};

// The MAVLink message set pinned in the repository.
inline QString MessageSetXml() {
  return QStringLiteral(SKALORIN_THIRD_PARTY_DIR "/mavlink/common.xml");
}
// The real telemetry log the tests named RealLog* read (a simulated copter: 1393 MAVLink 1 and 8884
// MAVLink 2 frames, one of them signed, each after an 8-byte stamp). The build hands its path to
// those tests only (tests/CMakeLists.txt); the repository does not hold it.
inline QString SampleTlog() {
  return qEnvironmentVariable("SKALORIN_SAMPLE_TLOG");
}

} // namespace skalorin::mavlink::testing
