#include "charts/ground_height.h"

#include "model/datetime.h"
#include "support/fifo.h"
#include "support/log_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

using skalorin::RecordingReporter;
using skalorin::charts::GetHfromST10;
using skalorin::charts::GroundHeightFromRemoteGPS;
using skalorin::model::EncodeDate;
using skalorin::model::EncodeTime;

namespace {

// The flight time the tests ask for: 2019-05-12 14:00:10.
const double kFlightTime = EncodeDate(2019, 5, 12) + EncodeTime(14, 0, 10, 0);

// A RemoteGPS file: one record per altitude text, a second apart from 14:00:00 on.
QByteArray RemoteGps(const std::vector<QByteArray> &altitudes, int fields = 7) {
  QByteArray out = "time,lon,lat,alt,accuracy,speed,angle\n";
  for (std::size_t i = 0; i < altitudes.size(); ++i) {
    QByteArray line = QByteArray("20190512 14:00:") + QByteArray::number(int(i)).rightJustified(2, '0') +
                      ":000,8.1,49.2," + altitudes[i];
    for (int f = 4; f < fields; ++f)
      line += ",0";
    out += line + "\n";
  }
  return out;
}

// Altitudes at 14:00:00..14:00:10 (not later than the flight time), then the given ones.
QByteArray After(std::vector<QByteArray> later, int fields = 7) {
  std::vector<QByteArray> all(11, "500.0");
  all.insert(all.end(), later.begin(), later.end());
  return RemoteGps(all, fields);
}

} // namespace

TEST(GroundHeight, AveragesSamplesAfterTheTime) {
  struct Case {
    const char *what;
    QByteArray file;
    double height;
  };
  const std::vector<Case> cases = {
      {"tiny altitude is no sample", After({"101.0", "0.05", "103.0"}), 101.0},
      {"range ends are samples", After({"-1000", "7999"}), 3498.5},
      {"beyond the range is no sample", After({"8000", "-1000.5", "51"}), 50.0},
      {"text is no sample", After({"abc", "21"}), 20.0},
      {"nothing after the time", RemoteGps(std::vector<QByteArray>(11, "300")), 0.0},
      {"short records are passed over", After({"101", "103"}, 6), 0.0},
      {"header only", QByteArray("time,lon,lat,alt\n"), 0.0},
      {"empty file", QByteArray(), 0.0},
  };
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(GroundHeightFromRemoteGPS(c.file, kFlightTime), c.height) << c.what;
}

TEST(GroundHeight, UsesAtMost41Samples) {
  std::vector<QByteArray> later(41, "100");
  later.insert(later.end(), 9, "1000"); // the 42nd sample on would raise the mean
  // 50 records do not fit into one minute of the fixture; spread them over two.
  QByteArray file = "time,lon,lat,alt,a,b,c\n";
  for (int i = 0; i < 50; ++i)
    file += QStringLiteral("20190512 14:%1:%2:000,8.1,49.2,%3,0,0,0\n")
                .arg(1 + i / 60, 2, 10, QChar('0'))
                .arg(i % 60, 2, 10, QChar('0'))
                .arg(QString::fromLatin1(later[std::size_t(i)]))
                .toLatin1();
  EXPECT_DOUBLE_EQ(GroundHeightFromRemoteGPS(file, kFlightTime), 99.0);
}

TEST(GroundHeight, ReadsTheFlightsRemoteGpsFile) {
  LogFolder folder;
  folder.write("RemoteGPS/RemoteGPS_00012.csv", After({"101.0", "103.0"}));
  RecordingReporter reporter;
  EXPECT_DOUBLE_EQ(GetHfromST10(folder.path(), "00012", kFlightTime, reporter), 101.0);
  EXPECT_DOUBLE_EQ(GetHfromST10(folder.path() + "/", "00012", kFlightTime, reporter), 101.0);
  EXPECT_TRUE(reporter.lines.isEmpty());
}

// A file that is not there and a FIFO in its place (never waited on) read alike.
TEST(GroundHeight, MissingFileOrFifoGivesZeroAndOneLogLine) {
  LogFolder folder;
  MakeFifo(folder.path() + "/RemoteGPS/RemoteGPS_00014.csv");
  for (const char *key : {"00013", "00014"}) {
    RecordingReporter reporter;
    EXPECT_EQ(WithoutBlockingOn(folder.path() + "/RemoteGPS/RemoteGPS_00014.csv",
                                [&] { return GetHfromST10(folder.path(), key, kFlightTime, reporter); }),
              0.0);
    ASSERT_EQ(reporter.lines.size(), 1);
    EXPECT_EQ(reporter.lines[0], "Altitude taken from RC GPS failed! Requested time stamp: 14:00:10");
  }
}

