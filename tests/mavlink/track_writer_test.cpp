#include "mavlink/track_writer.h"

#include "mavlink/frames.h"
#include "model/reporter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace skalorin;
using namespace skalorin::mavlink;
using namespace skalorin::mavlink::testing;

namespace {

QByteArray globalPos(std::uint32_t ms, std::int32_t lat) {
  return V2(33, PayloadBuilder(28)
                    .put<std::uint32_t>(0, ms)
                    .put<std::int32_t>(4, lat)
                    .put<std::int32_t>(8, 85455939)
                    .put<std::int32_t>(12, 500000)
                    .put<std::int32_t>(16, 1000));
}

// A short H520 flight: a position track and a status text.
QByteArray flight() {
  QByteArray t;
  std::uint64_t stamp = kStamp0;
  for (int i = 0; i < 4; ++i, stamp += 1000000)
    t += Stamp(stamp) + globalPos(1000 * (i + 1), 473977418 + 1000 * i);
  t += Stamp(stamp) + V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Motor"));
  return t;
}

void write(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

} // namespace

// The convert run writes every MAVLink flight with the options the writer was made with, whatever
// the run's own settings say, and names the flights handed to the reader.
TEST(TrackWriter, ConvertRunWritesEachMavlinkFlightWithTheWritersOptions) {
  QTemporaryDir dir;
  write(dir.filePath("one.tlog"), flight());
  write(dir.filePath("two.tlog"), flight());
  write(dir.filePath("tiny.tlog"), QByteArray(20, '\xFD'));
  SensorPlusOptions options;
  options.grid = true; // the writer switches every output but the track off
  options.exportSettings.outFormat = exporter::kFormatGpx;
  exporter::ExportSettings run;
  run.outFormat = exporter::kFormatKml;
  RecordingReporter reporter;
  const exporter::ConvertCounts counts = exporter::ConvertFlights(
      {dir.path(), "", {"one", "two", "tiny", "gone"}, model::kVtH520}, run, reporter, TrackWriter(options));
  EXPECT_EQ(QDir(dir.path()).entryList({"*.gpx"}), (QStringList{"one.gpx", "two.gpx"}));
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.kml", "*.csv"}).isEmpty());
  EXPECT_TRUE(reporter.lines.contains(dir.filePath("one.gpx") + " gespeichert"));
  EXPECT_TRUE(reporter.lines.filter(" MAVlink Datensätze").isEmpty()); // no table display
  EXPECT_EQ(counts.mavlinkFlights, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(counts.missing, 1);
  // A file too short for a frame is not read: nothing about it reaches the log.
  EXPECT_TRUE(reporter.lines.filter("tiny").isEmpty());
}
