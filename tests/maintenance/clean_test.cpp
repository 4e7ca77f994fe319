/*
 * Exercises the two operations that take records out of flight files, CleanTelemetry and
 * DeleteLines, on real files in a temporary folder. Both save the old bytes as a .bak copy before
 * the file gets its new content, so the tests compare file, backup and reporter panels after a
 * run. Where a run is refused, finds nothing to do or fails, a snapshot taken beforehand must
 * still match. Failures come from a writer that fails at a chosen write, or from a hook that
 * changes the folder between two write steps.
 */
#include "maintenance/clean.h"

#include "maintenance_support.h"
#include "model/atomic_file.h"
#include "support/watched_steps.h"

#include <gtest/gtest.h>

#include <set>

using namespace skalorin;
using namespace maintenance_support;
using Outcome = maintenance::CleanResult::Outcome;

namespace {

// A telemetry file: the header, then one record per entry of `links` (its second field), leaving out
// the records numbered in `without`.
QByteArray Telemetry(const std::vector<const char *> &links, const char *eol = "\r\n",
                     const char *header = "time,fsk_rssi,voltage", std::set<int> without = {}) {
  // Input and expected output both come from this helper, so a kept record has the same bytes in
  // both. The header is not counted in `without`: 0 is the first record.
  QByteArray out = QByteArray(header) + eol;
  // The seconds follow the original index, so leaving records out does not renumber the rest:
  // without {1, 3, 6}, ten records keep the seconds 10, 12, 14, 15, 17, 18 and 19.
  for (int i = 0; i < int(links.size()); ++i)
    if (!without.count(i))
      out += "20190512 14:00:" + QByteArray::number(10 + i) + ":000," + links[size_t(i)] + ",16.0" + eol;
  return out;
}

} // namespace

