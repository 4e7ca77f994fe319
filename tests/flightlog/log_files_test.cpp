#include <gtest/gtest.h>

#include "flightlog/history.h"
#include "flightlog/log_files.h"

using namespace skalorin::flightlog;

struct DirCase {
  const char *path;
  const char *folder;
  int vehicleType;
};

class GetFlightLogDirTest : public testing::TestWithParam<DirCase> {};

TEST_P(GetFlightLogDirTest, FindsTheFolderToOpen) {
  const DirCase &c = GetParam();
  const LogDirChoice choice = GetFlightLogDir(QString::fromUtf8(c.path));
  EXPECT_EQ(choice.folder, QString::fromUtf8(c.folder));
  EXPECT_EQ(choice.vehicleType, c.vehicleType);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GetFlightLogDirTest,
    testing::Values(
        // A file in the telemetry subfolder opens its FlightLog folder.
        DirCase{"/home/u/FlightLog/Telemetry/Telemetry_00012.csv", "/home/u/FlightLog/", 0},
        DirCase{"/home/u/FlightLog_2019/Remote/Remote_1.csv", "/home/u/FlightLog_2019/", 0},
        // The folder itself, without a trailing delimiter, is returned unchanged.
        DirCase{"/home/u/FlightLog", "/home/u/FlightLog", 0},
        DirCase{"/home/u/FlightLog/", "/home/u/FlightLog/", 0},
        // The deepest hit wins; Flight2Log wins over FlightLog wherever they lie.
        DirCase{"/a/FlightLog/b/FlightLog2/Telemetry/x.csv", "/a/FlightLog/b/FlightLog2/", 0},
        DirCase{"/a/Flight2Log/b/FlightLog/Telemetry/x.csv", "/a/Flight2Log/", 10},
        DirCase{"/a/FlightLog/Flight2Log_b/x.csv", "/a/FlightLog/Flight2Log_b/", 10},
        // A Breeze log or an H501 file opens the folder that holds it.
        DirCase{"/data/breeze/12.log", "/data/breeze/", 90},
        DirCase{"/data/breeze/12.LOG", "/data/breeze/12.LOG", 0},
        DirCase{"/data/h501/H501_2017-05-01_10-11-12.csv", "/data/h501/", 91},
        DirCase{"/data/h501/h501_2017-05-01_10-11-12.csv", "/data/h501/h501_2017-05-01_10-11-12.csv", 0},
        // Without a FlightLog folder, a file in one of its subfolders opens the folder above it.
        DirCase{"/data/2019/Telemetry/Telemetry_1.csv", "/data/2019/", 0},
        DirCase{"/data/2019/Remote/Remote_1.csv", "/data/2019/", 0},
        DirCase{"/data/2019/RemoteGPS/RemoteGPS_1.csv", "/data/2019/", 0},
        DirCase{"/data/2019/Sensor/Sensor_1.bin", "/data/2019/", 0},
        DirCase{"/data/2019/Sensor/", "/data/2019/Sensor/", 0},
        // Anything else is a folder given directly.
        DirCase{"/data/h520", "/data/h520", 0}, DirCase{"", "", 0}));

struct KeyCase {
  const char *name;
  int vehicleType;
  const char *key;
};

class FlightKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FlightKeyTest, DerivesTheKeyByFamily) {
  const KeyCase &c = GetParam();
  EXPECT_EQ(FlightKeyFromFileName(QString::fromUtf8(c.name), c.vehicleType), QString::fromUtf8(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Families, FlightKeyTest,
    testing::Values(KeyCase{"Telemetry_00012.csv", 5, "00012"}, KeyCase{"Telemetry_00012.csv", 14, "00012"},
                    KeyCase{"Telemetry_3a7.csv", 10, "37"}, KeyCase{"Telemetry.csv", 1, ""},
                    KeyCase{"Sensor_00004.txt", 11, "00004"},
                    KeyCase{"yuneec_2019-01-02.log", 11, "2019-01-02"}, KeyCase{"SENSOR_7.txt", 11, "7"},
                    KeyCase{"Sensor_yuneec_8.txt", 11, "8"},
                    KeyCase{"2019-10-02 12-01-30.tlog", 12, "2019-10-02 12-01-30"},
                    KeyCase{"log.2.tlog", 12, "log.2"}, KeyCase{"101.log", 90, "101"},
                    KeyCase{"H501_2017-05-01_10-11-12.csv", 91, "2017-05-01_10-11-12"},
                    KeyCase{"H501_2017-8-26_15-03-12.csv", 91, "2017-8-26_15-03-12"}, KeyCase{"", 5, ""},
                    KeyCase{"", 12, ""}, KeyCase{"", 91, ""}));

TEST(LogFiles, FileSetsFollowTheFamily) {
  const QString dir = QStringLiteral("/d/FlightLog");
  const QString key = QStringLiteral("00012");
  EXPECT_EQ(TelemetryFile(dir, kTelemetryPath, key), "/d/FlightLog/Telemetry/Telemetry_00012.csv");
  EXPECT_EQ(TelemetryFile(dir + '/', QString(), key), "/d/FlightLog/Telemetry_00012.csv");
  EXPECT_EQ(RemoteGPSFile(dir, key), "/d/FlightLog/RemoteGPS/RemoteGPS_00012.csv");
  EXPECT_EQ(RemoteFile(dir, key), "/d/FlightLog/Remote/Remote_00012.csv");
  EXPECT_EQ(SensorFile(dir, key), "/d/FlightLog/Sensor/Sensor_00012.bin");
  EXPECT_EQ(BreezeFile(dir, "7"), "/d/FlightLog/7.log");
  EXPECT_EQ(MantisQFile("/nowhere", "7"), "/nowhere/yuneec_7.log");
  EXPECT_EQ(H520File(dir, "a"), "/d/FlightLog/a.tlog");
  EXPECT_EQ(H501File(dir, "2017-05-01_10-11-12"), "/d/FlightLog/H501_2017-05-01_10-11-12.csv");
  EXPECT_EQ(WithoutDelimiter("/d/x/"), "/d/x");
  EXPECT_EQ(WithoutDelimiter("/"), "/");
}

struct HistoryCase {
  QStringList before;
  const char *text;
  int limit;
  QStringList after;
};

class HistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryTest, KeepsTheHistoryRule) {
  const HistoryCase &c = GetParam();
  QStringList items = c.before;
  AddToHistory(items, QString::fromUtf8(c.text), c.limit);
  EXPECT_EQ(items, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryTest,
    testing::Values(HistoryCase{{}, "/a", 12, {"/a"}},
                    HistoryCase{{"/a", "/b"}, "/c", 12, {"/c", "/a", "/b"}},
                    // The same text in another case keeps its place and adds nothing.
                    HistoryCase{{"/a", "/Fl/B"}, "/fl/b", 12, {"/a", "/Fl/B"}},
                    // With length 3 a fourth folder goes to the top and the oldest is dropped.
                    HistoryCase{{"/a", "/b", "/c"}, "/d", 3, {"/d", "/a", "/b"}},
                    HistoryCase{{"/a"}, "", 12, {"/a"}},
                    // Only one entry goes per call, even when the list was longer already.
                    HistoryCase{{"/a", "/b", "/c", "/d", "/e"}, "/a", 3, {"/a", "/b", "/c", "/e"}}));
