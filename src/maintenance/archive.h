#pragma once

#include "model/clock.h"
#include "model/datetime.h"
#include "model/reporter.h"

#include <QString>

// Renaming the open FlightLog folder for archiving: the folder name followed by a date, time, number
// or random suffix (ComplFN) of the end of the folder's last flight.
namespace skalorin::maintenance {

struct ArchiveRequest {
  QString folder;          // the open folder (a trailing "/" is dropped)
  int vehicleType = 5;     // type 10 (Typhoon H Plus) names its folder "Flight2Log"
  model::DateTime end = 0; // end of the last flight the open folder's overview summarised
  int suffixType = 1;      // the chooser of the suffix kind
};

struct ArchiveResult {
  enum class Outcome { Nothing, TargetExists, RenameFailed, Renamed };
  Outcome outcome = Outcome::Nothing;
  QString folder;  // the folder text without its trailing "/"
  QString renamed; // the new folder (also when it exists or the rename failed)
};

// The new name, or empty when there is nothing to archive: no flight end, a path with "Telemetry" in
// it, or a last folder component other than "FlightLog" ("Flight2Log" for type 10).
QString ArchiveName(const ArchiveRequest &request, model::RandomSource &random);

// Renames the folder; refuses a new name that exists. Every outcome but a rename is said in panel 5
// and the log; a rename is said too.
ArchiveResult ArchiveFolder(const ArchiveRequest &request, model::RandomSource &random, Reporter &reporter);

} // namespace skalorin::maintenance
