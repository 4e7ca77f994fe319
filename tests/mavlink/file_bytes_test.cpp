/*
 * Checks how log files are opened and read: files that shrink, things that are no regular files,
 * and large files read in windows. FileBytes::open takes the bytes at once, while openUnread
 * leaves them on the disk for the reader, and the shrinking tests differ in this one call. The
 * last test reads the same bytes whole and in windows and expects equal results.
 */
#include "mavlink/file_bytes.h"
#include "mavlink/frame_reader.h"
#include "mavlink/frames.h"
#include "mavlink/hex_dump.h"
#include "mavlink/sensor_header.h"
#include "mavlink/sensor_plus.h"
#include "model/regular_file.h"
#include "model/reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

namespace skalorin::mavlink {
namespace {

using namespace testing;

// A .tlog of n attitude records, a few hundred kilobytes for n in the thousands (many pages).
QByteArray attitudeLog(int n) {
  // The stamps step by 20000 microseconds and the time in the payload by 20 milliseconds, so both
  // clocks of a record run together.
  QByteArray t;
  for (int i = 0; i < n; ++i)
    t += Stamp(kStamp0 + std::uint64_t(i) * 20000) +
         V2(30, PayloadBuilder(28).put<std::uint32_t>(0, std::uint32_t(i) * 20).put<float>(4, 0.25f));
  return t;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

// Counts with the program's own reader over bytes in memory, which gives the expected number for a
// cut-off log without working out where its last whole frame ends.
qint64 framesIn(QByteArrayView bytes) {
  FrameReader reader(bytes);
  Frame f;
  qint64 n = 0;
  while (reader.next(f))
    ++n;
  return n;
}

SensorPlusOptions tableOptions() {
  SensorPlusOptions o;
  o.grid = true;
  return o;
}

TEST(FileBytes, AFileShortenedAfterItWasOpenedIsDecodedWhole) {
  QTemporaryDir dir;
  const QByteArray log = attitudeLog(8000);
  const QString path = writeFile(dir, "flight.tlog", log);
  const auto file = FileBytes::open(path);
  ASSERT_TRUE(file);
  // From here the file on the disk holds 100 bytes, yet all 8000 records are expected, so open
  // must have its own copy. A memory mapping would raise SIGBUS on a page past the new end.
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 100), 0);
  NullReporter quiet;
  const SensorPlusResult r = ShowSensorPlusBytes(file, path, tableOptions(), quiet);
  EXPECT_EQ(qint64(r.rows.size()), 8000);
}

TEST(FileBytes, AFileShortenedWhileReadGivesItsRecordsSoFarAndALogLine) {
  QTemporaryDir dir;
  const QByteArray log = attitudeLog(8000);
  const QString path = writeFile(dir, "flight.tlog", log);
  const qint64 half = log.size() / 2;
  // The file's size is taken at the open; it is shortened before the reader reads it.
  const auto file = FileBytes::openUnread(path);
  ASSERT_TRUE(file);
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(half)), 0);
  RecordingReporter rec;
  const SensorPlusResult r = ShowSensorPlusBytes(file, path, tableOptions(), rec);
  // A frame cut through by the new end does not count on either side, so the test holds wherever
  // half of the log falls.
  EXPECT_EQ(qint64(r.rows.size()), framesIn(QByteArrayView(log).first(half)));
  EXPECT_TRUE(rec.lines.contains(skalorin::model::ShortenedWhileRead(path)))
      << rec.lines.join('\n').toStdString();
}

TEST(FileBytes, OnlyRegularFilesAreOpenedAndNothingWaits) {
  QTemporaryDir dir;
  // Both names look like logs, so it is the kind of the file that has to turn them away. Opening a
  // FIFO to read normally waits for a writer, and none ever comes here: a plain open would hang
  // the test.
  const QString fifo = dir.filePath("2019-10-02_12-01-30.tlog");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath("Sensor_1.txt");
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString &path : {fifo, folder}) {
    QString error;
    EXPECT_EQ(FileBytes::open(path, &error), nullptr) << path.toStdString();
    // The caller gets a null pointer together with a reason it can show.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadHexBlock(path, 1, 2048), std::nullopt);
    TarrFW fields;
    EXPECT_EQ(ReadSensorHeader(path, fields), 0);
    NullReporter quiet;
    EXPECT_TRUE(ShowSensorPlus(path, tableOptions(), quiet).rows.empty());
  }
  const QString plain = writeFile(dir, "f.bin", "abc");
  // Asks for ten bytes from offset 1 of a three-byte file and gets the two that are there, not an
  // error.
  EXPECT_EQ(ReadFilePart(plain, 1, 10), QByteArray("bc"));
}

} // namespace
} // namespace skalorin::mavlink

