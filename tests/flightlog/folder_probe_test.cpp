/*
 * Checks how a folder of flight logs is recognised, by writing small folders to disk and comparing
 * the layout, vehicle type, telemetry subfolder and flight keys that CheckNumTurns returns. A
 * table of cases runs through one parameterised test; further tests cover a log that cannot be
 * opened, the sample folders, and the helpers IsMantisQ, IsMantisQData and ListFilesInDir.
 * Heartbeat builds the MAVLink bytes for the sensor and .tlog files. RecordingReporter collects
 * the logged lines, so the tests also see whether a file was passed over silently or with a
 * message.
 */
#include <gtest/gtest.h>

#include "flightlog/folder_probe.h"
#include "support/log_folder.h"
#include "support/unopenable_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace skalorin;
using namespace skalorin::flightlog;

namespace {

// One MAVLink 2 heartbeat as a .tlog record: time stamp, frame, and the next record's time stamp.
QByteArray Heartbeat(quint8 component, quint8 type, quint8 autopilot) {
  QByteArray r(8, '\0');
  r += char(0xFD);
  // Payload length: custom mode 4, type 1, autopilot 1 and the three bytes after them, together 9.
  // It must change with the payload below.
  r += char(9);
  // The explicit length is needed because the literal begins with zero bytes, at which a plain C
  // string would end.
  r += QByteArray("\0\0\x01\x01", 4); // flags, sequence, system 1
  r += char(component);
  r += QByteArray(3, '\0'); // message id 0
  r += QByteArray(4, '\0'); // custom mode
  r += char(type);
  r += char(autopilot);
  r += QByteArray("\x51\x04\x03", 3); // base mode, state, version
  r += QByteArray("\x12\x34", 2);     // checksum (not read)
  r += QByteArray(8, '\0');
  return r;
}

using Folder = LogFolder;

// 53 bytes starting with "YC". In the breeze case short.log has the same start but just 4 bytes,
// and it does not become a flight.
const QByteArray kBreezeHead = "YC\r\nHeader line padded to thirty two bytes and more\r\n";

} // namespace

// The files are given as paths relative to the test folder with their contents; the fields after
// them are what the probe must return.
struct ProbeCase {
  const char *name;
  std::vector<std::pair<const char *, QByteArray>> files;
  Layout layout;
  int vehicleType;
  const char *kpath;
  QStringList keys;
};

class ProbeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTest, FindsTheLayoutAndItsFlights) {
  const ProbeCase &c = GetParam();
  Folder folder;
  for (const auto &[name, data] : c.files)
    folder.write(QString::fromUtf8(name), data);
  RecordingReporter reporter;
  // The 5 is the default vehicle type. It comes back for the telemetry layouts and for
  // Layout::None, while the other layouts replace it, for example with 90 for Breeze.
  const FolderProbe probe = CheckNumTurns(folder.path(), 5, reporter);
  EXPECT_EQ(probe.layout, c.layout);
  EXPECT_EQ(probe.vehicleType, c.vehicleType);
  EXPECT_EQ(probe.kpath, QString::fromUtf8(c.kpath));
  EXPECT_EQ(probe.keys, c.keys);
  // Files that are passed over, such as short.log or the sensor file of another vehicle, must not
  // leave a message either.
  EXPECT_TRUE(reporter.lines.isEmpty()) << reporter.lines.join('\n').toStdString();
}

