/*
 * Scans one folder of small logs with a different problem kind per case and compares the names of
 * the matching files with an expected set. ScanTree writes the logs, Scan lists the files, runs
 * the scan and reduces the matches to names, and small helpers such as Kind and Find prepare the
 * options. The sets are compared for equality, so a file left out of a set is thereby asserted not
 * to match, and a file added to the tree can change several cases. The MAVLink test builds a
 * folder of its own.
 */
#include <gtest/gtest.h>

#include "mavlink/frames.h"
#include "reports/print.h"
#include "reports/problem_scan.h"
#include "support/log_folder.h"
#include "support/telemetry_rows.h"
#include "support/unopenable_file.h"

#include <QFileInfo>

#include <set>

using namespace skalorin;
using namespace skalorin::reports;
using namespace telemetry_rows;

namespace {

// A telemetry record at `ms` milliseconds after 14:00:00.
QByteArray At(int ms, Rec r) {
  // The row text carries whole seconds, so the milliseconds are patched in afterwards: 24200 gives
  // second 24 and turns ":000," into ":200,".
  r.sec = ms / 1000;
  return Line(r).replace(":000,", QStringLiteral(":%1,").arg(ms % 1000, 3, 10, QChar('0')).toLatin1());
}

// A telemetry file: the given records after `ground` records on the ground.
QByteArray TelemetryFile(const std::vector<QByteArray> &records, int ground = 10) {
  // The header and the default ten ground records put eleven lines ahead of `records`; emergTen
  // passes 6 to get a shorter file.
  QByteArray out = kHeader + '\n';
  for (int i = 0; i < ground; ++i)
    out += Line({i, 16}) + '\n';
  for (const QByteArray &r : records)
    out += r + '\n';
  return out;
}

// The rows span (count - 1) * stepMs, so 21 rows at 200 ms cover 4000 ms. The default start at 20
// s lies after the ten ground records, which take seconds 0 to 9.
std::vector<QByteArray> Rows(int count, int stepMs, Rec r, int firstMs = 20000) {
  std::vector<QByteArray> out;
  for (int i = 0; i < count; ++i)
    out.push_back(At(firstMs + i * stepMs, r));
  return out;
}

std::vector<QByteArray> operator+(std::vector<QByteArray> a, const std::vector<QByteArray> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Flight mode 12 is what the emergency scan looks for; it comes back as the search value "12".
const Rec kEmergency{0, 12};
// The last number lands in the error_flags column: 0x20 is reported as search value "32", and 0x02
// is the "2" that FindTelemetry looks up.
const Rec kCompass{0, 3, 5, 0, 0, 0, 16, 0x20};
const Rec kVoltWarn{0, 3, 5, 0, 0, 0, 16, 0x02};

// One tree with a file or two for every kind; the names say what each holds.
class ScanTree : public LogFolder {
public:
  ScanTree() {
    auto tele = [this](const char *name, const QByteArray &data) {
      write(QStringLiteral("FL/Telemetry/Telemetry_%1.csv").arg(name), data);
    };
    // Two normal records split the three emergencies, and the file is still expected as a hit, so
    // the count need not be unbroken. emerg2 has one emergency fewer and is left out.
    tele("emerg3", TelemetryFile(Rows(1, 0, kEmergency) + Rows(2, 1000, {0, 3}, 21000) +
                                 Rows(2, 1000, kEmergency, 23000)));
    tele("emerg2", TelemetryFile(Rows(2, 1000, kEmergency)));
    // A line cut off after three fields precedes the three emergencies, and the Emergency case
    // leaves the file out. The same line in Telemetry_low does not keep that file out of the
    // voltage cases.
    tele("emergShort",
         TelemetryFile(std::vector<QByteArray>{"20190512 14:00:19:000,1,2"} + Rows(3, 1000, kEmergency)));
    {
      // Header, six ground records and three emergencies make ten lines, few enough for the file
      // to be passed over despite its emergencies.
      QByteArray tenLines = TelemetryFile(Rows(3, 1000, kEmergency), 6);
      write("FL/Telemetry/Telemetry_emergTen.csv", tenLines);
    }
    {
      Rec q500 = kEmergency;
      // This reaches just the three emergency rows. TelemetryFile builds the ground rows with the
      // default vehicle, hence the replacement in the finished text.
      q500.vehicle = 2;
      QByteArray data = TelemetryFile(Rows(3, 1000, q500));
      data.replace(",0,5,0,1.0", ",0,2,0,1.0"); // every record a Q500
      tele("emergQ500", data);
    }
    {
      QByteArray data = TelemetryFile(Rows(3, 1000, kEmergency));
      // Each search starts one past the previous match, so the nesting ends at the third record.
      // The 10 in the replacement is the length of the searched text.
      const qsizetype third =
          data.indexOf(",0,5,0,1.0", data.indexOf(",0,5,0,1.0", data.indexOf(",0,5,0,1.0") + 1) + 1);
      data.replace(third, 10, ",0,5.0,0,1.0"); // the fourth line holds no integer type
      tele("emergUntyped", data);
    }
    tele("compass21", TelemetryFile(Rows(21, 200, kCompass)));
    // 40 compass records, but the normal one at 24 s breaks them into two runs of 20, each 3.8 s
    // long. Neither the count case nor the time case lists the file, so a run has to start afresh
    // after a gap.
    tele("compass20x2",
         TelemetryFile(Rows(20, 200, kCompass) + Rows(1, 0, {0, 3}, 24000) + Rows(20, 200, kCompass, 24200)));
    // Two records 5000 ms apart match by time although they are far too few for the count; one
    // millisecond less no longer matches.
    tele("compass5s", TelemetryFile(Rows(2, 5000, kCompass)));
    tele("compass4999", TelemetryFile(Rows(2, 4999, kCompass)));
    tele("volt6", TelemetryFile(Rows(6, 200, kVoltWarn)));
    tele("volt5", TelemetryFile(Rows(5, 200, kVoltWarn)));
    {
      // 9.0 V is below the threshold of 10.0, while a record at exactly 10.0 V must not match.
      Rec low{0, 3, 5, 0, 0, 0, 9.0};
      tele("low", TelemetryFile(std::vector<QByteArray>{"20190512 14:00:19:000,1,2"} + Rows(1, 0, low)));
      Rec equal{0, 3, 5, 0, 0, 0, 10.0};
      tele("equal", TelemetryFile(Rows(1, 0, equal)));
      QByteArray empty = TelemetryFile(Rows(3, 200, {0, 3}), 10);
      // Rows on whole seconds lose their voltage, those at 20.2 s and 20.4 s keep 16.00. An empty
      // field must not be read as 0 V, which would be below any threshold used here.
      empty.replace(":000,-60,16.00,", ":000,-60,,");
      tele("emptyVolt", empty);
    }
    write("FL/Remote/Remote_centred.csv", Remote(40, 2048, 2048, 2048));
    write("FL/Remote/Remote_offCentre.csv", Remote(40, 2100, 2048, 2048));
    // Off centre like the file above, but with 15 rows instead of 40 it is not expected as a hit.
    write("FL/Remote/Remote_short.csv", Remote(15, 2100, 2048, 2048));
    write("FL/Remote/Remote_teamFirst.csv", Remote(40, 2048, 2048, 1433));
    write("FL/RemoteGPS/RemoteGPS_1.csv", "time,lon,lat\n");
    // The searched 7.5 stands in the last row alone, so the scan has to read to the end.
    write("H501/H501_2017-05-01_10-11-12.csv",
          "Time;Link;Volt\n" + QByteArray("10:11:12;3;8.0\n").repeated(10) + "10:11:22;3;7.5\n");
    // The smallest size expected to match, 19 bytes, and one byte less.
    write("FL/Sensor/Sensor_19.bin", QByteArray(19, 'x'));
    write("FL/Sensor/Sensor_18.bin", QByteArray(18, 'x'));
    write("FL/Sensor/Sensor_fw.bin", "C23;G;AP 3.1;x;RS\n" + QByteArray(40, '\xbc'));
    write("FL/Sensor/Sensor_1.txt", QByteArray(30, 'x'));
    write("sky/flight.sky", QByteArray(30, 'x'));
    write("px4/a.tlog", "x");
    write("px4/Sensor_2.txt", "x");
    write("px4/yuneec_3.log", "x");
    unopenable =
        std::make_unique<UnopenableFile>(path() + "/deep", "Telemetry_" + QByteArray(180, '7') + ".csv", "x");
  }
  // A member is destroyed before the base class, so this goes while the LogFolder part still
  // exists.
  std::unique_ptr<UnopenableFile> unopenable;
};

// Built on the first call and shared by the tests that follow, which must therefore leave its
// files unchanged.
ScanTree &Tree() {
  static ScanTree tree;
  return tree;
}

struct ScanResult {
  std::set<QString> hits; // file names
  ScanRun run;
};

ScanResult Scan(ScanOptions options) {
  ScanResult result;
  result.run = ListScanFiles(Tree().path(), options);
  // VoltageThreshold rewrites the text it is given, so it gets a copy and the scan still sees the
  // search text as the case set it.
  QString text = options.searchText;
  const double threshold = VoltageThreshold(text);
  NullReporter quiet;
  RunScan(result.run, options, threshold, quiet, {});
  for (const QString &file : result.run.matches)
    result.hits.insert(QFileInfo(file).fileName());
  return result;
}

ScanOptions Kind(int kind) {
  ScanOptions o;
  o.kind = kind;
  return o;
}

} // namespace

// `name` becomes the suffix of the test name, so it must be unique and free of spaces and
// punctuation.
struct KindCase {
  const char *name;
  ScanOptions options;
  std::set<QString> hits;
};

class ScanKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ScanKindTest, ListsTheFilesThatShowTheProblem) {
  EXPECT_EQ(Scan(GetParam().options).hits, GetParam().hits);
}