namespace {

// A RemoteGPS file of records a second apart from 14:00:00, each line ended by the next of `ends`
// in turn and `width` bytes wider than plain by its accuracy field, after a record at 13:59:59 as
// wide as `pad` makes it; the altitudes rise by 0.25 m a record from 400 m.
QByteArray LongRemoteGps(int records, const std::vector<QByteArray> &ends, int pad, int width = 0) {
  QByteArray out = "time,lon,lat,alt,accuracy,speed,angle\r\n";
  out += "20190512 13:59:59:000,8.1,49.2,600," + QByteArray(pad, '7') + ",0,0\n";
  for (int i = 0; i < records; ++i)
    out += QStringLiteral("20190512 %1:%2:%3:000,8.1,49.2,%4,3%5,0.%6,0")
               .arg(14 + i / 3600)
               .arg(i / 60 % 60, 2, 10, QChar('0'))
               .arg(i % 60, 2, 10, QChar('0'))
               .arg(400 + 0.25 * i, 0, 'f', 2)
               .arg(QString(width, QChar('0')))
               .arg(i % 10)
               .toLatin1() +
           ends[std::size_t(i) % ends.size()];
  return out;
}

} // namespace

// The flight's RemoteGPS file gives the heights its bytes give, wherever its lines and their ends
// (CR LF split between two reads too) lie, samples before and after long stretches of records.
TEST(GroundHeight, FileGivesTheHeightsOfItsBytes) {
  const auto at = [](int h, int m, int s) { return EncodeDate(2019, 5, 12) + EncodeTime(h, m, s, 0); };
  struct Case {
    const char *what;
    QByteArray file;
    double time;
    double height;
  } cases[] = {
      {"CR LF, samples across reads", LongRemoteGps(200, {"\r\n"}, 10, 2000), at(14, 0, 20), 409.25},
      {"mixed ends across reads", LongRemoteGps(200, {"\r\n", "\r", "\n", "\r\r\n"}, 3, 1500), at(14, 0, 30),
       411.75},
      {"CR ends across a read", LongRemoteGps(3000, {"\r"}, 65000), at(14, 0, 0), 404.25},
      {"a line longer than a read", LongRemoteGps(600, {"\n", "\r"}, 300000), at(13, 59, 58),
       408.63414634146341},
      {"far in the file", LongRemoteGps(6000, {"\r\n"}, 10), at(15, 30, 0), 1754.25},
      {"the last records", LongRemoteGps(4000, {"\r\n"}, 0), at(15, 6, 20), 1396.5},
      {"nothing after the time", LongRemoteGps(4000, {"\n"}, 0), at(16, 0, 0), 0.0},
  };
  using skalorin::charts::kRemoteGpsReadBytes;
  for (const Case &c : cases) {
    // The same records a byte or three further on, and where the file has one, a CR LF moved to
    // the end of the first read.
    std::vector<qsizetype> shifts = {0, 1, 2, 3};
    const qsizetype crlf = c.file.lastIndexOf("\r\n", kRemoteGpsReadBytes - 2);
    if (crlf > c.file.indexOf('\n'))
      shifts.push_back(kRemoteGpsReadBytes - 2 - crlf);
    for (const qsizetype shift : shifts) {
      SCOPED_TRACE(std::string(c.what) + ", shifted by " + std::to_string(shift));
      QByteArray file = c.file;
      file.insert(file.indexOf('\n') + 1, QByteArray(shift, ' ') + "\n");
      if (shift == shifts.back() && shifts.size() == 5)
        EXPECT_EQ(file.mid(kRemoteGpsReadBytes - 1, 2), "\r\n");
      LogFolder folder;
      folder.write("RemoteGPS/RemoteGPS_00012.csv", file);
      RecordingReporter reporter;
      const double height = GetHfromST10(folder.path(), "00012", c.time, reporter);
      EXPECT_EQ(height, GroundHeightFromRemoteGPS(file, c.time));
      EXPECT_DOUBLE_EQ(height, c.height);
      EXPECT_TRUE(reporter.lines.isEmpty());
    }
  }
}