// Keys are expected in sorted order however the files were written. In the direct case the
// lower-case telemetry_00008.csv is not counted, and kpath is empty; an empty folder still gives
// "Telemetry/".
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProbeTest,
    testing::Values(
        ProbeCase{"subfolder",
                  {{"Telemetry/Telemetry_00002.csv", "h"},
                   {"Telemetry/Telemetry_00010.csv", "h"},
                   {"Telemetry/Telemetry_00001.csv", "h"},
                   {"Remote/Remote_00001.csv", "h"}},
                  Layout::TelemetrySubfolder,
                  5,
                  "Telemetry/",
                  {"00001", "00002", "00010"}},
        // Telemetry in the subfolder wins; the files directly in the folder are ignored.
        ProbeCase{"both",
                  {{"Telemetry/Telemetry_00003.csv", "h"}, {"Telemetry_00099.csv", "h"}},
                  Layout::TelemetrySubfolder,
                  5,
                  "Telemetry/",
                  {"00003"}},
        ProbeCase{"direct",
                  {{"Telemetry_00007.csv", "h"}, {"telemetry_00008.csv", "h"}},
                  Layout::TelemetryDirect,
                  5,
                  "",
                  {"00007"}},
        ProbeCase{"breeze",
                  {{"3.log", kBreezeHead}, {"1.log", kBreezeHead}, {"short.log", "YC\r\n"}},
                  Layout::Breeze,
                  90,
                  "Telemetry/",
                  {"1", "3"}},
        // ".log" files without "YC" are no Breeze logs: the probing goes on.
        ProbeCase{"log without YC",
                  {{"yuneec_5.log", Heartbeat(1, 2, 12)}, {"other.log", QByteArray(64, 'x')}},
                  Layout::MantisQ,
                  11,
                  "Telemetry/",
                  {"5"}},
        ProbeCase{"mantis q",
                  {{"Sensor_00002.txt", Heartbeat(1, 2, 12)}, {"Sensor_00001.txt", Heartbeat(1, 2, 12)}},
                  Layout::MantisQ,
                  11,
                  "Telemetry/",
                  {"00001", "00002"}},
        // A MAVLink file of another vehicle (hexarotor H520, or another component) is not a Mantis Q.
        ProbeCase{"sensor of another vehicle",
                  {{"Sensor_00001.txt", Heartbeat(1, 13, 12)},
                   {"Sensor_00002.txt", Heartbeat(100, 2, 12)},
                   {"H501_2017-05-01_10-11-12.csv", "h"}},
                  Layout::H501,
                  91,
                  "Telemetry/",
                  {"2017-05-01_10-11-12"}},
        ProbeCase{"h520",
                  {{"2019-10-02 12-01-30.tlog", Heartbeat(1, 13, 12)}, {"b.tlog", ""}},
                  Layout::H520,
                  12,
                  "Telemetry/",
                  {"2019-10-02 12-01-30", "b"}},
        ProbeCase{"empty", {}, Layout::None, 5, "Telemetry/", {}},
        ProbeCase{"unrelated",
                  {{"notes.txt", "x"}, {"Telemetry/readme.txt", "x"}},
                  Layout::None,
                  5,
                  "Telemetry/",
                  {}}),
    [](const testing::TestParamInfo<ProbeCase> &info) {
      // GoogleTest allows only letters, digits and underscores here, so "log without YC" becomes
      // "log_without_YC". The cast matters because isalnum is undefined for negative char values.
      std::string name = info.param.name;
      for (char &ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return name;
    });

// Telemetry files do not tell the vehicle type, so the default passed in, 14 here, must come back
// instead of a fixed 5.
TEST(Probe, ThunderbirdDefaultIsTheTelemetryType) {
  Folder folder;
  folder.write("Telemetry_00001.csv", "h");
  RecordingReporter reporter;
  EXPECT_EQ(CheckNumTurns(folder.path(), 14, reporter).vehicleType, 14);
}

namespace {

// A folder with a Breeze log that is listed but cannot be opened.
class FolderWithUnopenableLog : public Folder {
public:
  // The base class is constructed first, so path() is already usable here; on destruction file_
  // goes before the folder that holds it.
  FolderWithUnopenableLog() : file_(path(), QByteArray(200, 'z') + ".log", kBreezeHead) {}
  QString deep() const { return file_.folder(); }
  QString unopenable() const { return file_.path(); }
  void writeDeep(const QString &name, const QByteArray &data) {
    // write() takes names relative to path(), so the leading path() and its slash are cut from
    // deep().
    write(deep().mid(path().size() + 1) + '/' + name, data);
  }

private:
  UnopenableFile file_;
};

} // namespace

// One bad file must not end the listing: it is counted in problems and logged with its path, and
// flight "1" is still found. With a usable log present, the closing 13797 error stays out.
TEST(Probe, UnreadableBreezeLogIsSkippedAndTheOthersListed) {
  FolderWithUnopenableLog folder;
  folder.writeDeep("1.log", kBreezeHead);
  RecordingReporter reporter;
  const FolderProbe probe = CheckNumTurns(folder.deep(), 5, reporter);
  EXPECT_EQ(probe.keys, QStringList{"1"});
  EXPECT_EQ(probe.problems, 1);
  EXPECT_TRUE(reporter.lines.contains(folder.unopenable() + " nicht vorhanden"));
  EXPECT_TRUE(reporter.lines.filter("13797").isEmpty());
}

// The same folder without the readable log: no flight is left, and now the 13797 error is logged.
TEST(Probe, NothingUsableAtAllEndsWithTheProbeError) {
  FolderWithUnopenableLog folder;
  RecordingReporter reporter;
  EXPECT_EQ(CheckNumTurns(folder.deep(), 5, reporter).count(), 0);
  EXPECT_TRUE(reporter.lines.contains("'13797: Valid files missing in CheckNumTurns"));
}