namespace skalorin::mavlink {
namespace {

// A file read in windows gives the very frames, stamps, counts and broken-frame notes of the same
// bytes read whole, across many window edges: frames of every length, MAVLink 1 frames, damaged
// frames, stray bytes and stamps holding a start byte, over some 9 MB.
TEST(FileBytes, AFileReadInWindowsGivesTheFramesOfTheWholeBytes) {
  // The fixed seed makes the same 9 MB on each run, so a failure at a window edge can be repeated.
  std::mt19937 rng(25);
  QByteArray t;
  std::uint64_t stamp = kStamp0;
  while (t.size() < 9 * 1024 * 1024) {
    stamp += 1000 + rng() % 50000;
    // About one stamp in 16 ends in the bytes FD 03 00, which read as a start byte, a length of 3
    // and no flags. A reader that trusted them would take a false frame across the real one.
    const std::uint64_t s = rng() % 16 == 0 ? (stamp & ~0xFFFFFFULL) | 0xFD0300ULL : stamp;
    switch (rng() % 8) {
    case 0:
      t += Stamp(s) + V1Frame(0, PayloadBuilder(9).put<std::uint8_t>(4, 2));
      break;
    case 1: {
      QByteArray damaged = Stamp(s) + V2(30, PayloadBuilder(28).put<std::uint32_t>(0, std::uint32_t(rng())));
      // Index 11 of the frame lies past its 10-byte header, so start byte, length and id stay
      // whole and the checksum is what fails.
      damaged[kStampSize + 11] = char(damaged[kStampSize + 11] ^ 0x21);
      t += damaged;
      break;
    }
    case 2:
      // Nought to four start bytes with no stamp and no frame behind them, which also shift the
      // records that follow to uneven offsets.
      t += QByteArray(int(rng() % 5), char(0xFD));
      break;
    case 3:
      t += Stamp(s) +
           V2(253, PayloadBuilder(54).put<std::uint8_t>(0, 6).text(1, "a status text of some length"));
      break;
    default:
      t +=
          Stamp(s) + V2(24, PayloadBuilder(52).put<std::uint64_t>(0, rng()).put<std::int32_t>(8, int(rng())));
      break;
    }
  }
  QTemporaryDir dir;
  const QString path = writeFile(dir, "big.tlog", t);
  const auto unread = FileBytes::openUnread(path);
  ASSERT_TRUE(unread);
  struct Read {
    std::vector<std::tuple<qint64, qint64, std::uint64_t, std::uint32_t, std::uint64_t>> frames;
    std::vector<int> broken;
    FrameStats stats;
  };
  const auto read = [](FrameReader &reader) {
    Read r;
    reader.onBroken = [&r](int length) { r.broken.push_back(length); };
    Frame f;
    while (reader.next(f)) {
      // The payload is read before the next call of next(), through the window the frame was found
      // in. The window start turns the frame's offset in the file into a place in that window.
      const Payload p(reader.window(), reader.windowStart(), f);
      // The last eight stored bytes go into the comparison, so a frame with the right offset but
      // wrong bytes from a window edge would show.
      r.frames.emplace_back(f.offset, f.stampOffset, f.stamp, f.msgId, p.uintLE(p.storedLength() - 8, 8));
    }
    r.stats = reader.stats();
    return r;
  };
  FrameReader whole(t), windows(*unread);
  const Read a = read(whole), b = read(windows);
  EXPECT_TRUE(windows.isTlog());
  EXPECT_FALSE(windows.shortened());
  // Guards the comparisons below, which two empty lists would pass as well.
  EXPECT_GT(a.frames.size(), 100000u);
  EXPECT_TRUE(a.frames == b.frames);
  EXPECT_EQ(a.broken, b.broken);
  EXPECT_EQ(a.stats.frames, b.stats.frames);
  EXPECT_EQ(a.stats.badChecksum, b.stats.badChecksum);
  EXPECT_EQ(a.stats.v1Frames, b.stats.v1Frames);
}

} // namespace
} // namespace skalorin::mavlink
