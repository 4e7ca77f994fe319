/*
 * Runs a table of folders through ArchiveFolder and checks the outcome, the new path, the folder
 * tree and the text in panel 5 together. A row builds its own temporary tree, takes a snapshot of
 * it, makes the call and compares. A rename has to carry the folder's contents along, while the
 * other outcomes have to leave the tree as the snapshot shows it.
 */
#include "maintenance/archive.h"

#include "maintenance_support.h"

#include <gtest/gtest.h>

using namespace skalorin;
using namespace maintenance_support;
using Outcome = maintenance::ArchiveResult::Outcome;

TEST(Archive, RenamesTheFlightLogFolderByTheEndOfItsLastFlight) {
  // The 250 milliseconds do not reach the folder name: 14:03:07:250 becomes the suffix _140307.
  const model::DateTime end = model::ZeitToDT("20190512 14:03:07:250", 5);
  struct Case {
    const char *name;
    QString folder; // below the temporary folder; a trailing "/" is allowed
    int vehicleType;
    model::DateTime end;
    QStringList there; // folders that exist
    Outcome outcome;
    QString renamed;
    QString message;
  };
  const Case cases[] = {
      {"FlightLog",
       "FlightLog/",
       5,
       end,
       {"FlightLog"},
       Outcome::Renamed,
       "FlightLog2019-05-12_140307",
       "Umbenannt in "},
      {"Flight2Log of a Typhoon H Plus",
       "Flight2Log",
       10,
       end,
       {"Flight2Log"},
       Outcome::Renamed,
       "Flight2Log2019-05-12_140307",
       "Umbenannt in "},
      {"the new name exists",
       "FlightLog",
       5,
       end,
       {"FlightLog", "FlightLog2019-05-12_140307"},
       Outcome::TargetExists,
       "FlightLog2019-05-12_140307",
       "Nicht umbenannt, das Verzeichnis existiert bereits: "},
      {"no flight summarised",
       "FlightLog",
       5,
       0,
       {"FlightLog"},
       Outcome::Nothing,
       "",
       "Nichts da zum Archivieren"},
      {"a name with more after FlightLog",
       "FlightLog_old",
       5,
       end,
       {"FlightLog_old"},
       Outcome::Nothing,
       "",
       "Nichts da zum Archivieren"},
      {"a Telemetry folder",
       "FlightLog/Telemetry",
       5,
       end,
       {"FlightLog/Telemetry"},
       Outcome::Nothing,
       "",
       "Nichts da zum Archivieren"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh root per row matters because the first row creates the very name that the third row
    // expects to find taken.
    LogFolder root;
    for (const QString &d : c.there)
      root.write(d + "/Telemetry_00001.csv", "x");
    const auto before = Snapshot(root.path());
    model::SequenceRandom random({0});
    RecordingReporter reporter;
    const auto result =
        maintenance::ArchiveFolder({root.path() + "/" + c.folder, c.vehicleType, c.end, 0}, random, reporter);
    EXPECT_EQ(result.outcome, c.outcome);
    // An empty expectation stays an empty string here; joined to the root it would demand a path
    // where ArchiveFolder reports none.
    const QString renamed = c.renamed.isEmpty() ? QString() : root.path() + "/" + c.renamed;
    EXPECT_EQ(result.renamed, renamed);
    if (c.outcome == Outcome::Renamed) {
      EXPECT_TRUE(QFileInfo::exists(renamed + "/Telemetry_00001.csv"));
      EXPECT_FALSE(QFileInfo::exists(result.folder));
    } else {
      EXPECT_EQ(Snapshot(root.path()), before);
    }
    // The path follows the message for TargetExists too, where it names the folder in the way.
    EXPECT_EQ(reporter.panel(5), c.message + (c.outcome == Outcome::Nothing ? QString() : renamed));
  }
}
