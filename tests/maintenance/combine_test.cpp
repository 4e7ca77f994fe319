/*
 * Joins the files of several flights through CombineLogs and checks which files appear, with what
 * bytes and counts. Files of one kind are joined in the order of the keys under a single header,
 * and the new files share one new number. Snapshots before and after separate the added files from
 * the sources, which must not change. Refused and failed runs must leave the folder as it was.
 */
#include "maintenance/combine.h"

#include "maintenance_support.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace maintenance_support;

namespace {

const QByteArray kTel = "time,fsk_rssi\r\n";

} // namespace

TEST(Combine, JoinsEachKindOfTheChosenFlightsUnderOneNewNumber) {
  struct Case {
    const char *name;
    QStringList keys;
    std::map<QString, QByteArray> files;
    std::map<QString, QByteArray> expected; // files added
    int joined, lines;
  };
  // The new number comes from the last key, not the highest: 00013, 00011, 00012 gives 10012, the
  // first digit being replaced. In the first row, a2 has no line end and gets the \r\n of its
  // file, so b1 starts on a line of its own. The 9 lines count one header per new file: 4 for
  // telemetry, 3 for RemoteGPS and 2 for Remote.
  const Case cases[] = {
      {"two flights; one channel file missing; a last line without line end",
       {"00011", "00012"},
       {{"Telemetry/Telemetry_00011.csv", kTel + "a1\r\na2"},
        {"Telemetry/Telemetry_00012.csv", kTel + "b1\r\n"},
        {"RemoteGPS/RemoteGPS_00011.csv", "time,lon\ng1\n"},
        {"RemoteGPS/RemoteGPS_00012.csv", "time,lon\ng2\n"},
        {"Remote/Remote_00012.csv", "time,CH0\nc2\n"}},
       {{"Telemetry/Telemetry_10012.csv", kTel + "a1\r\na2\r\nb1\r\n"},
        {"RemoteGPS/RemoteGPS_10012.csv", "time,lon\ng1\ng2\n"},
        {"Remote/Remote_10012.csv", "time,CH0\nc2\n"}},
       5,
       9},
      {"three flights with telemetry only, in the list's order",
       {"00013", "00011", "00012"},
       {{"Telemetry/Telemetry_00011.csv", kTel + "a\r\n"},
        {"Telemetry/Telemetry_00012.csv", kTel + "b\r\n"},
        {"Telemetry/Telemetry_00013.csv", kTel + "c\n"}},
       {{"Telemetry/Telemetry_10012.csv", kTel + "c\na\r\nb\r\n"}},
       3,
       4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    for (const auto &[name, bytes] : c.files)
      folder.write(name, bytes);
    const auto before = Snapshot(folder.path());
    model::SequenceRandom random({0});
    RecordingReporter reporter;
    const auto result = maintenance::CombineLogs(folder.path(), "Telemetry/", c.keys, random, reporter);
    std::map<QString, QByteArray> added;
    const auto after = Snapshot(folder.path());
    // Keys missing from the first snapshot are the new files; the others must have kept their
    // value, which guards the sources.
    for (auto it = after.begin(); it != after.end(); ++it)
      if (!before.contains(it.key()))
        added[it.key()] = Read(folder.path() + "/" + it.key());
      else
        EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
    // Comparing whole maps catches a surplus file as well as a missing or wrong one.
    EXPECT_EQ(added, c.expected);
    EXPECT_EQ(result.joined, c.joined);
    EXPECT_EQ(reporter.panel(0), QString::number(c.joined));
    EXPECT_EQ(reporter.panel(1), QString::number(c.lines));
    EXPECT_EQ(reporter.panel(5), result.files.last());
  }
}

TEST(Combine, RefusesWhatItCannotDoWithoutWriting) {
  struct Case {
    const char *name;
    QStringList keys;
    std::map<QString, QByteArray> files;
    QString message;
  };
  std::map<QString, QByteArray> taken = {{"Telemetry/Telemetry_00011.csv", kTel},
                                         {"Telemetry/Telemetry_00012.csv", kTel}};
  // These are Sensor_10012.bin to Sensor_80012.bin. One file of any such number is enough to make
  // it taken, even though no telemetry file bears it.
  for (int d = 1; d <= 8; ++d)
    taken["Sensor/Sensor_" + QString::number(d) + "0012.bin"] = "x";
  const Case cases[] = {
      {"one flight",
       {"00012"},
       {{"Telemetry/Telemetry_00012.csv", kTel}},
       "Wähle mehr als einen FlightLog aus."},
      {"no free number (every new number has a sensor file)",
       {"00011", "00012"},
       taken,
       "Kein freier Name für den neuen FlightLog, nichts gespeichert"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    for (const auto &[name, bytes] : c.files)
      folder.write(name, bytes);
    const auto before = Snapshot(folder.path());
    model::SequenceRandom random({3});
    RecordingReporter reporter;
    EXPECT_TRUE(
        maintenance::CombineLogs(folder.path(), "Telemetry/", c.keys, random, reporter).files.isEmpty());
    EXPECT_EQ(Snapshot(folder.path()), before);
    EXPECT_EQ(reporter.panel(5), c.message);
  }
}

TEST(Combine, AFailedWriteLeavesNoPartOfTheNewFlight) {
  LogFolder folder;
  folder.write("Telemetry/Telemetry_00011.csv", kTel + "a\r\n");
  folder.write("Telemetry/Telemetry_00012.csv", kTel + "b\r\n");
  folder.write("Remote/Remote_00011.csv", "time\nc\n");
  const auto before = Snapshot(folder.path());
  // The first write is the joined telemetry file and succeeds; the second, for Remote, fails.
  FailingWriter writer(2);
  model::SequenceRandom random({0});
  RecordingReporter reporter;
  EXPECT_TRUE(
      maintenance::CombineLogs(folder.path(), "Telemetry/", {"00011", "00012"}, random, reporter, writer)
          .files.isEmpty());
  // Telemetry_10012.csv was already written by then, so it has to be removed again for the
  // snapshots to match.
  EXPECT_EQ(Snapshot(folder.path()), before);
  EXPECT_TRUE(
      reporter.panel(5).endsWith("Remote/Remote_10012.csv nicht gespeichert: No space left on device"));
  EXPECT_TRUE(reporter.lines.last().startsWith("'3302: "));
}