TEST(IsMantisQ, HeartbeatAfterOtherFramesIsFound) {
  // A whole record of 8 bytes time stamp, 10 bytes header, 28 bytes payload and 2 bytes checksum.
  // Heartbeat() brings its own time stamp, so the next record starts right behind it and the
  // reader has to step over the first by its length.
  QByteArray other(8, '\0');
  other += QByteArray::fromHex("fd1c0000050101210000"); // a frame of another message, length 28
  other += QByteArray(28 + 2, '\x01');
  RecordingReporter reporter;
  EXPECT_TRUE(IsMantisQData(other + Heartbeat(1, 2, 12), true, "f", reporter));
  // Only the autopilot differs, 3 instead of 12: a well-formed heartbeat of another system is
  // refused without a message.
  EXPECT_FALSE(IsMantisQData(other + Heartbeat(1, 2, 3), true, "f", reporter));
  EXPECT_TRUE(reporter.lines.isEmpty());
}

TEST(IsMantisQ, HeartbeatCutShortIsAWrongRecordFormat) {
  RecordingReporter reporter;
  // Keeps 30 of the 37 bytes. The frame with its checksum ends after 29, so a single byte of the
  // following time stamp remains.
  const QByteArray cut = Heartbeat(1, 2, 12).left(8 + 2 + 20);
  EXPECT_FALSE(IsMantisQData(cut, true, "/x/Sensor_1.txt", reporter));
  EXPECT_EQ(reporter.lines, QStringList{"/x/Sensor_1.txt Check if Mantis Q failed, wrong record format"});
  // The same bytes as the first MiB of a larger file are not an error of the file.
  RecordingReporter quiet;
  // The second argument says whether the data reaches the end of the file. With false the cut may
  // come from the read limit, so the result is the same but nothing is logged.
  EXPECT_FALSE(IsMantisQData(cut, false, "/x/Sensor_1.txt", quiet));
  EXPECT_TRUE(quiet.lines.isEmpty());
}

TEST(IsMantisQ, ReadsOnlyTheFirstMebibyte) {
  Folder folder;
  // Here the heartbeat record begins exactly at offset 1 MiB, just past the part that is read, so
  // the file is Rejected. The early file is larger still but has its heartbeat at the start. A
  // missing file gives Unreadable, which callers can tell from Rejected.
  folder.write("Sensor_late.txt", QByteArray(1024 * 1024, '\0') + Heartbeat(1, 2, 12));
  folder.write("Sensor_early.txt", Heartbeat(1, 2, 12) + QByteArray(2 * 1024 * 1024, '\0'));
  RecordingReporter reporter;
  EXPECT_EQ(IsMantisQ(folder.path() + "/Sensor_late.txt", reporter), FileCheck::Rejected);
  EXPECT_EQ(IsMantisQ(folder.path() + "/Sensor_early.txt", reporter), FileCheck::Accepted);
  EXPECT_EQ(IsMantisQ(folder.path() + "/missing.txt", reporter), FileCheck::Unreadable);
}

TEST(ListFilesInDir, MatchesSeveralMasksNotInSubfolders) {
  Folder folder;
  folder.write("a.csv", "");
  folder.write("b.tlog", "");
  folder.write("c.txt", "");
  folder.write("sub/d.csv", "");
  // Starting with an entry shows that matches are appended and the list is not cleared.
  QStringList list{"kept"};
  ListFilesInDir(folder.path(), "*.csv;*.tlog", list);
  EXPECT_EQ(list, (QStringList{"kept", folder.path() + "/a.csv", folder.path() + "/b.tlog"}));
}

// Runs on the sample folders of the source tree, so adding or renaming a flight there means
// changing the keys here.
TEST(Probe, DemoSetsOpenAsTheirFamily) {
  const QString samples = QStringLiteral(SKALORIN_SOURCE_DIR "/samples/");
  const struct {
    const char *folder;
    Layout layout;
    int vehicleType;
    QStringList keys;
  } cases[] = {{"FlightLog", Layout::TelemetrySubfolder, 5, {"00001", "00002", "00003"}},
               {"Breeze", Layout::Breeze, 90, {"17"}},
               {"H501", Layout::H501, 91, {"2017-05-01_10-11-12"}},
               {"H520", Layout::H520, 12, {"2019-10-02_12-01-30"}}};
  for (const auto &c : cases) {
    RecordingReporter reporter;
    // The default is 5 for all the folders, so 90, 91 and 12 must come from the files found.
    const FolderProbe probe = CheckNumTurns(samples + c.folder, 5, reporter);
    EXPECT_EQ(probe.layout, c.layout) << c.folder;
    EXPECT_EQ(probe.vehicleType, c.vehicleType) << c.folder;
    EXPECT_EQ(probe.keys, c.keys) << c.folder;
  }
}
