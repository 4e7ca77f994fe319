/*
 * Runs the cut of a time span out of a flight log on small made-up folders and checks the copies
 * it writes. The usual course is to write the logs, take a Snapshot, fix the first digit to try
 * with a SequenceRandom, call CutYuneec or CutFlight, then compare the files and the reporter's
 * texts. The snapshot has to lie between the writes and the cut, because Added counts as new
 * whatever the snapshot lacks. The table-driven tests make a new LogFolder for each case. The last
 * test calls the naming and text helpers directly, without a folder.
 */
#include "maintenance/cut.h"

#include "flightlog/folder_probe.h"
#include "flightlog/log_files.h"
#include "maintenance_support.h"
#include "model/datetime.h"

#include <gtest/gtest.h>

#include <map>

using namespace skalorin;
using namespace maintenance_support;
using maintenance::CutRequest;
using maintenance::CutSpan;

namespace {

// A ground-station record at 14:00:<sec> of 2019-05-12.
QByteArray GsLine(int sec, const char *rest = ",-60,16.1") {
  // The padding keeps the seconds two digits wide: GsLine(2) gives "20190512
  // 14:00:02:000,-60,16.1". The record carries no line end, which Lines adds.
  return QByteArray("20190512 14:00:") + QByteArray::number(sec).rightJustified(2, '0') + ":000" + rest;
}

// Puts eol after the last line too, so a file without a final line end needs a chopped() of as
// many bytes as eol has.
QByteArray Lines(std::initializer_list<QByteArray> lines, const char *eol) {
  QByteArray out;
  for (const QByteArray &l : lines)
    out += l + eol;
  return out;
}

// Both marks are parsed with the selector of the log they cut, so their text must have that log's
// time form: "20190512 14:00:02:000" for 5, "2018-07-21 18:12:41" for 90, a bare "10:11:13" for
// 91.
CutSpan Span(const char *begin, const char *end, int selector, bool androidUtc = false) {
  return {model::ZeitToDT(begin, selector, androidUtc), model::ZeitToDT(end, selector, androidUtc)};
}

// The nine header lines of a Breeze log from the iOS app.
QByteArray BreezeHeader() {
  // The word iOS occurs once, in the App line. The Android case of BreezeAndH501 relies on this
  // when it replaces the word to get its own header.
  return Lines({"YCBL,1.0", "Hardware:Breeze 4K", "App:Breeze Cam 1.2.7 iOS 12.1.4", "Firmware:1", "Camera:1",
                "DroneSN:BR1", "Flight:0017", "Records:3", "createTime,index,flightMode"},
               "\r\n");
}

// Both ends belong to the span: of records at seconds 1 to 5, those at 2, 3 and 4 are expected in
// the copy.
const CutSpan kGsSpan = Span("20190512 14:00:02:000", "20190512 14:00:04:000", 5);

struct Files {
  std::map<QString, QByteArray> files;
};

// The names are paths relative to the folder and may hold a subfolder, as in
// "Remote/Remote_00012.csv".
void WriteAll(LogFolder &folder, const std::map<QString, QByteArray> &files) {
  for (const auto &[name, bytes] : files)
    folder.write(name, bytes);
}

// The files a cut added to the folder, with their bytes.
std::map<QString, QByteArray> Added(const LogFolder &folder, const QMap<QString, QByteArray> &before) {
  // Snapshot keeps hashes, so the bytes of a new file are read from the disk here. A file that was
  // changed or removed does not show in the result; the tests compare whole snapshots or the old
  // entries for that.
  std::map<QString, QByteArray> added;
  const QMap<QString, QByteArray> after = Snapshot(folder.path());
  for (auto it = after.begin(); it != after.end(); ++it)
    if (!before.contains(it.key()))
      added[it.key()] = Read(folder.path() + "/" + it.key());
  return added;
}

} // namespace

