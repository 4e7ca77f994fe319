/*
 * Checks the batch conversion of flight logs: how the output name and the writer follow from
 * vehicle type and format, and what ConvertFlights writes, counts and reports. The ConvertFlights
 * tests put logs into a LogFolder, name the flights by key, and compare the returned ConvertCounts
 * with the files on disk and the messages in a RecordingReporter. Vehicle types 11 and 12 take
 * another path: their files go to the caller's MavlinkTrack callback. Where calls share a folder,
 * their order matters, because the output of one call is still there for the next.
 */
#include "export/convert.h"
#include "export/output_name.h"

#include "export/track_fixtures.h"
#include "export/xml_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace skalorin::exporter;
using namespace track_fixtures;
using skalorin::RecordingReporter;

TEST(OutputFileName, FolderAndKeyByFamily) {
  struct Case {
    const char *log, *suffix;
    int vehicleType;
    const char *out;
  };
  // The name is the log's folder path with the flight's key appended, so the output lands beside
  // that folder: /a/F/Telemetry plus 00012 gives /a/F/Telemetry00012. Type 90 stays inside the
  // folder and puts # before the key. The suffix is appended as it is, which is why CCC comes
  // without a dot.
  const std::vector<Case> cases = {
      {"/a/F/Telemetry/Telemetry_00012.csv", ".kml", 5, "/a/F/Telemetry00012.kml"},
      {"/a/P/FlightLog/Telemetry_00012.csv", ".kml", 5, "/a/P/FlightLog00012.kml"},
      {"/a/D/H501_2017-05-01_10-11-12.csv", ".gpx", 91, "/a/D2017-05-01_10-11-12.gpx"},
      {"/a/B/2019-05-01_12-00-00.log", ".gpx", 90, "/a/B/#2019-05-01_12-00-00.gpx"},
      {"/a/F/Telemetry/Telemetry_00012.csv", "CCC", 10, "/a/F/Telemetry00012CCC"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(OutputFileName(c.log, c.suffix, c.vehicleType), c.out) << c.log;
}

TEST(Convert, TableOfFamiliesAndFormats) {
  using K = WriterKind;
  // Formats -1 (none), then the items in order.
  struct Row {
    int vehicleType;
    // Indexed by format + 1, so that format -1 takes element 0 and format 5 element 6.
    std::array<K, 7> kinds;
  };
  // Types 90 and 91 fall back to KML where they have no writer for a format, even for -1, while 5
  // and 13 get none there. Types 11 and 12 ignore the format altogether.
  const std::vector<Row> rows = {
      {5, {K::None, K::Kml, K::Kml, K::Gpx, K::Dashware, K::RaceRender, K::Ccc}},
      {13, {K::None, K::Kml, K::Kml, K::Gpx, K::Dashware, K::RaceRender, K::Ccc}},
      {90, {K::Kml, K::Kml, K::Kml, K::Gpx, K::Kml, K::RaceRender, K::Kml}},
      {91, {K::Kml, K::Kml, K::Kml, K::Gpx, K::Kml, K::Kml, K::Kml}},
      {11,
       {K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack,
        K::MavlinkTrack}},
      {12,
       {K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack, K::MavlinkTrack,
        K::MavlinkTrack}},
  };
  for (const Row &r : rows)
    for (int format = -1; format <= 5; ++format)
      EXPECT_EQ(WriterFor(r.vehicleType, format), r.kinds[std::size_t(format + 1)])
          << r.vehicleType << " " << format;
  EXPECT_NE(WriterOf(K::Kml), nullptr);
  EXPECT_NE(WriterOf(K::Gpx), nullptr);
  // None has no writer function, so the result must be tested for null before it is called.
  EXPECT_EQ(WriterOf(K::None), nullptr);
}

TEST(Convert, EveryFlightOfTheFolderAndOnPastAFailure) {
  LogFolder dir;
  dir.write("Telemetry/Telemetry_00001.csv", GroundStation(20));
  dir.write("Telemetry/Telemetry_00002.csv", "not a log\n"); // too short: no file
  dir.write("Telemetry/Telemetry_00004.csv", GroundStation(15));
  // Key 00003 has no log in the folder and must be counted as missing without stopping the run
  // before 00004.
  ConvertFolder folder{dir.path(), "Telemetry/", {"00001", "00002", "00003", "00004"}, 5};
  ExportSettings settings;
  settings.outFormat = kFormatGpx;
  RecordingReporter reporter;
  std::vector<int> progress;
  // The reader argument stays empty, as type 5 does not go to the MAVLink path. Progress is
  // reported for each of the four flights, also for the two that give no file, so it reaches the
  // total.
  const ConvertCounts counts = ConvertFlights(folder, settings, reporter, {}, [&](int done, int total) {
    EXPECT_EQ(total, 4);
    progress.push_back(done);
  });
  EXPECT_EQ(counts.written, 2);
  EXPECT_EQ(counts.noFile, 1);
  EXPECT_EQ(counts.missing, 1);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(QFile::exists(dir.path() + "/Telemetry00001.gpx"));
  EXPECT_TRUE(QFile::exists(dir.path() + "/Telemetry00004.gpx"));
  EXPECT_TRUE(reporter.lines.contains(dir.path() + "/Telemetry/Telemetry_00003.csv nicht vorhanden"));
  // Again: GPX files are never replaced.
  const ConvertCounts again = ConvertFlights(folder, settings, reporter);
  EXPECT_EQ(again.exists, 2);
  EXPECT_EQ(again.written, 0);
}

TEST(Convert, FallbacksOfBreezeAndH501AndNoFormat) {
  LogFolder dir;
  dir.write("Breeze/17.log", Breeze(20));
  dir.write("H501/H501_2017-05-01_10-11-12.csv", H501(20));
  dir.write("Telemetry/Telemetry_00001.csv", GroundStation(20));
  RecordingReporter reporter;
  ExportSettings dashware;
  dashware.outFormat = kFormatDashware;
  // Type 90 has no Dashware writer, so the same call yields a KML file.
  EXPECT_EQ(ConvertFlights({dir.path() + "/Breeze", "", {"17"}, 90}, dashware, reporter).written, 1);
  EXPECT_TRUE(QFile::exists(dir.path() + "/Breeze/#17.kml"));
  ExportSettings raceRender;
  raceRender.outFormat = kFormatRaceRender;
  EXPECT_EQ(
      ConvertFlights({dir.path() + "/H501", "", {"2017-05-01_10-11-12"}, 91}, raceRender, reporter).written,
      1);
  EXPECT_TRUE(QFile::exists(dir.path() + "/H5012017-05-01_10-11-12.kml"));
  ExportSettings none;
  none.outFormat = kFormatNone;
  // Counted as written although #17.kml is there from the first call: unlike GPX, an existing KML
  // file does not stop the conversion.
  EXPECT_EQ(ConvertFlights({dir.path() + "/Breeze", "", {"17"}, 90}, none, reporter).written, 1);
  const ConvertCounts skipped = ConvertFlights({dir.path(), "Telemetry/", {"00001"}, 5}, none, reporter);
  // Without a format a type 5 flight is passed over before any of these counts changes, even
  // though its log exists.
  EXPECT_EQ(skipped.written + skipped.noFile + skipped.missing, 0);
  EXPECT_FALSE(QFile::exists(dir.path() + "/Telemetry00001.kml"));
}

TEST(Convert, MavlinkFlightsGoToTheirReaderWithTheTrackOn) {
  LogFolder dir;
  dir.write("2019-10-02_12-01-30.tlog", "\xFD");
  dir.write("yuneec_7.log", "\xFD");
  QStringList calls;
  // Stands in for the MAVLink reader: it notes the path and reports success without opening the
  // file, so the logs above only have to exist.
  const MavlinkTrack reader = [&](const QString &file, skalorin::Reporter &) {
    calls << file;
    return true;
  };
  RecordingReporter reporter;
  const ConvertCounts h520 = ConvertFlights({dir.path(), "", {"missing", "2019-10-02_12-01-30"}, 12},
                                            ExportSettings{}, reporter, reader);
  EXPECT_EQ(h520.tracks, 1);
  EXPECT_EQ(calls, QStringList{dir.path() + "/2019-10-02_12-01-30.tlog"});
  // Holds positions in the key list, not keys: "missing" is 0, the flight that was read is 1.
  EXPECT_EQ(h520.mavlinkFlights, std::vector<int>{1});
  // A missing .tlog says nothing; a read one shows its file.
  EXPECT_EQ(reporter.statusCalls.size(), 1u);
  EXPECT_EQ(reporter.panel(5), dir.path() + "/2019-10-02_12-01-30.tlog");

  // The reader appends to the same list, so the first call's path has to go before the next
  // comparison.
  calls.clear();
  RecordingReporter mantis;
  ConvertFlights({dir.path(), "", {"7", "8"}, 11}, ExportSettings{}, mantis, reader);
  EXPECT_EQ(calls, QStringList{dir.path() + "/yuneec_7.log"});
  // The Mantis Q shows the last name tried also when neither file is there.
  EXPECT_EQ(mantis.panel(5), dir.path() + "/yuneec_8.log");
}

TEST(Convert, AnEmptyListWritesNothing) {
  LogFolder dir;
  RecordingReporter reporter;
  const ConvertCounts counts = ConvertFlights({dir.path(), "Telemetry/", {}, 5}, ExportSettings{}, reporter);
  EXPECT_EQ(counts.written + counts.noFile + counts.missing, 0);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
