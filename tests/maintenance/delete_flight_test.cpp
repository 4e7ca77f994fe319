/*
 * Checks which files belong to one flight in each log layout, and that deleting the flight removes
 * those and leaves the rest. FlightFiles gives the list and DeleteFlight the count of files
 * removed, so both are held against the same expected names. Each case fills a new folder, which
 * makes the check of the files left over exact.
 */
#include "maintenance/delete_flight.h"

#include "maintenance_support.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace maintenance_support;
using flightlog::Layout;

TEST(DeleteFlight, DeletesTheFilesOfTheFlightsFamily) {
  struct Case {
    const char *name;
    Layout layout;
    int vehicleType;
    QString key;
    QStringList files;   // in the folder
    QStringList deleted; // of them
  };
  // The order counts, as the cases cut this list by position: the first four are the whole set of
  // flight 00012, the first three its CSV files, and mid(1) drops the telemetry. The last file is
  // a neighbouring flight that must survive.
  const QStringList gsSet = {"Telemetry/Telemetry_00012.csv", "RemoteGPS/RemoteGPS_00012.csv",
                             "Remote/Remote_00012.csv", "Sensor/Sensor_00012.bin",
                             "Telemetry/Telemetry_00013.csv"};
  const Case cases[] = {
      {"Typhoon H: the set and its sensor file", Layout::TelemetrySubfolder, 5, "00012", gsSet,
       gsSet.mid(0, 4)},
      {"another ground-station type: the CSV set", Layout::TelemetrySubfolder, 1, "00012", gsSet,
       gsSet.mid(0, 3)},
      {"type 13 (Mantis Q telemetry): its CSV set", Layout::TelemetrySubfolder, 13, "00012", gsSet,
       gsSet.mid(0, 3)},
      {"telemetry missing: nothing, not even the sensor file",
       Layout::TelemetrySubfolder,
       5,
       "00012",
       gsSet.mid(1),
       {}},
      {"telemetry in the folder itself",
       Layout::TelemetryDirect,
       6,
       "00012",
       {"Telemetry_00012.csv", "Remote/Remote_00012.csv"},
       {"Telemetry_00012.csv", "Remote/Remote_00012.csv"}},
      {"Mantis Q: both of its files",
       Layout::MantisQ,
       11,
       "2019",
       {"Sensor_2019.txt", "yuneec_2019.log", "x.log"},
       {"Sensor_2019.txt", "yuneec_2019.log"}},
      {"Breeze", Layout::Breeze, 90, "17", {"17.log", "18.log"}, {"17.log"}},
      {"H520", Layout::H520, 12, "a", {"a.tlog", "a.log"}, {"a.tlog"}},
      {"H501",
       Layout::H501,
       91,
       "2017-05-01_10-11-12",
       {"H501_2017-05-01_10-11-12.csv"},
       {"H501_2017-05-01_10-11-12.csv"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LogFolder folder;
    for (const QString &f : c.files)
      folder.write(f, "x");
    const maintenance::FlightRef flight{c.layout, c.vehicleType, folder.path(),
                                        c.layout == Layout::TelemetrySubfolder ? "Telemetry/" : "", c.key};
    QStringList listed;
    for (const QString &f : c.deleted)
      listed << folder.path() + "/" + f;
    // Asked before the deletion, since a flight without its telemetry file lists nothing. The
    // comparison covers the order and the full paths.
    EXPECT_EQ(maintenance::FlightFiles(flight), listed);
    RecordingReporter reporter;
    EXPECT_EQ(maintenance::DeleteFlight(flight, reporter), c.deleted.size());
    // Goes over all files of the case, so a neighbour such as 18.log or a.log that was deleted too
    // fails here.
    for (const QString &f : c.files)
      EXPECT_EQ(QFileInfo::exists(folder.path() + "/" + f), !c.deleted.contains(f)) << f.toStdString();
  }
  EXPECT_EQ(maintenance::FlightDeletedText("00012", 4), "Lösche FlightLog 00012: 4 Dateien gelöscht");
}
