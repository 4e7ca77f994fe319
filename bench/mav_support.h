// A large generated .tlog for the MAVLink benchmarks (their physical references are physical_limit.h).
#pragma once

#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace bench_mav {

inline void appendFrame(QByteArray &out, std::uint64_t usec, std::uint32_t id, QByteArray payload,
                        std::uint8_t seq) {
  while (payload.size() > 1 && payload.endsWith('\0'))
    payload.chop(1);
  for (int i = 7; i >= 0; --i)
    out.append(char((usec >> (8 * i)) & 0xFF));
  const qsizetype start = out.size();
  const char head[] = {
      char(0xFD),    char(payload.size()), 0, 0, char(seq), 1, 1, char(id & 0xFF), char((id >> 8) & 0xFF),
      char(id >> 16)};
  out.append(head, 10);
  out.append(payload);
  std::uint16_t crc = skalorin::mavlink::CrcBytes(
      reinterpret_cast<const std::uint8_t *>(out.constData()) + start + 1, size_t(out.size() - start - 1));
  crc = skalorin::mavlink::CrcAccumulate(skalorin::mavlink::FindMessageCrc(id)->crcExtra, crc);
  out.append(char(crc & 0xFF));
  out.append(char(crc >> 8));
}

template <typename T> void put(QByteArray &p, int offset, T v) {
  std::memcpy(p.data() + offset, &v, sizeof v);
}

// About `megabytes` MB of a flight written to `path`: attitude, global position, GPS, system status,
// heartbeat and IMU frames at the rates a PX4 log has, each behind its stamp; written in pieces so
// that the benchmark's own memory stays small.
inline void writeTlog(const QString &path, int megabytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return;
  QByteArray out;
  qint64 written = 0;
  std::uint64_t usec = 1714564800ULL * 1000000ULL;
  std::uint32_t ms = 0;
  std::uint8_t seq = 0;
  for (int i = 0; written + out.size() < qint64(megabytes) * 1024 * 1024; ++i) {
    ms += 20;
    usec += 20000;
    QByteArray att(28, '\0');
    put<std::uint32_t>(att, 0, ms);
    put<float>(att, 4, 0.01f * float(i % 100));
    appendFrame(out, usec, 30, att, seq++);
    QByteArray imu(63, '\0');
    put<std::uint64_t>(imu, 0, std::uint64_t(ms) * 1000);
    put<float>(imu, 56, 35.5f + float(i / 20000) / 10); // warms slowly
    appendFrame(out, usec, 105, imu, seq++);
    if (i % 5 == 0) {
      QByteArray gpi(28, '\0');
      put<std::uint32_t>(gpi, 0, ms);
      put<std::int32_t>(gpi, 4, 473977418 + i % 1000);
      put<std::int32_t>(gpi, 8, 85455939 + i % 700);
      put<std::int32_t>(gpi, 12, 488000 + i % 5000);
      put<std::int32_t>(gpi, 16, i % 5000);
      appendFrame(out, usec, 33, gpi, seq++);
      QByteArray gps(52, '\0');
      put<std::uint64_t>(gps, 0, std::uint64_t(ms) * 1000);
      put<std::int32_t>(gps, 8, 473977418 + i % 1000);
      put<std::int32_t>(gps, 12, 85455939 + i % 700);
      put<std::int32_t>(gps, 16, 488000);
      put<std::uint8_t>(gps, 28, 3);
      appendFrame(out, usec, 24, gps, seq++);
    }
    if (i % 50 == 0) {
      QByteArray sys(43, '\0');
      put<std::uint16_t>(sys, 14, 16200);
      put<std::int16_t>(sys, 16, 1200);
      put<std::int8_t>(sys, 30, 80);
      appendFrame(out, usec, 1, sys, seq++);
      QByteArray hb(9, '\0');
      put<std::uint8_t>(hb, 4, 2);
      put<std::uint8_t>(hb, 5, 12);
      put<std::uint8_t>(hb, 7, 4);
      appendFrame(out, usec, 0, hb, seq++);
    }
    if (out.size() > (1 << 20)) {
      written += file.write(out);
      out.clear();
    }
  }
  file.write(out);
}

// The file of the benchmarks, written once per run.
inline const QString &tlogFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("flight.tlog");
    writeTlog(p, 100);
    return p;
  }();
  return path;
}

// The demo H520 flight of samples/ (its message mix: attitude and position a third each, GPS, system
// status, battery and heartbeat a twelfth each) repeated to `megabytes` MB: each copy's stamps follow
// on the last one's, so that the stamps rise through the file. Empty when the sample is missing.
inline bool writeDemoMixTlog(const QString &path, int megabytes) {
  QFile sample(QStringLiteral(SKALORIN_SOURCE_DIR "/samples/H520/2019-10-02_12-01-30.tlog"));
  QFile file(path);
  if (!sample.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
    return false;
  const QByteArray flight = sample.readAll();
  // The records of the flight: offsets of their stamps, and the span of the stamps.
  std::vector<qsizetype> records;
  for (qsizetype i = 0; i + 8 + 12 <= flight.size();) {
    records.push_back(i);
    const auto *f = reinterpret_cast<const std::uint8_t *>(flight.constData()) + i + 8;
    i += 8 + 12 + f[1] + ((f[2] & 1) ? 13 : 0);
  }
  const auto stampAt = [&](qsizetype at) {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k)
      v = (v << 8) | std::uint8_t(flight[at + k]);
    return v;
  };
  if (records.empty())
    return false;
  const std::uint64_t first = stampAt(records.front()), span = stampAt(records.back()) - first + 200000;
  QByteArray copy = flight;
  for (std::uint64_t shift = 0; qint64(file.size()) < qint64(megabytes) * 1024 * 1024; shift += span) {
    for (qsizetype at : records) {
      std::uint64_t v = stampAt(at) + shift;
      for (int k = 7; k >= 0; --k, v >>= 8)
        copy[at + k] = char(v & 0xFF);
    }
    file.write(copy);
  }
  return true;
}

// The demo flight's mix at 100 MB, written once per run.
inline const QString &demoMixTlogFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath("demo-mix.tlog");
    return writeDemoMixTlog(p, 100) ? p : QString();
  }();
  return path;
}

// Resident memory of the process now, in bytes.
inline qint64 residentBytes() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> parts = f.readAll().split(' ');
  return parts.size() > 1 ? parts[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace bench_mav