// The four sources differ in line end, record width and last byte, so a copy that normalised any
// of these would fail the comparison. The GPS record at second 6 lies past the span and is
// dropped, while the header line is kept in each copy.
TEST(Cut, GroundStationSetKeepsTheSpanOfEveryFileByteForByte) {
  LogFolder folder;
  const char *gpsRest = ",11.28,48.08,521.1,349,0.0,155.8";
  const char *chRest = ",2048,2048,2048";
  WriteAll(folder,
           {{"Telemetry/Telemetry_00012.csv",
             Lines({"time,fsk_rssi,voltage", GsLine(1), GsLine(2), GsLine(3), GsLine(4), GsLine(5)}, "\r\n")},
            {"RemoteGPS/RemoteGPS_00012.csv",
             Lines({"time,longitude,latitude", GsLine(2, gpsRest), GsLine(6, gpsRest)}, "\n")},
            {"Remote/Remote_00012.csv",
             Lines({"time,CH0,CH1", GsLine(3, chRest)}, "\n").chopped(1)}, // no final line end
            {"Sensor/Sensor_00012.bin", "\xBC\x02sensor"}});
  const auto before = Snapshot(folder.path());
  model::SequenceRandom random({2}); // the first digit tried is 3
  RecordingReporter reporter;
  const auto result =
      maintenance::CutYuneec({folder.path(), "Telemetry/", "00012", 5, kGsSpan}, random, reporter);

  // The Sensor file has no entry here: it is not copied, and Added would show it as a fourth file.
  // The three copies share the key 30012, which keeps them together as one flight.
  const std::map<QString, QByteArray> expected = {
      {"Telemetry/Telemetry_30012.csv",
       Lines({"time,fsk_rssi,voltage", GsLine(2), GsLine(3), GsLine(4)}, "\r\n")},
      {"RemoteGPS/RemoteGPS_30012.csv", Lines({"time,longitude,latitude", GsLine(2, gpsRest)}, "\n")},
      {"Remote/Remote_30012.csv", Lines({"time,CH0,CH1", GsLine(3, chRest)}, "\n").chopped(1)}};
  EXPECT_EQ(Added(folder, before), expected);
  EXPECT_EQ(result.newKey, "30012");
  EXPECT_EQ(result.files.size(), 3);
  EXPECT_EQ(reporter.panel(5), "FlightLog*30012 gespeichert");
  EXPECT_TRUE(reporter.lines.contains("Ausschneiden: von 2019-05-12 14:00:02 bis 2019-05-12 14:00:04"));
  EXPECT_TRUE(reporter.lines.contains("FlightLog*30012 gespeichert"));
  // The sources are as they were.
  const auto after = Snapshot(folder.path());
  // A source that had vanished would fail here as well, since value() gives an empty array for a
  // missing name and a hash is not empty.
  for (auto it = before.begin(); it != before.end(); ++it)
    EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// Each case names its source files and exactly the files the cut may add, so an extra copy fails
// just as a missing one does.
TEST(Cut, GroundStationCases) {
  struct Case {
    const char *name;
    std::map<QString, QByteArray> files;
    QString key;
    int vehicleType;
    CutSpan span;
    std::map<QString, QByteArray> expected; // the files added
  };
  const QByteArray header = "time,fsk_rssi";
  // In the first case "2019051x 14:00:03:000" would lie in the span but for its broken date, and
  // is dropped like "garbage". In the last case digit 1 is the source's own and 2 is taken by a
  // Remote file alone, without any telemetry of that number, so the copy becomes 30012.
  const Case cases[] = {
      {"only telemetry; unreadable and outside times dropped",
       {{"Telemetry/Telemetry_00012.csv",
         Lines({header, GsLine(1), "garbage,1", GsLine(2), "2019051x 14:00:03:000,1", GsLine(3), GsLine(5)},
               "\n")}},
       "00012",
       5,
       Span("20190512 14:00:02:000", "20190512 14:00:03:000", 5),
       {{"Telemetry/Telemetry_10012.csv", Lines({header, GsLine(2), GsLine(3)}, "\n")}}},
      {"type 13 reads its own time form",
       {{"Telemetry/Telemetry_00012.csv", Lines({header, "2019-05-12 14:00:01.500,1",
                                                 "2019-05-12 14:00:02.250,2", "2019-05-12 14:00:09.000,3"},
                                                "\r\n")}},
       "00012",
       13,
       Span("2019-05-12 14:00:02.000", "2019-05-12 14:00:03.000", 13),
       {{"Telemetry/Telemetry_10012.csv", Lines({header, "2019-05-12 14:00:02.250,2"}, "\r\n")}}},
      {"a six-digit key gets its first digit replaced",
       {{"Telemetry_000123.csv", Lines({header, GsLine(2)}, "\n")}},
       "000123",
       5,
       kGsSpan,
       {{"Telemetry_100123.csv", Lines({header, GsLine(2)}, "\n")}}},
      {"the source's digit and a taken flight number are skipped",
       {{"Telemetry_10012.csv", Lines({header, GsLine(2)}, "\n")}, {"Remote/Remote_20012.csv", "time\n"}},
       "10012",
       5,
       kGsSpan,
       {{"Telemetry_30012.csv", Lines({header, GsLine(2)}, "\n")}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    WriteAll(folder, c.files);
    const auto before = Snapshot(folder.path());
    // Tells the two folder forms apart by the first name in map order. In the last case that is
    // the Remote file, as "Remote/" sorts before "Telemetry_", and the path still comes out empty
    // as that case needs.
    const QString kpath = c.files.begin()->first.startsWith("Telemetry/") ? "Telemetry/" : "";
    // A draw of 0 means digit 1 is tried first, hence 10012 where nothing stands in the way.
    model::SequenceRandom random({0});
    RecordingReporter reporter;
    const auto result =
        maintenance::CutYuneec({folder.path(), kpath, c.key, c.vehicleType, c.span}, random, reporter);
    EXPECT_EQ(Added(folder, before), c.expected);
    EXPECT_TRUE(result.written());
  }
}

// Covers the two reasons to write nothing, each with its own message: no record between the marks,
// and no name left for the copy. In both the folder must stay exactly as it was.
TEST(Cut, WritesNothingWithoutARecordInTheSpanOrWithoutAFreeNumber) {
  const QString empty = "Keine Datensätze zwischen Beginn und Ende, nichts ausgeschnitten";
  const QString noName = "Kein freier Name für den neuen FlightLog, nichts gespeichert";
  const QByteArray gsHeader = "time,fsk_rssi";
  const QString h501 = "H501_2017-05-01_10-11-12.csv";
  const QByteArray h501Header = "Time;Link;Lat";
  const CutSpan breezeSpan = Span("2018-07-21 18:12:41", "2018-07-21 18:12:44", 90);
  // These marks hold a time of day and no date, because the records of an H501 log begin with the
  // time alone.
  const CutSpan h501Span = Span("10:11:13", "10:11:15", 91);
  struct Case {
    const char *name;
    int family;
    QString key;
    CutSpan span;
    std::map<QString, QByteArray> files;
    QString message;
  };
  // Not const, because the loop below adds files to cases 1, 3, 5 and 6 by their index. A case put
  // in or moved ahead of them shifts these numbers, and the files would go to the wrong case.
  std::vector<Case> cases = {
      {"ground station, no record in the span",
       5,
       "00012",
       kGsSpan,
       {{"Telemetry_00012.csv", Lines({gsHeader, GsLine(1), GsLine(7)}, "\n")}},
       empty},
      {"ground station, every flight number taken",
       5,
       "00012",
       kGsSpan,
       {{"Telemetry_00012.csv", Lines({gsHeader, GsLine(3)}, "\n")}},
       noName},
      {"Breeze, no record in the span",
       90,
       "17",
       breezeSpan,
       {{"17.log", BreezeHeader() + Lines({"2018-07-21 18:12:40,0,3", "2018-07-21 18:12:45,1,3"}, "\r\n")}},
       empty},
      {"Breeze, every name taken",
       90,
       "17",
       breezeSpan,
       {{"17.log", BreezeHeader() + Lines({"2018-07-21 18:12:42,0,3"}, "\r\n")}},
       noName},
      {"H501, no record in the span",
       91,
       "2017-05-01_10-11-12",
       h501Span,
       {{h501, Lines({h501Header, "10:11:12;3;48.1", "10:11:20;3;48.4"}, "\n")}},
       empty},
      {"H501, every name taken",
       91,
       "2017-05-01_10-11-12",
       h501Span,
       {{h501, Lines({h501Header, "10:11:14;3;48.2"}, "\n")}},
       noName},
      {"H501, only names of minute 60 to 89 free",
       91,
       "2017-05-01_10-11-12",
       h501Span,
       {{h501, Lines({h501Header, "10:11:14;3;48.2"}, "\n")}},
       noName},
      {"H501 whose name holds no time",
       91,
       "flight",
       h501Span,
       {{"H501_flight.csv", Lines({h501Header, "10:11:14;3;48.2"}, "\n")}},
       noName},
  };
  // The names every digit but the source's own would give.
  for (int d = 1; d <= 8; ++d) {
    // Digits 1 to 8 are filled and 9 is left free. The ground-station case still expects the
    // message that no name is free, so 90012 must not be used for the copy.
    const QString digit = QString::number(d);
    cases[1].files["Telemetry_" + digit + "0012.csv"] = "other flight\n";
    // For the key 17, digit 7 would give 17.log, the source itself. Without this test its records
    // would be overwritten and the case would no longer reach the naming.
    if (d != 7)
      cases[3].files["1" + digit + ".log"] = "other flight\n";
    // The minute of the source is 11, so digit 1 in its tens gives back the source's name, whose
    // records must stay. The others give minutes 21 to 81.
    if (d != 1)
      cases[5].files["H501_2017-05-01_10-" + digit + "1-12.csv"] = "other flight\n";
    // Fills minutes 21, 31, 41 and 51 and leaves 61, 71 and 81 free. These are no minutes of an
    // hour, so the cut has to refuse them and report that no name is free.
    if (d != 1 && d <= 5)
      cases[6].files["H501_2017-05-01_10-" + digit + "1-12.csv"] = "other flight\n";
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    WriteAll(folder, c.files);
    const auto before = Snapshot(folder.path());
    // A draw of 5 starts the search at digit 6, so the digits below it are reached only if the
    // search goes round after 8.
    model::SequenceRandom random({5});
    RecordingReporter reporter;
    // CutFlight takes the family with the request and serves all three kinds of log here: 5 for
    // the ground station, 90 for Breeze and 91 for H501.
    EXPECT_FALSE(
        maintenance::CutFlight({folder.path(), "", c.key, c.family, c.span}, random, reporter).written());
    // Equal snapshots mean that no file was added, removed or changed, so half-made copies would
    // be noticed too.
    EXPECT_EQ(Snapshot(folder.path()), before);
    EXPECT_EQ(reporter.panel(5), c.message);
  }
}

// A cut of several files is all or nothing. If the second copy cannot be written, the first must
// go again, or the folder would show a flight with telemetry but no GPS.
TEST(Cut, AFailedWriteTakesBackTheCutAndLeavesTheSourcesAlone) {
  LogFolder folder;
  folder.write("Telemetry/Telemetry_00012.csv", Lines({"time,fsk_rssi", GsLine(2), GsLine(3)}, "\r\n"));
  folder.write("RemoteGPS/RemoteGPS_00012.csv", Lines({"time,lon", GsLine(3)}, "\n"));
  const auto before = Snapshot(folder.path());
  FailingWriter writer(2); // the telemetry copy is written, the GPS copy fails
  model::SequenceRandom random({0});
  RecordingReporter reporter;
  const auto result =
      maintenance::CutYuneec({folder.path(), "Telemetry/", "00012", 5, kGsSpan}, random, reporter, writer);
  EXPECT_FALSE(result.written());
  // Two calls are one success and the failure, so the cut stops at the first error and does not go
  // on to further files.
  EXPECT_EQ(writer.calls, 2);
  // Telemetry_10012.csv existed for a moment, written by the first call. Equality with the earlier
  // snapshot shows that it was removed again.
  EXPECT_EQ(Snapshot(folder.path()), before);
  const QString target = folder.path() + "/RemoteGPS/RemoteGPS_10012.csv";
  // The message names the copy that failed, not its source, followed by the writer's own error
  // text. The log has the same text behind a prefix.
  EXPECT_EQ(reporter.panel(5), target + " nicht gespeichert: No space left on device");
  EXPECT_EQ(reporter.lines.last(), "'3301: " + target + " nicht gespeichert: No space left on device");
}

// These two kinds of log are one file each, so the copy is a single file under a new name. Each
// case checks the copy, the untouched source, the message and, where given, the logged span.
TEST(Cut, BreezeAndH501) {
  const QByteArray breezeHeader = BreezeHeader();
  // Apart from this word the header stays the same, so a different reading of the times can only
  // come from the App line.
  QByteArray androidHeader = breezeHeader;
  androidHeader.replace("iOS", "Android");
  struct Case {
    const char *name;
    int family;
    QString file, key;
    QByteArray content;
    CutSpan span;
    QString expectedFile;
    QByteArray expected;
    const char *spanLog = nullptr; // the log line of the span, where the case checks it
    int firstDigit = 1;            // the digit the cut tries first
  };
  // The record "xx:11:14" has an unreadable hour but a minute and second that would fit the span.
  // It has to be dropped, which leaves 10:11:13 as the one record of the copy.
  const QByteArray h501Content = Lines(
      {"Time;Link;Lat", "10:11:12;3;48.1", "10:11:13;3;48.2", "xx:11:14;3;48.3", "10:11:20;3;48.4"}, "\n");
  const QByteArray h501Cut = Lines({"Time;Link;Lat", "10:11:13;3;48.2"}, "\n");
  // In the Android case both the marks and the records are read as UTC. Were just one side
  // shifted, the record at 18:12:41 would miss the span wherever local time differs from UTC. In
  // the last case 6, 7 and 8 would give minutes 61, 71 and 81, 1 is the source's own digit, and 2
  // gives minute 21.
  const Case cases[] = {
      {"Breeze: nine header lines and the records of the span; the key's last character", 90, "17.log", "17",
       breezeHeader +
           Lines({"2018-07-21 18:12:40,0,3", "2018-07-21 18:12:41,1,3", "2018-07-21 18:12:45,2,3"}, "\r\n"),
       Span("2018-07-21 18:12:41", "2018-07-21 18:12:44", 90), "11.log",
       breezeHeader + Lines({"2018-07-21 18:12:41,1,3"}, "\r\n"),
       "Ausschneiden: von 2018-07-21 18:12:41 bis 2018-07-21 18:12:44"},
      {"Breeze from the Android app: the times read as UTC, as the marks were", 90, "17.log", "17",
       androidHeader + Lines({"2018-07-21 18:12:40,0,3", "2018-07-21 18:12:41,1,3"}, "\n"),
       Span("2018-07-21 18:12:41", "2018-07-21 18:12:44", 90, true), "11.log",
       androidHeader + Lines({"2018-07-21 18:12:41,1,3"}, "\n")},
      {"H501: the records of the span; the tens of the minute, the date stays", 91,
       "H501_2017-05-01_10-11-12.csv", "2017-05-01_10-11-12", h501Content, Span("10:11:13", "10:11:15", 91),
       "H501_2017-05-01_10-21-12.csv", // 1 is the digit there already
       h501Cut, "Ausschneiden: von 2017-05-01 10:11:13 bis 2017-05-01 10:11:15"}, // the flight's date
      {"H501 named with a one-digit month: still the minute's tens, the prefix stays", 91,
       "H501_2017-8-26_15-03-12.csv", "2017-8-26_15-03-12", h501Content, Span("10:11:13", "10:11:15", 91),
       "H501_2017-8-26_15-13-12.csv", h501Cut},
      {"H501: digits 6 to 8 would name minute 60 to 89, the next valid one is taken", 91,
       "H501_2017-05-01_10-11-12.csv", "2017-05-01_10-11-12", h501Content, Span("10:11:13", "10:11:15", 91),
       "H501_2017-05-01_10-21-12.csv", h501Cut, nullptr, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    folder.write(c.file, c.content);
    // A drawn number n stands for digit n + 1, so the case's digit is lowered by one.
    model::SequenceRandom random({c.firstDigit - 1});
    RecordingReporter reporter;
    const auto result =
        maintenance::CutFlight({folder.path(), "", c.key, c.family, c.span}, random, reporter);
    // ASSERT leaves the whole test, so the cases after a failed one do not run; the trace names
    // the case at fault.
    ASSERT_TRUE(result.written());
    EXPECT_EQ(Read(folder.path() + "/" + c.expectedFile), c.expected);
    EXPECT_EQ(Read(folder.path() + "/" + c.file), c.content);
    // Here the panel names the new file, while for a ground-station set it names the key, as in
    // "FlightLog*30012".
    EXPECT_EQ(reporter.panel(5), c.expectedFile + " gespeichert");
    EXPECT_TRUE(reporter.lines.filter("Ausschneiden: von ").size() == 1);
    if (c.spanLog)
      EXPECT_TRUE(reporter.lines.contains(c.spanLog)) << reporter.lines.join('\n').toStdString();
  }
}

// Goes the full round: the key comes from the folder probe, the cut uses it, and a second probe
// must list the copy beside the source. A new name that the probe could not read would leave a
// file no one can open as a flight.
TEST(Cut, TheH501CopyIsAFlightOfTheFolder) {
  LogFolder folder;
  folder.write("H501_2017-8-26_15-03-12.csv", Lines({"Time;Link;Lat", "15:03:12;3;48.1"}, "\n"));
  RecordingReporter reporter;
  const QStringList keys = flightlog::CheckNumTurns(folder.path(), 5, reporter).keys;
  ASSERT_EQ(keys, QStringList{"2017-8-26_15-03-12"});
  // A draw of 3 is digit 4, which turns minute 03 into 43.
  model::SequenceRandom random({3});
  const auto result = maintenance::CutFlight(
      {folder.path(), "", keys.front(), 91, Span("15:03:12", "15:03:13", 91)}, random, reporter);
  ASSERT_TRUE(result.written());
  const flightlog::FolderProbe probe = flightlog::CheckNumTurns(folder.path(), 5, reporter);
  EXPECT_EQ(probe.keys, QStringList({"2017-8-26_15-03-12", "2017-8-26_15-43-12"}));
  EXPECT_EQ(result.newKey, "2017-8-26_15-43-12");
  EXPECT_EQ(result.files, QStringList{flightlog::H501File(folder.path(), result.newKey)});
}

TEST(Cut, NewCutNameAndTheShownSpan) {
  // The numbers are used up in order by calls on the same object, so moving or adding a call below
  // changes which digits the others get.
  model::SequenceRandom random({0, 0, 3});
  // With digit 7 given, the key 00012 becomes 70012. The 1 in the folder name b1 must stay, as
  // only the file name may change.
  EXPECT_EQ(maintenance::NewCutName("/a/b1/Telemetry_00012.csv", 5, 7, random), "/a/b1/Telemetry_70012.csv");
  // Digit 0: drawn again until it differs from the digit there ("1", then "4").
  EXPECT_EQ(maintenance::NewCutName("/a/Remote_10012.csv", 5, 0, random), "/a/Remote_40012.csv");
  // With no number in the name there is no digit to replace, so the copy gets a name of its own in
  // the same folder, with another extension.
  EXPECT_EQ(maintenance::NewCutName("/a/Telemetry_.csv", 5, 3, random), "/a/cut_1.log");

  // Times are doubles counted in days, so an hour is 1/24 and a second 1/86400.
  const double hour = 1.0 / 24, minute = hour / 60, second = minute / 60;
  const CutSpan span{45000.5, 45000.5 + hour + 5 * minute + 3 * second};
  EXPECT_EQ(maintenance::CutDurationText(span), "Dauer = 05:03.000");
  // The 250 milliseconds of the mark are dropped, as the text ends at whole seconds.
  EXPECT_EQ(maintenance::CutMarkText(model::ZeitToDT("20190512 14:03:07:250", 5)), "2019-05-12 14:03:07");
  // A mark of a time of day only (an H501 log's) shows on the flight's date; a whole mark keeps its own.
  const double day = model::DateFromPrefix(u"2017-05-01_10-11-12");
  EXPECT_EQ(maintenance::CutMarkText(model::ZeitToDT("10:11:13", 91), day), "2017-05-01 10:11:13");
  EXPECT_EQ(maintenance::CutMarkText(model::ZeitToDT("20190512 14:03:07:250", 5), day),
            "2019-05-12 14:03:07");
}
