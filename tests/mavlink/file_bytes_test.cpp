#include "mavlink/file_bytes.h"
#include "mavlink/frame_reader.h"
#include "mavlink/frames.h"
#include "mavlink/hex_dump.h"
#include "mavlink/sensor_header.h"
#include "mavlink/sensor_plus.h"
#include "model/reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace skalorin::mavlink {
namespace {

using namespace testing;

// A .tlog of n attitude records, a few hundred kilobytes for n in the thousands (many pages).
QByteArray attitudeLog(int n) {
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
  static QByteArray name;
  static qint64 cutAt;
  name = QFile::encodeName(path);
  cutAt = half;
  FileBytes::beforeReadForTesting = [](int) { ASSERT_EQ(::truncate(name.constData(), off_t(cutAt)), 0); };
  RecordingReporter rec;
  const SensorPlusResult r = ShowSensorPlus(path, tableOptions(), rec);
  FileBytes::beforeReadForTesting = nullptr;
  EXPECT_EQ(qint64(r.rows.size()), framesIn(QByteArrayView(log).first(half)));
  EXPECT_TRUE(rec.lines.contains(ShortenedWhileReadLine(path, half))) << rec.lines.join('\n').toStdString();
}

TEST(FileBytes, OnlyRegularFilesAreOpenedAndNothingWaits) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("2019-10-02_12-01-30.tlog");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath("Sensor_1.txt");
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString &path : {fifo, folder}) {
    QString error;
    EXPECT_EQ(FileBytes::open(path, &error), nullptr) << path.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadHexBlock(path, 1, 2048), std::nullopt);
    TarrFW fields;
    EXPECT_EQ(ReadSensorHeader(path, fields), 0);
    NullReporter quiet;
    EXPECT_TRUE(ShowSensorPlus(path, tableOptions(), quiet).rows.empty());
  }
  const QString plain = writeFile(dir, "f.bin", "abc");
  EXPECT_EQ(ReadFilePart(plain, 1, 10), QByteArray("bc"));
}

} // namespace
} // namespace skalorin::mavlink
