#pragma once

#include "model/file_writer.h"
#include "model/reporter.h"

#include <QString>
#include <QStringList>

// Rewriting a log file in place: dropping the telemetry records that came over the 5.8 GHz WiFi
// link, and deleting the lines that begin with a text. The file changes only when a line goes; the
// content before is kept first in a new backup copy (".bak", ".bak.1", ...), and the kept lines keep
// their bytes and line ends.
namespace skalorin::maintenance {

struct CleanResult {
  enum class Outcome { Cleaned, NotTelemetry, BackupFile, TooShort, NoWifi, OnlyWifi, Failed };
  Outcome outcome = Outcome::Failed;
  int records = 0; // records of the file (its lines without the header)
  int kept = 0;    // records kept
  QString backup;  // the backup copy written
};

// Cleans a telemetry file (header field 1 "fsk_rssi" or "fskRssi") of more than 10 lines: the header
// and every record whose second field is not "0" stay (a record without a second field stays too).
// Panel 0 gets the records, panel 1 the records kept and panel 5 what happened.
CleanResult CleanTelemetry(const QString &path, Reporter &reporter,
                           model::FileWriter &writer = model::AtomicWriter());

struct DeleteLinesResult {
  int deleted = 0; // lines deleted
  bool written = false;
  bool failed = false; // the file could not be read or written
  QString backup;
};

// Deletes from one file the lines after the header that begin with `start` (compared byte for
// byte). The file is rewritten only when a line is deleted and at least one besides the header stays.
DeleteLinesResult DeleteLinesInFile(const QString &path, const QString &start, Reporter &reporter,
                                    model::FileWriter &writer = model::AtomicWriter());

struct DeleteLinesTotal {
  int deleted = 0;
  QStringList files; // the files treated
};

// The delete-lines command on a chosen file: a telemetry file in a "Telemetry" folder brings the GPS
// and channel files of its flight with it (beside that folder, by the flight number). A backup copy
// is refused as the file. Panel 0 gets the lines deleted of all files, panel 5 what happened.
DeleteLinesTotal DeleteLines(const QString &path, const QString &start, Reporter &reporter,
                             model::FileWriter &writer = model::AtomicWriter());

// The GPS and channel files of the flight of a telemetry file "<folder>/Telemetry/Telemetry_<n>.csv"
// (folder and file names in any letter case), whether they exist or not; empty for any other file.
QStringList CompanionFiles(const QString &telemetryPath);

} // namespace skalorin::maintenance
