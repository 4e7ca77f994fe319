#include <gtest/gtest.h>

#include "flightlog/open_folder.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include <cmath>

using namespace skalorin;
using namespace skalorin::flightlog;
using namespace telemetry_rows;

namespace {

// A flight of six GPS records starting at `first` seconds; the record `flagged` carries error flags.
QByteArray FlightWithFlags(int first, int flags) {
  std::vector<Rec> records = GpsFlight(first, 6);
  records[2].flags = flags;
  return Telemetry(records);
}

bool LogsOverviewBlock(const RecordingReporter &reporter) {
  return reporter.lines.contains(QStringLiteral("{")) && reporter.lines.contains(QStringLiteral("}"));
}

} // namespace

TEST(OpenFolder, GroundStationFolderGivesKeysWarningsAndTheEndOfTheLastFlight) {
  LogFolder folder;
  folder.write("Telemetry/Telemetry_00002.csv", FlightWithFlags(600, 0x104));
  folder.write("Telemetry/Telemetry_00001.csv", FlightWithFlags(0, 0));
  RecordingReporter reporter;
  const OpenedFolder opened = OpenFolder(folder.path(), {}, reporter);

  EXPECT_EQ(opened.folder, folder.path());
  EXPECT_EQ(opened.probe.layout, Layout::TelemetrySubfolder);
  EXPECT_EQ(opened.vehicleType(), model::kVtTyphoonH);
  EXPECT_EQ(opened.kpath(), "Telemetry/");
  EXPECT_EQ(opened.probe.keys, (QStringList{"00001", "00002"}));
  ASSERT_EQ(opened.overview.rows.size(), 2u);
  EXPECT_EQ(opened.warnBits, (std::vector<quint32>{0, 0x104}));
  // 14:10:05 on the day of the records, the last record of the flight read last.
  EXPECT_NEAR(opened.TEND, opened.overview.lastEnd, 1e-12);
  EXPECT_GT(opened.TEND, 0);
  EXPECT_NEAR((opened.TEND - std::floor(opened.TEND)) * 86400, 14 * 3600 + 10 * 60 + 5, 0.01);
  EXPECT_EQ(reporter.panel(0), "Dateien: 2");
  EXPECT_TRUE(LogsOverviewBlock(reporter));
}

TEST(OpenFolder, TelemetryBesideTheFolderHasNoSubfolder) {
  LogFolder folder;
  folder.write("Telemetry_00001.csv", FlightWithFlags(0, 0));
  RecordingReporter reporter;
  const OpenedFolder opened = OpenFolder(folder.path(), {}, reporter);
  EXPECT_EQ(opened.probe.layout, Layout::TelemetryDirect);
  EXPECT_EQ(opened.kpath(), "");
  EXPECT_EQ(opened.count(), 1);
}

TEST(OpenFolder, EmptyFolderGivesTheDefaultTypeAndNothingElse) {
  struct Case {
    bool thunderbird;
    int vehicleType;
  };
  for (const Case c : {Case{false, model::kVtTyphoonH}, Case{true, model::kVtThunderbird}}) {
    LogFolder folder;
    model::LogSettings settings;
    settings.thunderbird = c.thunderbird;
    RecordingReporter reporter;
    const OpenedFolder opened = OpenFolder(folder.path(), settings, reporter);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(opened.thunderbird, c.thunderbird);
    EXPECT_EQ(opened.vehicleType(), c.vehicleType);
    EXPECT_EQ(opened.kpath(), "Telemetry/");
    EXPECT_TRUE(opened.overview.rows.empty());
    EXPECT_TRUE(opened.warnBits.empty());
    EXPECT_EQ(opened.TEND, 0);
    EXPECT_FALSE(LogsOverviewBlock(reporter));
  }
}

// The flight list orders its keys by their text, capitals first; the probe ignores case. The
// overview's rows and the per-flight values must be in the list's order, or a flight's row and
// warning bits would be another flight's.
TEST(OpenFolder, KeysRowsAndWarningsFollowTheFlightListsOrder) {
  LogFolder folder;
  folder.write("a.tlog", QByteArray(64, '\0'));
  folder.write("B.tlog", QByteArray(64, '\0'));
  RecordingReporter reporter;
  const OpenedFolder opened = OpenFolder(folder.path(), {}, reporter);
  EXPECT_EQ(opened.probe.layout, Layout::H520);
  EXPECT_EQ(opened.vehicleType(), model::kVtH520);
  EXPECT_EQ(opened.probe.keys, (QStringList{"B", "a"}));
  ASSERT_EQ(opened.overview.rows.size(), 2u);
  EXPECT_EQ(opened.overview.rows[0].cells[0], "B");
  EXPECT_EQ(opened.overview.rows[1].cells[0], "a");
  EXPECT_EQ(opened.warnBits.size(), 2u);
  // MAVLink folders have no totals: no end time, no overview block in the log.
  EXPECT_EQ(opened.TEND, 0);
  EXPECT_FALSE(LogsOverviewBlock(reporter));
}