TEST(Clean, DropsTheWifiRecordsAfterABackup) {
  struct Case {
    const char *name;
    QByteArray content;
    std::vector<const char *> backups; // backup copies there already
    Outcome outcome;
    QByteArray expected; // the file afterwards
    QString newBackup;   // the backup written, "" for none
    QString message;     // panel 5, the file's path following ": "
  };
  // Record 3 is " 0 " with blanks around it and still counts as WiFi, which is why `wifi` holds 3
  // beside the plain zeros at 1 and 6. A negative value marks a record that stays.
  const std::vector<const char *> mixed = {"-60", "0", "-61", " 0 ", "-62", "-63", "0", "-64", "-65", "-66"};
  const std::set<int> wifi = {1, 3, 6};
  // The rows with ten records have eleven lines with the header and are long enough; the row with
  // nine records has ten lines and is refused, although it contains zeros that would otherwise be
  // dropped.
  const Case cases[] = {
      {"WiFi records go, the rest keeps its bytes",
       Telemetry(mixed),
       {},
       Outcome::Cleaned,
       Telemetry(mixed, "\r\n", "time,fsk_rssi,voltage", wifi),
       "Telemetry_00012.bak",
       "Telemetrie bereinigen"},
      {"an earlier backup stays; the next free name is taken",
       Telemetry(mixed, "\n"),
       {"Telemetry_00012.bak", "Telemetry_00012.bak.1"},
       Outcome::Cleaned,
       Telemetry(mixed, "\n", "time,fsk_rssi,voltage", wifi),
       "Telemetry_00012.bak.2",
       "Telemetrie bereinigen"},
      {"the H Plus header names the signal fskRssi",
       Telemetry(mixed, "\r\n", "time,fskRssi,voltage"),
       {},
       Outcome::Cleaned,
       Telemetry(mixed, "\r\n", "time,fskRssi,voltage", wifi),
       "Telemetry_00012.bak",
       "Telemetrie bereinigen"},
      {"no WiFi record: nothing written",
       Telemetry({"-60", "-61", "-62", "-63", "-64", "-65", "-66", "-1", "-2", "-3"}),
       {},
       Outcome::NoWifi,
       {},
       "",
       "Keine Datensätze über WiFi, Datei unverändert"},
      {"only WiFi records: nothing written",
       Telemetry(std::vector<const char *>(10, "0")),
       {},
       Outcome::OnlyWifi,
       {},
       "",
       "Nur Datensätze über WiFi, Datei unverändert"},
      {"ten lines are too few",
       Telemetry({"0", "-1", "0", "-1", "0", "-1", "0", "-1", "0"}),
       {},
       Outcome::TooShort,
       {},
       "",
       "Zu wenige Datensätze, nicht bereinigt"},
      {"a channel file is no telemetry file",
       Telemetry(mixed, "\n", "time,CH0,CH1"),
       {},
       Outcome::NotTelemetry,
       {},
       "",
       "Keine Telemetriedatei, nicht bereinigt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    folder.write("Telemetry_00012.csv", c.content);
    for (const char *b : c.backups)
      folder.write(b, "older backup\n");
    const auto before = Snapshot(folder.path());
    const QString path = folder.path() + "/Telemetry_00012.csv";
    RecordingReporter reporter;
    const auto result = maintenance::CleanTelemetry(path, reporter);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(reporter.panel(5), c.message + ": " + path);
    // A row without a new backup expects no write at all, so the whole folder is compared and the
    // checks on the cleaned file are skipped.
    if (c.newBackup.isEmpty()) {
      EXPECT_EQ(Snapshot(folder.path()), before);
      continue;
    }
    EXPECT_EQ(Read(path), c.expected);
    // The backup must equal the input byte for byte, line ends included, since it is what a user
    // would restore from.
    EXPECT_EQ(Read(folder.path() + "/" + c.newBackup), c.content);
    for (const char *b : c.backups)
      EXPECT_EQ(Read(folder.path() + "/" + b), "older backup\n");
    // Panel 0 shows the records read and panel 1 those kept: 10 less the 3 in `wifi` leaves 7. The
    // fixed numbers hold because the rows that get this far all use `mixed`.
    EXPECT_EQ(reporter.panel(0), "10");
    EXPECT_EQ(reporter.panel(1), "7");
  }
}

TEST(Clean, RefusesABackupAndSurvivesAFailedWrite) {
  LogFolder folder;
  const QByteArray content = Telemetry({"-60", "0", "-61", "0", "-62", "-63", "0", "-64", "-65", "-66"});
  folder.write("Telemetry_00012.bak", content);
  folder.write("Telemetry_00012.csv", content);
  const auto before = Snapshot(folder.path());
  RecordingReporter reporter;
  // The content has WiFi records and would be cleaned under a .csv name, so it is the .bak name
  // that leads to the refusal.
  EXPECT_EQ(maintenance::CleanTelemetry(folder.path() + "/Telemetry_00012.bak", reporter).outcome,
            Outcome::BackupFile);
  EXPECT_EQ(Snapshot(folder.path()), before);

  for (int failAt : {1, 2}) { // the backup fails, or the new content does
    SCOPED_TRACE(failAt);
    // A new writer per pass starts its count of writes afresh; the first write is the backup, the
    // second the cleaned file.
    FailingWriter writer(failAt);
    const QString path = folder.path() + "/Telemetry_00012.csv";
    EXPECT_EQ(maintenance::CleanTelemetry(path, reporter, writer).outcome, Outcome::Failed);
    // When the second write fails, the new backup has already been written, so a matching snapshot
    // means that it was taken away again. The older .bak has to survive both passes.
    EXPECT_EQ(Snapshot(folder.path()), before);
    EXPECT_EQ(reporter.panel(5), path + " nicht gespeichert: No space left on device");
    EXPECT_EQ(reporter.lines.last(), "'3303: " + path + " nicht gespeichert: No space left on device");
  }
}

TEST(DeleteLines, DeletesTheLinesThatBeginWithTheTextInTheFlightsFiles) {
  LogFolder folder;
  // The header begins with "2014" as well but has to stay, so the search must start after the
  // first line. Two records match here, one in the Remote file and none in the GPS file, which
  // makes the 3 expected below.
  const QByteArray telemetry = "2014 header\r\n2014 bad,1\r\n20190512 good,2\r\n2014 bad,3\r\n";
  const QByteArray remote = "time\n20190512 good\n2014 bad";
  const QByteArray gps = "time\n20190512 good\n";
  folder.write("Telemetry/Telemetry_00012.csv", telemetry);
  folder.write("Remote/Remote_00012.csv", remote);
  folder.write("RemoteGPS/RemoteGPS_00012.csv", gps);
  folder.write("Remote/Remote_00013.csv", "time\n2014 other flight\nx\n");
  RecordingReporter reporter;
  // The path names the telemetry file alone; the Remote and RemoteGPS files are found through the
  // number 00012 they share with it, and Remote_00013 must be left out.
  const auto total =
      maintenance::DeleteLines(folder.path() + "/Telemetry/Telemetry_00012.csv", "2014", reporter);
  EXPECT_EQ(total.deleted, 3);
  // The GPS file is listed too, although no line of it was deleted.
  EXPECT_EQ(total.files.size(), 3);
  EXPECT_EQ(reporter.panel(0), "3");
  EXPECT_EQ(reporter.panel(5), "Löschen: 3 Zeilen gelöscht");
  EXPECT_EQ(Read(folder.path() + "/Telemetry/Telemetry_00012.csv"), "2014 header\r\n20190512 good,2\r\n");
  EXPECT_EQ(Read(folder.path() + "/Telemetry/Telemetry_00012.bak"), telemetry);
  // The deleted line was the last one and had no line end. The line before it gives up its own, so
  // the file still ends without one.
  EXPECT_EQ(Read(folder.path() + "/Remote/Remote_00012.csv"), "time\n20190512 good");
  EXPECT_EQ(Read(folder.path() + "/Remote/Remote_00012.bak"), remote);
  // Nothing deleted in the GPS file: neither it nor a backup is written; another flight is untouched.
  EXPECT_EQ(Read(folder.path() + "/RemoteGPS/RemoteGPS_00012.csv"), gps);
  EXPECT_FALSE(QFileInfo::exists(folder.path() + "/RemoteGPS/RemoteGPS_00012.bak"));
  EXPECT_EQ(Read(folder.path() + "/Remote/Remote_00013.csv"), "time\n2014 other flight\nx\n");
}

TEST(DeleteLines, WritesNothingWithoutAMatchForABackupOrWhenAWriteFails) {
  LogFolder folder;
  folder.write("Telemetry/Telemetry_00012.csv", "time\n2014 a\n2019 b\n");
  folder.write("Telemetry/Telemetry_00012.bak", "time\n2014 a\n");
  // This file has a matching record too. When the telemetry write fails, the unchanged snapshot
  // therefore also shows that the flight's other file was not edited on its own.
  folder.write("Remote/Remote_00012.csv", "time\n2014 only record\n");
  const auto before = Snapshot(folder.path());
  const QString telemetry = folder.path() + "/Telemetry/Telemetry_00012.csv";
  struct Case {
    const char *name;
    QString file, start;
    int failAt; // 0: no failing write
    QString message;
  };
  const Case cases[] = {
      {"no line begins with the text", telemetry, "2015", 0,
       "Keine Zeilen gelöscht, die beginnen mit \"2015\": " + telemetry},
      {"a backup copy is no target", folder.path() + "/Telemetry/Telemetry_00012.bak", "2014", 0,
       "Sicherungskopie, nicht bearbeitet: " + folder.path() + "/Telemetry/Telemetry_00012.bak"},
      {"the new content cannot be written", telemetry, "2014", 2,
       telemetry + " nicht gespeichert: No space left on device"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FailingWriter writer(c.failAt);
    RecordingReporter reporter;
    maintenance::DeleteLines(c.file, c.start, reporter, writer);
    EXPECT_EQ(Snapshot(folder.path()), before);
    EXPECT_EQ(reporter.panel(5), c.message);
  }
}

// A backup that another program puts in place while the clean runs is never overwritten: the clean
// fails and both files keep their bytes.
TEST(Clean, ABackupMadeMeanwhileIsNeverOverwritten) {
  LogFolder folder;
  const QByteArray content = Telemetry({"-60", "0", "-61", "0", "-62", "-63", "0", "-64", "-65", "-66"});
  folder.write("Telemetry_00012.csv", content);
  const QString path = folder.path() + "/Telemetry_00012.csv";
  const QString backup = folder.path() + "/Telemetry_00012.bak";
  WatchedSteps steps([&](model::WriteStep step, const QString &target) {
    // The commit is the moment that counts: the name was free when the clean chose it, and the
    // file turns up just before the backup is put in place. Backups that are there from the start
    // merely lead to the next free name.
    if (step == model::WriteStep::Commit && target == backup)
      folder.write("Telemetry_00012.bak", "someone else's backup\n");
    return 0;
  });
  model::SteppedWriter writer(steps);
  RecordingReporter reporter;
  const Outcome outcome = maintenance::CleanTelemetry(path, reporter, writer).outcome;
  EXPECT_EQ(outcome, Outcome::Failed);
  EXPECT_EQ(Read(path), content);
  EXPECT_EQ(Read(backup), "someone else's backup\n");
  // The text ties the failure to the existing file, so another write error would not pass for it.
  EXPECT_TRUE(reporter.panel(5).contains("Datei existiert bereits")) << reporter.panel(5).toStdString();
}