namespace {

// The index is not the vehicle type: index 1 leaves the file whose records carry type 2.
ScanOptions Filtered(int kind, int index) {
  ScanOptions o = Kind(kind);
  o.vehicleFilter = true;
  o.vehicleFilterIndex = index;
  return o;
}

ScanOptions Threshold(const char *text) {
  ScanOptions o = Kind(kScanVoltageBelow);
  o.searchText = text;
  return o;
}

ScanOptions Find(int source, const char *column, const char *value) {
  ScanOptions o = Kind(kScanFindValue);
  o.columnSource = source;
  o.columnName = column;
  o.searchText = value;
  return o;
}

// The folder's type decides which sensor files count: 5 brings up the .bin and .sky files, 10 the
// .txt file instead.
ScanOptions Sensor(int kind, int folderType) {
  ScanOptions o = Kind(kind);
  o.folderVehicleType = folderType;
  return o;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScanKindTest,
    testing::Values(
        KindCase{"Emergency", Kind(kScanEmergency), {"Telemetry_emerg3.csv", "Telemetry_emergQ500.csv"}},
        KindCase{"EmergencyQ500Only", Filtered(kScanEmergency, 1), {"Telemetry_emergQ500.csv"}},
        KindCase{"CompassCount", Kind(kScanCompassCount), {"Telemetry_compass21.csv"}},
        KindCase{"CompassTime", Kind(kScanCompassTime), {"Telemetry_compass5s.csv"}},
        KindCase{"VoltWarn2", Kind(kScanVoltWarn2), {"Telemetry_volt6.csv"}},
        KindCase{"VoltageBelowCommaThreshold", Threshold(" 10,0 "), {"Telemetry_low.csv"}},
        KindCase{"VoltageBelowInvalidThreshold", Threshold("abc"), {"Telemetry_low.csv"}},
        KindCase{"StickCalib", Kind(kScanStickCalib), {"Remote_offCentre.csv"}},
        KindCase{"TeamModeFirstRow", Kind(kScanTeamMode), {"Remote_teamFirst.csv"}},
        KindCase{
            "FindTelemetry", Find(0, "error_flags", "2"), {"Telemetry_volt6.csv", "Telemetry_volt5.csv"}},
        KindCase{"FindH501", Find(kFindH501, "Volt", "7.5"), {"H501_2017-05-01_10-11-12.csv"}},
        KindCase{"FindSensorBinary", Find(kFindSensor, "x", "x"), {}},
        KindCase{"Sensor", Sensor(kScanSensor, 5), {"Sensor_19.bin", "Sensor_fw.bin", "flight.sky"}},
        KindCase{"SensorHPlus", Sensor(kScanSensor, 10), {"Sensor_1.txt"}},
        KindCase{"SensorFW", Sensor(kScanSensorFW, 5), {"Sensor_fw.bin", "flight.sky"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProblemScan, UnreadableFilesAreSkippedAndCounted) {
  const ScanResult r = Scan(Kind(kScanEmergency));
  EXPECT_EQ(r.run.unreadable, 1);
  EXPECT_TRUE(r.run.files.contains(Tree().unopenable->path()));
  EXPECT_EQ(r.run.searchValue, "12");
}

// Both scans use the same `run`, so the second also shows that a run can be given new files and
// scanned again.
TEST(ProblemScan, SearchValueOnlyWhenAFileWasTested) {
  ScanOptions o = Kind(kScanCompassCount);
  ScanRun run;
  run.files = {Tree().path() + "/FL/Remote/Remote_centred.csv"}; // too few fields to be typed
  NullReporter quiet;
  RunScan(run, o, 0, quiet, {});
  EXPECT_TRUE(run.searchValue.isEmpty());
  run.files = {Tree().path() + "/FL/Telemetry/Telemetry_compass21.csv"};
  RunScan(run, o, 0, quiet, {});
  EXPECT_EQ(run.searchValue, "32");
}

// The text is an in-out argument: spaces go, a comma becomes a point, and an empty text is
// replaced by the default.
TEST(ProblemScan, VoltageThresholdText) {
  QString text = " 10,5 ";
  EXPECT_EQ(VoltageThreshold(text), 10.5);
  EXPECT_EQ(text, "10.5");
  text = "";
  EXPECT_EQ(VoltageThreshold(text), 9.9);
  EXPECT_EQ(text, "9.9");
}

TEST(ProblemScan, MavlinkKindsFindEmergenciesAndStatusTexts) {
  using namespace skalorin::mavlink::testing;
  auto record = [](std::uint64_t usec, const QByteArray &frame) { return Stamp(usec) + frame; };
  // A STATUSTEXT payload is one severity byte followed by 50 characters, hence 51. Severity 6 is
  // informational, 0 an emergency.
  const QByteArray ready = V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Ready"));
  const QByteArray emergency = V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 0).text(1, "Motor"));
  LogFolder tree;
  tree.write("a/calm.tlog", record(kStamp0, ready) + record(kStamp0 + 100000, ready));
  tree.write("b/Sensor_1.txt", record(kStamp0, ready) + record(kStamp0 + 100000, emergency));
  tree.write("b/yuneec_2.log", QByteArray(40, 'x'));
  for (const int kind : {kScanPX4Emergency, kScanPX4Text}) {
    ScanOptions o = Kind(kind);
    ScanRun run = ListScanFiles(tree.path(), o);
    RecordingReporter reporter;
    std::vector<int> done;
    RunScan(run, o, 0, reporter, [&](int i, bool) { done.push_back(i); });
    // The callback runs once per file in list order, also for the 40 bytes of 'x' that hold no
    // MAVLink and match neither kind.
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
    QStringList names;
    for (const QString &file : run.matches)
      names << QFileInfo(file).fileName();
    if (kind == kScanPX4Emergency) {
      EXPECT_EQ(names, QStringList{"Sensor_1.txt"});
    } else {
      EXPECT_EQ(names, (QStringList{"calm.tlog", "Sensor_1.txt"}));
      EXPECT_FALSE(reporter.lines.filter("INFO: 'Ready").isEmpty());
    }
  }
}
